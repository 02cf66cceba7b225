#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Conversion between text and the CP932 (Windows-31J) bytes in which every
// document, settings file and data file of the set is stored.
//
// Decoding never fails: a byte sequence that is not CP932 becomes U+FFFD and
// `valid` reports it, so that callers can refuse to write such a text back.
// Encoding is strict: a character CP932 cannot hold makes `ok` false; the
// bytes answered then carry '?' in its place and must not be written. A
// character is encodable only when its bytes decode back to it, except the
// seven characters that the C library writes as their JIS look-alikes
// (U+301C, U+2016, U+2212, U+2014, U+00A2, U+00A3, U+00AC).
class Cp932Codec
{
public:
    // False when the C library has no CP932 converter. Then nothing above
    // ASCII decodes or encodes; documents must be neither opened nor saved.
    static bool isAvailable();

    static QString decode(QByteArrayView bytes, bool *valid = nullptr);
    static QByteArray encode(QStringView text, bool *ok = nullptr);
    static bool canEncode(QStringView text);

    // Number of CP932 bytes of the text; a character without a CP932 form
    // counts as the one substitute byte it would be written as.
    static qsizetype byteLength(QStringView text);

    // True for the first byte of a double-byte character.
    static bool isLeadByte(unsigned char b);

    // The character a byte alone decodes to, and the one a lead byte and a
    // trail byte decode to together; nothing when they are none. The same
    // answers as decode gives, without building a text: for tables made
    // over every byte and pair.
    static std::optional<char16_t> singleCharacter(unsigned char b);
    static std::optional<char16_t> pairCharacter(unsigned char lead, unsigned char trail);

    // The first maxBytes bytes at most, never ending inside a double-byte
    // character.
    static QByteArray truncate(const QByteArray &bytes, qsizetype maxBytes);
    // How many bytes truncate would keep.
    static qsizetype truncatedSize(QByteArrayView bytes, qsizetype maxBytes);

    // Decodes at most maxBytes bytes of the text's CP932 form back to text.
    static QString truncateText(QStringView text, qsizetype maxBytes);

    // Decodes a text file's bytes as they are read, piece by piece, in the
    // same pass that looks for what tells a text from other files: it stops
    // at the first 0x1A (Ctrl-Z) and notes NUL bytes. A double-byte
    // character may be split between two pieces.
    class TextDecoder
    {
    public:
        // sizeHint: the expected number of bytes, which sizes the text once.
        explicit TextDecoder(qsizetype sizeHint = 0);
        // Decodes the next piece; `last` for the final one. False once a
        // 0x1A was met (nothing more is decoded then).
        bool feed(QByteArrayView bytes, bool last = false);
        // False when some bytes were not CP932 (they became U+FFFD).
        bool isValid() const { return m_valid; }
        bool holdsNul() const { return m_nul; }
        // The text decoded so far; the decoder is empty afterwards.
        QString takeText();
        // The text decoded so far, left in the decoder.
        QStringView decoded() const { return QStringView(m_text.constData(), m_used); }

    private:
        QString m_text;
        qsizetype m_used = 0;
        int m_carry = -1; // a lead byte waiting for its trail byte
        bool m_valid = true;
        bool m_nul = false;
        bool m_stopped = false;
    };
};
