#pragma once

#include <QLoggingCategory>

// The pickers' one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcPickers)
