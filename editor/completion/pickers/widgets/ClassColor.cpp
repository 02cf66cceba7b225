/*
 * Hands a title and a starting colour to an NSColor window, runs it modally and returns the code
 * that window leaves in ClassColorRetStr.
 */
#include "ClassColor.h"

#include "CommonShell.h"
#include "NSColor.h"

ClassColor::ClassColor() : m_window(new NSColor)
{
    m_window->ClassColorFrmCaption.clear();
    m_window->ClassColorDefColor.clear();
    m_window->ClassColorRetStr.clear();
}

ClassColor::~ClassColor()
{
    delete m_window.data();
}

QString ClassColor::SettingColor(const QString &TitleName, const QString &DefColorCode, QWidget *ParentForm)
{
    if (!m_window)
        return QString();
    m_window->ClassColorFrmCaption = TitleName;
    m_window->ClassColorDefColor = DefColorCode;
    m_window->IniSet();
    CommonShell().ShowModalWindow(m_window, ParentForm);
    // The QPointer turns null if the window is destroyed while shown, which then counts as a
    // cancel.
    return m_window ? m_window->ClassColorRetStr : QString();
}

NSColor *ClassColor::window() const
{
    return m_window.data();
}
