#pragma once

#include "NativeLibrary.h"

// A library bound at its first use: the file is loaded by the first
// resolve(), so a caller can test for the file first and only pay for
// loading when a feature is used.
class LazyLibrary
{
public:
    // Remembers the path; loads nothing yet.
    explicit LazyLibrary(const QString &path) : m_path(path) {}

    // Loads the library on the first call (once; a failed load is not
    // retried) and answers the symbol of exactly this name, or nullptr.
    void *resolve(const char *name);
    // resolve() cast to a function pointer type.
    template <typename Function> Function resolveAs(const char *name)
    {
        return reinterpret_cast<Function>(resolve(name));
    }
    // True once a resolve() has loaded the library.
    bool isLoaded() const { return m_library.isLoaded(); }
    // The path given at construction.
    QString path() const { return m_path; }
    // The text of the last failure.
    QString errorString() const { return m_library.errorString(); }

private:
    QString m_path;
    NativeLibrary m_library;
    bool m_tried = false;
};
