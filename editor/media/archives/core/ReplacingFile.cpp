#include "ReplacingFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

ReplacingFile::ReplacingFile(const QString &target)
    : m_target(target), m_file(QFileInfo(target).absolutePath() + QStringLiteral("/.") +
                               QFileInfo(target).fileName() + QStringLiteral(".XXXXXX"))
{}

ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::open()
{
    return m_file.open();
}

bool ReplacingFile::commit(int mode)
{
    if (!m_file.flush())
        return false;
    if (mode < 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = int(0666 & ~mask);
    }
    ::fchmod(m_file.handle(), mode_t(mode));
    const QString temp = m_file.fileName();
    m_file.close();
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_file.setAutoRemove(false);
    return true;
}
