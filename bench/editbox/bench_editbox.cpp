// Times the editing box on a 50 MiB, 600,000-line HTML text: putting the text
// in until the first paint, the line and offset look-ups at its far end, and
// edits there; prints the peak memory after the text went in. Steps that run
// once are run `runs` times on a fresh box, and their median is printed. Run
// by hand: bench_editbox [lines] [runs]

#include "BenchSupport.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include "CrLfText.h"
#include "EditControl.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Runs a step that must start afresh `runs` times and prints the median.
void measureMedian(const char *what, int runs, const std::function<void()> &prepare,
                   const std::function<void()> &step)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    out() << QString::asprintf("%-44s %12.4f ms (median of %d)", what, times[times.size() / 2], runs)
          << Qt::endl;
}

// Runs the step `repeat` times and prints the mean time of one run.
void measure(const char *what, int repeat, const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeat; ++i)
        step();
    const double ms = double(timer.nsecsElapsed()) / 1e6 / repeat;
    out() << QString::asprintf("%-44s %12.4f ms", what, ms) << Qt::endl;
}

// Lines of about 85 characters plus CR LF: 600,000 of them make 50 MiB.
QString htmlText(int lines)
{
    QString text;
    text.reserve(qsizetype(lines) * 88);
    const QString filler = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do");
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("  <p class=\"row%1\">%2 %3</p>").arg(i % 7).arg(i).arg(filler);
        line.truncate(85);
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 600000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;

    const QString text = htmlText(lines);
    out() << "text: " << lines << " lines, " << text.size() << " characters ("
          << QString::number(text.size() / 1048576.0, 'f', 1) << " MiB as single-byte text)" << Qt::endl;

    measure("CrLfText::normalize (whole text)", 1, [&] { CrLfText::normalize(text); });
    measure("CrLfText::toDocument (whole text)", 1, [&] { CrLfText::toDocument(text); });

    // A shown box each time, so that the first paint includes whatever the
    // text area does when scroll bars appear.
    std::unique_ptr<EditControl> fresh;
    BenchSupport::PaintWatch watch;
    const auto newBox = [&] {
        fresh.reset();
        fresh = std::make_unique<EditControl>();
        fresh->resize(800, 600);
        fresh->show();
        QCoreApplication::processEvents();
        fresh->viewport()->installEventFilter(&watch);
    };
    measureMedian("setText", runs, newBox, [&] { fresh->setText(text); });
    measureMedian("setText until first paint", runs, newBox, [&] {
        fresh->setText(text);
        watch.painted = false;
        fresh->viewport()->update();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    });
    out() << "peak memory after setText: " << BenchSupport::peakMiB()
          << " MiB (the text itself: " << text.size() * 2 / 1048576 << " MiB)" << Qt::endl;
    EditControl &box = *fresh;
    measureMedian(
        "resize (100 px narrower or wider)", runs, [] {},
        [&] {
            box.resize(box.width() == 800 ? 700 : 800, 600);
            QCoreApplication::processEvents();
        });
    measure("setText over the same text", 1, [&] { box.setText(text); });
    const int end = box.textLength();
    const int lastLine = box.lineCount() - 1;
    measure("text() (whole text)", 1, [&] { box.text(); });
    measure("lineFromChar(end)", 1000, [&] { box.lineFromChar(end); });
    measure("lineIndex(last line)", 1000, [&] { box.lineIndex(lastLine); });
    measure("lineLength(end)", 1000, [&] { box.lineLength(end); });
    measure("setSelStart(end) (caret scrolled into view)", 1, [&] { box.setSelStart(end); });
    QCoreApplication::processEvents();
    out() << "first visible line with the caret at the end: " << box.firstVisibleLine() << Qt::endl;
    measure("selStart() at end", 1000, [&] { box.selStart(); });
    QRandomGenerator random(1);
    measure("lineFromChar(random offset)", 10000, [&] { box.lineFromChar(random.bounded(end)); });
    measure("select(random offset, 100)", 1000, [&] { box.select(random.bounded(end), 100); });
    box.setSelStart(end);
    measure("sendChar at end", 100, [&] { box.sendChar(u'x'); });
    box.setSelStart(0);
    measure("sendChar at start", 100, [&] { box.sendChar(u'x'); });
    measure("setSelText of 3 lines at start", 100, [&] { box.setSelText(QStringLiteral("a\r\nb\r\nc")); });
    measure("undo", 100, [&] { box.undo(); });
    return 0;
}
