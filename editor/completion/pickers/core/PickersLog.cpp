/*
 * Defines the logging category under the name that filter rules use.
 */
#include "PickersLog.h"

Q_LOGGING_CATEGORY(lcPickers, "quorvel.editor.pickers")
