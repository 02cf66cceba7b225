#include "MenuPictures.h"

#include "ClickMenH.h"
#include "MenuItems.h"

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

QIcon MenuPictures::icon(const ItemPicture &picture)
{
    return picture.isSwitch() ? switchIcon(picture.unticked, picture.ticked) : icon(picture.unticked);
}

void MenuPictures::attach(const MenuItems &items)
{
    for (const MenuItems::Pictured &item : items.pictures())
        item.action->setIcon(icon(item.picture));
}

void MenuPictures::applyLayout(ClickMenH *popUps)
{
    // The right-justified Help menu and the column break of the context menu
    // have no counterpart in the desktop's menus; only the submenu remains.
    if (QAction *time = popUps->items().part(MenuPart::PopupTime))
        time->setMenu(popUps->popup(1));
}
