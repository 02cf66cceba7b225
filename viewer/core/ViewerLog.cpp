/*
 * Defines the category that the viewer's sources use for logging.
 */
#include "ViewerLog.h"

Q_LOGGING_CATEGORY(lcViewer, "quorvel.viewer")
