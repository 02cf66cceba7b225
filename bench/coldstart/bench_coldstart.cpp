// The editor started with no document, from its start to its main window
// drawn in full (the splash gone, the window enabled and painted, nothing
// left queued), with the memory and threads it holds then. Each run is a
// fresh process started from a copy of the program folder, with a home,
// runtime and instance folder of its own; a probe plug-in loaded into it
// (see ColdStartProbe.cpp) notes the moment and ends it. Run it on the
// display a user has (an X server such as Xvfb): without one, the
// offscreen platform loads no GL and the figures are too kind. Medians are
// printed beside the targets.
// Run by hand:
//   build/bench/bench_coldstart [runs] [program folder]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// One start of the program; the probe's figures by name, empty when the
// program did not get as far as its window.
QMap<QByteArray, qint64> runOnce(const QString &program, const QString &work)
{
    const QString probeOut = work + QStringLiteral("/probe.txt");
    QFile::remove(probeOut);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quorvelcoldstartprobe"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_PROBE_PLUGIN_DIR));
    env.insert(QStringLiteral("QV_PROBE_OUT"), probeOut);
    env.insert(QStringLiteral("HOME"), work + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QUORVEL_WINDOWS_DIR"), work + QStringLiteral("/windows"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 start = BenchSupport::monotonicNs();
    process.start(program, {});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QMap<QByteArray, qint64> figures = BenchSupport::readProbeFigures(probeOut);
    if (figures.contains("window-painted"))
        figures.insert("window_ms", (figures.value("window-painted") - start) / 1000000);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 10;
    const QString programFolder = args.size() > 2 ? args[2] : QStringLiteral(QV_PROGRAM_DIR);
    QTextStream out(stdout);

    // The programs keep their settings beside themselves: a copy keeps the
    // build's folder as it is.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("bin"));
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), programFolder, copy}) != 0) {
        out << "cannot copy " << programFolder << Qt::endl;
        return 1;
    }
    for (const char *folder : {"home", "runtime", "windows"})
        QDir(dir.path()).mkdir(QLatin1String(folder));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    out << "program: " << programFolder << "/Quorvo, no document; platform "
        << qEnvironmentVariable("QT_QPA_PLATFORM",
                                qEnvironmentVariableIsSet("DISPLAY")
                                    ? QStringLiteral("xcb on ") + qEnvironmentVariable("DISPLAY")
                                    : QStringLiteral("offscreen"))
        << "; " << runs << " runs, medians (all runs)" << Qt::endl;

    QMap<QString, QList<qint64>> figures;
    for (int run = 0; run < runs; ++run) {
        const QMap<QByteArray, qint64> m = runOnce(copy + QStringLiteral("/Quorvo"), dir.path());
        if (!m.contains("window_ms")) {
            out << "run " << run << " did not show its window" << Qt::endl;
            return 1;
        }
        for (const char *name : {"window_ms", "resident-MiB", "peak-MiB", "threads"})
            figures[QLatin1String(name)].append(m.value(name));
    }
    BenchSupport::printMedians(out, figures,
                               {QStringLiteral("window_ms"), QStringLiteral("resident-MiB"),
                                QStringLiteral("peak-MiB"), QStringLiteral("threads")});
    const auto median = [&figures](const char *name) {
        QList<qint64> values = figures.value(QLatin1String(name));
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const bool windowMet = median("window_ms") < 300;
    const bool memoryMet = median("resident-MiB") <= 55;
    out << "targets: main window drawn < 300 ms (" << (windowMet ? "met" : "NOT met")
        << "), resident <= 55 MiB (" << (memoryMet ? "met" : "NOT met") << "); load average "
        << BenchSupport::loadAverage() << Qt::endl;
    return 0;
}
