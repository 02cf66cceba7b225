/*
 * Runs a table of actions that either fail or succeed and checks how many log lines each one
 * leaves in a given category. A row holds a function to run, the category and the expected count.
 * The function works in a fresh temporary folder and returns the name that a failure line has to
 * contain. The test body creates the log object before it calls the function and asks it for lines
 * afterwards, so that order has to stay.
 */
#include "CandidateList.h"
#include "CandidateListWriter.h"
#include "CandidateRegistration.h"
#include "ClassSusie.h"
#include "Folders.h"
#include "LogLines.h"
#include "ShellFileOperation.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Runs one case in the work folder; the text that the line must name.
using FailureCase = std::function<QString(const QString &work)>;
// QTest stores column values by meta type, so the function type must be declared before it can be
// a column.
Q_DECLARE_METATYPE(FailureCase)

class TestFailureLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneLineOfTheArea_data();
    void oneLineOfTheArea();

private:
    // Set once before the first data function; the row for a loaded plug-in reads it through its
    // captured this pointer.
    QString m_bin;
};

void TestFailureLog::initTestCase()
{
    // The plug-in link library is looked for in the program folder.
    m_bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
    Folders::setProgramFolderForTesting(m_bin);
}

void TestFailureLog::cleanupTestCase()
{
    Folders::setProgramFolderForTesting(QString());
}

void TestFailureLog::oneLineOfTheArea_data()
{
    QTest::addColumn<FailureCase>("run");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("lines");

    QTest::newRow("image plug-in refused") << FailureCase([](const QString &work) {
        // A text file under a plug-in name: it is found by its extension but cannot be opened as a
        // library.
        TestFiles::write(work, QStringLiteral("junk.spi"), "not a library\n");
        ClassSusie susie;
        susie.setLoadDirectory(work);
        return QStringLiteral("junk.spi");
    }) << QStringLiteral("quorvel.pictures")
                                           << 1;
    QTest::newRow("image plug-in loaded") << FailureCase([this](const QString &) {
        ClassSusie susie;
        susie.setLoadDirectory(m_bin + QStringLiteral("/Plug-in"));
        return QStringLiteral("ifpcx.spi");
    }) << QStringLiteral("quorvel.pictures")
                                          << 0;

    QTest::newRow("file operation stopped") << FailureCase([](const QString &work) {
        // Nothing creates this file in the fresh folder, so the rename has no source and must
        // fail.
        const QString missing = work + QStringLiteral("/missing.txt");
        ShellFileOperation::run(ShellFileOperation::Rename, {missing}, {work + QStringLiteral("/b.txt")}, 0);
        return missing;
    }) << QStringLiteral("quorvel.common") << 1;
    QTest::newRow("file operation done") << FailureCase([](const QString &work) {
        const QString present = TestFiles::write(work, QStringLiteral("a.txt"), "a");
        ShellFileOperation::run(ShellFileOperation::Rename, {present}, {work + QStringLiteral("/b.txt")}, 0);
        return present;
    }) << QStringLiteral("quorvel.common")
                                         << 0;

    // Shared by the two rows below, which capture it by copy because they run after this function
    // has returned.
    const auto candidateList = [](const QString &folder) {
        CandidateList list(CandidateList::Kind::Tags);
        CandidateRegistration::registerTag(list, QStringLiteral("b"), QString(), QStringLiteral("<b>"));
        CandidateListWriter::write(list, folder);
        return folder;
    };
    QTest::newRow("candidate list not written") << FailureCase([candidateList](const QString &work) {
        // A file where the data folder should be: the folder cannot be made.
        TestFiles::write(work, QStringLiteral("DataFiles"), "");
        return candidateList(work + QStringLiteral("/DataFiles"));
    }) << QStringLiteral("quorvel.editor.settings")
                                                << 1;
    QTest::newRow("candidate list written") << FailureCase([candidateList](const QString &work) {
        return candidateList(work + QStringLiteral("/DataFiles"));
    }) << QStringLiteral("quorvel.editor.settings")
                                            << 0;
}

void TestFailureLog::oneLineOfTheArea()
{
    QFETCH(FailureCase, run);
    QFETCH(QString, category);
    QFETCH(int, lines);
    // A new folder for each row, so a junk.spi or DataFiles left by one row cannot change the
    // result of another.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const LogLines log;
    const QString named = run(work.path());
    const QStringList written = log.of(category);
    // An exact count, so a failure reported twice is caught as well as one not reported.
    QCOMPARE(written.size(), lines);
    // Without an expected line there is no first entry to look at, and the returned name goes
    // unused.
    if (lines > 0)
        QVERIFY2(written[0].contains(named), qPrintable(written[0]));
}

QTEST_GUILESS_MAIN(TestFailureLog)
#include "tst_failure_log.moc"
