#pragma once

#include "SettingsPage.h"

// The first path page: the backup folder.
class Path1SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Path1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);
};
