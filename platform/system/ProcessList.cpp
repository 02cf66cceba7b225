#include "ProcessList.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

const QByteArray DeletedSuffix = QByteArrayLiteral(" (deleted)");

bool isProcessNumber(const char *name)
{
    if (!*name)
        return false;
    for (const char *p = name; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

// The link's target; empty when it cannot be read (kernel threads, another
// user's process, a process that has just ended).
QByteArray readLink(const QByteArray &link)
{
    std::vector<char> buffer(1024);
    for (;;) {
        ssize_t n = ::readlink(link.constData(), buffer.data(), buffer.size());
        if (n < 0)
            return QByteArray();
        if (size_t(n) < buffer.size())
            return QByteArray(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

// The kernel marks a program file that no longer exists with a suffix; a
// file whose real name ends that way still exists under that name.
QByteArray withoutDeletedSuffix(const QByteArray &target)
{
    if (!target.endsWith(DeletedSuffix))
        return target;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0)
        return target;
    return target.chopped(DeletedSuffix.size());
}

int countMatching(const auto &matches)
{
    int count = 0;
    for (const QString &file : ProcessList::programFiles()) {
        if (matches(file))
            ++count;
    }
    return count;
}

} // namespace

QStringList ProcessList::programFilesIn(const QString &procRoot)
{
    QStringList files;
    const QByteArray root = QFile::encodeName(procRoot);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return files;
    const uid_t user = ::geteuid();
    while (dirent *entry = ::readdir(dir)) {
        if (!isProcessNumber(entry->d_name))
            continue;
        const QByteArray processDir = root + '/' + entry->d_name;
        // The owner of the process folder is the process's effective user;
        // checking it keeps other users' processes out also for root.
        struct stat st;
        if (::stat(processDir.constData(), &st) != 0 || st.st_uid != user)
            continue;
        const QByteArray target = readLink(processDir + "/exe");
        if (!target.isEmpty())
            files.append(QFile::decodeName(withoutDeletedSuffix(target)));
    }
    ::closedir(dir);
    return files;
}

QStringList ProcessList::programFiles()
{
    return programFilesIn(QStringLiteral("/proc"));
}

int ProcessList::countByPath(const QString &programPath)
{
    return countMatching([&](const QString &file) { return file == programPath; });
}

int ProcessList::countByFileName(const QString &fileName)
{
    return countMatching([&](const QString &file) {
        const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
        return QStringView(file).sliced(slash + 1) == fileName;
    });
}
