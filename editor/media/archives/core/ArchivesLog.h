#pragma once

#include <QLoggingCategory>

// The archive subsystem's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcArchives)
