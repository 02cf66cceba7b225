/*
 * Serves three menus from constant tables, addressed by menu number and item position. captions()
 * copies a table into a list; insertion() reads the entity table directly, but for colours and
 * fonts it takes the caption itself as the data. Table order is therefore part of the contract:
 * the picker constants of the class, 16 and 10, must remain the positions of the last colour and
 * font entries. An unknown menu yields empty results throughout.
 */
#include "InsertMenus.h"

#include <iterator>

namespace {

struct Entity
{
    const char16_t *caption;
    const char *text;
};

// The doubled "&&" makes a menu show one ampersand instead of taking it as a shortcut mark. It
// never reaches the document, since the second member is what gets inserted.
const Entity Entities[] = {
    {u"<\t(開き角ｶｯｺ)", "&lt;"},  {u">\t(閉じ角ｶｯｺ)", "&gt;"},   {u"\"\t（ﾀﾞﾌﾞﾙｸｫｰﾄ)", "&quot;"},
    {u"&&\t(ｱﾝﾊﾟｻﾝﾄ)", "&amp;"},  {u"_\t(半角ｽﾍﾟｰｽ)", "&nbsp;"}, {u"TM\t(ﾄﾚｰﾄﾞﾏｰｸ)", "&trade;"},
    {u"(C)\t(著作権)", "&copy;"}, {u"(R)\t(登録商標)", "&reg;"}, {u"ｽﾍﾟｰﾄﾞ", "&spades;"},
    {u"ｸﾗﾌﾞ", "&clubs;"},         {u"ﾊｰﾄ", "&hearts;"},          {u"ﾀﾞｲｱ", "&diams;"},
};

const char16_t *const ColourCaptions[] = {
    u"Black\t(黒)", u"White\t(白)",  u"Gray\t(灰)",   u"Silver\t(銀)", u"Red\t(赤)",      u"Green\t(緑)",
    u"Blue\t(青)",  u"Yellow\t(黄)", u"Purple\t(紫)", u"Olive\t",      u"Navy\t",         u"Aqua\t",
    u"Lime\t",      u"Maroon\t",     u"Teal\t",       u"Fuchsia\t",    u"HTMLｶﾗｰｺｰﾄﾞ...",
};

const char16_t *const FontCaptions[] = {
    u"System",
    u"FixedSys",
    u"ＭＳ ゴシック",
    u"ＭＳ Ｐゴシック",
    u"ＭＳ 明朝",
    u"ＭＳ Ｐ明朝",
    u"HGｺﾞｼｯｸE",
    u"HG創英角ｺﾞｼｯｸUB",
    u"HG創英角ﾎﾟｯﾌﾟ体",
    u"HG正楷書体-PRO",
    u"その他のﾌｫﾝﾄ(&F)...",
};

} // namespace

QString InsertMenus::title(int menu)
{
    switch (menu) {
    case SpecialCharacters:
        return QStringLiteral("特殊文字(&H)");
    case Colours:
        return QStringLiteral("ｶﾗｰ(&L)");
    case Fonts:
        return QStringLiteral("ﾌｫﾝﾄ(&F)");
    default:
        return QString();
    }
}

QStringList InsertMenus::captions(int menu)
{
    QStringList list;
    switch (menu) {
    case SpecialCharacters:
        for (const Entity &e : Entities)
            list << QString::fromUtf16(e.caption);
        break;
    case Colours:
        for (const char16_t *c : ColourCaptions)
            list << QString::fromUtf16(c);
        break;
    case Fonts:
        for (const char16_t *c : FontCaptions)
            list << QString::fromUtf16(c);
        break;
    default:
        break;
    }
    return list;
}

QString InsertMenus::insertion(int menu, int index)
{
    // Tested first because the picker captions hold no Tab and would otherwise be inserted whole.
    if ((menu == Colours && index == ColourPickerItem) || (menu == Fonts && index == FontPickerItem))
        return QString();
    if (menu == SpecialCharacters)
        return index >= 0 && index < int(std::size(Entities)) ? QString::fromLatin1(Entities[index].text)
                                                              : QString();
    // Colour and font items insert their caption up to its Tab.
    const QStringList list = captions(menu);
    // Also catches an unknown menu, whose list is empty.
    if (index < 0 || index >= list.size())
        return QString();
    // "Black\t(黒)" gives "Black" and "Olive\t" gives "Olive"; a font caption without a Tab comes
    // back whole.
    return list.at(index).section(u'\t', 0, 0);
}
