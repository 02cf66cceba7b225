// A module that is no plug-in: it lacks every plug-in entry.

extern "C" __attribute__((visibility("default"))) int spiEmptyMarker()
{
    return 1234;
}
