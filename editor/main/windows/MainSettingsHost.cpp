/*
 * Stands between the settings dialog and the running editor. The getters read font, colours and
 * geometry from the live widgets, and the setters pass changes straight on to the part concerned,
 * so this class holds no copy of the settings that could go stale. The dialog is made known after
 * construction; from then on it is the parent of notices and is spared when the other windows are
 * closed. applySettings does the work left for the end.
 */
#include "MainSettingsHost.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "ToolBarCommands.h"

#include "AppVersion.h"
#include "CommonPaths.h"
#include "CompletionController.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "MainBoxAids.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "Toolbar1.h"
#include "TopMostWindows.h"
#include "Twips.h"

#include <QApplication>
#include <QDialog>

MainSettingsHost::MainSettingsHost(QWidget *window, EditControl *mainText, MainLayout &layout,
                                   MainStatusBar &statusBar, CompletionController &completion,
                                   TopMostWindows &topMost, MainTagHints &tagHints, MainBoxAids &boxAids)
    : m_window(window), m_mainText(mainText), m_layout(layout), m_statusBar(statusBar),
      m_completion(completion), m_topMost(topMost), m_tagHints(tagHints), m_boxAids(boxAids)
{}

EditorSettings &MainSettingsHost::settings()
{
    // The program-wide object is returned by reference, so a change made through it is seen by the
    // others that use it.
    return EditorSettings::program();
}

QFont MainSettingsHost::editorFont() const
{
    return m_mainText->font();
}

QColor MainSettingsHost::editorTextColor() const
{
    return m_mainText->palette().color(QPalette::Text);
}

QColor MainSettingsHost::editorBackColor() const
{
    // Base is the palette role Qt uses for the background of text entry widgets, as Text is for
    // their characters.
    return m_mainText->palette().color(QPalette::Base);
}

QRectF MainSettingsHost::windowRectTwips() const
{
    // geometry leaves out the window frame. A twip is 1/1440 inch, so at 96 dpi a width of 100
    // pixels becomes 1500 twips.
    const QRect g = m_window->geometry();
    return QRectF(Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
                  Twips::fromPixels(g.height()));
}

bool MainSettingsHost::windowMaximised() const
{
    return m_window->isMaximized();
}

void MainSettingsHost::setEditorFont(const QFont &font)
{
    // Starts from the font in use and replaces only family, size, bold and italic, so its other
    // attributes, such as underline, stay as they are.
    QFont shown = m_mainText->font();
    shown.setFamily(font.family());
    shown.setPointSizeF(font.pointSizeF());
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    m_mainText->setFont(shown);
}

QString MainSettingsHost::applyColorScheme(const QString &label)
{
    return m_boxAids.ApplyColorScheme(label);
}

bool MainSettingsHost::topMost() const
{
    return m_topMost.isOn();
}

void MainSettingsHost::setTopMost(bool on)
{
    m_topMost.set(on);
}

void MainSettingsHost::refreshTopMost()
{
    m_topMost.apply();
}

void MainSettingsHost::notice(Notice icon, const QString &text)
{
    // Until the dialog has been set, the main window is the parent of the notice.
    NoticeBox::show(m_dialog ? static_cast<QWidget *>(m_dialog) : m_window,
                    icon == Notice::Exclamation ? NoticeBox::Warning : NoticeBox::Information,
                    AppVersion::title(), text);
}

void MainSettingsHost::applySettings()
{
    // The windows that show a changed value have followed it already; what
    // is left belongs to closing the dialog with OK.
    m_tagHints.seTagHide();
    // The search commands write their index and size results into this panel, so an old result is
    // cleared here.
    m_statusBar.setText(1, QString());
    closeSecondaryWindows();
    m_tagHints.TipCommentsReset(false);
    m_boxAids.Form_Resize();
}

void MainSettingsHost::closeSecondaryWindows()
{
    // The completion windows go with the rest, so they read the lists
    // again when next opened.
    m_completion.unloadAssistantWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        // The main window, the floating tool bar and the dialog, whose closing is still under way,
        // are left open. Windows that are not visible are skipped too.
        if (window == m_window || window == m_dialog || window == m_layout.toolbar1() || !window->isVisible())
            continue;
        window->close();
    }
}
