/*
 * Inserts text and selects lines in the editing box of a test host, then compares the box's text,
 * selection start and selection length with expected values. Each test runs between init and
 * cleanup, so it starts with a new host and a new Documents built on it. The functions ending in
 * _data supply rows, and the test of the same name runs once for each row.
 */
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "TestDocumentHost.h"

#include <QTest>

// The program's insertions and line selection on a real editing box.
class TestEditBoxUtilities : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertEditText_data();
    void insertEditText();
    void insertIsOneUndoStep();
    void replaceSelTextSelectsNothing();
    void selectCurrentLine_data();
    void selectCurrentLine();
    void imeMode();

private:
    // Documents is built on a reference to the host, so the host is created first and destroyed
    // last, both here and in cleanup.
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
};

void TestEditBoxUtilities::init()
{
    m_host = std::make_unique<TestDocumentHost>();
    m_documents = std::make_unique<Documents>(*m_host);
}

void TestEditBoxUtilities::cleanup()
{
    m_documents.reset();
    m_host.reset();
}

void TestEditBoxUtilities::insertEditText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("plain") << "<b>" << 1 << "ab<b>XY" << 2 << 3;
    // With a tab count of 1 the tab becomes four spaces, so the selected length is 4 + 1 = 5; with
    // 0 the tab stays one character and the length is 2.
    QTest::newRow("tab expanded and selected") << "\tx" << 1 << "ab    xXY" << 2 << 5;
    QTest::newRow("tab kept") << "\tx" << 0 << "ab\txXY" << 2 << 2;
    // A lone LF goes in as CR+LF and both characters count, giving 1 + 2 + 1 = 4.
    QTest::newRow("line break") << "1\n2" << 1 << "ab1\r\n2XY" << 2 << 4;
    QTest::newRow("empty deletes selection") << "" << 1 << "abXY" << 2 << 0;
}

void TestEditBoxUtilities::insertEditText()
{
    QFETCH(QString, text);
    QFETCH(int, tabCount);
    m_host->tabCount = tabCount;
    m_host->replaceEditorText("abcdXY");
    // Selects "cd", so every row replaces those two characters and leaves "ab" and "XY" around the
    // insertion.
    m_host->setSelection(2, 2);
    EditBoxUtilities::InsertEditText(*m_documents, m_host->editBox(), text, true, false);
    QTEST(m_host->editorText(), "result");
    QTEST(m_host->selStart(), "selStart");
    QTEST(m_host->selLength(), "selLength");
}

void TestEditBoxUtilities::insertIsOneUndoStep()
{
    m_host->replaceEditorText("ab");
    m_host->setSelection(1, 0);
    EditBoxUtilities::InsertEditText(*m_documents, m_host->editBox(), "\t<x>\n</x>", false, true);
    QCOMPARE(m_host->editorText(), QStringLiteral("a    <x>\r\n</x>b"));
    // A single undo must take back the expanded tab and both lines together.
    m_host->editBox()->undo();
    QCOMPARE(m_host->editorText(), QStringLiteral("ab"));
}

void TestEditBoxUtilities::replaceSelTextSelectsNothing()
{
    m_host->replaceEditorText("abc");
    m_host->setSelection(1, 1);
    EditBoxUtilities::ReplaceSelText(*m_documents, m_host->editBox(), "\t", true, false);
    QCOMPARE(m_host->editorText(), QStringLiteral("a    c"));
    QCOMPARE(m_host->selLength(), 0);
    // The caret ends behind the four spaces that replaced "b": 1 + 4 = 5.
    QCOMPARE(m_host->selStart(), 5);
}

void TestEditBoxUtilities::selectCurrentLine_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("caret inside") << 6 << 0 << 5 << 3;
    QTest::newRow("caret at line end") << 8 << 0 << 5 << 3;
    // Positions 2 to 7 touch the first two lines, so the selection grows to 0 to 8: the break
    // between them is included, the one after "def" is not.
    QTest::newRow("over two lines") << 2 << 5 << 0 << 8;
}

void TestEditBoxUtilities::selectCurrentLine()
{
    QFETCH(int, start);
    QFETCH(int, length);
    m_host->replaceEditorText("abc\r\ndef\r\nghi");
    m_host->setSelection(start, length);
    EditBoxUtilities::SelectCurrentLine(m_host->editBox());
    QTEST(m_host->selStart(), "selStart");
    QTEST(m_host->selLength(), "selLength");
}

void TestEditBoxUtilities::imeMode()
{
    EditControl *box = m_host->editBox();
    EditBoxUtilities::SetImeMode(box, 3);
    QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(EditBoxUtilities::imeMode(box), 3);
    EditBoxUtilities::SetImeMode(box, 4);
    QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(m_host->imeMode(), 4);
}

QTEST_MAIN(TestEditBoxUtilities)
#include "tst_editboxutilities.moc"
