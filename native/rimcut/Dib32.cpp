/*
 * Copies a picture into a 32-bit section of its own, from a bitmap handle or from the bitmap
 * selected into a device context. Both loaders work on local variables and set the members last,
 * so a throw leaves the object as it was. m_bits points into the memory of m_section, so the two
 * must be replaced together.
 */
#include "Dib32.h"

#include "RimcutError.h"

namespace {

QvBitmapInfoHeader header32(int32_t width, int32_t height)
{
    QvBitmapInfoHeader header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = QV_BI_RGB;
    return header;
}

} // namespace

void Dib32::loadFromBitmap(QvHBITMAP bitmap)
{
    GdiScreenDC screen(qvGetScreenDC());
    GdiMemoryDC memory(qvCreateCompatibleDC(screen.get()));

    // With no bit buffer, this first call only fills in the header, from which the size is taken.
    QvBitmapInfoHeader header{};
    header.biSize = sizeof header;
    if (qvGetDIBits(memory.get(), bitmap, 0, 0, nullptr, &header, QV_DIB_RGB_COLORS) == 0)
        throw RimcutError("can't get DIB info.");
    // Asks for 32 bits whatever the source's depth, so the second qvGetDIBits converts. The image
    // size and colour counts described the source's format and are cleared.
    header.biBitCount = 32;
    header.biCompression = QV_BI_RGB;
    header.biSizeImage = 0;
    header.biClrUsed = 0;
    header.biClrImportant = 0;

    void *bits = nullptr;
    GdiObject section(qvCreateDIBSection(memory.get(), &header, QV_DIB_RGB_COLORS, &bits));
    if (!section)
        throw RimcutError("can't create DIBitmap.");
    if (qvGetDIBits(memory.get(), bitmap, 0, unsigned(header.biHeight), bits, &header, QV_DIB_RGB_COLORS) ==
        0)
        throw RimcutError("can't get DIBits.");

    m_section = std::move(section);
    m_header = header;
    m_bits = static_cast<Pixel32 *>(bits);
}

void Dib32::loadFromDC(QvHDC dc)
{
    QvDibSection description{};
    qvGetObject(qvGetCurrentObject(dc, QV_OBJ_BITMAP), sizeof description, &description);
    const QvBitmapInfoHeader header = header32(description.dsBm.bmWidth, description.dsBm.bmHeight);

    void *bits = nullptr;
    GdiObject section(qvCreateDIBSection(dc, &header, QV_DIB_RGB_COLORS, &bits));
    if (!section)
        throw RimcutError("can't create DIBitmap.");
    {
        GdiScreenDC screen(qvGetScreenDC());
        GdiMemoryDC memory(qvCreateCompatibleDC(screen.get()));
        const QvHGDIOBJ previous = qvSelectObject(memory.get(), section.get());
        qvBitBlt(memory.get(), 0, 0, header.biWidth, header.biHeight, dc, 0, 0, QV_SRCCOPY);
        // The section must not stay selected in the temporary context, which ends with this block
        // while the section lives on.
        if (previous)
            qvSelectObject(memory.get(), previous);
    }

    m_section = std::move(section);
    m_header = header;
    m_bits = static_cast<Pixel32 *>(bits);
}
