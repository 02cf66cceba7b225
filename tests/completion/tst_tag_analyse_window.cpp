/*
 * Runs the tag analysis window on an edit box held by a BoxHost. Before each test, init() writes
 * small list files into a temporary folder and builds a new host and window; open() then puts a
 * text and a caret into the box, lets the window pick up the tag around the caret and shows it.
 * The tests edit through the window's command functions or through real key and mouse events. They
 * read the outcome from the attribute tree and, once OK has been given, from the text of the box.
 */
#include "BoxHost.h"
#include "EditControl.h"
#include "FontFrm.h"
#include "ModalWatch.h"
#include "NSColor.h"
#include "PathFrm.h"
#include "TagAnalyseFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The box host with the document the path picker works relative to.
class Host : public BoxHost
{
public:
    QString documentPathValue;
    QString documentPath() const override { return documentPathValue; }
};

// A failed check leaves only this helper, not the calling test, which goes on but is marked as
// failed. The file is closed and flushed when the QFile goes out of scope, so the bytes are on
// disk on return.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The tree has the tag as its top item and the attributes as its children, in their order in the
// tag. A tree without a top item gives an empty list.
QStringList childTexts(const QTreeWidget *tree)
{
    QStringList texts;
    const QTreeWidgetItem *root = tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

} // namespace

class TestTagAnalyseWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void okWritesBackOnlyAChangedTag();
    void cancelAndNoTag();
    void addPanel();
    void sizeStaysThroughTheAddPanel();
    void addTakesWhatWasTyped_data();
    void addTakesWhatWasTyped();
    void readOnlyBoxIsNotChanged();
    void defaultForm();
    void candidateLists();
    void pickerEntriesOfTheMenu();
    void pickerRowsOfTheValueBox();

private:
    void open(const QString &text, int caret);

    // Members are destroyed in reverse order, so the window goes before the host it was built on,
    // and the folder with the list files goes last.
    QTemporaryDir m_dir;
    std::unique_ptr<BoxHost> m_host;
    std::unique_ptr<TagAnalyseFrm> m_window;
};

void TestTagAnalyseWindow::init()
{
    // One name of each sort: a plain attribute, a keyword marked with "!!" and an event handler.
    // The tests below rely on nowrap being a keyword that takes no value.
    writeFile(m_dir.filePath(QStringLiteral("Option.lib")),
              "[PRO]\r\n001=width\r\n002=!!nowrap\r\n003=onclick\r\n");
    writeFile(m_dir.filePath(QStringLiteral("Param.lib")), "[PARAM]\r\n001=center\r\n");
    // The explanation shows up in the window title, and DEFTAG is the form that the defaultForm
    // test expects in the tree.
    writeFile(m_dir.filePath(QStringLiteral("SelectTAG.lib")),
              "[NAME]\r\n001=td\r\n[EXPLAIN]\r\n001=cell\r\n[DEFTAG]\r\n001=<td width=\"\" nowrap>\r\n");
    m_host = std::make_unique<BoxHost>();
    m_window = std::make_unique<TagAnalyseFrm>(*m_host, m_dir.path());
}

// The caret has to stand inside an opening tag, or prepare() returns false. That failure leaves
// only this function, and the calling test goes on with a window that was not shown.
void TestTagAnalyseWindow::open(const QString &text, int caret)
{
    m_host->box.setText(text);
    m_host->box.setSelStart(caret);
    QVERIFY(m_window->prepare());
    m_window->show();
}

void TestTagAnalyseWindow::okWritesBackOnlyAChangedTag()
{
    const QString text = QStringLiteral("x<TD\r\n  nowrap title='a  b'>y");
    // Five characters in, the caret stands in the line break behind TD, so the tag has to be found
    // across lines.
    open(text, 5);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("解析 TD / cell"));
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"nowrap", "title=\"a  b\""}));
    // The selection covers what stands between the angle brackets, still in the document's own
    // spelling, while the tree already shows double quotes.
    QCOMPARE(m_host->box.selText(), QStringLiteral("TD\r\n  nowrap title='a  b'"));

    // Unchanged: OK leaves the document as it was.
    m_window->Command2_Click(0);
    QVERIFY(!m_window->isVisible());
    // The tree's form differs from the document in its quotes and line break, yet that alone must
    // not count as a change and rewrite the tag.
    QCOMPARE(m_host->box.text(), text);

    open(text, 5);
    m_window->tagTree()->setCurrentItem(m_window->tagTree()->topLevelItem(0)->child(0));
    // The key goes to the window and not to the tree, so the window itself has to act on it.
    QTest::keyClick(m_window.get(), Qt::Key_Delete);
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"title=\"a  b\""}));
    QTreeWidgetItem *title = m_window->tagTree()->topLevelItem(0)->child(0);
    // Setting the text does what typing into the item does. The typed name x is dropped and the
    // part behind "=" becomes the value of title. The item may be gone after this, so it is not
    // used again.
    title->setText(0, QStringLiteral("x=c  d"));
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"title=\"c  d\""}));
    m_window->Command2_Click(0);
    // A changed tag is written anew as a whole: one blank between its parts in place of the line
    // break and two blanks, and the blanks inside the quotes kept.
    QCOMPARE(m_host->box.text(), QStringLiteral("x<TD title=\"c  d\">y"));
    // One undo has to bring back the whole old tag, so the write-back may count as one step only.
    m_host->box.undo();
    QCOMPARE(m_host->box.text(), text);
}

void TestTagAnalyseWindow::cancelAndNoTag()
{
    open(QStringLiteral("<a href=x>"), 3);
    m_window->tagTree()->setCurrentItem(m_window->tagTree()->topLevelItem(0)->child(0));
    // The attribute is selected and a command is run on it before the window is left with 1
    // instead of 0, so there could be something to write back. Both text and selection must stay.
    m_window->Command1_Click(1);
    m_window->Command2_Click(1);
    QCOMPARE(m_host->box.text(), QStringLiteral("<a href=x>"));
    QCOMPARE(m_host->box.selText(), QStringLiteral("a href=x"));

    // A tag whose quote never closes runs on past its ">": it is left as
    // it stands rather than rebuilt with attributes joined into the value.
    const QString open = QStringLiteral("<img title=\"x href='y'>");
    // The box is filled by hand here because the local text hides the function open(), which would
    // also demand that prepare() succeeds.
    m_host->box.setText(open);
    m_host->box.setSelStart(3);
    QVERIFY(!m_window->prepare());
    QCOMPARE(m_host->status, QStringLiteral("ﾀｸﾞが取得できません (引用符が閉じていません)"));
    QCOMPARE(m_host->box.text(), open);

    m_host->box.setText(QStringLiteral("plain </a>"));
    // Caret 2 is in the plain word and caret 8 is between "/" and "a" of the closing tag. Neither
    // has an opening tag around it.
    for (int caret : {2, 8}) {
        // Without this, the message of the first round could pass for that of the second.
        m_host->status.clear();
        m_host->box.setSelStart(caret);
        QVERIFY(!m_window->prepare());
        QCOMPARE(m_host->status, QStringLiteral("ﾀｸﾞが取得できません"));
    }
}

// Follows the add panel through a name already present, a listed keyword and an unlisted event
// handler, then writes all of it back with one OK.
void TestTagAnalyseWindow::addPanel()
{
    open(QStringLiteral("<td Width=1>"), 3);
    m_window->Command1_Click(2);
    QVERIFY(m_window->paramCombo()->isVisible());
    QVERIFY(!m_window->tagTree()->isVisible());
    // The name box is still empty, so there is nothing to add.
    QVERIFY(!m_window->addButton()->isEnabled());

    // The tag has Width and the typed name is width: the check for names already present ignores
    // case.
    m_window->paramCombo()->setEditText(QStringLiteral("width"));
    QCOMPARE(m_window->messageLabel()->text(), QStringLiteral("ﾊﾟﾗﾒｰﾀは既に登録されています"));
    QVERIFY(!m_window->addButton()->isEnabled());

    // Delete typed in a box deletes text, never the selected attribute.
    m_window->paramCombo()->setEditText(QStringLiteral("nowrapx"));
    // Position 6 is just before the x, so Delete turns "nowrapx" into the listed "nowrap". The
    // node count then shows that the tag's own attribute was not removed instead.
    m_window->paramCombo()->lineEdit()->setCursorPosition(6);
    QTest::keyClick(m_window->paramCombo()->lineEdit(), Qt::Key_Delete);
    QCOMPARE(m_window->paramCombo()->currentText(), QStringLiteral("nowrap"));
    QCOMPARE(m_window->analysis().nodes().size(), 1u);

    // nowrap is a listed keyword, so the value has to be dropped when it is added.
    m_window->valueCombo()->setEditText(QStringLiteral("ignored"));
    QVERIFY(m_window->addButton()->isEnabled());
    QTest::mouseClick(m_window->addButton(), Qt::LeftButton);
    QVERIFY(m_window->tagTree()->isVisible());
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"Width=1", "nowrap"}));

    m_window->Command1_Click(2);
    // onfoo is in no list, but it starts with "on" and so is taken as an event handler, which
    // keeps ="" even with an empty value.
    m_window->paramCombo()->setEditText(QStringLiteral("onfoo"));
    m_window->valueCombo()->setEditText(QString());
    m_window->Command3_Click(0);
    m_window->Command2_Click(0);
    // Width=1 was not edited and keeps its capital and its missing quotes; only attributes that
    // were added or edited get quotes.
    QCOMPARE(m_host->box.text(), QStringLiteral("<td Width=1 nowrap onfoo=\"\">"));
}

// The window keeps its size whatever its upper part shows, so that OK
// stays where the mouse left it.
void TestTagAnalyseWindow::sizeStaysThroughTheAddPanel()
{
    open(QStringLiteral("<td Width=1>"), 3);
    // Size and position are taken once the window is on screen, as the layout may still move
    // things before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QSize size = m_window->size();
    const QPoint ok = m_window->okButton()->mapTo(m_window.get(), QPoint(0, 0));
    const auto unmoved = [&] {
        // Layout changes are posted as events. They are delivered here first, or a resize still
        // waiting in the queue would go unnoticed.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return m_window->size() == size && m_window->okButton()->mapTo(m_window.get(), QPoint(0, 0)) == ok;
    };
    m_window->Command1_Click(2);
    QVERIFY(m_window->paramCombo()->isVisible());
    QVERIFY(unmoved());
    // A message in the panel's message line.
    m_window->paramCombo()->setEditText(QStringLiteral("width"));
    QVERIFY(!m_window->messageLabel()->text().isEmpty());
    QVERIFY(unmoved());
    m_window->paramCombo()->setEditText(QStringLiteral("nowrap"));
    QTest::mouseClick(m_window->addButton(), Qt::LeftButton);
    QVERIFY(m_window->tagTree()->isVisible());
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"Width=1", "nowrap"}));
    QVERIFY(unmoved());
    // Equal limits mean a fixed size, so the user cannot resize the window either.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

// Each row types the beginning of some candidate, which the boxes must not complete: "wid" stays
// "wid" and does not become "width". "c" begins the listed "center" and "-" begins the "-1" of the
// value box.
void TestTagAnalyseWindow::addTakesWhatWasTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("added");
    // Without a value, an unlisted name becomes a keyword, so "wid" is expected with no equals
    // sign behind it.
    QTest::newRow("start of a listed name") << "wid"
                                            << ""
                                            << "wid";
    QTest::newRow("start of a listed keyword") << "n"
                                               << "1"
                                               << "n=\"1\"";
    QTest::newRow("start of a listed value") << "size"
                                             << "c"
                                             << "size=\"c\"";
    QTest::newRow("start of a listed number") << "size"
                                              << "-"
                                              << "size=\"-\"";
}

void TestTagAnalyseWindow::addTakesWhatWasTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    open(QStringLiteral("<td>"), 2);
    // A widget gets the keyboard focus only while its window is active, so the test waits for that
    // before it types.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->Command1_Click(2);
    // Typed as a user types: into the box that has the focus.
    for (QComboBox *box : {m_window->paramCombo(), m_window->valueCombo()}) {
        box->setFocus();
        QTRY_VERIFY(box->lineEdit()->hasFocus());
        QTest::keyClicks(box->lineEdit(), box == m_window->paramCombo() ? name : value);
    }
    // The boxes are compared before the button is pressed, which tells a wrong completion from an
    // error in adding.
    QCOMPARE(m_window->paramCombo()->currentText(), name);
    QCOMPARE(m_window->valueCombo()->currentText(), value);
    QTest::mouseClick(m_window->addButton(), Qt::LeftButton);
    QTEST(childTexts(m_window->tagTree()).join(u'|'), "added");
}

void TestTagAnalyseWindow::readOnlyBoxIsNotChanged()
{
    // Set before the window opens. The steps that follow are the same as for a box that can be
    // written, ending with OK, and the text must still stay as it is.
    m_host->setReadOnly(true);
    open(QStringLiteral("<a href=x>"), 3);
    m_window->tagTree()->setCurrentItem(m_window->tagTree()->topLevelItem(0)->child(0));
    m_window->Command1_Click(1);
    m_window->Command2_Click(0);
    QCOMPARE(m_host->box.text(), QStringLiteral("<a href=x>"));
}

void TestTagAnalyseWindow::defaultForm()
{
    open(QStringLiteral("<td align=left>"), 3);
    // The listed form of td replaces the attributes and is not merged with them: align=left is
    // gone afterwards, though it is not in the default form.
    m_window->TreeEdit(3);
    QCOMPARE(childTexts(m_window->tagTree()), (QStringList{"width=\"\"", "nowrap"}));
    m_window->Command2_Click(0);
    QCOMPARE(m_host->box.text(), QStringLiteral("<td width=\"\" nowrap>"));
}

void TestTagAnalyseWindow::candidateLists()
{
    open(QStringLiteral("<p>"), 2);
    const QComboBox *params = m_window->paramCombo();
    QCOMPARE(params->count(), 3);
    QCOMPARE(params->itemText(1), QStringLiteral("nowrap"));
    // 90 is the kind of a keyword, which came from the "!!" in the file, and 60 that of an event
    // handler. The "!!" itself is not part of the shown text.
    QCOMPARE(params->itemData(1).toInt(), 90);
    QCOMPARE(params->itemData(2).toInt(), 60);
    const QComboBox *values = m_window->valueCombo();
    // Three rows come first, then the one value from Param.lib, then nine values that are in no
    // list file, the first of them "-1". A longer Param.lib would move those nine down.
    QCOMPARE(values->count(), 3 + 1 + 9);
    QCOMPARE(values->itemText(0), QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ(参照)..."));
    QCOMPARE(values->itemData(0).toInt(), 20);
    QCOMPARE(values->itemText(3), QStringLiteral("center"));
    QCOMPARE(values->itemText(4), QStringLiteral("-1"));
}

// The window and its dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestTagAnalyseWindow)
#include "tst_tag_analyse_window.moc"

void TestTagAnalyseWindow::pickerEntriesOfTheMenu()
{
    open(QStringLiteral("<font color=\"#ff0000\" face=Arial nowrap>"), 2);
    // Every change fills the tree anew, so its items are looked up each time.
    const auto select = [this](int index) {
        m_window->tagTree()->setCurrentItem(m_window->tagTree()->topLevelItem(0)->child(index));
    };
    select(0);
    // The handler has to be set up before the picker is called for, since the call returns only
    // after the dialog has been closed. The handler checks the picker and presses its button.
    whenModal<NSColor>([](NSColor *picker) {
        QVERIFY(picker);
        QCOMPARE(picker->sample()->text(), QStringLiteral("#FF0000"));
        // 10 is 0A in hexadecimal, so FF0000 becomes FF000A: slider 2 sets the last pair, the blue
        // part.
        picker->slider(2)->setValue(10);
        picker->okButton()->click();
    });
    m_window->TreeEdit2(0);
    QCOMPARE(childTexts(m_window->tagTree()).at(0), QStringLiteral("color=\"#FF000A\""));

    select(1);
    whenModal<FontFrm>([](FontFrm *picker) {
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("ﾌｫﾝﾄ参照 (ｻｲｽﾞ.ｽﾀｲﾙは選択はできません)"));
        // The title says size and style cannot be chosen: their controls are off.
        QVERIFY(!picker->sizeCombo()->isEnabled());
        QVERIFY(!picker->check(0)->isEnabled() && !picker->check(1)->isEnabled());
        // Rows count from 0, so this takes the second font. The chosen name replaces Arial and
        // gets the quotes that the old value did not have.
        picker->fontView()->setCurrentRow(1);
        picker->okButton()->click();
    });
    m_window->TreeEdit2(2);
    QCOMPARE(childTexts(m_window->tagTree()).at(1), QStringLiteral("face=\"ＭＳ Ｐゴシック\""));

    // A cancelled picker leaves the node; a keyword opens none.
    select(0);
    whenModal<NSColor>([](NSColor *picker) {
        QVERIFY(picker);
        picker->cancelButton()->click();
    });
    m_window->TreeEdit2(0);
    // The colour is still the one from the first pick, so the cancelled dialog changed neither the
    // value nor its spelling.
    QCOMPARE(childTexts(m_window->tagTree()).at(0), QStringLiteral("color=\"#FF000A\""));
    select(2);
    // No handler is waiting here, so a dialog opened for the keyword would have nothing to close
    // it.
    m_window->TreeEdit2(0);
    QCOMPARE(childTexts(m_window->tagTree()).at(2), QStringLiteral("nowrap"));
}

void TestTagAnalyseWindow::pickerRowsOfTheValueBox()
{
    QFile document(m_dir.filePath(QStringLiteral("page.htm")));
    // Creates an empty page, so that the document's path names a file that exists. The list files
    // from init() lie in the same folder, so only the start of the picked path is checked.
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    m_host->documentPathValue = document.fileName();
    open(QStringLiteral("<td>"), 2);
    m_window->SetAddMode(true);
    QComboBox *values = m_window->valueCombo();
    const int pathRow = values->findText(QStringLiteral("相対ﾊﾟｽ(参照)..."));
    QVERIFY(pathRow >= 0);
    whenModal<PathFrm>([](PathFrm *picker) {
        QVERIFY(picker);
        picker->okButton()->click();
    });
    values->setCurrentIndex(pathRow);
    // setCurrentIndex() does not emit activated(), which Qt sends only when a user picks a row, so
    // the signal is emitted by hand.
    emit values->activated(pathRow);
    // The first listed file of the document's folder, relative to it.
    QVERIFY(values->currentText().startsWith(QStringLiteral("\"./")));

    const int colourRow = values->findText(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ(参照)..."));
    whenModal<NSColor>([](NSColor *picker) {
        QVERIFY(picker);
        picker->cancelButton()->click();
    });
    values->setCurrentIndex(colourRow);
    emit values->activated(colourRow);
    // Choosing the row put its caption into the box. After a cancel the box has to be empty, or
    // the caption would be added as the attribute's value.
    QCOMPARE(values->currentText(), QString());
}
