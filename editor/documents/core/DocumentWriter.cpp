#include "DocumentWriter.h"

#include "Cp932Codec.h"
#include "DocumentText.h"

#include "ProfileIo.h"
#include "UniqueFd.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first character (a surrogate pair counts as one) without a CP932 form.
qsizetype firstUnencodable(QStringView text, qsizetype *size)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        if (!Cp932Codec::canEncode(text.mid(i, n))) {
            *size = n;
            return i;
        }
        i += n - 1;
    }
    return -1;
}

// Takes the document's temporary file for this save. A file of that name
// left by a save that crashed is reused and emptied; one that another save
// of the same document holds right now refuses the save.
UniqueFd takeTemporary(const QByteArray &tempPath)
{
    UniqueFd fd(::open(tempPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return UniqueFd();
    // The other save may have renamed the file we opened over its
    // document meanwhile; emptying that would destroy the document.
    struct stat held;
    struct stat named;
    if (::fstat(fd.get(), &held) != 0 || ::lstat(tempPath.constData(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino || !S_ISREG(held.st_mode) ||
        ::ftruncate(fd.get(), 0) != 0)
        return UniqueFd();
    return fd;
}

// The line end that follows the last line of the file.
QString finalLineEndOf(const QString &boxText, const LineEnds &ends, bool finalLineEnd)
{
    if (!finalLineEnd)
        return QString();
    // Only a mixed file's line ends differ from line to line.
    return ends.after(ends.kind == LineEnd::Mixed ? boxText.count(QStringLiteral("\r\n")) : 0);
}

} // namespace

QString DocumentWriter::temporaryPath(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".qvsave");
}

bool DocumentWriter::replaceFile(const QString &path, const std::function<bool(int fd)> &writeBody)
{
    // A document that is a symbolic link stays one: the file it points at
    // is the one replaced.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat st;
    const bool exists = ::stat(nativeTarget.constData(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || ::access(nativeTarget.constData(), W_OK) != 0))
        return false;
    if (!exists && errno != ENOENT)
        return false;
    // The temporary file is hidden, so that a crash in the middle of a save
    // leaves no second copy of the document in sight.
    const QByteArray tempPath = QFile::encodeName(temporaryPath(target));
    const UniqueFd fd = takeTemporary(tempPath);
    if (!fd.valid())
        return false;
    if (exists && ::fchmod(fd.get(), st.st_mode & 07777) != 0) {
        ::unlink(tempPath.constData());
        return false;
    }
    return ProfileIo::replaceWith(fd.get(), tempPath, nativeTarget, writeBody);
}

bool DocumentWriter::writeEncoded(int fd, QStringView text, QStringView finalLineEnd)
{
    // Encoded and written a piece at a time: the bytes of a long document
    // never stand in memory whole beside its text.
    constexpr qsizetype kPiece = 1024 * 1024;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype size = std::min(kPiece, text.size() - at);
        // A surrogate pair stays in one piece.
        if (at + size < text.size() && text[at + size - 1].isHighSurrogate())
            ++size;
        bool encodable = false;
        const QByteArray bytes = Cp932Codec::encode(text.sliced(at, size), &encodable);
        if (!encodable || !ProfileIo::writeAll(fd, bytes))
            return false;
        at += size;
    }
    return ProfileIo::writeAll(fd, finalLineEnd.toLatin1());
}

std::optional<QByteArray> DocumentWriter::fileBytes(const QString &boxText, const LineEnds &ends,
                                                    bool finalLineEnd)
{
    bool encodable = false;
    QByteArray bytes = Cp932Codec::encode(DocumentText::toFileLineEnds(boxText, ends), &encodable);
    if (!encodable)
        return std::nullopt;
    return bytes + finalLineEndOf(boxText, ends, finalLineEnd).toLatin1();
}

DocumentWriter::Outcome DocumentWriter::check(const QString &boxText)
{
    Outcome outcome;
    outcome.result = Result::Written;
    if (Cp932Codec::canEncode(boxText))
        return outcome;
    qsizetype size = 1;
    const qsizetype at = firstUnencodable(boxText, &size);
    outcome.result = Result::NotEncodable;
    outcome.character = boxText.mid(at, size);
    DocumentText::lineAndColumn(boxText, at, &outcome.line, &outcome.column);
    return outcome;
}

QString DocumentWriter::describe(const Outcome &outcome)
{
    return QStringLiteral("Shift_JIS (CP932) で保存できない文字 \"%1\" があります (%2 行 %3 文字目)")
        .arg(outcome.character)
        .arg(outcome.line)
        .arg(outcome.column);
}

DocumentWriter::Outcome DocumentWriter::write(const QString &path, const QString &boxText,
                                              const LineEnds &ends, bool finalLineEnd)
{
    Outcome outcome = check(boxText);
    if (outcome.result != Result::Written)
        return outcome;
    const QString fileText = DocumentText::toFileLineEnds(boxText, ends);
    const QString lineEnd = finalLineEndOf(boxText, ends, finalLineEnd);
    const bool written =
        replaceFile(path, [&fileText, &lineEnd](int fd) { return writeEncoded(fd, fileText, lineEnd); });
    outcome.result = written ? Result::Written : Result::Failed;
    return outcome;
}
