#pragma once

#include <QString>
#include <QStringList>

// Assembles the style-sheet picker's rule from its fields, and the small
// texts around it: the tag names offered as selectors, the colour a colour
// button starts from and the rule's body as an attribute value.
class CssRule
{
public:
    // The rule for the field texts in property order (missing fields count
    // as unset), the selector tag ("(指定しない)" or "" for none) and class:
    // "" while no property is set, else "{ decl ; decl }" behind the
    // selector "tag.class" and one blank when there is one.
    static QString build(const QStringList &values, const QString &tag, const QString &className);

    // The colour a colour button opens at for a field text: the seven
    // characters from its first "#" (fewer at the end), else "#000000".
    static QString initialColour(const QString &fieldText);

    // "(指定しない)" and the tag names of SelectTAG.lib's [NAME] in file
    // order, leaving out names with a half-width blank or starting with "<",
    // "!" or "/". A missing file gives the marker alone.
    static QStringList tagNames(const QString &selectTagPath);

    // The rule as an attribute value: without blanks at its ends, and without
    // its braces when it begins with "{" and ends with "}", its double quotes
    // written as "&quot;" so that it can stand between double quotes.
    static QString attributeValue(const QString &rule);
};
