/*
 * Runs the file and folder dialogs for real and checks what the user would see and what the caller
 * gets back. A test that expects a dialog queues its answer with whenModalShows and then calls
 * ShowOpen, ShowSave or ShowBrowse; that call blocks in an event loop, and the queued handler
 * fires inside it. The handler must therefore be queued before the call, and the locals it fills
 * by reference are compared after the call returns. The tests share one temporary folder, filled
 * once at the start and removed with the test object.
 */
#include "CheckedFileDialog.h"
#include "ClassCommon.h"
#include "ClassCommonDialogFile.h"
#include "ClassCommonDialogFolder.h"
#include "CommonFileFilter.h"
#include "FolderBrowseDialog.h"
#include "ModalDriver.h"
#include "ModuleCommonDialogFolder.h"
#include "QtTranslations.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so files made here are seen by every later one.
    void initTestCase();
    void nameFilters_data();
    void nameFilters();
    void openWithDefaults();
    void cancelledSaveKeepsNameAndReportsFilter();
    void readOnlyBoxTicked();
    void saveAddsFilterExtension();
    void saveRefusesMissingFolder();
    void udtClearKeepsFolder();
    void browseStartsOnPathAndChooses();
    void browseCancel();
    void browseUnreachableFolder();
    void browseCaptions();
    void initialPathEmptiedByInstances();
    void fileDialogColumnsFitTheirTexts();

private:
    // Answers null when the modal window is not itself a file dialog, as with the folder browser,
    // which only contains one.
    QFileDialog *fileDialogIn(QWidget *modal) { return qobject_cast<QFileDialog *>(modal); }
    QTemporaryDir m_dir;
    QString m_file;
};

void TestDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The file has to exist because the open dialog runs in ExistingFile mode, which does not
    // accept a missing name.
    m_file = m_dir.filePath(QStringLiteral("page.htm"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three levels deep, so that browseStartsOnPathAndChooses has a path long enough to be
    // shortened in the caption.
    QDir(m_dir.path()).mkpath(QStringLiteral("one/two/three"));
}

// The filter text alternates descriptions and patterns, split at the bars. In the result the
// patterns follow the description in brackets, with blanks for the semicolons, and *.* becomes a
// plain *.
void TestDialogs::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("default") << "All Files (*.*)|*.*" << QStringList{"All Files (*.*) (*)"};
    QTest::newRow("two pairs") << "ﾃｷｽﾄ (*.txt;*.htm)|*.txt;*.htm|すべてのﾌｧｲﾙ (*.*)|*.*"
                               << QStringList{"ﾃｷｽﾄ (*.txt;*.htm) (*.txt *.htm)", "すべてのﾌｧｲﾙ (*.*) (*)"};
    // Splits into "HTML", "*.htm" and "odd"; the third part has no pattern after it and is
    // dropped.
    QTest::newRow("dangling description") << "HTML|*.htm|odd" << QStringList{"HTML (*.htm)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDialogs::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(CommonFileFilter::nameFilters(filter), expected);
}

void TestDialogs::openWithDefaults()
{
    ClassCommonDialogFile dialog;
    dialog.setDirectoryName(m_dir.path());
    QString title;
    QStringList filters;
    // Starts on a value other than the expected one, so the later comparison also shows that the
    // handler ran.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenModalShows([&](QWidget *modal) {
        QFileDialog *files = fileDialogIn(modal);
        QVERIFY(files);
        title = files->windowTitle();
        filters = files->nameFilters();
        mode = files->fileMode();
        files->selectFile(m_file);
        acceptDialog(files);
    });
    QVERIFY(dialog.ShowOpen());
    QCOMPARE(title, QStringLiteral("CommonDialogBox"));
    QCOMPARE(filters, QStringList{"All Files (*.*) (*)"});
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(dialog.FileName(), m_file);
    // The index counts from 1, so the single default filter is number 1.
    QCOMPARE(dialog.FilterIndex(), 1);
    QCOMPARE(dialog.ReadOnly(), 0);
}

void TestDialogs::cancelledSaveKeepsNameAndReportsFilter()
{
    ClassCommonDialogFile dialog;
    dialog.setFilter(QStringLiteral("HTML (*.htm)|*.htm|Text (*.txt)|*.txt"));
    dialog.setFilterIndex(1);
    dialog.setFileName(QStringLiteral("before.htm"));
    dialog.setDirectoryName(m_dir.path());
    whenModalShows([&](QWidget *modal) {
        QFileDialog *files = fileDialogIn(modal);
        // Position 1 in Qt's list is the second filter, which FilterIndex reports as 2. The choice
        // comes back even though the dialog is cancelled, while the file name stays as it was set.
        files->selectNameFilter(files->nameFilters().at(1));
        files->reject();
    });
    QVERIFY(!dialog.ShowSave());
    QCOMPARE(dialog.FileName(), QStringLiteral("before.htm"));
    QCOMPARE(dialog.FilterIndex(), 2);
}

void TestDialogs::readOnlyBoxTicked()
{
    ClassCommonDialogFile dialog;
    // Clears just this one bit and keeps the other default flags; with the bit set the check box
    // would be hidden.
    dialog.setFlags(dialog.Flags() & ~ClassCommonDialogFile::OFN_HIDEREADONLY);
    dialog.setDirectoryName(m_dir.path());
    bool found = false;
    whenModalShows([&](QWidget *modal) {
        auto *box = modal->findChild<QCheckBox *>();
        // Looked at before it is ticked: the box must start visible and empty, so that the final 1
        // can come only from the tick.
        found = box && box->isVisible() && !box->isChecked();
        if (box)
            box->setChecked(true);
        fileDialogIn(modal)->selectFile(m_file);
        acceptDialog(fileDialogIn(modal));
    });
    QVERIFY(dialog.ShowOpen());
    QVERIFY(found);
    QCOMPARE(dialog.ReadOnly(), 1);
}

void TestDialogs::saveAddsFilterExtension()
{
    ClassCommonDialogFile dialog;
    dialog.setFilter(QStringLiteral("Text (*.txt)|*.txt|HTML (*.htm;*.html)|*.htm;*.html"));
    // Selects the HTML filter, whose patterns are *.htm and *.html. The name "fresh" has no
    // extension and takes the one of the first pattern, giving fresh.htm.
    dialog.setFilterIndex(2);
    dialog.setFlags(0x9006);
    dialog.setDirectoryName(m_dir.path());
    whenModalShows([&](QWidget *modal) {
        // Typed into the name field of Qt's own dialog, found by its object name, because the file
        // does not exist yet.
        modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("fresh"));
        acceptDialog(fileDialogIn(modal));
    });
    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialog.FileName(), m_dir.filePath(QStringLiteral("fresh.htm")));
    QCOMPARE(dialog.FilterIndex(), 2);
}

void TestDialogs::saveRefusesMissingFolder()
{
    ClassCommonDialogFile dialog;
    dialog.setFlags(ClassCommonDialogFile::OFN_PATHMUSTEXIST | ClassCommonDialogFile::OFN_HIDEREADONLY);
    dialog.setDirectoryName(m_dir.path());
    bool refused = false;
    whenModalShows([&](QWidget *modal) {
        auto *files = fileDialogIn(modal);
        // The name is relative to the start folder, which has no subfolder called missing.
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("missing/name.htm"));
        // The refusal is a message box over the still open dialog.
        whenModalShows([&, files](QWidget *message) {
            // Another kind of modal window leaves this false, and the test fails at the end.
            refused = qobject_cast<QMessageBox *>(message) != nullptr;
            message->close();
            // Queued instead of called, so that the file dialog is not closed from inside the
            // handler of the message above it. With the dialog as context, the call is dropped if
            // the dialog is gone first.
            QTimer::singleShot(0, files, &QFileDialog::reject);
        });
        // Comes after the inner handler is queued, since the message box blocks inside this call.
        acceptDialog(files);
    });
    QVERIFY(!dialog.ShowSave());
    QVERIFY(refused);
}

// UdtClear puts title, flags and file name back to their defaults but leaves the folder alone. The
// filter was never set here and must still be the default.
void TestDialogs::udtClearKeepsFolder()
{
    ClassCommonDialogFile dialog;
    dialog.setDirectoryName(QStringLiteral("/tmp"));
    dialog.setDialogTitle(QStringLiteral("x"));
    dialog.setFlags(0);
    dialog.setFileName(QStringLiteral("f"));
    dialog.UdtClear();
    QCOMPARE(dialog.DirectoryName(), QStringLiteral("/tmp"));
    QCOMPARE(dialog.DialogTitle(), QStringLiteral("CommonDialogBox"));
    QCOMPARE(dialog.Flags(), 6148);
    QCOMPARE(dialog.FileName(), QString());
    QCOMPARE(dialog.Filter(), QStringLiteral("All Files (*.*)|*.*"));
}

void TestDialogs::browseStartsOnPathAndChooses()
{
    const QString start = m_dir.filePath(QStringLiteral("one/two/three"));
    ClassCommonDialogFolder folder;
    folder.setPath(start);
    folder.setDialogTitle(QStringLiteral("選んでください"));
    QString caption;
    QString prompt;
    // The modal window is a frame around a label and a file dialog, so both are looked up as its
    // children.
    whenModalShows([&](QWidget *modal) {
        caption = modal->windowTitle();
        prompt = modal->findChild<QLabel *>() ? modal->findChild<QLabel *>()->text() : QString();
        acceptDialog(modal->findChild<QFileDialog *>());
    });
    QVERIFY(folder.ShowBrowse());
    QCOMPARE(folder.Path(), start);
    QCOMPARE(caption, QStringLiteral("ﾌｫﾙﾀﾞの参照 \"") + ClassCommon().CFile2(start) + QLatin1Char('"'));
    // Without this, the comparison above would also pass for a path that CFile2 had left whole.
    QVERIFY(caption.contains(QStringLiteral("/.../")));
    QCOMPARE(prompt, QStringLiteral("選んでください"));
}

void TestDialogs::browseCancel()
{
    ClassCommonDialogFolder folder;
    folder.setPath(m_dir.path());
    whenModalShows([](QWidget *modal) { modal->findChild<QFileDialog *>()->reject(); });
    QVERIFY(!folder.ShowBrowse());
    QCOMPARE(folder.Path(), m_dir.path());
}

void TestDialogs::browseUnreachableFolder()
{
    // The folder must exist when the dialog opens and be gone when it is accepted, so it is
    // removed inside the handler.
    const QString doomed = m_dir.filePath(QStringLiteral("doomed"));
    QVERIFY(QDir().mkpath(doomed));
    ClassCommonDialogFolder folder;
    folder.setPath(doomed);
    QString messageTitle;
    QString messageText;
    whenModalShows([&](QWidget *modal) {
        QDir(doomed).removeRecursively();
        // Queued before the dialog is accepted, because the message box appears while ShowBrowse
        // is still running.
        whenModalShows([&](QWidget *message) {
            auto *box = qobject_cast<QMessageBox *>(message);
            messageTitle = message->windowTitle();
            messageText = box ? box->text() : QString();
            message->close();
        });
        // Qt's own dialog refuses a missing folder itself; the folder vanishes
        // between its check and ours here.
        static_cast<QDialog *>(modal)->done(QDialog::Accepted);
    });
    // An unreachable folder counts as no choice: the answer is false and the earlier path stays.
    QVERIFY(!folder.ShowBrowse());
    QCOMPARE(folder.Path(), doomed);
    QCOMPARE(messageTitle, QStringLiteral("ﾌｫﾙﾀﾞの参照 \"") + doomed + QLatin1Char('"'));
    QCOMPARE(messageText, QLatin1Char('"') + doomed + QStringLiteral("\"\n\nにｱｸｾｽできませんでした"));
}

void TestDialogs::browseCaptions()
{
    QCOMPARE(ModuleCommonDialogFolder::browseCaption(QString()),
             QStringLiteral("ﾌｫﾙﾀﾞの参照 \"(選択されていません)\""));
    FolderBrowseDialog dialog(nullptr, QStringLiteral("p"), m_dir.path());
    QCOMPARE(dialog.windowTitle(), ModuleCommonDialogFolder::browseCaption(m_dir.path()));
    // What the chooser reports when the user goes to the computer's own level.
    emit dialog.chooser()->directoryEntered(QString());
    // Retried for a while, so the title may also change later through the event loop.
    QTRY_COMPARE(dialog.windowTitle(), ModuleCommonDialogFolder::browseCaption(QString()));
}

void TestDialogs::initialPathEmptiedByInstances()
{
    // The function returns a reference to one shared value. The constructor empties it, and after
    // it is filled again the end of the block makes the destructor empty it too.
    ModuleCommonDialogFolder::BrowseInitialPath() = QStringLiteral("/left");
    {
        ClassCommonDialogFolder folder;
        QVERIFY(ModuleCommonDialogFolder::BrowseInitialPath().isEmpty());
        ModuleCommonDialogFolder::BrowseInitialPath() = QStringLiteral("/left");
    }
    QVERIFY(ModuleCommonDialogFolder::BrowseInitialPath().isEmpty());
}

void TestDialogs::fileDialogColumnsFitTheirTexts()
{
    // Must come before the dialog is built, so that its column titles are already translated when
    // they are measured.
    QVERIFY(QtTranslations::install());
    CheckedFileDialog dialog(nullptr, QStringLiteral("開く"), m_dir.path());
    // The tree view looked up below exists only in Qt's own dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    // Shows that the translation is in force; otherwise the widths would be checked against the
    // English titles.
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("サイズ"));
    // The folder's entries arrive from another thread.
    QTRY_VERIFY(model->rowCount(tree->rootIndex()) > 0);
    QHeaderView *header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
        // A hidden section has width 0 and would fail the comparison.
        if (header->isSectionHidden(column))
            continue;
        // The wider of title and cells decides. The cast is needed because QTreeView makes
        // sizeHintForColumn protected, while the base class has it public.
        const int needed = qMax(header->sectionSizeHint(column),
                                static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(column));
        // The width is read again on each try, since the columns may be resized after the rows
        // arrive; the needed width stays as measured above.
        QTRY_VERIFY2(header->sectionSize(column) >= needed, qPrintable(QStringLiteral("column %1: %2 < %3")
                                                                           .arg(column)
                                                                           .arg(header->sectionSize(column))
                                                                           .arg(needed)));
    }
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
