/*
 * Checks the text rules behind the Send-To programs without starting a process. selectedItems
 * chooses between the command line and the file manager's list, editorArguments turns items into
 * the editor's arguments, and clipboardToolPath extracts one path from a command line. Each table
 * compares whole results, so a wrong split between arguments fails as well as a wrong text.
 */
#include "SendToCommand.h"

#include <QTest>

class TestSendToCommand : public QObject
{
    Q_OBJECT

private slots:
    void editorArguments_data();
    void editorArguments();
    void selectedItems_data();
    void selectedItems();
    void clipboardToolPath_data();
    void clipboardToolPath();
};

void TestSendToCommand::editorArguments_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one item") << QStringList{"/data/a.lzh"} << QStringList{"/DA", "/data/a.lzh"};
    QTest::newRow("blanks in the path")
        << QStringList{"/my data/a b.zip"} << QStringList{"/DA", "/my data/a b.zip"};
    // The editor gets one switch and one argument, with the items joined by a blank.
    QTest::newRow("two items behind one switch")
        << QStringList{"/x/1.zip", "/x/2.zip"} << QStringList{"/DA", "/x/1.zip /x/2.zip"};
    // Each item is trimmed and empty ones are dropped, so no stray blank is left at the end of the
    // joined text.
    QTest::newRow("trimmed") << QStringList{"  /x/1.zip ", ""} << QStringList{"/DA", "/x/1.zip"};
    // Nothing is escaped or quoted, because the arguments are handed over as a list and no shell
    // reads them.
    QTest::newRow("shell characters stay text")
        << QStringList{"/x/$(rm -rf ~);`id`.zip"} << QStringList{"/DA", "/x/$(rm -rf ~);`id`.zip"};
    // Without items even the switch is left out, so an empty list tells the caller that there is
    // nothing to start.
    QTest::newRow("no items") << QStringList{} << QStringList{};
    QTest::newRow("blanks only") << QStringList{"   ", " "} << QStringList{};
}

void TestSendToCommand::editorArguments()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    // The switch is passed with a trailing blank, yet "/DA" is expected: it is trimmed like the
    // items.
    QCOMPARE(SendToCommand::editorArguments(QStringLiteral("/DA "), items), expected);
}

void TestSendToCommand::selectedItems_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileManager");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("terminal") << QStringList{"a b.txt", "c"} << QString() << QStringList{"a b.txt", "c"};
    // The list has one full path per line and replaces the arguments altogether; the two are never
    // merged.
    QTest::newRow("file manager paths win")
        << QStringList{"a b.txt"} << QStringLiteral("/home/u/a b.txt\n/home/u/c\n")
        << QStringList{"/home/u/a b.txt", "/home/u/c"};
    // A list with only a line break holds no path, so the arguments still count.
    QTest::newRow("blank list ignored") << QStringList{"x"} << QStringLiteral("\n") << QStringList{"x"};
}

void TestSendToCommand::selectedItems()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileManager);
    QFETCH(QStringList, expected);
    QCOMPARE(SendToCommand::selectedItems(arguments, fileManager), expected);
}

void TestSendToCommand::clipboardToolPath_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/t/a.txt"
                           << "/t/a.txt";
    // The outer blanks have to go first, since only then do the quotes stand at both ends.
    QTest::newRow("quoted with blanks") << " \"/t/a b.txt\" "
                                        << "/t/a b.txt";
    QTest::newRow("blanks only") << "   "
                                 << "";
    // A single quote is both the first and the last character, but it still gives an empty path,
    // as the pair of quotes in the next row does.
    QTest::newRow("lone quote") << "\""
                                << "";
    QTest::newRow("two quotes") << "\"\""
                                << "";
    // Only a matching pair is removed; a quote on one side stays part of the path.
    QTest::newRow("one-sided quote kept") << "\"/t/a.txt"
                                          << "\"/t/a.txt";
    // The line is never split at blanks, so two paths stay one text that is looked up as a single
    // name.
    QTest::newRow("two items stay one text") << "/t/a.txt /t/b.txt"
                                             << "/t/a.txt /t/b.txt";
}

void TestSendToCommand::clipboardToolPath()
{
    QFETCH(QString, line);
    QFETCH(QString, path);
    QCOMPARE(SendToCommand::clipboardToolPath(line), path);
}

QTEST_GUILESS_MAIN(TestSendToCommand)
#include "tst_sendto_command.moc"
