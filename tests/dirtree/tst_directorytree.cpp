/*
 * Drives a folder tree control over real folders in a temporary directory and checks its nodes,
 * its current path and the signals it sends. Listings are made on demand: a folder with subfolders
 * holds a single placeholder child until it is opened, so a test opens the parent with setPath()
 * or expand() before looking up nodes inside it. Signal spies are usually attached after the
 * starting path is set, so that they count only the step under test. User actions are sent as
 * mouse and key events, which need the shown window that init() provides.
 */
#include "DirectoryTree.h"
#include "DirectoryTreeView.h"
#include "FolderNameRules.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

// A folder tree over a small fixture:
//   a/x/   b/   .hidden/   ro/ (not writable)   新しいフォルダ/
class TestDirectoryTree : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newControlListsTheRoot();
    void settingPathOpensDownToItAndReportsOnce();
    void settingMissingPathIsIgnored();
    void openingAFolderListsItSortedAndColoured();
    void expandingDoesNotChangePath();
    void clickingReportsOnlyANewFolder();
    void collapsingOverTheSelectionReportsTheFolder();
    void deletePathForgetsTheListing();
    void addNewFoldersKeepsWhatIsOpen();
    void createNewDirectoryNumbersTakenNames();
    void createNewDirectoryWithoutPathFails();
    void renameAccepted();
    void renameRefused_data();
    void renameRefused();
    void renameCannotStartOnTheRoot();
    void acceptableNames_data();
    void acceptableNames();
    void keyEventsRelayedAndSwallowed();
    void iconsAndProperties();

private:
    QString fixture(const QString &relative) const { return m_dir->filePath(relative); }
    // Null for a folder that no listing has reached yet, so open its parent before using the
    // result.
    QStandardItem *nodeOf(const QString &relative) const { return m_tree->node(fixture(relative)); }
    QStringList childTexts(const QStandardItem *node) const;
    QLineEdit *startRename(const QString &relative);
    void clickOn(QStandardItem *node);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it would also be destroyed before the folders it shows.
    std::unique_ptr<DirectoryTree> m_tree;
};

// A null node gives an empty list, the same as a node without children.
QStringList TestDirectoryTree::childTexts(const QStandardItem *node) const
{
    QStringList texts;
    for (int row = 0; node && row < node->rowCount(); ++row)
        texts.append(node->child(row)->text());
    return texts;
}

void TestDirectoryTree::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir root(m_dir->path());
    // mkpath() creates a on the way to a/x. The names go through fromUtf8() because the last one
    // is not ASCII.
    for (const char *folder : {"a/x", "b", ".hidden", "ro", "新しいフォルダ"})
        QVERIFY(root.mkpath(QString::fromUtf8(folder)));
    // Without the write bit the folder can still be entered and listed.
    QFile::setPermissions(fixture("ro"), QFile::ReadOwner | QFile::ExeOwner);
    m_tree = std::make_unique<DirectoryTree>();
    m_tree->resize(300, 400);
    m_tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
}

void TestDirectoryTree::cleanup()
{
    // The tree goes while its folders still exist. Write access to ro is given back before the
    // temporary folder is removed, since nothing inside a read-only folder can be deleted.
    m_tree.reset();
    QFile::setPermissions(fixture("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

// Selects the folder, starts the rename and returns the in-place editor the view has opened, or
// null if there is none. The setPath() call reports a change of folder, so attach spies
// afterwards.
QLineEdit *TestDirectoryTree::startRename(const QString &relative)
{
    m_tree->setPath(fixture(relative));
    m_tree->RenameDirectory();
    return m_tree->view()->findChild<QLineEdit *>();
}

void TestDirectoryTree::clickOn(QStandardItem *node)
{
    DirectoryTreeView *view = m_tree->view();
    // An item scrolled out of view has a rectangle outside the viewport, and a click there would
    // miss it. visualRect() is in viewport coordinates, which is why the click goes to the
    // viewport and not to the view.
    view->scrollTo(node->index());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(node->index()).center());
}

void TestDirectoryTree::newControlListsTheRoot()
{
    // A separate tree that is never shown and gets no path, so this is the state straight after
    // construction: one root node, not yet listed.
    DirectoryTree tree;
    QStandardItemModel *model = qobject_cast<QStandardItemModel *>(tree.view()->model());
    QCOMPARE(model->rowCount(), 1);
    QStandardItem *root = model->item(0);
    QCOMPARE(root->text(), QStringLiteral("/"));
    QCOMPARE(childTexts(root), QStringList{DirectoryTree::Placeholder});
    QCOMPARE(tree.Path(), QString());
}

void TestDirectoryTree::settingPathOpensDownToItAndReportsOnce()
{
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    m_tree->setPath(fixture("a/x"));
    // Every folder from the root down to a is opened on the way, but only the target is reported.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), fixture("a/x"));
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QCOMPARE(m_tree->Path(), fixture("a/x"));
    QCOMPARE(m_tree->SelectPath(), fixture("a/x"));
    QVERIFY(m_tree->view()->isExpanded(nodeOf("a")->index()));
    QVERIFY(m_tree->view()->isExpanded(m_tree->node("/")->index()));

    // Setting it again finds every node listed and reports once more.
    m_tree->setPath(fixture("a"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_tree->SelectPath(), fixture("a"));
}

void TestDirectoryTree::settingMissingPathIsIgnored()
{
    m_tree->setPath(fixture("b"));
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    m_tree->setPath(fixture("nowhere"));
    // A path that does not exist must neither send a signal nor disturb the current folder b.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_tree->Path(), fixture("b"));
}

void TestDirectoryTree::openingAFolderListsItSortedAndColoured()
{
    m_tree->setPath(m_dir->path());
    QStandardItem *top = m_tree->node(m_dir->path());
    QCOMPARE(childTexts(top), (QStringList{".hidden", "a", "b", "ro", "新しいフォルダ"}));
    // Listing a folder also finds out whether its children have subfolders. a contains x and gets
    // a placeholder; b is empty and gets none.
    QCOMPARE(childTexts(nodeOf("a")), QStringList{DirectoryTree::Placeholder});
    QCOMPARE(childTexts(nodeOf("b")), QStringList{});
    QCOMPARE(nodeOf(".hidden")->foreground().color(), DirectoryTree::HiddenColor);
    // A superuser may write everywhere, so nothing is read-only for it.
    if (!QFileInfo(fixture("ro")).isWritable())
        QCOMPARE(nodeOf("ro")->foreground().color(), DirectoryTree::ReadOnlyColor);
    // An ordinary folder stores no colour at all, so the view draws it in its normal text colour.
    QVERIFY(nodeOf("a")->data(Qt::ForegroundRole).isNull());
}

void TestDirectoryTree::expandingDoesNotChangePath()
{
    m_tree->setPath(m_dir->path());
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    // Opening replaces the placeholder with the real child x, but the selection and the current
    // path stay at the top folder.
    m_tree->view()->expand(nodeOf("a")->index());
    QCOMPARE(childTexts(nodeOf("a")), QStringList{"x"});
    QCOMPARE(m_tree->Path(), m_dir->path());
    QCOMPARE(spy.count(), 0);

    // Choosing the opened folder afterwards is a change of folder.
    clickOn(nodeOf("a"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), fixture("a"));
}

void TestDirectoryTree::clickingReportsOnlyANewFolder()
{
    m_tree->setPath(m_dir->path());
    QSignalSpy changes(m_tree.get(), &DirectoryTree::ChangeDirectory);
    QSignalSpy clicks(m_tree.get(), &DirectoryTree::Click);
    clickOn(nodeOf("b"));
    QCOMPARE(changes.count(), 1);
    // The second click hits the folder that is already current, so Click is sent again and
    // ChangeDirectory is not: two clicks, one change.
    clickOn(nodeOf("b"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clicks.count(), 2);
}

void TestDirectoryTree::collapsingOverTheSelectionReportsTheFolder()
{
    m_tree->setPath(fixture("a/x"));
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    // Collapsing a hides the selected x, so the selection moves up to a, and that counts as a
    // change of folder.
    m_tree->view()->collapse(nodeOf("a")->index());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), fixture("a"));
    QCOMPARE(m_tree->SelectPath(), fixture("a"));
}

void TestDirectoryTree::deletePathForgetsTheListing()
{
    m_tree->setPath(fixture("a/x"));
    // Made on disk after a was listed, so the tree does not know y yet.
    QVERIFY(QDir(fixture("a")).mkdir("y"));
    // Removes nodes, not folders: a falls back to its placeholder, and opening it again reads the
    // disk, which brings x back together with the new y.
    m_tree->DeletePath(fixture("a"));
    QCOMPARE(childTexts(nodeOf("a")), QStringList{DirectoryTree::Placeholder});
    QVERIFY(!nodeOf("a/x"));
    m_tree->view()->expand(nodeOf("a")->index());
    QCOMPARE(childTexts(nodeOf("a")), (QStringList{"x", "y"}));
    // No node exists for this path; the call must simply return.
    m_tree->DeletePath(fixture("never/listed"));
}

// Folders made behind the tree's back join their listed parent; nothing
// listed closes, the current folder stays, and what was never listed waits
// for its opening.
void TestDirectoryTree::addNewFoldersKeepsWhatIsOpen()
{
    m_tree->setPath(fixture("a/x"));
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    // The inner folder is there so that new has something to open and therefore gets a
    // placeholder.
    QVERIFY(QDir(fixture("a")).mkpath("new/inner"));
    QVERIFY(QDir(fixture("b")).mkdir("made"));
    // Only a is brought up to date here. The folder made in b stays unseen until b gets its own
    // call below.
    m_tree->addNewFolders(fixture("a"));
    // The new node goes to its sorted place before x, not to the end.
    QCOMPARE(childTexts(nodeOf("a")), (QStringList{"new", "x"}));
    QCOMPARE(childTexts(nodeOf("a/new")), QStringList{DirectoryTree::Placeholder});
    QVERIFY(m_tree->view()->isExpanded(nodeOf("a")->index()));
    QCOMPARE(m_tree->Path(), fixture("a/x"));
    QCOMPARE(m_tree->SelectPath(), fixture("a/x"));
    QVERIFY(spy.isEmpty());

    // "b" had no folder when it was listed: it gains the new one.
    QVERIFY(childTexts(nodeOf("b")).isEmpty());
    m_tree->addNewFolders(fixture("b"));
    QCOMPARE(childTexts(nodeOf("b")), QStringList{"made"});
    // A node not opened yet keeps its placeholder.
    m_tree->addNewFolders(fixture("a/new"));
    QCOMPARE(childTexts(nodeOf("a/new")), QStringList{DirectoryTree::Placeholder});
    m_tree->addNewFolders(fixture("never/listed"));
}

void TestDirectoryTree::createNewDirectoryNumbersTakenNames()
{
    m_tree->setPath(m_dir->path());
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    QVERIFY(m_tree->CreateNewDirectory());
    // The fixture already contains 新しいフォルダ, the name used when none is passed, so numbering starts
    // at (2).
    const QString created = fixture("新しいフォルダ(2)");
    QVERIFY(QFileInfo(created).isDir());
    QCOMPARE(m_tree->SelectPath(), created);
    QCOMPARE(m_tree->Path(), created);
    // The number of signals is left open; only the last one has to name the new folder.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toString(), created);
}

void TestDirectoryTree::createNewDirectoryWithoutPathFails()
{
    // A tree that never had a current folder (not shown, so nothing took
    // the focus and selected a node).
    DirectoryTree fresh;
    QCOMPARE(fresh.Path(), QString());
    QVERIFY(!fresh.CreateNewDirectory(QStringLiteral("anything")));
}

void TestDirectoryTree::renameAccepted()
{
    QLineEdit *editor = startRename("b");
    QVERIFY(editor);
    // Attached after startRename(), whose setPath() has already reported b.
    QSignalSpy spy(m_tree.get(), &DirectoryTree::ChangeDirectory);
    editor->setText(QStringLiteral("renamed"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The rename may finish only after the key event has been handled, so the result is waited
    // for.
    QTRY_VERIFY(QFileInfo(fixture("renamed")).isDir());
    QVERIFY(!QFileInfo::exists(fixture("b")));
    QTRY_COMPARE(m_tree->SelectPath(), fixture("renamed"));
    // The rebuild reports the parent on its way, then the renamed folder.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), m_dir->path());
    QCOMPARE(spy.at(1).at(0).toString(), fixture("renamed"));
}

void TestDirectoryTree::renameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("ends with a full stop") << QStringLiteral("b.");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    // Passed straight to a rename, this name and the next would move the folder elsewhere instead
    // of renaming it.
    QTest::newRow("into another folder") << QStringLiteral("a/moved");
    QTest::newRow("up and away") << QStringLiteral("../escaped");
    // On Unix a plain rename onto an empty folder replaces it without an error, so the taken name
    // has to be noticed beforehand.
    QTest::newRow("existing name") << QStringLiteral("ro");
}

void TestDirectoryTree::renameRefused()
{
    QFETCH(QString, name);
    QLineEdit *editor = startRename("b");
    QVERIFY(editor);
    editor->setText(name);
    QTest::keyClick(editor, Qt::Key_Return);
    // A closed editor may be deleted later or merely hidden, so either state counts as closed.
    QTRY_VERIFY(!m_tree->view()->findChild<QLineEdit *>() ||
                !m_tree->view()->findChild<QLineEdit *>()->isVisible());
    QVERIFY(QFileInfo(fixture("b")).isDir());
    QVERIFY(!QFileInfo::exists(fixture("a/moved")));
    QVERIFY(!QFileInfo::exists(QDir(m_dir->path()).absoluteFilePath("../escaped")));
    // The node must show its old name again, not the text typed into the editor.
    QCOMPARE(nodeOf("b")->text(), QStringLiteral("b"));
}

void TestDirectoryTree::renameCannotStartOnTheRoot()
{
    // Shows first that a rename can start at all, so that the missing editor on the root means
    // something.
    QLineEdit *editor = startRename("b");
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    m_tree->view()->setCurrentIndex(m_tree->node("/")->index());
    // The cancelled editor must be gone before the next attempt, or it would be mistaken for one
    // opened on the root.
    QTRY_VERIFY(!m_tree->view()->findChild<QLineEdit *>() ||
                !m_tree->view()->findChild<QLineEdit *>()->isVisible());
    m_tree->RenameDirectory();
    QVERIFY(!m_tree->view()->findChild<QLineEdit *>() ||
            !m_tree->view()->findChild<QLineEdit *>()->isVisible());
    // A folder named in the list passed last cannot be renamed either, although it is not the
    // root.
    QVERIFY(!FolderNameRules::canRename(QStringLiteral("/home/me/Desktop"), false,
                                        {QStringLiteral("/home/me/Desktop")}));
}

void TestDirectoryTree::acceptableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("plain") << QStringLiteral("新しい名前") << true;
    QTest::newRow("inner dot") << QStringLiteral("a.b") << true;
    // Full stops are fine in front and inside; only one at the end is refused, which also rules
    // out . and .. as names.
    QTest::newRow("leading dot") << QStringLiteral(".config") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("trailing dot") << QStringLiteral("a.") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    // A file system call would end the name at the NUL and use only a.
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
}

void TestDirectoryTree::acceptableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    QCOMPARE(FolderNameRules::isAcceptableName(name), acceptable);
}

void TestDirectoryTree::keyEventsRelayedAndSwallowed()
{
    m_tree->setPath(fixture("a"));
    QList<int> codes;
    // Both arguments are references, so a handler can change the key before the tree acts on it;
    // setting the code to 0 swallows it.
    connect(m_tree.get(), &DirectoryTree::KeyDown, this, [&codes](int &keyCode, int &shift) {
        // Packs the key and the shift state into one number: F5 with Shift gives 116 * 10 + 1 =
        // 1161.
        codes.append(keyCode * 10 + shift);
        if (keyCode == 40)
            keyCode = 0;
    });
    QTest::keyClick(m_tree->view(), Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(m_tree->view(), Qt::Key_Down);
    // Shift itself comes first (16 with Shift held), then F5 (116) and Down (40).
    QCOMPARE(codes, (QList<int>{16 * 10 + 1, 116 * 10 + 1, 40 * 10}));
    // The swallowed Down key left the selection where it was.
    QCOMPARE(m_tree->SelectPath(), fixture("a"));
}

void TestDirectoryTree::iconsAndProperties()
{
    m_tree->setPath(fixture("a"));
    // In these checks an icon comes back only for a listed folder asked for with true.
    QVERIFY(!m_tree->GetIcon(fixture("a"), true).isNull());
    QVERIFY(m_tree->GetIcon(fixture("a"), false).isNull());
    QVERIFY(m_tree->GetIcon(fixture("unknown"), true).isNull());
    // Folders share their icons.
    QCOMPARE(nodeOf("a")->data(DirectoryNodes::ImageKeyRole),
             nodeOf("b")->data(DirectoryNodes::ImageKeyRole));
    QVERIFY(nodeOf("a")->data(DirectoryNodes::ImageKeyRole).toString().startsWith("icon::OPEM::"));
    QVERIFY(nodeOf("a")->data(DirectoryNodes::SelectedImageKeyRole).toString().startsWith("icon::CLOSE::"));

    // Properties still at their defaults are not written, so a fresh tree gives an empty map.
    QCOMPARE(m_tree->WriteProperties(), QVariantMap());
    QSignalSpy changed(m_tree.get(), &DirectoryTree::PropertyChanged);
    // Zero is raised to the smallest size, 1.
    m_tree->setFontSize(0);
    QCOMPARE(m_tree->FontSize(), 1);
    m_tree->setIndentation(-5);
    m_tree->ReadProperties({{"FontSize", 12}, {"XPStyle", true}, {"Enabled", false}});
    QCOMPARE(m_tree->FontSize(), 12);
    QCOMPARE(m_tree->XPStyle(), true);
    QCOMPARE(m_tree->Enabled(), false);
    // Indentation reads 150 despite the -5 passed above, and the written map below leaves it out,
    // as it does with defaults.
    QCOMPARE(m_tree->Indentation(), 150);
    QCOMPARE(m_tree->WriteProperties(),
             (QVariantMap{{"FontSize", 12}, {"XPStyle", true}, {"Enabled", false}}));
    // Counts the signals of the two setters and of ReadProperties() together.
    QCOMPARE(changed.count(), 6);
}

QTEST_MAIN(TestDirectoryTree)
#include "tst_directorytree.moc"
