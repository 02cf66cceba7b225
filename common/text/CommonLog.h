#pragma once

#include <QLoggingCategory>

// The shared components' one logging category, for failures their callers
// leave unreported to the user.
Q_DECLARE_LOGGING_CATEGORY(lcCommon)
