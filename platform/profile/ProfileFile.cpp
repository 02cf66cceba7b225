#include "ProfileFile.h"

#include "Cp932Codec.h"
#include "ProfileCache.h"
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

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The CP932 form of a text, or nullopt when it has none. Names and values
// are mostly ASCII, which reads are spared the converter for.
std::optional<QByteArray> toCp932(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    bool ok = false;
    QByteArray bytes = Cp932Codec::encode(text, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

// The CP932 form of a section or key name. Names are nearly always short
// ASCII, which is copied onto the stack without the converter.
class NameBytes
{
public:
    // False when the name has no CP932 form.
    bool assign(QStringView text)
    {
        if (text.size() <= qsizetype(sizeof m_short)) {
            char16_t seen = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t unit = text[i].unicode();
                seen |= unit;
                m_short[i] = char(unit);
            }
            if (seen < 0x80) {
                m_view = QByteArrayView(m_short, text.size());
                return true;
            }
        }
        auto bytes = toCp932(text);
        if (!bytes)
            return false;
        m_long = std::move(*bytes);
        m_view = m_long;
        return true;
    }
    QByteArrayView view() const { return m_view; }

private:
    char m_short[64];
    QByteArray m_long;
    QByteArrayView m_view;
};

bool holdsLineBreakOrNul(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    }
    return false;
}

// Waits for the exclusive lock on fd, which lasts until fd is closed. flock()
// rather than fcntl() locks, because these also keep two threads of one
// process apart.
bool lockExclusive(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

bool ProfileFile::isWritableText(QStringView text)
{
    return !holdsLineBreakOrNul(text) && toCp932(text).has_value();
}

std::shared_ptr<const ProfileDocument> ProfileFile::document() const
{
    if (m_path.isEmpty())
        return nullptr;
    return ProfileCache::instance().load(m_path);
}

std::optional<QByteArray> ProfileFile::value(QStringView section, QStringView key) const
{
    const auto view = valueView(section, key);
    if (!view)
        return std::nullopt;
    return view->toByteArray();
}

std::optional<QByteArrayView> ProfileFile::valueView(QStringView section, QStringView key) const
{
    NameBytes sectionBytes;
    NameBytes keyBytes;
    if (!sectionBytes.assign(section) || !keyBytes.assign(key) || m_path.isEmpty())
        return std::nullopt;
    // The thread keeps the document until its next read: no count to move.
    const auto &document = ProfileCache::instance().load(m_path);
    if (!document)
        return std::nullopt;
    return document->valueView(sectionBytes.view(), keyBytes.view());
}

bool ProfileFile::isWritableKey(QStringView key)
{
    if (!isWritableText(key) || key.contains(u'='))
        return false;
    if (key.startsWith(u'[') || key.startsWith(u';'))
        return false;
    return !hasBlankEnds(key);
}

bool ProfileFile::hasBlankEnds(QStringView text)
{
    // The reader trims these around names and values.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    return !text.isEmpty() && (blank(text.front()) || blank(text.back()));
}

bool ProfileFile::readsBackAsItself(QStringView value)
{
    return isWritableText(value) && !hasBlankEnds(value);
}

bool ProfileFile::setValue(QStringView section, QStringView key, QStringView value)
{
    if (!isWritableText(section) || !isWritableKey(key) || !isWritableText(value))
        return false;
    const QByteArray s = *toCp932(section);
    const QByteArray k = *toCp932(key);
    const QByteArray v = *toCp932(value);
    return update([&](ProfileDocument &doc) { return doc.setValue(s, k, v); });
}

bool ProfileFile::removeKey(QStringView section, QStringView key)
{
    if (!isWritableText(section) || !isWritableKey(key))
        return false;
    const QByteArray s = *toCp932(section);
    const QByteArray k = *toCp932(key);
    return update([&](ProfileDocument &doc) { return doc.removeKey(s, k); });
}

bool ProfileFile::removeSection(QStringView section)
{
    if (!isWritableText(section))
        return false;
    const QByteArray s = *toCp932(section);
    return update([&](ProfileDocument &doc) { return doc.removeSection(s); });
}

bool ProfileFile::update(const std::function<bool(ProfileDocument &)> &edit) const
{
    if (m_path.isEmpty())
        return false;
    // A settings file that is a symbolic link stays one: the file it points
    // at is the one replaced.
    QFileInfo info(m_path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QFileInfo targetInfo(target);
    if (target.isEmpty() || targetInfo.fileName().isEmpty())
        return false;
    const QString folder = targetInfo.absolutePath();
    const QString name = targetInfo.fileName();
    const QByteArray nativeTarget = QFile::encodeName(target);
    const QByteArray lockPath =
        QFile::encodeName(folder + QStringLiteral("/.") + name + QStringLiteral(".lock"));
    const QByteArray tempPath =
        QFile::encodeName(folder + QStringLiteral("/.") + name + QStringLiteral(".tmp"));

    UniqueFd lock(::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!lock.valid() || !lockExclusive(lock.get()))
        return false;

    // Under the lock the file is read from disk, never from the cache, so
    // that no other writer's change is lost.
    QByteArray bytes;
    struct stat st;
    bool exists = false;
    {
        UniqueFd current(::open(nativeTarget.constData(), O_RDONLY | O_CLOEXEC));
        if (current.valid()) {
            exists = true;
            if (::fstat(current.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
                !ProfileIo::readAll(current.get(), &bytes, st.st_size))
                return false;
        } else if (errno != ENOENT) {
            return false;
        }
    }
    // Renaming would replace a read-only file too; refuse as the platform
    // refuses to write one.
    if (exists && ::access(nativeTarget.constData(), W_OK) != 0)
        return false;

    auto doc = std::make_shared<ProfileDocument>(std::move(bytes));
    if (!edit(*doc))
        return true;

    // Only a writer holding the lock uses the temporary name, so whatever
    // is found there was left by a writer that died.
    ::unlink(tempPath.constData());
    const mode_t mode = exists ? (st.st_mode & 07777) : 0666;
    UniqueFd out(::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!out.valid())
        return false;
    if (exists)
        ::fchmod(out.get(), mode); // the umask must not narrow the file's mode
    if (!ProfileIo::replaceWith(out.get(), tempPath, nativeTarget, doc->bytes()))
        return false;
    // The folder is not flushed: after a power loss it holds the old or the
    // new file, each of them whole, which is all that is promised.
    // The stamp is taken after the rename, which changes the inode's times.
    struct stat written;
    if (::fstat(out.get(), &written) == 0)
        ProfileCache::instance().store(m_path, out.release(), written, std::move(doc));
    return true;
}
