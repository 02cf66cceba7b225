#pragma once

#include <QLoggingCategory>

// The picture viewer's one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcViewer)
