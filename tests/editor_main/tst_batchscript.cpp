#include "BatchScript.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestBatchScript : public QObject
{
    Q_OBJECT

private:
    // Runs the script for the document in a scratch folder and gives its
    // standard output; the folder must hold nothing else afterwards.
    QString run(const QString &script, const QString &documentPath)
    {
        QTemporaryDir data;
        QTemporaryDir work;
        BatchScript batch(data.path());
        if (!batch.write(script))
            return QStringLiteral("<not written>");
        QProcess process;
        batch.prepare(process, documentPath);
        process.setWorkingDirectory(work.path());
        process.start();
        if (!process.waitForFinished(10000))
            return QStringLiteral("<not finished>");
        const QStringList left =
            QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (!left.isEmpty())
            return QStringLiteral("<extra files: %1>").arg(left.join(QLatin1Char(',')));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private slots:
    void hostileNamesStayData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("semicolon") << QStringLiteral("a; touch pwned;.htm");
        QTest::newRow("command substitution") << QStringLiteral("$(touch pwned).htm");
        QTest::newRow("back-quotes") << QStringLiteral("`touch pwned`.htm");
        QTest::newRow("double quote") << QStringLiteral("a\"; touch pwned; \".htm");
        QTest::newRow("single quote") << QStringLiteral("a'; touch pwned; '.htm");
        QTest::newRow("line break") << QStringLiteral("a\ntouch pwned\n.htm");
        QTest::newRow("blank and star") << QStringLiteral("a b *.htm");
    }
    void hostileNamesStayData()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral("/nonexistent-folder/") + name;
        // Placeholders bare, in the user's double quotes and in single quotes.
        const QString out =
            run(QStringLiteral("printf '[%s]' %FILE_PATH% \"<%FILE_NAME%>\" '%FILE_NAME_NOEXT%'"), path);
        const QString noExt = name.left(name.lastIndexOf(QLatin1Char('.')));
        QCOMPARE(out, QStringLiteral("[%1][<%2>][%3]").arg(path, name, noExt));
    }

    // Quotes in comments count for nothing, and a command substitution
    // quotes on its own: the names stay one word wherever they stand.
    void quotingFollowsCommentsAndSubstitutions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone double quote in a comment")
            << QStringLiteral("# say \"hi\nprintf '[%s]' %FILE_NAME%") << QStringLiteral("[a b *.htm]");
        QTest::newRow("apostrophe in a comment")
            << QStringLiteral("printf '[%s]' %FILE_NAME% # don't\nprintf '[%s]' %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
        QTest::newRow("not a comment")
            << QStringLiteral("printf '[%s]' a#\"b %FILE_NAME%\"") << QStringLiteral("[a#b a b *.htm]");
        QTest::newRow("substitution in double quotes")
            << QStringLiteral("printf '[%s]' \"$(printf '<%s>' %FILE_NAME%)\"")
            << QStringLiteral("[<a b *.htm>]");
        QTest::newRow("quotes inside a substitution")
            << QStringLiteral("printf '[%s]' \"$(printf \"<%s>\" \"%FILE_NAME_NOEXT%\" '%FILE_NAME%')\"")
            << QStringLiteral("[<a b *><a b *.htm>]");
        QTest::newRow("brackets inside a substitution")
            << QStringLiteral("printf '[%s]' \"$( (printf '%s' %FILE_NAME%) )\" %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
        QTest::newRow("back-quotes") << QStringLiteral("printf '[%s]' \"`printf '%s' %FILE_NAME%`\"")
                                     << QStringLiteral("[a b *.htm]");
        QTest::newRow("comment in a substitution")
            << QStringLiteral("printf '[%s]' \"$(printf '%s' %FILE_NAME% # it's \"\n)\" %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
    }
    void quotingFollowsCommentsAndSubstitutions()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QCOMPARE(run(script, QStringLiteral("/nonexistent-folder/a b *.htm")), expected);
    }

    void values_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("placeholders");
        QTest::addColumn<QString>("expected");
        const QString tmp = QDir::tempPath();
        QTest::newRow("all five") << tmp + QStringLiteral("/index.html")
                                  << QStringLiteral(
                                         "%FILE_PATH% %FILE_NAME% %FILE_NAME_NOEXT% %DIR_PATH% %ROOT_PATH%")
                                  << QStringLiteral("[%1/index.html][index.html][index][%1][/]").arg(tmp);
        QTest::newRow("at root") << QStringLiteral("/a.htm") << QStringLiteral("%DIR_PATH%")
                                 << QStringLiteral("[/]");
        QTest::newRow("two dots") << QStringLiteral("/x/archive.tar.gz")
                                  << QStringLiteral("%FILE_NAME_NOEXT%") << QStringLiteral("[archive.tar]");
        QTest::newRow("leading dot only")
            << QStringLiteral("/x/.profile") << QStringLiteral("%FILE_NAME_NOEXT%") << QStringLiteral("[]");
        QTest::newRow("lower case kept")
            << QStringLiteral("/x/a.htm") << QStringLiteral("%file_path%") << QStringLiteral("[%file_path%]");
    }
    void values()
    {
        QFETCH(QString, path);
        QFETCH(QString, placeholders);
        QFETCH(QString, expected);
        QCOMPARE(run(QStringLiteral("printf '[%s]' ") + placeholders, path), expected);
    }

    void slotsKeepTheirText()
    {
        QTemporaryDir data;
        BatchScript batch(data.path());
        QVERIFY(batch.load(2).isEmpty());
        const QString script = QStringLiteral("make %FILE_NAME%\necho done\n");
        QVERIFY(batch.save(2, script));
        QCOMPARE(batch.load(2), script);
        QFile file(batch.slotPath(2));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), script.toUtf8() + '\n');
        QVERIFY(batch.slotPath(2).endsWith(QLatin1String("/BatLog3.dat")));
        QVERIFY(!batch.save(9, script));
    }

    void writeFailureIsReported()
    {
        QTemporaryDir data;
        QFile blocker(data.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        BatchScript batch(data.filePath(QStringLiteral("blocked")));
        QVERIFY(!batch.write(QStringLiteral("true")));
        QVERIFY(!batch.start(QStringLiteral("true"), QStringLiteral("/x/a.htm")));
    }

    void storedSlot_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("slot");
        QTest::newRow("in range") << QStringLiteral("4") << 4;
        QTest::newRow("last") << QStringLiteral("8") << 8;
        QTest::newRow("too big") << QStringLiteral("9") << 0;
        QTest::newRow("negative") << QStringLiteral("-1") << 0;
        QTest::newRow("not a number") << QStringLiteral("x") << 0;
    }
    void storedSlot()
    {
        QFETCH(QString, stored);
        QFETCH(int, slot);
        QCOMPARE(BatchScript::slotFromStored(stored), slot);
    }
};

QTEST_GUILESS_MAIN(TestBatchScript)
#include "tst_batchscript.moc"
