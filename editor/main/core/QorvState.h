#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The editor's global state record: what the running session shares that is
// no setting (the switches of the settings file live in EditorSettings).
struct QorvState
{
    qint16 GutterValue = 0;
    qint16 KeyDownMark = 0;
    QImage IMGTintPicture;
};

// The record itself, shared by every window of the editor.
extern QorvState sQorv;
