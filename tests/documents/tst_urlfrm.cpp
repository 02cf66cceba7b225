/*
 * Drives the extraction window by its controls and reads the outcome from the host that holds the
 * editing box. A test picks a source with Option1, starts the run with Command2_Click(0), and then
 * looks at the host's message, text and document path. The host, the Documents object and the
 * window are new for each test, while the clipboard and the temporary folder carry over from one
 * test to the next.
 */
#include "Cp932Codec.h"
#include "Documents.h"
#include "TestDocumentHost.h"
#include "URLFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// The URL extraction window over a real editing box: its three sources, the
// messages for unusable ones, the new document it opens and the stop button.
class TestUrlFrm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Documents is built on the host and the window on Documents, so they have to be created
        // in this order.
        m_host = std::make_unique<TestDocumentHost>();
        m_host->setWorkingFolder(m_dir.path());
        m_documents = std::make_unique<Documents>(*m_host);
        m_window = std::make_unique<URLFrm>(*m_documents, nullptr);
    }
    void cleanup()
    {
        // Taken down in the reverse order. Left to init, the assignment to m_host would destroy
        // the old host while the old Documents and window still referred to it.
        m_window.reset();
        m_documents.reset();
        m_host.reset();
    }

    void opensWithTheDocumentAsSource()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("URLの抽出"));
        // The indexes are the source numbers used in the rows below: 0 is the file, 1 the
        // clipboard and 2 the document.
        QVERIFY(m_window->Option1(2)->isChecked());
        QCOMPARE(m_window->urlShText()->text(), QStringLiteral("http:"));
        QVERIFY(m_window->Check1()->isChecked());
        QVERIFY(m_window->Command2(0)->isEnabled());
        QVERIFY(!m_window->Command2(1)->isEnabled());
        // isVisible() is false for a child of a hidden window, so without show() the two checks
        // that follow would pass whatever the window did.
        m_window->show();
        QVERIFY(!m_window->Text1()->isVisible());
        QVERIFY(!m_window->Command1()->isVisible());
        m_window->Option1(0)->setChecked(true);
        QVERIFY(m_window->Text1()->isVisible());
        m_window->Text1()->setText(QStringLiteral("/kept"));
        m_window->Option1(1)->setChecked(true);
        QVERIFY(!m_window->Text1()->isVisible());
        // Changing the source hides the path box but keeps what was typed in it.
        QCOMPARE(m_window->Text1()->text(), QStringLiteral("/kept"));
    }

    void defFileSelectsTheFileSource()
    {
        m_window->setDefFile(QStringLiteral("/a/page.htm"));
        m_window->show();
        QVERIFY(m_window->Option1(0)->isChecked());
        QVERIFY(m_window->Text1()->isVisible());
        QCOMPARE(m_window->Text1()->text(), QStringLiteral("/a/page.htm"));
    }

    void listOpensAsNewDocument_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("document") << 2;
        QTest::newRow("clipboard") << 1;
        QTest::newRow("file") << 0;
    }
    void listOpensAsNewDocument()
    {
        QFETCH(int, source);
        const QString text =
            QStringLiteral("<a href=\"http://a.example/1\">一</a>\r\nsee http://b.example/2 now");
        if (source == 2) {
            m_host->replaceEditorText(text);
        } else if (source == 1) {
            QApplication::clipboard()->setText(text);
        } else {
            QFile file(m_dir.filePath(QStringLiteral("page.htm")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Cp932Codec::encode(text));
            file.close();
            m_window->setDefFile(file.fileName());
        }
        m_window->Option1(source)->setChecked(true);
        m_window->show();
        // The call returns when the run is over, so the result can be read on the next line.
        m_window->Command2_Click(0);
        QCOMPARE(m_host->lastMessage(), QString());
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        // The quote ends the first address and the blank the second; the list replaces the source
        // text in the editing box.
        QCOMPARE(m_host->editorText(), QStringLiteral("http://a.example/1\r\nhttp://b.example/2\r\n"));
        // The folder is cut off the front, leaving a name such as "/(urlLIST_1).lst". The number
        // is left open.
        QVERIFY2(QRegularExpression(QStringLiteral("^/\\(urlLIST_\\d+\\)\\.lst$"))
                     .match(m_host->documentPath().mid(m_dir.path().size()))
                     .hasMatch(),
                 qPrintable(m_host->documentPath()));
        // The new document has a path but no file: the list exists only in the editing box so far.
        QVERIFY(!QFile::exists(m_host->documentPath()));
        QVERIFY(!m_host->document().isReadOnly());
    }

    void unusableSources_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty document") << 2 << "編集中のﾃｷｽﾄが ｻｲｽﾞ0 です";
        QTest::newRow("empty clipboard") << 1 << "ｸﾞﾘｯﾌﾟﾎﾞｰﾄﾞに該当がありません";
        QTest::newRow("missing file") << 0 << "指定されたﾌｧｲﾙはﾃｷｽﾄではありません";
        // -1 is no source number. It stands for the document source with a text that has no hit,
        // since "https:" does not contain "http:".
        QTest::newRow("no address") << -1 << "URLが見つかりませんでした";
    }
    void unusableSources()
    {
        QFETCH(int, source);
        QFETCH(QString, message);
        // Text left by an earlier test would otherwise give the clipboard row something to find.
        QApplication::clipboard()->clear();
        m_window->Text1()->setText(m_dir.filePath(QStringLiteral("missing.htm")));
        if (source < 0)
            m_host->replaceEditorText(QStringLiteral("https://a.example/ only"));
        m_window->Option1(source < 0 ? 2 : source)->setChecked(true);
        m_window->show();
        m_window->Command2_Click(0);
        QCOMPARE(m_host->lastMessage(), message);
        // After a failure the window stays open and ready, so that another source can be tried.
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->Command2(0)->isEnabled());
        QCOMPARE(m_host->documentPath(), QString());
    }

    void stopLeavesTheDocumentAlone()
    {
        QString text;
        // The text has to be long enough for the scan to yield before it is done, or the stop
        // would come too late.
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("http://a.example/%1\r\n").arg(i);
        m_host->replaceEditorText(text);
        m_window->show();
        // The stop button is pressed while the scan yields to the window.
        bool closeRefused = false;
        // The test runs no event loop of its own here, so a zero timer can fire only when
        // Command2_Click(0) below lets events through. That puts the lambda in the middle of the
        // scan.
        QTimer::singleShot(0, m_window.get(), [this, &closeRefused] {
            // A failed QVERIFY leaves just the lambda; the stop is then not pressed and
            // closeRefused stays false.
            QVERIFY(m_window->Command2(1)->isEnabled());
            QVERIFY(!m_window->Command2(0)->isEnabled());
            // close() returns false when the window turns the close event down, which it must do
            // while the scan is running.
            closeRefused = !m_window->close();
            m_window->Command2_Click(1);
        });
        m_window->Command2_Click(0);
        QVERIFY(closeRefused);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->Command2(0)->isEnabled());
        QVERIFY(!m_window->Command2(1)->isEnabled());
        QCOMPARE(m_window->ProgressBar1()->value(), 0);
        QCOMPARE(m_host->editorText(), text);
        QCOMPARE(m_host->documentPath(), QString());
    }

    void exactSearchTextBecomesNarrow()
    {
        // The conversion is a replaceable member. This stub knows a single string, so the test
        // does not rest on a real width conversion.
        m_window->narrow = [](const QString &t) {
            return t == QStringLiteral("ｈｔｔｐ：") ? QStringLiteral("http:") : t;
        };
        m_window->urlShText()->setText(QStringLiteral("ｈｔｔｐ："));
        // Called directly, as no real focus change takes place.
        m_window->urlShText_LostFocus();
        QCOMPARE(m_window->urlShText()->text(), QStringLiteral("http:"));
        // With Check1 off the same text must stay wide.
        m_window->Check1()->setChecked(false);
        m_window->urlShText()->setText(QStringLiteral("ｈｔｔｐ："));
        m_window->urlShText_LostFocus();
        QCOMPARE(m_window->urlShText()->text(), QStringLiteral("ｈｔｔｐ："));
    }

private:
    // One object runs all the tests, so the folder and a file written to it outlast a single test.
    // Members are destroyed from the bottom up, which again takes the window before Documents and
    // the host last.
    ProgramFolderFixture m_program;
    QTemporaryDir m_dir;
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    std::unique_ptr<URLFrm> m_window;
};

QTEST_MAIN(TestUrlFrm)
#include "tst_urlfrm.moc"
