#include "TextDocumentLoader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

// About two megabytes of text: some tens of milliseconds of work, short
// enough that the window never seems to stand still.
constexpr qsizetype kSlice = 1024 * 1024;

bool &paused()
{
    static bool value = false;
    return value;
}

} // namespace

TextDocumentLoader::TextDocumentLoader(QTextDocument *document, const QString &text, qsizetype from,
                                       QObject *parent)
    : QObject(parent), m_document(document), m_text(text), m_next(from), m_timer(new QTimer(this))
{
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TextDocumentLoader::appendSlice);
}

void TextDocumentLoader::start()
{
    if (!m_announced)
        m_timer->start();
}

void TextDocumentLoader::setPausedForTesting(bool value)
{
    paused() = value;
}

void TextDocumentLoader::appendSlice()
{
    if (paused())
        return;
    qsizetype end = std::min(m_text.size(), m_next + kSlice);
    if (end < m_text.size()) {
        // A slice ends after a line feed, so that no CR LF is cut in two.
        const qsizetype lineEnd = m_text.indexOf(u'\n', end);
        end = lineEnd < 0 ? m_text.size() : lineEnd + 1;
    }
    append(end);
}

void TextDocumentLoader::finishNow()
{
    append(m_text.size());
}

void TextDocumentLoader::append(qsizetype end)
{
    if (m_next < end) {
        emit aboutToAppend();
        const bool undo = m_document->isUndoRedoEnabled();
        m_document->setUndoRedoEnabled(false);
        QTextCursor cursor(m_document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringView(m_text).sliced(m_next, end - m_next).toString());
        m_document->setUndoRedoEnabled(undo);
        m_next = end;
        emit appended();
    }
    if (isDone() && !m_announced) {
        m_announced = true;
        m_timer->stop();
        m_text.clear();
        emit finished();
    }
}
