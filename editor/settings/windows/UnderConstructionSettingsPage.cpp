/*
 * Builds a page with one label and disables the whole widget, which disables its children along
 * with it.
 */
#include "UnderConstructionSettingsPage.h"

#include <QLabel>
#include <QVBoxLayout>

UnderConstructionSettingsPage::UnderConstructionSettingsPage(const SettingsPages::Page &page,
                                                             SettingsPageContext &context)
    : SettingsPage(page, context)
{
    addLabel(QStringLiteral("Label30"), QStringLiteral("工事中"));
    column()->addStretch();
    setEnabled(false);
}
