#pragma once

#include "MenuItems.h"

#include <array>
#include <QObject>

class QMenu;

// The holder of the program's pop-up menus, addressed by position: 0 the
// editing box's context menu, 1 date and time, 2 the tag tree, 3 a
// placeholder, 4 the WYSIWYG image menu, 5 the folder tree, 6 the file list.
// It is never shown and lives as long as the main window.
class ClickMenH : public QObject
{
    Q_OBJECT
public:
    explicit ClickMenH(QObject *parent = nullptr);
    ~ClickMenH() override;

    // The pop-up menu at a position; nullptr outside 0 to 6.
    QMenu *popup(int position) const;
    // The command items, the views and the parts of the pop-up menus.
    MenuItems &items() { return m_items; }

    // Shows the pop-up at a screen position (pixels) and returns when it closes.
    void popupAt(int position, const QPoint &globalPos);

private:
    MenuItems m_items;
    std::array<QMenu *, 7> m_popups = {};
};
