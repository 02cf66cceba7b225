/*
 * Wraps one FontFrm window, whose public fields are the storage behind the properties here. A
 * caller presets them, ShowFont loads them into the controls and runs the window modally, and OK
 * writes the choice back into the same fields. The window is held by a QPointer, so the accessors
 * test it and fall back to an empty, zero or false value once it is gone.
 */
#include "ClassFontDialog.h"

#include "CommonShell.h"
#include "FontChoice.h"
#include "FontFrm.h"

ClassFontDialog::ClassFontDialog() : m_window(new FontFrm)
{
    m_window->sTitle = QStringLiteral("ﾌｫﾝﾄの選択");
    m_window->sFontName = FontChoice::defaultName();
    m_window->lFontSize = 14;
    m_window->bFontB = false;
    m_window->bFontI = false;
    m_window->bSelect = false;
}

ClassFontDialog::~ClassFontDialog()
{
    delete m_window.data();
}

bool ClassFontDialog::ShowFont(QWidget *OwnerForm)
{
    if (!m_window)
        return false;
    m_window->IniSet();
    CommonShell().ShowModalWindow(m_window, OwnerForm);
    // The window may have been destroyed during the modal run, so the pointer is tested again
    // before bSelect is read.
    if (!m_window)
        return false;
    // Brings the owner's top-level window to the front again, after OK and Cancel alike.
    if (OwnerForm) {
        OwnerForm->window()->raise();
        OwnerForm->window()->activateWindow();
    }
    return m_window->bSelect;
}

QString ClassFontDialog::FontName() const
{
    return m_window ? m_window->sFontName : QString();
}

void ClassFontDialog::setFontName(const QString &Name)
{
    if (m_window)
        m_window->sFontName = Name;
}

int ClassFontDialog::FontSize() const
{
    return m_window ? m_window->lFontSize : 0;
}

void ClassFontDialog::setFontSize(int size)
{
    if (m_window)
        m_window->lFontSize = size;
}

bool ClassFontDialog::FontBold() const
{
    return m_window && m_window->bFontB;
}

void ClassFontDialog::setFontBold(bool Bold)
{
    if (m_window)
        m_window->bFontB = Bold;
}

bool ClassFontDialog::FontItalic() const
{
    return m_window && m_window->bFontI;
}

void ClassFontDialog::setFontItalic(bool Italic)
{
    if (m_window)
        m_window->bFontI = Italic;
}

QString ClassFontDialog::DialogTitle() const
{
    return m_window ? m_window->sTitle : QString();
}

void ClassFontDialog::setDialogTitle(const QString &Title)
{
    if (m_window)
        m_window->sTitle = Title;
}

std::optional<QString> ClassFontDialog::chooseFace(const QString &start, QWidget *owner)
{
    ClassFontDialog picker;
    picker.setDialogTitle(QStringLiteral("ﾌｫﾝﾄ参照 (ｻｲｽﾞ.ｽﾀｲﾙは選択はできません)"));
    picker.setFontName(start);
    // No property covers this switch, so it goes straight to the window.
    picker.m_window->setSizeAndStyleEnabled(false);
    if (!picker.ShowFont(owner))
        return std::nullopt;
    return picker.FontName();
}

FontFrm *ClassFontDialog::window() const
{
    return m_window.data();
}
