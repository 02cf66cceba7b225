#pragma once

#include "SettingsPage.h"

class QLineEdit;
class QListWidget;

// The image plug-in folder and the plug-ins it would give.
class SusieSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    SusieSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;
    void restoreDefaults() override;

    // Lists the import plug-ins of the folder in the box, through a plug-in
    // reader of its own that is released at once.
    void FillPluginList();

private:
    void SusieSelectCommand_Click();

    QLineEdit *m_folder;
    QListWidget *m_list;
};
