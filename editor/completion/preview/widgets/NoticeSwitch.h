#pragma once

#include <QString>

// The [Setting] switch of a notice window: 1 shows the notice, anything
// else keeps it away. A value that is not a number counts as the default.
class NoticeSwitch
{
public:
    static int value(const QString &key);
    static void store(const QString &key, bool show);
};
