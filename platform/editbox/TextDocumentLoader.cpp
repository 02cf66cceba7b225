#include "TextDocumentLoader.h"

#include "DocumentTextBuilder.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// About two megabytes of text: the most a cancel or a test pause waits for.
constexpr qsizetype kSlice = 1024 * 1024;

// One lock and one wake-up for every loader: the queues are touched a few
// dozen times per load, and the test pause must wake every worker.
struct Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    bool paused = false;
};

Shared &shared()
{
    static Shared value;
    return value;
}

// The width at which the new document's layout is claimed: a box wider
// than that when the document is handed over lays out every line again. A
// window not yet shown, or maximised, may give the box its width only
// after the load began; the claim then covers the screen (until the box's
// width next changes, the horizontal scroll range may then reach a little
// past the longest line).
int claimWidth(const QPlainTextEdit *box)
{
    const int width = box->viewport()->width();
    const QWidget *window = box->window();
    if (box->isVisible() && !window->isMaximized() && !window->isFullScreen())
        return width;
    const QScreen *screen = box->screen();
    return screen ? std::max(width, screen->availableGeometry().width()) : width;
}

} // namespace

TextDocumentLoader::TextDocumentLoader(QPlainTextEdit *box, QPlainTextEdit *claimer, Form form,
                                       QObject *parent)
    : QObject(parent), m_document(new QTextDocument), m_worker(nullptr), m_form(std::move(form))
{
    // The text of a long load passes through in pieces of megabytes, made
    // on one thread and dropped on another as they go in; from the heap, a
    // 50 MiB text kept a hundred megabytes of spent pieces to the end.
    const QTextDocument *shown = box->document();
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
    m_document->setDefaultFont(shown->defaultFont());
    m_document->setDocumentMargin(shown->documentMargin());
    m_document->setUndoRedoEnabled(false);
    // The claim, while the document is empty and laying it out costs nothing.
    claimer->setLineWrapMode(box->lineWrapMode());
    claimer->setWordWrapMode(box->wordWrapMode());
    claimer->viewport()->resize(claimWidth(box), box->viewport()->height());
    claimer->setDocument(m_document);
    claimer->setDocument(nullptr);
    // Set last: the claiming view puts its own wrapping in.
    m_document->setDefaultTextOption(shown->defaultTextOption());

    m_worker = QThread::create([this] { fill(); });
    m_document->moveToThread(m_worker);
    connect(m_worker, &QThread::finished, this, &TextDocumentLoader::announce);
    m_worker->start();
}

TextDocumentLoader::~TextDocumentLoader()
{
    {
        std::lock_guard lock(shared().mutex);
        m_cancelled = true;
    }
    shared().changed.notify_all();
    m_worker->wait();
    delete m_worker;
    delete m_document;
}

void TextDocumentLoader::addPiece(const QString &piece)
{
    {
        // Put in form on the worker: the window's thread reads the file,
        // and a key typed meanwhile waits for it.
        std::lock_guard lock(shared().mutex);
        m_pieces.push_back(piece);
    }
    shared().changed.notify_all();
}

void TextDocumentLoader::addRest(const QString &text)
{
    {
        std::lock_guard lock(shared().mutex);
        m_rest = text;
        m_ended = true;
    }
    shared().changed.notify_all();
}

void TextDocumentLoader::endPieces()
{
    {
        std::lock_guard lock(shared().mutex);
        m_ended = true;
    }
    shared().changed.notify_all();
}

void TextDocumentLoader::readRest(Source source)
{
    {
        std::lock_guard lock(shared().mutex);
        m_source = std::move(source);
    }
    shared().changed.notify_all();
}

bool TextDocumentLoader::nextPiece(QString &piece)
{
    std::unique_lock lock(shared().mutex);
    // The whole text may come while the worker already waits.
    shared().changed.wait(lock, [this] {
        return m_cancelled || ((!shared().paused || m_hurry) &&
                               (!m_pieces.empty() || !m_rest.isEmpty() || m_ended || m_source));
    });
    if (m_cancelled)
        return false;
    if (!m_rest.isEmpty()) {
        QString text = std::exchange(m_rest, QString());
        lock.unlock();
        std::deque<QString> slices = cutIntoSlices(text);
        text = QString();
        lock.lock();
        for (QString &slice : slices)
            m_pieces.push_back(std::move(slice));
    }
    if (!m_pieces.empty()) {
        piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        return true;
    }
    if (!m_source)
        return false;
    // Read outside the lock: a cancel or a pause waits for one run at most.
    lock.unlock();
    const Step step = m_source(piece);
    if (step == Step::Failed)
        m_failed = true;
    return step == Step::Piece;
}

std::deque<QString> TextDocumentLoader::cutIntoSlices(const QString &text) const
{
    // Cut on the worker, each slice dropped once it is in, so that the text
    // is not held twice over to the end (the document keeps its own copy).
    std::deque<QString> slices;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = std::min(text.size(), from + kSlice);
        if (end < text.size()) {
            // A slice ends after a line feed, so that no CR LF is cut in two.
            const qsizetype lineEnd = text.indexOf(u'\n', end);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        slices.push_back(text.sliced(from, end - from));
        from = end;
    }
    return slices;
}

void TextDocumentLoader::fill()
{
    {
        // The pieces are gathered as they come; the document takes them
        // all at once when the last is in.
        DocumentTextBuilder builder(m_document);
        QString piece;
        while (nextPiece(piece)) {
            builder.append(m_form ? m_form(piece) : piece);
            piece = QString();
        }
        if (!m_cancelled && !m_failed)
            builder.finish();
    }
    m_document->moveToThread(QCoreApplication::instance()->thread());
}

void TextDocumentLoader::finishNow()
{
    {
        std::lock_guard lock(shared().mutex);
        m_ended = true;
        m_hurry = true;
    }
    shared().changed.notify_all();
    m_worker->wait();
    announce();
}

void TextDocumentLoader::announce()
{
    if (m_announced || m_cancelled)
        return;
    m_announced = true;
    emit finished();
}

QTextDocument *TextDocumentLoader::takeDocument()
{
    if (!m_announced || m_failed)
        return nullptr;
    QTextDocument *document = m_document;
    m_document = nullptr;
    return document;
}

void TextDocumentLoader::setPausedForTesting(bool paused)
{
    {
        std::lock_guard lock(shared().mutex);
        shared().paused = paused;
    }
    shared().changed.notify_all();
}
