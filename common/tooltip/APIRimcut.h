#pragma once

#include <QtGlobal>

class QWidget;

// Window shapes from the region library "Rimcut.dll" (the file Rimcut.so in
// the program folder, else in the System folder), bound at the first call.
namespace APIRimcut {

// Gives the widget the outline of what is drawn on it: its rectangle minus
// every pure-black pixel. Draw the picture and text first (black outside the
// shape), then call this. Answers non-zero on success. When the library is
// missing or answers no region, the widget gets no mask and stays a plain
// rectangle (answer 0). A region without pixels hides every pixel. Never
// fails otherwise.
qint32 SetFormRegion(QWidget *object);

} // namespace APIRimcut
