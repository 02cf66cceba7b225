#include "PreviewLoader.h"

#include "Folders.h"
#include "PreviewWindows.h"
#include "SharedGlContext.h"

#include <QLoggingCategory>
#include <QPluginLoader>

Q_LOGGING_CATEGORY(lcPreview, "quorvel.preview")

namespace {
QString &pathOverride()
{
    static QString path;
    return path;
}

struct Loaded
{
    QPluginLoader *loader = nullptr;
    QString path;
};

Loaded &loaded()
{
    static Loaded instance;
    return instance;
}
} // namespace

QString PreviewLoader::pluginPath()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    return Folders::programFolder() + QStringLiteral("/QuorvoPreview.so");
}

void PreviewLoader::setPluginPathForTesting(const QString &path)
{
    pathOverride() = path;
}

bool PreviewLoader::isLoaded()
{
    return loaded().loader && loaded().loader->isLoaded();
}

PreviewWindows *PreviewLoader::windows(QString *error)
{
    Loaded &state = loaded();
    QPluginLoader *&current = state.loader;
    // Another file asked for (tests): the loaded one stays in memory, as
    // windows of it may be open; only a new loader is made.
    if (current && state.path != pluginPath())
        current = nullptr;
    if (!current) {
        // The web engine looks for the shared context as its library loads.
        SharedGlContext::prepare();
        state.path = pluginPath();
        current = new QPluginLoader(state.path);
    }
    auto *windows = qobject_cast<PreviewWindows *>(current->instance());
    if (!windows) {
        const QString reason = current->errorString();
        qCWarning(lcPreview) << "preview plug-in not loaded:" << reason;
        if (error)
            *error = reason;
        delete current;
        current = nullptr;
    }
    return windows;
}

QString PreviewLoader::failureMessage(const QString &reason)
{
    return QStringLiteral("ﾌﾟﾚﾋﾞｭｰ用のﾌﾟﾗｸﾞｲﾝを読み込めませんでした\r\n\r\n%1\r\n\r\n%2")
        .arg(pluginPath(), reason);
}
