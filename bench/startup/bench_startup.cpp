// The real program from its start to the first paint of a 50 MiB document's
// text, and to the moment a typed key shows, measured two ways in one run:
//
// Offscreen: the program started as a user starts it, with the document on
// its command line, on the offscreen platform; a probe plug-in loaded into
// it (see StartupProbe.cpp) answers the large-file question at once, notes
// the moments from inside and types a key itself. This leaves out what an X
// server, GL and the session bus cost, so it is the lower bound.
//
// On screen: the program on the xcb platform of an X server of the
// benchmark's own (Xvfb, no window manager, a session bus), watched from
// outside. The document's head is lines of solid squares. Each program is
// first shown an empty document and a short one with the same head, each
// until its screen settles: the commonest colour that the short one's
// screen adds is the text's, and the pixels of that colour tell how much
// text shows, wherever the window puts it. The text is on screen once half
// the short one's screen of it shows; a key (Return typed three times at
// the caret, sent with xdotool at that moment to the program's window,
// focused first as a window manager would: three lines of squares move
// down) shows once that changes by a twelfth. The large-file question is
// answered there as a user answers it, with the Yes button's key typed on
// the question's window (xdotool); the probe only tells which window that
// is, and the longest time the window went without painting from the
// first text until the whole text was in. Editors found installed (kwrite,
// geany) open the same texts as UTF-8 in the same runs, interleaved, each
// measured the same way. Each run is a fresh process; the settling runs
// fill the caches first. The time the question stood is left out of the
// program's figures.
//
// Every on-screen program runs pinned to the same two cores, each round
// once quiet and once with two busy processes pinned to those cores too.
//
// Run by hand:
//   build/bench/bench_startup [runs] [program folder [another one ...]]
// QV_BENCH_DISPLAY names the display for the X server (default :99);
// QV_BENCH_CORES the two cores, as taskset takes them (default the last two).
// The program keeps its settings beside itself, so a run adds the document
// to the program folder's recent files.

#include "BenchSupport.h"
#include "ScreenWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

namespace {

// Lines of solid squares at the document's head, more than any screen holds.
constexpr int kInkLines = 200;
constexpr qint64 kMs = 1000000;
constexpr qint64 kGiveUpNs = 60000 * kMs;

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QMap<QByteArray, qint64> readProbe(const QString &probeOut)
{
    QMap<QByteArray, qint64> moments;
    QFile out(probeOut);
    if (!out.open(QIODevice::ReadOnly))
        return moments;
    for (const QByteArray &line : out.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            moments.insert(parts[0], parts[1].toLongLong());
    }
    return moments;
}

void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// Answers the large-file question as a user does: the Yes button's key
// typed on the question's window, once the probe has told that it stands.
// True once answered.
bool answerQuestion(const QString &probeOut)
{
    const QMap<QByteArray, qint64> m = readProbe(probeOut);
    if (!m.contains("question-window"))
        return false;
    const QString window = QString::number(m.value("question-window"));
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), QStringLiteral("y")});
    return true;
}

QProcessEnvironment probedEnvironment(const QString &probeOut, const QString &windows)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quorvelstartupprobe"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_PROBE_PLUGIN_DIR));
    env.insert(QStringLiteral("QV_PROBE_OUT"), probeOut);
    env.insert(QStringLiteral("QUORVEL_WINDOWS_DIR"), windows);
    QFile::remove(probeOut);
    return env;
}

// One offscreen start of the program on the document; the probe's moments by name.
QMap<QByteArray, qint64> runOffscreen(const QString &program, const QString &document,
                                      const QString &probeOut, const QString &windows)
{
    QProcessEnvironment env = probedEnvironment(probeOut, windows);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 start = nowNs();
    process.start(program, {document});
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QMap<QByteArray, qint64> moments = readProbe(probeOut);
    moments.insert("start", start);
    return moments;
}

// A program of the on-screen runs: how it is started on which document.
struct Contender
{
    QString name;
    QString program;
    QString document;
    QProcessEnvironment env;
    QString probeOut; // only for the program under test
    QString emptyDocument;
    QString shortDocument;
    // The colour the text adds to the window, and how many pixels of it
    // the window shows without text and with a screen of it.
    quint32 textColour = 0;
    qsizetype without = 0;
    qsizetype with = 0;
};

struct OnScreen
{
    qint64 textMs = -1;
    qint64 keyMs = -1;
    qint64 questionMs = 0;
    qint64 paintGapMs = -1;
};

// The cores every on-screen program, and the busy processes, run on.
QString benchCores()
{
    const int last = std::max(1, QThread::idealThreadCount() - 1);
    return qEnvironmentVariable("QV_BENCH_CORES", QStringLiteral("%1,%2").arg(last - 1).arg(last));
}

// Two processes that keep the program's cores busy while they live.
class BusyCores
{
public:
    explicit BusyCores(const QString &cores)
    {
        for (QProcess &process : m_processes) {
            process.start(QStringLiteral("taskset"),
                          {QStringLiteral("-c"), cores, QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("while :; do :; done")});
            process.waitForStarted();
        }
    }
    ~BusyCores()
    {
        for (QProcess &process : m_processes) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    std::array<QProcess, 2> m_processes;
};

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').value(0));
}

// Looks at the screen until `done` holds for the pixels of the text's
// colour; the moment after the look that saw it, or -1 past the deadline.
template <typename Done>
qint64 waitForText(const ScreenWatch &watch, const Contender &who, qint64 deadline, qsizetype *seen,
                   Done done)
{
    while (nowNs() < deadline) {
        const ScreenWatch::Pixels screen = watch.grab();
        const qint64 at = nowNs();
        const qsizetype text = ScreenWatch::countLike(screen, who.textColour);
        if (!screen.empty() && done(text)) {
            *seen = text;
            return at;
        }
    }
    return -1;
}

// Starts the program on a document, the pointer over the middle of where
// its window comes: without a window manager keys go to the window under it.
void startOn(QProcess &process, const Contender &who, const QString &document)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("560")});
    if (!who.probeOut.isEmpty())
        QFile::remove(who.probeOut);
    process.setProcessEnvironment(who.env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("taskset"), {QStringLiteral("-c"), benchCores(), who.program, document});
}

void end(QProcess &process)
{
    process.kill();
    process.waitForFinished();
}

// The program's screen on a document once a window has come and nothing
// but a blinking caret has changed for a second and a half.
ScreenWatch::Pixels settledScreen(const Contender &who, const QString &document, const ScreenWatch &watch)
{
    const ScreenWatch::Pixels blank = watch.grab();
    QProcess process;
    startOn(process, who, document);
    const qint64 deadline = nowNs() + kGiveUpNs;
    ScreenWatch::Pixels last;
    qint64 since = nowNs();
    bool answered = who.probeOut.isEmpty();
    while (nowNs() < deadline) {
        if (!answered)
            answered = answerQuestion(who.probeOut);
        ScreenWatch::Pixels screen = watch.grab();
        if (screen.empty() || ScreenWatch::countDifferent(screen, blank) < 10000) {
            since = nowNs();
        } else if (last.empty() || ScreenWatch::countDifferent(screen, last) > 200) {
            last = std::move(screen);
            since = nowNs();
        } else if (nowNs() - since > 1500 * kMs) {
            break;
        }
        QThread::msleep(20);
    }
    end(process);
    return last;
}

void calibrate(Contender &who, const ScreenWatch &watch)
{
    const ScreenWatch::Pixels frame = settledScreen(who, who.emptyDocument, watch);
    const ScreenWatch::Pixels text = settledScreen(who, who.shortDocument, watch);
    who.textColour = ScreenWatch::addedColour(frame, text);
    who.without = ScreenWatch::countLike(frame, who.textColour);
    who.with = ScreenWatch::countLike(text, who.textColour);
}

OnScreen runOnScreen(const Contender &who, const ScreenWatch &watch)
{
    OnScreen result;
    QProcess process;
    const qint64 start = nowNs();
    startOn(process, who, who.document);
    const qint64 deadline = start + kGiveUpNs;
    const qsizetype half = who.without + (who.with - who.without) / 2;
    qsizetype shown = 0;
    // The program's text shows once its question is answered.
    while (!who.probeOut.isEmpty() && !answerQuestion(who.probeOut) && nowNs() < deadline)
        QThread::msleep(2);
    const qint64 text =
        waitForText(watch, who, deadline, &shown, [half](qsizetype seen) { return seen >= half; });
    if (text >= 0) {
        // Without a window manager the focus follows the pointer, and Qt
        // takes such focus for no window of its own: give the program's
        // window the focus as a window manager would, then type.
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(process.processId()), QStringLiteral("."), QStringLiteral("windowfocus")});
        const QString key = QStringLiteral("Return");
        xdotool({QStringLiteral("key"), key, key, key});
        const qsizetype change = std::max<qsizetype>(100, (who.with - who.without) / 12);
        qsizetype typed = 0;
        const qint64 keyShown = waitForText(watch, who, deadline, &typed, [shown, change](qsizetype seen) {
            return std::abs(seen - shown) >= change;
        });
        if (!who.probeOut.isEmpty()) {
            // The whole text in, or given up on.
            QMap<QByteArray, qint64> m = readProbe(who.probeOut);
            while (!m.contains("paint-gap-ms") && nowNs() < deadline) {
                QThread::msleep(20);
                m = readProbe(who.probeOut);
            }
            result.questionMs = (m.value("question-answered") - m.value("question-shown")) / kMs;
            result.paintGapMs = m.value("paint-gap-ms", -1);
        }
        result.textMs = (text - start) / kMs - result.questionMs;
        if (keyShown >= 0)
            result.keyMs = (keyShown - start) / kMs - result.questionMs;
    }
    end(process);
    return result;
}

// The X server and session bus of the on-screen runs, ended with it.
class Desktop
{
public:
    explicit Desktop(const QString &display) : m_display(display)
    {
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("Xvfb"),
                       {display, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        if (m_bus.waitForReadyRead(5000))
            m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    }
    ~Desktop()
    {
        for (QProcess *process : {&m_bus, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
    // The screen, once the server answers; nullptr when it never does. Its
    // root is painted a colour no editor's text or background has.
    std::unique_ptr<ScreenWatch> screen()
    {
        for (int i = 0; i < 100; ++i) {
            auto watch = std::make_unique<ScreenWatch>(m_display.toLocal8Bit());
            if (watch->isOpen()) {
                QProcess::execute(QStringLiteral("xsetroot"),
                                  {QStringLiteral("-display"), m_display, QStringLiteral("-solid"),
                                   QStringLiteral("#7a3d8c")});
                return watch;
            }
            QThread::msleep(50);
        }
        return nullptr;
    }
    QProcessEnvironment environment(const QString &home) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!m_busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        QDir(home).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return env;
    }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_bus;
    QString m_busAddress;
};

// Writes the CP932 bytes, and their text as UTF-8 for the other editors.
bool writeBothWays(const QByteArray &bytes, const QString &cp932Path, const QString &utf8Path)
{
    Cp932Codec::TextDecoder decoder(bytes.size());
    decoder.feed(bytes, true);
    const QByteArray utf8 = decoder.takeText().toUtf8();
    QFile cp932(cp932Path);
    QFile other(utf8Path);
    return cp932.open(QIODevice::WriteOnly) && cp932.write(bytes) == bytes.size() &&
           other.open(QIODevice::WriteOnly) && other.write(utf8) == utf8.size();
}

// The large document's head, then short lines up to a line count of as
// many digits as the large one's, so that line numbers take the same room.
QByteArray shortText(QByteArray head)
{
    for (int line = 0; line < 100000; ++line)
        head += "<br>\r\n";
    return head;
}

qint64 median(QList<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    // Further program folders (an earlier build, say) run on screen beside the first.
    QStringList folders = args.mid(2);
    if (folders.isEmpty())
        folders << QStringLiteral(QV_PROGRAM_DIR);
    const QString program = QDir(folders.first()).filePath(QStringLiteral("Quorvo"));
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("big.htm"));
    const QByteArray bytes = BenchSupport::makeLargeDocument(50 * 1024 * 1024, kInkLines);
    QDir(dir.path()).mkpath(QStringLiteral("utf8"));
    const QString utf8Document = dir.filePath(QStringLiteral("utf8/big.htm"));
    if (!writeBothWays(bytes, document, utf8Document))
        return 1;
    out << "program: " << program << Qt::endl;
    out << "document: " << bytes.size() << " bytes, " << bytes.count('\n') << " lines; " << runs
        << " runs, medians (all runs)" << Qt::endl;
    QDir(dir.path()).mkdir(QStringLiteral("windows"));
    const QString windows = dir.filePath(QStringLiteral("windows"));
    const QString probeOut = dir.filePath(QStringLiteral("probe.txt"));

    QMap<QString, QList<qint64>> figures;
    for (int run = 0; run < runs; ++run) {
        const QMap<QByteArray, qint64> m = runOffscreen(program, document, probeOut, windows);
        if (!m.contains("input-accepted")) {
            out << "run " << run << " did not finish" << Qt::endl;
            return 1;
        }
        const qint64 question = m.value("question-answered") - m.value("question-shown");
        const auto ms = [&](const char *moment) {
            return (m.value(moment) - m.value("start") - question) / kMs;
        };
        figures[QStringLiteral("question-left-out_ms")].append(question / kMs);
        figures[QStringLiteral("text-on-screen_ms")].append(ms("text-painted"));
        figures[QStringLiteral("key-shown_ms")].append(ms("key-shown"));
        figures[QStringLiteral("accepting-input_ms")].append(ms("input-accepted"));
        figures[QStringLiteral("peak_MiB")].append(m.value("peak-MiB"));
        figures[QStringLiteral("paint-gap_ms")].append(m.value("paint-gap-ms", -1));
    }
    out << "offscreen (probe inside the program):" << Qt::endl;
    BenchSupport::printMedians(out, figures,
                               {QStringLiteral("text-on-screen_ms"), QStringLiteral("key-shown_ms"),
                                QStringLiteral("accepting-input_ms"), QStringLiteral("paint-gap_ms"),
                                QStringLiteral("peak_MiB"), QStringLiteral("question-left-out_ms")});
    out << "targets: text on screen < 1000 ms, key shown < 1500 ms, accepting input < 2500 ms, peak < 300 MiB"
        << Qt::endl;

    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        out << "on screen: not measured (Xvfb and xdotool are needed)" << Qt::endl;
        return 0;
    }
    const QString display = qEnvironmentVariable("QV_BENCH_DISPLAY", QStringLiteral(":99"));
    Desktop desktop(display);
    const std::unique_ptr<ScreenWatch> watch = desktop.screen();
    if (!watch) {
        out << "on screen: the X server on " << display << " did not start" << Qt::endl;
        return 1;
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    const QString emptyDocument = dir.filePath(QStringLiteral("empty.htm"));
    const QString shortDocument = dir.filePath(QStringLiteral("short.htm"));
    const QString utf8Empty = dir.filePath(QStringLiteral("utf8/empty.htm"));
    const QString utf8Short = dir.filePath(QStringLiteral("utf8/short.htm"));
    if (!writeBothWays(QByteArray(), emptyDocument, utf8Empty) ||
        !writeBothWays(shortText(BenchSupport::makeLargeDocument(0, kInkLines)), shortDocument, utf8Short))
        return 1;

    QList<Contender> contenders;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString name = i == 0 ? QStringLiteral("Quorvo") : QStringLiteral("Quorvo#%1").arg(i + 1);
        if (i > 0)
            out << name << ": " << folders[i] << Qt::endl;
        Contender self{name,
                       QDir(folders[i]).filePath(QStringLiteral("Quorvo")),
                       document,
                       {},
                       probeOut,
                       emptyDocument,
                       shortDocument,
                       0,
                       0,
                       0};
        QProcessEnvironment env = desktop.environment(dir.filePath(QStringLiteral("home-quorvo-%1").arg(i)));
        const QProcessEnvironment probed = probedEnvironment(probeOut, windows);
        for (const QString &key : {QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("QT_PLUGIN_PATH"),
                                   QStringLiteral("QV_PROBE_OUT"), QStringLiteral("QUORVEL_WINDOWS_DIR")})
            env.insert(key, probed.value(key));
        env.insert(QStringLiteral("QV_PROBE_WATCH_ONLY"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        self.env = env;
        contenders.append(self);
    }
    for (const QString &peer : {QStringLiteral("kwrite"), QStringLiteral("geany")}) {
        const QString path = QStandardPaths::findExecutable(peer);
        if (!path.isEmpty())
            contenders.append({peer,
                               path,
                               utf8Document,
                               desktop.environment(dir.filePath(QStringLiteral("home-") + peer)),
                               QString(),
                               utf8Empty,
                               utf8Short,
                               {},
                               {}});
    }

    for (Contender &who : contenders) {
        calibrate(who, *watch);
        out << who.name
            << QString::asprintf(": text colour #%06x, %lld pixels of it without text, %lld with",
                                 who.textColour, static_cast<long long>(who.without),
                                 static_cast<long long>(who.with))
            << Qt::endl;
    }
    // Figures by name: "<who> <condition> <figure>_ms".
    QMap<QString, QList<qint64>> shown;
    const QStringList conditions = {QStringLiteral("quiet"), QStringLiteral("busy")};
    QStringList loads;
    for (int run = 0; run < runs; ++run) {
        for (const QString &condition : conditions) {
            std::optional<BusyCores> busy;
            if (condition == QStringLiteral("busy"))
                busy.emplace(benchCores());
            loads << condition + QLatin1Char(' ') + loadAverage();
            for (const Contender &who : contenders) {
                const OnScreen seen = runOnScreen(who, *watch);
                const QString name = who.name + QLatin1Char(' ') + condition + QLatin1Char(' ');
                shown[name + QStringLiteral("text_ms")].append(seen.textMs);
                shown[name + QStringLiteral("key_ms")].append(seen.keyMs);
                shown[name + QStringLiteral("key-after-text_ms")].append(
                    seen.keyMs < 0 || seen.textMs < 0 ? -1 : seen.keyMs - seen.textMs);
                if (!who.probeOut.isEmpty())
                    shown[name + QStringLiteral("paint-gap_ms")].append(seen.paintGapMs);
            }
        }
    }
    out << "on screen (xcb, Xvfb " << display << ", no window manager, watched from outside, every program "
        << "on cores " << benchCores()
        << "; busy: two busy processes on those cores too; -1: not seen within " << kGiveUpNs / kMs
        << " ms):" << Qt::endl;
    out << "load average at each round's start: " << loads.join(QStringLiteral(", ")) << Qt::endl;
    QStringList order;
    for (const QString &condition : conditions) {
        for (const Contender &who : contenders) {
            const QString name = who.name + QLatin1Char(' ') + condition + QLatin1Char(' ');
            order << name + QStringLiteral("text_ms") << name + QStringLiteral("key_ms")
                  << name + QStringLiteral("key-after-text_ms");
            if (!who.probeOut.isEmpty())
                order << name + QStringLiteral("paint-gap_ms");
        }
    }
    BenchSupport::printMedians(out, shown, order);
    const qint64 kwrite = median(shown.value(QStringLiteral("kwrite quiet text_ms")));
    out << "targets: Quorvo text < 1000 ms and <= 0.4 x kwrite text ("
        << (kwrite < 0 ? QStringLiteral("kwrite not measured")
                       : QString::number(kwrite * 4 / 10) + QStringLiteral(" ms"))
        << "), Quorvo key < 1500 ms" << Qt::endl;
    // The key typed when the text first shows is on screen within half a
    // second of it, on a quiet machine and with its cores shared.
    const qint64 quietKey = median(shown.value(QStringLiteral("Quorvo quiet key-after-text_ms")));
    const qint64 busyKey = median(shown.value(QStringLiteral("Quorvo busy key-after-text_ms")));
    const bool met = quietKey >= 0 && busyKey >= 0 && quietKey <= 500 && busyKey <= 500;
    out << "target: Quorvo key on screen within 500 ms of the first text, quiet (" << quietKey
        << " ms) and with two busy processes on its cores (" << busyKey
        << " ms): " << (met ? "met" : "not met") << Qt::endl;
    return 0;
}
