/*
 * Checks the version window and the text it displays: the padded version line, the table of
 * libraries and sibling programs, and the launch count taken from the settings. Each test starts
 * on an empty temporary program folder with the version hooks cleared, so a test installs just the
 * libraries or files it wants to see listed. The table is read straight from
 * VersionInfoText::build where its lines matter, and through the widgets of an HTMLVer window
 * where the window's own wiring matters.
 */
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "CommonSettings.h"
#include "Folders.h"
#include "HTMLVer.h"
#include "SettingsFile.h"
#include "StringResources.h"
#include "VersionInfoText.h"

namespace {

// Returns the first line that begins with start, or a null string if there is none, so a
// comparison with the expected line then fails normally. It splits at CRLF, which suits the output
// of build(); text taken from a text box has plain line feeds and would come back as one single
// line.
QString lineStarting(const QString &text, const QString &start)
{
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(start))
            return line;
    return QString();
}

} // namespace

class TstHTMLVer : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder for each test keeps a library or program file placed by one test from being
        // listed in the next.
        m_program = std::make_unique<QTemporaryDir>();
        Folders::setProgramFolderForTesting(m_program->path());
        // The hooks are static and outlive a test, so those set in reportedLibrariesAndPrograms
        // would otherwise still answer in later tests.
        VersionInfoText::setArchiverVersionHook(nullptr);
        VersionInfoText::setArchiverNameHook(nullptr);
        VersionInfoText::setMp3VersionHook(nullptr);
    }
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }

    void versionLine()
    {
        // The first two numbers are padded to two digits and the last to three, so 2 becomes 002,
        // while 1234 in the next check keeps all its digits.
        QCOMPARE(HTMLVer::versionLine(1, 0, 2), QStringLiteral("Version 01.00.002e07"));
        QCOMPARE(HTMLVer::versionLine(12, 3, 1234), QStringLiteral("Version 12.03.1234e07"));
    }

    void nothingInstalled()
    {
        const QString text = VersionInfoText::build(QStringLiteral("0"));
        QVERIFY(
            text.startsWith(QString(68, QLatin1Char('-')) + QStringLiteral("\r\n起動回数          ：0\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n") + QString(68, QLatin1Char('-'))));
        QCOMPARE(lineStarting(text, QStringLiteral("LZH解凍")),
                 QStringLiteral("LZH解凍.圧縮DLL   ：UNLHA32.DLL\t(未導入)"));
        QCOMPARE(lineStarting(text, QStringLiteral("RAR解凍DLL")),
                 QStringLiteral("RAR解凍DLL        ：UNRAR32.DLL\t(未導入)"));
        QCOMPARE(lineStarting(text, QStringLiteral("MP3")),
                 QStringLiteral("MP3 Operating DLL ：VBMP3.dll\t(未導入)"));
        QCOMPARE(lineStarting(text, QStringLiteral("Susie Link")),
                 QStringLiteral("Susie Link DLL    ：Spilink.dll\t(未導入)"));
        QCOMPARE(lineStarting(text, QStringLiteral("AppendApplication ：Kestrow")),
                 QStringLiteral("AppendApplication ：Kestrow\t(未ｲﾝｽﾄｰﾙ)"));
        // The count covers libraries alone, because a sibling program that is absent, like Kestrow
        // above, carries a different marker.
        QCOMPARE(text.count(QStringLiteral("(未導入)")), 10);
        QVERIFY(lineStarting(text, QStringLiteral("ｲﾒｰｼﾞ操作DLL")).contains(QStringLiteral("libpng")));
    }

    void reportedLibrariesAndPrograms()
    {
        // Library 2 alone reports a version. The empty answer for the others has to read as not
        // installed, which the ZIP圧縮DLL line checks below.
        VersionInfoText::setArchiverVersionHook(
            [](int library) { return library == 2 ? QStringLiteral("6.10") : QString(); });
        VersionInfoText::setMp3VersionHook(
            [] { return std::optional<QString>(QStringLiteral("mpg123 1.31")); });
        // The environment variable must name the folder that holds the built Spilink.so; otherwise
        // the copy fails and the test ends here.
        const QString bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        QVERIFY(QFile::copy(bin + QStringLiteral("/Spilink.so"),
                            m_program->filePath(QStringLiteral("Spilink.so"))));
        // The file exists but holds no version data, so its line must say 不明 for the version
        // instead of reporting the program as not installed.
        QFile sibling(m_program->filePath(QStringLiteral("Pastvox")));
        QVERIFY(sibling.open(QIODevice::WriteOnly));
        sibling.write("no version record here");
        sibling.close();

        const QString text = VersionInfoText::build(QStringLiteral("12"));
        QVERIFY(text.contains(QStringLiteral("起動回数          ：12\r\n")));
        QVERIFY(lineStarting(text, QStringLiteral("ZIP解凍DLL"))
                    .endsWith(QStringLiteral("UNZIP32.DLL\t6.10\t(外部ﾗｲﾌﾞﾗﾘ)")));
        QVERIFY(lineStarting(text, QStringLiteral("ZIP圧縮DLL")).endsWith(QStringLiteral("(未導入)")));
        QVERIFY(lineStarting(text, QStringLiteral("MP3"))
                    .endsWith(QStringLiteral("\tmpg123 1.31\t(外部ﾗｲﾌﾞﾗﾘ)")));
        // The line keeps the .dll name although the file in the folder is Spilink.so.
        QCOMPARE(lineStarting(text, QStringLiteral("Susie Link")),
                 QStringLiteral("Susie Link DLL    ：Spilink.dll\t1.0.2.1\tQuorvel"));
        QCOMPARE(lineStarting(text, QStringLiteral("AppendApplication ：Pastvox")),
                 QStringLiteral("AppendApplication ：Pastvox\t不明\tQuorvel"));
    }

    void launchCountReadsTheTable_data()
    {
        QTest::addColumn<QString>("stored"); // "<missing>": not in the file
        QTest::addColumn<QString>("shown");  // "<table>": the table's default
        QTest::newRow("missing") << QStringLiteral("<missing>") << QStringLiteral("<table>");
        QTest::newRow("stored") << QStringLiteral("12") << QStringLiteral("12");
    }
    void launchCountReadsTheTable()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const SettingsFile file = SettingsFile::editor();
        const SettingKeys::Key &key = SettingKeys::key(SettingId::Act);
        // The "missing" row writes nothing and so leaves the launch count to the table's default.
        if (stored != u"<missing>")
            QVERIFY(CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Setting"),
                                            QStringLiteral("Act"), stored));
        if (shown == u"<table>")
            shown = SettingKeys::defaultValue(key, file.context());
        HTMLVer window{HTMLVer::Program()};
        // The pattern accepts an empty count too, so hasMatch proves that the label is there and
        // the comparison after it judges the number.
        const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("起動回数          ：(\\d*)"))
                                                 .match(window.txtAppInfo->toPlainText());
        QVERIFY(line.hasMatch());
        QCOMPARE(line.captured(1), shown);
    }

    void windowShowsTheProgram()
    {
        CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Setting"), QStringLiteral("Act"),
                                QStringLiteral("7"));
        // The minor number is left at its default, which the expected 01.00.002 shows to be zero.
        HTMLVer::Program program;
        program.title = QStringLiteral("Quorvo");
        program.major = 1;
        program.revision = 2;
        program.copyright = QStringLiteral("(C) Quorvel");
        HTMLVer window(program);
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvo のﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(window.lblVersion->text(), QStringLiteral("Version 01.00.002e07"));
        QCOMPARE(window.Label2->text(), QStringLiteral("(C) Quorvel"));
        QVERIFY(window.txtAppInfo->toPlainText().contains(QStringLiteral("起動回数          ：7")));
        QCOMPARE(StringResources::text(VersionInfoText::ContactResource), VersionInfoText::contactAddress());
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        // The retrying check runs the event loop, so it does not matter whether the key hides the
        // window at once or through a queued event.
        QTRY_VERIFY(!window.isVisible());
    }

private:
    // Held as a member because the folder is deleted together with this object; it has to last for
    // the whole test.
    std::unique_ptr<QTemporaryDir> m_program;
};

QTEST_MAIN(TstHTMLVer)
#include "tst_htmlver.moc"
