#pragma once

#include <QString>

// The Send-To tools' one message: a critical box with an OK button, titled
// with the program's title. It also goes to standard error, so that a run
// from a terminal or without a display still says what went wrong; the box
// itself needs a display (on the offscreen platform none is shown).
namespace SendToNotice {

void show(int &argc, char **argv, const QString &title, const QString &text);

} // namespace SendToNotice
