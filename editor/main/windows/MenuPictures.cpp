#include "MenuPictures.h"

#include "ClickMenH.h"

#include <QAction>
#include <QMenu>

QIcon MenuPictures::icon(MenuPicture picture)
{
    const QIcon own(MenuPictureTable::file(picture));
    const QString name = MenuPictureTable::themeName(picture);
    return name.isEmpty() ? own : QIcon::fromTheme(name, own);
}

QIcon MenuPictures::switchIcon(MenuPicture unchecked, MenuPicture checked)
{
    QIcon icon;
    icon.addFile(MenuPictureTable::file(unchecked), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(MenuPictureTable::file(checked), QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QAction *MenuPictures::itemAt(QMenu *menu, const QList<int> &path)
{
    QAction *item = nullptr;
    for (int position : path) {
        if (!menu || position < 0 || position >= menu->actions().size())
            return nullptr;
        item = menu->actions().at(position);
        menu = item->menu();
    }
    return item;
}

int MenuPictures::attach(const std::array<QMenu *, 5> &mainMenus, ClickMenH *popUps)
{
    int decorated = 0;
    for (const MenuPictureTable::Entry &entry : MenuPictureTable::entries()) {
        QMenu *menu = entry.owner == MenuPictureTable::Owner::MainMenu
                          ? (entry.menu >= 0 && entry.menu < 5 ? mainMenus[std::size_t(entry.menu)] : nullptr)
                          : popUps->popup(entry.menu);
        QAction *item = itemAt(menu, entry.path);
        if (!item || item->isSeparator())
            continue;
        const bool pair = entry.checked && *entry.checked != entry.unchecked;
        item->setIcon(pair ? switchIcon(entry.unchecked, *entry.checked) : icon(entry.unchecked));
        ++decorated;
    }
    return decorated;
}

void MenuPictures::applyLayout(ClickMenH *popUps)
{
    // The right-justified Help menu and the column break of the context menu
    // have no counterpart in the desktop's menus; only the submenu remains.
    if (QAction *time = itemAt(popUps->popup(0), {21}))
        time->setMenu(popUps->popup(1));
}
