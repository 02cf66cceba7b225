#include "GrepFile.h"

#include "Cp932Check.h"
#include "Cp932Codec.h"
#include "UniqueFd.h"

#include <QFile>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Whether the bytes hold the needle. Candidates are the places where both
// the needle's first and its last byte stand, sixteen places compared at a
// time; only those are compared in full.
bool holdsBytes(QByteArrayView bytes, QByteArrayView needle)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    const qsizetype n = needle.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (n >= 2) {
        const __m128i first = _mm_set1_epi8(needle.front());
        const __m128i last = _mm_set1_epi8(needle.back());
        for (; i + n - 1 + 16 <= size; i += 16) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + n - 1));
            auto mask = unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
            for (; mask; mask &= mask - 1) {
                const qsizetype at = i + std::countr_zero(mask);
                if (std::memcmp(data + at + 1, needle.data() + 1, std::size_t(n - 2)) == 0)
                    return true;
            }
        }
    }
#endif
    return ::memmem(data + i, std::size_t(size - i), needle.data(), std::size_t(n)) != nullptr;
}

} // namespace

GrepFile::GrepFile(const TextSearch &search, std::optional<QByteArray> rawNeedle, qsizetype sliceBytes)
    : m_search(search), m_rawNeedle(std::move(rawNeedle)), m_slice(qMax(sliceBytes, qsizetype(1)))
{}

bool GrepFile::occursIn(QByteArrayView bytes, bool valid, Result &result) const
{
    if (m_rawNeedle && valid && !holdsBytes(bytes, *m_rawNeedle))
        return false;
    // The bytes may match across a character boundary, and a slice that is
    // not valid CP932 is searched as it reads: decide on the text.
    const QString text = Cp932Codec::decode(bytes);
    const qsizetype units = text.size() * (m_search.mode() == TextSearch::Folded ? 2 : 1);
    result.largestBuffer = qMax(result.largestBuffer, bytes.size() + units * qsizetype(sizeof(QChar)));
    return m_search.occursIn(text);
}

GrepFile::Result GrepFile::look(const QString &path, const std::atomic_bool &cancel) const
{
    QByteArray buffer;
    return look(path, cancel, buffer);
}

namespace {

// Reads until `wanted` bytes are in or the file ends; -1 on an error.
qint64 readFully(int fd, char *into, qsizetype wanted)
{
    qsizetype got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, into + got, std::size_t(wanted - got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        got += n;
    }
    return got;
}

} // namespace

GrepFile::Result GrepFile::look(const QString &path, const std::atomic_bool &cancel, QByteArray &window) const
{
    Result result;
    const UniqueFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        result.outcome = Unreadable;
        return result;
    }
    // A match that runs across a cut has all but its last character before
    // it, which take two bytes each at most.
    const qsizetype overlap = 2 * qMax(m_search.needle().size() - 1, qsizetype(0));
    qsizetype carried = 0;
    bool valid = true;
    bool found = false;
    for (bool first = true;; first = false) {
        if (cancel)
            return result;
        // Only the bytes read are touched: a small file faults in no more
        // of the buffer than its own size.
        const qsizetype wanted = m_slice;
        if (window.size() < carried + wanted)
            window.resize(carried + wanted);
        const qint64 n = readFully(file.get(), window.data() + carried, wanted);
        if (n < 0) {
            result.outcome = Unreadable;
            return result;
        }
        const qsizetype filled = carried + n;
        result.largestBuffer = qMax(result.largestBuffer, window.capacity());
        if (first && std::memchr(window.constData(), 0, std::size_t(n))) {
            result.outcome = Binary;
            return result;
        }
        const bool last = n < wanted;
        const QByteArrayView bytes(window.constData(), filled);
        // Everything from `keep` on goes into the next window: a character
        // cut at the end, and the tail a match may start in.
        qsizetype keep = filled;
        qsizetype complete = filled;
        if (!last) {
            keep = Cp932Check::boundaryAtOrBefore(bytes, found ? filled - 1 : filled - 1 - overlap);
            complete = keep + Cp932Check::boundaryAtOrBefore(bytes.sliced(keep), filled - keep);
        }
        const QByteArrayView whole = bytes.first(complete);
        const bool wholeValid = Cp932Check::isValid(whole);
        valid = valid && wholeValid;
        found = found || occursIn(whole, wholeValid, result);
        if (last || (found && !valid))
            break;
        carried = filled - keep;
        std::memmove(window.data(), window.constData() + keep, std::size_t(carried));
    }
    if (valid)
        result.outcome = found ? Hit : Miss;
    else
        result.outcome = found ? HitNotCp932 : MissNotCp932;
    return result;
}
