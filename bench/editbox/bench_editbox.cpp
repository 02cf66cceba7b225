// Times the editing box on a 50 MiB, 600,000-line HTML text: putting the text
// in, the line and offset look-ups at its far end, and edits there. Run by
// hand: bench_editbox [lines]

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include "CrLfText.h"
#include "EditControl.h"

#include <functional>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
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

    const QString text = htmlText(lines);
    out() << "text: " << lines << " lines, " << text.size() << " characters ("
          << QString::number(text.size() / 1048576.0, 'f', 1) << " MiB as single-byte text)" << Qt::endl;

    EditControl box;
    box.resize(800, 600);
    box.show();

    measure("CrLfText::normalize (whole text)", 1, [&] { CrLfText::normalize(text); });
    measure("CrLfText::toDocument (whole text)", 1, [&] { CrLfText::toDocument(text); });
    measure("setText", 1, [&] { box.setText(text); });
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
