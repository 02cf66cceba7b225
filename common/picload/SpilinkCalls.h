#pragma once

#include <QByteArray>

// The three exports of the plug-in link library, bound by name at their
// first use after the library was found beside the program.
class SpilinkCalls
{
public:
    // True when "Spilink" is found (program folder, then System folder).
    static bool available();
    // The library's exports; each answers as the library documents, and the
    // "missing entry" answer (0, 0, 9) when the library cannot be bound.
    static int getPluginInfo(void *module, int infoNumber, char *buffer, int bufferLength);
    static int isSupportedEx(void *module, const QByteArray &fileName);
    static int getPicture(void *module, const QByteArray &fileName, void **info, void **bits);
};
