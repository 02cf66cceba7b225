/*
 * Defines the category once, so that the header's declaration links.
 */
#include "CommonLog.h"

Q_LOGGING_CATEGORY(lcCommon, "quorvel.common")
