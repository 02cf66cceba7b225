/*
 * Turns the menu action under the pointer into a text in status-bar panel 1. The constructor
 * connects the menus that exist by then, so it must run after they are made. build() has to follow
 * the filling of the top menus, because show() finds a table hint by the action's position.
 */
#include "MainMenuHints.h"

#include "EditControl.h"
#include "EditorSettings.h"
#include "MainStatusBar.h"
#include "MenuHints.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

MainMenuHints::MainMenuHints(QMainWindow &window, const std::array<QMenu *, 5> &top, const EditControl *box,
                             MainStatusBar &statusBar)
    : QObject(&window), m_window(window), m_top(top), m_box(box), m_statusBar(statusBar)
{
    const QList<QMenu *> all = window.menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : all) {
        connect(menu, &QMenu::hovered, this, [this, menu](QAction *action) { show(menu, action); });
        // With no menu and no action, show() writes an empty hint and so clears the panel.
        if (std::find(m_top.begin(), m_top.end(), menu) != m_top.end())
            connect(menu, &QMenu::aboutToHide, this, [this] { show(nullptr, nullptr); });
    }
}

void MainMenuHints::build(const QString &instanceMark)
{
    MenuHints::registerResources();
    std::array<int, 5> counts;
    // actions() counts separators too, as does the indexOf() in show(), so both use the same
    // positions.
    for (std::size_t k = 0; k < m_top.size(); ++k)
        counts[k] = int(m_top[k]->actions().size());
    m_hints = MenuHints::build(counts, instanceMark);
}

void MainMenuHints::show(QMenu *menu, QAction *action)
{
    if (!m_box->isSubclassed() || !m_window.statusBar()->isVisible() ||
        EditorSettings::program().number(SettingId::MenuHints) == 0)
        return;
    QString hint;
    if (menu && action) {
        const auto top = std::find(m_top.begin(), m_top.end(), menu);
        if (top != m_top.end())
            hint = MenuHints::hint(m_hints, int(top - m_top.begin()), int(menu->actions().indexOf(action)));
        else
            hint = MenuHints::captionHint(action->text());
    }
    m_statusBar.setText(1, hint);
}
