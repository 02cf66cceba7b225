/*
 * Delays loading until the first lookup, and attempts it once.
 */
#include "LazyLibrary.h"

void *LazyLibrary::resolve(const char *name)
{
    if (!m_tried) {
        m_tried = true;
        m_library.load(m_path);
    }
    return m_library.resolve(name);
}
