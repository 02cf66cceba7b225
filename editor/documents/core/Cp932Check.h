#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>
#include <vector>

// Tells whether bytes are well-formed CP932 without decoding them: the same
// answer as Cp932Codec::decode's validity flag, at the cost of one table
// look-up per byte, so that files can be checked and searched in their raw
// bytes and only the few that may hold a match decoded.
class Cp932Check
{
public:
    static bool isValid(QByteArrayView bytes);

    // The vector instructions the check may use: by default the widest the
    // processor has; the narrowest (SSE2 on x86-64) gives the same answers,
    // which tests make sure of on any processor.
    enum class Vectors
    {
        Widest,
        Narrowest
    };
    static bool isValid(QByteArrayView bytes, Vectors vectors);

    // The last place at or before `limit` where a character starts, walking
    // from the first byte (which starts one) the way Cp932Codec::decode
    // reads: a lead byte takes the byte behind it when the two make a
    // character, else it stands alone; a lead byte whose trail byte lies
    // beyond the bytes is no character yet. Bytes cut there decode, piece by
    // piece, to the characters of the whole. With `folded`, the place is
    // also never between a kana and a voiced or semi-voiced mark after it,
    // which the folded comparison reads as one character (TextSearch), nor
    // behind a kana that ends the bytes, as its mark may still come.
    static qsizetype boundaryAtOrBefore(QByteArrayView bytes, qsizetype limit, bool folded = false);

    // The same, not folded, for valid bytes (isValid) and a place `known`
    // at or before `limit` where a character starts, looking back from
    // `limit` rather than walking from the start: in valid bytes a
    // character starts after any byte that is no lead byte, and a run of
    // lead bytes after such a place pairs up from its first byte. It never
    // looks back past `known`, so a caller that passes the last answer as
    // the next `known` reads each byte once at most.
    static qsizetype validBoundaryAtOrBefore(QByteArrayView validBytes, qsizetype known, qsizetype limit);

    // The bytes of text when every one of its characters has exactly one
    // CP932 form, so that a valid text decodes to something holding text
    // only if its bytes hold these bytes; nothing when some character has
    // no form or several (the duplicated signs of the vendor extensions).
    static std::optional<QByteArray> uniqueBytes(QStringView text);

    // Every CP932 form, a single byte or a pair, of the characters that the
    // folded comparison reads as `key` standing alone (TextSearch::fold):
    // valid bytes whose text holds such a character hold one of these.
    // Nothing when some valid bytes decode to more than one unit, as the
    // list could then miss a form.
    static std::optional<std::vector<QByteArray>> formsFoldingTo(char16_t key);
};
