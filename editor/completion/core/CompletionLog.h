#pragma once

#include <QLoggingCategory>

// Tag completion's and HTML assistance's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcCompletion)
