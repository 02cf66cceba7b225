/*
 * Runs two modal windows, the question before saving and the image notice, through their real
 * event loops and checks what they answer and what they leave in the settings. Each call blocks
 * until its window is answered, so a repeating timer started beforehand finds the active modal
 * window and presses a button in it. The settings live in a temporary program folder, and every
 * data row writes its starting value first. A window that should stay away is checked by a flag
 * that the timer callback sets.
 */
#include "CommonSettings.h"
#include "DhtmlArt00Frm.h"
#include "Folders.h"
#include "HtmlAcrFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestPreviewSaveQuestion : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each data row, so a "never again" stored by one row is undone before
    // the next.
    void init();
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }
    void message_data();
    void message();
    void answers_data();
    void answers();
    void imageNotice_data();
    void imageNotice();

private:
    QTemporaryDir m_dir;
};

void TestPreviewSaveQuestion::init()
{
    // The folder has to be redirected before the setting is written, or the write would go to the
    // program folder in force until then.
    Folders::setProgramFolderForTesting(m_dir.path());
    CommonSettings().SetINI("Quorvo", "Setting", "HtmlActOKorNO", QStringLiteral("1"));
}

void TestPreviewSaveQuestion::message_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
    // A file on disk is named by its full path, "/d/a.htm"; a new one only by its name, "a.htm",
    // though both rows pass the same path.
    QTest::newRow("on disk") << true
                             << QStringLiteral("\"/d/a.htm\"\r\n\r\n    上書き保存してをから実行しますか");
    QTest::newRow("new") << false << QStringLiteral("\"a.htm\"\r\n\r\n    新しく保存してをから実行しますか");
}

void TestPreviewSaveQuestion::message()
{
    QFETCH(bool, exists);
    QTEST(HtmlAcrFrm::message(QStringLiteral("/d/a.htm"), exists), "expected");
}

void TestPreviewSaveQuestion::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("keepShowing");
    QTest::addColumn<int>("answer");
    // -2 means that no second question is asked. Otherwise it is the answer a second call must
    // give without a window: after "no, never again" the first call gives HTMLACT_NO, the second
    // HTMLACT_OK.
    QTest::addColumn<int>("later");
    QTest::newRow("yes") << "HotButton1_0" << true << int(HtmlAcrFrm::HTMLACT_OK) << -2;
    QTest::newRow("no, never again") << "HotButton1_1" << false << int(HtmlAcrFrm::HTMLACT_NO)
                                     << int(HtmlAcrFrm::HTMLACT_OK);
    QTest::newRow("cancel") << "HotButton1_2" << true << int(HtmlAcrFrm::HTMLACT_CANCEL) << -2;
    QTest::newRow("close box") << "" << true << int(HtmlAcrFrm::HTMLACT_CANCEL) << -2;
}

void TestPreviewSaveQuestion::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, keepShowing);
    QFETCH(int, later);
    bool shown = false;
    const auto press = [&] {
        auto *window = qobject_cast<HtmlAcrFrm *>(QApplication::activeModalWidget());
        // The timer may tick before the window is up; the cast then gives null and the next tick
        // tries again.
        if (!window)
            return;
        shown = true;
        window->findChild<QCheckBox *>("Check1")->setChecked(keepShowing);
        // An empty button name stands for the close box, which must count as cancel.
        if (button.isEmpty())
            window->close();
        else
            window->findChild<QPushButton *>(button)->click();
    };
    // Declared after the variables its callback captures, so it is destroyed, and stops ticking,
    // before they are.
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, press);
    timer.start();
    QTEST(HtmlAcrFrm::ask(nullptr, m_dir.filePath("doc.htm")), "answer");
    QVERIFY(shown);
    if (later != -2) {
        // The timer still runs here: a window that wrongly appeared would be answered and set the
        // flag, so the test would fail instead of hanging.
        shown = false;
        QCOMPARE(HtmlAcrFrm::ask(nullptr, m_dir.filePath("doc.htm")), later);
        QVERIFY(!shown);
    }
}

void TestPreviewSaveQuestion::imageNotice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("stored");
    // The null string becomes nullopt below, for an entry that is absent.
    QTest::newRow("missing: shown") << QString() << false << true << "1";
    QTest::newRow("shown, kept") << "1" << false << true << "1";
    QTest::newRow("shown, close box") << "1" << true << true << "1";
    QTest::newRow("not a number counts as 1") << "x" << false << true << "1";
    QTest::newRow("switched off") << "0" << false << false << "0";
}

void TestPreviewSaveQuestion::imageNotice()
{
    QFETCH(QString, setting);
    QFETCH(bool, close);
    CommonSettings().SetINI("Quorvo", "Setting", "ArtDhtml_ImgIn",
                            setting.isNull() ? std::nullopt : std::optional<QString>(setting));
    bool shown = false;
    QString title;
    QString text;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<DhtmlArt00Frm *>(QApplication::activeModalWidget());
        if (!window)
            return;
        shown = true;
        title = window->windowTitle();
        text = window->findChild<QLabel *>("Label1")->text();
        if (close)
            window->close();
        else
            window->findChild<QPushButton *>("Command1")->click();
    });
    timer.start();
    DhtmlArt00Frm::notify(nullptr);
    QTEST(shown, "shown");
    // The default is a null string, so the "1" expected in the missing row can only come from
    // notify having stored it.
    QTEST(CommonSettings().GetINI("Quorvo", "Setting", "ArtDhtml_ImgIn", QString()), "stored");
    if (shown) {
        QCOMPARE(title, QStringLiteral("ｲﾒｰｼﾞ [ 警告 ]"));
        // Four parts mean exactly three line breaks in the text.
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 4);
        QVERIFY(text.contains(QStringLiteral("ﾘﾝｸをはった場合 ｲﾒｰｼﾞが消えますが \r\n")));
    }
}

QTEST_MAIN(TestPreviewSaveQuestion)
#include "tst_preview_save_question.moc"
