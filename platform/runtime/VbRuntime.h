#pragma once

#include <QString>

#include <optional>
#include <type_traits>

// The number, Boolean and blank-trimming conversions that stored settings and
// shown texts were written with. They never consult the user's locale: the
// decimal point is ".", the thousands separator ",".
//
// Number text accepted by the strict conversions (CInt, CLng, CDbl, CSng,
// CBool, IsNumeric): optional blanks (U+0020 or tab) around, then either
// "&H" and hexadecimal digits, "&O" and octal digits, or an optional sign,
// decimal digits with an optional fraction and an optional exponent ("E" or
// "D"). Thousands separators are not accepted.
class VbRuntime
{
public:
    // Half to even at `digits` decimals (0 to 15), worked on the number's
    // 15-significant-digit decimal form, so Round(2.5) is 2 and Round(0.125, 2)
    // is 0.12.
    static double Round(double value, int digits = 0);

    // The 16-bit integer nearest to the value, halves to even; nothing when the
    // result lies outside -32768..32767 or the value is not a number.
    static std::optional<qint16> CInt(double value);
    // The same for 32 bits.
    static std::optional<qint32> CLng(double value);
    // Number text to a 16-bit integer; "&H" text up to FFFF is read as a 16-bit
    // pattern (so "&HFFFF" is -1). Nothing for text that is not a number or out
    // of range.
    static std::optional<qint16> CInt(QStringView text);
    // Number text to a 32-bit integer; "&H" text up to FFFFFFFF is read as a
    // 32-bit pattern ("&HFFFF" is 65535, "&HFFFFFFFF" is -1).
    static std::optional<qint32> CLng(QStringView text);
    // Number text to a double; nothing for text that is not a number.
    static std::optional<double> CDbl(QStringView text);
    // Number text to single precision; nothing when not a number or too large.
    static std::optional<float> CSng(QStringView text);

    // The settings readers' form: the converted value, or `def` when the text
    // is not a number or does not fit.
    static qint16 toInt16(QStringView text, qint16 def);
    static qint32 toInt32(QStringView text, qint32 def);
    static float toSingle(QStringView text, float def);

    // True when CDbl would succeed.
    static bool IsNumeric(QStringView text);

    // The number at the start of the text: blanks, tabs and line feeds anywhere
    // are skipped, reading stops at the first character that cannot continue
    // the number; 0 when none starts the text. "&H" and "&O" values up to 16
    // bits are 16-bit patterns, up to 32 bits 32-bit patterns; larger ones
    // answer 0.
    static double Val(QStringView text);

    // "True" or "False" in any letter case, or a number (0 is false, anything
    // else true); nothing for any other text.
    static std::optional<bool> CBool(QStringView text);
    // CBool, or `def` when the text is neither a Boolean word nor a number.
    static bool toBool(QStringView text, bool def);
    // "True" or "False".
    static QString boolText(bool value);

    // The shortest plain decimal text (no exponent) of the value at 15
    // significant digits, as settings store numbers: 10.5, 9, -0.25.
    static QString numberText(double value);
    // The same at single precision (7 significant digits).
    static QString numberText(float value);

    // The value written by a digit pattern of '0' (a digit always shown),
    // '#' (a digit shown when significant), ',' (thousands grouping, anywhere
    // left of the point) and '.' (decimal point, shown whenever present).
    // Text before the first and after the last of these characters is copied
    // as it stands. The last shown decimal is rounded half away from zero on
    // the 15-significant-digit form, so Format(999.9995, "0.000") is
    // "1000.000".
    static QString Format(double value, QStringView pattern);
    // The same for an integer, exact to all its digits.
    template <typename T>
    requires std::is_integral_v<T>
    static QString Format(T value, QStringView pattern) { return formatInteger(qint64(value), pattern); }

    // Half-width blanks (U+0020) only; tabs and U+3000 stay.
    static QString Trim(const QString &text);
    static QString LTrim(const QString &text);
    static QString RTrim(const QString &text);

private:
    static QString formatInteger(qint64 value, QStringView pattern);
};
