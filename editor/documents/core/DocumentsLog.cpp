/*
 * Defines the category once; the header only declares it.
 */
#include "DocumentsLog.h"

Q_LOGGING_CATEGORY(lcDocuments, "quorvel.editor.documents")
