/*
 * Defines the logging category that MainLog.h declares, under its filter name.
 */
#include "MainLog.h"

Q_LOGGING_CATEGORY(lcMain, "quorvel.editor.main")
