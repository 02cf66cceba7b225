/*
 * Defines the logging category that the picture loading code writes its warnings to.
 */
#include "PicturesLog.h"

Q_LOGGING_CATEGORY(lcPictures, "quorvel.pictures")
