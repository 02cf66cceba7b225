/*
 * Opens a closed combo box's list on a plain Down key by filtering its key events. The filter
 * object is itself the on/off state: switching on creates it as a child of the combo box,
 * switching off deletes it, and the query looks for it.
 */
#include "ComboExtendedUI.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

ComboExtendedUI::ComboExtendedUI(QComboBox *combo) : QObject(combo)
{
    combo->installEventFilter(this);
}

void ComboExtendedUI::set(QComboBox *combo, bool on)
{
    auto *filter = combo->findChild<ComboExtendedUI *>(QString(), Qt::FindDirectChildrenOnly);
    if (on && !filter)
        new ComboExtendedUI(combo);
    else if (!on && filter)
        delete filter;
}

bool ComboExtendedUI::isSet(const QComboBox *combo)
{
    return combo->findChild<ComboExtendedUI *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

bool ComboExtendedUI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast holds because the constructor installs the filter on a combo box and nowhere else.
    auto *combo = static_cast<QComboBox *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Down with a modifier keeps its own meaning (Alt+Down opens anyway).
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // An open list gets its keys unfiltered, so Down moves in it.
    if (!plain || combo->view()->isVisible())
        return false;
    // In this interface Down takes over the opening, and F4 does nothing.
    if (key->key() == Qt::Key_F4)
        return true;
    if (key->key() != Qt::Key_Down)
        return false;
    combo->showPopup();
    // Returning true consumes the key; otherwise the combo box would also step to the next row.
    return true;
}
