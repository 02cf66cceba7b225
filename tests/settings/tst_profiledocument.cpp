/*
 * Feeds byte strings to ProfileDocument and checks what it finds, lists and changes, with no file
 * on disk involved. The functions ending in _data fill a table, and Qt Test calls the function of
 * the same name without that ending once per row, so the rules live mainly in the rows. Each row
 * builds its own document, so rows do not depend on each other. Edits are checked twice: against
 * the complete resulting bytes, and by asking the edited document again.
 */
#include <QtTest>

#include "ProfileDocument.h"

// The parsing and editing rules of the private-profile format, on bytes.
class TstProfileDocument : public QObject
{
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void edit_data();
    void edit();
    void keysListsFirstOccurrencesInOrder();
    void readsOneAfterAnother_data();
    void readsOneAfterAnother();
    void foldName_data();
    void foldName();
};

// The found column tells a missing key from a key with an empty value. Where it is false, value()
// does not look at the last column, and the rows put none there.
void TstProfileDocument::value_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    const QByteArray none;
    QTest::newRow("plain") << QByteArray("[A]\r\nk=v\r\n") << QByteArray("A") << QByteArray("k") << true
                           << QByteArray("v");
    QTest::newRow("letter case ignored") << QByteArray("[Setting]\r\nSearLU=1\r\n") << QByteArray("SETTING")
                                         << QByteArray("searlu") << true << QByteArray("1");
    // Names are trimmed in the file and in the query, so " A" meets "[ A ]". The value loses
    // blanks and tabs at its ends but keeps the blank inside "v w".
    QTest::newRow("blanks and tabs trimmed")
        << QByteArray("  [ A ] \r\n \tk \t=  v w \t\r\n") << QByteArray(" A") << QByteArray("k ") << true
        << QByteArray("v w");
    // The bytes 0x81 0x40 form one CP932 character, so neither is taken for a blank or tab and the
    // value keeps both of its full-width blanks.
    QTest::newRow("full-width blank kept") << QByteArray("[A]\r\nk=\x81\x40v\x81\x40\r\n") << QByteArray("A")
                                           << QByteArray("k") << true << QByteArray("\x81\x40v\x81\x40");
    QTest::newRow("first key wins") << QByteArray("[A]\r\nk=1\r\nK=2\r\n") << QByteArray("A")
                                    << QByteArray("k") << true << QByteArray("1");
    QTest::newRow("first section wins") << QByteArray("[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\nj=3\r\n")
                                        << QByteArray("a") << QByteArray("k") << true << QByteArray("1");
    QTest::newRow("key of a later duplicate section unseen")
        << QByteArray("[A]\r\nk=1\r\n[a]\r\nj=3\r\n") << QByteArray("A") << QByteArray("j") << false << none;
    QTest::newRow("missing key") << QByteArray("[A]\r\nk=v\r\n") << QByteArray("A") << QByteArray("x")
                                 << false << none;
    QTest::newRow("missing section") << QByteArray("[A]\r\nk=v\r\n") << QByteArray("B") << QByteArray("k")
                                     << false << none;
    QTest::newRow("key of the next section unseen")
        << QByteArray("[A]\r\n[B]\r\nk=v\r\n") << QByteArray("A") << QByteArray("k") << false << none;
    QTest::newRow("LF line ends") << QByteArray("[A]\nk=v\n") << QByteArray("A") << QByteArray("k") << true
                                  << QByteArray("v");
    QTest::newRow("no final line end")
        << QByteArray("[A]\r\nk=v") << QByteArray("A") << QByteArray("k") << true << QByteArray("v");
    QTest::newRow("comment is no key")
        << QByteArray("[A]\r\n;k=v\r\n") << QByteArray("A") << QByteArray(";k") << false << none;
    QTest::newRow("key before any section unreachable")
        << QByteArray("k=v\r\n[A]\r\n") << QByteArray("A") << QByteArray("k") << false << none;
    QTest::newRow("empty value present")
        << QByteArray("[A]\r\nk=\r\n") << QByteArray("A") << QByteArray("k") << true << QByteArray("");
    QTest::newRow("value holding =") << QByteArray("[A]\r\nk=a=b\r\n") << QByteArray("A") << QByteArray("k")
                                     << true << QByteArray("a=b");
    QTest::newRow("header without ] is no section")
        << QByteArray("[A\r\nk=v\r\n") << QByteArray("A") << QByteArray("k") << false << none;
    // 0x83 0x5D is one character whose second byte equals "]".
    QTest::newRow("] inside a double-byte character")
        << QByteArray("[\x83\x5D\r\nk=v\r\n") << QByteArray("\x83") << QByteArray("k") << false << none;
    // The first 0x5D is the second half of a character, the next one closes the header. Taking the
    // first for the end would cut the name down to 0x83.
    QTest::newRow("double-byte section name") << QByteArray("[\x83\x5D]\r\nk=v\r\n") << QByteArray("\x83\x5D")
                                              << QByteArray("k") << true << QByteArray("v");
    // 0x83 0x41 and 0x83 0x61 are two different characters.
    QTest::newRow("second byte never folded")
        << QByteArray("[A]\r\n\x83\x61=v\r\n") << QByteArray("A") << QByteArray("\x83\x41") << false << none;
    // Folding has to step over whole characters: the pairs 0x83 0x41 and 0x83 0x61 are left alone,
    // while Sec and sEC, Key and kEY become equal.
    QTest::newRow("letters after a double-byte character folded")
        << QByteArray("[\x83\x41Sec]\r\n\x83\x61Key=v\r\n") << QByteArray("\x83\x41sEC")
        << QByteArray("\x83\x61kEY") << true << QByteArray("v");
    QTest::newRow("section's second byte never folded")
        << QByteArray("[\x83\x41]\r\nk=v\r\n") << QByteArray("\x83\x61") << QByteArray("k") << false << none;
    // 0x83 announces a second byte, but the equals sign 0x3D cannot be one in CP932. It must still
    // split the line, and the incomplete byte stays part of the name.
    QTest::newRow("name ending in a lone first byte") << QByteArray("[A]\r\nK\x83=v\r\n") << QByteArray("a")
                                                      << QByteArray("k\x83") << true << QByteArray("v");
    QTest::newRow("names equal but for the second section")
        << QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\n") << QByteArray("b") << QByteArray("K") << true
        << QByteArray("2");
    QTest::newRow("full-width letters compared exactly")
        << QByteArray("[A]\r\n\x82\x60=v\r\n") << QByteArray("A") << QByteArray("\x82\x81") << false << none;
    QTest::newRow("bytes that are not CP932 answered raw")
        << QByteArray("[A]\r\nk=\xFF\xFE\r\n") << QByteArray("A") << QByteArray("k") << true
        << QByteArray("\xFF\xFE");
}

void TstProfileDocument::value()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    const ProfileDocument doc(file);
    // The optional is compared before it is read: a failed QCOMPARE returns from the function, so
    // the dereference below is reached only when an answer exists.
    const auto answer = doc.value(section, key);
    QCOMPARE(answer.has_value(), found);
    if (found)
        QCOMPARE(*answer, value);
}

// The operation column picks the call in edit(); arguments a call does not take are left empty.
// The changed column is the answer expected from the call, and after is the complete document, so
// a stray change to another line shows too.
void TstProfileDocument::edit_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("first write") << QByteArray() << "set" << QByteArray("A") << QByteArray("k")
                                 << QByteArray("v") << true << QByteArray("[A]\r\nk=v\r\n");
    QTest::newRow("new section at the end")
        << QByteArray("[A]\r\nk=v\r\n") << "set" << QByteArray("B") << QByteArray("j") << QByteArray("w")
        << true << QByteArray("[A]\r\nk=v\r\n[B]\r\nj=w\r\n");
    // The last line gets its missing CR LF first; otherwise the new header would be glued on as
    // k=v[B].
    QTest::newRow("new section after a last line without line end")
        << QByteArray("[A]\r\nk=v") << "set" << QByteArray("B") << QByteArray("j") << QByteArray("w") << true
        << QByteArray("[A]\r\nk=v\r\n[B]\r\nj=w\r\n");
    QTest::newRow("new key at the end of its section, before its blank lines")
        << QByteArray("[A]\r\nk=v\r\n\r\n[B]\r\nx=y\r\n") << "set" << QByteArray("a") << QByteArray("j")
        << QByteArray("w") << true << QByteArray("[A]\r\nk=v\r\nj=w\r\n\r\n[B]\r\nx=y\r\n");
    QTest::newRow("new key after a last line without line end")
        << QByteArray("[A]\r\nk=v") << "set" << QByteArray("A") << QByteArray("j") << QByteArray("w") << true
        << QByteArray("[A]\r\nk=v\r\nj=w\r\n");
    QTest::newRow("new key into an empty section")
        << QByteArray("[A]\r\n[B]\r\n") << "set" << QByteArray("A") << QByteArray("j") << QByteArray("w")
        << true << QByteArray("[A]\r\nj=w\r\n[B]\r\n");
    // The line is rebuilt with the name as the file spells it, not as the caller does: "Key = old"
    // becomes "Key=new" without the blanks, and its LF end stays.
    QTest::newRow("value replaced, other lines byte for byte")
        << QByteArray("; note\n[A]\n\xFF odd\nKey = old\n\x81\n") << "set" << QByteArray("a")
        << QByteArray("KEY") << QByteArray("new") << true
        << QByteArray("; note\n[A]\n\xFF odd\nKey=new\n\x81\n");
    // False here means that nothing had to change, not that the call failed.
    QTest::newRow("same value changes nothing")
        << QByteArray("[A]\r\nk=v\r\n") << "set" << QByteArray("A") << QByteArray("K") << QByteArray("v")
        << false << QByteArray("[A]\r\nk=v\r\n");
    QTest::newRow("empty value") << QByteArray("[A]\r\nk=v\r\n") << "set" << QByteArray("A")
                                 << QByteArray("k") << QByteArray() << true << QByteArray("[A]\r\nk=\r\n");
    // A k exists under the later [a], but lookups do not reach it. Changing it there would leave
    // value() without an answer, so the key is added to the first [A] and k=2 stays.
    QTest::newRow("new key goes to the section that is read")
        << QByteArray("[A]\r\nj=1\r\n[a]\r\nk=2\r\n") << "set" << QByteArray("A") << QByteArray("k")
        << QByteArray("3") << true << QByteArray("[A]\r\nj=1\r\nk=3\r\n[a]\r\nk=2\r\n");
    // Both k=1 and K=3 have to go: if the second stayed, it would become the first and answer the
    // next read. The k=4 under the later [a] is out of reach of lookups and is kept.
    QTest::newRow("key removed with its duplicates")
        << QByteArray("[A]\r\nk=1\r\nj=2\r\nK=3\r\n[a]\r\nk=4\r\n") << "removeKey" << QByteArray("A")
        << QByteArray("k") << QByteArray() << true << QByteArray("[A]\r\nj=2\r\n[a]\r\nk=4\r\n");
    QTest::newRow("missing key removed")
        << QByteArray("[A]\r\nk=1\r\n") << "removeKey" << QByteArray("A") << QByteArray("x") << QByteArray()
        << false << QByteArray("[A]\r\nk=1\r\n");
    // Unlike removeKey, this reaches the later section of the same name too, because a remaining [
    // a ] would take the place of the removed [A] and hasSection() would still find it.
    QTest::newRow("section removed with its duplicates")
        << QByteArray("[A]\r\nk=1\r\n[B]\r\nx=y\r\n[ a ]\r\nk=2") << "removeSection" << QByteArray("A")
        << QByteArray() << QByteArray() << true << QByteArray("[B]\r\nx=y\r\n");
    QTest::newRow("missing section removed")
        << QByteArray("[A]\r\nk=1\r\n") << "removeSection" << QByteArray("B") << QByteArray() << QByteArray()
        << false << QByteArray("[A]\r\nk=1\r\n");
}

void TstProfileDocument::edit()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, changed);
    QFETCH(QByteArray, after);

    ProfileDocument doc(before);
    bool answer = false;
    if (operation == u"set")
        answer = doc.setValue(section, key, value);
    else if (operation == u"removeKey")
        answer = doc.removeKey(section, key);
    else
        answer = doc.removeSection(section);
    QCOMPARE(answer, changed);
    QCOMPARE(doc.bytes(), after);

    // The edited document is indexed afresh: what was written reads back.
    if (operation == u"set")
        QCOMPARE(doc.value(section, key).value_or("(missing)"), value);
    else if (operation == u"removeKey")
        QVERIFY(!doc.value(section, key));
    else
        QVERIFY(!doc.hasSection(section));
}

void TstProfileDocument::keysListsFirstOccurrencesInOrder()
{
    // The second 002 adds no entry, ;c is a comment, and the blanks around 003 are trimmed. The
    // order is that of the file, so 002 comes before 001.
    const ProfileDocument doc(
        QByteArray("[L]\r\n002=b\r\n001=a\r\n;c=x\r\n002=c\r\n 003 = d\r\n[M]\r\n9=z\r\n"));
    QCOMPARE(doc.keys("l"), (QList<QByteArray>{"002", "001", "003"}));
    QVERIFY(doc.keys("none").isEmpty());
    QVERIFY(doc.hasSection(" m\t"));
    QVERIFY(!doc.hasSection("\x82\x6C")); // full-width M
}

// Lists are read key after key: each read still answers the first key of
// its name in the first section of its name, whatever was read before.
void TstProfileDocument::readsOneAfterAnother_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("reads");   // "section/key", in this order
    QTest::addColumn<QByteArrayList>("answers"); // "-" for none

    QTest::newRow("in file order") << QByteArray("[L]\r\n001=a\r\n002=b\r\n003=c\r\n")
                                   << QByteArrayList{"L/001", "L/002", "L/003"}
                                   << QByteArrayList{"a", "b", "c"};
    // After A/j the line that follows is k=3. A search going on from there would answer 3, but the
    // first k stands above j, so both reads of it must give 1.
    QTest::newRow("duplicate key after the one read")
        << QByteArray("[A]\r\nk=1\r\nj=2\r\nk=3\r\nK=4\r\n") << QByteArrayList{"A/j", "A/k", "A/k"}
        << QByteArrayList{"2", "1", "1"};
    // After A/k the next line holds j, yet B/j must give 3, not 2. The missing section C must not
    // disturb the last read, which goes back to the first section and finds 2.
    QTest::newRow("next line's key asked in another section")
        << QByteArray("[A]\r\nk=1\r\nj=2\r\n[B]\r\nj=3\r\n") << QByteArrayList{"A/k", "B/j", "C/j", "a/J"}
        << QByteArrayList{"1", "3", "-", "2"};
    QTest::newRow("key of a later duplicate section")
        << QByteArray("[A]\r\nk=1\r\n[A]\r\nj=2\r\n") << QByteArrayList{"A/k", "A/j"}
        << QByteArrayList{"1", "-"};
    QTest::newRow("letter case ignored") << QByteArray("[Ab]\r\nKey1=x\r\nkEY2=y\r\n")
                                         << QByteArrayList{"aB/kEY1", "AB/key2"} << QByteArrayList{"x", "y"};
}

void TstProfileDocument::readsOneAfterAnother()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, answers);
    // Another document read in between leaves no trace either.
    const ProfileDocument other(QByteArray("[A]\r\nx=0\r\nk=0\r\nj=0\r\n"));
    // Each row runs twice on a fresh document, first alone and then with a read from the other
    // document before each step. That one also has A, j and k, with the value 0 that no row
    // expects, so a mix-up would show.
    for (bool interleaved : {false, true}) {
        const ProfileDocument doc(file);
        for (qsizetype i = 0; i < reads.size(); ++i) {
            const QByteArrayList names = reads[i].split('/');
            if (interleaved)
                QCOMPARE(other.value("a", "x"), QByteArray("0"));
            const auto answer = doc.value(names[0], names[1]);
            QCOMPARE(answer.value_or("-"), answers[i]);
        }
    }
}

void TstProfileDocument::foldName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("folded");
    QTest::newRow("ascii") << QByteArray(" AbC\t") << QByteArray("abc");
    QTest::newRow("second byte kept") << QByteArray("\x83\x41Z") << QByteArray("\x83\x41z");
    // In CP932 0xB1 is a character by itself, so the X behind it is a letter and is folded.
    // Treating every byte above 0x7F as the start of a pair would leave X as it is.
    QTest::newRow("half-width kana single bytes") << QByteArray("\xB1X") << QByteArray("\xB1x");
}

void TstProfileDocument::foldName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, folded);
    QCOMPARE(ProfileDocument::foldName(name), folded);
}

// Supplies main() with a QCoreApplication, so no display is needed. The include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstProfileDocument)
#include "tst_profiledocument.moc"
