#pragma once

#include <QString>

class EditControl;

// Searches the editing box from its selection: downward from the first
// character behind it, upward for the last match that ends at or before its
// start. There is no wrap-around at either end. A match becomes the
// selection; without one the selection stays.
class BoxSearch
{
public:
    static bool find(EditControl *box, const QString &text, int mode, bool upward);
};
