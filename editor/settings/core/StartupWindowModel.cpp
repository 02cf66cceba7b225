/*
 * Translates between the stored start-up window codes and the page's options, and does the
 * arithmetic for the rectangle fields, the miniature and the position pad. One table serves both
 * questions asked of a stored code, so option and rectangle rule stay together. All functions work
 * from their arguments alone.
 */
#include "StartupWindowModel.h"

#include "SettingValues.h"
#include "VbRuntime.h"

#include <algorithm>
#include <cmath>

namespace {

struct Code
{
    const char *text;
    int option;
    bool rectangle;
};

// Two codes share the option Restore and differ only in whether the rectangle is read, so the
// option alone does not tell which was stored.
constexpr Code kCodes[] = {
    {"DEFAULT", StartupWindowModel::Default, false},     {"RAND", StartupWindowModel::Random, false},
    {"EVERY_MAX", StartupWindowModel::Maximised, false}, {"EVERY", StartupWindowModel::Fixed, true},
    {"NAW_MAX", StartupWindowModel::Restore, false},     {"NAW", StartupWindowModel::Restore, true},
};

const Code *codeOf(const QString &stored)
{
    for (const Code &code : kCodes) {
        // Whole texts are compared, so EVERY does not match EVERY_MAX and the order of the rows is
        // free.
        if (stored == QLatin1String(code.text))
            return &code;
    }
    return nullptr;
}

int rounded(double value)
{
    return int(VbRuntime::Round(value));
}

QString decimal(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

} // namespace

int StartupWindowModel::optionFor(const QString &stored)
{
    const Code *code = codeOf(stored);
    // An unknown or empty code selects Default, and readsRectangle answers false for it.
    return code ? code->option : Default;
}

bool StartupWindowModel::readsRectangle(const QString &stored)
{
    const Code *code = codeOf(stored);
    return code && code->rectangle;
}

QString StartupWindowModel::storedFor(int option, bool mainWindowMaximised)
{
    switch (option) {
    case Default:
        return QStringLiteral("DEFAULT");
    case Random:
        return QStringLiteral("RAND");
    case Fixed:
        return QStringLiteral("EVERY");
    case Maximised:
        return QStringLiteral("EVERY_MAX");
    // Takes Restore and also every number that is no option.
    default:
        return mainWindowMaximised ? QStringLiteral("NAW_MAX") : QStringLiteral("NAW");
    }
}

QString StartupWindowModel::fieldText(const QString &typed)
{
    const std::optional<double> number = VbRuntime::CDbl(typed);
    if (!number)
        return QStringLiteral("0");
    // Limiting the number before rounding keeps a huge one within int's range; the second clamp
    // sets the real bounds. 20000 becomes 15001 and then 15000, -7 becomes -1 and then 0, and 2.5
    // rounds to 2.
    const double whole = VbRuntime::Round(std::clamp(*number, -1.0, double(SettingValues::MaxRectTwips) + 1));
    return QString::number(int(std::clamp(whole, 0.0, double(SettingValues::MaxRectTwips))));
}

int StartupWindowModel::fieldValue(const QString &text)
{
    return fieldText(text).toInt();
}

QRect StartupWindowModel::windowRect(int width, int height, int left, int top, int scale)
{
    const double s = scale;
    const QPoint from(rounded(left / s), rounded(top / s));
    // The far corner is rounded from the sum, not from a rounded width. At scale 5, left 100 and
    // width 203 give 20 and 61 (from 60.6). QRect counts both corners as inside, so its width() is
    // 42. The scale must not be 0.
    const QPoint to(rounded((left + width) / s), rounded((top + height) / s));
    return QRect(from, to);
}

QRect StartupWindowModel::titleBar(int width, int height, int left, int top, int scale)
{
    const QRect window = windowRect(width, height, left, top, scale);
    return QRect(window.topLeft(), QPoint(window.right(), window.top() + 70));
}

std::optional<StartupWindowModel::PadPosition>
StartupWindowModel::padPosition(int button, int width, int height, double screenWidth, double screenHeight)
{
    // The largest left and top that keep the window on the screen; both go negative when it is
    // larger. Screen width 1366 and width 801 give 565, and the centre is "282.5".
    const double right = screenWidth - width;
    const double bottom = screenHeight - height;
    switch (button) {
    case 0:
        return PadPosition{decimal(right / 2), decimal(bottom / 2)};
    case 1:
        return PadPosition{decimal(0), decimal(0)};
    case 2:
        return PadPosition{decimal(0), decimal(bottom)};
    case 3:
        return PadPosition{decimal(right), decimal(0)};
    case 4:
        return PadPosition{decimal(right), decimal(bottom)};
    default:
        return std::nullopt;
    }
}

bool StartupWindowModel::isDragStep(double x, double y)
{
    // Rounding comes first, so 29.6 counts as 30; 0 and negative multiples pass too.
    return rounded(x) % 30 == 0 && rounded(y) % 30 == 0;
}
