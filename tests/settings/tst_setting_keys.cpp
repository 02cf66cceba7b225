/*
 * Runs the settings table, the settings file and the text repairs against rows of expected
 * results, one test function for each rule. A key is looked up by section and name or by its id,
 * then its default is computed from one fixed context, so expected paths and fonts are constants.
 * Tests that write make a SettingsFile in their own temporary folder, read before and after the
 * write, and some compare the raw bytes. The last two tests use EditorSettings alone and count its
 * change signals, with and without a batch.
 */
#include "EditorSettings.h"
#include "SettingKeyNames.h"
#include "SettingKeys.h"
#include "SettingsFile.h"
#include "SettingValues.h"

#include "CommonSettings.h"
#include "Folders.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row, so the two names must stay paired.
class TstSettingKeys : public QObject
{
    Q_OBJECT

private slots:
    void everyDefaultIsOfItsForm();
    void namesAreUnique();
    void defaults_data();
    void defaults();
    void desktopProgramDefaults_data();
    void desktopProgramDefaults();
    void outsideProgramsByNumber();
    void readerDefaults_data();
    void readerDefaults();
    void rectField_data();
    void rectField();
    void backupFolder_data();
    void backupFolder();
    void backupFolderRepaired_data();
    void backupFolderRepaired();
    void userFilterRepaired_data();
    void userFilterRepaired();
    void instanceLimit_data();
    void instanceLimit();
    void switchRules_data();
    void switchRules();
    void leadingBlankKeyReadsBackWhatWasWritten();
    void pathKeyThatWouldNotReadBackIsRefused();
    void runningValuesSignalTheirChanges();
    void batchSignalsEachChangedValueOnce();
    void wholeNumber_data();
    void wholeNumber();
};

namespace {

// The desktop folder and the word and paint programs are left as constructed; tests that need them
// set them on their own copy. A change here moves expected values below: the size 12 is the print
// font's default and the documents folder is the conversion folder's.
SettingKeys::Context context()
{
    SettingKeys::Context c;
    c.programFolder = QStringLiteral("/opt/q");
    c.documents = QStringLiteral("/home/u/Documents");
    c.editorFont = QStringLiteral("Mono");
    c.editorFontSize = 12;
    return c;
}

// Gives the bytes untranslated, so that tests see the CR LF line ends. A file that can't be opened
// gives the same empty array as an empty file, so a comparison of two results means something only
// when the file is known to exist.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Ties the two halves of the table together: what defaultValue computes for a key must pass the
// same key's isValid. The first key that fails ends the test, and the message shows it as
// name=default.
void TstSettingKeys::everyDefaultIsOfItsForm()
{
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        const QString def = SettingKeys::defaultValue(key, context());
        QVERIFY2(SettingKeys::isValid(key, def), qPrintable(key.name + "=" + def));
    }
}

void TstSettingKeys::namesAreUnique()
{
    QSet<QString> seen;
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        // Names are compared trimmed and in lower case, because look-up ignores case and the file
        // drops a leading blank. " WallVScroll" and "wallvscroll" in one section would therefore
        // count as the same key.
        const QString full = QLatin1String(key.section) + '/' + key.name.trimmed().toLower();
        QVERIFY2(!seen.contains(full), qPrintable(full));
        seen.insert(full);
    }
    // Without this bound an empty or cut-down table would pass, since the loop would have nothing
    // to compare.
    QVERIFY(seen.size() > 120);
}

void TstSettingKeys::defaults_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("def");
    // True for a key whose held value is anything but Held::No.
    QTest::addColumn<bool>("held"); // by the running editor
    QTest::newRow("instance limit") << "Setting"
                                    << "AppECount"
                                    << "5" << false;
    // The same 9500 is expected in wholeNumber's rows, where unreadable text falls back to it;
    // change both together.
    QTest::newRow("window width as the main window takes it") << "Setting"
                                                              << "HTMLfrmWidth"
                                                              << "9500" << false;
    QTest::newRow("line-break marks on, as the editing box draws them") << "Setting"
                                                                        << "EofMark"
                                                                        << "1" << true;
    QTest::newRow("line-end conversion on in the dialog") << "Setting"
                                                          << "CRLFCheck"
                                                          << "1" << false;
    // The context offers "Mono", so this row fails if the default is ever taken from the context's
    // font.
    QTest::newRow("font is the main window's, not the running settings'") << "Setting"
                                                                          << "FontName"
                                                                          << "ＭＳ ゴシック" << false;
    // The odd spelling is the key's real name in the table and must not be tidied, or values
    // already stored under it would no longer be found.
    QTest::newRow("key spelled as in the file") << "Setting"
                                                << "MINIWEB_Heiht"
                                                << "7000" << false;
    QTest::newRow("letter case ignored") << "setting"
                                         << "htmlnav"
                                         << "1" << true;
    QTest::newRow("delimiters") << "Setting"
                                << "TrpString"
                                << ",、，\"”()（）.。・;；:：+＋-－<>＜＞=＝[]［］{}｛｝『』【】" << true;
    QTest::newRow("backup folder") << "Path"
                                   << "UserBackUp"
                                   << "(なし)" << false;
    QTest::newRow("temporary page in the program folder") << "Path"
                                                          << "TempText"
                                                          << "/opt/q/TmpFiles/HTMLTempFile.htm" << false;
    // The double quotes belong to the value and enclose only the program's path, which is built
    // from the context's program folder.
    QTest::newRow("first outside program") << "PrgReg"
                                           << "PrgReg0"
                                           << "\"/opt/q/Delvox\" %PATH%" << true;
    QTest::newRow("third outside program") << "PrgReg"
                                           << "PrgReg2"
                                           << "(なし)" << true;
    QTest::newRow("last recent file") << "FileReg"
                                      << "FileReg19"
                                      << "" << false;
    // The blank is part of the name in the table, and the look-up is given it here just as the
    // table spells it.
    QTest::newRow("picture scroll with its blank") << "Wall"
                                                   << " WallVScroll"
                                                   << "0" << false;
    // The 12 is no constant of the table but the context's editorFontSize.
    QTest::newRow("print font from the editing box") << "Setting_Print"
                                                     << "FontSize"
                                                     << "12" << false;
    QTest::newRow("conversion folder") << "IMGC"
                                       << "IntoPath"
                                       << "/home/u/Documents" << false;
    QTest::newRow("picture-hint wrap") << "IMGTint"
                                       << "Worp"
                                       << "50" << true;
    QTest::newRow("menu animation off") << "Setting"
                                        << "MenuAnimation"
                                        << "0" << true;
}

void TstSettingKeys::defaults()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, def);
    QFETCH(bool, held);
    // The look-up returns a pointer, so the check after it has to come before the first
    // dereference; a misspelled row then fails instead of crashing.
    const SettingKeys::Key *key = SettingKeyNames::find(section, name);
    QVERIFY(key);
    QCOMPARE(SettingKeys::defaultValue(*key, context()), def);
    QCOMPARE(key->held != SettingKeys::Held::No, held);
}

// The program's path lies in a temporary folder and is unknown when the rows are made, so "%P"
// holds its place until the test replaces it.
void TstSettingKeys::desktopProgramDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");  // the desktop's entry naming the program; "" none
    QTest::addColumn<QString>("given");  // "<unset>": left to the look-up
    QTest::addColumn<QString>("result"); // "%P": the program
    QTest::newRow("word processor of the desktop") << "WordPath"
                                                   << "Wordpad.Document.1"
                                                   << "<unset>"
                                                   << "%P";
    QTest::newRow("paint program of the desktop") << "PaintPath"
                                                  << "PBrush"
                                                  << "<unset>"
                                                  << "%P";
    // An entry exists, but under the other program's name. The look-up must not take it, so the
    // default is empty.
    QTest::newRow("paint program is not the word processor") << "PaintPath"
                                                             << "Wordpad.Document.1"
                                                             << "<unset>"
                                                             << "";
    QTest::newRow("desktop registers none") << "WordPath"
                                            << ""
                                            << "<unset>"
                                            << "";
    // Both sources are present here: the desktop's entry would give %P, yet the path set in the
    // context is returned.
    QTest::newRow("caller's program wins") << "WordPath"
                                           << "Wordpad.Document.1"
                                           << "/opt/w"
                                           << "/opt/w";
}

// Checks the order of precedence for the two program paths: a value stored in the settings file
// first, then the caller's program, then the desktop's entry in WIN.INI, and at last empty text.
void TstSettingKeys::desktopProgramDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, given);
    QFETCH(QString, result);
    QTemporaryDir dir;
    // An empty file stands for the program, so that the desktop's entry names something that
    // exists on disk.
    const QString program = dir.filePath("writer");
    QFile p(program);
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.close();
    // This file lies outside the temporary folder and is shared by all rows, so entries would
    // carry over from one row to the next.
    const QString winIni = Folders::windowsFolder() + QStringLiteral("/WIN.INI");
    const CommonSettings settings;
    // Passing no key and no value clears the whole section. Doing it first makes a row independent
    // of how the one before it ended; the row where the desktop registers nothing depends on it.
    settings.SetINIex(2, winIni, QStringLiteral("embedding"), std::nullopt, std::nullopt);
    // The program is what follows the second comma of the entry. With "E,E,/tmp/x/writer" the
    // look-up has to return "/tmp/x/writer".
    if (!entry.isEmpty())
        QVERIFY(settings.SetINIex(2, winIni, QStringLiteral("embedding"), entry, "E,E," + program));
    SettingKeys::Context c = context();
    // A marker is used instead of empty text, so that a row can tell "not set" from a value. The
    // conditional yields the member itself, and the assignment goes to the one that the row names.
    if (given != u"<unset>")
        (name == u"WordPath" ? c.wordProcessor : c.paintProgram) = given;
    const SettingsFile file(dir.filePath("Quorvo.ini"), c);
    // Nothing has been written to the settings file yet, so this read falls through to the
    // default. The replacement leaves an empty expected result empty.
    QCOMPARE(file.read(*SettingKeyNames::find(u"Path", name)), result.replace("%P", program));
    // From here on the stored text must win in every row, even over the program that the caller
    // gave.
    QVERIFY(file.write(*SettingKeyNames::find(u"Path", name), QStringLiteral("/usr/bin/stored")));
    QCOMPARE(file.read(*SettingKeyNames::find(u"Path", name)), QStringLiteral("/usr/bin/stored"));
    // Leaves the shared file without the entry for whatever runs next.
    settings.SetINIex(2, winIni, QStringLiteral("embedding"), std::nullopt, std::nullopt);
}

// Numbers start at 0, so outsideProgram(2) is the third entry and its key is PrgReg2.
void TstSettingKeys::outsideProgramsByNumber()
{
    for (int n = 0; n < 3; ++n) {
        const SettingKeys::Key &key = SettingKeys::outsideProgram(n);
        QCOMPARE(QLatin1String(key.section), QLatin1String("PrgReg"));
        QCOMPARE(key.name, QStringLiteral("PrgReg%1").arg(n));
    }
    // The menu shows a missing third entry as unregistered, as the dialog does.
    QCOMPARE(SettingKeys::startDefault(SettingKeys::outsideProgram(2), context()), QString());
    // The two defaults of one key differ on purpose: empty text when read at start, the visible
    // word for none in the dialog.
    QCOMPARE(SettingKeys::defaultValue(SettingKeys::outsideProgram(2), context()), QStringLiteral("(なし)"));
}

// A key can have two defaults, one for each kind of reader. Most rows expect them to be equal; the
// plug-in folder is the one where they differ.
void TstSettingKeys::readerDefaults_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dialog"); // what the settings dialog and the editor's windows pass
    QTest::addColumn<QString>("start");  // what the other programs' reads pass
    QTest::newRow("plug-in folder: the viewer looks further") << "Susie_Plugin"
                                                              << "LoadDirectory"
                                                              << "/opt/q/Plug-in"
                                                              << "";
    // The shared context has no desktop folder, so the test adds "/home/u/Desktop" to its copy
    // before it makes the settings file.
    QTest::newRow("archive folder: the desktop for both windows") << "ARC"
                                                                  << "ARC_PATH"
                                                                  << "/home/u/Desktop"
                                                                  << "/home/u/Desktop";
    QTest::newRow("archive kind") << "ARC"
                                  << "ARC_INDEX"
                                  << "0"
                                  << "0";
    QTest::newRow("launch count") << "Setting"
                                  << "Act"
                                  << "0"
                                  << "0";
    QTest::newRow("conversion quality") << "IMGC"
                                        << "JpegQuality"
                                        << "80"
                                        << "80";
    QTest::newRow("user dictionary") << "DOVREL"
                                     << "FILE"
                                     << ""
                                     << "";
}

void TstSettingKeys::readerDefaults()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, dialog);
    QFETCH(QString, start);
    QTemporaryDir dir;
    SettingKeys::Context c = context();
    c.desktop = QStringLiteral("/home/u/Desktop");
    const SettingsFile file(dir.filePath("Quorvo.ini"), c);
    const SettingKeys::Key &key = *SettingKeyNames::find(section, name);
    // Both reads come before the write, while the key is still absent, because only then do the
    // defaults show.
    QCOMPARE(file.read(key), dialog);
    QCOMPARE(file.readAtStart(key), start);
    // A stored value is read alike by both, under the table's spelling.
    QVERIFY(file.write(key, QStringLiteral("5")));
    QCOMPARE(file.read(key), QStringLiteral("5"));
    QCOMPARE(file.readAtStart(key), QStringLiteral("5"));
    // One write to a new file gives exactly a section line and a key line, each ended by CR LF, as
    // in "[ARC]\r\nARC_PATH=5\r\n". Any added blank, byte-order mark or changed spelling fails
    // here.
    QCOMPARE(readBytes(file.path()), "[" + section.toLatin1() + "]\r\n" + name.toLatin1() + "=5\r\n");
}

// Accepts whole numbers from 0 to 15000 with blanks around them. A number outside the range is
// refused, not moved to the nearest limit, which is how StartupWindowModel::fieldText treats it.
void TstSettingKeys::rectField_data()
{
    QTest::addColumn<QString>("typed");
    // -1 can serve as the mark for nothing because no negative number is ever accepted.
    QTest::addColumn<int>("stored"); // -1: nothing stored
    QTest::newRow("whole number") << "9600" << 9600;
    QTest::newRow("blanks around") << " 1000 " << 1000;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("largest") << "15000" << 15000;
    QTest::newRow("too large") << "15001" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("fraction") << "12.5" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    // Full-width digits are not read as digits, though they look like a valid 12.
    QTest::newRow("full-width digits") << "１２" << -1;
    // Too large even for 64 bits, so the conversion itself has to fail; a wrapped result could
    // land inside the range.
    QTest::newRow("huge") << "99999999999999999999" << -1;
}

void TstSettingKeys::rectField()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const auto value = SettingValues::rectField(typed);
    // Zero counts as a stored value, so the test is for 0 and above. Comparing has_value first
    // also guards the dereference below.
    QCOMPARE(value.has_value(), stored >= 0);
    if (value)
        QCOMPARE(*value, stored);
}

// No backup can be stored in several ways: empty, "null" in any letter case with or without round
// brackets, or the shown word itself. All of them are displayed as that one word.
void TstSettingKeys::backupFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "(なし)";
    QTest::newRow("Null") << "Null"
                          << "(なし)";
    QTest::newRow("NULL") << "NULL"
                          << "(なし)";
    QTest::newRow("(null)") << "(null)"
                            << "(なし)";
    QTest::newRow("(NuLL)") << "(NuLL)"
                            << "(なし)";
    QTest::newRow("none") << "(なし)"
                          << "(なし)";
    QTest::newRow("folder") << "/home/u/bak"
                            << "/home/u/bak";
    // The whole text is compared, so a path that merely ends in "null" remains a folder.
    QTest::newRow("folder named like null") << "/home/u/null"
                                            << "/home/u/null";
}

void TstSettingKeys::backupFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(SettingValues::backupFolderShown(stored), shown);
    // Keeps the two functions in step: a text counts as no backup exactly when it is shown as the
    // word for none.
    QCOMPARE(SettingValues::isNoBackup(stored), shown == u"(なし)");
}

// Typed text that means no backup becomes the shown word. Other text is kept and gets a slash at
// its end if it has none, so "/d/Back" becomes "/d/Back/".
void TstSettingKeys::backupFolderRepaired_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("emptied") << ""
                             << "(なし)";
    QTest::newRow("null") << "nuLL"
                          << "(なし)";
    QTest::newRow("no trailing slash") << "/d/Back"
                                       << "/d/Back/";
    QTest::newRow("one trailing slash") << "/d/Back/"
                                        << "/d/Back/";
    // Only the last character matters; a doubled slash is neither shortened nor extended.
    QTest::newRow("two trailing slashes") << "/d/Back//"
                                          << "/d/Back//";
    // The root already ends in a slash and must not turn into "//".
    QTest::newRow("root") << "/"
                          << "/";
    // The disk is not consulted, so a folder that doesn't exist is kept and gets its slash like
    // any other.
    QTest::newRow("missing folder kept") << "/no/such/place"
                                         << "/no/such/place/";
}

void TstSettingKeys::backupFolderRepaired()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(SettingValues::backupFolderRepaired(typed), kept);
}

// Only truly empty text is replaced by the standard filter. A single blank is not trimmed first
// and therefore stays.
void TstSettingKeys::userFilterRepaired_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("emptied") << ""
                             << "*.txt;*.htm;*.html";
    QTest::newRow("typed") << "*.css"
                           << "*.css";
    QTest::newRow("blank kept as typed") << " "
                                         << " ";
}

void TstSettingKeys::userFilterRepaired()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(SettingValues::userFilterRepaired(typed), kept);
}

// A number above 99 is lowered to 99, so 100 and 150 give the same text. Zero, negative numbers
// and text that is no number yield no value, which leaves the stored limit as it was.
void TstSettingKeys::instanceLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: nothing written
    QTest::newRow("five") << "5"
                          << "5";
    QTest::newRow("150 becomes 99") << "150"
                                    << "99";
    QTest::newRow("100 becomes 99") << "100"
                                    << "99";
    QTest::newRow("zero writes nothing") << "0"
                                         << "";
    QTest::newRow("negative writes nothing") << "-3"
                                             << "";
    QTest::newRow("text writes nothing") << "abc"
                                         << "";
}

void TstSettingKeys::instanceLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // No value is turned into empty text to match the column, so an empty optional and an optional
    // holding empty text look alike here.
    QCOMPARE(SettingValues::instanceLimit(typed).value_or(QString()), stored);
}

// -1 in a column of a rule with a default: the text is no value of the
// rule's, so the caller's default is read.
void TstSettingKeys::switchRules_data()
{
    // Four readings of the same stored text. In these rows switchOn follows numbers only, notZero
    // is off just for "0", wordOn is on just for "True", and truth takes both numbers and the two
    // words. "False" shows the difference: notZero says on, truth says off, and switchOn falls
    // back.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("switchOn");
    QTest::addColumn<bool>("notZero");
    QTest::addColumn<bool>("wordOn");
    QTest::addColumn<int>("truth");

    QTest::newRow("zero") << QStringLiteral("0") << 0 << false << false << 0;
    QTest::newRow("one") << QStringLiteral("1") << 1 << true << false << 1;
    QTest::newRow("empty") << QString() << -1 << true << false << -1;
    QTest::newRow("True") << QStringLiteral("True") << -1 << true << true << 1;
    QTest::newRow("False") << QStringLiteral("False") << -1 << true << false << 0;
    QTest::newRow("minus one") << QStringLiteral("-1") << 1 << true << false << 1;
    QTest::newRow("blank before one") << QStringLiteral(" 1") << 1 << true << false << 1;
    QTest::newRow("word") << QStringLiteral("abc") << -1 << true << false << -1;
}

void TstSettingKeys::switchRules()
{
    QFETCH(QString, text);
    QFETCH(int, switchOn);
    QFETCH(int, truth);

    // Both defaults are tried, because with only one a fixed answer could pass for a fallback. For
    // "abc" the result must follow the default, false then true; for "1" it must be true both
    // times.
    for (const bool def : {false, true}) {
        QCOMPARE(SettingValues::switchOn(text, def), switchOn < 0 ? def : switchOn == 1);
        QCOMPARE(SettingValues::truthOn(text, def), truth < 0 ? def : truth == 1);
    }
    // QTEST fetches the expected column itself, which is why notZero and wordOn are not fetched
    // above.
    QTEST(SettingValues::notZero(text), "notZero");
    QTEST(SettingValues::wordOn(text), "wordOn");
    const std::optional<bool> read = SettingValues::truth(text);
    // This reading takes no default: it returns an empty optional in just the rows where truthOn
    // hands back the caller's default.
    QCOMPARE(read.has_value(), truth >= 0);
    if (read)
        QCOMPARE(*read, truth == 1);
}

// Writes and reads through the same key, so that a difference between the table's name and the
// name in the file would show as a value that is lost after writing.
void TstSettingKeys::leadingBlankKeyReadsBackWhatWasWritten()
{
    QTemporaryDir dir;
    const SettingsFile file(dir.filePath("Quorvo.ini"), context());
    const SettingKeys::Key &key = SettingKeys::key(SettingId::Wall_WallHScroll);
    QCOMPARE(file.read(key), QStringLiteral("0"));
    QVERIFY(file.write(key, QStringLiteral("120")));
    QCOMPARE(file.read(key), QStringLiteral("120"));
    // The line starts with the name itself, with no blank before it. The round trip above works
    // only if reading matches this trimmed form.
    QCOMPARE(readBytes(file.path()), QByteArray("[Wall]\r\nWallHScroll=120\r\n"));
}

// Here a document's path is used as the key. A line splits at its first equals sign, so
// "/home/u/a=b.htm=3" would read back as key "/home/u/a" with value "b.htm=3".
void TstSettingKeys::pathKeyThatWouldNotReadBackIsRefused()
{
    QTemporaryDir dir;
    const SettingsFile file(dir.filePath("Quorvo.ini"), context());
    // Gives the file some content first. If it did not exist, both byte reads would be empty and
    // the comparison would prove little.
    QVERIFY(file.write(SettingId::AutTag, QStringLiteral("0")));
    const QByteArray before = readBytes(file.path());
    CommonSettings settings;
    // 0 is the result of a refused write; the byte comparison then shows that nothing was written
    // before the refusal.
    QCOMPARE(settings.SetINIex(2, file.path(), "VScrollPos", QStringLiteral("/home/u/a=b.htm"),
                               QStringLiteral("3")),
             0);
    QCOMPARE(readBytes(file.path()), before);
}

// Text that is no whole number, empty text included, gives the named key's own default: 7000, 1,
// 1000 and 9500 in these rows. Blanks around a number are ignored, and "10.5" is not rounded to
// 10.
void TstSettingKeys::wholeNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("stored") << "MINIWEB_Heiht"
                            << "4000" << 4000;
    QTest::newRow("blanks around it") << "ToolLeft"
                                      << " 1200 " << 1200;
    QTest::newRow("empty: the default") << "MINIWEB_Heiht"
                                        << "" << 7000;
    QTest::newRow("notice switch that is no number") << "HtmlActOKorNO"
                                                     << "yes" << 1;
    QTest::newRow("fraction is no whole number") << "ToolTop"
                                                 << "10.5" << 1000;
    QTest::newRow("the window's default") << "HTMLfrmWidth"
                                          << "wide" << 9500;
}

void TstSettingKeys::wholeNumber()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QTEST(SettingKeys::wholeNumber(*SettingKeyNames::find(u"Setting", name), text, context()), "number");
}

void TstSettingKeys::runningValuesSignalTheirChanges()
{
    EditorSettings values;
    // The spy records only what is emitted after it is made, so it has to exist before the first
    // change.
    QSignalSpy spy(&values, &EditorSettings::changed);
    // A value set to what it holds changes nothing.
    values.setNumber(SettingId::TabSpaceCount, 1);
    // The count of 0 also pins the starting value of TabSpaceCount at 1, since any other start
    // would have signalled.
    QCOMPARE(spy.count(), 0);
    values.setNumber(SettingId::TabSpaceCount, 3);
    values.setOn(SettingId::Bar_Dkg, true);
    values.setOn(SettingId::GLine, true);
    // Three changes give three signals, which shows too that both switches start off.
    QCOMPARE(spy.count(), 3);
    // The signal's first argument is the id of the changed setting; its new value is not carried
    // and must be asked for.
    QCOMPARE(spy.at(0).at(0).value<SettingId>(), SettingId::TabSpaceCount);
    QCOMPARE(spy.at(1).at(0).value<SettingId>(), SettingId::Bar_Dkg);
    // Each switch takes the spelling its key stores.
    QCOMPARE(values.text(SettingId::Bar_Dkg), QStringLiteral("True"));
    // Bar_Dkg is spelled as a word and GLine as a digit, though both were set with the same
    // setOn(true).
    QCOMPARE(values.text(SettingId::GLine), QStringLiteral("1"));
    QVERIFY(values.isOn(SettingId::Bar_Dkg));
    QCOMPARE(values.number(SettingId::TabSpaceCount), 3);
    // Back to the start: one signal for each value that differed.
    spy.clear();
    values.reset();
    // Settings still at their start are passed over by reset, so only the three changed above
    // signal again.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(values.number(SettingId::TabSpaceCount), 1);
    QVERIFY(!values.isOn(SettingId::Bar_Dkg));
}

// Batches nest, and signals are held back until the outermost one ends. Each setting is then
// compared with its value from before the batch and signals at most once.
void TstSettingKeys::batchSignalsEachChangedValueOnce()
{
    EditorSettings values;
    QSignalSpy spy(&values, &EditorSettings::changed);
    // Filled by the connected function, which captures it by reference, with one entry for each
    // signal.
    QStringList seen;
    // What a follower finds when it is told: the whole batch already.
    connect(&values, &EditorSettings::changed, &values, [&values, &seen](SettingId) {
        seen << values.text(SettingId::TabSpaceCount) + QLatin1Char('/') + values.text(SettingId::Bar_Dkg);
    });
    values.beginBatch();
    values.setNumber(SettingId::TabSpaceCount, 3);
    // A second change of the same setting adds no second signal; followers see only the last
    // value, 4.
    values.setNumber(SettingId::TabSpaceCount, 4);
    // Changed and changed back within the batch: no change at all.
    values.setOn(SettingId::GLine, true);
    // The inner batch changes one setting and undoes GLine's change from the outer one, so the
    // comparison has to span both levels.
    values.beginBatch();
    values.setOn(SettingId::Bar_Dkg, true);
    values.setOn(SettingId::GLine, false);
    values.endBatch();
    // The inner batch's end tells nobody yet.
    QCOMPARE(spy.count(), 0);
    values.endBatch();
    // GLine is off again as at the start, which leaves two of the three settings touched.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<SettingId>(), SettingId::TabSpaceCount);
    QCOMPARE(spy.at(1).at(0).value<SettingId>(), SettingId::Bar_Dkg);
    // Both entries read "4/True": at the first signal, which names only TabSpaceCount, Bar_Dkg
    // already has its new value.
    QCOMPARE(seen, QStringList({QStringLiteral("4/True"), QStringLiteral("4/True")}));
    // Outside a batch each change is told at once again.
    values.setNumber(SettingId::TabSpaceCount, 5);
    // Also shows that the closed batch left no level open, since this signal would otherwise be
    // held back.
    QCOMPARE(spy.count(), 3);
    // An end without a begin changes nothing.
    values.endBatch();
    QCOMPARE(spy.count(), 3);
}

// Starts the tests with a core application, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSettingKeys)
#include "tst_setting_keys.moc"
