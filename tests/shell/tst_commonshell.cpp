/*
 * Drives a CommonShell object through its calls and checks return values, widget geometry, links
 * on disk and started processes. Open and properties requests pass through ShellVerbs to a
 * recording backend, which is installed once for the run and emptied before each test, so the
 * tests read back the URLs that would have reached the desktop. The tests share one temporary
 * folder, and what one of them leaves there is still present for the next, so a test that compares
 * folder listings takes its own listing first. Most cases are tables: a _data function fills the
 * rows and the function of the same name runs once per row.
 */
#include <QtTest>

#include "TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "CommonShell.h"
#include "Folders.h"
#include "NormalUser.h"
#include "ProcessList.h"
#include "ShellBackend.h"
#include "ShellVerbs.h"
#include "StringResources.h"

namespace {

// Accepts whatever it is given, so while it is installed a failed ExecuteShow reflects a decision
// of the code under test and not a refusal by the desktop.
class RecordingBackend : public ShellBackend
{
public:
    // Kept in call order with duplicates, because the tests compare the whole list and not just
    // its last entry.
    QList<QUrl> opened;
    QList<QUrl> properties;

    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool showItemProperties(const QUrl &item) override
    {
        properties.append(item);
        return true;
    }
};

// Draws nothing and counts paint events, which makes a repaint visible as a number that grows.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Hidden is needed to see names that begin with a dot, and System to see links whose target does
// not exist. The result is sorted by name, so two listings of an unchanged folder compare equal.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TstCommonShell : public QObject
{
    Q_OBJECT

    CommonShell m_shell;
    // Deleted with its contents when the test object goes out of scope in main, after the last
    // test has run.
    QTemporaryDir m_dir;
    // ShellVerbs is handed the address of this member, so the backend has to be unset before the
    // test object is destroyed; cleanupTestCase does that.
    RecordingBackend m_backend;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ShellVerbs::setBackend(&m_backend);
    }
    void cleanupTestCase() { ShellVerbs::setBackend(nullptr); }
    // Qt Test runs this before each test function and also before each row of a table, so recorded
    // URLs do not carry over.
    void init()
    {
        m_backend.opened.clear();
        m_backend.properties.clear();
    }

    // Division drops the fraction toward zero: 1439 / 15 = 95.9 gives 95, and -20 / 15 = -1.3
    // gives -1, where rounding down would give -2.
    void conversionsAtFifteenTwipsPerPixel()
    {
        QCOMPARE(m_shell.ConvPixelX(1439), 95);
        QCOMPARE(m_shell.ConvPixelY(-20), -1);
        QCOMPARE(m_shell.ConvTwipX(96), 1440);
        // Starts as true so that the false checked below must have been written by the call.
        bool ok = true;
        // 2147483647 × 15 does not fit in 32 bits; the result stays at the largest value and the
        // flag reports the loss.
        QCOMPARE(m_shell.ConvTwipY(std::numeric_limits<qint32>::max(), &ok),
                 std::numeric_limits<qint32>::max());
        QVERIFY(!ok);
    }

    void moveExInsideAForm_data()
    {
        // The form's inner area is 400 × 300 pixels: 6000 × 4500 twips.
        QTest::addColumn<QList<int>>("twips"); // left, top, width, height
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("fits") << QList<int>{1500, 300, 3000, 1500} << QRect(100, 20, 200, 100);
        // The right edge would be 5000 + 3000 = 8000 twips, past 6000, so left moves back to 6000
        // - 3000 = 3000 twips, or 200 pixels. Likewise 4000 + 1500 passes 4500, and top becomes
        // 3000 twips.
        QTest::newRow("past the right and bottom")
            << QList<int>{5000, 4000, 3000, 1500} << QRect(200, 200, 200, 100);
        QTest::newRow("negative") << QList<int>{-500, -1, 3000, 1500} << QRect(0, 0, 200, 100);
        // A control of 600 × 400 pixels cannot fit, so it starts at 0 in both directions and keeps
        // its full size; it is moved but never shrunk.
        QTest::newRow("larger than the form") << QList<int>{300, 300, 9000, 6000} << QRect(0, 0, 600, 400);
    }
    void moveExInsideAForm()
    {
        QFETCH(QList<int>, twips);
        QFETCH(QRect, pixels);
        QWidget form;
        form.resize(400, 300);
        // The form owns the control and deletes it. Neither is shown, since geometry can be set
        // and read without a visible window.
        QWidget *control = new QWidget(&form);
        m_shell.MoveEx(&form, control, twips[0], twips[1], twips[2], twips[3]);
        QCOMPARE(control->geometry(), pixels);
    }

    void moveExOnTheScreen_data()
    {
        QTest::addColumn<int>("left");     // twips; -1 stands for "screen width − 2000"
        QTest::addColumn<int>("width");    // twips
        QTest::addColumn<int>("expected"); // pixels; -1 stands for "screen width − width"
        QTest::newRow("fits") << 1500 << 3000 << 100;
        // On a screen 1920 pixels wide, left is 28800 - 2000 = 26800 twips and the right edge
        // would be 32800. The form moves back to 28800 - 6000 = 22800 twips, which is pixel 1520,
        // or 1920 - 400.
        QTest::newRow("reaches past the edge") << -1 << 6000 << -1;
        QTest::newRow("negative") << -500 << 3000 << 0;
        // 1000000 / 15 is 66666 pixels; the form starts at the left edge and the full width is
        // still expected.
        QTest::newRow("wider than the screen") << 1500 << 1000000 << 0;
    }
    void moveExOnTheScreen()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, expected);
        // The whole primary screen is the container here, not the smaller area that panels leave
        // free.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        if (left == -1)
            left = screen.width() * 15 - 2000;
        if (expected == -1)
            expected = screen.width() - width / 15;
        QWidget form;
        // Without a containing form the position is measured against the screen. The form is not
        // shown, so no window manager has a say in the resulting geometry.
        m_shell.MoveEx(&form, nullptr, left, 150, width, 1500);
        QCOMPARE(form.frameGeometry().left(), expected);
        QCOMPARE(form.frameGeometry().top(), 10);
        QCOMPARE(form.frameGeometry().width(), width / 15);
        QCOMPARE(form.frameGeometry().height(), 100);
    }

    // The second argument selects the action: 1 opens a folder, 2 asks for properties, and 3 opens
    // a document. The blank in the file name checks that a path becomes a proper file URL.
    void executeShowVerbs()
    {
        const QString document = TestFiles::write(m_dir.path(), QStringLiteral("a b.htm"), "<p>");
        QCOMPARE(m_shell.ExecuteShow(m_dir.path(), 1, nullptr, QString()), CommonShell::ExecuteSucceeded);
        QCOMPARE(m_backend.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
        // Action 1 takes folders; the same call with an existing file is refused.
        QCOMPARE(m_shell.ExecuteShow(document, 1), CommonShell::ExecuteFailed);

        QCOMPARE(m_shell.ExecuteShow(document, 2), CommonShell::ExecuteSucceeded);
        QCOMPARE(m_backend.properties, QList<QUrl>{QUrl::fromLocalFile(document)});

        // Drops the folder recorded above, so that the comparison further down covers just the
        // document and the web address.
        m_backend.opened.clear();
        // A document has no use for parameters; the text is accepted and has no effect on the
        // recorded URL.
        QCOMPARE(m_shell.ExecuteShow(document, 3, nullptr, QStringLiteral("ignored")),
                 CommonShell::ExecuteSucceeded);
        QCOMPARE(m_shell.ExecuteShow(QStringLiteral("https://example.org/"), 0),
                 CommonShell::ExecuteSucceeded);
        QCOMPARE(m_backend.opened,
                 QList<QUrl>({QUrl::fromLocalFile(document), QUrl(QStringLiteral("https://example.org/"))}));
        QCOMPARE(m_shell.ExecuteShow(QStringLiteral("javascript:alert(1)"), 3), CommonShell::ExecuteFailed);
        QCOMPARE(m_shell.ExecuteShow(m_dir.path() + QStringLiteral("/missing.htm"), 3),
                 CommonShell::ExecuteFailed);
        // Still two entries, so neither the script URL nor the missing file reached the backend.
        QCOMPARE(m_backend.opened.size(), 2);
    }

    // A program file is started with the parameters as its arguments, split
    // but never interpreted, and the call does not wait for it to end.
    void executeShowStartsAProgramAndReturns()
    {
        const QString program = m_dir.path() + QStringLiteral("/Helper Prog");
        // The copy keeps the execute permission and gets a path of its own, so counting processes
        // by that path cannot pick up another instance of the helper. The blank in its name checks
        // that the program path is not split.
        QVERIFY(QFile::copy(QStringLiteral(QV_TEST_HELPER), program));
        const QString out = m_dir.path() + QStringLiteral("/args");
        const QString hold = out + QStringLiteral(".hold");
        // The hold file has to exist before the program starts, or the program could end before it
        // is counted.
        QVERIFY(!TestFiles::write(m_dir.path(), QStringLiteral("args.hold"), "").isEmpty());
        const QString pwned = m_dir.path() + QStringLiteral("/pwned");
        // A shell would run touch on the second path twice while handling this text. Both uses of
        // %2 are replaced by the same path, so one existence check at the end covers them.
        const QString parameter =
            QStringLiteral("echo \"%1\" \"a b\" $(touch %2) ;touch %2 'q'").arg(out, pwned);
        QCOMPARE(m_shell.ExecuteShow(program, 3, nullptr, parameter), CommonShell::ExecuteSucceeded);
        // The call returns before the program has done its work, so the output file is waited for.
        QTRY_VERIFY(QFile::exists(out));
        // Still held by the hold file: the call came back while it runs.
        QCOMPARE(ProcessList::countByPath(program), 1);
        // Double quotes hold a b together and are removed, while single quotes stay as ordinary
        // characters. The substitution is merely cut at its blank into two arguments. The leading
        // echo and the output path are not part of the recorded list.
        QCOMPARE(TestFiles::recordedArguments(out),
                 QStringList({QStringLiteral("a b"), QStringLiteral("$(touch"), pwned + ")",
                              QStringLiteral(";touch"), pwned, QStringLiteral("'q'")}));
        // Removing the hold file lets the program finish; the test for the unwanted file comes
        // after its end, so a late creation would be noticed too.
        QVERIFY(QFile::remove(hold));
        QTRY_COMPARE(ProcessList::countByPath(program), 0);
        QVERIFY(!QFile::exists(pwned));
        // A program is started directly and not passed to the backend as a URL.
        QVERIFY(m_backend.opened.isEmpty());
    }

    void executeShowPropertiesWithoutAFileManager()
    {
        ShellVerbs::setBackend(nullptr);
        // The answer is stored and the backend put back before the comparison, because a failing
        // QCOMPARE leaves the function at once and later tests would then run without the
        // recorder.
        const int answer = m_shell.ExecuteShow(m_dir.path(), 2);
        ShellVerbs::setBackend(&m_backend);
        QCOMPARE(answer, CommonShell::ExecuteFailed);
    }

    void createShortcutInSendTo()
    {
        const QString sendTo = Folders::sendToFolder();
        QVERIFY(Folders::ensureFolder(sendTo));
        const QString target = QCoreApplication::applicationFilePath();
        const QString link = sendTo + QStringLiteral("/Envox で送る");
        // The test ends with a link of this name in place, so a repeated run can find one here.
        // The result is ignored because there may be nothing to remove.
        QFile::remove(link);

        // The folder is given with a trailing slash here and without one below; both forms must
        // lead to the same link.
        QVERIFY(m_shell.CreateShortcut(target, sendTo + QLatin1Char('/'), QStringLiteral("Envox で送る")));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);

        // An existing shortcut, or any file, of that name is replaced.
        QVERIFY(m_shell.CreateShortcut(QStringLiteral("/opt/other"), sendTo, QStringLiteral("Envox で送る")));
        // Reads the path stored in the link, which works whether or not that target exists.
        QCOMPARE(QFile::symLinkTarget(link), QStringLiteral("/opt/other"));
        QVERIFY(QFile::remove(link));
        QVERIFY(!TestFiles::write(m_dir.path(), QStringLiteral("plain"), "x").isEmpty());
        // Puts a regular file under the link's name, to show that replacement is not limited to
        // links.
        QVERIFY(QFile::copy(m_dir.path() + QStringLiteral("/plain"), link));
        QVERIFY(m_shell.CreateShortcut(target, sendTo, QStringLiteral("Envox で送る")));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        // No entry with this prefix may remain after the three replacements; the listing includes
        // hidden names, so one starting with a dot would show.
        QVERIFY(!entriesOf(sendTo).join(QLatin1Char('|')).contains(QStringLiteral(".qv-link-")));
    }

    void createShortcutFailures_data()
    {
        QTest::addColumn<QString>("folder"); // relative to the test folder
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "missing"
                                        << "x";
        QTest::newRow("separator in the name") << ""
                                               << "sub/x";
        // Taken as a path component, this name would mean the parent folder and not a new entry.
        QTest::newRow("parent name") << ""
                                     << "..";
        QTest::newRow("empty name") << ""
                                    << "";
        // Files and links of the same name are replaced, but a folder must survive together with
        // what it contains.
        QTest::newRow("a folder of that name") << ""
                                               << "taken";
    }
    void createShortcutFailures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        // Created for each row, not just the last one, and before the listing is taken, so that it
        // does not count as a change. The inner folder makes a lost or emptied folder detectable.
        QDir(m_dir.path()).mkpath(QStringLiteral("taken/inside"));
        const QString dir = m_dir.path() + QLatin1Char('/') + folder;
        const QStringList before = entriesOf(m_dir.path());
        QVERIFY(!m_shell.CreateShortcut(QCoreApplication::applicationFilePath(), dir, name));
        // A failed call leaves the folder as it was, with neither a link nor a temporary entry
        // added.
        QCOMPARE(entriesOf(m_dir.path()), before);
        QVERIFY(QFileInfo(m_dir.path() + QStringLiteral("/taken/inside")).isDir());
    }

    void createShortcutInAReadOnlyFolder()
    {
        // Permission bits do not stop the superuser from writing, so the refusal expected below
        // holds for an ordinary user.
        QV_VERIFY_NORMAL_USER();
        const QString folder = m_dir.path() + QStringLiteral("/readonly");
        QVERIFY(QDir().mkpath(folder));
        // Without the write permission no entry can be created, although the folder can still be
        // entered and listed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool made = m_shell.CreateShortcut(QCoreApplication::applicationFilePath(), folder, "x");
        // Write permission returns before the check, since a failing check leaves the function and
        // the temporary folder could then be hard to clean up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!made);
    }

    // A null icon gives a null pixmap. The larger picture is added first, so taking the first or
    // the largest one would give 64 × 64 and fail.
    void convertIcon()
    {
        QVERIFY(m_shell.ConvertIcon(QIcon()).isNull());
        QIcon icon;
        icon.addPixmap(QPixmap(64, 64));
        icon.addPixmap(QPixmap(32, 32));
        QCOMPARE(m_shell.ConvertIcon(icon).size(), QSize(32, 32));
    }

    // Kinds 0 to 3 ask for pictures, while -1 and 7 both lead to the string table. The two groups
    // fail differently: a missing picture gives an invalid variant, a missing string gives a valid
    // variant with an empty text.
    void readResource_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<int>("recType");
        QTest::addColumn<QVariant>("expected"); // a size for pictures, a text, or nothing
        QTest::newRow("bitmap") << QVariant(194) << 0 << QVariant(QSize(12, 12));
        // A numeric text works as an identifier just like the number.
        QTest::newRow("bitmap by text id") << QVariant(QStringLiteral("194")) << 0 << QVariant(QSize(12, 12));
        QTest::newRow("icon") << QVariant(214) << 1 << QVariant(QSize(16, 16));
        QTest::newRow("missing bitmap") << QVariant(195) << 0 << QVariant();
        QTest::newRow("missing cursor") << QVariant(194) << 2 << QVariant();
        QTest::newRow("JPEG data") << QVariant(500) << 3 << QVariant(QSize(16, 8));
        QTest::newRow("broken JPEG data") << QVariant(501) << 3 << QVariant();
        QTest::newRow("missing JPEG data") << QVariant(502) << 3 << QVariant();
        QTest::newRow("string") << QVariant(1076) << -1 << QVariant(QStringLiteral("閉じる"));
        QTest::newRow("string, other kind") << QVariant(1076) << 7 << QVariant(QStringLiteral("閉じる"));
        QTest::newRow("missing string") << QVariant(1077) << -1 << QVariant(QString(""));
        // A word that is no number does not raise an error; it is answered like an unknown string
        // number.
        QTest::newRow("string by a word") << QVariant(QStringLiteral("abc")) << -1 << QVariant(QString(""));
    }
    void readResource()
    {
        QFETCH(QVariant, id);
        QFETCH(int, recType);
        QFETCH(QVariant, expected);
        // The string table is shared by the whole process, so it is emptied and filled with one
        // known entry. That makes 1077 a missing number whatever ran before.
        StringResources::clear();
        StringResources::insert(1076, QStringLiteral("閉じる"));
        const QString temporary = Folders::temporaryFolder();
        // Compared again at the end to show that reading a resource leaves no file behind in the
        // temporary folder.
        const QStringList before = entriesOf(temporary);

        const QVariant answer = m_shell.ReadResource(id, recType);
        // The variant itself must be invalid; a valid variant holding a null pixmap would not
        // pass.
        if (!expected.isValid()) {
            QVERIFY(!answer.isValid());
        } else if (expected.typeId() == QMetaType::QSize) {
            // The type is checked first, because value() on another type would return an empty
            // pixmap and hide the real cause.
            QCOMPARE(answer.typeId(), QMetaType::QPixmap);
            QCOMPARE(answer.value<QPixmap>().size(), expected.toSize());
        } else {
            QCOMPARE(answer.typeId(), QMetaType::QString);
            QCOMPARE(answer.toString(), expected.toString());
        }
        QCOMPARE(entriesOf(temporary), before);
    }

    void textBoxSetSel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isTextBox");
        for (const char *kind : {"line", "plain", "rich", "combo", "spin"})
            QTest::newRow(kind) << QString::fromLatin1(kind) << true;
        // A combo box that is not editable has no line edit, so there is no text to select and the
        // call must answer false.
        QTest::newRow("fixed combo") << QStringLiteral("fixed combo") << false;
        QTest::newRow("label") << QStringLiteral("label") << false;
    }
    void textBoxSetSel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isTextBox);
        const QString text = QStringLiteral("あいう\r\nabc");
        std::unique_ptr<QWidget> box;
        // The functions stored here hold plain pointers into the widget owned by box, so they may
        // be called only while box still holds it.
        std::function<QString()> selected;
        if (kind == QLatin1String("line")) {
            auto *w = new QLineEdit(text);
            // Puts the cursor in the middle, so a selection that began at the cursor would miss
            // the first two characters.
            w->setCursorPosition(2);
            selected = [w] { return w->selectedText(); };
            box.reset(w);
        } else if (kind == QLatin1String("plain") || kind == QLatin1String("rich")) {
            QTextEdit *rich = kind == QLatin1String("rich") ? new QTextEdit : nullptr;
            // Exactly one of the two pointers is set, and the expressions below choose by testing
            // rich.
            QPlainTextEdit *plain = rich ? nullptr : new QPlainTextEdit;
            rich ? rich->setPlainText(text) : plain->setPlainText(text);
            selected = [rich, plain] {
                return (rich ? rich->textCursor() : plain->textCursor()).selection().toPlainText();
            };
            box.reset(rich ? static_cast<QWidget *>(rich) : plain);
        } else if (kind.endsWith(QLatin1String("combo"))) {
            auto *w = new QComboBox;
            w->setEditable(kind == QLatin1String("combo"));
            w->addItem(text);
            selected = [w] { return w->lineEdit() ? w->lineEdit()->selectedText() : QString(); };
            box.reset(w);
        } else if (kind == QLatin1String("spin")) {
            auto *w = new QSpinBox;
            w->setValue(42);
            // The line edit of a spin box is not publicly accessible, so it is looked up as a
            // child widget.
            selected = [w] { return w->findChild<QLineEdit *>()->selectedText(); };
            box.reset(w);
        } else {
            box.reset(new QLabel(text));
        }
        QCOMPARE(m_shell.TextBoxSetSel(box.get()), isTextBox);
        if (!isTextBox)
            return;
        // The multi-line editors store paragraphs and return each break as a single \n, so the \r
        // disappears. The line edit and the combo box are expected to return the text unchanged,
        // and the spin box shows its number.
        const QString whole = kind == QLatin1String("spin") ? QStringLiteral("42")
                              : kind == QLatin1String("plain") || kind == QLatin1String("rich")
                                  ? QStringLiteral("あいう\nabc")
                                  : text;
        QCOMPARE(selected(), whole);
    }

    void showModalWindow()
    {
        QWidget parent;
        parent.setWindowTitle(QStringLiteral("parent"));
        parent.show();
        QWidget holder;
        auto *child = new QDialog(&holder); // embedded in another window
        // A dialog is a window by default even with a parent; clearing the flag embeds it, which
        // is the state ShowModalWindow has to undo.
        child->setWindowFlags(Qt::Widget);
        QVERIFY(!child->isWindow());
        bool wasModal = false;
        // The timer fires once an event loop runs, which here is the one inside ShowModalWindow.
        // The dialog is inspected there because it is hidden again afterwards, and accept() is
        // what lets the blocking call return.
        QTimer::singleShot(0, child, [&] {
            wasModal = QApplication::activeModalWidget() == child && child->isVisible();
            child->accept();
        });
        m_shell.ShowModalWindow(child, &parent);
        QVERIFY(wasModal);
        QVERIFY(child->isWindow());
        // The dialog now belongs to the new parent and is hidden, not deleted, so it can still be
        // examined and is destroyed with that parent.
        QCOMPARE(child->parentWidget(), &parent);
        QVERIFY(!child->isVisible());
        // Activation is reported by the window system through events, so it is polled for and not
        // expected at once.
        QTRY_VERIFY(parent.isActiveWindow());
    }

    void formAllControlsRefresh()
    {
        PaintCounter form;
        auto *layout = new QVBoxLayout(&form);
        auto *first = new PaintCounter;
        auto *second = new PaintCounter;
        auto *hidden = new PaintCounter;
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(hidden);
        form.resize(200, 200);
        form.show();
        // Hidden before the event loop gets a turn, so its count is expected to stay at 0 to the
        // end.
        hidden->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The first paint may arrive after the exposure; waiting for it keeps it out of the counts
        // taken next.
        QTRY_VERIFY(first->paints > 0);
        const int before[] = {form.paints, first->paints, second->paints};
        // No events are processed between this call and the checks, so the painting must happen
        // inside the call and not merely be scheduled.
        m_shell.FormAllControlsRefresh(&form);
        QVERIFY(form.paints > before[0]);
        QVERIFY(first->paints > before[1]);
        QVERIFY(second->paints > before[2]);
        QCOMPARE(hidden->paints, 0);
    }

    void systemQueries()
    {
        QCOMPARE(m_shell.GetOSType(), 6);
        QProcess id;
        // Prints the name of the effective user followed by a line break, which the comparison
        // trims off.
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished());
        QCOMPARE(m_shell.GetUserName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
    }
};

int main(int argc, char **argv)
{
    // A bus address that leads nowhere: the session of the machine running
    // the tests must not be asked.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-bus");
    // Widgets and pixmaps need the application object, so it is created before the test object and
    // destroyed after it.
    QApplication app(argc, argv);
    TstCommonShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_commonshell.moc"
