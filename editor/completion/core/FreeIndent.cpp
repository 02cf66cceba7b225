#include "FreeIndent.h"

#include "VbRuntime.h"

#include <algorithm>

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int MinimumCount = 1;
constexpr int MaximumCount = 999;

} // namespace

QStringList FreeIndent::unitCaptions()
{
    return {QStringLiteral("Tab"), QStringLiteral("半角ｽﾍﾟｰｽ"), QStringLiteral("全角ｽﾍﾟｰｽ"),
            QStringLiteral("任意指定")};
}

QString FreeIndent::indentChar(int row, const QString &own)
{
    switch (row) {
    case TabUnit:
        return QStringLiteral("\t");
    case FullWidthBlank:
        return QStringLiteral("\u3000");
    case OwnCharacter:
        return own.isEmpty() ? QStringLiteral(" ") : own;
    default:
        return QStringLiteral(" ");
    }
}

std::optional<QString> FreeIndent::correctedCount(const QString &text)
{
    const std::optional<double> value = VbRuntime::CDbl(text);
    if (!value)
        return std::nullopt;
    const double n = VbRuntime::Round(*value);
    if (n > MaximumCount)
        return QString::number(MaximumCount);
    if (n < MinimumCount)
        return QString::number(MinimumCount);
    return text;
}

int FreeIndent::count(const QString &text)
{
    const std::optional<double> value = VbRuntime::CDbl(text);
    if (!value)
        return MinimumCount;
    return int(std::clamp(VbRuntime::Round(*value), double(MinimumCount), double(MaximumCount)));
}

QString FreeIndent::shift(const QString &lines, const QString &unit, int count, bool indent)
{
    // Every line but the first follows a CR LF; one in front lets the first
    // line be treated the same, unless it is empty (the text starts with a
    // line break), which then stays without a unit.
    const bool firstEmpty = lines.startsWith(CrLf);
    QString r = firstEmpty ? lines : CrLf + lines;
    if (indent) {
        r.replace(CrLf, CrLf + unit.repeated(count));
    } else {
        // Each pass takes at most one unit from the front of every line.
        const QString lineStart = CrLf + unit;
        for (int i = 0; i < count && r.contains(lineStart); ++i)
            r.replace(lineStart, CrLf);
    }
    return firstEmpty ? r : r.mid(CrLf.size());
}
