#include "StandaloneSettingsHost.h"

#include "ColorScheme.h"
#include "CommonShell.h"

StandaloneSettingsHost::StandaloneSettingsHost()
{
    // The system as the running editor records it.
    m_state.OSType = CommonShell().GetOSType();
}

QString StandaloneSettingsHost::applyColorScheme(const QString &label)
{
    m_scheme = ColorScheme::fromLabel(label).label;
    return m_scheme;
}
