/*
 * Defines the logging category that the dictionary editor's warnings go to.
 */
#include "DictEditLog.h"

Q_LOGGING_CATEGORY(lcDictEdit, "quorvel.dictedit")
