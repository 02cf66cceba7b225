/*
 * Takes one preview window through a whole session with the real web engine: a local page loads
 * and its title, address and text are checked, the owner window is hidden, a missing file gives
 * the failure title, and closing brings the owner back. The engine answers asynchronously, so
 * checks on its results poll until they hold or time out. The steps build on each other, and the
 * settings file is read last, after the window has closed.
 */
#include "Folders.h"
#include "HTMLDWFrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
// Milliseconds a polling check may take before it fails; it goes on as soon as its condition
// holds.
constexpr int EngineTimeout = 60000;

// The page's text, once the engine has answered.
std::shared_ptr<QString> pageText(QWebEngineView *view)
{
    // The callback shares ownership, so an answer that comes after the caller has given up still
    // has a string to write to. The start value tells "no answer yet" from an empty body.
    auto text = std::make_shared<QString>(QStringLiteral("<none>"));
    view->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                [text](const QVariant &v) { *text = v.toString(); });
    return text;
}
} // namespace

class TestPreviewBrowser : public QObject
{
    Q_OBJECT
private slots:
    void showsPageAndFailure();
};

void TestPreviewBrowser::showsPageAndFailure()
{
    QTemporaryDir dir;
    // The window keeps its placement in the settings file beside the program.
    Folders::setProgramFolderForTesting(dir.path());
    const QString path = dir.filePath("page.htm");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Sample</title></head><body><p>Preview body</p></body></html>");
    file.close();

    QWidget owner;
    owner.show();
    // Turns null once the window is destroyed, which the polling check after close() waits for.
    QPointer<HTMLDWFrm> browser = new HTMLDWFrm(&owner, QStringLiteral("Base"));
    QCOMPARE(browser->windowTitle(), QStringLiteral(" Base"));
    browser->View(path);
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QStringLiteral(" Sample - Base"), EngineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(browser->statusText().startsWith(QStringLiteral("URL - file://")),
                             EngineTimeout);
    const auto text = pageText(browser->browser());
    QTRY_COMPARE_WITH_TIMEOUT(*text, QStringLiteral("Preview body"), EngineTimeout);

    // Main Hide hides the owner; closing the browser brings it back.
    browser->button(QStringLiteral("MainHide"))->setChecked(true);
    QVERIFY(!owner.isVisible());

    browser->View(dir.filePath("missing.htm"));
    QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QStringLiteral("ﾍﾟｰｼﾞは表示できませんでした - Base"),
                              EngineTimeout);
    QCOMPARE(browser->statusText(), dir.filePath("missing.htm"));

    browser->close();
    QVERIFY(owner.isVisible());
    QTRY_VERIFY(browser.isNull());
    QFile ini(dir.filePath("Quorvo.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("MINIWEB_Heiht="));
    Folders::setProgramFolderForTesting(QString());
}

int main(int argc, char **argv)
{
    // Software drawing only: the tests run without a display or GPU.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Qt needs this attribute set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewBrowser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview_browser.moc"
