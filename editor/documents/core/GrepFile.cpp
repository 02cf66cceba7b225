#include "GrepFile.h"

#include "ByteVectors.h"
#include "Cp932Check.h"
#include "Cp932Codec.h"
#include "UniqueFd.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

#if defined(__SSE2__)

// The raw search, written once over the vector width: as it stands for
// SSE2, and again compiled for AVX2.
namespace narrow {
#include "GrepFileBytes.h"
} // namespace narrow
BYTE_VECTORS_AVX2_BEGIN
namespace wide {
#include "GrepFileBytes.h"
} // namespace wide
BYTE_VECTORS_AVX2_END

__attribute__((target("avx2"), flatten)) bool holdsBytesAvx2(const char *data, qsizetype size,
                                                             QByteArrayView needle, qsizetype &i)
{
    return wide::holdsBytesIn<ByteVectors::Avx2>(data, size, needle, i);
}

#endif

// Whether the bytes hold the needle.
bool holdsBytes(QByteArrayView bytes, QByteArrayView needle)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (needle.size() >= 2) {
        const bool found = ByteVectors::haveAvx2()
                               ? holdsBytesAvx2(data, size, needle, i)
                               : narrow::holdsBytesIn<ByteVectors::Sse2>(data, size, needle, i);
        if (found)
            return true;
    }
#endif
    return ::memmem(data + i, std::size_t(size - i), needle.data(), std::size_t(needle.size())) != nullptr;
}

// Whether the needle stands in the valid bytes where a character starts:
// the search text's one form found there decodes to the search text itself,
// found anywhere else it is spelt across characters. Each look back for
// where a character starts ends at the last one found, so no byte is read
// twice, and most end a byte or two before the match.
bool startsACharacter(QByteArrayView bytes, QByteArrayView needle)
{
    qsizetype known = 0;
    for (qsizetype at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 1)) {
        known = Cp932Check::validBoundaryAtOrBefore(bytes, known, at);
        if (known == at)
            return true;
    }
    return false;
}

// Whether the folded comparison may read the unit as a kana and the mark
// after it joined: then the text may spell it in two characters.
bool joinsFromTwo(char16_t unit)
{
    for (char16_t kana = 0x30A0; kana <= 0x30FF; ++kana) {
        if (TextSearch::joined(kana, 0x309B) == unit || TextSearch::joined(kana, 0x309C) == unit)
            return true;
    }
    return false;
}

} // namespace

GrepFile::RawForms GrepFile::rawForms(const TextSearch &search)
{
    if (search.needle().isEmpty())
        return std::nullopt;
    if (search.mode() == TextSearch::Exact) {
        if (std::optional<QByteArray> bytes = Cp932Check::uniqueBytes(search.needle()))
            return std::vector<QByteArray>{*bytes};
        return std::nullopt;
    }
    // Every character of the folded text stands in a folded match, as the
    // folding of one character of the text or as a kana joined with its
    // mark; the latter are passed over. Of the rest, the one with the fewest
    // forms is looked for; single bytes stand in nearly every file, so a
    // character with one of them sorts nothing out.
    RawForms best;
    for (const QChar c : TextSearch::folded(search.needle())) {
        if (joinsFromTwo(c.unicode()))
            continue;
        RawForms forms = Cp932Check::formsFoldingTo(c.unicode());
        if (!forms)
            return std::nullopt;
        const bool usable =
            !forms->empty() && std::none_of(forms->begin(), forms->end(),
                                            [](const QByteArray &form) { return form.size() < 2; });
        if (usable && (!best || forms->size() < best->size()))
            best = std::move(forms);
    }
    return best;
}

GrepFile::GrepFile(const TextSearch &search, RawForms rawForms, qsizetype sliceBytes)
    : m_search(search), m_rawForms(std::move(rawForms)), m_slice(qMax(sliceBytes, qsizetype(1)))
{}

bool GrepFile::occursIn(QByteArrayView bytes, bool valid, Result &result) const
{
    if (m_rawForms && valid &&
        std::none_of(m_rawForms->begin(), m_rawForms->end(),
                     [bytes](const QByteArray &form) { return holdsBytes(bytes, form); }))
        return false;
    if (m_rawForms && valid && m_search.mode() == TextSearch::Exact)
        return startsACharacter(bytes, m_rawForms->front());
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

GrepFile::Result GrepFile::look(const QString &path, const std::atomic_bool &cancel, QByteArray &buffer) const
{
    return look(AT_FDCWD, path, cancel, buffer);
}

GrepFile::Result GrepFile::look(int folder, const QString &name, const std::atomic_bool &cancel,
                                QByteArray &window) const
{
    Result result;
    const UniqueFd file(::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        result.outcome = Unreadable;
        return result;
    }
    // A match that runs across a cut has all but its last character before
    // it, which take two bytes each at most (a half-width kana with its
    // mark, folded into one, takes two as well).
    const qsizetype overlap = 2 * qMax(m_search.needle().size() - 1, qsizetype(0));
    const bool folded = m_search.mode() == TextSearch::Folded;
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
        // Both cuts fall where the decoder of the whole file starts a
        // character (and, folded, not inside a kana with its mark), so the
        // pieces decode to the whole file's text.
        qsizetype keep = filled;
        qsizetype complete = filled;
        if (!last) {
            keep = Cp932Check::boundaryAtOrBefore(bytes, found ? filled - 1 : filled - 1 - overlap, folded);
            complete = keep + Cp932Check::boundaryAtOrBefore(bytes.sliced(keep), filled - keep, folded);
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
