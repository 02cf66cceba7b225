#pragma once

// The [Setting] switch of a notice window: 1 shows the notice, anything
// else keeps it away. A value that is not a number counts as the default.
class NoticeSwitch
{
public:
    static int value(const char *name);
    static void store(const char *name, bool show);
};
