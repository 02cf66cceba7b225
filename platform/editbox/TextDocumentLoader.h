#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QPlainTextEdit;
class QTextDocument;
class QThread;

// Lays a long text into a document of its own on a worker thread, so that
// the window goes on painting and answering while a text of hundreds of
// thousands of lines goes in; the box then takes the finished document in
// one step (QPlainTextEdit::setDocument).
//
// Handing a finished document to a plain-text box normally makes the text
// engine lay out every line again, creating a layout object per line (a
// second and a hundred megabytes more for a 50 MiB text). The engine skips
// that when another view has already claimed the document's layout at a
// width no smaller than the box's text area; the loader has a hidden view
// of the box's width claim the document while it is still empty.
class TextDocumentLoader : public QObject
{
    Q_OBJECT
public:
    // `box` gives the new document its font and text options; `claimer` is
    // a hidden view that outlives the document (the layout remembers it).
    // The text must be in the engine's form already.
    TextDocumentLoader(QPlainTextEdit *box, QPlainTextEdit *claimer, const QString &text,
                       QObject *parent = nullptr);
    // A load in progress stops after the piece at hand; the document goes.
    ~TextDocumentLoader() override;

    // Sets the worker going.
    void start();

    // True once the whole text is in and finished() was emitted.
    bool isDone() const { return m_announced; }
    // Waits for the worker; finished() has been emitted when this returns.
    void finishNow();
    // The finished document, now owned by the caller; nullptr before.
    QTextDocument *takeDocument();

    // For tests: while paused the worker puts nothing in (finishNow() still
    // finishes).
    static void setPausedForTesting(bool paused);

signals:
    // The whole text is in; emitted once, on the window's thread.
    void finished();

private:
    void fill(QString text);
    void announce();

    QTextDocument *m_document;
    QThread *m_worker;
    QString m_text;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_hurry{false};
    bool m_announced = false;
};
