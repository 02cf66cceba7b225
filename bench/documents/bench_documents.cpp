// Opens and saves a 50 MiB HTML document (about 700,000 lines) through the
// document module into a real editing box, against `cat` of the same file as
// the floor. Each run is a process of its own, so that its peak memory
// (VmHWM) is that of one open alone; the figures printed are the medians of
// the runs. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_documents [runs]

#include "BenchSupport.h"
#include "CommonText.h"
#include "Documents.h"
#include "DocumentText.h"
#include "TestDocumentHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPlainTextDocumentLayout>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

namespace {

// One figure for the parent to collect: "name value".
void report(const char *name, qint64 value)
{
    QTextStream(stdout) << name << ' ' << value << Qt::endl;
}

// Where an open spends its time, step by step, without the window.
int runSteps(const QString &path)
{
    const CommonText text;
    QString read;
    QElapsedTimer timer;
    timer.start();
    text.ReadTextFile(path, read);
    report("read+decode_ms", timer.restart());
    {
        // The decoding alone, its tables already built.
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        timer.restart();
        Cp932Codec::decode(bytes);
        report("decode-only_ms", timer.restart());
    }
    const DocumentText::WithLineEnds ready = DocumentText::toEditorLineEnds(read, true);
    read.clear();
    report("line-ends_ms", timer.restart());
    text.GetTextByte(ready.text);
    report("byte-count_ms", timer.restart());
    EditControl box;
    timer.restart();
    box.setText(ready.text);
    report("setText_ms", timer.elapsed());
    report("steps-peak_MiB", BenchSupport::peakMiB());
    {
        // Qt's own fill, a line at a time, beside the one-step fill above:
        // the same text into a bare document with the plain-text layout, no
        // box, no undo.
        QTextDocument bare;
        bare.setDocumentLayout(new QPlainTextDocumentLayout(&bare));
        bare.setUndoRedoEnabled(false);
        timer.restart();
        QTextCursor(&bare).insertText(ready.text);
        report("qt-fill-only_ms", timer.elapsed());
    }
    return 0;
}

// The open as the editor does it, into a shown box, then a save.
int runOpen(const QString &path)
{
    ProgramFolderFixture folder;
    TestDocumentHost host;
    host.answers = {MessageAnswer::Yes};
    Documents documents(host);
    host.editBox()->resize(800, 600);
    host.editBox()->show();
    QCoreApplication::processEvents();
    BenchSupport::PaintWatch watch;
    host.editBox()->viewport()->installEventFilter(&watch);
    report("baseline-peak_MiB", BenchSupport::peakMiB());

    QElapsedTimer timer;
    timer.start();
    if (!documents.TextFileOpen(path, 0))
        return 1;
    report("open_ms", timer.elapsed());
    watch.painted = false;
    host.editBox()->viewport()->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    report("first-paint_ms", timer.elapsed());
    // A long text goes in after its first screen; the open ends with it.
    while (host.isLoadingText())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    report("whole-text_ms", timer.elapsed());
    report("open-peak_MiB", BenchSupport::peakMiB());

    host.editBox()->setSelText(QStringLiteral("x"));
    timer.restart();
    if (!documents.TextFileSave(path))
        return 1;
    report("save_ms", timer.elapsed());
    report("save-peak_MiB", BenchSupport::peakMiB());
    return 0;
}

qint64 catMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), {path});
    cat.waitForFinished(-1);
    return timer.elapsed();
}

// Runs this program on the file in the given mode and adds its figures.
bool runChild(const QString &mode, const QString &path, QMap<QString, QList<qint64>> &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[QString::fromLatin1(parts[0])].append(parts[1].toLongLong());
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--steps"))
        return runSteps(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--open"))
        return runOpen(args[2]);

    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.htm"));
    if (!BenchSupport::writeLargeDocument(path, 50 * 1024 * 1024, runs, out))
        return 1;

    QMap<QString, QList<qint64>> figures;
    for (int run = 0; run < runs; ++run) {
        figures[QStringLiteral("cat_ms")].append(catMs(path));
        // Each save rewrites the file with one more character; the next run
        // opens that, which changes nothing measurable.
        if (!runChild(QStringLiteral("--steps"), path, figures) ||
            !runChild(QStringLiteral("--open"), path, figures)) {
            out << "run " << run << " failed" << Qt::endl;
            return 1;
        }
    }
    const QStringList order = {
        QStringLiteral("cat_ms"),
        QStringLiteral("read+decode_ms"),
        QStringLiteral("decode-only_ms"),
        QStringLiteral("line-ends_ms"),
        QStringLiteral("byte-count_ms"),
        QStringLiteral("setText_ms"),
        QStringLiteral("qt-fill-only_ms"),
        QStringLiteral("steps-peak_MiB"),
        QStringLiteral("baseline-peak_MiB"),
        QStringLiteral("open_ms"),
        QStringLiteral("first-paint_ms"),
        QStringLiteral("whole-text_ms"),
        QStringLiteral("open-peak_MiB"),
        QStringLiteral("save_ms"),
        QStringLiteral("save-peak_MiB"),
    };
    BenchSupport::printMedians(out, figures, order);
    return 0;
}
