#pragma once

#include <QLoggingCategory>

// The Send-To tools' one logging category.
Q_DECLARE_LOGGING_CATEGORY(lcSendTo)
