#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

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
    // from the first byte (which starts one): a lead byte always takes the
    // byte behind it. Bytes cut there keep every character whole.
    static qsizetype boundaryAtOrBefore(QByteArrayView bytes, qsizetype limit);

    // The bytes of text when every one of its characters has exactly one
    // CP932 form, so that a valid text decodes to something holding text
    // only if its bytes hold these bytes; nothing when some character has
    // no form or several (the duplicated signs of the vendor extensions).
    static std::optional<QByteArray> uniqueBytes(QStringView text);
};
