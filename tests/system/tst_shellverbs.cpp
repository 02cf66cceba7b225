/*
 * Checks which targets ShellVerbs passes on to the desktop and which it refuses. A recording
 * backend is installed for the whole run, so an accepted target ends up in a list instead of
 * starting a program. Tests call a verb, then compare its answer with what the backend received; a
 * refusal must show in both. The two files made in initTestCase() differ in name and permissions,
 * not in content. main() points the session bus at a dead address before the tests start, which
 * the test of the real backend relies on.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "ShellBackend.h"
#include "ShellVerbs.h"

namespace {

// Records what the verbs hand to the desktop instead of handing it over.
class RecordingBackend : public ShellBackend
{
public:
    QList<QUrl> opened;
    QList<QUrl> properties;
    // What both calls return. A test sets it to false to play a desktop that fails; the URL is
    // recorded either way.
    bool answer = true;

    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return answer;
    }
    bool showItemProperties(const QUrl &item) override
    {
        properties.append(item);
        return answer;
    }
};

} // namespace

// The backend, the directory and the paths last for the whole run. What the backend recorded is
// emptied before each test and data row.
class TstShellVerbs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingBackend m_backend;
    QString m_document;
    QString m_program;

    // Writes the same small page whatever the name. The file is closed before the permissions are
    // set, so the content is complete by then.
    static bool writeFile(const QString &path, QFile::Permissions permissions)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("<html></html>") < 0)
            return false;
        file.close();
        return QFile::setPermissions(path, permissions);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The blank in the name makes the document tests cover paths that need encoding in a URL.
        m_document = m_dir.path() + QStringLiteral("/my page.htm");
        m_program = m_dir.path() + QStringLiteral("/tool.sh");
        QVERIFY(writeFile(m_document, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(writeFile(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(ShellVerbs::setBackend(&m_backend) != nullptr);
    }
    // The installed backend is a member of this object and dies with it, so its address is
    // replaced by null first.
    void cleanupTestCase() { ShellVerbs::setBackend(nullptr); }
    void init()
    {
        m_backend.opened.clear();
        m_backend.properties.clear();
        // A test that sets the answer to false does not set it back, so this restores it for the
        // next one.
        m_backend.answer = true;
    }

    // Runs after initTestCase(), so the member paths are already filled in when the rows are
    // built.
    void open_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("handedOver"); // "" when refused
        const QString doc = QUrl::fromLocalFile(m_document).toString();
        QTest::newRow("http") << "http://example.org/a?b=c"
                              << "http://example.org/a?b=c";
        // QUrl turns the scheme into lower case, so the URL handed over differs from the text
        // given.
        QTest::newRow("https upper-case scheme") << "HTTPS://example.org/"
                                                 << "https://example.org/";
        QTest::newRow("ftp") << "ftp://example.org/f.zip"
                             << "ftp://example.org/f.zip";
        QTest::newRow("mailto") << "mailto:someone@example.org"
                                << "mailto:someone@example.org";
        // A path and its file URL must lead to the same URL being handed over.
        QTest::newRow("document path") << m_document << doc;
        QTest::newRow("document URL") << doc << doc;
        QTest::newRow("folder") << m_dir.path() << QUrl::fromLocalFile(m_dir.path()).toString();
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("javascript mixed case") << "JavaScript:alert(1)"
                                               << "";
        QTest::newRow("vbscript") << "vbscript:msgbox(1)"
                                  << "";
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>"
                              << "";
        QTest::newRow("smb") << "smb://server/share"
                             << "";
        QTest::newRow("desktop scheme") << "application://evil.desktop"
                                        << "";
        // The program is refused in both forms, so writing it as a URL does not get it opened like
        // a document.
        QTest::newRow("executable path") << m_program << "";
        QTest::newRow("executable URL") << QUrl::fromLocalFile(m_program).toString() << "";
        QTest::newRow("system program") << "/bin/sh"
                                        << "";
        QTest::newRow("missing file") << m_dir.path() + "/missing.htm"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    // openableUrl() and open() must agree on each row. A refused target must never reach the
    // backend, and an accepted one must reach it exactly once.
    void open()
    {
        QFETCH(QString, target);
        QFETCH(QString, handedOver);
        const bool refused = handedOver.isEmpty();
        QCOMPARE(ShellVerbs::openableUrl(target).has_value(), !refused);
        QCOMPARE(ShellVerbs::open(target), !refused);
        if (refused) {
            QVERIFY(m_backend.opened.isEmpty());
        } else {
            QCOMPARE(m_backend.opened.size(), 1);
            QCOMPARE(m_backend.opened.first().toString(), handedOver);
        }
    }

    // The URL is still handed over once, and the backend's false comes back as the answer of
    // open().
    void openAnswersTheDesktopsFailure()
    {
        m_backend.answer = false;
        QVERIFY(!ShellVerbs::open(m_document));
        QCOMPARE(m_backend.opened.size(), 1);
    }

    void exploreTakesFoldersOnly()
    {
        // The trailing slash is dropped before the URL is handed over. The document and the
        // missing folder below are refused without a call, so the count stays at one.
        QVERIFY(ShellVerbs::explore(m_dir.path() + QLatin1Char('/')));
        QCOMPARE(m_backend.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
        QVERIFY(!ShellVerbs::explore(m_document));
        QVERIFY(!ShellVerbs::explore(m_dir.path() + QStringLiteral("/missing")));
        QCOMPARE(m_backend.opened.size(), 1);
    }

    void propertiesAskTheFileManager()
    {
        QVERIFY(ShellVerbs::properties(m_document));
        QCOMPARE(m_backend.properties, QList<QUrl>{QUrl::fromLocalFile(m_document)});
        // With the desktop failing, the existing document is still recorded a second time. The
        // missing file is turned away before the backend is asked, which is why the count ends at
        // two and not three.
        m_backend.answer = false;
        QVERIFY(!ShellVerbs::properties(m_document));
        QVERIFY(!ShellVerbs::properties(m_dir.path() + QStringLiteral("/missing")));
        QCOMPARE(m_backend.properties.size(), 2);
    }

    void programFiles()
    {
        QVERIFY(ShellVerbs::isProgramFile(m_program));
        QVERIFY(!ShellVerbs::isProgramFile(m_document));
        // A folder also carries execute permission, where it means the right to enter, so that bit
        // alone does not make a program.
        QVERIFY(!ShellVerbs::isProgramFile(m_dir.path()));
        QVERIFY(!ShellVerbs::isProgramFile(m_dir.path() + QStringLiteral("/missing")));
        // startProgram() must refuse a file that isProgramFile() does not accept.
        QVERIFY(!ShellVerbs::startProgram(m_document, {}));
    }

    // With no file manager on the session bus (here: no bus at all) the
    // desktop backend answers failure instead of blocking.
    void desktopBackendFailsWithoutAFileManager()
    {
        DesktopShellBackend desktop;
        QVERIFY(!desktop.showItemProperties(QUrl::fromLocalFile(m_document)));
    }
};

// Written out instead of using a QTest macro, so that the environment is set before the
// application object exists and before anything can connect to the bus.
int main(int argc, char **argv)
{
    // A bus address that leads nowhere: the session of the machine running
    // the tests must not be asked.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-bus");
    QCoreApplication app(argc, argv);
    TstShellVerbs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shellverbs.moc"
