#include "FontListProgress.h"

#include <cmath>

namespace {

// Rounds to the nearest whole number, a half to the even neighbour (the
// default rounding mode of the floating-point unit).
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

QString FontListProgress::text(int index, int count)
{
    const int percent = count > 0 ? roundHalfEven(double(index) / count * 100) : 0;
    const int filled = qBound(0, roundHalfEven(percent / 10.0), 10);
    return QStringLiteral(" ﾌｫﾝﾄ展開中... ") + QStringLiteral("■").repeated(filled) +
           QStringLiteral("□").repeated(10 - filled);
}
