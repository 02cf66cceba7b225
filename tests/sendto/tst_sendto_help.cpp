#include <QFile>
#include <QTest>

// The shipped help files say what each Send-To tool does.
class TestSendToHelp : public QObject
{
    Q_OBJECT

private slots:
    void describesTheTool_data();
    void describesTheTool();
};

namespace {

// What the files say of the tool: the text after each mention of its name
// up to the next "、" or the end of the line. A mention inside a list of
// names (followed by "," or ")") describes nothing and is skipped.
QStringList descriptions(const QString &text, const QString &tool)
{
    QStringList found;
    for (qsizetype at = text.indexOf(tool); at >= 0; at = text.indexOf(tool, at + tool.size())) {
        const qsizetype from = at + tool.size();
        if (from < text.size() && (text.at(from) == u',' || text.at(from) == u')'))
            continue;
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const qsizetype comma = text.indexOf(u'、', from);
        if (comma >= 0 && comma < end)
            end = comma;
        found << text.mid(from, end - from).trimmed();
    }
    return found;
}

} // namespace

void TestSendToHelp::describesTheTool_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("words");
    for (const char *file : {"Help.txt", "Help/Main/Index.htm", "README.txt"}) {
        // Delvox opens the extraction window; Pastvox copies the text.
        QTest::addRow("%s: Delvox", file) << file << "Delvox" << QStringList{QStringLiteral("解凍ｳｨﾝﾄﾞｳ")};
        QTest::addRow("%s: Envox", file) << file << "Envox" << QStringList{QStringLiteral("圧縮")};
        QTest::addRow("%s: Tintvox", file) << file << "Tintvox" << QStringList{QStringLiteral("画像")};
        QTest::addRow("%s: Pastvox", file)
            << file << "Pastvox" << QStringList{QStringLiteral("内容"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ")};
    }
}

void TestSendToHelp::describesTheTool()
{
    QFETCH(QString, file);
    QFETCH(QString, tool);
    QFETCH(QStringList, words);
    QFile help(QStringLiteral(QV_DATA_SOURCE "/") + file);
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
    const QStringList said = descriptions(QString::fromUtf8(help.readAll()), tool);
    QVERIFY2(!said.isEmpty(), qPrintable(tool));
    for (const QString &description : said) {
        for (const QString &word : words)
            QVERIFY2(description.contains(word), qPrintable(description));
    }
}

QTEST_GUILESS_MAIN(TestSendToHelp)
#include "tst_sendto_help.moc"
