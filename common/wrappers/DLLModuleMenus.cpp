/*
 * Finds menu items by position and changes them or pops up their menus. Lookups run from the form
 * to its menu bar, then to a submenu and an item. Each step passes a null on, so a wrong position
 * or a form without a menu bar ends in no change or in the answer 0.
 */
#include "DLLModule.h"

#include "ClassCommon.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenuBar *menuBarOf(QWidget *form)
{
    if (!form)
        return nullptr;
    // QMainWindow creates an empty menu bar when it has none, so this branch does not give null.
    if (auto *main = qobject_cast<QMainWindow *>(form))
        return main->menuBar();
    return form->findChild<QMenuBar *>();
}

// Positions count every item, separators included, as menu positions do.
QAction *actionAt(const QWidget *menu, int position)
{
    // QList::value gives null for a position past the end, where indexing would be invalid.
    return menu && position >= 0 ? menu->actions().value(position) : nullptr;
}

QMenu *menuAt(const QWidget *menu, int position)
{
    QAction *action = actionAt(menu, position);
    return action ? action->menu() : nullptr;
}

QMenu *subMenuOf(QWidget *form, int subMenu)
{
    return menuAt(menuBarOf(form), subMenu);
}

void setCheckPictures(QAction *action, const QPixmap &unchecked, const QPixmap &checked)
{
    if (!action)
        return;
    // The icon is built anew, so a null picture leaves its state without one and two null pictures
    // remove the icon the item had.
    QIcon icon;
    if (!unchecked.isNull())
        icon.addPixmap(unchecked, QIcon::Normal, QIcon::Off);
    if (!checked.isNull())
        icon.addPixmap(checked, QIcon::Normal, QIcon::On);
    action->setCheckable(true);
    action->setIcon(icon);
}

int popup(QMenu *menu, const QPoint &at)
{
    if (!menu)
        return 0;
    // exec runs its own event loop and returns once the menu has closed.
    menu->exec(at);
    return 1;
}

} // namespace

namespace DLLModule {

void SetMenuItemBitmap(QWidget *form, int subMenu, int item, const QPixmap &unchecked, const QPixmap &checked)
{
    setCheckPictures(actionAt(subMenuOf(form, subMenu), item), unchecked, checked);
}

void SetSubMenuItemBitmap(QWidget *form, int subMenu, int subSubMenu, int item, const QPixmap &unchecked,
                          const QPixmap &checked)
{
    setCheckPictures(actionAt(menuAt(subMenuOf(form, subMenu), subSubMenu), item), unchecked, checked);
}

void SetMenuItemCheckBitmaps(QWidget *, int item, QMenu *menu, const QPixmap &bitmap, int)
{
    setCheckPictures(actionAt(menu, item), bitmap, bitmap);
}

void SetMenuBarBreak(QWidget *, int, int) {}

void SetMenuRightJustify(QWidget *, int) {}

void SetMenuItemSubMenu(QWidget *, int item, QMenu *menu, QMenu *subMenu)
{
    // QAction does not take ownership of the menu, so the caller must keep subMenu alive.
    if (QAction *action = actionAt(menu, item))
        action->setMenu(subMenu);
}

int PopupMenuAtControl(QWidget *menuForm, QWidget *ownerForm, QWidget *control, int subMenu, qint32 x,
                       qint32 y)
{
    QPoint at(x, y);
    if (ownerForm) {
        const ClassCommon c1;
        const QPoint outer = ownerForm->frameGeometry().topLeft();
        // mapTo needs a parent of the control as its target, so the control must lie inside the
        // owner's window.
        const QPoint inForm = control ? control->mapTo(ownerForm->window(), QPoint(0, 0)) : QPoint(0, 0);
        // The offsets x and y are twips here, so the corner is converted to twips, added to them
        // and the sum turned back into pixels for the popup.
        at = QPoint(c1.ConvPixelX(c1.ConvTwipX(outer.x() + inForm.x()) + x),
                    c1.ConvPixelY(c1.ConvTwipY(outer.y() + inForm.y()) + y));
    }
    return popup(subMenuOf(menuForm, subMenu), at);
}

int PopupSubMenuAt(QWidget *form, int subMenu, int subSubMenu, int x, int y)
{
    return popup(menuAt(subMenuOf(form, subMenu), subSubMenu), QPoint(x, y));
}

} // namespace DLLModule
