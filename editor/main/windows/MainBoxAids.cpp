/*
 * Switches the editing box's key and mouse handling, gutter, ruler and line box on and off
 * together, and lays the window out again afterwards. Once follow() has been called, setting
 * changes and font changes of the box drive the same routines. The box's subclassed flag is the
 * shared state that tells whether the aids are on.
 */
#include "MainBoxAids.h"

#include "ColorScheme.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "LineNumberGutter.h"
#include "MainLayout.h"
#include "MainTextProc.h"
#include "MainToolBar.h"
#include "Toolbar1.h"

#include <QEvent>

MainBoxAids::MainBoxAids(EditControl *box, LineNumberGutter *gutter, MainTextProc &proc, MainToolBar &toolBar,
                         MainLayout &layout, QObject *parent)
    : QObject(parent), m_box(box), m_gutter(gutter), m_proc(proc), m_toolBar(toolBar), m_layout(layout)
{}

void MainBoxAids::SubClassSwitch(int on)
{
    if (on == 1) {
        // Only switching on is skipped when already done; switching off again just repeats the
        // hiding and the layout.
        if (m_box->isSubclassed())
            return;
        m_toolBar.showLineBox(true);
        EofMarkReset();
        // The handler is set before the flag, so the box is not marked as subclassed without one.
        m_box->setHandler(&m_proc);
        m_box->setSubclassed(true);
        // Comes after the line box and gutter are shown, since the layout has to account for them.
        Form_Resize();
        m_box->refreshGutter();
        return;
    }
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_toolBar.showLineBox(false);
    m_box->setSubclassed(false);
    Form_Resize();
}

void MainBoxAids::EofMarkReset()
{
    const EditorSettings &settings = EditorSettings::program();
    m_gutter->EofMarkReset(settings.number(SettingId::EofMark), settings.number(SettingId::EofMarkType));
    m_gutter->show();
    m_gutter->ruler()->show();
}

void MainBoxAids::follow(const EditorSettings &settings)
{
    connect(&settings, &EditorSettings::changed, this, [this, &settings](SettingId id) {
        if (id == SettingId::SubClass)
            SubClassSwitch(settings.number(SettingId::SubClass) != 0 ? 1 : 0);
        else if (id == SettingId::EofMark || id == SettingId::EofMarkType)
            rebuildGutter();
    });
    m_box->installEventFilter(this);
}

bool MainBoxAids::eventFilter(QObject *watched, QEvent *event)
{
    // The gutter's width and marks depend on the box's font.
    if (watched == m_box && event->type() == QEvent::FontChange)
        rebuildGutter();
    return QObject::eventFilter(watched, event);
}

void MainBoxAids::rebuildGutter()
{
    // EofMarkReset() shows gutter and ruler, so without this test a font change would bring them
    // back while the aids are off.
    if (!m_box->isSubclassed())
        return;
    EofMarkReset();
    Form_Resize();
    m_box->refreshGutter();
}

void MainBoxAids::FocusMainText()
{
    m_box->setFocus();
    m_box->refreshGutter();
}

void MainBoxAids::Form_Resize()
{
    m_layout.resize();
}

QString MainBoxAids::ApplyColorScheme(const QString &label)
{
    // Applying the scheme to the box yields the caret line's colour, which the text handler needs
    // for itself.
    m_proc.setCaretLineColour(EditBoxUtilities::ApplyColorScheme(m_box, label));
    return ColorScheme::fromLabel(label).label;
}
