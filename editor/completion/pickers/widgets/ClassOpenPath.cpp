/*
 * Passes a document path and a title to a PathFrm window, runs it modally and returns what that
 * window left in ClassOpenPathRetStr.
 */
#include "ClassOpenPath.h"

#include "CommonShell.h"
#include "PathFrm.h"

ClassOpenPath::ClassOpenPath() : m_window(new PathFrm)
{
    m_window->ClassOpenPathCaption.clear();
    m_window->ClassOpenPathDefPath.clear();
    m_window->ClassOpenPathRetStr.clear();
}

ClassOpenPath::~ClassOpenPath()
{
    // If the window was already destroyed elsewhere the QPointer is null, and deleting null does
    // nothing.
    delete m_window.data();
}

QString ClassOpenPath::SettingFilePath(const QString &DefPath, QWidget *UserFrm, const QString &FormCaption)
{
    if (!m_window)
        return QString();
    m_window->ClassOpenPathDefPath = DefPath;
    m_window->ClassOpenPathCaption = FormCaption;
    m_window->IniSet();
    CommonShell().ShowModalWindow(m_window, UserFrm);
    return m_window ? m_window->ClassOpenPathRetStr : QString();
}

PathFrm *ClassOpenPath::window() const
{
    return m_window.data();
}
