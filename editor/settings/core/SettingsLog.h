#pragma once

#include <QLoggingCategory>

// The settings windows' one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
