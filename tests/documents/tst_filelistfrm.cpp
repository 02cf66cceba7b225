/*
 * Drives the chooser dialog through its two pages, 1 for new documents and 0 for recent files, and
 * checks the rows it lists, the document it opens and the settings it leaves behind. Each test
 * gets its own program folder, host and Documents, and prepares files, recent entries and settings
 * before makeChooser builds and shows the dialog. The outcome is then read from the chooser's
 * visibility and result, the host's editor text and path, and a beep counter.
 */
#include "ChooserList.h"
#include "Documents.h"
#include "FileListFrm.h"
#include "HotButton.h"
#include "RecentFiles.h"
#include "TestDocumentHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>

// The new-document and recent-file chooser on the offscreen platform.
class TestFileListFrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeText_data();
    void sizeText();
    void pagesAndCaptions();
    void formatRowsMarkTemplates();
    void recentRows();
    void okWithoutChoiceBeepsAndStays();
    void recentChoiceOpensDocument();
    void newChoiceStartsDocument();
    void enterInListActsAsOk();
    void iconViewChoice_data();
    void iconViewChoice();
    void iconLabelsStayWhole();
    void reportViewSetting();
    void startUpBox_data();
    void startUpBox();

private:
    std::unique_ptr<FileListFrm> makeChooser(int page);

    // Declared in order of dependence: the host's working folder lies in m_folder, and Documents
    // refers to the host. Reverse destruction, which cleanup repeats by hand, keeps each one alive
    // as long as its user.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    int m_beeps = 0;
};

void TestFileListFrm::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_host = std::make_unique<TestDocumentHost>();
    m_host->setWorkingFolder(m_folder->path(""));
    m_documents = std::make_unique<Documents>(*m_host);
    m_beeps = 0;
}

void TestFileListFrm::cleanup()
{
    m_documents.reset();
    m_host.reset();
    m_folder.reset();
}

std::unique_ptr<FileListFrm> TestFileListFrm::makeChooser(int page)
{
    auto chooser = std::make_unique<FileListFrm>(*m_documents, QIcon());
    // Counts beeps instead of sounding them. The lambda captures this test object, and the chooser
    // also refers to m_documents, so a chooser must be gone before cleanup runs; the tests hold it
    // in a local variable for that reason.
    chooser->beep = [this] { ++m_beeps; };
    chooser->Option1(page)->setChecked(true);
    chooser->show();
    return chooser;
}

void TestFileListFrm::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // A KB is 1000 bytes here, not 1024: 12345 / 1000 = 12.345, shown with two decimals as 12.35.
    // Thousands of KB get a comma, as in the 1,234.57 row.
    QTest::newRow("12,345") << qint64(12345) << "12.35KB";
    QTest::newRow("empty") << qint64(0) << "0.00KB";
    QTest::newRow("1,234,567") << qint64(1234567) << "1,234.57KB";
}

void TestFileListFrm::sizeText()
{
    QFETCH(qint64, bytes);
    QTEST(FileListFrm::sizeText(bytes), "text");
}

void TestFileListFrm::pagesAndCaptions()
{
    auto chooser = makeChooser(1);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("新規作成"));
    QVERIFY(chooser->FormatView()->isVisible());
    QVERIFY(!chooser->FileView()->isVisible());
    chooser->Option1(0)->setChecked(true);
    QCOMPARE(chooser->windowTitle(), QStringLiteral("最近使用したﾌｧｲﾙ"));
    QVERIFY(chooser->FileView()->isVisible());
    QVERIFY(!chooser->FormatView()->isVisible());
    // Focus may arrive only once events have been processed, so this polls instead of checking
    // once.
    QTRY_VERIFY(chooser->HotButton1(0)->innerButton()->hasFocus());
}

void TestFileListFrm::formatRowsMarkTemplates()
{
    // The number in the file name is the row it belongs to: files 2 and 14 give rows 2 and 14 the
    // circle in column 3, while row 3, without a file, shows the cross. Both files must exist
    // before the chooser is made, because the list is not filled again later.
    m_folder->write("DataFiles/NewData2.fmtdat", "x");
    m_folder->write("DataFiles/NewData14.fmtdat", "x");
    auto chooser = makeChooser(1);
    ChooserList *list = chooser->FormatView();
    QCOMPARE(list->model()->rowCount(), 15);
    QCOMPARE(list->cellText(0, 0), QStringLiteral("白紙"));
    QCOMPARE(list->cellText(11, 1), QStringLiteral("(指定)"));
    QCOMPARE(list->cellText(2, 3), QStringLiteral("◯"));
    QCOMPARE(list->cellText(14, 3), QStringLiteral("◯"));
    QCOMPARE(list->cellText(3, 3), QStringLiteral("×"));
    // Switching pages fills a list once only.
    chooser->Option1(0)->setChecked(true);
    chooser->Option1(1)->setChecked(true);
    QCOMPARE(list->model()->rowCount(), 15);
}

void TestFileListFrm::recentRows()
{
    const QString a = m_folder->write("a.txt", QByteArray(12345, 'a'));
    const QString b = m_folder->write("b.txt", "");
    DocumentSettings::write(SettingKeys::recentFile(0), a);
    // Five slots give three rows: the "Empty!!" marker and the blank entry are skipped without
    // ending the scan, so slot 4 still appears, as row 2.
    DocumentSettings::write(SettingKeys::recentFile(1), "Empty!!");
    DocumentSettings::write(SettingKeys::recentFile(2), "/gone/old.htm");
    DocumentSettings::write(SettingKeys::recentFile(3), "");
    DocumentSettings::write(SettingKeys::recentFile(4), b);
    auto chooser = makeChooser(0);
    ChooserList *list = chooser->FileView();
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->cellText(0, 0), QStringLiteral("a.txt"));
    QCOMPARE(list->cellText(0, 2), QStringLiteral("12.35KB"));
    QCOMPARE(list->cellText(0, 3), a);
    QVERIFY(!list->cellText(0, 1).isEmpty());
    // A path whose file is missing keeps its row and name, with question marks in place of the
    // details that would come from the file.
    QCOMPARE(list->cellText(1, 0), QStringLiteral("old.htm"));
    QCOMPARE(list->cellText(1, 1), QStringLiteral("???"));
    QCOMPARE(list->cellText(1, 2), QStringLiteral("???KB"));
    // An existing file of zero bytes shows a real size, unlike a missing one.
    QCOMPARE(list->cellText(2, 2), QStringLiteral("0.00KB"));
    // Three rows yield a single file icon, so the count does not follow the number of rows.
    QCOMPARE(chooser->fileIconCount(), 1);
}

void TestFileListFrm::okWithoutChoiceBeepsAndStays()
{
    auto chooser = makeChooser(0);
    chooser->HotButton1_Click(0);
    QCOMPARE(m_beeps, 1);
    QVERIFY(chooser->isVisible());
    // Each page has its own list, so the check is repeated on the other page; the counter runs on
    // from 1 to 2.
    chooser->Option1(1)->setChecked(true);
    chooser->HotButton1_Click(0);
    QCOMPARE(m_beeps, 2);
    QVERIFY(chooser->isVisible());
}

void TestFileListFrm::recentChoiceOpensDocument()
{
    const QString path = m_folder->write("page.htm", "<p>\r\n");
    // The latest registration is listed first, so the missing file, registered before the other,
    // ends up in row 1 and the existing one in row 0.
    RecentFiles::RegisterRecentFile("/gone/missing.htm");
    RecentFiles::RegisterRecentFile(path);
    auto chooser = makeChooser(0);
    chooser->FileView()->selectRow(1);
    chooser->HotButton1_Click(0);
    // A failed open reports through the host and leaves the chooser up, so another row can be
    // picked in the same dialog.
    QVERIFY(chooser->isVisible());
    QCOMPARE(m_host->lastMessage(), QStringLiteral("ﾌｧｲﾙ \"/gone/missing.htm\" が見付かりません"));
    chooser->FileView()->selectRow(0);
    chooser->HotButton1_Click(0);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(chooser->result(), int(QDialog::Accepted));
    // The file's final line break does not appear as an extra empty line in the editor.
    QCOMPARE(m_host->editorText(), QStringLiteral("<p>"));
}

void TestFileListFrm::newChoiceStartsDocument()
{
    m_folder->write("DataFiles/NewData4.fmtdat", "body {\r\n\t\r\n}\r\n");
    auto chooser = makeChooser(1);
    chooser->FormatView()->selectRow(11);
    // Row 11 is the one marked "(指定)". With no input answer held by the host, OK must leave the
    // chooser open and start nothing.
    m_host->inputAnswer.reset();
    chooser->HotButton1_Click(0);
    QVERIFY(chooser->isVisible());
    chooser->FormatView()->selectRow(4);
    chooser->HotButton1_Click(0);
    QVERIFY(!chooser->isVisible());
    // The template for row 4 passes through the same kind of conversion as inserted text: its tab
    // becomes four spaces. The last CR+LF is dropped.
    QCOMPARE(m_host->editorText(), QStringLiteral("body {\r\n    \r\n}"));
    // The new document gets an untitled name in the working folder, with the extension that
    // belongs to the chosen row.
    QCOMPARE(m_host->documentPath(), m_host->workingFolder() + QStringLiteral("/無題.css"));
}

void TestFileListFrm::enterInListActsAsOk()
{
    auto chooser = makeChooser(1);
    chooser->FormatView()->selectRow(1);
    // The key goes to the view inside the list, where a person's focus would be, so the list has
    // to pass Enter on to the chooser.
    QTest::keyClick(chooser->FormatView()->currentView(), Qt::Key_Return);
    QTRY_VERIFY(!chooser->isVisible());
    QVERIFY(m_host->documentPath().endsWith(QStringLiteral("/無題.txt")));
}

// The default large-icon view, chosen with the mouse and the keyboard as a
// person does: a click, then OK or Enter, or a double click.
void TestFileListFrm::iconViewChoice_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("how");
    // Crosses both pages with three ways of choosing, which makes six rows; the page is part of
    // each row name so that a failure can be placed.
    for (int page : {1, 0}) {
        const char *name = page == 1 ? "new" : "recent";
        QTest::addRow("%s: click, OK", name) << page << "ok";
        QTest::addRow("%s: double click", name) << page << "double click";
        QTest::addRow("%s: click, Enter", name) << page << "enter";
    }
}

void TestFileListFrm::iconViewChoice()
{
    QFETCH(int, page);
    QFETCH(QString, how);
    const QString recent = m_folder->write("page.htm", "<p>\r\n");
    // Registered first and therefore listed second, at index 1. The wanted file is thus not the
    // top row, and a chooser that simply took the first entry would fail.
    RecentFiles::RegisterRecentFile(recent);
    RecentFiles::RegisterRecentFile(m_folder->write("other.htm", "<b>\r\n"));
    auto chooser = makeChooser(page);
    // Keyboard focus needs an active window; without this wait the Enter rows could fail on timing
    // alone.
    QVERIFY(QTest::qWaitForWindowActive(chooser.get()));
    ChooserList *list = page == 1 ? chooser->FormatView() : chooser->FileView();
    QVERIFY(!list->isReportView());
    auto *view = qobject_cast<QAbstractItemView *>(list->currentView());
    // visualRect gives viewport coordinates, which is why the mouse events below are sent to the
    // viewport and not to the view itself.
    QVERIFY(view);
    // Format 5 (a C source) or the older of the two recent files.
    const QPoint spot = view->visualRect(list->model()->index(page == 1 ? 5 : 1, 0)).center();
    if (how == "double click") {
        // What the window system delivers for a double click: a click, a
        // press, the double click, a release.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, spot);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
        if (how == "ok") {
            QTest::mouseClick(chooser->HotButton1(0)->innerButton(), Qt::LeftButton);
        } else {
            // The key is sent only after the click has moved focus to the view.
            QTRY_COMPARE(QApplication::focusWidget(), view);
            QTest::keyClick(view, Qt::Key_Return);
        }
    }
    QTRY_VERIFY(!chooser->isVisible());
    // A beep would mean that OK ran without a choice, so zero shows that the click had already
    // selected the item.
    QCOMPARE(m_beeps, 0);
    QCOMPARE(chooser->result(), int(QDialog::Accepted));
    QCOMPARE(m_host->documentPath(),
             page == 1 ? m_host->workingFolder() + QStringLiteral("/無題.c") : recent);
}

// Each label of the icon view shows on one line, however the view's font
// measures it, so no label is broken inside a word.
void TestFileListFrm::iconLabelsStayWhole()
{
    auto chooser = makeChooser(1);
    ChooserList *list = chooser->FormatView();
    auto *view = qobject_cast<QAbstractItemView *>(list->currentView());
    QVERIFY(view);
    const QFontMetrics metrics = view->fontMetrics();
    // The first row serves as the measure: a label wrapped onto a second line would make its cell
    // taller than this one.
    const int firstHeight = view->visualRect(list->model()->index(0, 0)).height();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString label = list->cellText(row, 0);
        const QRect cell = view->visualRect(list->model()->index(row, 0));
        QVERIFY2(cell.width() >= metrics.horizontalAdvance(label), qPrintable(label));
        QVERIFY2(cell.height() == firstHeight, qPrintable(label));
    }
}

void TestFileListFrm::reportViewSetting()
{
    // Stored before the chooser is built, since the box and both lists are expected to start out
    // from this value.
    DocumentSettings::write(SettingId::ViweS, "1");
    auto chooser = makeChooser(1);
    QVERIFY(chooser->Check2()->isChecked());
    QVERIFY(chooser->FormatView()->isReportView());
    QVERIFY(chooser->FileView()->isReportView());
    // One box switches both lists, including the one on the hidden page.
    chooser->Check2()->setChecked(false);
    QVERIFY(!chooser->FormatView()->isReportView());
    QVERIFY(!chooser->FileView()->isReportView());
    chooser->HotButton1_Click(1);
    QCOMPARE(DocumentSettings::value(SettingId::ViweS), QStringLiteral("0"));
}

void TestFileListFrm::startUpBox_data()
{
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<bool>("touched");
    QTest::addColumn<QString>("stored");
    // The stored value starts as "1", so a greyed box that nobody touches must leave it alone, and
    // only an explicit clearing turns it into "0".
    QTest::newRow("greyed, untouched") << true << false << "1";
    QTest::newRow("greyed, cleared") << true << true << "0";
    QTest::newRow("from menu") << false << false << "1";
}

void TestFileListFrm::startUpBox()
{
    QFETCH(bool, greyed);
    QFETCH(bool, touched);
    DocumentSettings::write(SettingId::WinF, "1");
    auto chooser = makeChooser(0);
    QCOMPARE(chooser->Check1()->checkState(), Qt::Checked);
    // Greying comes before the user's change, so the "cleared" row tests that an unchecked state
    // set afterwards still counts.
    if (greyed)
        chooser->greyStartUpBox();
    if (touched)
        chooser->Check1()->setCheckState(Qt::Unchecked);
    // The setting is read after the dialog closes without OK, so the box's state must be kept on
    // this way out too.
    chooser->close();
    QTEST(DocumentSettings::value(SettingId::WinF), "stored");
}

QTEST_MAIN(TestFileListFrm)
#include "tst_filelistfrm.moc"
