#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

// The editor's global state record: what the running session shares that is
// no setting (the switches of the settings file live in EditorSettings).
struct QorvState
{
    // Subclassing markers: -1 while the editing box (main window) runs without
    // the program's own event handling, anything else while it is installed.
    qintptr MainTextOldProc = -1;
    qintptr FormOldProc = -1;

    qint16 GutterValue = 0;
    // Status-bar hints of the items of the first five top-level menus.
    std::array<QStringList, 5> MenuHint;
    qint16 KeyDownMark = 0;
    QString SearchStr;
    // -1 top-most, -2 not top-most; never stored.
    qint32 WindowTopMost = -2;
    QImage IMGTintPicture;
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
