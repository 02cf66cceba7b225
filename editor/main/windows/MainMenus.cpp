/*
 * Builds the menu layout into the bar and keeps the first five menus; a place without a menu stays
 * null.
 */
#include "MainMenus.h"

#include <QMenu>
#include <QMenuBar>

MainMenus MainMenus::build(QMenuBar *bar)
{
    MainMenus menus;
    const QList<QMenu *> tops = menus.items.build(
        MenuLayout::mainMenus(), [bar](const QString &caption) { return bar->addMenu(caption); });
    for (int i = 0; i < int(menus.top.size()) && i < tops.size(); ++i)
        menus.top[std::size_t(i)] = tops.at(i);
    return menus;
}
