/*
 * Checks how numbered lists of keywords and hints are saved to and loaded from INI-style files in
 * CP932. Each test gets an empty temporary folder; some write raw bytes and load them, others save
 * entries and then inspect the bytes or load them back. load() answers through found, title and
 * entries, save() through status, written and badEntry. A save that meets unwritable text or
 * cannot write must report zero entries written and leave an existing file unchanged. Tests with a
 * _data partner run once for each row it adds.
 */
#include "Cp932Codec.h"
#include "NormalUser.h"
#include "TestFiles.h"
#include "UserDictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestUserDictionary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadStopsAtGap_data();
    void loadStopsAtGap();
    void missingFileIsNotFound();
    void roundTripBeyond999();
    void keysHaveThreeDigitsAtLeast_data();
    void keysHaveThreeDigitsAtLeast();
    void sortIgnoresLetterCase();
    void saveReplacesOldEntriesKeepsForeignSections();
    void longHintStoredWholeReadCut();
    void unwritableTextLeavesFileAlone_data();
    void unwritableTextLeavesFileAlone();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void tooManyEntriesRefused();

private:
    QByteArray fileBytes(const QString &path) const;
    QList<DictionaryEntry> numbered(int count) const;

    // Assigning a new folder in init() deletes the previous one with its files, so no test sees
    // another's lists.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Gives an empty array for a path that cannot be opened, such as a missing file or a folder, as
// well as for an empty file. failedWriteIsReported() relies on this.
QByteArray TestUserDictionary::fileBytes(const QString &path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts from 0 with five digits, so index 7 gives word00007, and the entry saved under key 1200
// is word01199. The half-width kana in the hints bring non-ASCII text into the file.
QList<DictionaryEntry> TestUserDictionary::numbered(int count) const
{
    QList<DictionaryEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append(
            {QStringLiteral("word%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("ﾋﾝﾄ%1").arg(i)});
    return entries;
}

void TestUserDictionary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUserDictionary::loadStopsAtGap_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("title");
    // Keys are read upwards from 001 until one is missing. Here 006 is, so 007=g is not reached
    // and five keywords remain.
    QTest::newRow("missing 006") << QByteArray(
                                        "[TITLE]\r\nTITLE=My list\r\n[KEY]\r\n001=a\r\n002=b\r\n003=c\r\n"
                                        "004=d\r\n005=e\r\n007=g\r\n")
                                 << QStringList{"a", "b", "c", "d", "e"} << QStringLiteral("My list");
    // A key with no text ends the list just as a missing one does, so d is lost. Without a TITLE
    // entry the title falls back to 無題, whereas the empty TITLE= in the next row stays empty.
    QTest::newRow("empty 003") << QByteArray("[KEY]\r\n001=a\r\n002=b\r\n003=\r\n004=d\r\n")
                               << QStringList{"a", "b"} << QStringLiteral("無題");
    QTest::newRow("order of sections")
        << QByteArray("[HINTS]\r\n001=h\r\n[KEY]\r\n001=x\r\n[TITLE]\r\nTITLE=\r\n") << QStringList{"x"}
        << QString();
}

void TestUserDictionary::loadStopsAtGap()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, keywords);
    QFETCH(QString, title);
    const QString path = TestFiles::write(m_dir->path(), QStringLiteral("list.qdc"), body);
    const UserDictionary::Contents c = UserDictionary::load(path);
    QVERIFY(c.found);
    // QString treats null and empty as equal, so the row expecting QString() also matches an empty
    // title.
    QCOMPARE(c.title, title);
    QStringList read;
    for (const DictionaryEntry &e : c.entries)
        read.append(e.keyword);
    QCOMPARE(read, keywords);
}

// found tells a missing file from one that merely has no entries. An empty path counts as missing
// too.
void TestUserDictionary::missingFileIsNotFound()
{
    QVERIFY(!UserDictionary::load(m_dir->filePath(QStringLiteral("none.qdc"))).found);
    QVERIFY(!UserDictionary::load(QString()).found);
}

void TestUserDictionary::roundTripBeyond999()
{
    const QString path = m_dir->filePath(QStringLiteral("big.qdc"));
    // 1200 entries go past 999, so one file holds both three-digit and four-digit keys.
    const QList<DictionaryEntry> entries = numbered(1200);
    const UserDictionary::SaveResult r = UserDictionary::save(path, QStringLiteral("大きな辞書"), entries);
    QCOMPARE(r.status, UserDictionary::SaveStatus::Saved);
    QCOMPARE(r.written, 1200);
    const UserDictionary::Contents c = UserDictionary::load(path);
    QCOMPARE(c.title, QStringLiteral("大きな辞書"));
    QCOMPARE(c.entries, entries);
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.contains("\r\n1200=word01199\r\n"));
    // The leading line break ties the match to the start of a line, so the digits cannot match
    // inside some other text.
    QVERIFY(!bytes.contains("\n1201="));
    // Sections in the order TITLE, KEY, HINTS.
    QVERIFY(bytes.indexOf("[TITLE]") < bytes.indexOf("[KEY]"));
    QVERIFY(bytes.indexOf("[KEY]") < bytes.indexOf("[HINTS]"));
}

void TestUserDictionary::keysHaveThreeDigitsAtLeast_data()
{
    // Three digits are a minimum width, not a limit: 1 is padded to 001, while 1000 and 32767 keep
    // all their digits.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("key");
    QTest::newRow("1") << 1 << "001";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "1000";
    QTest::newRow("32767") << 32767 << "32767";
}

void TestUserDictionary::keysHaveThreeDigitsAtLeast()
{
    QFETCH(int, n);
    QFETCH(QString, key);
    QCOMPARE(UserDictionary::key(n), key);
}

void TestUserDictionary::sortIgnoresLetterCase()
{
    QList<DictionaryEntry> entries{{"b", "1"}, {"A", "2"}, {"c", "3"}, {"a", "4"}};
    UserDictionary::sort(entries);
    // A and a are equal when case is ignored, and they are expected in their input order, A with 2
    // before a with 4.
    const QList<DictionaryEntry> expected{{"A", "2"}, {"a", "4"}, {"b", "1"}, {"c", "3"}};
    QCOMPARE(entries, expected);
    QVERIFY(UserDictionary::sameKeyword(QStringLiteral("Body"), QStringLiteral("bODY")));
    // The whole keyword must match; a shared beginning is not enough.
    QVERIFY(!UserDictionary::sameKeyword(QStringLiteral("Body"), QStringLiteral("Bod")));
}

void TestUserDictionary::saveReplacesOldEntriesKeepsForeignSections()
{
    const QString path = TestFiles::write(m_dir->path(), QStringLiteral("old.qdc"),
                                          "[Mine]\r\nkeep=yes\r\n[TITLE]\r\nTITLE=Old\r\n[KEY]\r\n001="
                                          "x\r\n002=y\r\n003=z\r\n[HINTS]\r\n003=hz\r\n");
    const UserDictionary::SaveResult r = UserDictionary::save(path, QStringLiteral("New"), {{"only", "h"}});
    QCOMPARE(r.written, 1);
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("[Mine]\r\nkeep=yes\r\n"));
    // A left-over 002= would be read back as a second entry of the new list, because load() counts
    // on from 001.
    QVERIFY(!bytes.contains("002="));
    QVERIFY(!bytes.contains("hz"));
    const UserDictionary::Contents c = UserDictionary::load(path);
    QCOMPARE(c.title, QStringLiteral("New"));
    QCOMPARE(c.entries, (QList<DictionaryEntry>{{"only", "h"}}));
}

void TestUserDictionary::longHintStoredWholeReadCut()
{
    const QString path = m_dir->filePath(QStringLiteral("long.qdc"));
    const QString hint = QString(1000, QChar(u'あ')); // 2000 CP932 bytes
    QCOMPARE(UserDictionary::save(path, QStringLiteral("t"), {{"k", hint}}).status,
             UserDictionary::SaveStatus::Saved);
    // All 2000 bytes must be in the file; the limit applies only to reading.
    QVERIFY(fileBytes(path).contains(Cp932Codec::encode(hint)));
    // value(0) below yields a default entry if nothing was read, so the comparison fails cleanly
    // instead of indexing an empty list.
    const UserDictionary::Contents c = UserDictionary::load(path);
    // 1023 bytes hold 511 double-byte characters; the half one is dropped.
    QCOMPARE(c.entries.value(0).hint, QString(511, QChar(u'あ')));
}

void TestUserDictionary::unwritableTextLeavesFileAlone_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("hint");
    // The position of the bad entry after sorting, counted from 0. The other entry is a, so smile
    // and k land at 1, while keywords starting with a blank sort before it and land at 0.
    QTest::addColumn<int>("badEntry");
    QTest::newRow("not CP932") << QStringLiteral("smile\U0001F600") << QString() << 1;
    QTest::newRow("line break in hint") << QStringLiteral("k") << QStringLiteral("a\nb") << 1;
    QTest::newRow("blank keyword") << QStringLiteral("   ") << QStringLiteral("h") << 0;
    QTest::newRow("blank before the keyword") << QStringLiteral(" k") << QStringLiteral("h") << 0;
    QTest::newRow("tab after the hint") << QStringLiteral("k") << QStringLiteral("h\t") << 1;
}

void TestUserDictionary::unwritableTextLeavesFileAlone()
{
    QFETCH(QString, keyword);
    QFETCH(QString, hint);
    QFETCH(int, badEntry);
    const QByteArray before = "[KEY]\r\n001=old\r\n";
    const QString path = TestFiles::write(m_dir->path(), QStringLiteral("keep.qdc"), before);
    // The valid entry a shows that one bad entry refuses the whole save, not just itself.
    QList<DictionaryEntry> entries{{"a", "ok"}, {keyword, hint}};
    UserDictionary::sort(entries);
    const UserDictionary::SaveResult r = UserDictionary::save(path, QStringLiteral("t"), entries);
    QCOMPARE(r.status, UserDictionary::SaveStatus::UnwritableText);
    QCOMPARE(r.badEntry, badEntry);
    QCOMPARE(r.written, 0);
    // The text has to be checked before the file is touched, or the old list would be lost.
    QCOMPARE(fileBytes(path), before);
}

void TestUserDictionary::failedWriteIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("a folder in the way") << "folder";
    QTest::newRow("read-only file") << "read-only";
}

void TestUserDictionary::failedWriteIsReported()
{
    QFETCH(QString, kind);
    // A superuser can write despite mode 0444, so only this row depends on the user running the
    // test.
    if (kind == QLatin1String("read-only"))
        QV_VERIFY_NORMAL_USER();
    const QByteArray before = "[KEY]\r\n001=old\r\n";
    // Serves the missing row, whose parent folder does not exist. The branches below replace it
    // for the other two.
    QString path = m_dir->filePath(QStringLiteral("missing/list.qdc"));
    if (kind == QLatin1String("folder")) {
        path = m_dir->filePath(QStringLiteral("list.qdc"));
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("read-only")) {
        path = TestFiles::write(m_dir->path(), QStringLiteral("ro.qdc"), before);
        // Done after the contents are written. The folder itself stays writable, so a save that
        // merely renamed a temporary file over this one could succeed; the row demands WriteFailed
        // all the same.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
    }
    const UserDictionary::SaveResult r = UserDictionary::save(path, QStringLiteral("t"), numbered(3));
    QCOMPARE(r.status, UserDictionary::SaveStatus::WriteFailed);
    QCOMPARE(r.written, 0);
    QCOMPARE(fileBytes(path), kind == QLatin1String("read-only") ? before : QByteArray());
}

void TestUserDictionary::tooManyEntriesRefused()
{
    const QString path = m_dir->filePath(QStringLiteral("huge.qdc"));
    // Tests the limit from both sides. One entry too many must be refused before a file is
    // created, and exactly kMaxEntries must be saved and read back in full.
    QCOMPARE(
        UserDictionary::save(path, QStringLiteral("t"), numbered(UserDictionary::kMaxEntries + 1)).status,
        UserDictionary::SaveStatus::TooManyEntries);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(UserDictionary::save(path, QStringLiteral("t"), numbered(UserDictionary::kMaxEntries)).written,
             UserDictionary::kMaxEntries);
    QCOMPARE(UserDictionary::load(path).entries.size(), UserDictionary::kMaxEntries);
}

QTEST_GUILESS_MAIN(TestUserDictionary)
#include "tst_userdictionary.moc"
