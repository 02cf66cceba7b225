/*
 * Defines the category once, with every message level on by default.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "quorvel.platform")
