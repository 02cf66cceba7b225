#pragma once

#include "SettingsPage.h"

// A page kept for settings still to come: disabled, it shows only "工事中"
// and stores nothing.
class UnderConstructionSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    UnderConstructionSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);
};
