// Opens and saves a 50 MiB HTML document (about 600,000 lines) through the
// document module into a real editing box, and compares the time with `cat`
// reading the same file. Prints open-to-first-paint time, save time and the
// peak memory of the process. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_documents

#include "CommonText.h"
#include "Documents.h"
#include "DocumentText.h"
#include "TestDocumentHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// Notes the first paint of the box's text area.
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

QByteArray makeDocument(qsizetype targetBytes)
{
    const QByteArray line =
        "<tr><td class=\"c\">日本語のセル</td><td><a href=\"x.htm\">link</a></td></tr>\r\n";
    QByteArray head = "<html>\r\n<body>\r\n<table>\r\n";
    QByteArray bytes;
    bytes.reserve(targetBytes + line.size());
    bytes += Cp932Codec::encode(QString::fromUtf8(head));
    const QByteArray encoded = Cp932Codec::encode(QString::fromUtf8(line));
    while (bytes.size() < targetBytes)
        bytes += encoded;
    bytes += "</table>\r\n</body>\r\n</html>\r\n";
    return bytes;
}

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    ProgramFolderFixture folder;
    const QByteArray bytes = makeDocument(50 * 1024 * 1024);
    const QString path = folder.write(QStringLiteral("big.htm"), bytes);
    out << "document: " << bytes.size() << " bytes, " << bytes.count('\n') << " lines\n";
    out << "peak before open: " << peakMiB() << " MiB\n";

    QElapsedTimer timer;
    timer.start();
    QProcess cat;
    cat.setStandardOutputFile(QProcess::nullDevice());
    cat.start(QStringLiteral("cat"), {path});
    cat.waitForFinished(-1);
    out << "cat: " << timer.elapsed() << " ms\n";

    // Where an open spends its time, step by step.
    {
        const CommonText text;
        QString read;
        timer.restart();
        text.ReadTextFile(path, read);
        out << "  read and decode: " << timer.elapsed() << " ms\n";
        timer.restart();
        const DocumentText::WithLineEnds ready = DocumentText::toEditorLineEnds(read, true);
        out << "  line ends: " << timer.elapsed() << " ms\n";
        timer.restart();
        const qint32 size = text.GetTextByte(ready.text);
        out << "  byte count (" << size << "): " << timer.elapsed() << " ms\n";
        EditControl box;
        timer.restart();
        box.setText(ready.text);
        out << "  into the box: " << timer.elapsed() << " ms\n";
    }

    TestDocumentHost host;
    host.answers = {MessageAnswer::Yes};
    Documents documents(host);
    host.editBox()->resize(800, 600);
    host.editBox()->show();
    PaintWatch watch;
    host.editBox()->viewport()->installEventFilter(&watch);
    watch.painted = false;

    timer.restart();
    if (!documents.TextFileOpen(path, 0)) {
        out << "open failed\n";
        return 1;
    }
    const qint64 opened = timer.elapsed();
    host.editBox()->viewport()->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    out << "open: " << opened << " ms, to first paint: " << timer.elapsed() << " ms\n";
    out << "peak after open: " << peakMiB() << " MiB\n";

    host.editBox()->setSelText(QStringLiteral("x"));
    timer.restart();
    const bool saved = documents.TextFileSave(path);
    out << "save: " << timer.elapsed() << " ms" << (saved ? "" : " (failed)") << "\n";
    out << "peak after save: " << peakMiB() << " MiB\n";
    return saved ? 0 : 1;
}
