/*
 * Couples a buffered QFile to the descriptor of a partial file, which owns it, so that content
 * reaches the target name only through commit().
 */
#include "ReplacingFile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

ReplacingFile::ReplacingFile(const QString &target)
    : m_target(target), m_folder(QFileInfo(target).absolutePath())
{}

ReplacingFile::~ReplacingFile()
{
    m_file.close();
}

bool ReplacingFile::open()
{
    m_folderFd.reset(::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_folderFd.valid())
        return false;
    PartialFile::sweep(m_folderFd.get());
    return m_partial.create(m_folderFd.get(), 0600) &&
           m_file.open(m_partial.fd(), QIODevice::ReadWrite, QFileDevice::DontCloseHandle);
}

QString ReplacingFile::temporaryPath() const
{
    return m_folder + QLatin1Char('/') + QFile::decodeName(m_partial.name());
}

bool ReplacingFile::commit(bool executable)
{
    // Buffered bytes must reach the descriptor before finish() closes it and renames the file.
    if (!m_file.flush())
        return false;
    // The mask can be read only by setting it, so it is put back at once. With 022, 0666 becomes
    // 0644 and 0777 becomes 0755.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    m_file.close();
    return ::fchmod(m_partial.fd(), (executable ? 0777 : 0666) & ~mask) == 0 &&
           m_partial.finish(QFile::encodeName(QFileInfo(m_target).fileName()));
}
