#pragma once

#include <QLoggingCategory>

// The sound library's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
