#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The 128-byte header of a PCX picture, limited to the layouts this
// plug-in decodes.
class PcxHeader
{
public:
    static constexpr std::size_t Size = 128;

    enum class Layout
    {
        Mono,     // 1 plane of 1 bit
        Ega16,    // 4 planes of 1 bit, colours from the header's palette
        Indexed8, // 1 plane of 8 bits, palette at the end of the file
        Rgb24,    // 3 planes of 8 bits: red, green, blue
    };

    // The header at data if it describes a picture this plug-in can decode
    // (size >= Size); nothing otherwise.
    static std::optional<PcxHeader> parse(const uint8_t *data, std::size_t size);

    // Picture width and height in pixels (at least 1 each).
    int width() const { return m_width; }
    int height() const { return m_height; }
    Layout layout() const { return m_layout; }
    // True for run-length encoded pixel data, false for raw bytes.
    bool compressed() const { return m_compressed; }
    // Bytes of one plane of one scan line (at least what the width needs).
    int bytesPerLine() const { return m_bytesPerLine; }
    // Number of planes of one scan line.
    int planes() const { return m_planes; }
    // Resolution in dots per inch as stored (may be 0).
    int horizontalDpi() const { return m_hDpi; }
    int verticalDpi() const { return m_vDpi; }
    // The 16-colour palette in the header, red, green, blue each.
    const std::array<uint8_t, 48> &egaPalette() const { return m_egaPalette; }

private:
    int m_width = 0;
    int m_height = 0;
    Layout m_layout = Layout::Mono;
    bool m_compressed = true;
    int m_bytesPerLine = 0;
    int m_planes = 0;
    int m_hDpi = 0;
    int m_vDpi = 0;
    std::array<uint8_t, 48> m_egaPalette{};
};
