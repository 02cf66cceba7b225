/*
 * Builds the program's pop-up menus from the menu layout and hands them out by position. The menus
 * have no parent, so the destructor deletes them.
 */
#include "ClickMenH.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int PlaceholderPopup = 3;

} // namespace

ClickMenH::ClickMenH(QObject *parent) : QObject(parent)
{
    const QList<QMenu *> popups =
        m_items.build(MenuLayout::popups(), [](const QString &title) { return new QMenu(title); });
    // Positions that the layout does not fill stay nullptr, which popup then returns.
    for (int i = 0; i < int(m_popups.size()) && i < popups.size(); ++i)
        m_popups[std::size_t(i)] = popups.at(i);
    m_popups[PlaceholderPopup]->setEnabled(false);
}

ClickMenH::~ClickMenH()
{
    for (QMenu *menu : m_popups)
        delete menu;
}

QMenu *ClickMenH::popup(int position) const
{
    return (position >= 0 && position < 7) ? m_popups[std::size_t(position)] : nullptr;
}

void ClickMenH::popupAt(int position, const QPoint &globalPos)
{
    if (QMenu *menu = popup(position))
        menu->exec(globalPos);
}
