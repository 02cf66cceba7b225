/*
 * Defines the logging category that ArchivesLog.h declares, under the name quorvel.archives.
 */
#include "ArchivesLog.h"

Q_LOGGING_CATEGORY(lcArchives, "quorvel.archives")
