#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The editor's one global state record. Every window of the editor reads its
// switches from here at the moment it needs them, so a change made by the
// settings dialog takes effect at once.
struct QorvState
{
    qint16 MenuHints = 0;
    qint16 GLine = 0;
    qint16 GutterValue = 0;
    qint16 PopUpMen = 0;
    qint16 TextTrp = 0;
    QString TrpString;
    qint16 TabSpaceCount = 1;
    qint16 EofMark = 0;
    qint16 DragModeTrue = 0;
    qint16 KeyDownMark = 0;
    QString CaptionSuffix;
    bool TextChanged = false;
    QString NawPath;
    QString NawFileName;
    bool DkgToolBar = false;
    qint16 TabASeT = 1;
    qint16 htmlNAVkeyB_AUTO = 1;
    qint16 htmlNAVkeyB = 0;
    qint16 htmlNAV = 1;
    qint16 MenuAnimation = 0;
    qint16 IMGTint = 0;
    QImage IMGTintPicture;
    QString IMGPath;
    qint16 IMGFontSize = 9;
    qint16 IMGFontStyle = 0;
    qint16 IMGLeft = 150;
    qint16 IMGTop = 300;
    qint16 IMGWorp = 50;
};

// The record itself, shared by every window of the editor.
extern QorvState sQorv;
