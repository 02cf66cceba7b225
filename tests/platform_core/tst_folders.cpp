/*
 * Checks what the folder lookups answer by default and under an override, and how a path's
 * trailing slash is treated. The overrides outlive a single call: the program folder's test takes
 * its own back at the end, while the environment variable for the windows folder stays set for the
 * tests that run after it.
 */
#include <QtTest>

#include <QFileInfo>
#include <QTemporaryDir>

#include "Folders.h"

class TstFolders : public QObject
{
    Q_OBJECT
private slots:
    void programFolderIsTheExecutablesFolder()
    {
        QCOMPARE(Folders::programFolder(), QCoreApplication::applicationDirPath());
        Folders::setProgramFolderForTesting(QStringLiteral("/opt/x/"));
        QCOMPARE(Folders::programFolder(), QStringLiteral("/opt/x"));
        // An empty string withdraws the override, so later tests see the real folder again.
        Folders::setProgramFolderForTesting(QString());
        QCOMPARE(Folders::programFolder(), QCoreApplication::applicationDirPath());
    }

    void windowsFolderIsPrivateAndOverridable()
    {
        QTemporaryDir tmp;
        // Nothing has made "win" yet, so the isDir check below shows that asking for the folder
        // creates it.
        qputenv("QUORVEL_WINDOWS_DIR", (tmp.path() + "/win/").toUtf8());
        QString folder = Folders::windowsFolder();
        QCOMPARE(folder, tmp.path() + "/win");
        QFileInfo info(folder);
        QVERIFY(info.isDir());
        // Only the two read bits are compared; neither may be set.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(Folders::specialFolder(Folders::Windows), folder);
        QVERIFY(Folders::temporaryFolder().startsWith(folder + "/"));
        QVERIFY(QFileInfo(Folders::temporaryFolder()).isDir());
    }

    void unknownSpecialFolderIsEmpty()
    {
        QCOMPARE(Folders::specialFolder(999), QString());
    }

    void normalForm_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The root keeps its slash, as removing it would leave an empty path.
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("trailing") << "/a/b/" << "/a/b";
        QTest::newRow("plain") << "/a" << "/a";
        QTest::newRow("empty") << "" << "";
    }
    void normalForm()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Folders::normalForm(in), out);
    }
};

QTEST_GUILESS_MAIN(TstFolders)
#include "tst_folders.moc"
