#pragma once

#include "SettingsPage.h"

// Makes the page object of each node of the settings dialog's tree. A node
// without a page class of its own gets an empty page.
class SettingsPageFactory
{
public:
    static SettingsPage *create(const SettingsPages::Page &page, SettingsPageContext &context);
};
