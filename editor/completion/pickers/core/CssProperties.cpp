/*
 * Holds the table of style properties behind the style-sheet picker and turns a field's value into
 * declaration text. A property's position in the table is its field index, which the form,
 * colourField() and declaration() share, so moving a row also means adjusting fontField() and
 * imageField(). The value lists start with the unset marker, and declaration() contributes nothing
 * for a field that still shows it.
 */
#include "CssProperties.h"

#include <algorithm>
#include <array>

namespace {

using List = CssProperties::List;

// clang-format off
constexpr std::array<CssProperties::Property, CssProperties::count()> kProperties = {{
    {0, u"font-size (ﾌｫﾝﾄｻｲｽﾞ) ：", u"font-size", List::Size, -1, false},
    {0, u"font-family (ﾌｫﾝﾄ) ：", u"font-family", List::Font, -1, false},
    {0, u"color (ﾌｫﾝﾄｶﾗｰ) ：", u"color", List::Colour, 0, false},
    {0, u"background-color (背景色) ：", u"background-color", List::Colour, 1, false},
    {0, u"background-image (背景) ：", u"background-image", List::None, -1, true},
    {0, u"margin (ﾏｰｼﾞﾝ) ：", u"margin", List::Length4, -1, false},
    {0, u"margin-top (ﾏｰｼﾞﾝ) ：", u"margin-top", List::Length, -1, false},
    {0, u"margin-right (ﾏｰｼﾞﾝ) ：", u"margin-right", List::Length, -1, false},
    {0, u"margin-bottom (ﾏｰｼﾞﾝ) ：", u"margin-bottom", List::Length, -1, false},
    {0, u"margin-left (ﾏｰｼﾞﾝ) ：", u"margin-left", List::Length, -1, false},
    {0, u"line-height (行間隔) ：", u"line-height", List::Length, -1, false},
    {1, u"padding (ﾊﾟｯﾃﾞｨﾝｸﾞ) ：", u"padding", List::Length4Short, -1, false},
    {1, u"padding-top (ﾊﾟｯﾃﾞｨﾝｸﾞ) ：", u"padding-top", List::Length, -1, false},
    {1, u"padding-right (ﾊﾟｯﾃﾞｨﾝｸﾞ) ：", u"padding-right", List::Length, -1, false},
    {1, u"padding-bottom (ﾊﾟｯﾃﾞｨﾝｸﾞ) ：", u"padding-bottom", List::Length, -1, false},
    {1, u"padding-left (ﾊﾟｯﾃﾞｨﾝｸﾞ) ：", u"padding-left", List::Length, -1, false},
    {1, u"border-style (枠線) ：", u"border-style", List::LineStyle, -1, false},
    {1, u"border-top-style (枠線) ：", u"border-top-style", List::LineStyle, -1, false},
    {1, u"border-right-style (枠線) ：", u"border-right-style", List::LineStyle, -1, false},
    {1, u"border-bottom-style (枠線) ：", u"border-bottom-style", List::LineStyle, -1, false},
    {1, u"border-left-style (枠線) ：", u"border-left-style", List::LineStyle, -1, false},
    {1, u"border-color (枠線の色) ：", u"border-color", List::Colour, 2, false},
    {2, u"border-top-color (枠線の色) ：", u"border-top-color", List::Colour, 3, false},
    {2, u"border-right-color (枠線の色) ：", u"border-right-color", List::Colour, 4, false},
    {2, u"border-bottom-color (枠線の色)：", u"border-bottom-color", List::Colour, 5, false},
    {2, u"border-left-color (枠線の色) ：", u"border-left-color", List::Colour, 6, false},
    {2, u"border-width (枠幅) ：", u"border-width", List::Width4, -1, false},
    {2, u"border-top-width (枠幅) ：", u"border-top-width", List::Width, -1, false},
    {2, u"border-right-width (枠幅) ：", u"border-right-width", List::Width, -1, false},
    {2, u"border-bottom-width (枠幅) ：", u"border-bottom-width", List::Width, -1, false},
    {2, u"border-left-width (枠幅) ：", u"border-left-width", List::Width, -1, false},
}};
// clang-format on

QStringList withUnset(std::initializer_list<const char16_t *> entries)
{
    // The marker must come first, because the form resets a field by selecting entry 0.
    QStringList list{CssProperties::unset()};
    for (const char16_t *entry : entries)
        list << QString::fromUtf16(entry);
    return list;
}

// Looks only at the first and last character. The length check keeps a lone quote mark from
// counting as both the opening and the closing one.
bool isQuotedString(const QString &text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
}

} // namespace

std::span<const CssProperties::Property> CssProperties::all()
{
    return kProperties;
}

QString CssProperties::unset()
{
    return QStringLiteral("(指定しない)");
}

// Entries with "**" or "***" are patterns to be typed over. Nothing here filters them, so one left
// as it is goes into the rule literally.
QStringList CssProperties::entries(List list)
{
    switch (list) {
    case List::Size:
        return withUnset({u"xx-small", u"x-small", u"small", u"medium", u"large", u"x-large", u"xx-large",
                          u"**pt", u"**%", u"**cm"});
    case List::Colour:
        return withUnset({u"white", u"red", u"green", u"blue", u"black", u"rgb(***,***,***)"});
    case List::Length4:
        return withUnset({u"**pt", u"**pt **pt", u"**pt **pt **pt", u"**pt **pt **pt **pt", u"**%", u"**cm"});
    case List::Length4Short:
        return withUnset({u"**pt", u"**pt **pt", u"**pt **pt **pt", u"**pt **pt **pt **pt", u"**%"});
    case List::Length:
        return withUnset({u"**pt", u"**%", u"**cm"});
    case List::LineStyle:
        return withUnset({u"solid", u"double", u"outset", u"inset", u"ridge", u"groove", u"none"});
    case List::Width4:
        return withUnset({u"thin", u"medium", u"thick", u"**pt", u"**pt **pt", u"**pt **pt **pt",
                          u"**pt **pt **pt **pt", u"**%", u"**cm"});
    case List::Width:
        return withUnset({u"thin", u"medium", u"thick", u"**pt", u"**%", u"**cm"});
    // Both kinds get the marker alone: the font names are added later from fontEntries(), and the
    // background image is a path with no fixed choices.
    case List::Font:
    case List::None:
        break;
    }
    return {unset()};
}

QStringList CssProperties::fontEntries(const QStringList &screenFonts)
{
    // The unset marker is not repeated here, since these entries are appended to a list that
    // already holds it.
    QStringList list = {QStringLiteral("serif"), QStringLiteral("sans-serif"), QStringLiteral("cursive"),
                        QStringLiteral("fantasy"), QStringLiteral("monospace")};
    list += screenFonts;
    return list;
}

// Searches the table for the row that carries the button number, so button 2 gives field 21,
// border-color.
int CssProperties::colourField(int button)
{
    for (int i = 0; i < count(); ++i) {
        // Fields without a button store -1; without the test on `button`, asking for -1 would
        // return the first of them.
        if (at(i).colourButton == button && button >= 0)
            return i;
    }
    return -1;
}

QString CssProperties::urlArgument(const QString &path)
{
    // A path that would end the url( ) early or split it is written as a
    // quoted string; one the user already quoted is kept as typed.
    const bool needsQuotes = std::any_of(path.cbegin(), path.cend(), [](QChar c) {
        return c.isSpace() || c == u'(' || c == u')' || c == u'"' || c == u'\'';
    });
    // A path without blanks, brackets or quote marks goes into url( ) bare, so "img/a.png" stays
    // as it is while "my pic.png" gains double quotes.
    if (!needsQuotes || isQuotedString(path))
        return path;
    QString escaped = path;
    // Backslashes are doubled before the quote marks are escaped. In the other order the backslash
    // put before a quote mark would be doubled too, and the quote mark would end the string.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// Both suffixes end in " ;", and CssRule::build() cuts exactly these two characters off the last
// declaration. A change to the ending must be made in both places.
QString CssProperties::declaration(int index, const QString &value)
{
    if (index < 0 || index >= count() || !isSet(value))
        return {};
    const Property &property = at(index);
    QString text = value;
    QString suffix = QStringLiteral(" ;");
    // Only a family name with a blank is quoted: "MS Gothic" gives ` font-family:"MS Gothic" ;`,
    // while "serif" stays bare.
    if (index == fontField() && value.contains(u' ')) {
        text = u'"' + value + u'"';
    } else if (index == imageField()) {
        // The closing bracket belongs to the suffix, so "a.png" gives "
        // background-image:url(a.png) ;".
        text = QStringLiteral("url(") + urlArgument(value);
        suffix = QStringLiteral(") ;");
    }
    return u' ' + QString::fromUtf16(property.name) + u':' + text + suffix;
}
