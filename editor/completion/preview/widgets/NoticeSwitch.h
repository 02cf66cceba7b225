#pragma once

#include "SettingKeys.h"

// The switch of a notice window: 1 shows the notice, anything
// else keeps it away. A value that is not a number counts as the default.
class NoticeSwitch
{
public:
    static int value(SettingId id);
    static void store(SettingId id, bool show);
};
