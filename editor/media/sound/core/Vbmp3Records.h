#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The two records that the sound library fills, in its own byte layout:
// texts are CP932 bytes ended by a NUL inside their field, numbers are
// little-endian 32-bit values (the layout of the host on every platform we
// build for).
struct MP3FormatInfo
{
    char TrackName[128];
    char ArtistName[128];
    std::int32_t Channels;
    // kbit/s of an MP3 stream (0: variable bit rate); bits per sample of PCM.
    std::int32_t BitRate;
    std::int32_t SamplingRate;
    std::int32_t TotalSec;
};
static_assert(sizeof(MP3FormatInfo) == 272);
static_assert(offsetof(MP3FormatInfo, Channels) == 256);
static_assert(offsetof(MP3FormatInfo, TotalSec) == 268);

struct MP3TagInfo
{
    char TrackName[128];
    char ArtistName[128];
    char AlbumName[128];
    char Year[5];
    char Comment[128];
    char Filler[3];
    std::int32_t Genre;
    char GenreName[128];
};
static_assert(sizeof(MP3TagInfo) == 652);
static_assert(offsetof(MP3TagInfo, Year) == 384);
static_assert(offsetof(MP3TagInfo, Comment) == 389);
static_assert(offsetof(MP3TagInfo, Genre) == 520);
static_assert(offsetof(MP3TagInfo, GenreName) == 524);

namespace Vbmp3Text {

// Writes the text's CP932 form into a field, cut so that its NUL still fits
// and never inside a double-byte character; the rest of the field is zeroed.
void put(char *field, std::size_t width, const QString &text);

template <std::size_t N> void put(char (&field)[N], const QString &text)
{
    put(field, N, text);
}

// The field's text up to its first NUL byte; the whole field when it holds
// none.
QString get(const char *field, std::size_t width);

template <std::size_t N> QString get(const char (&field)[N])
{
    return get(field, N);
}

// The raw bytes of a field: true when the field contains `needle` anywhere
// in its whole width, NUL bytes included.
bool contains(const char *field, std::size_t width, QByteArrayView needle);

template <std::size_t N> bool contains(const char (&field)[N], QByteArrayView needle)
{
    return contains(field, N, needle);
}

} // namespace Vbmp3Text
