#pragma once

#include <QLoggingCategory>

// The shared components' one logging category: a line for each failure they
// meet, whether the caller shows it to the user or not.
Q_DECLARE_LOGGING_CATEGORY(lcCommon)
