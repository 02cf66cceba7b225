// Time from the preview command to the page painted, for a 1 MiB page: the
// first time loads the plug-in, starts the engine and makes the window; the
// second shows the page again in that window. Run by hand, on a display or
// with QT_QPA_PLATFORM=offscreen.

#include "Folders.h"
#include "PreviewLoader.h"
#include "PreviewWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>

namespace {

// Opens the browser when there is none, shows the page and waits for the
// load and then for the next animation frame, which comes once the loaded
// page has been painted.
qint64 timeView(QWidget &owner, QWidget *&browser, const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    PreviewWindows *windows = PreviewLoader::windows();
    if (!windows)
        return -1;
    if (!browser)
        browser = windows->createBrowser(&owner, QStringLiteral("Bench"), {});
    auto *view = browser->findChild<QWebEngineView *>();
    QEventLoop loop;
    bool painted = false;
    auto connection = QObject::connect(view, &QWebEngineView::loadFinished, &loop, [&](bool) {
        view->page()->runJavaScript(
            QStringLiteral("new Promise(function (r) { requestAnimationFrame(function () { r(true); }); })"),
            [&](const QVariant &) {
                painted = true;
                loop.quit();
            });
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    windows->view(browser, path);
    loop.exec();
    QObject::disconnect(connection);
    return painted ? clock.elapsed() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    const QString path = dir.filePath("page.htm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<html><head><title>Bench</title></head><body>\n");
    const QByteArray line =
        "<p>The quick brown fox jumps over the lazy dog, line of text for the preview.</p>\n";
    while (file.size() < 1024 * 1024)
        file.write(line);
    file.write("</body></html>\n");
    file.close();

    PreviewLoader::setPluginPathForTesting(QStringLiteral(QV_PREVIEW_PLUGIN));
    QWidget owner;
    QWidget *browser = nullptr;
    std::printf("preview of a 1 MiB page, command to painted: first %lld ms (plug-in and engine cold)\n",
                static_cast<long long>(timeView(owner, browser, path)));
    std::printf("preview of a 1 MiB page, command to painted: second %lld ms\n",
                static_cast<long long>(timeView(owner, browser, path)));
    delete browser;
    return 0;
}
