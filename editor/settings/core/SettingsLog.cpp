/*
 * Defines the category under whose name the settings windows' messages are filtered.
 */
#include "SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "quorvel.editor.settings")
