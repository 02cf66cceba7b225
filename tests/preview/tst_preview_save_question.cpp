#include "CommonSettings.h"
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
    void init();
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }
    void message_data();
    void message();
    void answers_data();
    void answers();

private:
    QTemporaryDir m_dir;
};

void TestPreviewSaveQuestion::init()
{
    Folders::setProgramFolderForTesting(m_dir.path());
    CommonSettings().SetINI("Quorvo", "Setting", "HtmlActOKorNO", QStringLiteral("1"));
}

void TestPreviewSaveQuestion::message_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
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
        if (!window)
            return;
        shown = true;
        window->findChild<QCheckBox *>("Check1")->setChecked(keepShowing);
        if (button.isEmpty())
            window->close();
        else
            window->findChild<QPushButton *>(button)->click();
    };
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, press);
    timer.start();
    QTEST(HtmlAcrFrm::ask(nullptr, m_dir.filePath("doc.htm")), "answer");
    QVERIFY(shown);
    if (later != -2) {
        shown = false;
        QCOMPARE(HtmlAcrFrm::ask(nullptr, m_dir.filePath("doc.htm")), later);
        QVERIFY(!shown);
    }
}

QTEST_MAIN(TestPreviewSaveQuestion)
#include "tst_preview_save_question.moc"
