#pragma once

#include "BigBlocksApart.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>

class QPlainTextEdit;
class QTextDocument;
class QThread;

// Builds a long text into a document of its own on a worker thread, so
// that the window goes on painting and answering while a text of hundreds
// of thousands of lines goes in; the box then takes the finished document in
// one step (QPlainTextEdit::setDocument). The text comes whole, or in runs
// of whole lines while it is still being read, or from a source that the
// worker itself reads the rest from; it goes into the document at once when
// the last run is in (DocumentTextBuilder), or line by line with a text
// engine that the builder does not know.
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
    // Turns a piece of text into the form the document takes.
    using Form = std::function<QString(const QString &)>;
    // What a source gave: a run of whole lines, the end of the text, or
    // the news that the text cannot be had (the load then fails).
    enum class Step
    {
        Piece,
        End,
        Failed,
    };
    // Called on the worker for each next run of whole lines of the text's
    // rest, after the runs given to addPiece().
    using Source = std::function<Step(QString &piece)>;

    // `box` gives the new document its font and text options; `claimer` is
    // a hidden view that outlives the document (the layout remembers it).
    // The worker starts at once and waits for text.
    TextDocumentLoader(QPlainTextEdit *box, QPlainTextEdit *claimer, Form form, QObject *parent = nullptr);
    // A load in progress stops after the piece at hand; the document goes.
    ~TextDocumentLoader() override;

    // Appends a run of whole lines (it ends after a line feed, but the last
    // run), to go in after the earlier ones.
    void addPiece(const QString &piece);
    // Appends the whole text (or its rest), cut into runs of lines on the
    // worker; then no more text comes.
    void addRest(const QString &text);
    // No more text comes: finished() follows once the last run is in.
    void endPieces();
    // The rest of the text comes from the source, read on the worker:
    // finished() follows once it gives its end, or failed.
    void readRest(Source source);
    // True once the source failed; the document then is no text's.
    bool hasFailed() const { return m_failed; }

    // Ends the pieces and waits for the worker; finished() has been emitted
    // when this returns.
    void finishNow();
    // The finished document, now owned by the caller; nullptr before.
    QTextDocument *takeDocument();

    // For tests: while paused the worker puts nothing in (finishNow() still
    // finishes).
    static void setPausedForTesting(bool paused);

signals:
    // The whole text is in, or the source failed (hasFailed()); emitted
    // once, on the window's thread.
    void finished();

private:
    void fill();
    bool nextPiece(QString &piece);
    std::deque<QString> cutIntoSlices(const QString &text) const;
    void announce();

    // Made first, ended last: the pieces pass through mappings of their own.
    BigBlocksApart m_bigBlocksApart;
    QTextDocument *m_document;
    QThread *m_worker;
    Form m_form;
    // Guarded by the mutex that every loader shares (see the .cpp).
    std::deque<QString> m_pieces;
    QString m_rest;
    Source m_source;
    bool m_ended = false;
    bool m_hurry = false;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_failed{false};
    bool m_announced = false;
};
