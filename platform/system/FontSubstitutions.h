#pragma once

#include <QStringList>

// The Japanese fonts that the stored settings and documents name, mapped to
// the IPA fonts that Debian ships. Every program calls install() at start-up,
// after creating its application object.
class FontSubstitutions
{
public:
    // Registers "ＭＳ ゴシック" → "IPAGothic" and "ＭＳ Ｐゴシック" →
    // "IPAPGothic"; calling it again changes nothing.
    static void install();
    // The Japanese names that install() maps, in that order, so that font
    // lists can offer them beside the installed families.
    static QStringList families();
};
