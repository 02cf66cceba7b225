#pragma once

#include "Cp932Codec.h"
#include "HeapTuning.h"

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace BenchSupport {

// The first line of the benchmarks' large document, which tells its text
// from anything else on screen.
inline const char *largeDocumentFirstLine()
{
    return "<!-- Quorvel benchmark document -->";
}

// An HTML document of at least targetBytes CP932 bytes: a table of rows
// with Japanese text and links, about 75 bytes a line, CR LF line ends.
// `inkLines` lines of solid squares follow the first line: a screen of them
// tells the text from a window's frame and bars by its dark pixels alone.
inline QByteArray makeLargeDocument(qsizetype targetBytes, int inkLines = 0)
{
    const QByteArray line =
        "<tr><td class=\"c\">日本語のセル</td><td><a href=\"x.htm\">link</a></td></tr>\r\n";
    QByteArray bytes;
    bytes.reserve(targetBytes + line.size());
    bytes += largeDocumentFirstLine();
    bytes += "\r\n";
    const QByteArray ink = Cp932Codec::encode(QString(40, QChar(0x25A0))) + "\r\n";
    for (int i = 0; i < inkLines; ++i)
        bytes += ink;
    bytes += "<html>\r\n<body>\r\n<table>\r\n";
    const QByteArray encoded = Cp932Codec::encode(QString::fromUtf8(line));
    while (bytes.size() < targetBytes)
        bytes += encoded;
    bytes += "</table>\r\n</body>\r\n</html>\r\n";
    return bytes;
}

// Writes the large document of targetBytes to path and prints its size and
// line count with the number of runs; answers false when it cannot be written.
inline bool writeLargeDocument(const QString &path, qsizetype targetBytes, int runs, QTextStream &out)
{
    const QByteArray bytes = makeLargeDocument(targetBytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    out << "document: " << bytes.size() << " bytes, " << bytes.count('\n') << " lines; " << runs
        << " runs, medians (all runs)" << Qt::endl;
    return true;
}

// A memory figure of the process's status ("VmRSS:", "VmHWM:"), in MiB;
// -1 when unknown.
inline qint64 statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').constFirst().toLongLong() / 1024;
    }
    return -1;
}

// Now on CLOCK_MONOTONIC, in nanoseconds: comparable between processes.
inline qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The "name value" lines a probe wrote to path, by name; empty when there
// is no such file.
inline QMap<QByteArray, qint64> readProbeFigures(const QString &path)
{
    QMap<QByteArray, qint64> figures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(parts[0], parts[1].toLongLong());
    }
    return figures;
}

// The process's peak resident memory so far, in MiB; -1 when unknown.
inline qint64 peakMiB()
{
    return statusMiB("VmHWM:");
}

// The 1, 5 and 15 minute load averages as the system gives them, for the
// figures beside them; "unknown" without /proc.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : "unknown";
}

// Sets the heap up as the programs do at their start, so that work measured
// in the benchmark's own process meets the same heap; QV_BENCH_DEFAULT_HEAP=1
// leaves the C library's defaults, to compare. Answers a line that says which.
inline const char *setUpHeapAsThePrograms()
{
    if (qEnvironmentVariableIntValue("QV_BENCH_DEFAULT_HEAP") == 1)
        return "heap: the C library's defaults (QV_BENCH_DEFAULT_HEAP=1)";
    HeapTuning::apply();
    return "heap: as the programs set it up";
}

// Prints each named figure as its median over the runs, then every run's value.
inline void printMedians(QTextStream &out, const QMap<QString, QList<qint64>> &figures,
                         const QStringList &order)
{
    for (const QString &name : order) {
        QList<qint64> values = figures.value(name);
        QStringList all;
        for (qint64 value : values)
            all.append(QString::number(value));
        std::sort(values.begin(), values.end());
        const qint64 median = values.isEmpty() ? -1 : values[values.size() / 2];
        out << QString::asprintf("%-22s %8lld   (", qPrintable(name), static_cast<long long>(median))
            << all.join(QLatin1Char(' ')) << ")" << Qt::endl;
    }
}

// Notes the first paint of the widget it filters.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace BenchSupport
