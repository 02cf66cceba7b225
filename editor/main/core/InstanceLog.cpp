#include "InstanceLog.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <limits>

namespace {

// Byte 0 of the lock file serialises claims and removals; byte n is the
// slot of instance n. Open-file-description locks are used because they
// belong to the descriptor, not the process: they vanish with a crashed
// process and still conflict between two logs opened in one process.
constexpr off_t MutexByte = 0;
constexpr int LastNumber = std::numeric_limits<qint16>::max();

bool setLock(int fd, short type, off_t start, off_t length, bool wait)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    int rc;
    do {
        rc = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
    } while (rc == -1 && errno == EINTR);
    return rc == 0;
}

// True when some other descriptor holds a lock on the range.
bool lockedElsewhere(int fd, off_t start, off_t length)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return false;
    return fl.l_type != F_UNLCK;
}

const QString HwndSection = QStringLiteral("HWND");
const QString FileSection = QStringLiteral("OPENFILE");

} // namespace

InstanceLog::InstanceLog(IniFiles &ini, const QString &folder)
    : m_ini(ini), m_path(folder + QStringLiteral("/Quorvo_TEMP_FileLog.INI"))
{
    const QByteArray lockPath = QFile::encodeName(m_path + QStringLiteral(".lock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

InstanceLog::~InstanceLog()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString InstanceLog::keyNumber(int number)
{
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

bool InstanceLog::lockMutex() const
{
    return m_lockFd >= 0 && setLock(m_lockFd, F_WRLCK, MutexByte, 1, true);
}

void InstanceLog::unlockMutex() const
{
    setLock(m_lockFd, F_UNLCK, MutexByte, 1, false);
}

int InstanceLog::claim()
{
    if (m_number > 0)
        return m_number;
    if (!lockMutex())
        return 0;
    for (int n = 1; n <= LastNumber; ++n) {
        if (!lockedElsewhere(m_lockFd, n, 1) && setLock(m_lockFd, F_WRLCK, n, 1, false)) {
            m_number = n;
            break;
        }
    }
    unlockMutex();
    return m_number;
}

bool InstanceLog::isLive(int number) const
{
    if (m_lockFd < 0 || number <= 0)
        return false;
    return number == m_number || lockedElsewhere(m_lockFd, number, 1);
}

bool InstanceLog::writeEntries(const QString &documentPath, qint64 handle)
{
    if (m_number <= 0 || !lockMutex())
        return false;
    const QString n = keyNumber(m_number);
    const bool ok = m_ini.write(m_path, FileSection, QStringLiteral("FILE") + n, documentPath) &&
                    m_ini.write(m_path, HwndSection, QStringLiteral("HWND") + n, QString::number(handle));
    unlockMutex();
    return ok;
}

QString InstanceLog::handleOf(int number) const
{
    return m_ini.read(m_path, HwndSection, QStringLiteral("HWND") + keyNumber(number), QStringLiteral("0"));
}

QString InstanceLog::documentOf(int number, const QString &def) const
{
    return m_ini.read(m_path, FileSection, QStringLiteral("FILE") + keyNumber(number), def);
}

void InstanceLog::release()
{
    if (m_number <= 0 || !lockMutex())
        return;
    const QString n = keyNumber(m_number);
    m_ini.write(m_path, FileSection, QStringLiteral("FILE") + n, std::nullopt);
    m_ini.write(m_path, HwndSection, QStringLiteral("HWND") + n, std::nullopt);
    setLock(m_lockFd, F_UNLCK, m_number, 1, false);
    m_number = 0;
    // Length 0 reaches to the end of the file: every slot at once.
    if (!lockedElsewhere(m_lockFd, 1, 0))
        m_ini.removeFile(m_path);
    unlockMutex();
}
