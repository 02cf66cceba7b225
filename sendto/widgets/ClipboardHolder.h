#pragma once

#include <QObject>

// Puts a text on the clipboard and keeps it there. Where the clipboard
// belongs to a running program (X11, Wayland), the holder serves the text
// until another program takes the clipboard over, and then says it is done.
class ClipboardHolder : public QObject
{
    Q_OBJECT
public:
    explicit ClipboardHolder(QObject *parent = nullptr);

    // Sets the clipboard's plain text. True when this program now has to
    // keep running to serve it; false when the platform holds it itself.
    bool hold(const QString &text);

signals:
    // Another program owns the clipboard now.
    void released();
};
