/*
 * Checks the parts of the editor that work without a window: command line, start checks, word
 * selection, date and gutter texts, menu hints, settings, instance numbers, folder filters and
 * line shifting. Most tests are table driven, with a _data slot that fills rows and a partner slot
 * that fetches one row and compares a call's result with it. Settings tests run MainSettings on a
 * MemoryIniFiles, whose m_writes list records what was written and in which order. The refusal and
 * instance log tests use real files in a QTemporaryDir instead. No state is kept in the test
 * object, so a test builds what it needs; the one override set outside it, the program folder, is
 * put back at the end of its test.
 */
#include "AppVersion.h"
#include "CommandLine.h"
#include "DateTimeText.h"
#include "EditingAids.h"
#include "EditorSettings.h"
#include "FolderFilters.h"
#include "Folders.h"
#include "GutterLayout.h"
#include "InstanceLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MemoryIniFiles.h"
#include "MenuHints.h"
#include "NormalUser.h"
#include "ProgramIniFiles.h"
#include "SettingKeyNames.h"
#include "StartupChecks.h"
#include "WordSelection.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot named like a test with _data added is not a test itself: it runs once before its
// partner, which then runs once for each row. A renamed test therefore needs its _data slot
// renamed too, or its QFETCH calls find no data.
class TestEditorMainCore : public QObject
{
    Q_OBJECT

private slots:
    void standAloneSwitch_data();
    void standAloneSwitch();
    void startMode_data();
    void startMode();
    void usageText();
    void folderReasons_data();
    void folderReasons();
    void refusalTexts();

    void wordAt_data();
    void wordAt();
    void wordAtLongLine();

    void dateTimeTexts_data();
    void dateTimeTexts();
    void clockFollowsTheLocale_data();
    void clockFollowsTheLocale();
    void gutterLabelsShowEveryDigit_data();
    void gutterLabelsShowEveryDigit();
    void gutterLabels();

    void shiftLines_data();
    void shiftLines();
    void leadingBlanks_data();
    void leadingBlanks();

    void menuHints();

    void folderFilterEntries();
    void folderFilterPatterns_data();
    void folderFilterPatterns();
    void folderFilterStartIndex_data();
    void folderFilterStartIndex();

    void settingsDefaults();
    void runningEditorHoldsTheMarkedKeys();
    void settingsConvertTheirForms();
    void brokenSettingStopsTheStart_data();
    void brokenSettingStopsTheStart();
    void tableKeyDefaults_data();
    void tableKeyDefaults();
    void tableKeyWritesTheTableSpelling();
    void startCounter_data();
    void startCounter();
    void storeWritesKeysInOrder();
    void placementAtExit_data();
    void placementAtExit();

    void refusedSettingsFileIsReportedOnce_data();
    void refusedSettingsFileIsReportedOnce();
    void instanceLogClaimsFirstFreeNumber();
    void instanceLogReleaseKeepsOthers();
    void instanceLogLastDeletesFile();
};

using SA = CommandLine::StandAlone;

void TestEditorMainCore::standAloneSwitch_data()
{
    // The line column is the raw command line, not a list of arguments, because the switch is
    // recognised from its exact start: capital letters, no blank before it and a blank after it.
    // "/SL" alone and " /SL /x" both miss one of these and give None.
    QTest::addColumn<QString>("line");
    QTest::addColumn<SA>("expected");
    QTest::addColumn<QString>("argument");
    QTest::newRow("viewer") << "/SL /home/u/pics" << SA::SL << "/home/u/pics";
    QTest::newRow("quoted with blanks") << "/SL  \"/home/u/my pics\" " << SA::SL << "/home/u/my pics";
    QTest::newRow("conversion") << "/CI /a.bmp" << SA::CI << "/a.bmp";
    QTest::newRow("batch") << "/CL x" << SA::CL << "x";
    // Only the outermost pair of quotes goes. The argument text "a" "b" loses its first and last
    // character and becomes a" "b, with the two inner quotes left in place.
    QTest::newRow("extract keeps inner quotes") << "/DA \"a\" \"b\"" << SA::DA << "a\" \"b";
    QTest::newRow("create") << "/AC /f" << SA::AC << "/f";
    QTest::newRow("blank before") << " /SL /x" << SA::None << "";
    QTest::newRow("lower case") << "/sl /x" << SA::None << "";
    QTest::newRow("no trailing blank") << "/SL" << SA::None << "";
    QTest::newRow("document") << "/home/u/a.htm" << SA::None << "";
}

void TestEditorMainCore::standAloneSwitch()
{
    QFETCH(QString, line);
    QFETCH(SA, expected);
    QFETCH(QString, argument);
    QCOMPARE(CommandLine::standAloneSwitch(line), expected);
    // switchArgument is called only when a switch was found, so the argument column of the None
    // rows is never compared.
    if (expected != SA::None)
        QCOMPARE(CommandLine::switchArgument(line), argument);
}

void TestEditorMainCore::startMode_data()
{
    // The mode column holds the numeric value of the start mode: 0 for nothing given, 100 for a
    // path, 200 and 300 for the two page switches, and -1 for a switch that is not valid. These
    // rows pin the numbers themselves, so renumbering the enum breaks them.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QString>("argument");
    QTest::newRow("empty") << QStringList() << 0 << false << "";
    QTest::newRow("blanks only") << QStringList{"  "} << 0 << false << "";
    QTest::newRow("new page") << QStringList{"/SN"} << 200 << false << "/SN";
    // The second argument adds nothing but a blank when the arguments are joined, and the parsed
    // text must come out as "/sN" without it. The case of the letters is kept in that text
    // although the comparison ignores it.
    QTest::newRow("new page, mixed case, blanks") << QStringList{"/sN", ""} << 200 << false << "/sN";
    QTest::newRow("recent page") << QStringList{"/sf"} << 300 << false << "/sf";
    QTest::newRow("new page with more text") << QStringList{"/SN", "x"} << -1 << false << "/SN x";
    // In the two rows that ask for usage the -1 is only a filler, because the test skips the mode
    // when usage is true. With more text behind it, "/? x" is no longer a usage request and is a
    // bad switch, so there the -1 does count.
    QTest::newRow("usage") << QStringList{"/?"} << -1 << true << "/?";
    QTest::newRow("usage quoted") << QStringList{"\"/?\""} << -1 << true << "/?";
    QTest::newRow("usage with more text") << QStringList{"/?", "x"} << -1 << false << "/? x";
    QTest::newRow("slash alone") << QStringList{"/"} << -1 << false << "/";
    QTest::newRow("switch with path") << QStringList{"/XY", "/home/a"} << -1 << false << "/XY /home/a";
    QTest::newRow("absolute path") << QStringList{"/home/u/a.htm"} << 100 << false << "/home/u/a.htm";
    QTest::newRow("absolute path with blanks")
        << QStringList{"/home/u/My Documents/a b.htm"} << 100 << false << "/home/u/My Documents/a b.htm";
    // A single name after the slash looks just like a switch. "/tmp" passes as a path because the
    // entry exists on the machine running the test, while "/XY /home/a" is refused as a switch.
    QTest::newRow("existing root entry") << QStringList{"/tmp"} << 100 << false << "/tmp";
    QTest::newRow("relative path") << QStringList{"a.htm"} << 100 << false << "a.htm";
    // The joined line is "/home/a b" "/home/c" with four quotes. Removing just the outer two
    // leaves one text with two quotes inside, and it is still handled as a single path.
    QTest::newRow("two quoted paths keep inner quotes")
        << QStringList{"\"/home/a b\"", "\"/home/c\""} << 100 << false << "/home/a b\" \"/home/c";
}

void TestEditorMainCore::startMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(bool, usage);
    QFETCH(QString, argument);
    // This follows the steps of a normal start: join the arguments to one line, make sure no
    // stand-alone switch claims it, strip blanks and quotes, then ask for usage before asking for
    // the mode. The later calls take the unquoted text, not the line.
    const QString line = CommandLine::fromArguments(arguments);
    QCOMPARE(CommandLine::standAloneSwitch(line), SA::None);
    const QString parsed = CommandLine::unquote(line);
    QCOMPARE(parsed, argument);
    QCOMPARE(CommandLine::isUsageRequest(parsed), usage);
    if (!usage)
        QCOMPARE(int(CommandLine::startMode(parsed)), mode);
}

void TestEditorMainCore::usageText()
{
    const QStringList lines = CommandLine::usageText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    // The padded version already ends in "e07". Cutting three characters and putting "e07" back in
    // the pattern checks both that the title shows the whole version and that it has this ending;
    // 01.02.03e07 would be shown as Ver.01.02.03e07.
    QCOMPARE(lines.at(0), QStringLiteral("Quorvel Ver.%1e07").arg(AppVersion::paddedVersion().chopped(3)));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\de07$"))
                .match(AppVersion::paddedVersion())
                .hasMatch());
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(8), QStringLiteral(" ・/?  ...  ﾊﾞｰｼﾞｮﾝを表示"));
    QCOMPARE(lines.at(10), AppVersion::legalNotice());
    // The conversion switch works, as the stand-alone table shows, but the help must not list it.
    QVERIFY(!CommandLine::usageText().contains(QStringLiteral("/CI")));
    QCOMPARE(CommandLine::invalidSwitchText("/"), QStringLiteral("\"/\" は無効なｽｲｯﾁです"));
    QCOMPARE(CommandLine::invalidSwitchTitle(), QStringLiteral("ｽｲｯﾁｴﾗｰ Quorvel"));
}

void TestEditorMainCore::folderReasons_data()
{
    // An empty expected text means that the start may go on. Otherwise the text is the list of
    // reasons in the fixed order program, windows, system, and each reason brings its own leading
    // line break and bullet, so they can be joined without a separator.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all fine") << "/opt/q"
                              << "/run/user/1/quorvel"
                              << "/usr/lib/quorvel"
                              << "";
    QTest::newRow("program at root") << "/"
                                     << "/w"
                                     << "/s"
                                     << "\r\n・ﾙｰﾄでは起動できません";
    QTest::newRow("every test fails")
        << "/"
        << ""
        << "/"
        << "\r\n・ﾙｰﾄでは起動できません\r\n・ｼｽﾃﾑﾃﾞｨﾚｸﾄﾘが取得できません(不明なｴﾗｰです)"
           "\r\n・SYSTEMﾌｫﾙﾀﾞがﾙｰﾄに設定されている時は起動できません";
    QTest::newRow("windows at root") << "/p"
                                     << "/"
                                     << "/s"
                                     << "\r\n・WINDOWSﾌｫﾙﾀﾞがﾙｰﾄに設定されている時は起動できません";
    QTest::newRow("three letters are no root") << "/ab"
                                               << "/w"
                                               << "/s"
                                               << "";
}

void TestEditorMainCore::folderReasons()
{
    QFETCH(QString, program);
    QFETCH(QString, windows);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(StartupChecks::folderReasons(program, windows, system), expected);
}

void TestEditorMainCore::refusalTexts()
{
    QCOMPARE(StartupChecks::instanceLimitText(5),
             QStringLiteral("\"Quorvel\"は 5個以上起動できないように設定されています"));
    // The first number is the count of editors and the second the limit. The limit itself is still
    // allowed, so 5 of 5 passes and 6 of 5 does not. A limit of 0 does not mean unlimited: even
    // the first editor is over it.
    QVERIFY(StartupChecks::overInstanceLimit(6, 5));
    QVERIFY(!StartupChecks::overInstanceLimit(5, 5));
    QVERIFY(StartupChecks::overInstanceLimit(1, 0));
    QCOMPARE(StartupChecks::missingFolderText("/x y"), QStringLiteral("ﾌｫﾙﾀﾞ \"/x y\" は 存在しません"));
    QCOMPARE(StartupChecks::missingItemText("/a"), QStringLiteral("\"/a\" は 存在しません"));
}

void TestEditorMainCore::wordAt_data()
{
    // Caret, start and length count characters of the whole text, line breaks included, not
    // columns of a line. In "xx yy\r\nzz ww" the break takes positions 5 and 6, so "zz" starts at
    // 7. A start of -1 stands for no word, and the length is then not looked at.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QString two = QStringLiteral("alpha beta");
    QTest::newRow("inside second word") << two << 8 << 6 << 4;
    // A caret at 5 stands between the last letter of "alpha" and the blank. It touches a word only
    // on its left, and that word is taken; the same holds at the end of the line with caret 10.
    QTest::newRow("right before the blank") << two << 5 << 0 << 5;
    QTest::newRow("start of line") << two << 0 << 0 << 5;
    QTest::newRow("end of line") << two << 10 << 6 << 4;
    QTest::newRow("between two blanks") << QStringLiteral("a  b") << 2 << -1 << 0;
    QTest::newRow("empty line") << QStringLiteral("a\r\n\r\nb") << 3 << -1 << 0;
    QTest::newRow("second line stays in its line") << QStringLiteral("xx yy\r\nzz ww") << 9 << 7 << 2;
    QTest::newRow("caret at a line start") << QStringLiteral("xx\r\nabc d") << 4 << 4 << 3;
    // The angle brackets are separators from the default TrpString, so the word is "table" from 1
    // with length 5, and neither "<" nor the attribute behind it belongs to it.
    QTest::newRow("tag name without brackets") << QStringLiteral("<table border=1>") << 3 << 1 << 5;
    QTest::newRow("ideographic blank") << QStringLiteral("日本\u3000語") << 1 << 0 << 2;
    QTest::newRow("tab") << QStringLiteral("ab\tcd") << 4 << 3 << 2;
}

void TestEditorMainCore::wordAt()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, length);
    const auto range = WordSelection::wordAt(text, caret, MainSettings::defaultTrpString());
    // The function returns an optional, so no word is told apart from a word of length zero. The
    // return keeps the later lines from dereferencing an empty optional.
    if (start < 0) {
        QVERIFY(!range);
        return;
    }
    QVERIFY(range);
    QCOMPARE(range->start, start);
    QCOMPARE(range->length, length);
}

void TestEditorMainCore::wordAtLongLine()
{
    // A word far beyond the first 1024 bytes of its line.
    const QString text = QString(3000, QLatin1Char('x')) + QStringLiteral(" target rest");
    // The 3000 letters fill positions 0 to 2999, the blank is at 3000 and "target" starts at 3001,
    // so caret 3003 stands behind "ta". The expected word is cut out of the text with the returned
    // range, which checks start and length together.
    const auto range = WordSelection::wordAt(text, 3003, QString());
    QVERIFY(range);
    QCOMPARE(text.mid(range->start, range->length), QStringLiteral("target"));
}

void TestEditorMainCore::dateTimeTexts_data()
{
    // The two times are chosen for their padding. At 9:05:07 the hour stays a single digit while
    // minutes and seconds get a leading zero; 23:59:58 shows that a two-digit hour is not changed.
    // Months and days are padded in both date forms.
    QTest::addColumn<int>("index");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    const QDateTime morning(QDate(2003, 4, 1), QTime(9, 5, 7));
    const QDateTime evening(QDate(2003, 12, 31), QTime(23, 59, 58));
    QTest::newRow("0 hours and minutes") << 0 << morning << "9時05分";
    QTest::newRow("1 with seconds") << 1 << morning << "9時05分07秒";
    QTest::newRow("2 hh:mm") << 2 << morning << "9:05";
    QTest::newRow("2 two-digit hour") << 2 << evening << "23:59";
    QTest::newRow("3 hh:mm:ss") << 3 << morning << "9:05:07";
    QTest::newRow("4 Japanese date") << 4 << morning << "2003年04月01日";
    QTest::newRow("5 date") << 5 << evening << "2003/12/31";
    QTest::newRow("6 now") << 6 << morning << "2003/04/01 9:05:07";
    // At exactly midnight index 6 leaves the time out and inserts only the date, whereas index 6
    // at 9:05:07 inserts both.
    QTest::newRow("6 now at midnight") << 6 << QDateTime(QDate(2003, 4, 1), QTime(0, 0)) << "2003/04/01";
    QTest::newRow("7 time") << 7 << evening << "23:59:58";
    QTest::newRow("8 date") << 8 << morning << "2003/04/01";
    QTest::newRow("other index") << 9 << morning << "";
}

void TestEditorMainCore::dateTimeTexts()
{
    QFETCH(int, index);
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    QCOMPARE(DateTimeText::insertion(index, now), text);
}

void TestEditorMainCore::clockFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese afternoon") << "ja_JP" << QTime(20, 9, 29) << "20:09:29";
    QTest::newRow("Japanese morning") << "ja_JP" << QTime(8, 5, 7) << "8:05:07";
    // The seconds go directly behind the minutes, not at the end of the text, since "8:09 PM" has
    // to become "8:09:29 PM". The C row checks the opposite case, a format that already has
    // seconds and must not get them twice.
    QTest::newRow("United States") << "en_US" << QTime(20, 9, 29) << "8:09:29 PM";
    QTest::newRow("Germany") << "de_DE" << QTime(8, 5, 7) << "08:05:07";
    QTest::newRow("C, seconds already there") << "C" << QTime(20, 9, 29) << "20:09:29";
}

void TestEditorMainCore::clockFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(DateTimeText::clockText(time, QLocale(locale)), text);
}

void TestEditorMainCore::gutterLabelsShowEveryDigit_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("digits"); // of a text whose last line is this one
    QTest::newRow("first") << 1 << "00001" << 5;
    QTest::newRow("five digits") << 99999 << "99999" << 5;
    QTest::newRow("six digits") << 100000 << "100000" << 6;
    QTest::newRow("large document") << 719848 << "719848" << 6;
    QTest::newRow("seven digits") << 1234567 << "1234567" << 7;
    QTest::newRow("empty text") << 0 << "00000" << 5;
}

void TestEditorMainCore::gutterLabelsShowEveryDigit()
{
    QFETCH(int, line);
    QFETCH(QString, label);
    QFETCH(int, digits);
    QCOMPARE(GutterLayout::lineLabel(line), label);
    QCOMPARE(GutterLayout::labelDigits(line), digits);
}

void TestEditorMainCore::gutterLabels()
{
    QCOMPARE(GutterLayout::lineLabel(1), QStringLiteral("00001"));
    QCOMPARE(GutterLayout::lineBoxText(12, 340), QStringLiteral(" 12 / 340"));
    // The marks need both a suitable font and the switch. The proportional face is refused
    // although the switch is 1, and the fixed-width face is refused because the switch is 0.
    QVERIFY(!GutterLayout::marksEnabled(QStringLiteral("ＭＳ Ｐゴシック"), 1));
    QVERIFY(GutterLayout::marksEnabled(QStringLiteral("IPAPGothic"), 1));
    QVERIFY(!GutterLayout::marksEnabled(QStringLiteral("ＭＳ ゴシック"), 0));
    // The arguments are the zero-based first visible line, the number of rows that fit and the
    // number of lines in the text. The result starts at first + 1 and ends at the smaller of first
    // + rows and the line count: 10, 3, 100 gives 11 to 13, while 10, 3, 11 stops at 11.
    QCOMPARE(GutterLayout::visibleNumbers(0, 5, 1), QList<int>{1});
    QCOMPARE(GutterLayout::visibleNumbers(10, 3, 100), (QList<int>{11, 12, 13}));
    QCOMPARE(GutterLayout::visibleNumbers(10, 3, 11), QList<int>{11});
    // 20 divides by 5 just as 15 does, yet it must get the long tick and not the middle one.
    QCOMPARE(GutterLayout::rulerTick(20), GutterLayout::Tick::Long);
    QCOMPARE(GutterLayout::rulerTick(15), GutterLayout::Tick::Middle);
    QCOMPARE(GutterLayout::rulerTick(3), GutterLayout::Tick::Short);
}

void TestEditorMainCore::menuHints()
{
    // The hint texts come from resources, so they are registered before the tables are built and
    // before a single resource is read.
    MenuHints::registerResources();
    // The list gives the number of entries for each of the five menus, and build makes tables of
    // these sizes. The mark for instance 2 is worked into a text of the fourth menu, which then
    // reads Quorvel#02.
    const auto tables = MenuHints::build({19, 30, 18, 5, 3}, AppVersion::instanceMark(2));
    QCOMPARE(tables[0].size(), 19);
    QCOMPARE(tables[0].at(0), QStringLiteral("新規ﾃｷｽﾄを作成します"));
    QCOMPARE(tables[0].at(4), QStringLiteral("-"));
    QCOMPARE(tables[0].at(18), QStringLiteral("Quorvelを終了します"));
    QCOMPARE(tables[1].at(29), QStringLiteral("作業中のﾃｷｽﾄを一時的に保存します または読み込みます"));
    QCOMPARE(tables[2].at(0), QStringLiteral("作業中のﾃｷｽﾄを上書き保存し関連付けて実行します"));
    QCOMPARE(tables[3].at(3), QStringLiteral("Quorvel#02 を常に手前に表示します"));
    QCOMPARE(tables[4].at(2), QStringLiteral("Quorvelについてのﾊﾞｰｼﾞｮﾝ情報"));
    // Both calls are one past the end: the fifth menu has entries 0 to 2, and the menus run from 0
    // to 4. Such a request gives an empty text instead of an access outside the table.
    QCOMPARE(MenuHints::hint(tables, 4, 3), QString());
    QCOMPARE(MenuHints::hint(tables, 5, 0), QString());
    QCOMPARE(MenuHints::resource(1075), QString());
    // A caption loses the ampersand that marks its access key and everything from the tab on,
    // which is the shortcut.
    QCOMPARE(MenuHints::captionHint(QStringLiteral("ｴｸｽﾌﾟﾛｰﾗ(&E)\tAlt+Ctrl+E")),
             QStringLiteral("ｴｸｽﾌﾟﾛｰﾗ(E)"));
}

void TestEditorMainCore::settingsDefaults()
{
    // Nothing is stored here, so the values come from the defaults. The working folder is the one
    // given to load, and the picture path is built from the program folder "/p". The values arrive
    // in two places: those of the running editor in EditorSettings, the window's own in the
    // returned structure.
    MemoryIniFiles ini;
    MainSettings settings(ini, QStringLiteral("/p/Quorvo.ini"), QStringLiteral("/p"));
    EditorSettings values;
    const std::optional<MainSettings::Window> w = settings.load(values, QStringLiteral("/docs"));
    QVERIFY(w);
    QCOMPARE(w->WorkingFolder, QStringLiteral("/docs"));
    QCOMPARE(w->FontName, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(w->FontSize, 14.0);
    QCOMPARE(w->StartUpWindow, QStringLiteral("DEFAULT"));
    QCOMPARE(values.number(SettingId::SubClass), 1);
    QCOMPARE(values.number(SettingId::Bar_ToolBarShow0), 1);
    QCOMPARE(values.text(SettingId::IMGTint_IMGPath), QStringLiteral("/p/DataFiles/Brenquil_B.bmp"));
    QCOMPARE(values.text(SettingId::TrpString), MainSettings::defaultTrpString());
    QCOMPARE(values.number(SettingId::TextTrp), 1);
    QCOMPARE(values.number(SettingId::PopUpMen), 1);
    QCOMPARE(values.number(SettingId::GLine), 0);
    QCOMPARE(values.number(SettingId::TabSpaceCount), 1);
    QVERIFY(!values.isOn(SettingId::Bar_Dkg));
    // Loading only reads. Defaults that were used must not be written to the file as a side
    // effect.
    QVERIFY(ini.m_writes.isEmpty());
}

void TestEditorMainCore::runningEditorHoldsTheMarkedKeys()
{
    // Every fixed key of the file holds a value of its form that no key
    // starts with; after the load the running editor holds exactly the keys
    // the table marks, each with its stored value.
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    QHash<SettingId, QString> stored;
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        // A key with the id Count has no id of its own to ask for later, so it is left out.
        if (key.id == SettingId::Count)
            continue;
        // The value must fit the kind of the key, because one value of a wrong form makes load
        // return nothing. "7" serves for the numeric kinds, and the others get a word or a text.
        // None may equal a default, or a value that was never read would look like a loaded one.
        QString value = QStringLiteral("7");
        if (key.kind == SettingKeys::Kind::WordSwitch)
            value = QStringLiteral("True");
        else if (key.kind == SettingKeys::Kind::Word)
            value = QStringLiteral("RAND");
        else if (key.kind == SettingKeys::Kind::Text)
            value = QStringLiteral("stored ") + key.name;
        ini.write(path, QLatin1String(key.section), key.name, value);
        stored.insert(key.id, value);
    }
    MainSettings settings(ini, path, QStringLiteral("/p"));
    EditorSettings values;
    QSignalSpy spy(&values, &EditorSettings::changed);
    QVERIFY(settings.load(values, QStringLiteral("/docs")));
    int held = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const bool marked = SettingKeys::key(it.key()).held != SettingKeys::Held::No;
        QCOMPARE(EditorSettings::holds(it.key()), marked);
        // A key that is not marked must give an empty text although the file holds a value for it,
        // which shows that load did not put it into the running editor.
        const QString expected = marked ? it.value() : QString();
        QVERIFY2(values.text(it.key()) == expected, qPrintable(SettingKeys::key(it.key()).name));
        held += marked ? 1 : 0;
    }
    // Guards the loop above against passing for nothing: if the table marked no keys, each
    // comparison would still succeed.
    QVERIFY(held > 30);
    // The load is one batch: one change for each value read.
    QCOMPARE(spy.count(), held);
}

void TestEditorMainCore::settingsConvertTheirForms()
{
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    // The values are spelled in unusual but valid ways: a Boolean word in capitals or as a number,
    // blanks around a number, and a fraction for a whole number. 2.5 is read as 2, which both
    // cutting off and rounding half to even would give, so this value does not tell the two apart.
    ini.write(path, "Setting", "SubClass", QStringLiteral("2"));
    ini.write(path, "Setting", "FontSize", QStringLiteral("10.5"));
    ini.write(path, "Setting", "MenIcon", QStringLiteral("1.0"));
    ini.write(path, "Bar", "Dkg", QStringLiteral("TRUE"));
    ini.write(path, "Bar", "FileInfo", QStringLiteral("0"));
    ini.write(path, "Setting", "TabSpaceCount", QStringLiteral(" 3 "));
    ini.write(path, "Setting", "TextTrp", QStringLiteral("2.5"));
    MainSettings settings(ini, path, QStringLiteral("/p"));
    EditorSettings values;
    const std::optional<MainSettings::Window> w = settings.load(values, QStringLiteral("/docs"));
    QVERIFY(w);
    QCOMPARE(values.number(SettingId::SubClass), 2);
    QCOMPARE(w->FontSize, 10.5);
    QCOMPARE(w->MenIcon, 1.0);
    QVERIFY(values.isOn(SettingId::Bar_Dkg));
    QVERIFY(!w->FileInfoOn);
    QCOMPARE(values.number(SettingId::TabSpaceCount), 3);
    QCOMPARE(values.number(SettingId::TextTrp), 2);
}

void TestEditorMainCore::brokenSettingStopsTheStart_data()
{
    // Each row breaks one key and leaves the others missing, so the default values cannot be the
    // cause of the refusal. The ranges differ by key: 40000 is above the 16-bit limit of 32767,
    // 3000000000 is above the 32-bit limit of 2147483647, and 1e39 is above the single precision
    // limit of about 3.4e38.
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("a word for a 16-bit number")
        << QByteArray("Setting") << QByteArray("TabSpaceCount") << "abc";
    QTest::newRow("beyond 16 bits") << QByteArray("Setting") << QByteArray("TabSpaceCount") << "40000";
    QTest::newRow("hint margin beyond 16 bits") << QByteArray("IMGTint") << QByteArray("LEFT") << "40000";
    QTest::newRow("a word for a number") << QByteArray("Setting") << QByteArray("MenIcon") << "x";
    QTest::newRow("beyond single precision") << QByteArray("Setting") << QByteArray("ClTimer") << "1e39";
    // 1e20 is a valid single precision number, so this row is refused for the rectangle's own
    // range and not for the form of the number.
    QTest::newRow("a rectangle the window cannot take")
        << QByteArray("Setting") << QByteArray("HTMLfrmWidth") << "1e20";
    QTest::newRow("an empty Boolean") << QByteArray("Bar") << QByteArray("FileInfo") << "";
    QTest::newRow("a word for a Boolean") << QByteArray("Bar") << QByteArray("Dkg") << "yes";
    QTest::newRow("beyond 32 bits") << QByteArray("Setting") << QByteArray("SubClass") << "3000000000";
    QTest::newRow("a subclassing switch") << QByteArray("Setting") << QByteArray("PopUpMen") << "on";
}

void TestEditorMainCore::brokenSettingStopsTheStart()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, name);
    QFETCH(QString, value);
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    ini.write(path, section.constData(), name.constData(), value);
    // The write that prepares the case is recorded as well. Clearing the list lets the last check
    // show that a refused load writes nothing.
    ini.m_writes.clear();
    MainSettings settings(ini, path, QStringLiteral("/p"));
    EditorSettings values;
    const bool loaded = settings.load(values, QStringLiteral("/docs")).has_value();
    QVERIFY(!loaded);
    QVERIFY(ini.m_writes.isEmpty());
}

void TestEditorMainCore::tableKeyDefaults_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("def");
    QTest::newRow("start notice") << QByteArray("RunArt") << QByteArray("RunArt") << "0";
    QTest::newRow("start window") << QByteArray("Setting") << QByteArray("TopWinShow") << "1";
    QTest::newRow("instance limit") << QByteArray("Setting") << QByteArray("AppECount") << "5";
    QTest::newRow("user filter") << QByteArray("Setting") << QByteArray("UserExt")
                                 << "*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp";
    QTest::newRow("filter index") << QByteArray("Setting") << QByteArray("ExtIndexNo") << "1";
    QTest::newRow("folder pane") << QByteArray("Bar") << QByteArray("DirTree") << "1";
    // The print font and size have no fixed default: they follow the font of the editor, which the
    // test passes in through the context as "Editing Face" and 10.5.
    QTest::newRow("print font") << QByteArray("Setting_Print") << QByteArray("Font") << "Editing Face";
    QTest::newRow("print size") << QByteArray("Setting_Print") << QByteArray("FontSize") << "10.5";
    QTest::newRow("print wrap") << QByteArray("Setting_Print") << QByteArray("PrintMSize") << "10000";
    QTest::newRow("paper") << QByteArray("Setting_Print") << QByteArray("PageSize") << "7";
    QTest::newRow("copies") << QByteArray("Setting_Print") << QByteArray("PrintBu") << "1";
    QTest::newRow("batch slot") << QByteArray("Cmpl") << QByteArray("Index") << "0";
    QTest::newRow("dropped file in a new window")
        << QByteArray("Setting") << QByteArray("DragAndDropFileData") << "1";
    QTest::newRow("tool bar shown") << QByteArray("Bar") << QByteArray("ToolBarShow0") << "1";
    QTest::newRow("status bar shown") << QByteArray("Bar") << QByteArray("StatusBar0") << "1";
    QTest::newRow("floating bar left") << QByteArray("Bar") << QByteArray("Dkg_Left") << "1000";
    QTest::newRow("floating bar top") << QByteArray("Bar") << QByteArray("Dkg_Top") << "1000";
    QTest::newRow("bracket width") << QByteArray("Setting") << QByteArray("KAKKO_HorZ") << "0";
    QTest::newRow("default slot") << QByteArray("Setting") << QByteArray("SaveSlot") << "0";
    QTest::newRow("html navigation") << QByteArray("Setting") << QByteArray("htmlNAV") << "1";
    QTest::newRow("folder pane width") << QByteArray("Bar") << QByteArray("DirectoryTreeWidth") << "3000";
    QTest::newRow("no opening picture") << QByteArray("Wall") << QByteArray("Picture") << QString();
    QTest::newRow("opening picture stretched") << QByteArray("Wall") << QByteArray("WinResize") << "1";
    // The name is asked for with a leading blank and must still lead to a key. When that setting
    // is written, as the next test shows, the name in the file has no blank.
    QTest::newRow("opening picture scroll") << QByteArray("Wall") << QByteArray(" WallHScroll") << "0";
}

void TestEditorMainCore::tableKeyDefaults()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, name);
    QFETCH(QString, def);
    MemoryIniFiles ini;
    MainSettings settings(ini, QStringLiteral("/p/Quorvo.ini"), QStringLiteral("/p"));
    SettingKeys::Context editor;
    editor.editorFont = QStringLiteral("Editing Face");
    editor.editorFontSize = 10.5;
    // The result of find is dereferenced at once, so a row may only name a key that the table has.
    const SettingKeys::Key &key =
        *SettingKeyNames::find(QString::fromLatin1(section), QString::fromLatin1(name));
    QCOMPARE(MainSettingKeys(settings, editor).text(key), def);
    QVERIFY(ini.m_writes.isEmpty());
}

void TestEditorMainCore::tableKeyWritesTheTableSpelling()
{
    MemoryIniFiles ini;
    MainSettings settings(ini, QStringLiteral("/p/Quorvo.ini"), QStringLiteral("/p"));
    // Built without a context, since none of the keys used here takes its default from the
    // editor's font.
    MainSettingKeys keys(settings);
    // A folder pane width of the window itself stands in for a missing key.
    QCOMPARE(keys.int32(SettingId::Bar_DirectoryTreeWidth, 2345), 2345);
    // A key is addressed by its id only, and the section and name come from the table. The
    // recorded writes are in the form section/name, in the order of the calls.
    QVERIFY(keys.writeInt(SettingId::Setting_Print_PageSize, 3));
    QVERIFY(keys.write(SettingId::Wall_WallHScroll, QStringLiteral("12")));
    QCOMPARE(ini.m_writes,
             QStringList({QStringLiteral("Setting_Print/PageSize"), QStringLiteral("Wall/WallHScroll")}));
    QCOMPARE(keys.int16(SettingId::Setting_Print_PageSize), qint16(3));
}

void TestEditorMainCore::startCounter_data()
{
    // A null text has a meaning of its own in both columns: for stored it means that the key is
    // missing, for written that the count is refused. That is why the test asks isNull and not
    // isEmpty.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("first start") << QString() << "1";
    QTest::newRow("counts on") << "41"
                               << "42";
    // The counter is a 16-bit number and stays at 32767 instead of wrapping round to a negative
    // value. A stored 40000 never was such a count and is refused, not lowered to the limit.
    QTest::newRow("at the limit") << "32767"
                                  << "32767";
    // A broken count stops the start: nothing is written.
    QTest::newRow("not a number") << "many" << QString();
    QTest::newRow("beyond 16 bits") << "40000" << QString();
}

void TestEditorMainCore::startCounter()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    if (!stored.isNull())
        ini.write(path, "Setting", "Act", stored);
    MainSettings settings(ini, path, QStringLiteral("/p"));
    const std::optional<qint16> counted = settings.countStart();
    QCOMPARE(counted.has_value(), !written.isNull());
    if (counted)
        QCOMPARE(QString::number(*counted), written);
    // After a refusal the broken text must still be there unchanged, so the expected value falls
    // back to what was stored.
    QCOMPARE(ini.read(path, "Setting", "Act", QString()), written.isNull() ? stored : written);
}

void TestEditorMainCore::storeWritesKeysInOrder()
{
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    MainSettings settings(ini, path, QStringLiteral("/p"));
    EditorSettings values;
    values.setOn(SettingId::Bar_Dkg, true);
    values.setText(SettingId::TrpString, QStringLiteral("<>"));
    values.setNumber(SettingId::TabSpaceCount, 3);
    MainSettings::ExitState exit;
    exit.FontName = QStringLiteral("IPAGothic");
    exit.FontSize = 10.5;
    // store works without a load before it. The start window setting is missing here and counts as
    // DEFAULT, so no window position is written; the 24 writes checked below hold for this case
    // only.
    settings.store(values, exit);
    QCOMPARE(ini.m_writes.first(), QStringLiteral("Bar/Dkg"));
    QCOMPARE(ini.m_writes.at(1), QStringLiteral("Bar/FileInfo"));
    QCOMPARE(ini.m_writes.at(2), QStringLiteral("Setting/NawPath"));
    QCOMPARE(ini.m_writes.last(), QStringLiteral("Setting/TabASeT"));
    QCOMPARE(ini.m_writes.size(), 24);
    QCOMPARE(ini.read(path, "Bar", "Dkg", QString()), QStringLiteral("True"));
    QCOMPARE(ini.read(path, "Setting", "FontSize", QString()), QStringLiteral("10.5"));
    QCOMPARE(ini.read(path, "Setting", "TabSpaceCount", QString()), QStringLiteral("3"));
    QCOMPARE(ini.read(path, "Setting", "TrpString", QString()), QStringLiteral("<>"));
    // These two keys are not part of what is written here, and they must not appear in the file
    // just because the settings were saved.
    QVERIFY(!ini.has(path, "Bar", "DirectoryTreeWidth"));
    QVERIFY(!ini.has(path, "Setting", "StartUpWindow"));
}

void TestEditorMainCore::placementAtExit_data()
{
    using WS = MainSettings::WindowState;
    // The left column is the stored left edge after saving, and empty means that no position was
    // written. The position is saved only in the NAW modes and only if the window is not
    // maximised. Mode names are matched with their case, so "naw" is unknown and is turned into
    // DEFAULT.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<WS>("state");
    QTest::addColumn<QString>("writtenMode");
    QTest::addColumn<QString>("left");
    QTest::newRow("default writes nothing") << "DEFAULT" << WS::Normal << "DEFAULT"
                                            << "";
    QTest::newRow("every writes nothing") << "EVERY" << WS::Maximised << "EVERY"
                                          << "";
    QTest::newRow("rand becomes default") << "RAND" << WS::Normal << "DEFAULT"
                                          << "";
    QTest::newRow("lower case becomes default") << "naw" << WS::Normal << "DEFAULT"
                                                << "";
    QTest::newRow("naw normal") << "NAW" << WS::Normal << "NAW"
                                << "1500";
    // A minimised window has no useful position of its own, so a left edge of 1000 is written
    // instead of the 1500 in the exit state. The mode also falls back from NAW_MAX to NAW, because
    // the window is not maximised at exit.
    QTest::newRow("naw minimised") << "NAW_MAX" << WS::Minimised << "NAW"
                                   << "1000";
    QTest::newRow("naw maximised") << "NAW" << WS::Maximised << "NAW_MAX"
                                   << "";
}

void TestEditorMainCore::placementAtExit()
{
    QFETCH(QString, mode);
    QFETCH(MainSettings::WindowState, state);
    QFETCH(QString, writtenMode);
    QFETCH(QString, left);
    MemoryIniFiles ini;
    const QString path = QStringLiteral("/p/Quorvo.ini");
    // The mode goes in through the file, not through the exit state: store finds it there and
    // decides from it what to write.
    ini.write(path, "Setting", "StartUpWindow", mode);
    MainSettings settings(ini, path, QStringLiteral("/p"));
    MainSettings::ExitState exit;
    exit.State = state;
    exit.RectTwips = QRectF(1500, 900, 9000, 7000);
    settings.store(EditorSettings(), exit);
    QCOMPARE(ini.read(path, "Setting", "StartUpWindow", QString()), writtenMode);
    QCOMPARE(ini.read(path, "Setting", "HTMLfrmLeft", QString()), left);
    // These three do not depend on the row. They cover the other direction, from the stored mode
    // to the placement used at the next start.
    QCOMPARE(MainSettings::startPlacement(QStringLiteral("default")), MainSettings::Placement::StoredRect);
    QCOMPARE(MainSettings::startPlacement(QStringLiteral("RAND")), MainSettings::Placement::DefaultSize);
    QCOMPARE(MainSettings::startPlacement(QStringLiteral("NAW_MAX")), MainSettings::Placement::Maximised);
}

void TestEditorMainCore::refusedSettingsFileIsReportedOnce_data()
{
    QTest::addColumn<bool>("folderInItsPlace"); // else a read-only file
    QTest::newRow("a folder where the file should be") << true;
    QTest::newRow("read-only file") << false;
}

void TestEditorMainCore::refusedSettingsFileIsReportedOnce()
{
    QFETCH(bool, folderInItsPlace);
    // Permission bits do not stop the superuser from writing, so the read-only row can prove
    // something only for a normal user. The folder row needs no such condition, since a folder
    // cannot be opened as a file by anyone.
    if (!folderInItsPlace)
        QV_VERIFY_NORMAL_USER();
    QTemporaryDir dir;
    // Makes the temporary folder the program folder, so that Quorvo.ini in it counts as the
    // program's own settings file. Only a refusal by that file is reported.
    Folders::setProgramFolderForTesting(dir.path());
    const QString own = dir.filePath(QStringLiteral("Quorvo.ini"));
    if (folderInItsPlace) {
        QVERIFY(QDir().mkdir(own));
    } else {
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Setting]\r\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner));
    }
    ProgramIniFiles ini;
    QStringList reported;
    ini.setRefusalReporter([&reported](const QString &path) { reported.append(path); });
    // A text the file cannot hold is the caller's matter, not the file's.
    QVERIFY(!ini.write(own, QStringLiteral("Setting"), QStringLiteral("k"), QStringLiteral("a\nb")));
    QVERIFY(reported.isEmpty());
    // Another file that refuses is not the program's settings.
    QVERIFY(!ini.write(dir.path(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(reported.isEmpty());
    // Both writes fail, and both calls say so, but the reporter runs only for the first. The user
    // would otherwise get the same message for each key when many settings are saved in a row.
    QVERIFY(!ini.write(own, QStringLiteral("Setting"), QStringLiteral("Act"), QStringLiteral("1")));
    QVERIFY(!ini.write(own, QStringLiteral("Setting"), QStringLiteral("Act"), QStringLiteral("2")));
    QCOMPARE(reported, QStringList{own});
    QVERIFY(StartupChecks::unwritableSettingsText(own).contains(own));
    // The override is static and would outlast this test, so it is taken back for the tests that
    // follow.
    Folders::setProgramFolderForTesting(QString());
}

void TestEditorMainCore::instanceLogClaimsFirstFreeNumber()
{
    QTemporaryDir dir;
    ProgramIniFiles ini;
    // Two logs on the same folder stand for two running editors. A number belongs to the
    // InstanceLog object and not to the process, which is what lets one test play several editors.
    InstanceLog first(ini, dir.path());
    InstanceLog second(ini, dir.path());
    QCOMPARE(first.claim(), 1);
    QCOMPARE(second.claim(), 2);
    QVERIFY(second.isLive(1));
    QVERIFY(!second.isLive(3));
    {
        // A crashed editor leaves its entries, but its slot is free again.
        InstanceLog crashed(ini, dir.path());
        QCOMPARE(crashed.claim(), 3);
        QVERIFY(crashed.writeEntries(QStringLiteral("/d/a.htm"), 77));
    }
    // An entry in the file does not prove that its editor is running. Handle 77 can still be read
    // for number 3 although isLive says no, so isLive has to be asked before an entry is used.
    QCOMPARE(first.handleOf(3), QStringLiteral("77"));
    QVERIFY(!first.isLive(3));
    InstanceLog third(ini, dir.path());
    QCOMPARE(third.claim(), 3);
    // The new owner of number 3 overwrites what the crashed one left. The Japanese file name also
    // checks that such a path survives being written and read back.
    QVERIFY(third.writeEntries(QStringLiteral("/d/無題.htm"), 99));
    QCOMPARE(first.documentOf(3, QString()), QStringLiteral("/d/無題.htm"));
    QCOMPARE(InstanceLog::keyNumber(7), QStringLiteral("007"));
}

void TestEditorMainCore::instanceLogReleaseKeepsOthers()
{
    QTemporaryDir dir;
    ProgramIniFiles ini;
    InstanceLog first(ini, dir.path());
    InstanceLog second(ini, dir.path());
    first.claim();
    second.claim();
    first.writeEntries(QStringLiteral("/d/one.htm"), 11);
    second.writeEntries(QStringLiteral("/d/two.htm"), 22);
    // Unlike a crash, release removes the editor's own entries. The other editor then reads "0" as
    // the handle and its own fallback as the document, while its entries and the shared file stay.
    first.release();
    QVERIFY(QFile::exists(second.path()));
    QCOMPARE(second.handleOf(1), QStringLiteral("0"));
    QCOMPARE(second.documentOf(1, QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(second.handleOf(2), QStringLiteral("22"));
    // The freed number is taken again before a higher one.
    InstanceLog next(ini, dir.path());
    QCOMPARE(next.claim(), 1);
}

void TestEditorMainCore::instanceLogLastDeletesFile()
{
    QTemporaryDir dir;
    ProgramIniFiles ini;
    InstanceLog only(ini, dir.path());
    QCOMPARE(only.claim(), 1);
    only.writeEntries(QStringLiteral("/d/a.htm"), 5);
    QVERIFY(QFile::exists(only.path()));
    // With no other editor left, the last release deletes the file itself. The number goes back to
    // 0, which is no valid instance number because claiming starts at 1.
    only.release();
    QVERIFY(!QFile::exists(only.path()));
    QCOMPARE(only.number(), 0);
}

void TestEditorMainCore::folderFilterEntries()
{
    const QStringList plain = FolderFilters::entries(QStringLiteral("*.a;*.b"), false);
    // The list has 13 entries without archives and 14 with them. The archive entry takes index 12,
    // the place where the plain list has its entry for all files, so an index stored with one list
    // can mean something else in the other.
    QCOMPARE(plain.size(), 13);
    QCOMPARE(plain.first(), QStringLiteral("ﾕｰｻﾞｰ定義 (*.a;*.b)"));
    QCOMPARE(plain.last(), QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    const QStringList withArchives = FolderFilters::entries(FolderFilters::defaultUserExt(), true);
    QCOMPARE(withArchives.size(), 14);
    QCOMPARE(withArchives.at(12), QStringLiteral("対応書庫ﾌｧｲﾙ (*.lzh;*.zip;*.cab;*.rar)"));
}

void TestEditorMainCore::folderFilterPatterns_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("patterns");
    QTest::newRow("two patterns") << "HTML 文書 (*.htm;*.html)" << QStringList{"*.htm", "*.html"};
    QTest::newRow("blanks and empty parts dropped")
        << "ﾕｰｻﾞｰ定義 ( *.txt ;; *.c )" << QStringList{"*.txt", "*.c"};
    // As a wildcard "*.*" would demand a dot in the name, so files without one would be hidden. It
    // is therefore turned into "*". An entry that yields no pattern at all also becomes "*", so
    // the folder does not look empty.
    QTest::newRow("all files without a dot too") << "すべてのﾌｧｲﾙ (*.*)" << QStringList{"*"};
    QTest::newRow("last parentheses count") << "a (b) (*.ini)" << QStringList{"*.ini"};
    QTest::newRow("no parentheses") << "none" << QStringList{"*"};
    QTest::newRow("empty user entry") << "ﾕｰｻﾞｰ定義 ()" << QStringList{"*"};
}

void TestEditorMainCore::folderFilterPatterns()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, patterns);
    QCOMPARE(FolderFilters::patterns(entry), patterns);
}

void TestEditorMainCore::folderFilterStartIndex_data()
{
    // The stored number counts from 1 and the result from 0, so 3 gives index 2. With the 13
    // entries used by the test, 14 and 0 are out of range and fall back to index 0, the user's own
    // filter, as does a filter that is switched off.
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");
    QTest::newRow("off keeps the user entry") << false << 3 << 0;
    QTest::newRow("on takes the stored entry") << true << 3 << 2;
    QTest::newRow("last entry") << true << 13 << 12;
    QTest::newRow("beyond a shorter list") << true << 14 << 0;
    QTest::newRow("zero") << true << 0 << 0;
}

void TestEditorMainCore::folderFilterStartIndex()
{
    QFETCH(bool, on);
    QFETCH(int, number);
    QFETCH(int, index);
    QCOMPARE(FolderFilters::startIndex(on, number, 13), index);
}

void TestEditorMainCore::shiftLines_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("shifted");
    QTest::newRow("indent every line") << "a\r\n\r\nb"
                                       << "    " << true << "    a\r\n    \r\n    b";
    QTest::newRow("indent with a tab") << "a\r\nb"
                                       << "\t" << true << "\ta\r\n\tb";
    // A line loses one unit or nothing. With a unit of four blanks, six blanks become two, three
    // stay three and four become none. A tab is not counted as blanks, as the next row shows.
    QTest::newRow("unindent whole units only") << "      a\r\n   b\r\n    c"
                                               << "    " << false << "  a\r\n   b\r\nc";
    QTest::newRow("unindent leaves other lines") << "a\r\n\tb"
                                                 << "    " << false << "a\r\n\tb";
    // The text behind the last break is a line too, even when it is empty, so it gets the unit as
    // well.
    QTest::newRow("a trailing break shifts the line after it") << "a\r\n"
                                                               << "  " << true << "  a\r\n  ";
}

void TestEditorMainCore::shiftLines()
{
    QFETCH(QString, selected);
    QFETCH(QString, unit);
    QFETCH(bool, indent);
    // QTEST fetches the expected value from the column named in its second argument, so that
    // column has no QFETCH here.
    QTEST(EditingAids::shiftLines(selected, unit, indent), "shifted");
}

void TestEditorMainCore::leadingBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("blanks");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no blanks") << "ab "
                               << "";
    QTest::newRow("mixed blanks") << " \t\u3000x y"
                                  << " \t\u3000";
    QTest::newRow("only blanks") << "  "
                                 << "  ";
    // The ideographic blank counts as a blank but the no-break space does not. QChar::isSpace
    // accepts both, so it cannot be used alone for this.
    QTest::newRow("no-break space is no blank") << "\u00a0a"
                                                << "";
}

void TestEditorMainCore::leadingBlanks()
{
    QFETCH(QString, text);
    QTEST(EditingAids::leadingBlanks(text), "blanks");
}

// The guiless main creates a QCoreApplication, so the tests run without a display and must not
// need fonts or windows. The moc file is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEditorMainCore)
#include "tst_editormain_core.moc"
