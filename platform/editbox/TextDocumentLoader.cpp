#include "TextDocumentLoader.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// About two megabytes of text: the most a cancel or a test pause waits for.
constexpr qsizetype kSlice = 1024 * 1024;

// The test pause is shared by every loader; a change wakes every worker.
struct Pause
{
    std::mutex mutex;
    std::condition_variable changed;
    bool paused = false;
};

Pause &testPause()
{
    static Pause value;
    return value;
}

} // namespace

TextDocumentLoader::TextDocumentLoader(QPlainTextEdit *box, QPlainTextEdit *claimer, const QString &text,
                                       QObject *parent)
    : QObject(parent), m_document(new QTextDocument), m_worker(nullptr), m_text(text)
{
    const QTextDocument *shown = box->document();
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document));
    m_document->setDefaultFont(shown->defaultFont());
    m_document->setDocumentMargin(shown->documentMargin());
    m_document->setUndoRedoEnabled(false);
    // The claim, while the document is empty and laying it out costs nothing.
    claimer->setLineWrapMode(box->lineWrapMode());
    claimer->setWordWrapMode(box->wordWrapMode());
    claimer->viewport()->resize(box->viewport()->size());
    claimer->setDocument(m_document);
    claimer->setDocument(nullptr);
    // Set last: the claiming view puts its own wrapping in.
    m_document->setDefaultTextOption(shown->defaultTextOption());
}

TextDocumentLoader::~TextDocumentLoader()
{
    if (m_worker) {
        m_cancelled = true;
        testPause().changed.notify_all();
        m_worker->wait();
        delete m_worker;
    }
    delete m_document;
}

void TextDocumentLoader::start()
{
    if (m_worker || m_announced)
        return;
    m_worker = QThread::create([this, text = std::move(m_text)]() mutable { fill(std::move(text)); });
    m_text = QString();
    m_document->moveToThread(m_worker);
    connect(m_worker, &QThread::finished, this, &TextDocumentLoader::announce);
    m_worker->start();
}

void TextDocumentLoader::fill(QString text)
{
    {
        // The text is cut into slices that are dropped as they go in, so
        // that it is not held twice over to the end (the document keeps
        // its own copy).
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
        text = QString();
        QTextCursor cursor(m_document);
        while (!slices.empty()) {
            {
                std::unique_lock lock(testPause().mutex);
                testPause().changed.wait(lock,
                                         [this] { return !testPause().paused || m_cancelled || m_hurry; });
            }
            if (m_cancelled)
                break;
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(slices.front());
            slices.pop_front();
        }
    }
    m_document->moveToThread(QCoreApplication::instance()->thread());
}

void TextDocumentLoader::finishNow()
{
    start();
    m_hurry = true;
    testPause().changed.notify_all();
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
    if (!m_announced)
        return nullptr;
    QTextDocument *document = m_document;
    m_document = nullptr;
    return document;
}

void TextDocumentLoader::setPausedForTesting(bool paused)
{
    {
        std::lock_guard lock(testPause().mutex);
        testPause().paused = paused;
    }
    testPause().changed.notify_all();
}
