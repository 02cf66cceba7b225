/*
 * Hands a text to the clipboard and, if this program then owns it, turns the later loss of
 * ownership into released().
 */
#include "ClipboardHolder.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardHolder::ClipboardHolder(QObject *parent) : QObject(parent) {}

bool ClipboardHolder::hold(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard())
        return false;
    connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
        // The signal also comes for other clipboard modes and for changes made by this program;
        // neither ends the serving.
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            emit released();
    });
    return true;
}
