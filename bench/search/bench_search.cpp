// Search across a folder of 4,000 CP932 HTML files (about 160 MB, made by the
// bench in a temporary folder) against `grep -rl` and `rg -l` on the same
// tree, and replace-all of 100,000 matches in a 50 MiB text. The exact search
// is also timed as a user meets it, in a fresh process, beside `rg -l` in the
// same rounds, and the folded search beside `rg -i -E shift_jis`; program
// and peer are pinned to the same two cores (QV_BENCH_CPUS, "0,1" unless
// set), their rounds interleaved. Run by hand:
//   build/bench/bench_search
// The fresh process is this program again, which then searches one folder
// and prints the path of every file holding the text:
//   build/bench/bench_search --grep FOLDER TEXT MODE
// To profile the child on a tree that outlives the bench, make one first:
//   build/bench/bench_search --tree FOLDER
//   perf record -g -- build/bench/bench_search --grep FOLDER 検索対象 0

#include "BenchSupport.h"
#include "Cp932Codec.h"
#include "FolderGrep.h"
#include "TextSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QTextStream out(stdout);

// What a fresh process may take against rg on the same tree and cores.
constexpr double kTargetRatio = 1.0;
constexpr int kWarmupRounds = 3;
constexpr int kRounds = 21;

QByteArray page(int index, bool withNeedle)
{
    QString text = QStringLiteral("<html><head><title>ページ %1</title></head><body>\r\n").arg(index);
    const QString line =
        QStringLiteral("<p>日本語の文章と English text が混ざった段落です。番号 %1</p>\r\n").arg(index);
    while (text.size() < 28000)
        text += line;
    if (withNeedle)
        text += QStringLiteral("<p>検索対象の語句</p>\r\n");
    text += QStringLiteral("</body></html>\r\n");
    return Cp932Codec::encode(text);
}

// Writes the 4,000 pages under root, a hundred to a sub-folder, and answers
// their bytes in all.
qint64 makeTree(const QString &root)
{
    qint64 total = 0;
    for (int i = 0; i < 4000; ++i) {
        const QString folder = root + QStringLiteral("/d%1").arg(i / 100, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/p%1.html").arg(i));
        file.open(QIODevice::WriteOnly);
        total += file.write(page(i, i % 50 == 0));
    }
    return total;
}

qint64 timeProcess(const QString &program, const QStringList &arguments, int &lines)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    lines = process.readAllStandardOutput().count('\n');
    return ms;
}

// The child: one search of the folder, each hit's path on a line of its own.
int grepChild(const QString &folder, const QString &text, int mode)
{
    FolderGrep::Sink sink;
    sink.hit = [](const QString &name, const QString &in) {
        const QByteArray path = QFile::encodeName(in + u'/' + name);
        std::fwrite(path.constData(), 1, std::size_t(path.size()), stdout);
        std::fputc('\n', stdout);
    };
    std::atomic_bool cancel{false};
    return FolderGrep::walk({folder, text, mode, true}, sink, cancel) ? 0 : 1;
}

// The cores the fresh processes run on, from QV_BENCH_CPUS ("0,1" unless
// set): a list of core numbers as taskset takes them, without ranges.
cpu_set_t benchCores()
{
    QByteArray list = qgetenv("QV_BENCH_CPUS");
    if (list.isEmpty())
        list = "0,1";
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (const QByteArray &core : list.split(','))
        CPU_SET(core.trimmed().toInt(), &cores);
    return cores;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : "unknown";
}

// Runs the command once with its output thrown away and answers its wall
// time in milliseconds, -1 when it cannot be started or fails. The child
// inherits this process's cores.
double timeSpawn(const QStringList &command)
{
    std::vector<QByteArray> words;
    for (const QString &word : command)
        words.push_back(word.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const qint64 start = BenchSupport::monotonicNs();
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const qint64 end = BenchSupport::monotonicNs();
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? double(end - start) / 1e6 : -1;
}

// The sorted lines a command prints: the files it names.
QStringList namedFiles(const QStringList &command)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    process.waitForFinished(-1);
    QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// One comparison of the fresh process: our command and the peer's.
struct Pairing
{
    QString name;
    QStringList ours;
    QString peerName;
    QStringList peer;
    std::vector<double> oursMs;
    std::vector<double> peerMs;
};

// Pins this process (and so every child) to the bench's cores, checks that
// each pair names the same files, then times every command once a round,
// the rounds interleaved so that a change of load meets all alike, and
// prints the medians beside the target.
void compareFreshProcesses(const QString &root, const QString &needle, const QString &escaped)
{
    const cpu_set_t cores = benchCores();
    if (::sched_setaffinity(0, sizeof cores, &cores) != 0) {
        out << "fresh process: cannot pin to the cores of QV_BENCH_CPUS" << Qt::endl;
        return;
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Pairing> pairings{
        {QStringLiteral("exact"),
         {self, QStringLiteral("--grep"), root, needle, QStringLiteral("0")},
         QStringLiteral("rg -l"),
         {QStringLiteral("rg"), QStringLiteral("-l"), QStringLiteral("-e"), escaped, root},
         {},
         {}},
        {QStringLiteral("folded"),
         {self, QStringLiteral("--grep"), root, needle, QStringLiteral("1")},
         QStringLiteral("rg -l -i -E shift_jis"),
         {QStringLiteral("rg"), QStringLiteral("-l"), QStringLiteral("-i"), QStringLiteral("-E"),
          QStringLiteral("shift_jis"), QStringLiteral("-e"), needle, root},
         {},
         {}}};
    for (const Pairing &p : pairings) {
        const QStringList ours = namedFiles(p.ours);
        const QStringList peer = namedFiles(p.peer);
        out << "fresh process, " << p.name << ": " << ours.size() << " files, " << p.peerName << " "
            << peer.size() << (ours == peer ? " (the same files)" : " (NOT the same files)") << Qt::endl;
    }
    for (int round = 0; round < kWarmupRounds + kRounds; ++round) {
        for (Pairing &p : pairings) {
            // Alternate which of the two goes first, so neither always
            // meets the caches the other left.
            const double a = timeSpawn(round % 2 ? p.peer : p.ours);
            const double b = timeSpawn(round % 2 ? p.ours : p.peer);
            if (round < kWarmupRounds)
                continue;
            p.oursMs.push_back(round % 2 ? b : a);
            p.peerMs.push_back(round % 2 ? a : b);
        }
    }
    out << "cores "
        << (qEnvironmentVariableIsEmpty("QV_BENCH_CPUS") ? QByteArray("0,1") : qgetenv("QV_BENCH_CPUS"))
        << ", " << kRounds << " interleaved rounds, medians; load average " << loadAverage() << Qt::endl;
    for (const Pairing &p : pairings) {
        const double ours = median(p.oursMs);
        const double peer = median(p.peerMs);
        const double ratio = ours / peer;
        out << QString::asprintf("folder search, %-6s fresh process: %7.1f ms   %-22s %7.1f ms   "
                                 "%.2fx (target: <= %.1fx) %s",
                                 qPrintable(p.name), ours, qPrintable(p.peerName), peer, ratio, kTargetRatio,
                                 ours > 0 && peer > 0 && ratio <= kTargetRatio ? "met" : "NOT met")
            << Qt::endl;
    }
}

} // namespace

int main(int argc, char **argv)
{
    const char *heap = BenchSupport::setUpHeapAsThePrograms();
    if (argc == 5 && QByteArray(argv[1]) == "--grep")
        return grepChild(QFile::decodeName(argv[2]), QString::fromUtf8(argv[3]), QByteArray(argv[4]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "--tree")
        return makeTree(QFile::decodeName(argv[2])) > 0 ? 0 : 1;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    const qint64 total = makeTree(root);
    out << heap << Qt::endl;
    out << "tree: 4000 files, " << total / 1000000 << " MB" << Qt::endl;

    const QString needle = QStringLiteral("検索対象");
    for (int mode : {0, 1}) {
        int hits = 0;
        FolderGrep::Sink sink;
        sink.hit = [&hits](const QString &, const QString &) { ++hits; };
        std::atomic_bool cancel{false};
        QElapsedTimer timer;
        timer.start();
        FolderGrep::walk({root, needle, mode, true}, sink, cancel);
        out << "FolderGrep mode " << mode << ": " << timer.elapsed() << " ms, " << hits << " files"
            << Qt::endl;
    }
    const QByteArray raw = Cp932Codec::encode(needle);
    // The needle's CP932 bytes as a fixed pattern, passed through a file so
    // that no shell or locale reinterprets them.
    QFile pattern(root + QStringLiteral("/../pattern.bin"));
    pattern.open(QIODevice::WriteOnly);
    pattern.write(raw + '\n');
    pattern.close();
    int lines = 0;
    qint64 ms = timeProcess(QStringLiteral("grep"),
                            {QStringLiteral("-rlF"), QStringLiteral("-f"), pattern.fileName(), root}, lines);
    out << "grep -rl: " << ms << " ms, " << lines << " files" << Qt::endl;
    const bool haveRg = !QStandardPaths::findExecutable(QStringLiteral("rg")).isEmpty();
    // rg reads patterns as UTF-8, so the CP932 bytes go in as byte escapes.
    QString escaped = QStringLiteral("(?-u:");
    for (const char c : raw)
        escaped += QStringLiteral("\\x%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    escaped += u')';
    if (haveRg) {
        ms = timeProcess(QStringLiteral("rg"), {QStringLiteral("-l"), QStringLiteral("-e"), escaped, root},
                         lines);
        out << "rg -l: " << ms << " ms, " << lines << " files" << Qt::endl;
    } else {
        out << "rg -l: not installed" << Qt::endl;
    }
    pattern.remove();

    // Both searches in a fresh process, as the user meets them, beside rg on
    // the same two cores, in interleaved rounds.
    if (haveRg)
        compareFreshProcesses(root, needle, escaped);
    else
        out << "fresh process: rg not installed" << Qt::endl;

    // 50 MiB of text (25 Mi UTF-16 units) holding 100,000 matches.
    QString text;
    text.reserve(26 * 1024 * 1024);
    const QString filler = QStringLiteral("<td>abcdefghijklmnopqrstuvwxyz0123456789 日本語</td>\r\n");
    int matches = 0;
    while (text.size() < 25 * 1024 * 1024) {
        text += filler;
        text += filler;
        text += filler;
        text += filler;
        if (matches < 100000) {
            text += QStringLiteral("<font>");
            ++matches;
        }
    }
    for (int mode : {0, 1}) {
        QElapsedTimer timer;
        timer.start();
        qint64 n = 0;
        const auto result = TextSearch(QStringLiteral("<font>"), mode).replaceAll(text, u"<span>", &n);
        out << "replace-all mode " << mode << ": " << timer.elapsed() << " ms, " << n << " matches, "
            << result->size() << " units" << Qt::endl;
    }
    return 0;
}
