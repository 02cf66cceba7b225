// Time from the preview's View call to the page painted, for a 1 MiB page,
// with the engine cold (first) and warm (second). Run by hand, on a display
// or with QT_QPA_PLATFORM=offscreen.

#include "Folders.h"
#include "HTMLDWFrm.h"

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

// Waits for the load and then for the next animation frame, which comes
// once the loaded page has been painted.
qint64 timeView(HTMLDWFrm &browser, const QString &path)
{
    QElapsedTimer clock;
    QEventLoop loop;
    bool painted = false;
    auto connection = QObject::connect(browser.browser(), &QWebEngineView::loadFinished, &loop, [&](bool) {
        browser.browser()->page()->runJavaScript(
            QStringLiteral("new Promise(function (r) { requestAnimationFrame(function () { r(true); }); })"),
            [&](const QVariant &) {
                painted = true;
                loop.quit();
            });
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    browser.View(path);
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

    QWidget owner;
    auto *browser = new HTMLDWFrm(&owner, QStringLiteral("Bench"));
    std::printf("preview of a 1 MiB page, View to painted: first %lld ms\n",
                static_cast<long long>(timeView(*browser, path)));
    std::printf("preview of a 1 MiB page, View to painted: second %lld ms\n",
                static_cast<long long>(timeView(*browser, path)));
    delete browser;
    return 0;
}
