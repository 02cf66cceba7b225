#pragma once

#include "MenuActions.h"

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
    // Every item by array name and index ("P(2)", "Day(0)").
    MenuActions &items() { return m_items; }

    // Shows the pop-up at a screen position (pixels) and returns when it closes.
    void popupAt(int position, const QPoint &globalPos);

private:
    void buildEditorMenu(QMenu *m);
    void buildFolderMenus(QMenu *tree, QMenu *files);

    MenuActions m_items;
    std::array<QMenu *, 7> m_popups = {};
};
