// The main window's bars, panes and the subclassing switch.

#include "AppVersion.h"
#include "ClickMenH.h"
#include "EditControl.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "LineNumberGutter.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MainTextProc.h"
#include "MainToolBar.h"
#include "NoticeBox.h"
#include "Toolbar1.h"
#include "Twips.h"

#include "EditorSettings.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

void HTMLfrm::SubClassSwitch(int on)
{
    if (on == 1) {
        if (m_mainText->isSubclassed())
            return;
        m_toolBar->showLineBox(true);
        EofMarkReset();
        m_mainText->setHandler(m_proc.get());
        m_mainText->setSubclassed(true);
        Form_Resize();
        m_mainText->refreshGutter();
        return;
    }
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_toolBar->showLineBox(false);
    m_mainText->setSubclassed(false);
    Form_Resize();
}

void HTMLfrm::EofMarkReset()
{
    // The mark type is read anew, so that a type chosen in the settings
    // dialog shows at once.
    m_window.EofMarkType = MainSettingKeys(m_settings).int16(SettingId::EofMarkType);
    m_gutter->EofMarkReset(EditorSettings::program().number(SettingId::EofMark), m_window.EofMarkType);
    m_gutter->show();
    m_gutter->ruler()->show();
}

void HTMLfrm::FocusMainText()
{
    m_mainText->setFocus();
    m_mainText->refreshGutter();
}
