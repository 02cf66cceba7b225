/*
 * Puts a version record into plain C beside a function returning 42.
 */
#include "QvVersionMarker.h"

QV_VERSION_RECORD("5.1.2600.0", "5.1", "C marker test library", "cmarker", "Quorvel", "cmarker.so");

int qv_test_cmarker_answer(void)
{
    return 42;
}
