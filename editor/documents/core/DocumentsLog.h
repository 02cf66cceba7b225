#pragma once

#include <QLoggingCategory>

// The document module's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcDocuments)
