/*
 * Chooses the page class for a tree node by looking up its key in a table of constructor wrappers.
 * create() calls the wrapper it finds, or makes a plain SettingsPage when the key has no entry.
 * Adding a page class takes its include and one table line.
 */
#include "SettingsPageFactory.h"

#include "AttributeListSettingsPage.h"
#include "Edit1SettingsPage.h"
#include "Edit2SettingsPage.h"
#include "Edit3SettingsPage.h"
#include "HintSettingsPage.h"
#include "Path1SettingsPage.h"
#include "Path2SettingsPage.h"
#include "ShortcutSettingsPage.h"
#include "SusieSettingsPage.h"
#include "TagListSettingsPage.h"
#include "UnderConstructionSettingsPage.h"
#include "ValueListSettingsPage.h"
#include "WallSettingsPage.h"
#include "WindowSettingsPage.h"

#include <functional>
#include <map>

namespace {

using Maker = std::function<SettingsPage *(const SettingsPages::Page &, SettingsPageContext &)>;

// Turns a constructor into a callable value, so that the table can hold different classes under
// one type. T must derive from SettingsPage and accept these two arguments.
template <typename T> Maker maker()
{
    return [](const SettingsPages::Page &page, SettingsPageContext &context) { return new T(page, context); };
}

// One line a page class, by the node key of its page.
const std::map<QString, Maker> &makers()
{
    // Built once, on the first call. Keys are compared with case, so "PageTAG" would not be found
    // as "PAGETAG".
    static const std::map<QString, Maker> table{
        {QStringLiteral("EDIT1"), maker<Edit1SettingsPage>()},
        {QStringLiteral("EDIT2"), maker<Edit2SettingsPage>()},
        {QStringLiteral("EDIT3"), maker<Edit3SettingsPage>()},
        {QStringLiteral("PATH"), maker<Path1SettingsPage>()},
        {QStringLiteral("PG"), maker<Path2SettingsPage>()},
        {QStringLiteral("IMGTIP"), maker<HintSettingsPage>()},
        {QStringLiteral("WALL"), maker<WallSettingsPage>()},
        {QStringLiteral("WIN"), maker<WindowSettingsPage>()},
        {QStringLiteral("SUSIE"), maker<SusieSettingsPage>()},
        {QStringLiteral("SHCUT1"), maker<ShortcutSettingsPage>()},
        {QStringLiteral("SHCUT2"), maker<UnderConstructionSettingsPage>()},
        {QStringLiteral("PageTAG"), maker<TagListSettingsPage>()},
        {QStringLiteral("PageKEY"), maker<AttributeListSettingsPage>()},
        {QStringLiteral("PageVAL"), maker<ValueListSettingsPage>()},
    };
    return table;
}

} // namespace

SettingsPage *SettingsPageFactory::create(const SettingsPages::Page &page, SettingsPageContext &context)
{
    const auto it = makers().find(page.key);
    // The plain page has no bindings, so loading and storing it do nothing. The base constructor
    // sets no parent, so the caller must give the new page one or delete it.
    return it == makers().end() ? new SettingsPage(page, context) : it->second(page, context);
}
