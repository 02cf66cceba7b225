// Search across a folder of 4,000 CP932 HTML files (about 160 MB, made by the
// bench in a temporary folder) against `grep -rl` and `rg -l` on the same
// tree, and replace-all of 100,000 matches in a 50 MiB text. The exact search
// is also timed as a user meets it, in a fresh process, beside `rg -l` in the
// same hyperfine run. Run by hand:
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream out(stdout);

// What a fresh process may take against `rg -l` on the same tree.
constexpr double kTargetRatio = 1.3;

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

// A word of a hyperfine command line, quoted for its shell-like splitting.
QString quoted(const QString &word)
{
    return u'\'' + word + u'\'';
}

// Runs the commands under hyperfine and answers each one's median in
// milliseconds (empty when hyperfine is missing or fails).
QList<double> hyperfineMedians(const QStringList &commands, const QString &jsonPath)
{
    QStringList arguments{QStringLiteral("-N"),
                          QStringLiteral("--warmup"),
                          QStringLiteral("3"),
                          QStringLiteral("--runs"),
                          QStringLiteral("30"),
                          QStringLiteral("--style"),
                          QStringLiteral("none"),
                          QStringLiteral("--export-json"),
                          jsonPath};
    arguments += commands;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("hyperfine"), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    QFile json(jsonPath);
    if (!json.open(QIODevice::ReadOnly))
        return {};
    QList<double> medians;
    const QJsonArray results = QJsonDocument::fromJson(json.readAll()).object().value("results").toArray();
    for (const QJsonValue &result : results)
        medians.append(result.toObject().value("median").toDouble() * 1000.0);
    return medians;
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

    // The exact search in a fresh process, as the user meets it, beside rg -l
    // in the same run. The programs raise glibc's trim and mmap thresholds
    // at start; the third line shows what that adds to a search.
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList child{self, QStringLiteral("--grep"), root, needle, QStringLiteral("0")};
    ms = timeProcess(self, child.mid(1), lines);
    out << "fresh process, exact: " << lines << " files" << Qt::endl;
    if (haveRg && !QStandardPaths::findExecutable(QStringLiteral("hyperfine")).isEmpty()) {
        QStringList words;
        for (const QString &word : child)
            words.append(quoted(word));
        const QString ours = words.join(u' ');
        const QString rg = QStringList{QStringLiteral("rg"), QStringLiteral("-l"), QStringLiteral("-e"),
                                       quoted(escaped), quoted(root)}
                               .join(u' ');
        const QString tuned = QStringLiteral("env GLIBC_TUNABLES=glibc.malloc.trim_threshold=268435456:"
                                             "glibc.malloc.mmap_threshold=33554432 ") +
                              ours;
        const QList<double> medians =
            hyperfineMedians({ours, rg, tuned}, root + QStringLiteral("/../hyperfine.json"));
        QFile::remove(root + QStringLiteral("/../hyperfine.json"));
        if (medians.size() == 3) {
            out << QString::asprintf(
                       "folder search, exact, fresh process: %.1f ms  (target: <= %.1fx rg -l = "
                       "%.1f ms)",
                       medians[0], kTargetRatio, medians[1] * kTargetRatio)
                << Qt::endl;
            out << QString::asprintf("rg -l, same run:                     %.1f ms", medians[1]) << Qt::endl;
            out << QString::asprintf("ratio to rg -l:                      %.2fx (target: <= %.1fx)",
                                     medians[0] / medians[1], kTargetRatio)
                << Qt::endl;
            out << QString::asprintf("the same with raised malloc thresholds: %.1f ms (%.2fx)", medians[2],
                                     medians[2] / medians[1])
                << Qt::endl;
        } else {
            out << "hyperfine failed" << Qt::endl;
        }
    } else {
        out << "fresh process: hyperfine or rg not installed" << Qt::endl;
    }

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
