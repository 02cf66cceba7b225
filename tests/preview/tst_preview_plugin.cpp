// The preview windows come from a plug-in: the editor starts without the web
// engine, and a missing plug-in is told, not fatal.

#include "PreviewLoader.h"
#include "PreviewWindows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestPreviewPlugin : public QObject
{
    Q_OBJECT

    static QByteArray neededLibraries(const QString &file)
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {file});
        if (!ldd.waitForFinished(30000))
            return QByteArray();
        return ldd.readAllStandardOutput();
    }

private slots:
    void cleanup() { PreviewLoader::setPluginPathForTesting(QString()); }

    void missingPluginIsTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QuorvoPreview.so"));
        PreviewLoader::setPluginPathForTesting(path);
        QString reason;
        QVERIFY(!PreviewLoader::windows(&reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!PreviewLoader::isLoaded());
        const QString message = PreviewLoader::failureMessage(reason);
        QVERIFY(message.contains(path));
        QVERIFY(message.contains(reason));
    }

    void brokenPluginIsTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QuorvoPreview.so"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared object");
        file.close();
        PreviewLoader::setPluginPathForTesting(path);
        QString reason;
        QVERIFY(!PreviewLoader::windows(&reason));
        QVERIFY(!reason.isEmpty());
    }

    void pluginGivesTheWindows()
    {
        PreviewLoader::setPluginPathForTesting(QStringLiteral(QV_PREVIEW_PLUGIN));
        QVERIFY(PreviewLoader::windows());
        QVERIFY(PreviewLoader::isLoaded());
        // The same object on every use.
        QCOMPARE(PreviewLoader::windows(), PreviewLoader::windows());
    }

    void onlyThePluginLinksTheEngine()
    {
        const QByteArray editor = neededLibraries(QStringLiteral(QV_QUORVO));
        const QByteArray plugin = neededLibraries(QStringLiteral(QV_PREVIEW_PLUGIN));
        QVERIFY(editor.contains("libQt6Widgets"));
        QVERIFY(!editor.contains("libQt6WebEngine"));
        QVERIFY(plugin.contains("libQt6WebEngineWidgets"));
    }
};

QTEST_MAIN(TestPreviewPlugin)
#include "tst_preview_plugin.moc"
