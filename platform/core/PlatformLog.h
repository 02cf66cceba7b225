#pragma once

#include <QLoggingCategory>

// The platform layer's one logging category, for what a replaced system service
// could not do and the caller does not report.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
