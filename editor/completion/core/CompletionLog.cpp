/*
 * Defines the category under whose name completion's log messages are filtered.
 */
#include "CompletionLog.h"

Q_LOGGING_CATEGORY(lcCompletion, "quorvel.editor.completion")
