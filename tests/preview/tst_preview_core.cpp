/*
 * Checks the parts of the preview that work without a web engine: the command table and its
 * scripts, the text sent to and taken back from a page, size and colour parsing, the image tag and
 * the temporary page file. Most tests come in pairs, where the _data slot fills a table and the
 * slot of the same name runs once for each of its rows. The colour tests build on each other: the
 * picker's start values are split from the same text that the colour test checks alone.
 */
#include "ColorCode.h"
#include "Cp932Codec.h"
#include "ImageTag.h"
#include "PageText.h"
#include "TemporaryPage.h"
#include "WysiwygCommandTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Table = WysiwygCommandTable;

class TestPreviewCore : public QObject
{
    Q_OBJECT
private slots:
    void commandRows_data();
    void commandRows();
    void enabledStates_data();
    void enabledStates();
    void scriptQuotesArguments();
    void references_data();
    void references();
    void returnedText_data();
    void returnedText();
    void fontSize_data();
    void fontSize();
    void colour_data();
    void colour();
    void pickerStart_data();
    void pickerStart();
    void temporaryPage();
    void temporaryPageUnwritable();
    void imageTag_data();
    void imageTag();
};

void TestPreviewCore::commandRows_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The kind is passed on as an int because its column is declared as int, and Qt Test insists
    // that each streamed value has its column's type.
    auto row = [](const char *tag, const char *control, int index, const QString &caption, Table::Kind kind,
                  const char *name) {
        QTest::newRow(tag) << control << index << caption << int(kind) << name;
    };
    row("undo", "Edit", 0, QStringLiteral("元に戻す(&U)"), Table::Kind::Exec, "undo");
    row("separator", "Edit", 2, "-", Table::Kind::Separator, "");
    row("find", "Edit", 8, QStringLiteral("検索(&S)"), Table::Kind::Dialog, "find");
    // A submenu head's name is itself a control: "TableT" is the key under which the table rows
    // below are found.
    row("table head", "Edit", 14, QStringLiteral("TABLE"), Table::Kind::SubMenu, "TableT");
    // The control name is a lookup key and must match the table's own spelling, so it cannot be
    // respelled here alone.
    row("center", "AliginT", 0, QStringLiteral("中央"), Table::Kind::Exec, "justifyCenter");
    row("unlink", "LinkT", 1, QStringLiteral("ﾘﾝｸの解除"), Table::Kind::Exec, "unlink");
    row("1x1 table", "TableT", 0, QStringLiteral("ﾃｰﾌﾞﾙの挿入(1 x 1 ﾌｨｰﾙﾄﾞ)"), Table::Kind::Table,
        "insertTable");
    // 行 is a row and 列 a column, whatever the engine called them.
    row("add row", "TableT", 1, QStringLiteral("行追加"), Table::Kind::Table, "insertRow");
    row("add column", "TableT", 2, QStringLiteral("列追加"), Table::Kind::Table, "insertColumn");
    row("delete row", "TableT", 3, QStringLiteral("行削除"), Table::Kind::Table, "deleteRow");
    row("delete column", "TableT", 4, QStringLiteral("列削除"), Table::Kind::Table, "deleteColumn");
    row("ordered", "ListT", 3, QStringLiteral("数字付きｲﾝﾃﾞﾝﾄ"), Table::Kind::Exec, "insertOrderedList");
    row("bullets", "ListT", 4, QStringLiteral("箇条書き"), Table::Kind::Exec, "insertUnorderedList");
    row("bold", "HotButton1", 0, QStringLiteral("太字"), Table::Kind::Exec, "bold");
    row("italic", "HotButton1", 1, QStringLiteral("斜体"), Table::Kind::Exec, "italic");
    row("underline", "HotButton1", 2, QStringLiteral("下線"), Table::Kind::Exec, "underline");
    row("back colour", "ColorT", 0, QStringLiteral("文字の背景色"), Table::Kind::Dialog, "backColor");
}

void TestPreviewCore::commandRows()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    const Table::Row *row = Table::find(control, index);
    // A failed QVERIFY leaves the slot, so the row is not dereferenced when the lookup gave
    // nullptr.
    QVERIFY(row);
    QTEST(row->caption, "caption");
    QTEST(int(row->kind), "kind");
    QTEST(row->name, "name");
    // An index past a control's last row must give nullptr.
    QVERIFY(!Table::find(control, 99));
}

void TestPreviewCore::enabledStates_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("enabled");
    // The answer depends on the row as well as on the read-only flag: commands and dialogs, even
    // find, are off for a read-only page, a separator is off even for a writable one, and a
    // submenu head stays on so that its menu can still be opened.
    QTest::newRow("bold writable") << "HotButton1" << 0 << false << true;
    QTest::newRow("bold read-only") << "HotButton1" << 0 << true << false;
    QTest::newRow("find read-only") << "Edit" << 8 << true << false;
    QTest::newRow("separator") << "Edit" << 7 << false << false;
    QTest::newRow("head read-only") << "Edit" << 15 << true << true;
    QTest::newRow("table read-only") << "TableT" << 0 << true << false;
}

void TestPreviewCore::enabledStates()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(bool, readOnly);
    const Table::Row *row = Table::find(control, index);
    QVERIFY(row);
    QTEST(Table::isEnabled(*row, readOnly), "enabled");
}

void TestPreviewCore::scriptQuotesArguments()
{
    // The script's form follows the row's kind: an Exec row becomes a document.execCommand call,
    // with null where no value is given, and a Table row becomes a call to quorvoTable.run with
    // its name. The find row, a Dialog, gives an empty script.
    const Table::Row *bold = Table::find("HotButton1", 0);
    QCOMPARE(Table::script(*bold), QStringLiteral("document.execCommand(\"bold\", false, null)"));
    const Table::Row *row = Table::find("TableT", 1);
    QCOMPARE(Table::script(*row), QStringLiteral("quorvoTable.run(\"insertRow\")"));
    QCOMPARE(Table::script(*Table::find("Edit", 8)), QString());
    // A value from the user can never leave its string.
    const QString evil = QStringLiteral("x\"); alert(1); (\"\n\u2028");
    // Each double quote gains a backslash and the newline becomes a backslash and an n. U+2028 is
    // written as an escape too, since JavaScript engines before ES2019 take the raw character for
    // a line end inside a string literal.
    const QString script = Table::script(*bold, evil);
    QCOMPARE(script,
             QStringLiteral("document.execCommand(\"bold\", false, \"x\\\"); alert(1); (\\\"\\n\\u2028\")"));
}

void TestPreviewCore::references_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The text is markup already, so an ampersand in it stays as it is; escaping it would spoil
    // the references the page contains.
    QTest::newRow("ascii") << "<p>a&b</p>"
                           << "<p>a&b</p>";
    QTest::newRow("japanese kept") << QStringLiteral("日本語ｶﾅ") << QStringLiteral("日本語ｶﾅ");
    // Characters that code page 932 lacks become decimal references, and those it has, half-width
    // kana included, are kept. U+00A9 is 169, hence "&#169;".
    QTest::newRow("copyright") << QStringLiteral("\u00a9 2024") << "&#169; 2024";
    QTest::newRow("euro") << QStringLiteral("\u20ac") << "&#8364;";
    // U+1F600 takes two UTF-16 units but must give one reference, 0x1F600 = 128512, not one for
    // each surrogate.
    QTest::newRow("astral") << QString::fromUcs4(U"a\U0001F600b") << "a&#128512;b";
    QTest::newRow("mixed") << QStringLiteral("漢\u00e9字") << QStringLiteral("漢&#233;字");
}

void TestPreviewCore::references()
{
    QFETCH(QString, text);
    QTEST(PageText::withReferences(text), "expected");
}

void TestPreviewCore::returnedText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one CR LF taken") << "<p>x</p>\r\n"
                                     << "<p>x</p>";
    // Exactly one line end comes off, so a blank line the user left at the end survives.
    QTest::newRow("only one") << "<p>x</p>\r\n\r\n"
                              << "<p>x</p>\r\n";
    // The inner LF grows to CR LF, while the last one is taken off although it came without a CR.
    QTest::newRow("LF becomes CR LF") << "<p>\nx</p>\n"
                                      << "<p>\r\nx</p>";
    QTest::newRow("no end") << "<p>x</p>"
                            << "<p>x</p>";
    QTest::newRow("reference") << QStringLiteral("<p>\u00a9</p>") << "<p>&#169;</p>";
}

void TestPreviewCore::returnedText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    const QString returned = PageText::returnedText(html);
    QCOMPARE(returned, expected);
    QVERIFY(!PageText::differs(returned, expected));
    // A single added space already counts as a difference, so the comparison must not trim.
    QVERIFY(PageText::differs(returned, expected + QLatin1Char(' ')));
}

void TestPreviewCore::fontSize_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("7") << "7" << 7;
    // Index 0 is the answer for whatever gives no usable size. An 8 is not clamped to 7, and
    // "12px" is not read as far as its digits go.
    QTest::newRow("mixed") << "" << 0;
    QTest::newRow("8") << "8" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("px") << "12px" << 0;
}

void TestPreviewCore::fontSize()
{
    QFETCH(QString, value);
    QTEST(PageText::fontSizeIndex(value), "index");
}

void TestPreviewCore::colour_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // Each part becomes two upper-case hex digits, padded with a zero where needed: 255, 0, 16
    // gives FF, 00, 10.
    QTest::newRow("rgb") << "rgb(255, 0, 16)"
                         << "#FF0010";
    // The alpha value is dropped.
    QTest::newRow("rgba") << "rgba(0, 128, 255, 0.5)"
                          << "#0080FF";
    QTest::newRow("hex") << "#a0b0c0"
                         << "#A0B0C0";
    QTest::newRow("empty") << ""
                           << "#??????";
    // One part above 255 spoils the whole colour; it is neither clamped to FF nor replaced alone.
    QTest::newRow("out of range") << "rgb(300, 0, 0)"
                                  << "#??????";
    QTest::newRow("name") << "red"
                          << "#??????";
}

void TestPreviewCore::colour()
{
    QFETCH(QString, value);
    QTEST(PageText::colourText(value), "text");
}

// What the engine answers for the colour at the selection, as the colour
// picker starts from it.
void TestPreviewCore::pickerStart_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("text colour") << "rgb(255, 0, 16)" << 255 << 0 << 16;
    QTest::newRow("no spaces") << "rgb(1,2,3)" << 1 << 2 << 3;
    QTest::newRow("background with alpha") << "rgba(12, 34, 56, 0.5)" << 12 << 34 << 56;
    // With the alpha ignored, a fully transparent background starts the picker at black.
    QTest::newRow("no background") << "rgba(0, 0, 0, 0)" << 0 << 0 << 0;
    QTest::newRow("mixed selection") << "" << 0 << 0 << 0;
    QTest::newRow("hex answer") << "#c0ffee" << 0xc0 << 0xff << 0xee;
}

void TestPreviewCore::pickerStart()
{
    QFETCH(QString, answer);
    // Goes through the display text on purpose: the picker gets the parts of "#FF0010", not of the
    // engine's "rgb(255, 0, 16)".
    const ColorCode::Parts parts = ColorCode::parts(PageText::colourText(answer));
    QTEST(parts[0], "red");
    QTEST(parts[1], "green");
    QTEST(parts[2], "blue");
}

void TestPreviewCore::imageTag_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("markup");
    // Attributes left empty do not appear in the markup at all.
    QTest::newRow("source only") << "a.png"
                                 << ""
                                 << ""
                                 << "" << true << "<img src=\"a.png\">";
    // Spaces around the source and the height are trimmed, a percent size is accepted, and quotes,
    // ampersands and angle brackets become entities so that a value cannot end its attribute.
    QTest::newRow("everything, escaped")
        << " img/a\"b.png "
        << "x & <y>"
        << "50%"
        << " 20 " << true
        << "<img src=\"img/a&quot;b.png\" alt=\"x &amp; &lt;y&gt;\" width=\"50%\" height=\"20\">";
    // A source of nothing but spaces counts as missing.
    QTest::newRow("no source") << "  "
                               << "x"
                               << ""
                               << "" << false << "";
    QTest::newRow("size with unit") << "a.png"
                                    << ""
                                    << "20px"
                                    << "" << false << "";
    QTest::newRow("negative size") << "a.png"
                                   << ""
                                   << ""
                                   << "-1" << false << "";
    // A size is refused, not escaped, when it holds more than a number with an optional percent
    // sign.
    QTest::newRow("size with quote") << "a.png"
                                     << ""
                                     << "1\" onload=\"x"
                                     << "" << false << "";
}

void TestPreviewCore::imageTag()
{
    QFETCH(QString, source);
    QFETCH(QString, alternative);
    QFETCH(QString, width);
    QFETCH(QString, height);
    const ImageTag tag{source, alternative, width, height};
    QTEST(tag.isComplete(), "complete");
    // The markup column of the incomplete rows is only a filler and is not compared.
    if (tag.isComplete())
        QTEST(tag.markup(), "markup");
}

void TestPreviewCore::temporaryPage()
{
    QTemporaryDir dir;
    QString path;
    {
        // Lives only in this block: its destructor must delete the file, which the check after the
        // block confirms.
        TemporaryPage page;
        QVERIFY(page.write(QStringLiteral("<p>日本 \u00a9</p>"), dir.path()));
        path = page.path();
        QVERIFY(path.startsWith(dir.path() + "/HTMLTempFile-"));
        QVERIFY(path.endsWith(".htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(Cp932Codec::decode(file.readAll()), QStringLiteral("<p>日本 &#169;</p>\r\n"));
        file.close();
        QVERIFY(page.write(QStringLiteral("again"), dir.path()));
        // Writing again reuses the file, so a path handed out earlier stays valid.
        QCOMPARE(page.path(), path);
        TemporaryPage other;
        QVERIFY(other.write(QStringLiteral("x"), dir.path()));
        // Two pages alive at once must not share a file, or one would overwrite the other.
        QVERIFY(other.path() != path);
    }
    QVERIFY(!QFile::exists(path));
    // The default place is the private per-user folder.
    TemporaryPage page;
    QVERIFY(page.write(QStringLiteral("x")));
    QVERIFY(page.path().startsWith(qEnvironmentVariable("QUORVEL_WINDOWS_DIR")));
    // Looks at the folder that holds the page, not at the page file itself.
    QCOMPARE(QFile::permissions(QFileInfo(page.path()).path()) & QFile::ReadOther, QFile::Permissions());
}

void TestPreviewCore::temporaryPageUnwritable()
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TemporaryPage page;
    // No folder can be made below a plain file, so the write fails whatever rights the test runs
    // with; a write-protected folder would not stop root.
    QVERIFY(!page.write(QStringLiteral("x"), blocker.fileName() + "/sub"));
    // After a failed first write there must be no path that a caller could try to open.
    QVERIFY(page.path().isEmpty());
}

QTEST_GUILESS_MAIN(TestPreviewCore)
#include "tst_preview_core.moc"
