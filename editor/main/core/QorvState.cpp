#include "QorvState.h"

QorvState sQorv;
