#include "GrepFile.h"

#include "Cp932Check.h"
#include "Cp932Codec.h"

#include <QFile>

#include <cstring>

GrepFile::GrepFile(const TextSearch &search, std::optional<QByteArray> rawNeedle, qsizetype sliceBytes)
    : m_search(search), m_rawNeedle(std::move(rawNeedle)), m_slice(qMax(sliceBytes, qsizetype(1)))
{}

bool GrepFile::occursIn(QByteArrayView bytes, bool valid, Result &result) const
{
    if (m_rawNeedle && valid &&
        !::memmem(bytes.data(), std::size_t(bytes.size()), m_rawNeedle->constData(),
                  std::size_t(m_rawNeedle->size())))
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
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.outcome = Unreadable;
        return result;
    }
    // A match that runs across a cut has all but its last character before
    // it, which take two bytes each at most.
    const qsizetype overlap = 2 * qMax(m_search.needle().size() - 1, qsizetype(0));
    QByteArray window;
    qsizetype carried = 0;
    bool valid = true;
    bool found = false;
    for (bool first = true;; first = false) {
        if (cancel)
            return result;
        // A file smaller than a slice takes a buffer of its own size.
        const qsizetype wanted = first ? qMin(m_slice, qsizetype(file.size()) + 1) : m_slice;
        window.resize(carried + wanted);
        const qint64 n = file.read(window.data() + carried, wanted);
        if (n < 0) {
            result.outcome = Unreadable;
            return result;
        }
        window.resize(carried + n);
        result.largestBuffer = qMax(result.largestBuffer, window.capacity());
        if (first && std::memchr(window.constData(), 0, std::size_t(n))) {
            result.outcome = Binary;
            return result;
        }
        const bool last = n < wanted;
        // Everything from `keep` on goes into the next window: a character
        // cut at the end, and the tail a match may start in.
        qsizetype keep = window.size();
        qsizetype complete = window.size();
        if (!last) {
            keep = Cp932Check::boundaryAtOrBefore(window,
                                                  found ? window.size() - 1 : window.size() - 1 - overlap);
            complete = keep + Cp932Check::boundaryAtOrBefore(QByteArrayView(window).sliced(keep),
                                                             window.size() - keep);
        }
        const QByteArrayView whole(window.constData(), complete);
        const bool wholeValid = Cp932Check::isValid(whole);
        valid = valid && wholeValid;
        found = found || occursIn(whole, wholeValid, result);
        if (last || (found && !valid))
            break;
        carried = window.size() - keep;
        std::memmove(window.data(), window.constData() + keep, std::size_t(carried));
    }
    if (valid)
        result.outcome = found ? Hit : Miss;
    else
        result.outcome = found ? HitNotCp932 : MissNotCp932;
    return result;
}
