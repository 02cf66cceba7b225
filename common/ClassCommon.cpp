#include "ClassCommon.h"
