/*
 * Resolves a scheme label through ColorScheme and remembers only the label it returns.
 */
#include "StandaloneSettingsHost.h"

#include "ColorScheme.h"

StandaloneSettingsHost::StandaloneSettingsHost() = default;

QString StandaloneSettingsHost::applyColorScheme(const QString &label)
{
    m_scheme = ColorScheme::fromLabel(label).label;
    return m_scheme;
}
