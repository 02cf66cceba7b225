// The three entry points of the PCX import plug-in.

#include "PcxDecoder.h"
#include "PcxHeader.h"
#include "PluginAbi.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#define PCX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The index in this array is the infono that GetPluginInfo() answers, so the order is part of the
// interface.
const char *const InfoTexts[] = {
    "00IN",
    "PCX import plug-in 1.0 (Quorvel)",
    "*.pcx",
    "PCX picture",
};

// Files larger than this are refused before reading them whole.
constexpr off_t MaxFileBytes = off_t(512) << 20;

// Fills out completely or fails. pread may deliver less than asked, so the loop continues behind
// what has arrived; reaching the end of the file early counts as failure.
bool readAll(int fd, off_t offset, std::vector<uint8_t> &out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = pread(fd, out.data() + done, out.size() - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// The file's bytes from offset to its end, or an SPI_* error.
int readFile(const char *name, intptr_t offset, std::vector<uint8_t> &out)
{
    if (!name || offset < 0)
        return SPI_READ_ERROR;
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SPI_READ_ERROR;
    struct stat info;
    int result = SPI_SUCCESS;
    // The buffer is sized from st_size, so only regular files will do. An offset equal to the size
    // passes and gives no bytes, which the decoder then answers with SPI_UNKNOWN_FORMAT.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || offset > info.st_size) {
        result = SPI_READ_ERROR;
    } else if (info.st_size - offset > MaxFileBytes) {
        result = SPI_NO_MEMORY;
    } else {
        // Caught here rather than in GetPicture() so that the descriptor is still closed and the
        // caller learns that memory ran out.
        try {
            out.resize(std::size_t(info.st_size - offset));
            if (!readAll(fd, off_t(offset), out))
                result = SPI_READ_ERROR;
        } catch (const std::bad_alloc &) {
            result = SPI_NO_MEMORY;
        }
    }
    close(fd);
    return result;
}

} // namespace

// Stores as much of the text as fits, with a terminator, and answers the length without it. With
// buflen 4, "*.pcx" becomes "*.p" and the answer is 3.
PCX_EXPORT int GetPluginInfo(int infono, char *buf, int buflen)
{
    const int count = int(sizeof InfoTexts / sizeof InfoTexts[0]);
    if (infono < 0 || infono >= count || !buf || buflen <= 0)
        return 0;
    const std::size_t stored = std::min(std::strlen(InfoTexts[infono]), std::size_t(buflen - 1));
    std::memcpy(buf, InfoTexts[infono], stored);
    buf[stored] = '\0';
    return int(stored);
}

// dw is a file descriptor up to SPI_MAX_FD_VALUE and above that the address of the picture's first
// 128 bytes, which the caller must make readable. A file shorter than the header answers 0.
PCX_EXPORT int IsSupported(const char *filename, uintptr_t dw)
{
    (void)filename;
    uint8_t header[PcxHeader::Size];
    if (dw <= SPI_MAX_FD_VALUE) {
        // pread leaves the caller's file position alone.
        std::vector<uint8_t> bytes(PcxHeader::Size);
        if (!readAll(int(dw), 0, bytes))
            return 0;
        std::memcpy(header, bytes.data(), sizeof header);
    } else {
        std::memcpy(header, reinterpret_cast<const void *>(dw), sizeof header);
    }
    return PcxHeader::parse(header, sizeof header) ? 1 : 0;
}

// The input bits of flag decide what buf and len mean: a file name and the offset where the
// picture starts, or the picture's bytes and their count.
PCX_EXPORT int GetPicture(const char *buf, intptr_t len, unsigned int flag, void **pHBInfo, void **pHBm,
                          SpiProgressCallback progress, intptr_t lData)
{
    try {
        switch (flag & SPI_INPUT_MASK) {
        case SPI_INPUT_FILE: {
            std::vector<uint8_t> bytes;
            const int result = readFile(buf, len, bytes);
            if (result != SPI_SUCCESS)
                return result;
            // The decoder keeps only a pointer to the bytes, so the vector has to outlive the
            // decode() call.
            return PcxDecoder(bytes.data(), bytes.size()).decode(pHBInfo, pHBm, progress, lData);
        }
        case SPI_INPUT_MEMORY:
            if (!buf || len < 0)
                return SPI_UNKNOWN_FORMAT;
            return PcxDecoder(reinterpret_cast<const uint8_t *>(buf), std::size_t(len))
                .decode(pHBInfo, pHBm, progress, lData);
        default:
            return SPI_UNKNOWN_FORMAT;
        }
    } catch (...) {
        // No exception may cross the C boundary; a failed allocation of the colour list, for
        // example, ends here.
        return SPI_INTERNAL_ERROR;
    }
}
