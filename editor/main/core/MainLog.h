#pragma once

#include <QLoggingCategory>

// The main window's and start-up's one logging category: what the user is
// not told (a desktop service that did not answer) is still recorded here.
Q_DECLARE_LOGGING_CATEGORY(lcMain)
