/*
 * Gives the logging category the name by which logging rules switch it.
 */
#include "SendToLog.h"

Q_LOGGING_CATEGORY(lcSendTo, "quorvel.sendto")
