#pragma once

#include <QObject>
#include <QString>

#include <deque>

class QTextDocument;
class QTimer;

// Puts the rest of a long text into a document a slice at a time, one slice
// per turn of the event loop, so that the window paints, scrolls and stays
// answerable while a text of hundreds of thousands of lines goes in. Each
// slice ends after a line feed and is appended at the document's end with
// undo off. (Laying the text into a separate document on another thread and
// swapping it in was tried: handing a finished document to the box makes
// the text engine create a layout object for every line, a second and a
// hundred megabytes more for a 50 MiB text.)
class TextDocumentLoader : public QObject
{
    Q_OBJECT
public:
    // `from` is where the part still missing from the document begins in
    // `text`. The missing part is kept as slices of its own, each dropped
    // once it is in, so that the text is not held twice over to the end
    // (the document keeps its own copy). Nothing goes in before start().
    TextDocumentLoader(QTextDocument *document, const QString &text, qsizetype from,
                       QObject *parent = nullptr);

    // Appends the slices from the next turn of the event loop on.
    void start();

    // True once the whole text is in.
    bool isDone() const { return m_slices.empty(); }
    // Puts whatever is missing in at once.
    void finishNow();

    // For tests: while paused no slice goes in (finishNow() still works).
    static void setPausedForTesting(bool paused);

signals:
    // Around each slice, so that the owner can keep the appending apart
    // from edits.
    void aboutToAppend();
    void appended();
    // The whole text is in; emitted once.
    void finished();

private:
    void appendSlice();
    void append(size_t count);

    QTextDocument *m_document;
    std::deque<QString> m_slices;
    QTimer *m_timer;
    bool m_announced = false;
};
