/*
 * Checks the dictionary editor through its rows, status text, saved files and the path it leaves
 * in the settings file. Each test row starts in a fresh folder holding a three-word dictionary but
 * no settings file, so the window loads that dictionary only if writeSetting runs before open.
 * Calls that raise a dialog block until it is answered, so answer and chooseFile queue their
 * handlers first. After each row, cleanup fails the test if a modal window is still open or a
 * queued handler was never used.
 */
#include "CommonSettings.h"
#include "DovrelSetFrm.h"
#include "HotButton.h"
#include "ListHeaderStyle.h"
#include "ModalDriver.h"
#include "TestFiles.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Drives the dictionary editor's window as a user would, on real widgets.
class TestDovrelSetFrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startWithoutDictionary();
    void startLoadsSortedDictionary();
    void keywordOfOtherCaseUpdatesRow();
    void editButtonsNeedKeyword_data();
    void editButtonsNeedKeyword();
    void deleteRemovesRow();
    void entryThatWouldChangeIsRefused_data();
    void entryThatWouldChangeIsRefused();
    void closingHandsBackFile_data();
    void closingHandsBackFile();
    void saveQuestionCancelledSaveKeepsWindow();
    void saveQuestionSavesThenCloses();
    void failedSaveIsReportedNotCompleted();
    void saveOverExistingAsksFirst();
    void newListForgetsFile();
    void headerFlatTwiceKeepsGrowing();

private:
    std::unique_ptr<DovrelSetFrm> open();
    QString setting() const;
    void writeSetting(const QString &path) const;
    static QString buttonText(QWidget *modal, QMessageBox::StandardButton which);
    static void answer(QMessageBox::StandardButton which, QString *seen = nullptr);
    static void chooseFile(const QString &path);
    static QStringList keywords(const DovrelSetFrm &w);
    void type(DovrelSetFrm &w, const QString &keyword, const QString &hint);

    // Held by pointer so that init can replace it; the old folder is deleted with its object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only a path until writeSetting or the window itself creates the file.
    QString m_ini;
    QString m_dict;
};

// Qt Test calls this before every test function and again before every data row.
void TestDovrelSetFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_ini = m_dir->filePath(QStringLiteral("Quorvo.ini"));
    // The numbers tie hints to keywords: 001 is pear and green, 002 Apple and red, 003 fig and
    // purple. The file is not in alphabetical order, so the sorted list on screen shows that
    // loading sorts.
    m_dict = TestFiles::write(m_dir->path(), QStringLiteral("words.qdc"),
                              "[TITLE]\r\nTITLE=Words\r\n[KEY]\r\n001=pear\r\n002=Apple\r\n003=fig\r\n"
                              "[HINTS]\r\n001=green\r\n002=red\r\n003=purple\r\n");
    QVERIFY(!m_dict.isEmpty());
}

void TestDovrelSetFrm::cleanup()
{
    // Waits for a dialog that is still closing before the handlers are counted.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // A handler left over means that an expected dialog never came. The call also deletes it, so
    // it cannot answer a dialog of the next test.
    QCOMPARE(dropPendingDialogHandlers(), 0);
}

// The window reads the settings file on its way up, so anything written there later is not seen by
// this instance.
std::unique_ptr<DovrelSetFrm> TestDovrelSetFrm::open()
{
    auto w = std::make_unique<DovrelSetFrm>(m_ini);
    w->show();
    return w;
}

// The default "<missing>" tells an absent key from a key stored with an empty value, which comes
// back as an empty string.
QString TestDovrelSetFrm::setting() const
{
    return CommonSettings().GetINIex(2, m_ini, QStringLiteral("DOVREL"), QStringLiteral("FILE"),
                                     QStringLiteral("<missing>"));
}

void TestDovrelSetFrm::writeSetting(const QString &path) const
{
    QVERIFY(CommonSettings().SetINIex(2, m_ini, QStringLiteral("DOVREL"), QStringLiteral("FILE"), path));
}

// Returns at once; the box is answered later, from the event loop of the call that raises it. The
// string behind seen must live until then, and the box must have the button asked for.
void TestDovrelSetFrm::answer(QMessageBox::StandardButton which, QString *seen)
{
    whenDialogShows<QMessageBox>([which, seen](QMessageBox *box) {
        // The text is copied before the click, because the click ends the box.
        if (seen)
            *seen = box->text();
        box->button(which)->click();
    });
}

void TestDovrelSetFrm::chooseFile(const QString &path)
{
    chooseInFileDialog(path);
}

QStringList TestDovrelSetFrm::keywords(const DovrelSetFrm &w)
{
    QStringList list;
    for (const DictionaryEntry &e : w.entries())
        list.append(e.keyword);
    return list;
}

// The keyword is typed key by key so that the window reacts as it does to a user. The hint follows
// because a known keyword fills the hint field by itself; a null hint leaves that filled text in
// place. It is set whole, as a typed tab would move the focus instead of entering the text.
void TestDovrelSetFrm::type(DovrelSetFrm &w, const QString &keyword, const QString &hint)
{
    w.KeyText->clear();
    QTest::keyClicks(w.KeyText, keyword);
    if (!hint.isNull())
        w.HintsText->setText(hint);
}

void TestDovrelSetFrm::startWithoutDictionary()
{
    auto w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral("ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定 - SDovrel"));
    QCOMPARE(w->statusText(), QStringLiteral("定義ﾌｧｲﾙが見つかりません"));
    QCOMPARE(w->List->topLevelItemCount(), 0);
    QVERIFY(w->FileText->text().isEmpty());
    // With no keyword entered there is nothing to add, so the button starts disabled.
    QVERIFY(!w->Command1[0]->Enabled());
    QVERIFY(!w->ListChanged());
}

void TestDovrelSetFrm::startLoadsSortedDictionary()
{
    writeSetting(m_dict);
    auto w = open();
    QCOMPARE(keywords(*w), (QStringList{"Apple", "fig", "pear"}));
    // The first row is Apple after sorting, and its hint red has moved with it from second place
    // in the file.
    QCOMPARE(w->List->topLevelItem(0)->text(1), QStringLiteral("red"));
    QCOMPARE(w->NameText->text(), QStringLiteral("Words"));
    QCOMPARE(w->FileText->text(), m_dict);
    QCOMPARE(w->statusText(), QStringLiteral("定義ﾌｧｲﾙの読み込みが完了しました(全3件)"));
}

void TestDovrelSetFrm::keywordOfOtherCaseUpdatesRow()
{
    writeSetting(m_dict);
    auto w = open();
    // FIG matches the stored fig without regard to case: the button turns to update, the hint
    // purple is fetched and delete becomes available.
    type(*w, QStringLiteral("FIG"), QString());
    QCOMPARE(w->Command1[0]->Caption(), QStringLiteral("更新"));
    QCOMPARE(w->HintsText->text(), QStringLiteral("purple"));
    QVERIFY(w->Command1[1]->Enabled());
    w->HintsText->setText(QStringLiteral("sweet"));
    QTest::mouseClick(w->Command1[0]->innerButton(), Qt::LeftButton);
    // Still three rows: the entry was replaced in place and took the newly typed spelling.
    QCOMPARE(keywords(*w), (QStringList{"Apple", "FIG", "pear"}));
    QCOMPARE(w->List->topLevelItem(1)->text(1), QStringLiteral("sweet"));
    QCOMPARE(w->statusText(), QStringLiteral("ｷｰﾜｰﾄﾞ'FIG'の情報を更新しました"));
    QVERIFY(w->ListChanged());

    // An unknown keyword turns the button back to new and disables delete.
    type(*w, QStringLiteral("banana"), QStringLiteral("yellow"));
    QCOMPARE(w->Command1[0]->Caption(), QStringLiteral("新規"));
    QVERIFY(!w->Command1[1]->Enabled());
    w->Command1_Click(0);
    // Added rows wait at the end until the next sort.
    QCOMPARE(keywords(*w), (QStringList{"Apple", "FIG", "pear", "banana"}));
    QCOMPARE(w->statusText(), QStringLiteral("ｷｰﾜｰﾄﾞ'banana'を新しく追加しました"));
    QCOMPARE(w->List->currentItem()->text(0), QStringLiteral("banana"));
    // The keyword just added now exists, so a second click would update it.
    QCOMPARE(w->Command1[0]->Caption(), QStringLiteral("更新"));

    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself.
    QTest::mouseClick(w->List->viewport(), Qt::LeftButton, {},
                      w->List->visualItemRect(w->List->topLevelItem(0)).center());
    QCOMPARE(w->KeyText->text(), QStringLiteral("Apple"));
    QCOMPARE(w->HintsText->text(), QStringLiteral("red"));
    QVERIFY(w->statusText().isEmpty());
}

void TestDovrelSetFrm::editButtonsNeedKeyword_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("add") << 0;
    QTest::newRow("delete") << 1;
    QTest::newRow("clear") << 2;
}

void TestDovrelSetFrm::editButtonsNeedKeyword()
{
    QFETCH(int, index);
    auto w = open();
    w->HintsText->setText(QStringLiteral("kept"));
    // Called directly, since a mouse click on a disabled button would never reach the method. The
    // method has to refuse an empty keyword by itself, and clear must not wipe the hint either.
    w->Command1_Click(index);
    QCOMPARE(w->statusText(), QStringLiteral("空白は編集できません"));
    QCOMPARE(w->HintsText->text(), QStringLiteral("kept"));
    QCOMPARE(w->List->topLevelItemCount(), 0);
}

void TestDovrelSetFrm::entryThatWouldChangeIsRefused_data()
{
    // A file reader trims blanks and tabs at the ends of a value.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("hint");
    QTest::newRow("blank before the keyword") << " fig"
                                              << "x";
    QTest::newRow("tab after the hint") << "kiwi"
                                        << "green\t";
}

void TestDovrelSetFrm::entryThatWouldChangeIsRefused()
{
    QFETCH(QString, keyword);
    QFETCH(QString, hint);
    writeSetting(m_dict);
    auto w = open();
    // With its blank trimmed, " fig" would hit the existing fig row; the checks below make sure
    // that its hint is still purple and not x.
    type(*w, keyword, hint);
    QString seen;
    answer(QMessageBox::Ok, &seen);
    w->Command1_Click(0);
    QCOMPARE(seen, QStringLiteral("ｷｰﾜｰﾄﾞとﾋﾝﾄの前後には空白を入れられません"));
    QCOMPARE(keywords(*w), (QStringList{"Apple", "fig", "pear"}));
    QCOMPARE(w->List->topLevelItem(1)->text(1), QStringLiteral("purple"));
    // A refused entry must not count as a change, or closing would ask to save.
    QVERIFY(!w->ListChanged());
}

void TestDovrelSetFrm::deleteRemovesRow()
{
    writeSetting(m_dict);
    auto w = open();
    // The null hint leaves what the window fetched for pear; the deletion then empties both
    // fields.
    type(*w, QStringLiteral("pear"), QString());
    w->Command1_Click(1);
    QCOMPARE(keywords(*w), (QStringList{"Apple", "fig"}));
    QVERIFY(w->KeyText->text().isEmpty());
    QVERIFY(w->HintsText->text().isEmpty());
    QVERIFY(w->ListChanged());
}

// Button 0 and button 2 hand back the loaded file, button 1 an empty path. Quit also hands back an
// empty path when the file is gone or was never set.
void TestDovrelSetFrm::closingHandsBackFile_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("handedBack");
    // A placeholder, because Qt Test builds the table before init runs for its rows, so the real
    // path is not known yet.
    const QString dict = QStringLiteral("<dict>");
    QTest::newRow("Import") << dict << 0 << dict;
    QTest::newRow("Nothing") << dict << 1 << QString();
    QTest::newRow("Quit") << dict << 2 << dict;
    QTest::newRow("Quit on a vanished file") << QStringLiteral("<gone>") << 2 << QString();
    QTest::newRow("No settings file yet") << QStringLiteral("<none>") << 2 << QString();
}

void TestDovrelSetFrm::closingHandsBackFile()
{
    QFETCH(QString, start);
    QFETCH(int, button);
    QFETCH(QString, handedBack);
    const QString gone = m_dir->filePath(QStringLiteral("gone.qdc"));
    start.replace(QStringLiteral("<dict>"), m_dict).replace(QStringLiteral("<gone>"), gone);
    handedBack.replace(QStringLiteral("<dict>"), m_dict);
    if (start != u"<none>")
        writeSetting(start);
    auto w = open();
    // Has to exist before the click, as a spy records only signals sent after it was made.
    QSignalSpy unloaded(w.get(), &DovrelSetFrm::unloaded);
    QTest::mouseClick(w->Command2[button]->innerButton(), Qt::LeftButton);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!w->isVisible());
    // An empty expected path still requires the key to be there; an absent key would give
    // "<missing>".
    QCOMPARE(setting(), handedBack);
    // A new key takes the spelling of the editor's table.
    if (start == u"<none>") {
        QFile file(m_ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[DOVREL]\r\nFILE=\r\n"));
    }
}

void TestDovrelSetFrm::saveQuestionCancelledSaveKeepsWindow()
{
    auto w = open();
    type(*w, QStringLiteral("one"), QStringLiteral("1"));
    w->Command1_Click(0);
    QString question;
    answer(QMessageBox::Yes, &question);
    // The save dialog that follows is cancelled.
    QTimer::singleShot(0, [] { chooseFile(QString()); });
    // Blocks through both dialogs. Cancelling the second cancels the closing too, so the window
    // stays, the change stays marked and no setting is written.
    w->Command2_Click(0);
    QCOMPARE(question, QStringLiteral("ﾘｽﾄが更新されています．保存しますか?"));
    QVERIFY(w->isVisible());
    QVERIFY(w->ListChanged());
    QCOMPARE(setting(), QStringLiteral("<missing>"));

    // Quit asks nothing, whatever changed.
    w->Command2_Click(2);
    QVERIFY(!w->isVisible());
    // No file was ever saved or loaded, so the path handed back is empty, but the key now exists.
    QCOMPARE(setting(), QString());
}

void TestDovrelSetFrm::saveQuestionSavesThenCloses()
{
    auto w = open();
    // Added as b, A, c and expected in the file as A, b, c: the entries are sorted by the time
    // they are saved.
    for (const QString &k : {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")}) {
        type(*w, k, k + QStringLiteral("-hint"));
        w->Command1_Click(0);
    }
    const QString target = m_dir->filePath(QStringLiteral("new.qdc"));
    answer(QMessageBox::Yes);
    // Runs once the question's event loop is going; the handler then waits until a file dialog is
    // the active window, so it cannot answer the question by mistake.
    QTimer::singleShot(0, [target] { chooseFile(target); });
    w->Command2_Click(0);
    QVERIFY(!w->isVisible());
    QCOMPARE(setting(), target);
    const UserDictionary::Contents c = UserDictionary::load(target);
    QCOMPARE(c.entries, (QList<DictionaryEntry>{{"A", "A-hint"}, {"b", "b-hint"}, {"c", "c-hint"}}));
    // The window is closed but not destroyed, since the test still owns it, so its status can be
    // read.
    QCOMPARE(w->statusText(), QStringLiteral("定義ﾌｧｲﾙの書き込みが完了しました(全3件)"));
}

void TestDovrelSetFrm::failedSaveIsReportedNotCompleted()
{
    writeSetting(m_dict);
    auto w = open();
    // Set whole because the emoji is two UTF-16 units and keyClicks sends one unit at a time.
    w->KeyText->setText(QStringLiteral("smile\U0001F600"));
    w->Command1_Click(0);
    QString report;
    answer(QMessageBox::Ok, &report);
    // The list accepts the keyword, but the save refuses it and names it in the report.
    QVERIFY(!w->SaveDefinitionFile(m_dict));
    QVERIFY(report.contains(QStringLiteral("smile")));
    QCOMPARE(w->statusText(), QStringLiteral("定義ﾌｧｲﾙの書き込みに失敗しました"));
    QVERIFY(w->ListChanged());
    // The file still holds its three entries, not the four of the list, so a failed save leaves
    // the old contents intact.
    QCOMPARE(UserDictionary::load(m_dict).entries.size(), 3);

    // Removes the refused keyword, so that the next save can fail only because of its missing
    // folder.
    w->KeyText->setText(QStringLiteral("smile\U0001F600"));
    w->Command1_Click(1);
    answer(QMessageBox::Ok, &report);
    QVERIFY(!w->SaveDefinitionFile(m_dir->filePath(QStringLiteral("no/such/folder.qdc"))));
    QVERIFY(report.contains(QStringLiteral("no/such/folder.qdc")));
    // A failed save under another name must not make that name the current file.
    QCOMPARE(w->FileText->text(), m_dict);
}

void TestDovrelSetFrm::saveOverExistingAsksFirst()
{
    writeSetting(m_dict);
    auto w = open();
    type(*w, QStringLiteral("kiwi"), QStringLiteral("brown"));
    w->Command1_Click(0);
    // Stays queued while the question added below is up: it acts only when a file dialog is the
    // active modal window.
    chooseFile(m_dict);
    QString overwrite;
    // The overwrite question comes from inside the save dialog.
    QTimer::singleShot(0, [&overwrite] {
        whenDialogShows<QMessageBox>([&overwrite](QMessageBox *box) {
            overwrite = box->text();
            // A box without a Yes button is accepted instead, so the test does not hang on it.
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        });
    });
    QVERIFY(w->Command3_Click(1));
    QVERIFY(overwrite.contains(QStringLiteral("words.qdc")));
    // The three loaded entries and kiwi, which shows that the old file was really replaced.
    QCOMPARE(UserDictionary::load(m_dict).entries.size(), 4);
}

void TestDovrelSetFrm::newListForgetsFile()
{
    writeSetting(m_dict);
    auto w = open();
    w->Command4_Click();
    QCOMPARE(w->NameText->text(), QStringLiteral("無題"));
    QVERIFY(w->FileText->text().isEmpty());
    QCOMPARE(w->List->topLevelItemCount(), 0);
    QCOMPARE(w->statusText(), QStringLiteral("新規作成"));
    QString text;
    answer(QMessageBox::Ok, &text);
    // An empty list is refused before any file dialog opens, so the message box is the only answer
    // queued.
    QVERIFY(!w->Command3_Click(1));
    QCOMPARE(text, QStringLiteral("保存する内容がありません"));
}

void TestDovrelSetFrm::headerFlatTwiceKeepsGrowing()
{
    auto w = open();
    QHeaderView *header = w->List->header();
    // The header has this bit as soon as the window is open.
    QCOMPARE(ListHeaderStyle::style(header), ListHeaderStyle::kHotTrack);
    ListHeaderStyle::SetListViewHeaderFlat(header);
    // The call adds the button bit to the style and keeps the earlier one, so both are set
    // afterwards.
    QCOMPARE(ListHeaderStyle::style(header), ListHeaderStyle::kHotTrack | ListHeaderStyle::kButtons);
}

QTEST_MAIN(TestDovrelSetFrm)
#include "tst_dovrelsetfrm.moc"
