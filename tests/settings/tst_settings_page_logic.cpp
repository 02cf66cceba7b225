/*
 * Tests the logic behind the settings pages on real files in a temporary folder and on plain
 * numbers. The Send-To tests build a list of rows from a folder, change marks in memory, and let
 * apply carry the differences to disk. The rest check the repair of names, the counting and
 * protection of folders, and the arithmetic of the start-up window's miniature. Tests share the
 * folder paths held in the class, and init empties the Send-To folder before each one.
 */
#include "SendToShortcuts.h"
#include "StartupWindowModel.h"
#include "TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What the settings pages decide without their widgets: the Send-To
// shortcuts, the temporary files and the start-up window model.
class TstSettingsPageLogic : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row.
    void init();

    void rowsShowTheFolder();
    void onlyFlippedRowsAct();
    void flippingTwiceChangesNothing();
    void nameThatLeavesTheFolderIsRefused();
    void folderOfTheSameNameIsNeverRemoved();

    void temporaryName_data();
    void temporaryName();
    void countAndDeletable();
    void protectedFolders();

    void storedCodes_data();
    void storedCodes();
    void fieldText_data();
    void fieldText();
    void miniature();
    void pad();
    void dragSteps();

private:
    // One folder serves the whole run and is deleted with the test object. Apart from the Send-To
    // folder, what a test leaves in it is still there for later ones.
    QTemporaryDir m_dir;
    QString m_sendTo;
    QString m_program;
};

void TstSettingsPageLogic::init()
{
    m_sendTo = m_dir.path() + QStringLiteral("/sendto");
    m_program = m_dir.path() + QStringLiteral("/bin");
    // Has to come before the folder is made again, or links from an earlier test would show up as
    // marked rows.
    QDir(m_sendTo).removeRecursively();
    QDir().mkpath(m_sendTo);
    QDir().mkpath(m_program);
}

void TstSettingsPageLogic::rowsShowTheFolder()
{
    // The program folder stays empty, so this link points to a file that doesn't exist. The row
    // must be marked all the same, so the mark depends on the link and not on its target.
    QVERIFY(QFile::link(m_program + QStringLiteral("/Envox"), m_sendTo + QStringLiteral("/_QVT 圧縮")));
    const auto rows = SendToShortcuts::build(m_program, m_sendTo, QStringLiteral("Quorvel"));
    QStringList names;
    QStringList marks;
    for (const auto &row : rows) {
        names << row.name;
        marks << row.mark;
    }
    // The order is fixed, and the tests below rely on it when they pick rows by index, such as 2
    // for extraction and 5 for the editor itself.
    QCOMPARE(names, (QStringList{"_QVT Pastvox", "_QVT 圧縮", "_QVT 解凍", "_QVT Kestrow", "_QVT Tintvox",
                                 "Quorvel"}));
    QCOMPARE(marks, (QStringList{"×", "○", "×", "×", "×", "×"}));
    QCOMPARE(rows[1].description, QStringLiteral("Quorvelで圧縮します"));
    // The title passed to build names the last row and appears in the descriptions, but the target
    // keeps its own file name, Quorvo.
    QCOMPARE(rows[5].target, m_program + QStringLiteral("/Quorvo"));
    QCOMPARE(rows[5].description, QStringLiteral("Quorvel自身"));
}

void TstSettingsPageLogic::onlyFlippedRowsAct()
{
    QVERIFY(QFile::link(m_program + QStringLiteral("/Envox"), m_sendTo + QStringLiteral("/_QVT 圧縮")));
    // A file that no row describes; it must survive apply.
    QFile other(m_sendTo + QStringLiteral("/mine"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    auto rows = SendToShortcuts::build(m_program, m_sendTo, QStringLiteral("Quorvel"));
    // flip changes only the row in memory. The disk is untouched until apply, which skips the rows
    // whose mark is as build found it.
    SendToShortcuts::flip(rows[2]); // extraction: create
    SendToShortcuts::flip(rows[1]); // creation: delete
    const auto outcome = SendToShortcuts::apply(rows);
    QCOMPARE(outcome.created, QStringList{m_sendTo + QStringLiteral("/_QVT 解凍")});
    QCOMPARE(outcome.deleted, QStringList{m_sendTo + QStringLiteral("/_QVT 圧縮")});
    QVERIFY(outcome.failedToCreate.isEmpty() && outcome.failedToDelete.isEmpty());
    QVERIFY(SendToShortcuts::failureText(outcome).isEmpty());
    // The System filter is needed because Qt lists links with a missing target under it, and the
    // link created here is one.
    QCOMPARE(QDir(m_sendTo).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"_QVT 解凍", "mine"}));
    QCOMPARE(QFileInfo(m_sendTo + QStringLiteral("/_QVT 解凍")).symLinkTarget(),
             m_program + QStringLiteral("/Delvox"));
}

// What counts is the final mark against the one found by build, not the number of flips. Two flips
// end at the starting mark, so apply has nothing to do.
void TstSettingsPageLogic::flippingTwiceChangesNothing()
{
    auto rows = SendToShortcuts::build(m_program, m_sendTo, QStringLiteral("Quorvel"));
    SendToShortcuts::flip(rows[0]);
    SendToShortcuts::flip(rows[0]);
    QCOMPARE(rows[0].mark, QStringLiteral("×"));
    const auto outcome = SendToShortcuts::apply(rows);
    QVERIFY(outcome.created.isEmpty() && outcome.deleted.isEmpty());
    QVERIFY(QDir(m_sendTo).isEmpty());
}

void TstSettingsPageLogic::nameThatLeavesTheFolderIsRefused()
{
    // The title becomes the link's file name. Joined to the Send-To folder, "../escape" would land
    // one level higher, beside the folder.
    auto rows = SendToShortcuts::build(m_program, m_sendTo, QStringLiteral("../escape"));
    QCOMPARE(rows[5].mark, QStringLiteral("×"));
    SendToShortcuts::flip(rows[5]);
    const auto outcome = SendToShortcuts::apply(rows);
    // A refused name is reported as it was given, without the folder in front, unlike the full
    // paths reported elsewhere.
    QCOMPARE(outcome.failedToCreate, QStringList{"../escape"});
    QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/escape")));
    QVERIFY(QDir(m_sendTo).isEmpty());
}

void TstSettingsPageLogic::folderOfTheSameNameIsNeverRemoved()
{
    // The folder has content, so the last check can show that nothing inside it was removed
    // either.
    QVERIFY(QDir().mkpath(m_sendTo + QStringLiteral("/_QVT Kestrow/inside")));
    auto rows = SendToShortcuts::build(m_program, m_sendTo, QStringLiteral("Quorvel"));
    // Anything that bears the row's name sets the mark, even a folder. Clearing the mark therefore
    // asks for a deletion, which apply must refuse and report.
    QCOMPARE(rows[3].mark, QStringLiteral("○"));
    SendToShortcuts::unmarkAll(rows);
    const auto outcome = SendToShortcuts::apply(rows);
    QCOMPARE(outcome.failedToDelete, QStringList{m_sendTo + QStringLiteral("/_QVT Kestrow")});
    // The text is a heading followed by the path on its own line, separated by CR LF.
    QCOMPARE(SendToShortcuts::failureText(outcome),
             QStringLiteral("送るﾒﾆｭｰのｼｮｰﾄｶｯﾄを削除できませんでした\r\n") + m_sendTo +
                 QStringLiteral("/_QVT Kestrow"));
    QVERIFY(QFileInfo(m_sendTo + QStringLiteral("/_QVT Kestrow/inside")).isDir());
}

// A name ending in ".htm" or ".html" is kept, and any other gets ".htm" added. Empty text is
// replaced by the default page under the program folder.
void TstSettingsPageLogic::temporaryName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("htm") << "/t/a.htm"
                         << "/t/a.htm";
    QTest::newRow("html") << "/t/a.html"
                          << "/t/a.html";
    // The ending is compared with its letter case, so ".HTM" is not recognised and a second ending
    // follows it.
    QTest::newRow("upper case") << "/t/a.HTM"
                                << "/t/a.HTM.htm";
    QTest::newRow("other") << "/t/a"
                           << "/t/a.htm";
    QTest::newRow("folder only") << "/t/"
                                 << "/t/.htm";
    QTest::newRow("empty") << ""
                           << "/prog/TmpFiles/HTMLTempFile.htm";
}

void TstSettingsPageLogic::temporaryName()
{
    QFETCH(QString, typed);
    QFETCH(QString, fixed);
    QCOMPARE(TemporaryFiles::fixedName(typed, QStringLiteral("/prog")), fixed);
}

void TstSettingsPageLogic::countAndDeletable()
{
    const QString folder = m_dir.path() + QStringLiteral("/tmp");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // Each file is closed when its QFile goes out of scope at the end of the pass.
    for (const char *name : {"a.htm", "b.htm", ".hidden"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(TemporaryFiles::folderOf(folder + QStringLiteral("/HTMLTempFile.htm")), folder);
    // The hidden file is counted and the subfolder is not. The list of deletable files below
    // leaves the hidden one out, so the two results differ by one.
    QCOMPARE(TemporaryFiles::count(folder), 3);
    QCOMPARE(TemporaryFiles::count(folder + QStringLiteral("/missing")), 0);
    QCOMPARE(TemporaryFiles::deletable(folder), (QStringList{folder + "/a.htm", folder + "/b.htm"}));
}

void TstSettingsPageLogic::protectedFolders()
{
    QVERIFY(TemporaryFiles::isProtected(QStringLiteral("/"), m_program));
    QVERIFY(TemporaryFiles::isProtected(QDir::homePath() + QStringLiteral("/"), m_program));
    // Paths have to be resolved before they are compared: "/bin/../bin" is the program folder
    // written another way.
    QVERIFY(TemporaryFiles::isProtected(m_program + QStringLiteral("/../bin"), m_program));
    // A folder that doesn't exist is treated as protected too, so a mistyped path is turned down.
    QVERIFY(TemporaryFiles::isProtected(m_dir.path() + QStringLiteral("/missing"), m_program));
    QVERIFY(!TemporaryFiles::isProtected(m_sendTo, m_program));
}

// Only EVERY and NAW read the stored rectangle. Codes are matched with their letter case, and
// unknown text gives option 1, the same as DEFAULT.
void TstSettingsPageLogic::storedCodes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("rectangle");
    QTest::newRow("DEFAULT") << "DEFAULT" << 1 << false;
    QTest::newRow("RAND") << "RAND" << 2 << false;
    QTest::newRow("EVERY_MAX") << "EVERY_MAX" << 4 << false;
    QTest::newRow("EVERY") << "EVERY" << 3 << true;
    QTest::newRow("NAW_MAX") << "NAW_MAX" << 0 << false;
    QTest::newRow("NAW") << "NAW" << 0 << true;
    QTest::newRow("lower case") << "every" << 1 << false;
    QTest::newRow("empty") << "" << 1 << false;
}

void TstSettingsPageLogic::storedCodes()
{
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(bool, rectangle);
    QCOMPARE(StartupWindowModel::optionFor(stored), option);
    QCOMPARE(StartupWindowModel::readsRectangle(stored), rectangle);
    // The way back is tested only where it is unique. Option 0 stands for both NAW codes, told
    // apart by the second argument, and option 1 is also the result for unknown text.
    if (stored != u"NAW_MAX" && stored != u"NAW" && option != 1)
        QCOMPARE(StartupWindowModel::storedFor(option, false), stored);
}

// Brings any typed text to a whole number from 0 to 15000; what is no number becomes 0. Halves go
// to the even neighbour, so 2500.5 gives 2500 and 2501.5 gives 2502.
void TstSettingsPageLogic::fieldText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("whole") << "7500"
                           << "7500";
    QTest::newRow("too large") << "20000"
                               << "15000";
    QTest::newRow("negative") << "-5"
                              << "0";
    QTest::newRow("half down") << "2500.5"
                               << "2500";
    QTest::newRow("half up") << "2501.5"
                             << "2502";
    QTest::newRow("blanks") << " 300 "
                            << "300";
    QTest::newRow("no number") << "abc"
                               << "0";
    QTest::newRow("empty") << ""
                           << "0";
    // The exponent form is read as a number. It doesn't fit an int, so the limit has to be applied
    // before the value is narrowed.
    QTest::newRow("huge") << "1e30"
                          << "15000";
}

void TstSettingsPageLogic::fieldText()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QCOMPARE(StartupWindowModel::fieldText(typed), field);
}

void TstSettingsPageLogic::miniature()
{
    // The arguments are width, height, left, top and the divisor. Left is 1000 / 5 = 200, right
    // (1000 + 7500) / 5 = 1700 and bottom (1000 + 6500) / 5 = 1500.
    QCOMPARE(StartupWindowModel::windowRect(7500, 6500, 1000, 1000, 5),
             QRect(QPoint(200, 200), QPoint(1700, 1500)));
    QCOMPARE(StartupWindowModel::titleBar(7500, 6500, 1000, 1000, 5),
             QRect(QPoint(200, 200), QPoint(1700, 270)));
    // Position and size are added before dividing: (1000 + 6500) / 3 = 2500. Dividing each part
    // first and cutting the fractions would give 333 + 2166 = 2499.
    QCOMPARE(StartupWindowModel::windowRect(7500, 6500, 1000, 1000, 3),
             QRect(QPoint(333, 333), QPoint(2833, 2500)));
    QCOMPARE(StartupWindowModel::storedFor(0, true), QStringLiteral("NAW_MAX"));
    QCOMPARE(StartupWindowModel::storedFor(0, false), QStringLiteral("NAW"));
}

void TstSettingsPageLogic::pad()
{
    // Option 0 centres the window on the screen: (15360 - 7500) / 2 = 3930 and (11520 - 6500) / 2
    // = 2510.
    auto centre = StartupWindowModel::padPosition(0, 7500, 6500, 15360, 11520);
    QVERIFY(centre);
    QCOMPARE(centre->left, QStringLiteral("3930"));
    QCOMPARE(centre->top, QStringLiteral("2510"));
    auto half = StartupWindowModel::padPosition(0, 7501, 6500, 15360, 11520);
    // An odd remainder keeps its half, 7859 / 2 = 3929.5; padPosition doesn't round.
    QCOMPARE(half->left, QStringLiteral("3929.5"));
    auto corner = StartupWindowModel::padPosition(4, 20000, 6500, 15360, 11520);
    // Option 4 puts the window against the right and bottom edges. A width of 20000 gives 15360 -
    // 20000 = -4640, which only fieldText raises to 0; the top is 11520 - 6500 = 5020.
    QCOMPARE(StartupWindowModel::fieldText(corner->left), QStringLiteral("0"));
    QCOMPARE(corner->top, QStringLiteral("5020"));
    // 5 is past the last option and gives no position.
    QVERIFY(!StartupWindowModel::padPosition(5, 1, 1, 1, 1));
}

void TstSettingsPageLogic::dragSteps()
{
    QVERIFY(StartupWindowModel::isDragStep(1500, 1200));
    // One coordinate off the step is enough to fail, as 1200 passed with 1500 just before. The
    // next check shows that a fraction alone doesn't rule a position out.
    QVERIFY(!StartupWindowModel::isDragStep(1515, 1200));
    QVERIFY(StartupWindowModel::isDragStep(29.6, 60));
}

// QRect and QPoint belong to Qt's core library, so these tests need no display either.
QTEST_GUILESS_MAIN(TstSettingsPageLogic)
#include "tst_settings_page_logic.moc"
