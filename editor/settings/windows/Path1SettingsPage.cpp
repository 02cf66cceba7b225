#include "Path1SettingsPage.h"

#include "SettingValues.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

Path1SettingsPage::Path1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    column()->addWidget(new QLabel(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｫﾙﾀﾞ"), this));
    QLineEdit *backUp = addText(QStringLiteral("BackUpText"));
    // Every spelling of no backup is shown, and so stored, as one.
    bindKey(
        "Path", QStringLiteral("UserBackUp"),
        [backUp] { return SettingValues::backupFolderShown(backUp->text()); },
        [backUp](const QString &text) { backUp->setText(SettingValues::backupFolderShown(text)); });
    column()->addStretch();
}
