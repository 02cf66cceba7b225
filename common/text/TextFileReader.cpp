/*
 * Reads a file in pieces through an unbuffered handle and feeds each to the decoder, which gathers
 * the text. readPiece() moves forward until a read of zero bytes sets m_atEnd; takeLines() then
 * shows what m_shown has not yet passed, and takeText() ends the job by taking the text out of the
 * decoder.
 */
#include "TextFileReader.h"

#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TextFileReader::TextFileReader(const QString &path, qint64 pieceBytes)
    : m_file(path), m_pieceBytes(std::max<qint64>(pieceBytes, 1)),
      m_open(!QFileInfo(path).isDir() && m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)),
      m_decoder(m_open ? m_file.size() : 0)
{
    if (m_open)
        m_fileSize = m_file.size();
}

bool TextFileReader::readPiece()
{
    if (!m_open)
        return false;
    if (m_atEnd)
        return true;
    if (m_piece.isEmpty())
        m_piece.resize(m_pieceBytes);
    // A file that grows or shrinks meanwhile is read as far as it goes.
    const qint64 n = m_file.read(m_piece.data(), m_pieceBytes);
    if (n < 0)
        return false;
    m_bytesRead += n;
    m_atEnd = n == 0;
    return m_decoder.feed(QByteArrayView(m_piece.constData(), n), m_atEnd);
}

QStringView TextFileReader::takeLines()
{
    const QStringView text = m_decoder.decoded();
    qsizetype end = text.size();
    if (m_atEnd) {
        if (text.endsWith(kCrLf))
            end -= 2;
    } else {
        // The search starts one character before the last, so a line feed in the final place is
        // not found: "a\nb\n" gives end 2 and "b\n" waits.
        end = end < 2 ? 0 : text.lastIndexOf(u'\n', end - 2) + 1;
    }
    if (end <= m_shown)
        return {};
    const QStringView lines = text.sliced(m_shown, end - m_shown);
    m_shown = end;
    return lines;
}

QString TextFileReader::takeText(bool *droppedCrLf)
{
    QString text = m_decoder.takeText();
    const bool dropped = text.endsWith(kCrLf);
    if (dropped)
        text.chop(2);
    if (droppedCrLf)
        *droppedCrLf = dropped;
    return text;
}
