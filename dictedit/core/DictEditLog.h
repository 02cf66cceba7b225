#pragma once

#include <QLoggingCategory>

// Warnings of the dictionary editor that the user is not told about.
Q_DECLARE_LOGGING_CATEGORY(lcDictEdit)
