/*
 * Both public checks share one conversion from text to double. parse then rounds, tests the 32-bit
 * range and only after that the line count, so each kind of bad input gets its own result.
 */
#include "LineNumberInput.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

bool toNumber(const QString &text, double &value)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[ \\t]*[+-]?[ \\t]*(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?[ \\t]*$"));
    if (!pattern.match(text).hasMatch())
        return false;
    QString plain = text;
    plain.remove(u' ').remove(u'\t').replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    value = plain.toDouble(&ok);
    // "1e999" fits the pattern but has no finite value, so it counts as not numeric, not as an
    // overflow.
    return ok && std::isfinite(value);
}

} // namespace

bool LineNumberInput::isNumeric(const QString &text)
{
    double value = 0;
    return toNumber(text, value);
}

LineNumberInput::Result LineNumberInput::parse(const QString &text, int lineCount, int &line)
{
    double value = 0;
    if (!toNumber(text, value))
        return NotNumeric;
    const double rounded = std::nearbyint(value); // the default rounding mode sends a half to the even side
    // This test must precede the cast, as converting a double outside int's range is undefined.
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        return Overflow;
    const int number = int(rounded);
    if (number < 1 || number > lineCount)
        return OutOfRange;
    // Written only on success; on every other result the caller's value stays as it was.
    line = number;
    return Ok;
}

QString LineNumberInput::notNumericMessage()
{
    return QStringLiteral("行数は数字で指定してください");
}

QString LineNumberInput::overflowMessage()
{
    return QStringLiteral("入力値がｵｰﾊﾞｰﾌﾛｰしました");
}

QString LineNumberInput::outOfRangeMessage(const QString &text)
{
    return text + QStringLiteral("行目が見つかりません");
}
