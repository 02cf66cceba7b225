// The print window: what it takes from the editing box, the stored choices,
// and printing into a PDF file (pages, copies, paper).

#include "EditControl.h"
#include "EditorFixture.h"
#include "EditorSettingPrintFrm.h"
#include "FontListProgress.h"
#include "MainSettings.h"
#include "PrintPaper.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// The page count a PDF file declares for its page tree.
int pdfPages(const QString &path)
{
    // Answers -1 when the file cannot be opened, a value no real page count can equal. Latin-1
    // turns each byte into one character, so the binary streams in the file cannot upset the
    // decoding. The match finds only page objects that stand uncompressed in the file.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Each page object is "/Type /Page" followed by something other than "s".
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// The text of a PDF file, page after page, as pdftotext reads it.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A program that cannot start, runs longer than 30 seconds or reports an error gives an empty
    // text, so the line counts that follow then fail.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Each test that needs a window builds its own Editor, so stored choices do not pass from one test
// to the next. Most tests construct the print window directly on the editing box; only the status
// bar test goes through the menu command, which blocks while the window is open.
class TstEditorMainPrint : public QObject
{
    Q_OBJECT

private slots:
    void paperRows()
    {
        // Rows count from 0, so 40 is the last valid one and 41 must give no page size. The row
        // number is also the index in the paper list: printsIntoAPdf stores PageSize=8 and gets
        // the A4 of row 8.
        QCOMPARE(PrintPaper::rows().size(), 41);
        QCOMPARE(PrintPaper::pageSize(8)->id(), QPageSize::A4);
        QCOMPARE(PrintPaper::pageSize(27)->id(), QPageSize::EnvelopeC3);
        QCOMPARE(PrintPaper::pageSize(29)->id(), QPageSize::C5E);
        QVERIFY(!PrintPaper::pageSize(41));
    }

    // The expected number of filled squares comes from two roundings: first to a whole percent,
    // then to a tenth. For 45 of 300 that is 15 %, or 1.5 tenths, which goes to 2; 75 of 300 is 25
    // %, or 2.5 tenths, which goes to 2 as well.
    void fontListProgress_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("filled");
        QTest::newRow("first font") << 0 << 150 << 0;
        QTest::newRow("135 of 150") << 135 << 150 << 9;
        QTest::newRow("120 of 150") << 120 << 150 << 8;
        QTest::newRow("one font") << 0 << 1 << 0;
        // A tenth of exactly a half goes to the even neighbour.
        QTest::newRow("5 % to 0") << 15 << 300 << 0;
        QTest::newRow("15 % to 2") << 45 << 300 << 2;
        QTest::newRow("25 % to 2") << 75 << 300 << 2;
        QTest::newRow("95 % to 10") << 285 << 300 << 10;
        QTest::newRow("85 % to 8") << 255 << 300 << 8;
        // 7.5 % is 8 % before it becomes a tenth.
        QTest::newRow("7.5 % to 1") << 15 << 200 << 1;
    }
    void fontListProgress()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, filled);
        // The bar has ten squares whatever the count, the filled ones first.
        QCOMPARE(FontListProgress::text(index, count),
                 QStringLiteral(" ﾌｫﾝﾄ展開中... ") + QString(filled, u'■') + QString(10 - filled, u'□'));
    }

    void fontListProgressReachesTheStatus()
    {
        Editor e;
        QStringList shown;
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get(),
                                [&shown](const QString &text) { shown << text; });
        const int fonts = int(QFontDatabase::families().size());
        QCOMPARE(w.PrintF()->count(), fonts);
        // A text is reported for every fifteenth font, starting with the first, and an empty one
        // at the end. With 31 fonts those are fonts 0, 15 and 30, so (31 + 14) / 15 + 1 gives 4.
        QCOMPARE(shown.size(), (fonts + 14) / 15 + 1);
        QCOMPARE(shown.first(), QStringLiteral(" ﾌｫﾝﾄ展開中... □□□□□□□□□□"));
        // The empty last text clears the status once the list is filled.
        QVERIFY(shown.last().isEmpty());
    }

    void fileMenuShowsTheProgressInTheStatusBar()
    {
        Editor e;
        e->mainText()->setText("text");
        // A known text goes into the panel first, so that finding it empty later shows that the
        // progress texts replaced and then cleared it.
        statusPanel(e, 1)->setText("before");
        QStringList seen;
        // The window is modal: look at the panel once it is up, then close it.
        QTimer::singleShot(0, e.m_window.get(), [&] {
            seen << statusText(e, 1);
            if (auto *w = e->findChild<EditorSettingPrintFrm *>())
                w->reject();
        });
        e->findChild<Commands *>()->prepare();
        // The call returns only after the timer above has rejected the window from inside its
        // modal event loop. The timer must therefore be set before this line.
        QVERIFY(e->findChild<Commands *>()->run(CommandId::FilePrint));
        // One empty entry shows both that the timer ran and that the panel was already cleared
        // while the window was up.
        QCOMPARE(seen, QStringList{QString()});
        QVERIFY(!e->findChild<EditorSettingPrintFrm *>());
    }

    void listsOpenWithDown()
    {
        Editor e;
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QComboBox *paper = w.PageSizeCombo();
        // The opened list is half as wide again as the closed box, in whole pixels: a box of 201
        // gives 301.
        QCOMPARE(paper->view()->minimumWidth(), paper->width() * 3 / 2);
        // The rows that fit into a third of the screen height, less the box itself. A screen 1080
        // high, a box of 30 and rows of 20 give (360 - 30) / 20 = 16; at least one row stays
        // visible on a tiny screen.
        const int rows =
            (w.screen()->geometry().height() / 3 - paper->height()) / paper->view()->sizeHintForRow(0);
        QCOMPARE(paper->maxVisibleItems(), qMax(1, rows));
        for (QComboBox *list : {w.PrintF(), w.PrintFSize(), w.PrintM(), paper}) {
            // The wrap width list starts disabled, and a disabled list takes neither focus nor
            // keys.
            list->setEnabled(true);
            const int before = list->currentIndex();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTRY_VERIFY(list->view()->isVisible());
            // On a closed list the Down key would normally step to the next entry; here it must
            // open the list and leave the choice alone.
            QCOMPARE(list->currentIndex(), before);
            list->hidePopup();
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }

    void defaultsAndSelection()
    {
        Editor e;
        e->mainText()->setText("first\r\nsecond");
        // "first" and its CR LF take positions 0 to 6, so the second line starts at 7 and is 6
        // long.
        e->mainText()->select(7, 6);
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get());
        QCOMPARE(w.RichTextBox1()->toPlainText(), QStringLiteral("second"));
        QCOMPARE(w.PrintM()->currentText(), QStringLiteral("10000"));
        QVERIFY(!w.PrintM()->isEnabled());
        QCOMPARE(w.PageSizeCombo()->currentIndex(), 7);
        QVERIFY(w.Command1(0)->isEnabled());
        w.OptionPrintM_Click(1);
        QVERIFY(w.PrintM()->isEnabled());
        w.PageSizeCombo()->setCurrentIndex(8);
        // Leaving without printing stores the choices too, as the three settings read below show.
        w.reject();
        QCOMPARE(e.setting("Setting_Print", "PrintM"), QStringLiteral("1"));
        QCOMPARE(e.setting("Setting_Print", "PageSize"), QStringLiteral("8"));
        QCOMPARE(e.setting("Setting_Print", "PrintMSize"), QStringLiteral("10000"));
    }

    // Without a stored font the print box starts with the font the editing
    // box shows (the family it asks for need not be installed); a stored
    // font that is no row of the list leaves it there too. The wrap width
    // stays the editing box's, or the chosen one.
    void startsWithTheEditorsFont_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("wrapTwips");
        QTest::newRow("nothing stored") << QByteArray() << true << 0;
        QTest::newRow("font not installed")
            << QByteArray("[Setting_Print]\r\nFont=ＭＳ 明朝\r\nPrintM=1\r\nPrintMSize=3000\r\n") << false
            << 3000;
    }
    void startsWithTheEditorsFont()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, listed);
        QFETCH(int, wrapTwips);
        // The row without stored choices starts with an empty settings file; the other one names a
        // font and a wrap width of 3000 twips.
        Editor e(ini);
        e->mainText()->setText("text");
        const QFont shown = e->mainText()->font();
        // The family actually used on this machine, which may differ from the one the editing box
        // asks for.
        const QString family = QFontInfo(shown).family();
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get());
        QCOMPARE(w.PrintF()->currentIndex() >= 0, listed);
        if (listed)
            QCOMPARE(w.PrintF()->currentText(), family);
        const QFont printed = w.RichTextBox1()->document()->defaultFont();
        QCOMPARE(printed.family(), family);
        QCOMPARE(printed.pointSizeF(), shown.pointSizeF());
        // The box width takes the same way through twips as a stored width does, so that rounding
        // cannot make the two sides differ. A wrapTwips of 0 stands for the editing box's own
        // width.
        QCOMPARE(w.RichTextBox1()->lineWrapColumnOrWidth(),
                 Twips::toPixels(wrapTwips ? wrapTwips : Twips::fromPixels(e->mainText()->width())));
        w.reject();
        if (listed)
            QCOMPARE(e.setting("Setting_Print", "Font"), family);
    }

    void emptyDocumentCannotPrint()
    {
        Editor e;
        e->mainText()->setText("");
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get());
        QVERIFY(!w.Command1(0)->isEnabled());
    }

    void printsIntoAPdf_data()
    {
        QTest::addColumn<QByteArray>("copies");
        QTest::addColumn<int>("factor");
        QTest::newRow("one copy by default") << QByteArray() << 1;
        QTest::newRow("three copies") << QByteArray("3") << 3;
        QTest::newRow("no copy") << QByteArray("0") << 0;
    }
    void printsIntoAPdf()
    {
        QFETCH(QByteArray, copies);
        QFETCH(int, factor);
        // The default row has no settings file content at all, so it also covers the default
        // paper, while the other rows choose paper row 8.
        Editor e(copies.isEmpty()
                     ? QByteArray()
                     : "[Setting_Print]\r\nPrintBu=" + copies + "\r\nPageSize=8\r\nFontSize=12\r\n");
        QStringList lines;
        for (int i = 0; i < 150; ++i)
            lines << QStringLiteral("line %1").arg(i);
        e->mainText()->setText(lines.join("\r\n"));
        MainSettings settings(e.m_ini, e.iniPath(), e.m_dir.path());
        EditorSettingPrintFrm w(settings, e->mainText(), e.m_window.get());
        QCOMPARE(w.RichTextBox1()->toPlainText().count('\n'), 149);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = e.work() + "/out.pdf";
        printer.setOutputFileName(pdf);
        // The answer counts the pages of all copies together: a document of 3 pages printed three
        // times gives 9.
        const int pages = w.printTo(printer);
        if (factor == 0) {
            QCOMPARE(pages, 0);
            return;
        }
        // 150 lines must need at least two pages per copy, or the page breaks would go untested.
        // The division below then checks that the copies are equally long.
        QVERIFY(pages >= 2 * factor);
        QCOMPARE(pages % factor, 0);
        QCOMPARE(pdfPages(pdf), pages);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: run tools/install-deps");
        const QString text = pdfText(pdf);
        // Every line of the document is printed once per copy, in order.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bline 0\\b"))), factor);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bline 149\\b"))), factor);
        QVERIFY(text.indexOf(QStringLiteral("line 10\n")) < text.indexOf(QStringLiteral("line 11\n")));
        // Without a stored choice the paper is A3, the row 7 that defaultsAndSelection finds
        // selected; row 8 gives A4.
        QCOMPARE(printer.pageLayout().pageSize().id(), copies.isEmpty() ? QPageSize::A3 : QPageSize::A4);
    }
};

// The tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(TstEditorMainPrint)
#include "tst_editormain_print.moc"
