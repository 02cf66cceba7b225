/*
 * Runs CommonPaths::FileEdit on real files and checks both its result and what is on disk
 * afterwards. Every test works in a fresh folder inside one private home, which also holds the
 * trash, so the user's own trash is not touched. Files are written with put(), operations get
 * their paths through list(), and get() reads the outcome back.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CommonPaths.h"
#include "ShellFileOperation.h"

namespace {

// These codes go in as FileEdit's second argument; refusesNonsense passes 9 as one outside the
// set.
constexpr qint32 kMove = 1;
constexpr qint32 kCopy = 2;
constexpr qint32 kDelete = 3;
constexpr qint32 kRename = 4;

// The path-list form callers build: every name followed by NUL, one more NUL
// at the end.
QString list(const QStringList &names)
{
    // For "/a" and "/b c" this builds "/a", NUL, "/b c", NUL, NUL. As NUL cannot occur in a path,
    // names with blanks need no quoting.
    QString out;
    for (const QString &name : names)
        out += name + QChar(u'\0');
    return out + QChar(u'\0');
}

// Creates the parent folders too, so tests can name nested files directly.
void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray get(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one and differs from all contents
    // written by these tests.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TstFileEdit : public QObject
{
    Q_OBJECT
private:
    CommonPaths m_c;
    // Declared before m_dir and so destroyed after it: the work folder lies inside this one.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString at(const QString &name) const { return m_dir->filePath(name); }

private slots:
    void initTestCase()
    {
        // The trash must be a private one, on the same file system as the files.
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("data")));
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    }

    void init()
    {
        // Runs before each test and each data row. Assigning the new folder destroys the previous
        // QTemporaryDir, which removes its files.
        m_dir = std::make_unique<QTemporaryDir>(m_home.filePath(QStringLiteral("work-XXXXXX")));
        QVERIFY(m_dir->isValid());
    }

    void splitList()
    {
        QCOMPARE(ShellFileOperation::splitList(list({"/a", "/b c"})), (QStringList{"/a", "/b c"}));
        // Text without any NUL is accepted as a single name.
        QCOMPARE(ShellFileOperation::splitList(QStringLiteral("/one")), QStringList{"/one"});
        QCOMPARE(ShellFileOperation::splitList(QString()), QStringList());
    }

    void backupCopyCreatesFolders()
    {
        put(at("doc.htm"), "saved");
        // The folders do not exist yet and have to be created by the copy. The brackets must be
        // taken literally, not as a wildcard.
        const QString copy = at("backup/deep/doc[x].htm");
        QVERIFY(m_c.FileEdit(0, kCopy, list({at("doc.htm")}), list({copy}), 1));
        QCOMPARE(get(copy), QByteArray("saved"));
        QCOMPARE(get(at("doc.htm")), QByteArray("saved"));
    }

    void copyReplacesOnlyWhenAllowed()
    {
        put(at("a"), "new");
        put(at("b"), "old");
        // The target exists and flag 0x10 is absent, so the copy is refused and the old contents
        // stay.
        QVERIFY(!m_c.FileEdit(0, kCopy, list({at("a")}), list({at("b")}), 1));
        QCOMPARE(get(at("b")), QByteArray("old"));
        QVERIFY(m_c.FileEdit(0, kCopy, list({at("a")}), list({at("b")}), 1 | 0x10));
        QCOMPARE(get(at("b")), QByteArray("new"));
        // Copying a file onto itself fails even with 0x10; emptying the target first would destroy
        // the source.
        QVERIFY(!m_c.FileEdit(0, kCopy, list({at("a")}), list({at("a")}), 0x10));
        QCOMPARE(get(at("a")), QByteArray("new"));
    }

    void copyIntoFolderAndWholeFolders()
    {
        put(at("x/1.txt"), "1");
        put(at("x/sub/2.txt"), "2");
        put(at("y.txt"), "y");
        // With two sources the single target is a folder to be created, and each source lands in
        // it under its own name.
        QVERIFY(m_c.FileEdit(0, kCopy, list({at("x"), at("y.txt")}), list({at("to")}), 0));
        QCOMPARE(get(at("to/x/sub/2.txt")), QByteArray("2"));
        QCOMPARE(get(at("to/y.txt")), QByteArray("y"));
        // Into an existing folder under its own name.
        QVERIFY(m_c.FileEdit(0, kCopy, list({at("y.txt")}), list({at("x")}), 0));
        QCOMPARE(get(at("x/y.txt")), QByteArray("y"));
        // Never into itself.
        QVERIFY(!m_c.FileEdit(0, kCopy, list({at("x")}), list({at("x/sub")}), 0));
        // The refused copy must not leave a half-made folder behind.
        QVERIFY(!QFileInfo::exists(at("x/sub/x")));
    }

    void moveAndRename()
    {
        put(at("m.txt"), "m");
        // With one source and a target that does not exist, the target is the new name itself, and
        // its folder is created.
        QVERIFY(m_c.FileEdit(0, kMove, list({at("m.txt")}), list({at("dest/n.txt")}), 1));
        QVERIFY(!QFileInfo::exists(at("m.txt")));
        QCOMPARE(get(at("dest/n.txt")), QByteArray("m"));

        put(at("other.txt"), "o");
        // 384 is 0x180 and lacks 0x10, so renaming onto an existing file is refused and both files
        // stay as they were.
        QVERIFY(!m_c.FileEdit(0, kRename, list({at("dest/n.txt")}), list({at("other.txt")}), 384));
        QCOMPARE(get(at("other.txt")), QByteArray("o"));
        QCOMPARE(get(at("dest/n.txt")), QByteArray("m"));
        QVERIFY(m_c.FileEdit(0, kRename, list({at("dest")}), list({at("Dest2")}), 384));
        QCOMPARE(get(at("Dest2/n.txt")), QByteArray("m"));
        QVERIFY(!m_c.FileEdit(0, kRename, list({at("gone")}), list({at("x")}), 384));
    }

    void deleteForGood()
    {
        put(at("d/f.txt"), "f");
        put(at("g.txt"), "g");
        QVERIFY(m_c.FileEdit(0, kDelete, list({at("d"), at("g.txt")}), QString(), 0x10));
        QVERIFY(!QFileInfo::exists(at("d")));
        QVERIFY(!QFileInfo::exists(at("g.txt")));
        // The file is already gone, and deleting a missing one counts as failure.
        QVERIFY(!m_c.FileEdit(0, kDelete, list({at("g.txt")}), QString(), 0x10));
    }

    void deleteToTrash()
    {
        put(at("trash-me.txt"), "t");
        // 0x1C1 contains 0x40, the flag that sends files to the trash; deleteForGood leaves it
        // out.
        QVERIFY(m_c.FileEdit(0, kDelete, list({at("trash-me.txt")}), QString(), 0x1C1));
        QVERIFY(!QFileInfo::exists(at("trash-me.txt")));
        QCOMPARE(get(m_home.filePath(QStringLiteral("data/Trash/files/trash-me.txt"))), QByteArray("t"));
    }

    // Without the user's data folder the trash is made first; where it cannot
    // be made the file stays. Either way nothing lands in the current folder.
    void deleteToTrashWithoutDataFolder_data()
    {
        QTest::addColumn<QString>("data"); // below the private home
        QTest::addColumn<bool>("trashed");
        QTest::newRow("missing") << QStringLiteral("fresh/.local/share") << true;
        QTest::newRow("blocked by a file") << QStringLiteral("plain-file/share") << false;
    }
    void deleteToTrashWithoutDataFolder()
    {
        QFETCH(QString, data);
        QFETCH(bool, trashed);
        put(m_home.filePath(QStringLiteral("plain-file")), "not a folder");
        put(at("page.htm"), "p");
        const QDir current(at("current"));
        // Creates the folder that the QDir object itself stands for.
        QVERIFY(current.mkpath(QStringLiteral(".")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.filePath(data).toUtf8());
        const bool done = m_c.FileEdit(0, kDelete, list({at("page.htm")}), QString(), 0x40);
        qputenv("XDG_DATA_HOME", dataHome);
        // Environment and current folder are restored before the first check on the outcome,
        // because a failing check returns at once and would leave them changed for later tests.
        QVERIFY(QDir::setCurrent(before));

        QCOMPARE(done, trashed);
        // Hidden entries are included, so a trash folder with a leading dot would be noticed as
        // well.
        QCOMPARE(current.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QFileInfo::exists(at("page.htm")), !trashed);
        if (trashed) {
            QCOMPARE(get(m_home.filePath(data + QStringLiteral("/Trash/files/page.htm"))), QByteArray("p"));
            // The mask covers the group and other bits: a newly created data folder must be open
            // to its owner only.
            QCOMPARE(QFileInfo(m_home.filePath(data)).permissions() & 0x0077, QFile::Permissions());
        }
    }

    void refusesNonsense()
    {
        put(at("a"), "a");
        QVERIFY(!m_c.FileEdit(0, 9, list({at("a")}), list({at("b")}), 0));
        QVERIFY(!m_c.FileEdit(0, kCopy, QString(), list({at("b")}), 0));
        // Two targets for one source do not pair up, so nothing is copied.
        QVERIFY(!m_c.FileEdit(0, kCopy, list({at("a")}), list({at("b"), at("c")}), 0));
        QVERIFY(!QFileInfo::exists(at("b")));
    }
};

// Nothing here needs a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TstFileEdit)
#include "tst_fileedit.moc"
