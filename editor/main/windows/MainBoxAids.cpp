#include "MainBoxAids.h"

#include "ColorScheme.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "LineNumberGutter.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MainTextProc.h"
#include "MainToolBar.h"
#include "Toolbar1.h"

MainBoxAids::MainBoxAids(EditControl *box, LineNumberGutter *gutter, MainTextProc &proc, MainToolBar &toolBar,
                         MainLayout &layout, MainSettings &settings, MainSettings::Window &window,
                         QObject *parent)
    : QObject(parent), m_box(box), m_gutter(gutter), m_proc(proc), m_toolBar(toolBar), m_layout(layout),
      m_settings(settings), m_window(window)
{}

void MainBoxAids::SubClassSwitch(int on)
{
    if (on == 1) {
        if (m_box->isSubclassed())
            return;
        m_toolBar.showLineBox(true);
        EofMarkReset();
        m_box->setHandler(&m_proc);
        m_box->setSubclassed(true);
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
    // The mark type is read anew, so that a type chosen in the settings
    // dialog shows at once.
    m_window.EofMarkType = MainSettingKeys(m_settings).int16(SettingId::EofMarkType);
    m_gutter->EofMarkReset(EditorSettings::program().number(SettingId::EofMark), m_window.EofMarkType);
    m_gutter->show();
    m_gutter->ruler()->show();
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
    m_proc.setCaretLineColour(EditBoxUtilities::ApplyColorScheme(m_box, label));
    return ColorScheme::fromLabel(label).label;
}
