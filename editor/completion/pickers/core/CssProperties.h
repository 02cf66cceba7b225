#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The style properties the style-sheet picker offers, in the order their
// declarations appear in a rule, with each field's value list and the text
// a set value contributes.
class CssProperties
{
public:
    enum class List
    {
        Size,
        Font,
        Colour,
        None,
        Length4,
        Length4Short,
        Length,
        LineStyle,
        Width4,
        Width,
    };

    struct Property
    {
        int page;
        const char16_t *label;
        const char16_t *name;
        List list;
        int colourButton; // index of its colour button, -1 for none
        bool pathButton;
    };

    static constexpr int count() { return 31; }
    static constexpr int pageCount() { return 3; }
    // The field of the font-family property, whose font list is filled on
    // first focus; the field of background-image, which takes a path.
    static constexpr int fontField() { return 1; }
    static constexpr int imageField() { return 4; }

    static std::span<const Property> all();
    static const Property &at(int index) { return all()[std::size_t(index)]; }

    // "(指定しない)": the first entry of every list; a field showing it
    // contributes nothing.
    static QString unset();
    static bool isSet(const QString &value) { return !value.isEmpty() && value != unset(); }

    // The entries of a list as the window fills it; the font list holds only
    // the unset marker until fontEntries() is added.
    static QStringList entries(List list);
    // The generic families followed by the installed font names.
    static QStringList fontEntries(const QStringList &screenFonts);

    // The field served by colour button `button` (0..6), -1 for none.
    static int colourField(int button);

    // What the property at `index` adds to the rule for `value`: "" when the
    // value is not set, else " name:value ;" with the font family and the
    // image path quoted where their text needs it.
    static QString declaration(int index, const QString &value);
    // The text between "url(" and ")" for a path.
    static QString urlArgument(const QString &path);
};
