/*
 * Checks how CommonSettings reads and writes INI files: which file a call reaches, how values are
 * cut and decoded, which texts are refused, and how keys and sections are deleted. Each row gets
 * an empty program folder, and the tests compare the answers of the getters and setters with the
 * raw bytes on disk. The folder override and the ProfileCache are shared by the whole process, so
 * they are set up before each row and the override is reset after it. Some files are written
 * directly, past the setters, to feed the readers bytes of the test's own choosing.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "CommonSettings.h"
#include "Folders.h"
#include "ProfileCache.h"

// The five settings services of ClassCommon, in a program folder of their own.
class TstCommonSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each row, not just once for each test function.
    void init();
    void cleanup();
    void missingFileAnswersDefaultAndCreatesNothing();
    void bufferLimits_data();
    void bufferLimits();
    void valueCutAtNul();
    void valuesDecodedAsCp932_data();
    void valuesDecodedAsCp932();
    void deleteForms();
    void emptyValueIsNotTheDefault();
    void refusedTextsAnswerZero_data();
    void refusedTextsAnswerZero();
    void modeChoosesTheFile_data();
    void modeChoosesTheFile();
    void windowsAppPath_data();
    void windowsAppPath();

private:
    // Answers the undecoded bytes, so line ends and CP932 codes can be compared exactly.
    static QByteArray readBytes(const QString &file);
    static void writeBytes(const QString &file, const QByteArray &bytes);

    // Holds the program folder of the current row; replacing it removes the old folder with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Made once, before the first folder exists, and used by all tests. This works because the
    // program folder is looked up at the time of a call.
    CommonSettings m_c;
};

QByteArray TstCommonSettings::readBytes(const QString &file)
{
    QFile f(file);
    // The marker keeps an absent file apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TstCommonSettings::writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    // QVERIFY leaves only the function it stands in: after a failed open the test counts as
    // failed, but the caller still runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TstCommonSettings::init()
{
    // Some rows write the same file again behind the cache's back.
    ProfileCache::instance().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Must follow the creation of m_dir, whose path it hands on.
    Folders::setProgramFolderForTesting(m_dir->path());
}

void TstCommonSettings::cleanup()
{
    // The override would outlast the row otherwise and name a folder that is about to be removed.
    Folders::setProgramFolderForTesting(QString());
}

void TstCommonSettings::missingFileAnswersDefaultAndCreatesNothing()
{
    // Reading an absent file answers the default in each form: the short call, mode 0 and mode 1.
    QCOMPARE(m_c.GetINI("Quorvo", "Setting", "SearLU", "1"), QStringLiteral("1"));
    QCOMPARE(m_c.GetINIex(0, "Quorvo", "Setting", "SearLU", "2"), QStringLiteral("2"));
    QCOMPARE(m_c.GetINIex(1, "DataFiles/SelectTAG.lib", "A", "B", ""), QString());
    // Hidden entries are counted too, so neither an INI file, a DataFiles folder nor a temporary
    // file may be left by a read.
    QVERIFY(QDir(m_dir->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TstCommonSettings::bufferLimits_data()
{
    // The limits count CP932 bytes, not characters: GetINI answers at most 255 bytes, while
    // GetINIex answers far more. A character that would not fit whole is dropped.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("iniLength");   // characters answered by GetINI
    QTest::addColumn<int>("iniExLength"); // and by GetINIex
    // GetINIex answers all 300 characters, which also shows that SetINI stored the value uncut.
    QTest::newRow("300 single bytes") << QString(300, u'x') << 255 << 300;
    QTest::newRow("exactly 255") << QString(255, u'x') << 255 << 255;
    // 2-byte characters: 254 bytes fit, the 128th would be cut in half.
    QTest::newRow("double-byte") << QString(600, u'あ') << 127 << 511;
    // The single byte shifts the pairs: 1 + 127 × 2 = 255 bytes fill the limit exactly, giving 128
    // characters. All 401 bytes fit the longer limit.
    QTest::newRow("odd start") << (QStringLiteral("a") + QString(200, u'表')) << 128 << 201;
    QTest::newRow("half-width kana is one byte") << QString(300, u'ｱ') << 255 << 300;
}

void TstCommonSettings::bufferLimits()
{
    QFETCH(QString, value);
    QFETCH(int, iniLength);
    QFETCH(int, iniExLength);
    QCOMPARE(m_c.SetINI("Quorvo", "S", QStringLiteral("k"), value), 1);
    QCOMPARE(m_c.GetINI("Quorvo", "S", "k", "def"), value.left(iniLength));
    QCOMPARE(m_c.GetINIex(0, "Quorvo", "S", "k", "def"), value.left(iniExLength));
    // A default is cut the same way.
    QCOMPARE(m_c.GetINI("Quorvo", "S", "missing", value), value.left(iniLength));
    // The key is absent here, so this is the default passing through the longer limit.
    QCOMPARE(m_c.GetINIex(0, "Quorvo", "S", "missing", value), value.left(iniExLength));
}

void TstCommonSettings::valueCutAtNul()
{
    // The length 14 is given because a QByteArray made from the literal alone would end at the NUL
    // and lose "cd" and the line end.
    writeBytes(m_dir->filePath("Quorvo.ini"), QByteArray("[S]\r\nk=ab\0cd\r\n", 14));
    QCOMPARE(m_c.GetINI("Quorvo", "S", "k", ""), QStringLiteral("ab"));
}

void TstCommonSettings::valuesDecodedAsCp932_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");
    // The next rows put the first non-ASCII byte at the eighth or the ninth place, to check the
    // change from plain ASCII to CP932 there. A lead byte without its trail byte becomes U+FFFD,
    // and the text before it is kept.
    QTest::newRow("ASCII") << QByteArray("<a href=\"x.htm\">") << QStringLiteral("<a href=\"x.htm\">");
    QTest::newRow("ASCII up to its last byte") << QByteArray("abcdefg\xb1") << QStringLiteral("abcdefgｱ");
    QTest::newRow("lone lead byte at its end")
        << QByteArray("abcdefgh\x82") << QStringLiteral("abcdefgh\uFFFD");
    QTest::newRow("double-byte after eight ASCII")
        << QByteArray("abcdefgh\x88\x9f") << QStringLiteral("abcdefgh亜");
    // The second byte of "ソ" is 0x5C, the code of a backslash; it must be read as part of the pair
    // and not on its own.
    QTest::newRow("trail byte in the ASCII range") << QByteArray("\x83\x5cx") << QStringLiteral("ソx");
    QTest::newRow("half-width katakana") << QByteArray("\xb1\xb2\xb3") << QStringLiteral("ｱｲｳ");
    QTest::newRow("stray byte") << QByteArray("ab\x80") << QStringLiteral("ab\uFFFD");
}

// Each value is read twice: from the file and from what the first read kept.
void TstCommonSettings::valuesDecodedAsCp932()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    // Written as raw bytes because some rows hold sequences that no text encodes to.
    writeBytes(m_dir->filePath("Quorvo.ini"), "[S]\r\nk=" + bytes + "\r\n");
    for (int read = 0; read < 2; ++read) {
        // The first lookup uses "s" and "K" for the stored "S" and "k", so section and key names
        // must match in any case.
        QCOMPARE(m_c.GetINI("Quorvo", "s", "K", "def"), value);
        QCOMPARE(m_c.GetINIex(0, "Quorvo", "S", "k", "def"), value);
    }
}

void TstCommonSettings::deleteForms()
{
    // Two keys, so that deleting the section is seen to take more than one entry.
    for (const char *key : {"A", "B"})
        QCOMPARE(m_c.SetINI("Quorvo", "FileReg", QString::fromLatin1(key), QStringLiteral("v")), 1);
    QCOMPARE(m_c.SetINI("Quorvo", "Keep", QStringLiteral("k"), QStringLiteral("v")), 1);
    // With neither key nor value the whole section goes, including its header, as the exact bytes
    // below show.
    QCOMPARE(m_c.SetINI("Quorvo", "FileReg", std::nullopt, std::nullopt), 1);
    QCOMPARE(m_c.GetINI("Quorvo", "FileReg", "A", "def"), QStringLiteral("def"));
    QCOMPARE(m_c.GetINI("Quorvo", "FileReg", "B", "def"), QStringLiteral("def"));
    QCOMPARE(readBytes(m_dir->filePath("Quorvo.ini")), QByteArray("[Keep]\r\nk=v\r\n"));

    // The instance log: one instance's key goes, the other stays.
    const QString log = m_dir->filePath("instances.ini");
    QCOMPARE(m_c.SetINIex(2, log, "HWND", QStringLiteral("HWND007"), QStringLiteral("a")), 1);
    QCOMPARE(m_c.SetINIex(2, log, "HWND", QStringLiteral("HWND008"), QStringLiteral("b")), 1);
    // A key without a value deletes that key alone.
    QCOMPARE(m_c.SetINIex(2, log, "HWND", QStringLiteral("HWND007"), std::nullopt), 1);
    QCOMPARE(m_c.GetINIex(2, log, "HWND", "HWND007", "gone"), QStringLiteral("gone"));
    QCOMPARE(m_c.GetINIex(2, log, "HWND", "HWND008", "gone"), QStringLiteral("b"));
}

void TstCommonSettings::emptyValueIsNotTheDefault()
{
    // QString() here is a value that happens to be empty, unlike std::nullopt, which would delete
    // the key.
    QCOMPARE(m_c.SetINI("Quorvo", "S", QStringLiteral("k"), QString()), 1);
    QCOMPARE(readBytes(m_dir->filePath("Quorvo.ini")), QByteArray("[S]\r\nk=\r\n"));
    // A present key with nothing after the equals sign answers an empty text; the default is for
    // absent keys only.
    QCOMPARE(m_c.GetINI("Quorvo", "S", "k", "def"), QString());
}

void TstCommonSettings::refusedTextsAnswerZero_data()
{
    // Each row holds a text that would break the line structure of the file or not read back as it
    // was given.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("file name with a line break") << "Recent"
                                                 << "1"
                                                 << "/home/u/a\nb.htm";
    QTest::newRow("key with CR") << "Recent"
                                 << "1\r"
                                 << "v";
    QTest::newRow("text CP932 cannot hold") << "Recent"
                                            << "1"
                                            << "caf\u00e9";
    QTest::newRow("yen sign, which would read back as a backslash") << "Recent"
                                                                    << "1"
                                                                    << "C:\u00A5a.htm";
    QTest::newRow("overline in a key") << "Recent"
                                       << "\u203E"
                                       << "v";
    // A line is split at its first equals sign, so "/home/u/a=b.htm=5" would read back as the key
    // "/home/u/a" with the value "b.htm=5".
    QTest::newRow("path key holding an equals sign") << "VScrollPos"
                                                     << "/home/u/a=b.htm"
                                                     << "5";
    QTest::newRow("key that would read as a section") << "VScrollPos"
                                                      << "[Recent]"
                                                      << "5";
    QTest::newRow("key that would read as a comment") << "VScrollPos"
                                                      << ";a.htm"
                                                      << "5";
    // Blanks around a key don't survive reading, so this key could not be found again under its
    // own name.
    QTest::newRow("key ending in a blank") << "VScrollPos"
                                           << "/home/u/a.htm "
                                           << "5";
    QTest::newRow("key starting with a tab") << "VScrollPos"
                                             << "\t/home/u/a.htm"
                                             << "5";
}

void TstCommonSettings::refusedTextsAnswerZero()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // An existing entry gives a refused call something to damage. Several rows aim at this same
    // key, so a partial write or a deletion would show.
    QCOMPARE(m_c.SetINI("Quorvo", "Recent", QStringLiteral("1"), QStringLiteral("old")), 1);
    const QByteArray before = readBytes(m_dir->filePath("Quorvo.ini"));
    QCOMPARE(m_c.SetINI("Quorvo", section, key, value), 0);
    QCOMPARE(m_c.SetINIex(0, "Quorvo", section, key, value), 0);
    // Compares the whole file, so not even an empty new section may appear.
    QCOMPARE(readBytes(m_dir->filePath("Quorvo.ini")), before);
    // Asks through the reader as well, since a refused value must not show up in the answers while
    // the file is still the old one.
    QCOMPARE(m_c.GetINI("Quorvo", "Recent", "1", ""), QStringLiteral("old"));
}

void TstCommonSettings::modeChoosesTheFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // relative to the program folder; "" for none
    QTest::newRow("0 adds .ini") << 0 << "Kestrow"
                                 << "Kestrow.ini";
    QTest::newRow("1 keeps the name") << 1 << "DataFiles/SelectTAG.lib"
                                      << "DataFiles/SelectTAG.lib";
    // "(full)" is a placeholder: data functions run before init makes the row's folder, so the
    // test itself fills in the real path.
    QTest::newRow("2 full path") << 2 << "(full)"
                                 << "elsewhere/dict.dic";
    QTest::newRow("3 names no file") << 3 << "Quorvo"
                                     << "";
}

void TstCommonSettings::modeChoosesTheFile()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, file);
    // The folders are made for every mode, so each write only has to create the file.
    QVERIFY(QDir(m_dir->path()).mkpath("DataFiles"));
    QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
    if (mode == 2)
        name = m_dir->filePath(file);

    // The same mode and name go to the writer and the reader, so both must arrive at the same
    // file.
    const int written = m_c.SetINIex(mode, name, "S", QStringLiteral("k"), QStringLiteral("漢字"));
    QCOMPARE(m_c.GetINIex(mode, name, "S", "k", "def"), file.isEmpty() ? "def" : QStringLiteral("漢字"));
    if (file.isEmpty()) {
        QCOMPARE(written, 0);
        // Mode 3 must not fall back to the bare name or to the name with ".ini".
        QVERIFY(!QFileInfo::exists(m_dir->filePath("Quorvo")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("Quorvo.ini")));
    } else {
        QCOMPARE(written, 1);
        // The bytes prove that the named file itself was written, with the two characters in
        // CP932.
        QCOMPARE(readBytes(m_dir->filePath(file)), QByteArray("[S]\r\nk=\x8a\xbf\x8e\x9a\r\n"));
    }
}

void TstCommonSettings::windowsAppPath_data()
{
    QTest::addColumn<int>("appFlag");
    QTest::addColumn<QByteArray>("winIni"); // "%P" stands for an existing program file
    QTest::addColumn<bool>("found");
    // The path is the third comma-separated field. Flag 1 is answered from PBrush and flag 2 from
    // Wordpad.Document.1; the blanks around %P in the first entry must be trimmed.
    const QByteArray both("[embedding]\r\nPBrush=Paint,Paint, %P ,picture\r\n"
                          "Wordpad.Document.1=Doc,Doc,%P,picture\r\n");
    QTest::newRow("paint, blanks trimmed") << 1 << both << true;
    QTest::newRow("word processor") << 2 << both << true;
    QTest::newRow("other flag") << 3 << both << false;
    // The existing program stands in the second field here, so a reader that took any valid path
    // would fail.
    QTest::newRow("two fields only") << 1 << QByteArray("[embedding]\r\nPBrush=Paint,%P\r\n") << false;
    QTest::newRow("program missing") << 1 << QByteArray("[embedding]\r\nPBrush=a,b,/no/such/program,c\r\n")
                                     << false;
    QTest::newRow("no entry") << 1 << QByteArray("[embedding]\r\n") << false;
    // Empty bytes mean that no WIN.INI is written at all.
    QTest::newRow("no WIN.INI") << 1 << QByteArray() << false;
}

void TstCommonSettings::windowsAppPath()
{
    QFETCH(int, appFlag);
    QFETCH(QByteArray, winIni);
    QFETCH(bool, found);
    const QString program = m_dir->filePath("paint");
    // Only the file's existence counts: it is never run or made executable.
    writeBytes(program, "#!/bin/sh\n");
    const QString winIniPath = Folders::windowsFolder() + QStringLiteral("/WIN.INI");
    // A WIN.INI already lying there would otherwise answer for the row that expects none.
    QFile::remove(winIniPath);
    if (!winIni.isEmpty())
        writeBytes(winIniPath, winIni.replace("%P", QFile::encodeName(program)));
    // An entry that can't be used gives an empty text, not the path it names.
    QCOMPARE(m_c.GetWindowsAppPathForWinINI(appFlag), found ? program : QString());
}

QTEST_GUILESS_MAIN(TstCommonSettings)
#include "tst_commonsettings.moc"
