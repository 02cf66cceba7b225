#pragma once

#include <QString>

// The name of the tool set, which every program of the editor carries as its
// title: message boxes without a title of their own show it, whichever
// window or library opens them.
class ProductName
{
public:
    static QString title();
};
