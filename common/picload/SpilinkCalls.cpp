/*
 * Forwards three calls to functions bound by name in Spilink.dll. Each call goes through entry,
 * which asks library for the binding of the path found at that moment and resolves the name there.
 * When either step yields nothing, a fixed answer is returned that ClassSusie takes as a refusal.
 */
#include "SpilinkCalls.h"

#include "CommonPaths.h"
#include "LazyLibrary.h"
#include "Spilink.h"

#include <QHash>
#include <QMutex>

namespace {

// One binding per library path; found again on every call, so that a
// library put beside the program later is used from then on.
LazyLibrary *library()
{
    QString path = QStringLiteral("Spilink.dll");
    if (!CommonPaths().DLLCheckReturn(path))
        return nullptr;
    static QMutex mutex;
    static QHash<QString, LazyLibrary *> libraries;
    QMutexLocker lock(&mutex);
    LazyLibrary *&found = libraries[path];
    // A new key starts as a null pointer. Bindings are not deleted here, so the pointer stays
    // usable after the lock is released.
    if (!found)
        found = new LazyLibrary(path);
    return found;
}

template <typename Function> Function entry(const char *name)
{
    LazyLibrary *lib = library();
    return lib ? lib->resolveAs<Function>(name) : nullptr;
}

} // namespace

bool SpilinkCalls::available()
{
    // Only the file is looked up; a later call can still fail to bind its entry.
    QString path = QStringLiteral("Spilink.dll");
    return CommonPaths().DLLCheckReturn(path);
}

int SpilinkCalls::getPluginInfo(void *module, int infoNumber, char *buffer, int bufferLength)
{
    const auto call = entry<SpilinkGetPluginInfoFunc>("GetPluginInfo");
    return call ? call(module, infoNumber, buffer, bufferLength) : 0;
}

int SpilinkCalls::isSupportedEx(void *module, const QByteArray &fileName)
{
    const auto call = entry<SpilinkIsSupportedExFunc>("IsSupportedEx");
    return call ? call(module, fileName.constData()) : 0;
}

int SpilinkCalls::getPicture(void *module, const QByteArray &fileName, void **info, void **bits)
{
    const auto call = entry<SpilinkGetPictureFunc>("GetPicture");
    // Zero means success to the caller, so the answer for a missing entry has to be nonzero.
    return call ? call(module, fileName.constData(), 0, info, bits) : 9;
}
