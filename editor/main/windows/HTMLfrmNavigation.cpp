/*
 * Derives the HTML permission from the document's kind and the htmlNAV setting, storing it before
 * the commands are prepared.
 */
#include "EditControl.h"
#include "EditorSettings.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "NavigationSwitches.h"

void HTMLfrm::HtmlNavigationRefresh()
{
    m_htmlAllowed = NavigationSwitches::htmlAllowed(m_host->document().kind(),
                                                    EditorSettings::program().text(SettingId::htmlNAV));
    m_commands->prepare();
}
