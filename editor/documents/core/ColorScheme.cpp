/*
 * Turns a colour-scheme label into text, background and caret-line marker colours by looking up
 * single characters at fixed places in it. The text colour is settled first, and the background
 * lookup then reads the label that step left behind, so the order of the two matters.
 */
#include "ColorScheme.h"

#include <optional>

// Its characters at 4 and 6, ﾃ and ﾌ, must stay unknown to both lookups, as the fallback to the
// default background relies on that.
const QString ColorScheme::DefaultLabel = QStringLiteral("00. ﾃﾞﾌｫﾙﾄ");

namespace {

using Rgb = ColorScheme::Rgb;

// Counted from zero: in "05. 黒．白" 黒 is at 4, the separator at 5 and 白 at 6.
constexpr qsizetype kTextColourAt = 4;
constexpr qsizetype kBackgroundAt = 6;

constexpr Rgb kDefaultText{150, 150, 150};
constexpr Rgb kDefaultBackground{0, 0, 0};
constexpr Rgb kDefaultMarker{100, 100, 100};

std::optional<Rgb> textColour(QChar c)
{
    switch (c.unicode()) {
    case u'白':
        return Rgb{255, 255, 255};
    case u'黒':
        return Rgb{0, 0, 0};
    case u'青':
        return Rgb{0, 0, 255};
    case u'灰':
        return Rgb{170, 170, 170};
    case u'緑':
        return Rgb{0, 255, 0};
    case u'黄':
        return Rgb{255, 255, 0};
    default:
        return std::nullopt;
    }
}

struct Background
{
    Rgb colour;
    Rgb marker;
};

// Knows fewer characters than textColour: 緑 and 黄 are text colours only.
std::optional<Background> backgroundColour(QChar c)
{
    switch (c.unicode()) {
    case u'白':
        return Background{{255, 255, 255}, {180, 180, 180}};
    case u'黒':
        return Background{{0, 0, 0}, {255, 180, 180}};
    case u'青':
        return Background{{0, 0, 255}, {150, 150, 255}};
    case u'灰':
        return Background{{100, 100, 100}, {220, 220, 255}};
    default:
        return std::nullopt;
    }
}

// A label too short gives the null character, which matches no case and so takes the defaults.
QChar charAt(const QString &text, qsizetype index)
{
    return index < text.size() ? text.at(index) : QChar();
}

} // namespace

ColorScheme ColorScheme::fromLabel(const QString &label)
{
    ColorScheme scheme;
    scheme.label = label;

    if (const auto text = textColour(charAt(scheme.label, kTextColourAt))) {
        scheme.text = *text;
    } else {
        scheme.text = kDefaultText;
        scheme.label = DefaultLabel;
    }

    // The background is looked up in the label as it stands now, so an
    // unknown text colour also brings the default background.
    if (const auto back = backgroundColour(charAt(scheme.label, kBackgroundAt))) {
        scheme.background = back->colour;
        scheme.marker = back->marker;
    } else {
        scheme.background = kDefaultBackground;
        scheme.marker = kDefaultMarker;
        scheme.label = DefaultLabel;
    }
    return scheme;
}
