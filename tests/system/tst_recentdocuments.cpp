/*
 * Adds documents to a recently-used list through RecentDocuments::add and checks the XBEL file
 * that comes out. The list's path and the time of use are both passed in, so the tests work on a
 * list inside a temporary directory and can expect exact timestamps. init() gives each test a new
 * directory holding one document but no list. A test then calls add() and looks at its answer and
 * at the file, parsing the XML and picking out entries with bookmarkOf() where an entry is
 * expected.
 */
#include "RecentDocuments.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The desktop's recently-used list as the editor adds its documents to it.
class TstRecentDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addsAndRefreshes_data();
    void addsAndRefreshes();
    void unreadableListIsLeftAlone();
    void missingDocumentIsNotAdded();

private:
    QString document() const { return m_dir->filePath("page a.htm"); }
    QString list() const { return m_dir->filePath("share/recently-used.xbel"); }
    QDomElement bookmarkOf(const QDomDocument &doc, const QString &path) const;

    // Replaced before each test. Assigning the new directory destroys the old QTemporaryDir, which
    // deletes its files, so no list carries over from one test or data row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRecentDocuments::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The document has to exist on disk, because add() refuses a path with no file behind it. The
    // QFile closes at the end of init(), which puts the bytes on disk before the test runs.
    QFile page(document());
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>a</p>");
}

// Walks the direct children of the root and returns the first bookmark for the path, or a null
// element if there is none, so callers check isNull() first.
QDomElement TstRecentDocuments::bookmarkOf(const QDomDocument &doc, const QString &path) const
{
    // The list stores percent-encoded URLs. For "page a.htm" the href ends in "page%20a.htm", and
    // the plain path would match nothing.
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    for (QDomElement b = doc.documentElement().firstChildElement("bookmark"); !b.isNull();
         b = b.nextSiblingElement("bookmark")) {
        if (b.attribute("href") == href)
            return b;
    }
    return {};
}

void TstRecentDocuments::addsAndRefreshes_data()
{
    QTest::addColumn<bool>("withOthers");
    QTest::addColumn<int>("times");
    QTest::newRow("new list") << false << 1;
    QTest::newRow("used twice: one entry, counted twice") << false << 2;
    QTest::newRow("the desktop's other entries kept") << true << 1;
}

void TstRecentDocuments::addsAndRefreshes()
{
    QFETCH(bool, withOthers);
    QFETCH(int, times);
    QVERIFY(QDir().mkpath(m_dir->filePath("share")));
    if (withOthers)
        QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/recently-used.xbel"), list()));
    // A fixed UTC time makes the stored text predictable. Call i is made i seconds later, so with
    // two calls "added" must stay at 07:08:09 while "visited" moves on to 07:08:10.
    const QDateTime first(QDate(2025, 5, 6), QTime(7, 8, 9), Qt::UTC);
    for (int i = 0; i < times; ++i)
        QVERIFY(RecentDocuments::add(document(), "Quorvo", "'/opt/q/Quorvo' %u", first.addSecs(i), list()));

    QFile file(list());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    // The second argument turns on namespace processing. Without it the elementsByTagNameNS()
    // lookups below would find nothing.
    QVERIFY(doc.setContent(&file, true));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("xbel"));
    // The fixture brings one entry of its own, so the new one makes two. Adding the same document
    // twice must still leave one.
    QCOMPARE(root.elementsByTagName("bookmark").count(), withOthers ? 2 : 1);
    const QDomElement mine = bookmarkOf(doc, document());
    QVERIFY(!mine.isNull());
    QVERIFY(mine.attribute("href").contains("page%20a.htm"));
    QCOMPARE(mine.attribute("added"), QStringLiteral("2025-05-06T07:08:09.000000Z"));
    // The first 19 characters are the date and time down to the second, as in
    // "2025-05-06T07:08:10". Cutting there leaves fractions and the zone suffix out of the
    // comparison.
    QCOMPARE(mine.attribute("visited").left(19), first.addSecs(times - 1).toString(Qt::ISODate).left(19));
    const QString bookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
    const QDomNodeList apps = mine.elementsByTagNameNS(bookmarkNs, "application");
    QCOMPARE(apps.count(), 1);
    QCOMPARE(apps.at(0).toElement().attribute("name"), QStringLiteral("Quorvo"));
    QCOMPARE(apps.at(0).toElement().attribute("exec"), QStringLiteral("'/opt/q/Quorvo' %u"));
    QCOMPARE(apps.at(0).toElement().attribute("count"), QString::number(times));
    const QDomNodeList mime =
        mine.elementsByTagNameNS("http://www.freedesktop.org/standards/shared-mime-info", "mime-type");
    QCOMPARE(mime.at(0).toElement().attribute("type"), QStringLiteral("text/html"));
    if (withOthers) {
        // The foreign entry must keep both its date and its application's use count, not merely
        // still be present.
        const QDomElement other = bookmarkOf(doc, "/home/u/other.txt");
        QCOMPARE(other.attribute("added"), QStringLiteral("2024-01-02T03:04:05.000000Z"));
        const QDomElement gedit = other.elementsByTagNameNS(bookmarkNs, "application").at(0).toElement();
        QCOMPARE(gedit.attribute("count"), QStringLiteral("3"));
    }
}

void TstRecentDocuments::unreadableListIsLeftAlone()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("share")));
    // The XML stops in the middle of an attribute, so it cannot be parsed. add() has to answer
    // false and leave these bytes as they are, rather than start a new list over them.
    const QByteArray broken = "<xbel version=\"1.0\"><bookmark href=";
    QFile out(list());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(broken);
    // Closing flushes the bytes, so add() meets the broken list and not an empty file.
    out.close();
    QVERIFY(!RecentDocuments::add(document(), "Quorvo", "q %u", QDateTime::currentDateTimeUtc(), list()));
    QFile in(list());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), broken);
}

// Refusing the document must also leave no list behind, not even an empty one.
void TstRecentDocuments::missingDocumentIsNotAdded()
{
    QVERIFY(!RecentDocuments::add(m_dir->filePath("gone.htm"), "Quorvo", "q %u",
                                  QDateTime::currentDateTimeUtc(), list()));
    QVERIFY(!QFile::exists(list()));
}

QTEST_MAIN(TstRecentDocuments)
#include "tst_recentdocuments.moc"
