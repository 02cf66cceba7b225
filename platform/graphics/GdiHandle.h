#pragma once

#include "QvGdi.h"

#include <utility>

// Owns one graphics handle and gives it back with Release when it goes out
// of scope, so that an exception passing through leaves nothing behind.
template <int (*Release)(uintptr_t)> class GdiHandle
{
public:
    GdiHandle() = default;
    // Takes ownership of handle (0 is allowed and owns nothing).
    explicit GdiHandle(uintptr_t handle) : m_handle(handle) {}
    ~GdiHandle() { reset(); }
    GdiHandle(const GdiHandle &) = delete;
    GdiHandle &operator=(const GdiHandle &) = delete;
    GdiHandle(GdiHandle &&other) noexcept : m_handle(other.take()) {}
    GdiHandle &operator=(GdiHandle &&other) noexcept
    {
        if (this != &other)
            reset(other.take());
        return *this;
    }

    // The owned handle, 0 when none.
    uintptr_t get() const { return m_handle; }
    // Gives the handle up to the caller without releasing it.
    uintptr_t take() { return std::exchange(m_handle, 0); }
    // Releases the owned handle and takes ownership of handle.
    void reset(uintptr_t handle = 0)
    {
        if (m_handle != 0)
            Release(m_handle);
        m_handle = handle;
    }
    explicit operator bool() const { return m_handle != 0; }

private:
    uintptr_t m_handle = 0;
};

using GdiObject = GdiHandle<qvDeleteObject>; // bitmaps and regions
using GdiMemoryDC = GdiHandle<qvDeleteDC>;
using GdiScreenDC = GdiHandle<qvReleaseDC>;
