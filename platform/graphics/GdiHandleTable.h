#pragma once

#include "GdiRegion.h"
#include "QvGdi.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

// A 32-bit section: rows of width pixels, bottom-up unless topDown.
struct GdiBitmap
{
    int32_t width = 0;
    int32_t height = 0; // always positive; the row order is in topDown
    bool topDown = false;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    std::unique_ptr<uint32_t[]> pixels;
    QvHDC selectedInto = 0;
    bool stock = false;

    // The first pixel of picture row y (0 = top row).
    uint32_t *row(int32_t y) const
    {
        return pixels.get() + std::size_t(topDown ? y : height - 1 - y) * width;
    }
};

struct GdiDC
{
    bool screen = false;
    QvHBITMAP selected = 0;
};

// The process-wide table of graphics handles. Handles are never reused, so
// a stale handle is refused instead of reaching a newer object.
class GdiHandleTable
{
public:
    using Object = std::variant<GdiBitmap, GdiDC, GdiRegion>;

    // The one table of the process.
    static GdiHandleTable &instance();

    // Guards every access; callers hold it for the whole of one call.
    std::mutex &mutex() { return m_mutex; }

    // Stores the object and answers its new handle.
    uintptr_t add(Object object);
    // The object of a live handle if it holds a T, else nullptr.
    template <typename T> T *find(uintptr_t handle)
    {
        auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : std::get_if<T>(it->second.get());
    }
    // Forgets the handle; false when it was not live.
    bool remove(uintptr_t handle);
    // Live handles, the stock bitmap not counted.
    int liveCount() const { return int(m_objects.size()) - 1; }
    // The 1 x 1 bitmap that a new memory DC starts with.
    QvHBITMAP stockBitmap() const { return m_stockBitmap; }

private:
    GdiHandleTable();

    std::mutex m_mutex;
    std::unordered_map<uintptr_t, std::unique_ptr<Object>> m_objects;
    uintptr_t m_next = 0x1000;
    QvHBITMAP m_stockBitmap = 0;
};
