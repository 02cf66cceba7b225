#pragma once

#include <QString>

// One shared library loaded with dlopen(RTLD_LOCAL | RTLD_NOW): its symbols
// never leak into the global scope, and a missing symbol fails the load
// instead of a later call. Closed when the object goes away.
class NativeLibrary
{
public:
    NativeLibrary() = default;
    // Loads path at once; see isLoaded() and errorString().
    explicit NativeLibrary(const QString &path);
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary &) = delete;
    NativeLibrary &operator=(const NativeLibrary &) = delete;
    NativeLibrary(NativeLibrary &&other) noexcept;
    NativeLibrary &operator=(NativeLibrary &&other) noexcept;

    // Closes any library held, then loads path; true on success.
    bool load(const QString &path);
    // Closes the library; harmless when none is loaded.
    void close();
    // True while a library is loaded.
    bool isLoaded() const { return m_handle != nullptr; }
    // The dlopen handle (the "module handle" passed to plug-in calls), or nullptr.
    void *handle() const { return m_handle; }
    // The path given to the last load.
    QString path() const { return m_path; }
    // The address of the symbol of exactly this name, or nullptr (see errorString()).
    void *resolve(const char *name) const;
    // resolve() cast to a function pointer type.
    template <typename Function> Function resolveAs(const char *name) const
    {
        return reinterpret_cast<Function>(resolve(name));
    }
    // The text of the last failure; empty after a success.
    QString errorString() const { return m_error; }

private:
    void *m_handle = nullptr;
    QString m_path;
    mutable QString m_error;
};
