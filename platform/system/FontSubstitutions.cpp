#include "FontSubstitutions.h"

#include <QFont>

void FontSubstitutions::install()
{
    struct Pair
    {
        const char16_t *family;
        const char16_t *substitute;
    };
    static constexpr Pair Pairs[] = {
        {u"ＭＳ ゴシック", u"IPAGothic"},
        {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    };
    for (const Pair &pair : Pairs) {
        // Adding a substitute that is already listed changes nothing.
        QFont::insertSubstitution(QString::fromUtf16(pair.family), QString::fromUtf16(pair.substitute));
    }
}
