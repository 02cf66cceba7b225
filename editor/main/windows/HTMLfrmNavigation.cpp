#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "MainSettingKeys.h"
#include "NavigationSwitches.h"
#include "QorvState.h"

void HTMLfrm::HtmlNavigationRefresh()
{
    // The stored switch is read each time: the settings dialog changes only
    // the state record, which reaches the file when the window closes.
    m_htmlAllowed = NavigationSwitches::htmlAllowed(m_host->document().kind(),
                                                    MainSettingKeys(m_settings).text(SettingId::htmlNAV));
    m_commands->prepare();
}
