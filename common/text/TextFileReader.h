#pragma once

#include "Cp932Codec.h"

#include <QFile>
#include <QString>

// Reads a CP932 text file piece by piece and decodes it as it comes, so
// that a caller can look at the head of a long file, and show it, before
// the rest is read. The decoded text is sized once, from the file's size.
class TextFileReader
{
public:
    static constexpr qint64 DefaultPieceBytes = 1 << 20;

    explicit TextFileReader(const QString &path, qint64 pieceBytes = DefaultPieceBytes);

    // False when the file cannot be opened (a folder is no file here).
    bool isOpen() const { return m_open; }
    qint64 fileSize() const { return m_fileSize; }
    qint64 bytesRead() const { return m_bytesRead; }
    // True once the end of the file has been read.
    bool atEnd() const { return m_atEnd; }

    // Reads and decodes the next piece. False when the read fails or the
    // byte 0x1A (Ctrl-Z) was met: such files are taken for binary.
    bool readPiece();

    // The text decoded since the last call, in a run of whole lines: it
    // ends after a line feed, but at the end of the file, where it holds the
    // rest without a final CR LF (which the text does not keep). A line
    // feed that ends what is read so far is kept back, as it may be the
    // file's last. The view lasts until the next readPiece().
    QStringView takeLines();
    // The text decoded so far.
    QStringView decoded() const { return m_decoder.decoded(); }

    bool isValid() const { return m_decoder.isValid(); }
    bool holdsNul() const { return m_decoder.holdsNul(); }

    // The whole text, once the end is read, without its final CR LF;
    // `droppedCrLf`, when given, tells whether there was one.
    QString takeText(bool *droppedCrLf = nullptr);

private:
    QFile m_file;
    qint64 m_pieceBytes;
    qint64 m_fileSize = 0;
    qint64 m_bytesRead = 0;
    bool m_open = false;
    bool m_atEnd = false;
    Cp932Codec::TextDecoder m_decoder;
    QByteArray m_piece;
    qsizetype m_shown = 0; // decoded text handed out by takeLines()
};
