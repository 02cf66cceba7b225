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

    static QByteArray output(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return QByteArray();
        return process.readAllStandardOutput();
    }

    static QByteArray neededLibraries(const QString &file) { return output(QStringLiteral("ldd"), {file}); }

    // The names in a file's dynamic symbol table whose nm type letter is
    // one of `types`, without their version.
    static QSet<QByteArray> dynamicSymbols(const QString &file, const QByteArray &types)
    {
        QSet<QByteArray> names;
        const QByteArray table = output(QStringLiteral("nm"), {QStringLiteral("-D"), file});
        for (const QByteArray &line : table.split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && fields.at(fields.size() - 2).size() == 1 &&
                types.contains(fields.at(fields.size() - 2)))
                names.insert(fields.last().split('@').first());
        }
        return names;
    }

    // The libraries a file names itself (not those they bring), with the
    // full paths the loader finds them at.
    static QStringList directLibraries(const QString &file)
    {
        QSet<QByteArray> direct;
        for (const QByteArray &line :
             output(QStringLiteral("objdump"), {QStringLiteral("-p"), file}).split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 2 && fields.first() == "NEEDED")
                direct.insert(fields.last());
        }
        QStringList paths;
        for (const QByteArray &line : neededLibraries(file).split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 3 && fields.at(1) == "=>" && direct.contains(fields.first()))
                paths << QString::fromLocal8Bit(fields.at(2));
        }
        return paths;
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

    // Code and data the plug-in holds itself are not in the editor too: two
    // copies of a class would each bring their own statics (a meta-object,
    // a settings cache), and which one a caller meets would depend on the
    // loader's search order.
    void pluginHoldsNothingOfTheEditor()
    {
        // Strong definitions only: inline and template code (weak, or unique
        // for its statics) is carried by every user and merged on loading.
        const QByteArray strong = "TDBR";
        const QSet<QByteArray> plugin = dynamicSymbols(QStringLiteral(QV_PREVIEW_PLUGIN), strong);
        const QSet<QByteArray> editor = dynamicSymbols(QStringLiteral(QV_QUORVO), strong);
        QVERIFY(plugin.size() > 10);
        QVERIFY(editor.size() > 1000);
        QStringList both;
        for (const QByteArray &name : plugin) {
            // C++ names only: the linker gives every file its own _end etc.
            if (name.startsWith("_Z") && editor.contains(name))
                both << QString::fromLatin1(name);
        }
        both.sort();
        QVERIFY2(both.isEmpty(), qPrintable(both.join(QLatin1Char('\n'))));
    }

    // What the plug-in leaves to the program that loads it, the editor holds
    // and exports, so that the plug-in loads into the editor.
    void editorGivesWhatThePluginNeeds()
    {
        const QString pluginFile = QStringLiteral(QV_PREVIEW_PLUGIN);
        QSet<QByteArray> given = dynamicSymbols(QStringLiteral(QV_QUORVO), "TDBRVWui");
        for (const QString &library : directLibraries(pluginFile))
            given.unite(dynamicSymbols(library, "TDBRVWui"));
        const QSet<QByteArray> needed = dynamicSymbols(pluginFile, "U");
        QVERIFY(needed.size() > 100);
        QStringList missing;
        for (const QByteArray &name : needed) {
            if (!given.contains(name))
                missing << QString::fromLatin1(name);
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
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
