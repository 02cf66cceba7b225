#include "ClickMenH.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MenuActions.h"
#include "NavigationSwitches.h"
#include "QorvState.h"

#include <QAction>

void HTMLfrm::HtmlNavigationRefresh()
{
    const bool locked = m_mainText->isReadOnly();
    // The stored switch is read each time: the settings dialog changes only
    // the state record, which reaches the file when the window closes.
    const bool html = NavigationSwitches::htmlAllowed(
        sQorv.NawFileType,
        m_settings.text(QStringLiteral("Setting"), QStringLiteral("htmlNAV"), QStringLiteral("1")));
    for (const NavigationSwitches::Entry &entry : NavigationSwitches::entries()) {
        const MenuActions &items = entry.onPopup ? m_clickMenH->items() : m_items;
        const bool allowed = NavigationSwitches::allowed(entry.need, locked, html);
        if (entry.first < 0) {
            MenuActions::setAllowed(items.get(entry.name), allowed);
            continue;
        }
        for (int i = entry.first; entry.last < 0 || i <= entry.last; ++i) {
            QAction *item = items.get(entry.name, i);
            if (!item)
                break;
            MenuActions::setAllowed(item, allowed);
        }
    }
}
