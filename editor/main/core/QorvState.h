#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

// The editor's one global state record. Every window of the editor reads its
// switches from here at the moment it needs them, so a change made by the
// settings dialog takes effect at once.
struct QorvState
{
    // Subclassing markers: -1 while the editing box (main window) runs without
    // the program's own event handling, anything else while it is installed.
    qintptr MainTextOldProc = -1;
    qintptr FormOldProc = -1;

    qint16 MenuHints = 0;
    qint16 GLine = 0;
    qint16 GutterValue = 0;
    qint16 PopUpMen = 0;
    qint16 TextTrp = 0;
    QString TrpString;
    qint16 TabSpaceCount = 1;
    qint16 EofMark = 0;
    qint16 DragModeTrue = 0;
    // Status-bar hints of the items of the first five top-level menus.
    std::array<QStringList, 5> MenuHint;
    qint16 KeyDownMark = 0;
    QString SearchStr;
    bool DkgToolBar = false;
    qint16 TabASeT = 1;
    qint16 htmlNAVkeyB_AUTO = 1;
    qint16 htmlNAVkeyB = 0;
    qint16 htmlNAV = 1;
    qint16 MenuAnimation = 0;
    // -1 top-most, -2 not top-most; never stored.
    qint32 WindowTopMost = -2;
    qint16 IMGTint = 0;
    QImage IMGTintPicture;
    QString IMGPath;
    qint16 IMGFontSize = 9;
    qint16 IMGFontStyle = 0;
    qint16 IMGLeft = 150;
    qint16 IMGTop = 300;
    qint16 IMGWorp = 50;
    qint32 OSType = 2;
    qint32 SavedImeMode = 0;
    bool FileInfoOn = false;
    // The instance number taken at start-up; 0 until one is taken. Kept here
    // rather than recovered from the caption, which stops naming the number
    // once it has three digits.
    int InstanceNumber = 0;

    // True while the editing box runs with the program's own event handling.
    bool isSubclassed() const { return MainTextOldProc != -1; }

    // The values the start-up procedure begins with.
    void resetForStartUp();
};

// The record itself, shared by every window of the editor.
extern QorvState sQorv;

// Start-up information handed between the start-up object and the windows:
// element 0 is 1 while the splash is shown (later the answer of the
// save-before-run question), element 1 the start mode, element 2 unused.
extern std::array<QVariant, 3> AllWork;

// Values carried in AllWork(0) by the save-before-run question.
enum HtmlActAnswer
{
    HTMLACT_CANCEL = -1,
    HTMLACT_NO = 0,
    HTMLACT_OK = 1
};

// Empties the three elements of AllWork.
void clearAllWork();
