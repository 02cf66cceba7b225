#pragma once

#include <QLoggingCategory>

// The pictures library's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
