/*
 * Lets text set in a Japanese family that is not installed be drawn with an IPA font; the
 * registration and the list of names read one table, so a new pair reaches both.
 */
#include "FontSubstitutions.h"

#include <QFont>

namespace {

struct Pair
{
    const char16_t *family;
    const char16_t *substitute;
};
constexpr Pair Pairs[] = {
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
};

} // namespace

QStringList FontSubstitutions::families()
{
    QStringList names;
    for (const Pair &pair : Pairs)
        names << QString::fromUtf16(pair.family);
    return names;
}

void FontSubstitutions::install()
{
    for (const Pair &pair : Pairs) {
        // Adding a substitute that is already listed changes nothing.
        QFont::insertSubstitution(QString::fromUtf16(pair.family), QString::fromUtf16(pair.substitute));
    }
}
