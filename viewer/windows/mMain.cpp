/*
 * Picks the start path and tree state from the command line or stored settings, then builds and
 * shows the window around the loader. The loader gets its plug-in folder before the window gets a
 * path. Unusable settings lead to the error box, no window and false.
 */
#include "mMain.h"

#include "ClassSusie.h"
#include "CommonPaths.h"
#include "Folders.h"
#include "frmPicShow.h"
#include "ViewerLog.h"
#include "ViewerStart.h"

#include <QMessageBox>

std::function<void(const QString &, const QString &)> mMain::startError =
    [](const QString &title, const QString &text) { QMessageBox::critical(nullptr, title, text); };

mMain::mMain() : m_susie(std::make_unique<ClassSusie>()) {}

// Defaulted here, where both held types are complete. The window, declared last, is destroyed
// first, so its loader reference stays valid.
mMain::~mMain() = default;

bool mMain::Main(const QStringList &arguments)
{
    const CommonPaths paths;
    m_susie->setLoadDirectory(ViewerStart::pluginFolder());
    const std::optional<bool> treeSetting = ViewerStart::treeWanted();
    const QString given = ViewerStart::commandLinePath(arguments);
    const bool callerMode = !given.isEmpty();
    QString path = callerMode ? given : ViewerStart::lastPath();
    // A given path that does not exist also falls back here, but callerMode stays true and keeps
    // the tree hidden.
    if (path.isEmpty() || !paths.PathExists(path))
        path = paths.GetSystemDirectory(Folders::MyDocuments);
    const bool tree = !callerMode && treeSetting.value_or(true);

    bool started = treeSetting.has_value();
    if (started) {
        m_window = std::make_unique<frmPicShow>(*m_susie);
        m_window->SetDir(path, true);
        m_window->SetDirPageShow(tree ? 1 : 0);
        started = m_window->Form_ini(true, tree);
    }
    if (!started) {
        qCWarning(lcViewer) << "not started: the settings in"
                            << ViewerStart::iniName() + QStringLiteral(".ini") << "are not usable";
        startError(QStringLiteral("Kestrow"), ViewerStart::startErrorText());
        m_window.reset();
        return false;
    }
    // Started by the editor, the viewer still is a free window: the editor
    // stays usable beside it.
    m_window->show();
    if (callerMode) {
        m_window->raise();
        m_window->activateWindow();
    }
    return true;
}
