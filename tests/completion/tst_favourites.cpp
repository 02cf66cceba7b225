/*
 * Checks the favourites at two levels: the list itself with its file, and the palette window that
 * edits it. List tests call FavouriteList directly and compare entries, outcomes and what load()
 * reads back. Palette tests get the window from a CompletionController and look at its combo box,
 * the editing box and the file. The file is read when the palette is created and written when it
 * is unloaded, so changes in between exist only in memory. Every test starts with a new fixture
 * folder.
 */
#include "CompletionController.h"
#include "CompletionFixture.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "FabFrm.h"
#include "FavouriteList.h"
#include "LogLines.h"
#include "NumberedListFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

// A host without a window. It collects failure reports for the tests to inspect and leaves the
// completion switches at their defaults. Tests declare it before the controller, so it outlives
// the controller that refers to it.
class FabHost : public CompletionHost
{
public:
    EditControl box;
    // The interface asks for a changeable box from a const method, and the box is a direct member
    // here, hence the cast.
    EditControl *completionBox() const override { return const_cast<EditControl *>(&box); }
    // The document's read-only state; the box follows it.
    bool readOnly = false;
    bool isDocumentReadOnly() const override { return readOnly; }
    CompletionSwitches completionSwitches() const override { return {}; }
    void reportFailure(const QString &text) override { failures.append(text); }
    QStringList failures;
    // Each tab becomes exactly four blanks whatever its column, which keeps the expected texts
    // easy to count. The replacement works on a copy, so the caller's text keeps its tabs.
    QString tabToSpace(const QString &text) const override
    {
        return QString(text).replace(u'\t', QStringLiteral("    "));
    }
};

class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void registerText_data();
    void registerText();
    void removeLeavesTopEntry();
    void insertMovesOnlyRegistrableText_data();
    void insertMovesOnlyRegistrableText();
    void saveNumbersWithoutGaps();
    void loadStopsAtAGap();
    void saveMakesAMissingFolder();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

    void paletteInsertsAndRemembers();
    void paletteTakesTheSelectionsFirstLine();
    void paletteRefusesReadOnly();
    void paletteMessages();
    void paletteWritesOnlyWhenUnloaded();

private:
    // Usable only between init() and cleanup(), while m_fixture is set.
    QString fabPath() const { return m_fixture->dataFile(QStringLiteral("FabStr.lib")); }
    std::unique_ptr<CompletionFixture> m_fixture;
};

void TestFavourites::init()
{
    m_fixture = std::make_unique<CompletionFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestFavourites::cleanup()
{
    m_fixture.reset();
}

// Registering removes every equal entry and then puts the text on top: "a" into a, b, a gives a,
// b. The comparison respects case. A refused text leaves the list as it was, and the limit lies
// between 255 and 256 characters.
void TestFavourites::registerText_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("after");
    using O = FavouriteList::Outcome;
    QTest::newRow("new text on top") << QStringList{"a"} << "b" << int(O::Done) << QStringList{"b", "a"};
    QTest::newRow("existing moves up, never twice")
        << QStringList{"a", "b", "a"} << "a" << int(O::Done) << QStringList{"a", "b"};
    QTest::newRow("case differs: another entry")
        << QStringList{"a"} << "A" << int(O::Done) << QStringList{"A", "a"};
    QTest::newRow("empty beeps") << QStringList{"a"} << "" << int(O::Beep) << QStringList{"a"};
    QTest::newRow("255 characters register")
        << QStringList{} << QString(255, u'x') << int(O::Done) << QStringList{QString(255, u'x')};
    QTest::newRow("256 characters refused")
        << QStringList{} << QString(256, u'x') << int(O::TooLong) << QStringList{};
    QTest::newRow("line break refused") << QStringList{} << "a\r\nb" << int(O::HasLineBreak) << QStringList{};
    QTest::newRow("lone LF refused") << QStringList{} << "a\nb" << int(O::HasLineBreak) << QStringList{};
}

void TestFavourites::registerText()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(QStringList, after);
    FavouriteList list(before);
    QCOMPARE(int(list.registerText(text)), outcome);
    QCOMPARE(list.entries(), after);
}

// The second argument receives the entry now on top, for the caller to show. Removing "a" from a,
// b, a takes out both copies and yields "b", and removing the last entry yields an empty text.
// Beep leaves the argument alone.
void TestFavourites::removeLeavesTopEntry()
{
    FavouriteList list({u"a"_qs, u"b"_qs, u"a"_qs});
    QString top = u"unchanged"_qs;
    QCOMPARE(list.removeText(QString(), &top), FavouriteList::Outcome::Beep);
    QCOMPARE(top, u"unchanged"_qs);
    QCOMPARE(list.removeText(u"a"_qs, &top), FavouriteList::Outcome::Done);
    QCOMPARE(list.entries(), QStringList{u"b"_qs});
    QCOMPARE(top, u"b"_qs);
    list.removeText(u"b"_qs, &top);
    QVERIFY(list.entries().isEmpty());
    QCOMPARE(top, QString());
}

void TestFavourites::insertMovesOnlyRegistrableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("short text") << "b" << QStringList{"b", "a"};
    QTest::newRow("256 characters stay out") << QString(256, u'y') << QStringList{"a"};
    QTest::newRow("line break stays out") << "x\r\ny" << QStringList{"a"};
}

// Unlike registerText(), noteInserted() reports Done even when the text is too long or has a line
// break, because the insertion itself is valid and only the remembering is skipped. An empty text
// gives Closed.
void TestFavourites::insertMovesOnlyRegistrableText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    FavouriteList list({u"a"_qs});
    QCOMPARE(list.noteInserted(text), FavouriteList::Outcome::Done);
    QCOMPARE(list.entries(), after);
    QCOMPARE(list.noteInserted(QString()), FavouriteList::Outcome::Closed);
}

void TestFavourites::saveNumbersWithoutGaps()
{
    m_fixture->writeData(QStringLiteral("FabStr.lib"), {u"[Other]"_qs, u"k=v"_qs, u"[FabStr]"_qs,
                                                        u"FabStr000=old"_qs, u"FabStr007=stale"_qs});
    // An entry CP932 cannot hold is left out rather than leaving a gap.
    const FavouriteList list({u"一"_qs, QString::fromUtf8("😀"), u"three"_qs});
    // The result is false because one entry was dropped, yet the rest is written. "three" moves up
    // to number 001, the old 007 disappears, and the section [Other] is kept.
    QVERIFY(!list.save(fabPath()));
    const NumberedListFile file(fabPath());
    QCOMPARE(file.value(u"FabStr"_qs, u"FabStr000"_qs), u"一"_qs);
    QCOMPARE(file.value(u"FabStr"_qs, u"FabStr001"_qs), u"three"_qs);
    QCOMPARE(file.value(u"FabStr"_qs, u"FabStr007"_qs), QString());
    QCOMPARE(file.value(u"Other"_qs, u"k"_qs), u"v"_qs);
    QCOMPARE(FavouriteList::load(fabPath()).entries(), (QStringList{u"一"_qs, u"three"_qs}));
}

// Loading counts up from 000 and ends at the first empty value, so "c" at 002 is not reached. This
// is why save() has to number without gaps. A file that does not exist gives an empty list.
void TestFavourites::loadStopsAtAGap()
{
    m_fixture->writeData(QStringLiteral("FabStr.lib"),
                         {u"[FabStr]"_qs, u"FabStr000=a"_qs, u"FabStr001="_qs, u"FabStr002=c"_qs});
    QCOMPARE(FavouriteList::load(fabPath()).entries(), QStringList{u"a"_qs});
    QVERIFY(FavouriteList::load(fabPath() + u"x"_qs).entries().isEmpty());
}

void TestFavourites::saveMakesAMissingFolder()
{
    // Removes the folder the fixture made, so the save succeeds only if it creates the folder
    // again.
    QVERIFY(QDir(m_fixture->programFolder() + u"/DataFiles"_qs).removeRecursively());
    QVERIFY(FavouriteList({u"a"_qs}).save(fabPath()));
    QCOMPARE(FavouriteList::load(fabPath()).entries(), QStringList{u"a"_qs});
}

void TestFavourites::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("closeCommand"); // else the main window unloads the palette
    QTest::newRow("close command") << true;
    QTest::newRow("unloaded with the main window") << false;
}

// Both ways of unloading must report the lost list exactly once to the host and once in the log,
// each time with the file's path.
void TestFavourites::failedSaveIsReported()
{
    QFETCH(bool, closeCommand);
    // A file where the folder should be: the folder cannot be made.
    const QString folder = m_fixture->programFolder() + u"/DataFiles"_qs;
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FabHost host;
    // Created before the controller so that it is already listening when the save fails.
    const LogLines log;
    CompletionController controller(host);
    FabFrm *fab = controller.fabFrm();
    fab->popUp();
    fab->combo()->setEditText(u"kept"_qs);
    fab->MenuSub_Click(FabFrm::Register);
    if (closeCommand) {
        fab->MenuSub_Click(FabFrm::Close);
        // The close command unloads the palette through the event loop, so the test polls.
        // Deferred deletions are then run explicitly, so that nothing is pending when the reports
        // are counted. unloadFabFrm() needs no such wait.
        QTRY_VERIFY(!controller.fabFrmLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        controller.unloadFabFrm();
    }
    QCOMPARE(host.failures.size(), 1);
    QVERIFY(host.failures[0].startsWith(u"文字列のお気に入りを保存できませんでした"_qs));
    QVERIFY(host.failures[0].contains(fabPath()));
    const QStringList logged = log.of(u"quorvel.editor.completion"_qs);
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged[0].contains(fabPath()), qPrintable(logged[0]));
}

void TestFavourites::paletteInsertsAndRemembers()
{
    m_fixture->writeData(QStringLiteral("FabStr.lib"),
                         {u"[FabStr]"_qs, u"FabStr000=one"_qs, u"FabStr001=two"_qs});
    FabHost host;
    host.box.setText(u"ab"_qs);
    host.box.setSelStart(1);
    CompletionController controller(host);
    FabFrm *fab = controller.fabFrm();
    QCOMPARE(fab->combo()->count(), 2);
    fab->popUp();
    QCOMPARE(fab->combo()->currentText(), QString());
    fab->combo()->setEditText(u"two\tx"_qs);
    QTest::keyClick(fab->combo()->lineEdit(), Qt::Key_Tab);
    QVERIFY(!fab->isVisible());
    // The text goes in at caret 1, between "a" and "b", with its tab turned into four blanks, and
    // stays selected. The list remembers it with the tab, so it is a new entry next to "two".
    QCOMPARE(host.box.text(), u"atwo    xb"_qs);
    QCOMPARE(host.box.selText(), u"two    x"_qs);
    QCOMPARE(fab->favourites().entries(), (QStringList{u"two\tx"_qs, u"one"_qs, u"two"_qs}));
    QCOMPARE(fab->combo()->currentText(), QString());
    // The text last typed comes back at the next opening.
    host.box.setSelStart(0);
    fab->combo()->setEditText(u"draft"_qs);
    fab->hide();
    fab->popUp();
    QCOMPARE(fab->combo()->currentText(), u"draft"_qs);
}

void TestFavourites::paletteTakesTheSelectionsFirstLine()
{
    FabHost host;
    host.box.setText(u"first\r\nsecond"_qs);
    // Nine characters from index 2 cover "rst", the CR, the LF and "seco". Only the part before
    // the line break is offered, since an entry cannot hold one.
    host.box.select(2, 9);
    CompletionController controller(host);
    controller.fabFrm()->popUp();
    QCOMPARE(controller.fabFrm()->combo()->currentText(), u"rst"_qs);
}

// A refused insertion keeps the palette open with its message. With an empty text there is nothing
// to refuse, so the same command hides the palette although the box is still read-only.
void TestFavourites::paletteRefusesReadOnly()
{
    FabHost host;
    host.box.setText(u"ab"_qs);
    host.readOnly = true;
    host.box.setReadOnly(true);
    CompletionController controller(host);
    FabFrm *fab = controller.fabFrm();
    fab->popUp();
    fab->combo()->setEditText(u"x"_qs);
    fab->MenuSub_Click(FabFrm::Insert);
    QCOMPARE(fab->message(), u"読み取り専用ﾌｧｲﾙは変更できません"_qs);
    QVERIFY(fab->isVisible());
    QCOMPARE(host.box.text(), u"ab"_qs);
    // Typing hides the message line again.
    fab->combo()->setEditText(u"xy"_qs);
    QCOMPARE(fab->message(), QString());
    // An empty text only hides the palette.
    fab->combo()->setEditText(QString());
    fab->MenuSub_Click(FabFrm::Insert);
    QVERIFY(!fab->isVisible());
}

// The refused text adds no entry, so the count is 1 after "keep" is registered. Registering and
// deleting both clear the edit line when they succeed.
void TestFavourites::paletteMessages()
{
    FabHost host;
    CompletionController controller(host);
    FabFrm *fab = controller.fabFrm();
    fab->popUp();
    fab->combo()->setEditText(QString(256, u'z'));
    fab->MenuSub_Click(FabFrm::Register);
    QCOMPARE(fab->message(), u"256以上は登録できません"_qs);
    fab->combo()->setEditText(u"keep"_qs);
    fab->MenuSub_Click(FabFrm::Register);
    QCOMPARE(fab->combo()->count(), 1);
    QCOMPARE(fab->combo()->currentText(), QString());
    fab->combo()->setEditText(u"keep"_qs);
    fab->MenuSub_Click(FabFrm::Delete);
    QCOMPARE(fab->combo()->count(), 0);
    QCOMPARE(fab->combo()->currentText(), QString());
}

// Hiding the palette is not unloading it: after hide() the file still holds only "one", although
// "new" is already in the list.
void TestFavourites::paletteWritesOnlyWhenUnloaded()
{
    m_fixture->writeData(QStringLiteral("FabStr.lib"), {u"[FabStr]"_qs, u"FabStr000=one"_qs});
    FabHost host;
    CompletionController controller(host);
    FabFrm *fab = controller.fabFrm();
    fab->popUp();
    fab->combo()->setEditText(u"new"_qs);
    fab->MenuSub_Click(FabFrm::Register);
    fab->hide();
    QCOMPARE(FavouriteList::load(fabPath()).entries(), QStringList{u"one"_qs});
    // Esc is the close command: the palette goes and writes its list.
    fab->popUp();
    QTest::keyClick(fab->combo()->lineEdit(), Qt::Key_Escape);
    // Waits for the unload and its deferred deletion before reading the file, because the list is
    // written on the way out.
    QTRY_VERIFY(!controller.fabFrmLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FavouriteList::load(fabPath()).entries(), (QStringList{u"new"_qs, u"one"_qs}));
    // Opened again, it reads the file afresh.
    QCOMPARE(controller.fabFrm()->combo()->count(), 2);
}

// As the test class is declared in this .cpp, its moc output must be included here, after the
// class.
QTEST_MAIN(TestFavourites)
#include "tst_favourites.moc"
