/*
 * Runs the codec and the document class against an iconv_open() that refuses CP932, and checks
 * that opening and saving fail with a message instead of damaging text. init() builds a program
 * folder, a host and a Documents for each test, so the message and log counts belong to that test
 * alone. The fault needs both the preloaded library and QV_FAULT_NO_CP932 in the environment;
 * initTestCase() looks for the library, and converterIsMissing() shows the effect.
 */
#include "Cp932Codec.h"
#include "Documents.h"
#include "FaultControl.h"
#include "TestDocumentHost.h"

#include <QTest>

// A C library without a CP932 converter: documents are neither opened (every
// byte above ASCII would read as U+FFFD) nor saved, and the user hears why.
class TestFaultsNoCp932 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void converterIsMissing();
    void openIsRefused();
    void saveIsRefused();

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
};

void TestFaultsNoCp932::initTestCase()
{
    QVERIFY2(FaultControl().loaded(), "the fault library is not preloaded");
}

void TestFaultsNoCp932::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_host = std::make_unique<TestDocumentHost>();
    m_host->setWorkingFolder(m_folder->path("work"));
    m_documents = std::make_unique<Documents>(*m_host);
}

void TestFaultsNoCp932::cleanup()
{
    // Documents was built on the host, so it goes first and the folder last.
    m_documents.reset();
    m_host.reset();
    m_folder.reset();
}

void TestFaultsNoCp932::converterIsMissing()
{
    QVERIFY(!Cp932Codec::isAvailable());
    bool ok = true;
    Cp932Codec::encode(QStringLiteral("あ"), &ok);
    QVERIFY(!ok);
}

void TestFaultsNoCp932::openIsRefused()
{
    // A known text in the editor shows that the refused open leaves it alone.
    m_host->replaceEditorText("kept");
    const QString path = m_folder->write("page.htm", "<p>\x93\xfa\x96\x7b</p>\r\n");
    QVERIFY(!m_documents->TextFileOpen(path, 0));
    QCOMPARE(m_host->editorText(), QStringLiteral("kept"));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].icon, MessageIcon::Critical);
    QVERIFY2(m_host->lastMessage().contains(QStringLiteral("CP932")), qPrintable(m_host->lastMessage()));
    QVERIFY(m_host->lastMessage().contains(path));
    QCOMPARE(m_folder->logMessages().size(), 1);
}

void TestFaultsNoCp932::saveIsRefused()
{
    // Even pure ASCII is refused, so the rule does not depend on which characters the text holds.
    m_host->replaceEditorText("plain ascii");
    const QString path = m_folder->path("new.htm");
    QVERIFY(!m_documents->TextFileSave(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].title, QStringLiteral("ﾌｧｲﾙ書き込みｴﾗｰ Quorvo"));
    QVERIFY(m_host->lastMessage().contains(QStringLiteral("CP932")));
}

QTEST_MAIN(TestFaultsNoCp932)
#include "tst_faults_nocp932.moc"
