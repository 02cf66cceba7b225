// A program that carries a version record and waits until its input closes,
// so that tests can count running copies of it and read its version.
#include "QvVersionMarker.h"

#include <unistd.h>

QV_VERSION_RECORD("5.1.2600.0", "5.1", "test helper", "qv_wrappers_helper", "Quorvel", "qv_wrappers_helper");

int main()
{
    char byte;
    while (read(0, &byte, 1) > 0) {
    }
    return 0;
}
