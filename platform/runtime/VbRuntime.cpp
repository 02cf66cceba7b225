/*
 * Converts text to numbers and numbers to text, rounding on decimal digits. Incoming text mostly
 * passes through parseStrict, which accepts the whole string or nothing; Val instead reads as much
 * of the start as forms a number. Outgoing numbers become a Decimal, whose digit strings are
 * rounded, padded and then joined by plainText or formatDecimal. A failed conversion is an empty
 * optional, which the functions taking a default replace with it. No state is kept between calls.
 */
#include "VbRuntime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A number as decimal digits, so that rounding and patterns act on the digits a
// reader sees rather than on the binary fraction (999.9995 is stored as
// 999.99949999...).
struct Decimal
{
    bool negative = false;
    // Holds at least one digit and no needless leading zeros; formatDecimal relies on this when it
    // compares the part with "0".
    std::string intDigits = "0";
    std::string fracDigits;

    // Judges the digits as they stand now, so a small negative number that was rounded to nothing
    // counts as zero and loses its minus sign.
    bool isZero() const
    {
        return intDigits.find_first_not_of('0') == std::string::npos &&
               fracDigits.find_first_not_of('0') == std::string::npos;
    }
};

void stripLeadingZeros(std::string &digits)
{
    size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string("0") : digits.substr(first);
}

void stripTrailingZeros(std::string &digits)
{
    size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

// Prints the value in scientific form, drops the point and cuts the digits again where the
// exponent says. 1234.5 has exponent 3, so four digits go before the point: "1234" and "5".
Decimal decimalOf(double value, int significantDigits)
{
    Decimal d;
    // Infinity and NaN leave here as 0; Round returns them unchanged before it gets this far.
    if (!std::isfinite(value) || value == 0)
        return d;
    d.negative = value < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significantDigits - 1);
    std::string text(buf, res.ptr);
    size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int exponent = std::stoi(text.substr(e + 1));
    if (exponent >= 0) {
        size_t intCount = size_t(exponent) + 1;
        // A large value has more places than significant digits: 1e20 at 15 digits needs 21
        // places, so six zeros are added.
        if (digits.size() < intCount)
            digits.append(intCount - digits.size(), '0');
        d.intDigits = digits.substr(0, intCount);
        d.fracDigits = digits.substr(intCount);
    } else {
        d.intDigits = "0";
        // For 0.05 the exponent is -2, which puts one zero before the digit 5.
        d.fracDigits = std::string(size_t(-exponent - 1), '0') + digits;
    }
    stripTrailingZeros(d.fracDigits);
    return d;
}

Decimal decimalOf(qint64 value)
{
    Decimal d;
    d.negative = value < 0;
    // Subtracting in unsigned arithmetic also works for the smallest qint64, whose magnitude has
    // no signed 64-bit form.
    quint64 magnitude = d.negative ? quint64(0) - quint64(value) : quint64(value);
    d.intDigits = std::to_string(magnitude);
    return d;
}

// Keeps `fracCount` decimals; halfEven chooses the tie rule of Round over the
// away-from-zero rule of Format.
void roundDecimal(Decimal &d, int fracCount, bool halfEven)
{
    // Shorter fractions are left as they are, not padded; formatDecimal adds the zeros it needs
    // itself. fracCount must not be negative.
    if (d.fracDigits.size() <= size_t(fracCount))
        return;
    char next = d.fracDigits[size_t(fracCount)];
    bool restNonZero = d.fracDigits.find_first_not_of('0', size_t(fracCount) + 1) != std::string::npos;
    // Both parts are joined so that a carry can run across the decimal point.
    std::string all = d.intDigits + d.fracDigits.substr(0, size_t(fracCount));
    bool up;
    // On an exact tie the last kept digit decides: 2.5 stays 2 and 3.5 becomes 4. Any nonzero
    // digit after the 5 means it is no tie, so 2.51 goes up to 3.
    if (halfEven)
        up = next > '5' || (next == '5' && (restNonZero || (all.back() - '0') % 2 == 1));
    else
        up = next >= '5';
    // Adds one to the last kept digit and carries through nines. 999.9995 at three decimals turns
    // "999999" into "000000", then gains a leading 1.
    if (up) {
        size_t i = all.size();
        while (i > 0) {
            --i;
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
            if (i == 0)
                all.insert(all.begin(), '1');
        }
    }
    // Counted from the right because the carry may have made the string longer: "1000000" splits
    // into "1000" and "000".
    size_t intCount = all.size() - size_t(fracCount);
    d.intDigits = all.substr(0, intCount);
    d.fracDigits = all.substr(intCount);
    stripLeadingZeros(d.intDigits);
}

QString plainText(Decimal d)
{
    stripTrailingZeros(d.fracDigits);
    std::string out = (d.negative && !d.isZero()) ? "-" : "";
    out += d.intDigits;
    if (!d.fracDigits.empty())
        out += "." + d.fracDigits;
    return QString::fromLatin1(out);
}

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

// Splits the pattern at its first and last placeholder: text outside them is copied, while other
// characters between them are dropped. 1234.5 with "#,##0.00" gives "1,234.50".
QString formatDecimal(Decimal d, QStringView pattern)
{
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    qsizetype last = pattern.size() - 1;
    while (last >= first && !isPlaceholder(pattern[last]))
        --last;
    QStringView prefix = pattern.left(first);
    QStringView suffix = pattern.mid(last + 1);
    QStringView body = pattern.mid(first, last + 1 - first);

    qsizetype point = body.indexOf(u'.');
    QStringView intSection = point < 0 ? body : body.left(point);
    QStringView fracSection = point < 0 ? QStringView() : body.mid(point + 1);
    qsizetype minInt = intSection.count(u'0');
    bool grouping = intSection.contains(u',');
    qsizetype minFrac = fracSection.count(u'0');
    qsizetype maxFrac = minFrac + fracSection.count(u'#');

    roundDecimal(d, int(maxFrac), false);
    d.fracDigits.resize(std::min(d.fracDigits.size(), size_t(maxFrac)));
    // Zeros are stripped first and then restored up to the number of "0" marks, so places marked
    // "#" show only when needed: 1.5 with "0.0##" stays "1.5".
    stripTrailingZeros(d.fracDigits);
    if (d.fracDigits.size() < size_t(minFrac))
        d.fracDigits.append(size_t(minFrac) - d.fracDigits.size(), '0');

    // A zero before the point shows only where the pattern has a "0" there: 0.5 with "#.00" gives
    // ".50".
    std::string intPart = d.intDigits == "0" ? std::string() : d.intDigits;
    if (intPart.size() < size_t(minInt))
        intPart.insert(0, size_t(minInt) - intPart.size(), '0');
    if (grouping) {
        // Works from the right so that earlier insertions do not shift later positions; stopping
        // above 0 keeps a comma from leading a six-digit number.
        for (qsizetype i = qsizetype(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(size_t(i), 1, ',');
    }

    QString out;
    // Tested after rounding, so -0.001 with "0.00" shows no minus. The sign goes before the prefix
    // text.
    if (d.negative && !d.isZero())
        out += u'-';
    out += prefix;
    out += QString::fromLatin1(intPart);
    // The point follows the pattern even when no decimals remain: 5 with "0.##" gives "5.".
    if (point >= 0)
        out += u'.';
    out += QString::fromLatin1(d.fracDigits);
    out += suffix;
    return out;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanksAndTabs(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A radix number ("&H", "&O") as typed: its bit pattern decides the value once
// the target width is known.
struct Number
{
    double value = 0;
    bool radix = false;
    // Meaningful only when radix is set.
    quint64 raw = 0;
};

double radixValue(quint64 raw)
{
    // Up to 16 bits the pattern is read as a signed 16-bit number, above that as a signed 32-bit
    // one: &HFFFF is -1 but &H10000 is 65536.
    if (raw <= 0xFFFF)
        return double(qint16(quint16(raw)));
    return double(qint32(quint32(raw)));
}

// Reads "&H..." or "&O..." digits from the start; `used` counts the characters
// read. Nothing when no digit follows or the value exceeds 32 bits.
std::optional<quint64> readRadix(QStringView text, qsizetype &used)
{
    used = 0;
    if (text.size() < 2 || text[0] != u'&')
        return std::nullopt;
    QChar kind = text[1].toUpper();
    int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0)
        return std::nullopt;
    quint64 raw = 0;
    qsizetype i = 2;
    for (; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // Also ends an octal number at an 8 or 9. Characters left over are for the caller to judge
        // through `used`.
        if (digit < 0 || digit >= base)
            break;
        raw = raw * quint64(base) + quint64(digit);
        // Checked at each digit, so raw cannot overflow its 64 bits however long the text is.
        if (raw > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (i == 2)
        return std::nullopt;
    used = i;
    return raw;
}

// Length of the longest decimal number at the start of the text (sign, digits,
// fraction, exponent), 0 when none; `exponentMark` receives its position.
qsizetype decimalPrefix(QStringView text, qsizetype &exponentMark)
{
    exponentMark = -1;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    auto isDigit = [&](qsizetype k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers while "-" and "." are
    // not.
    if (digits == 0)
        return 0;
    if (i < text.size()) {
        QChar e = text[i].toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype j = i + 1;
            if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
                ++j;
            // The exponent letter is taken only when a digit follows: "12E" has length 2 and no
            // mark, "1D+3" has length 4 and its mark at 1.
            if (isDigit(j)) {
                exponentMark = i;
                while (isDigit(j))
                    ++j;
                i = j;
            }
        }
    }
    return i;
}

std::optional<double> decimalValue(QStringView text, qsizetype exponentMark)
{
    std::string ascii = text.toLatin1().toStdString();
    // from_chars does not know the letter D. This must precede the removal of the plus sign below,
    // which would shift the mark's position.
    if (exponentMark >= 0)
        ascii[size_t(exponentMark)] = 'e';
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0;
    // A number outside the range of double, such as 1E400, is an error here: parseStrict refuses
    // it and Val answers 0.
    auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::optional<Number> parseStrict(QStringView text)
{
    text = trimBlanksAndTabs(text);
    if (text.isEmpty())
        return std::nullopt;
    Number n;
    qsizetype used = 0;
    if (text[0] == u'&') {
        auto raw = readRadix(text, used);
        if (!raw || used != text.size())
            return std::nullopt;
        n.radix = true;
        n.raw = *raw;
        n.value = radixValue(*raw);
        return n;
    }
    qsizetype mark = -1;
    used = decimalPrefix(text, mark);
    // Any leftover character refuses the text, as in "12abc"; text with no number at all has used
    // 0 and fails here too.
    if (used != text.size())
        return std::nullopt;
    auto value = decimalValue(text, mark);
    if (!value)
        return std::nullopt;
    n.value = *value;
    return n;
}

template <typename T> std::optional<T> roundedInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds ties to even in the default rounding mode.
    double r = std::nearbyint(value);
    // Tested after rounding: for qint16, 32767.4 becomes 32767 and passes, while 32767.5 becomes
    // 32768 and is refused.
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(r);
}

} // namespace

double VbRuntime::Round(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    // Fifteen significant digits restore the number as written: 2.675, stored slightly below that,
    // is seen as a true tie and rounds to 2.68 at two digits.
    Decimal d = decimalOf(value, 15);
    roundDecimal(d, std::clamp(digits, 0, 15), true);
    return CDbl(plainText(d)).value_or(value);
}

std::optional<qint16> VbRuntime::CInt(double value)
{
    return roundedInteger<qint16>(value);
}

std::optional<qint32> VbRuntime::CLng(double value)
{
    return roundedInteger<qint32>(value);
}

std::optional<qint16> VbRuntime::CInt(QStringView text)
{
    auto n = parseStrict(text);
    if (!n)
        return std::nullopt;
    // The bits are taken at the target's width, so "&HFFFF" is -1; a wider pattern is refused.
    if (n->radix)
        return n->raw <= 0xFFFF ? std::optional<qint16>(qint16(quint16(n->raw))) : std::nullopt;
    return CInt(n->value);
}

std::optional<qint32> VbRuntime::CLng(QStringView text)
{
    auto n = parseStrict(text);
    if (!n)
        return std::nullopt;
    // At 32 bits "&HFFFF" is 65535, whereas CDbl gives -1 for the same text.
    if (n->radix)
        return qint32(quint32(n->raw));
    return CLng(n->value);
}

std::optional<double> VbRuntime::CDbl(QStringView text)
{
    auto n = parseStrict(text);
    if (!n)
        return std::nullopt;
    return n->value;
}

std::optional<float> VbRuntime::CSng(QStringView text)
{
    auto value = CDbl(text);
    // A value beyond the float range is refused before the cast.
    if (!value || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*value);
}

// The default stands in for numbers out of range as well as for unreadable text: "40000" gives
// def.
qint16 VbRuntime::toInt16(QStringView text, qint16 def)
{
    return CInt(text).value_or(def);
}

qint32 VbRuntime::toInt32(QStringView text, qint32 def)
{
    return CLng(text).value_or(def);
}

float VbRuntime::toSingle(QStringView text, float def)
{
    return CSng(text).value_or(def);
}

// True exactly when CDbl succeeds; CInt or CLng may still refuse the same text for its size.
bool VbRuntime::IsNumeric(QStringView text)
{
    return parseStrict(text).has_value();
}

double VbRuntime::Val(QStringView text)
{
    // Blanks are removed everywhere, not just at the ends, so "1 2 3" reads as 123.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact += c;
    }
    if (compact.startsWith(u'&')) {
        qsizetype used = 0;
        auto raw = readRadix(compact, used);
        // Characters after the digits are ignored: "&HFFzz" gives 255.
        return raw ? radixValue(*raw) : 0.0;
    }
    qsizetype mark = -1;
    qsizetype used = decimalPrefix(compact, mark);
    if (used == 0)
        return 0;
    return decimalValue(QStringView(compact).left(used), mark).value_or(0.0);
}

std::optional<bool> VbRuntime::CBool(QStringView text)
{
    QStringView word = trimBlanksAndTabs(text);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Any other text must be a number, and each nonzero one is true: "-1" gives true, "yes" gives
    // nothing.
    auto value = CDbl(word);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

bool VbRuntime::toBool(QStringView text, bool def)
{
    return CBool(text).value_or(def);
}

QString VbRuntime::boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Fifteen digits hide binary noise: the sum of 0.1 and 0.2 prints as "0.3".
QString VbRuntime::numberText(double value)
{
    return plainText(decimalOf(value, 15));
}

QString VbRuntime::numberText(float value)
{
    // A float is good for about seven digits; more would print the noise of its widening to
    // double.
    return plainText(decimalOf(double(value), 7));
}

QString VbRuntime::Format(double value, QStringView pattern)
{
    return formatDecimal(decimalOf(value, 15), pattern);
}

// Takes its digits from the integer itself, so values longer than 15 digits stay exact, which
// Format would round.
QString VbRuntime::formatInteger(qint64 value, QStringView pattern)
{
    return formatDecimal(decimalOf(value), pattern);
}

// Strips spaces only; a tab stays and also shields the spaces behind it, unlike in
// trimBlanksAndTabs.
QString VbRuntime::Trim(const QString &text)
{
    return LTrim(RTrim(text));
}

QString VbRuntime::LTrim(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString VbRuntime::RTrim(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}
