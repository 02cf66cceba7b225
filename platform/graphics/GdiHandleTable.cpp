/*
 * Creates the process's table on first use and hands out rising handles in steps of 4; the stock
 * bitmap goes in first and takes 0x1000, so the next object gets 0x1004.
 */
#include "GdiHandleTable.h"

GdiHandleTable &GdiHandleTable::instance()
{
    static GdiHandleTable table;
    return table;
}

GdiHandleTable::GdiHandleTable()
{
    GdiBitmap stock;
    stock.width = 1;
    stock.height = 1;
    stock.pixels = std::make_unique<uint32_t[]>(1);
    stock.stock = true;
    m_stockBitmap = add(std::move(stock));
}

uintptr_t GdiHandleTable::add(Object object)
{
    const uintptr_t handle = m_next;
    m_next += 4;
    m_objects.emplace(handle, std::make_unique<Object>(std::move(object)));
    return handle;
}

bool GdiHandleTable::remove(uintptr_t handle)
{
    return m_objects.erase(handle) > 0;
}
