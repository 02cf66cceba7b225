/*
 * Defines the one global state record that the header declares.
 */
#include "QorvState.h"

#include "EditorSettings.h"

QorvState sQorv;
