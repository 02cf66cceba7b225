/*
 * Owns at most one dlopen handle, which load() fills, resolve() searches and the destructor
 * closes. Loading again or closing drops the old handle first, so symbols resolved from it must no
 * longer be used. Failures are kept as text in m_error.
 */
#include "NativeLibrary.h"

#include <dlfcn.h>

#include <utility>

NativeLibrary::NativeLibrary(const QString &path)
{
    load(path);
}

NativeLibrary::~NativeLibrary()
{
    close();
}

// The source is left with a null handle, so its destructor cannot close the library a second time.
NativeLibrary::NativeLibrary(NativeLibrary &&other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_path(std::move(other.m_path)),
      m_error(std::move(other.m_error))
{}

NativeLibrary &NativeLibrary::operator=(NativeLibrary &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_path = std::move(other.m_path);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool NativeLibrary::load(const QString &path)
{
    close();
    m_path = path;
    m_error.clear();
    if (path.isEmpty()) {
        m_error = QStringLiteral("no library path given");
        return false;
    }
    // A name without "/" would make dlopen search the library path; the
    // callers always mean the file they found.
    const QByteArray file =
        path.contains(QLatin1Char('/')) ? path.toLocal8Bit() : ("./" + path).toLocal8Bit();
    // RTLD_NOW makes missing functions fail here rather than at their first call.
    m_handle = dlopen(file.constData(), RTLD_LOCAL | RTLD_NOW);
    if (!m_handle) {
        const char *text = dlerror();
        m_error = text ? QString::fromLocal8Bit(text) : QStringLiteral("cannot load %1").arg(path);
    }
    return m_handle != nullptr;
}

void NativeLibrary::close()
{
    if (m_handle) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

void *NativeLibrary::resolve(const char *name) const
{
    if (!m_handle || !name) {
        m_error = QStringLiteral("no library loaded");
        return nullptr;
    }
    // Discards an older error, so that the text read after dlsym belongs to this lookup.
    dlerror();
    void *symbol = dlsym(m_handle, name);
    if (!symbol) {
        const char *text = dlerror();
        m_error = text ? QString::fromLocal8Bit(text) : QStringLiteral("%1 is null").arg(QLatin1String(name));
    } else {
        m_error.clear();
    }
    return symbol;
}
