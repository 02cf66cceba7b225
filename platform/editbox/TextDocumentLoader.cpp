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
    : QObject(parent), m_document(document), m_timer(new QTimer(this))
{
    while (from < text.size()) {
        qsizetype end = std::min(text.size(), from + kSlice);
        if (end < text.size()) {
            // A slice ends after a line feed, so that no CR LF is cut in two.
            const qsizetype lineEnd = text.indexOf(u'\n', end);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        m_slices.push_back(text.sliced(from, end - from));
        from = end;
    }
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
    append(1);
}

void TextDocumentLoader::finishNow()
{
    append(m_slices.size());
}

void TextDocumentLoader::append(size_t count)
{
    if (count > 0 && !m_slices.empty()) {
        emit aboutToAppend();
        const bool undo = m_document->isUndoRedoEnabled();
        m_document->setUndoRedoEnabled(false);
        QTextCursor cursor(m_document);
        cursor.movePosition(QTextCursor::End);
        for (; count > 0 && !m_slices.empty(); --count) {
            cursor.insertText(m_slices.front());
            m_slices.pop_front();
        }
        m_document->setUndoRedoEnabled(undo);
        emit appended();
    }
    if (isDone() && !m_announced) {
        m_announced = true;
        m_timer->stop();
        emit finished();
    }
}
