#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace BenchSupport {

// The process's peak resident memory so far, in MiB; -1 when unknown.
inline qint64 peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() / 1024;
    }
    return -1;
}

} // namespace BenchSupport
