// The real programs on an X11 desktop with a window manager: each ends with
// status 0 however the user closes it the normal way.

#include "ProgramFolder.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void normalCloseEndsWithStatusZero_data();
    void normalCloseEndsWithStatusZero();

private:
    // Sets whether the editor's tool bar floats at its next start, in the
    // settings file of the program folder's copy.
    bool setToolBarFloating(bool floating) const
    {
        QFile file(m_programs.file(QStringLiteral("Quorvo.ini")));
        QByteArray text;
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return false;
            text = file.readAll();
            file.close();
        }
        const QByteArray line = floating ? QByteArrayLiteral("Dkg=True") : QByteArrayLiteral("Dkg=False");
        static const QRegularExpression stored(QStringLiteral("(?m)^Dkg=[^\\r\\n]*"));
        QString edited = QString::fromLatin1(text);
        if (edited.contains(stored))
            edited.replace(stored, QString::fromLatin1(line));
        else
            edited += QStringLiteral("[Bar]\r\n") + QString::fromLatin1(line) + QStringLiteral("\r\n");
        return file.open(QIODevice::WriteOnly) && file.write(edited.toLatin1()) >= 0;
    }

    static QString dictionaryEditor()
    {
        return QStringLiteral("SDovrel-%1").arg(QCoreApplication::applicationPid());
    }

    QTemporaryDir m_dir;
    ProgramFolder m_programs;
    XSession m_x;
    QProcess m_program;
};

void TestDesktopExit::initTestCase()
{
    QVERIFY2(XSession::missingTools().isEmpty(), qPrintable(XSession::missingTools().join(QLatin1Char(' ')) +
                                                            " missing: run tools/install-deps"));
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_programs.copyTo(m_dir.filePath("bin")), "the programs are not built");
    // The dictionary editor ends at once while another program of its file
    // name runs: this run's copy has a name of its own.
    QVERIFY(QFile::copy(m_programs.file("SDovrel"), m_programs.file(dictionaryEditor())));
    QVERIFY2(m_x.start(m_dir.filePath("session")), "no X server with a window manager came up");
    QFile page(m_dir.filePath("page.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>kept</p>\r\n");
}

void TestDesktopExit::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
}

void TestDesktopExit::normalCloseEndsWithStatusZero_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    // Key chords typed one after the other, each once the window it opens
    // shows; "close" is the window manager's close by its key, "close box"
    // a click on the close box of the window manager's frame.
    QTest::addColumn<QStringList>("chords");
    // The editor's tool bar floats in its own window.
    QTest::addColumn<bool>("floating");

    const QString editor = QStringLiteral("Quorvel \\(Version");
    const QString page = m_dir.filePath("page.htm");
    QTest::newRow("editor, Ctrl+Q") << "Quorvo" << QStringList() << editor << QStringList{"ctrl+q"} << false;
    QTest::newRow("editor, the File menu's exit")
        << "Quorvo" << QStringList() << editor << QStringList{"alt+f", "x"} << false;
    QTest::newRow("editor, the window manager's close")
        << "Quorvo" << QStringList() << editor << QStringList{"close"} << false;
    QTest::newRow("editor with a document, Ctrl+Q")
        << "Quorvo" << QStringList{page} << editor << QStringList{"ctrl+q"} << false;
    QTest::newRow("editor with a document, the window manager's close")
        << "Quorvo" << QStringList{page} << editor << QStringList{"close"} << false;
    for (const QString &how :
         {QStringLiteral("ctrl+q"), QStringLiteral("alt+F4"), QStringLiteral("close box")}) {
        QTest::addRow("editor, tool bar floating, %s", qPrintable(how))
            << "Quorvo" << QStringList() << editor << QStringList{how} << true;
    }
    QTest::newRow("viewer, the window manager's close")
        << "Kestrow" << QStringList{m_dir.path()} << "^Kestrow - " << QStringList{"close"} << false;
    QTest::newRow("dictionary editor, its Quit button")
        << dictionaryEditor() << QStringList() << "SDovrel$" << QStringList{"Escape"} << false;
    QTest::newRow("dictionary editor, the window manager's close")
        << dictionaryEditor() << QStringList() << "SDovrel$" << QStringList{"close"} << false;
}

void TestDesktopExit::normalCloseEndsWithStatusZero()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QStringList, chords);
    QFETCH(bool, floating);
    if (program == QLatin1String("Quorvo"))
        QVERIFY(setToolBarFloating(floating));
    m_programs.start(m_program, program, arguments, m_x.environment());
    QVERIFY(m_program.waitForStarted());
    const qint64 pid = m_program.processId();
    QVERIFY2(!m_x.waitForWindow(title, pid).isEmpty(), "the program's window did not show");
    // Each chord is typed again until the menu it opens shows, the last one
    // until the program has ended; the first goes to the window made active.
    for (const QString &chord : chords) {
        const QString keys = chord == QLatin1String("close") ? XSession::closeChord() : chord;
        const bool last = chord == chords.last();
        const auto done = [&] {
            return last ? m_program.state() == QProcess::NotRunning : m_x.showsMenu(pid);
        };
        const bool typed = chord == QLatin1String("close box") ? m_x.clickCloseBoxUntil(title, pid, done)
                           : chord == chords.first()
                               ? m_x.typeUntil(title, pid, keys, done)
                               : XSession::retry([&] { m_x.key(keys); }, done, 3000, 20000);
        QVERIFY2(typed, last ? "the program did not end" : "the menu did not open");
    }
    const QByteArray output = m_program.readAll();
    QVERIFY2(m_program.exitStatus() == QProcess::NormalExit, output.constData());
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestDesktopExit)
#include "tst_desktop_exit.moc"
