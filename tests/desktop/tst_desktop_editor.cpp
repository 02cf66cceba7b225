// The real editor on an X11 desktop with a window manager: where its window
// comes back in each placement mode and after the windows that stand in for
// it, where its favourites palette opens its menu, that it keeps the keyboard
// through a top-most switch, and that the programs it starts are collected
// when they end.

#include "ProgramFolder.h"
#include "XSession.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>

namespace {

const QString EditorTitle = QStringLiteral("Quorvel \\(Version");

// The stored rectangle of the settings file below, in pixels, and where the
// user moves the window.
const QRect Stored(100, 200, 600, 400);
const QRect Moved(150, 120, 800, 600);

// A window that the manager shows maximised, in the table below.
const QRect Maximised;

// The main window alone: other windows' titles begin with its title.
const QString MainTitle = QStringLiteral("Quorvel \\(Version.*#[0-9]+$");
const QString WysiwygTitle = QStringLiteral("Quorvel \\(Version.*WYSIWYG");
const QString BrowserTitle = QStringLiteral("MiniWebBrowser for Quorvel");

// A rectangle for a failure's message.
QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The processes whose parent is pid and that ended without being collected.
QStringList defunctChildren(qint64 pid)
{
    QStringList defunct;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QFile stat(it.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, the rest not.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(0) == "Z" && rest.at(1).toLongLong() == pid)
            defunct << QString::fromLatin1(line.left(line.lastIndexOf(')') + 1));
    }
    return defunct;
}

} // namespace

class TestDesktopEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void placementFollowsTheMode_data();
    void placementFollowsTheMode();
    void wysiwygGivesThePlaceBack_data();
    void wysiwygGivesThePlaceBack();
    void miniBrowserKeepsTheMainPlace();
    void favouritesMenuOpensAtThePalette();
    void topMostSwitchKeepsTheKeyboard();
    void endedViewerIsCollected();

private:
    void storePlace(const QString &mode);
    QString writeDocument(const QByteArray &text);
    bool startEditor(const QStringList &arguments = {});
    bool showsEditor(const QRect &expected) const;
    bool quitEditor();
    QString setting(const char *key) const;
    QString editorWindow() const { return m_x.window(EditorTitle, m_editor.processId()); }

    QTemporaryDir m_dir;
    ProgramFolder m_programs;
    XSession m_x;
    QProcess m_editor;
};

void TestDesktopEditor::initTestCase()
{
    QVERIFY2(XSession::missingTools().isEmpty(), qPrintable(XSession::missingTools().join(QLatin1Char(' ')) +
                                                            " missing: run tools/install-deps"));
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_programs.copyTo(m_dir.filePath("bin")), "the programs are not built");
    QVERIFY2(m_x.start(m_dir.filePath("session")), "no X server with a window manager came up");
}

void TestDesktopEditor::cleanup()
{
    if (m_editor.state() != QProcess::NotRunning) {
        m_editor.kill();
        m_editor.waitForFinished(5000);
    }
}

// The start mode and the stored rectangle of the table below, in twips, 15
// to a pixel.
void TestDesktopEditor::storePlace(const QString &mode)
{
    QFile ini(m_programs.file("Quorvo.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Setting]\r\nStartUpWindow=%1\r\nHTMLfrmLeft=1500\r\nHTMLfrmTop=3000\r\n"
                             "HTMLfrmWidth=9000\r\nHTMLfrmHeight=6000\r\n")
                  .arg(mode)
                  .toLatin1());
}

QString TestDesktopEditor::writeDocument(const QByteArray &text)
{
    QFile document(m_dir.filePath("document.txt"));
    if (!document.open(QIODevice::WriteOnly) || document.write(text) != text.size())
        return QString();
    return document.fileName();
}

bool TestDesktopEditor::startEditor(const QStringList &arguments)
{
    m_programs.start(m_editor, QStringLiteral("Quorvo"), arguments, m_x.environment());
    return m_editor.waitForStarted() && !m_x.waitForWindow(EditorTitle, m_editor.processId()).isEmpty();
}

// The editor's window settles where it is expected (Maximised: maximised).
bool TestDesktopEditor::showsEditor(const QRect &expected) const
{
    return XSession::waitFor(
        [&] {
            const QString window = editorWindow();
            if (expected.isNull())
                return m_x.isMaximised(window);
            return !m_x.isMaximised(window) && m_x.geometry(window) == expected;
        },
        10000);
}

// Ctrl+Q, typed again while the editor is still starting, and status 0.
bool TestDesktopEditor::quitEditor()
{
    const bool ended = m_x.typeUntil(EditorTitle, m_editor.processId(), QStringLiteral("ctrl+q"),
                                     [this] { return m_editor.state() == QProcess::NotRunning; });
    return ended && m_editor.exitStatus() == QProcess::NormalExit && m_editor.exitCode() == 0;
}

QString TestDesktopEditor::setting(const char *key) const
{
    QFile ini(m_programs.file("Quorvo.ini"));
    if (!ini.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : ini.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key) + '='))
            return QString::fromLatin1(line.mid(qstrlen(key) + 1).trimmed());
    }
    return QString();
}

void TestDesktopEditor::placementFollowsTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QRect>("first");
    // What the user does before closing: "move" moves and sizes the window,
    // "maximise" maximises it, "restore" restores a maximised one and moves it.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("storedMode");
    QTest::addColumn<QRect>("second");

    QTest::newRow("EVERY: always the stored place") << "EVERY" << Stored << "move"
                                                    << "EVERY" << Stored;
    QTest::newRow("EVERY_MAX: always maximised") << "EVERY_MAX" << Maximised << "restore"
                                                 << "EVERY_MAX" << Maximised;
    QTest::newRow("NAW: the last place comes back") << "NAW" << Stored << "move"
                                                    << "NAW" << Moved;
    QTest::newRow("NAW: the maximised state comes back") << "NAW" << Stored << "maximise"
                                                         << "NAW_MAX" << Maximised;
    QTest::newRow("NAW_MAX: a place comes back once restored") << "NAW_MAX" << Maximised << "restore"
                                                               << "NAW" << Moved;
}

void TestDesktopEditor::placementFollowsTheMode()
{
    QFETCH(QString, mode);
    QFETCH(QRect, first);
    QFETCH(QString, action);
    QFETCH(QString, storedMode);
    QFETCH(QRect, second);
    storePlace(mode);
    QVERIFY(startEditor());
    QVERIFY2(showsEditor(first), qPrintable(QStringLiteral("first start: %1").arg(editorWindow())));
    const QString window = editorWindow();
    const auto maximised = [this] { return m_x.isMaximised(editorWindow()); };
    if (action == QLatin1String("maximise") || action == QLatin1String("restore")) {
        const bool wanted = action == QLatin1String("maximise");
        QVERIFY(m_x.typeUntil(EditorTitle, m_editor.processId(), XSession::maximiseChord(),
                              [&] { return maximised() == wanted; }));
    }
    if (action != QLatin1String("maximise")) {
        // Asked again while the manager may still be restoring the window,
        // which can undo a move that came in between.
        QVERIFY(XSession::retry(
            [&] {
                m_x.xdotool({"windowmove", window, QString::number(Moved.x()), QString::number(Moved.y()),
                             "windowsize", window, QString::number(Moved.width()),
                             QString::number(Moved.height())});
            },
            [&] { return m_x.geometry(window) == Moved; }, 2000, 10000));
    }
    QVERIFY(quitEditor());
    QCOMPARE(setting("StartUpWindow"), storedMode);

    QVERIFY(startEditor());
    QVERIFY2(showsEditor(second), qPrintable(QStringLiteral("second start, stored %1,%2 %3x%4")
                                                 .arg(setting("HTMLfrmLeft"), setting("HTMLfrmTop"),
                                                      setting("HTMLfrmWidth"), setting("HTMLfrmHeight"))));
    QVERIFY(quitEditor());
}

void TestDesktopEditor::wysiwygGivesThePlaceBack_data()
{
    QTest::addColumn<QString>("mode");
    // The user moves and sizes the WYSIWYG window, which opens on the main
    // window's rectangle.
    QTest::addColumn<bool>("moved");
    QTest::newRow("stored place") << "EVERY" << false;
    QTest::newRow("placed by the manager") << "DEFAULT" << false;
    QTest::newRow("placed by the manager, moved") << "DEFAULT" << true;
}

// The main window comes back on the rectangle that the WYSIWYG window last
// had, not where the window manager would put a window shown anew.
void TestDesktopEditor::wysiwygGivesThePlaceBack()
{
    QFETCH(QString, mode);
    QFETCH(bool, moved);
    storePlace(mode);
    QVERIFY(startEditor());
    const qint64 pid = m_editor.processId();
    const QString main = m_x.waitForWindow(MainTitle, pid);
    QVERIFY(!main.isEmpty());
    const QRect opened = m_x.geometry(main);
    const QRect left = moved ? Moved : opened;
    // Once only: each press would open another WYSIWYG window.
    QVERIFY(m_x.activate(MainTitle, pid));
    m_x.key(QStringLiteral("shift+F5"));
    const QString wysiwyg = m_x.waitForWindow(WysiwygTitle, pid);
    QVERIFY2(!wysiwyg.isEmpty(), "the WYSIWYG window did not show");
    QVERIFY(XSession::waitFor([&] { return m_x.window(MainTitle, pid).isEmpty(); }, 10000));
    QVERIFY2(XSession::waitFor([&] { return m_x.geometry(wysiwyg) == opened; }, 10000),
             qPrintable(describe(m_x.geometry(wysiwyg))));
    m_x.xdotool({"windowmove", wysiwyg, QString::number(left.x()), QString::number(left.y()), "windowsize",
                 wysiwyg, QString::number(left.width()), QString::number(left.height())});
    QVERIFY(XSession::waitFor([&] { return m_x.geometry(wysiwyg) == left; }, 10000));

    QVERIFY(m_x.typeUntil(WysiwygTitle, pid, XSession::closeChord(),
                          [&] { return m_x.window(WysiwygTitle, pid).isEmpty(); }));
    QVERIFY(!m_x.waitForWindow(MainTitle, pid).isEmpty());
    QRect back;
    const bool placed = XSession::waitFor(
        [&] {
            back = m_x.geometry(m_x.window(MainTitle, pid));
            return back == left;
        },
        10000);
    QVERIFY2(placed,
             qPrintable(QStringLiteral("left at %1, back at %2").arg(describe(left), describe(back))));
    QVERIFY(quitEditor());
}

// The mini browser's "MainHide" button hides the main window and, pressed
// again, shows it where it was; so does closing the browser while the main
// window is hidden. The window manager places the main window here, which is
// the case where a window shown anew would land elsewhere.
void TestDesktopEditor::miniBrowserKeepsTheMainPlace()
{
    storePlace(QStringLiteral("DEFAULT"));
    QVERIFY(startEditor());
    const qint64 pid = m_editor.processId();
    const QString main = m_x.waitForWindow(MainTitle, pid);
    QVERIFY(!main.isEmpty());
    const QRect opened = m_x.geometry(main);
    // ﾂｰﾙ(T), then down to "MiniWebBrowse", the seventh item.
    QVERIFY(m_x.activate(MainTitle, pid));
    m_x.key(QStringLiteral("alt+t"));
    QVERIFY(XSession::waitFor([&] { return m_x.showsMenu(pid); }, 10000));
    for (int i = 0; i < 6; ++i)
        m_x.key(QStringLiteral("Down"));
    m_x.key(QStringLiteral("Return"));
    const QString browser = m_x.waitForWindow(BrowserTitle, pid);
    QVERIFY2(!browser.isEmpty(), "the mini browser did not show");
    // "MainHide" is the first button of the browser's fixed tool bar.
    const auto pressMainHide = [&] {
        m_x.xdotool({"mousemove", "--window", browser, "20", "18", "click", "1"});
    };
    const auto mainShown = [&] { return !m_x.window(MainTitle, pid).isEmpty(); };
    const auto backInPlace = [&] {
        QRect back;
        const bool placed = XSession::waitFor(
            [&] {
                back = m_x.geometry(m_x.window(MainTitle, pid));
                return back == opened;
            },
            10000);
        return placed ? QString()
                      : QStringLiteral("left at %1, back at %2").arg(describe(opened), describe(back));
    };

    pressMainHide();
    QVERIFY(XSession::waitFor([&] { return !mainShown(); }, 10000));
    pressMainHide();
    QVERIFY(XSession::waitFor(mainShown, 10000));
    QString fault = backInPlace();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    pressMainHide();
    QVERIFY(XSession::waitFor([&] { return !mainShown(); }, 10000));
    QVERIFY(m_x.typeUntil(BrowserTitle, pid, XSession::closeChord(),
                          [&] { return m_x.window(BrowserTitle, pid).isEmpty(); }));
    QVERIFY(XSession::waitFor(mainShown, 10000));
    fault = backInPlace();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(quitEditor());
}

// The favourites palette, hidden and shown again at the
// caret, opens its menu at its button, not where the window manager first
// told it that it stood.
void TestDesktopEditor::favouritesMenuOpensAtThePalette()
{
    storePlace(QStringLiteral("EVERY"));
    const QString document = writeDocument("end");
    QVERIFY(!document.isEmpty());
    QVERIFY(startEditor({document}));
    QVERIFY(showsEditor(Stored));
    const qint64 pid = m_editor.processId();
    const QStringList alone = m_x.windows(pid);
    for (int round = 0; round < 2; ++round) {
        // The palette: the window that Ctrl+\ adds.
        QString palette;
        QVERIFY(m_x.typeUntil(MainTitle, pid, QStringLiteral("ctrl+backslash"), [&] {
            for (const QString &window : m_x.windows(pid)) {
                if (!alone.contains(window))
                    palette = window;
            }
            return !palette.isEmpty();
        }));
        QVERIFY(
            XSession::waitFor([&] { return m_x.xdotool({"getactivewindow"}).trimmed() == palette; }, 10000));
        // Once only: a second Alt+M would close the menu again.
        m_x.key(QStringLiteral("alt+m"));
        QStringList menus;
        QVERIFY(XSession::waitFor(
            [&] {
                menus = m_x.popUps(pid);
                return !menus.isEmpty();
            },
            10000));
        const QRect menu = m_x.geometry(menus.first());
        const QRect strip = m_x.geometry(palette);
        QVERIFY2(strip.contains(menu.topLeft()),
                 qPrintable(QStringLiteral("round %1: menu at %2, palette at %3")
                                .arg(round)
                                .arg(describe(menu), describe(strip))));
        m_x.key(QStringLiteral("Escape"));
        QVERIFY(XSession::waitFor([&] { return m_x.popUps(pid).isEmpty(); }, 10000));
        // Tab with nothing to insert hides the palette; the new line puts
        // the caret elsewhere for the next round.
        m_x.key(QStringLiteral("Tab"));
        QVERIFY(XSession::waitFor([&] { return m_x.windows(pid).size() == alone.size(); }, 10000));
        m_x.key(QStringLiteral("Return"));
    }
    // Saved, so that the editor ends without a question.
    m_x.key(QStringLiteral("ctrl+s"));
    QByteArray saved;
    QVERIFY2(XSession::waitFor(
                 [&] {
                     QFile file(document);
                     saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                     return saved == "\r\n\r\nend";
                 },
                 10000),
             saved.toPercentEncoding().constData());
    QVERIFY(quitEditor());
}

// F8 builds the window anew; what is typed right after it goes into the
// document, and the next F8 switches back, without a click in between.
void TestDesktopEditor::topMostSwitchKeepsTheKeyboard()
{
    storePlace(QStringLiteral("EVERY"));
    const QString document = writeDocument("end");
    QVERIFY(!document.isEmpty());
    QVERIFY(startEditor({document}));
    const qint64 pid = m_editor.processId();
    QVERIFY(m_x.typeUntil(MainTitle, pid, QStringLiteral("F8"),
                          [&] { return m_x.isAbove(m_x.window(MainTitle, pid)); }));
    m_x.key(QStringLiteral("a"));
    m_x.key(QStringLiteral("b"));
    m_x.key(QStringLiteral("F8"));
    QVERIFY(XSession::waitFor([&] { return !m_x.isAbove(m_x.window(MainTitle, pid)); }, 10000));
    m_x.key(QStringLiteral("c"));
    m_x.key(QStringLiteral("ctrl+s"));
    QByteArray saved;
    QVERIFY(XSession::waitFor(
        [&] {
            QFile file(document);
            saved = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return saved == "abcend";
        },
        10000));
    QVERIFY(quitEditor());
}

void TestDesktopEditor::endedViewerIsCollected()
{
    // A picture opened as a document starts the viewer on it.
    QFile picture(m_dir.filePath("dot.bmp"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(
        QByteArray::fromHex("424d3a000000000000003600000028000000010000000100000001001800000000000400"
                            "0000130b0000130b000000000000000000000000ff00"));
    picture.close();
    // Where the editor adopts the orphans of its descendants, as the first
    // process of a container does, nothing may be left to it uncollected.
    m_editor.setChildProcessModifier([] { ::prctl(PR_SET_CHILD_SUBREAPER, 1); });
    QVERIFY(startEditor({picture.fileName()}));
    m_editor.setChildProcessModifier({});
    const QString viewerTitle = QStringLiteral("^Kestrow - ");
    const QString viewer = m_x.waitForWindow(viewerTitle);
    QVERIFY2(!viewer.isEmpty(), "the viewer did not show");
    const qint64 viewerPid = m_x.xdotool({"getwindowpid", viewer}).trimmed().toLongLong();
    QVERIFY(viewerPid > 0);

    QVERIFY(m_x.typeUntil(viewerTitle, viewerPid, XSession::closeChord(),
                          [&] { return m_x.window(viewerTitle, viewerPid).isEmpty(); }));
    QVERIFY2(
        XSession::waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(viewerPid)); }, 10000),
        qPrintable(defunctChildren(m_editor.processId()).join(QLatin1Char(' '))));
    QCOMPARE(m_editor.state(), QProcess::Running);
    QCOMPARE(defunctChildren(m_editor.processId()), QStringList());
    QVERIFY(quitEditor());
}

QTEST_GUILESS_MAIN(TestDesktopEditor)
#include "tst_desktop_editor.moc"
