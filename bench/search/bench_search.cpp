// Search across a folder of 4,000 CP932 HTML files (about 160 MB, made by the
// bench in a temporary folder) against `grep -rl` and `rg -l` on the same
// tree, and replace-all of 100,000 matches in a 50 MiB text. Run by hand:
//   build/bench/bench_search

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

namespace {

QTextStream out(stdout);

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

} // namespace

int main(int argc, char **argv)
{
    const char *heap = BenchSupport::setUpHeapAsThePrograms();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    qint64 total = 0;
    for (int i = 0; i < 4000; ++i) {
        const QString folder = root + QStringLiteral("/d%1").arg(i / 100, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/p%1.html").arg(i));
        file.open(QIODevice::WriteOnly);
        total += file.write(page(i, i % 50 == 0));
    }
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
    if (!QStandardPaths::findExecutable(QStringLiteral("rg")).isEmpty()) {
        // rg reads patterns as UTF-8, so the CP932 bytes go in as byte escapes.
        QString escaped = QStringLiteral("(?-u:");
        for (const char c : raw)
            escaped += QStringLiteral("\\x%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
        escaped += u')';
        ms = timeProcess(QStringLiteral("rg"), {QStringLiteral("-l"), QStringLiteral("-e"), escaped, root},
                         lines);
        out << "rg -l: " << ms << " ms, " << lines << " files" << Qt::endl;
    } else {
        out << "rg -l: not installed" << Qt::endl;
    }
    pattern.remove();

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
