#pragma once

#include <QString>

// The colours of an editing box named by a colour-scheme label such as
// "05. 黒．白": its fifth character names the text colour, its seventh the
// background. A label the lookups do not know falls back to the default
// scheme, and the label answered says so.
class ColorScheme
{
public:
    struct Rgb
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Rgb &) const = default;
    };

    static const QString DefaultLabel;

    Rgb text;
    Rgb background;
    // The caret-line marker's colour, which goes with the background.
    Rgb marker;
    // The label actually applied: the one asked for, or DefaultLabel.
    QString label;

    static ColorScheme fromLabel(const QString &label);
};
