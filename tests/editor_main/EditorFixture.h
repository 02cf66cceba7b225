#pragma once

#include "ClickMenH.h"
#include "EditorSettings.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainLayout.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "ProgramIniFiles.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

// A main window started from a private program folder with a given
// settings file; "%WORK%" in it stands for the folder work() of the test.
class Editor
{
public:
    explicit Editor(const QByteArray &ini = QByteArray())
    {
        Folders::setProgramFolderForTesting(m_dir.path());
        QDir(m_dir.path()).mkdir(QStringLiteral("work"));
        if (!ini.isEmpty()) {
            QFile f(m_dir.path() + "/Quorvo.ini");
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(ini).replace("%WORK%", work().toUtf8()));
        }
        EditorSettings::program().reset();
        m_window = std::make_unique<HTMLfrm>(m_ini, &m_menus);
        m_loaded = m_window->Form_Load();
        m_window->show();
    }
    ~Editor()
    {
        m_window.reset();
        Folders::setProgramFolderForTesting(QString());
    }
    HTMLfrm *operator->() { return m_window.get(); }
    HTMLfrm &window() { return *m_window; }
    QString iniPath() const { return m_dir.path() + "/Quorvo.ini"; }
    // A scratch folder inside the program folder.
    QString work() const { return m_dir.path() + "/work"; }
    QString setting(const QString &section, const QString &key)
    {
        return m_ini.read(iniPath(), section, key, QStringLiteral("<none>"));
    }

    QTemporaryDir m_dir;
    ProgramIniFiles m_ini;
    ClickMenH m_menus;
    std::unique_ptr<HTMLfrm> m_window;
    bool m_loaded = false;
};

// A status-bar panel (1 to 5) of the window, as the user sees it.
inline QLabel *statusPanel(QMainWindow &window, int panel)
{
    return window.statusBar()->findChild<QLabel *>(QStringLiteral("Panel%1").arg(panel));
}
inline QString statusText(QMainWindow &window, int panel)
{
    // A missing panel must not pass for an empty one.
    const QLabel *label = statusPanel(window, panel);
    return label ? label->text() : QStringLiteral("<no panel %1>").arg(panel);
}
inline QLabel *statusPanel(Editor &e, int panel)
{
    return statusPanel(e.window(), panel);
}
inline QString statusText(Editor &e, int panel)
{
    return statusText(e.window(), panel);
}

// Ends a drag from another program on target, dropping data there.
inline void dropOn(QWidget *target, const QMimeData &data)
{
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// The tool bar's button with the key, or nullptr.
inline QAction *toolButton(HTMLfrm &window, const QString &key)
{
    for (QAction *a : window.toolBar().bar()->actions()) {
        if (a->objectName() == key)
            return a;
    }
    return nullptr;
}
