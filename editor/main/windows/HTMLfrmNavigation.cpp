#include "EditControl.h"
#include "HTMLfrm.h"
#include "NavigationSwitches.h"
#include "QorvState.h"

void HTMLfrm::HtmlNavigationRefresh()
{
    // The stored switch is read each time: the settings dialog changes only
    // the state record, which reaches the file when the window closes.
    m_htmlAllowed = NavigationSwitches::htmlAllowed(
        sQorv.NawFileType,
        m_settings.text(QStringLiteral("Setting"), QStringLiteral("htmlNAV"), QStringLiteral("1")));
    m_commands->prepare();
}
