// The real program from its start to the first paint of a 50 MiB document's
// text, and to the moment its editing box takes a typed key. The program is
// started as a user starts it, with the document on its command line, on the
// offscreen platform; a probe plug-in loaded into it (see StartupProbe.cpp)
// answers the large-file question at once and notes the moments, and the
// time the question stood is left out of the figures. Each run is a fresh
// process; medians are printed. The program keeps its settings beside
// itself, so a run adds the document to the program folder's recent files.
// Run by hand:
//   build/bench/bench_startup [runs]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One start of the program on the document; the probe's moments by name.
QMap<QByteArray, qint64> runOnce(const QString &document, const QString &probeOut, const QString &windows)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quorvelstartupprobe"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_PROBE_PLUGIN_DIR));
    env.insert(QStringLiteral("QV_PROBE_OUT"), probeOut);
    env.insert(QStringLiteral("QUORVEL_WINDOWS_DIR"), windows);
    QFile::remove(probeOut);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 start = nowNs();
    program.start(QStringLiteral(QV_PROGRAM_DIR "/Quorvo"), {document});
    QMap<QByteArray, qint64> moments;
    if (!program.waitForFinished(300000)) {
        program.kill();
        program.waitForFinished();
        return moments;
    }
    QFile out(probeOut);
    if (!out.open(QIODevice::ReadOnly))
        return moments;
    for (const QByteArray &line : out.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            moments.insert(parts[0], parts[1].toLongLong());
    }
    moments.insert("start", start);
    return moments;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("big.htm"));
    if (!BenchSupport::writeLargeDocument(document, 50 * 1024 * 1024, runs, out))
        return 1;
    QDir(dir.path()).mkdir(QStringLiteral("windows"));

    QMap<QString, QList<qint64>> figures;
    for (int run = 0; run < runs; ++run) {
        const QMap<QByteArray, qint64> m = runOnce(document, dir.filePath(QStringLiteral("probe.txt")),
                                                   dir.filePath(QStringLiteral("windows")));
        if (!m.contains("input-accepted")) {
            out << "run " << run << " did not finish" << Qt::endl;
            return 1;
        }
        const qint64 question = m.value("question-answered") - m.value("question-shown");
        const auto ms = [&](const char *moment) {
            return (m.value(moment) - m.value("start") - question) / 1000000;
        };
        figures[QStringLiteral("question-left-out_ms")].append(question / 1000000);
        figures[QStringLiteral("text-on-screen_ms")].append(ms("text-painted"));
        figures[QStringLiteral("accepting-input_ms")].append(ms("input-accepted"));
        figures[QStringLiteral("peak_MiB")].append(m.value("peak-MiB"));
    }
    const QStringList order = {QStringLiteral("text-on-screen_ms"), QStringLiteral("accepting-input_ms"),
                               QStringLiteral("peak_MiB"), QStringLiteral("question-left-out_ms")};
    BenchSupport::printMedians(out, figures, order);
    out << "targets: text on screen < 1000 ms, accepting input < 2500 ms, peak < 300 MiB" << Qt::endl;
    return 0;
}
