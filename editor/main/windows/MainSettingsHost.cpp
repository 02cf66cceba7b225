#include "MainSettingsHost.h"

#include "AppVersion.h"
#include "CommonPaths.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainTagHints.h"
#include "MainViewSwitches.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "SettingsFile.h"
#include "Toolbar1.h"
#include "TopMostWindows.h"
#include "Twips.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

MainSettingsHost::MainSettingsHost(HTMLfrm &main, TopMostWindows &topMost, MainTagHints &tagHints,
                                   MainViewSwitches &viewSwitches, const SettingsFile &file)
    : m_main(main), m_topMost(topMost), m_tagHints(tagHints), m_viewSwitches(viewSwitches), m_file(file)
{}

QorvState &MainSettingsHost::state()
{
    return sQorv;
}

QFont MainSettingsHost::editorFont() const
{
    return m_main.MainText()->font();
}

QColor MainSettingsHost::editorTextColor() const
{
    return m_main.MainText()->palette().color(QPalette::Text);
}

QColor MainSettingsHost::editorBackColor() const
{
    return m_main.MainText()->palette().color(QPalette::Base);
}

QRectF MainSettingsHost::windowRectTwips() const
{
    const QRect g = m_main.geometry();
    return QRectF(Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
                  Twips::fromPixels(g.height()));
}

bool MainSettingsHost::windowMaximised() const
{
    return m_main.isMaximized();
}

void MainSettingsHost::setEditorFont(const QFont &font)
{
    QFont shown = m_main.MainText()->font();
    shown.setFamily(font.family());
    shown.setPointSizeF(font.pointSizeF());
    shown.setBold(font.bold());
    shown.setItalic(font.italic());
    m_main.MainText()->setFont(shown);
}

QString MainSettingsHost::applyColorScheme(const QString &label)
{
    return m_main.ApplyColorScheme(label);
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
    NoticeBox::show(m_dialog ? static_cast<QWidget *>(m_dialog) : &m_main,
                    icon == Notice::Exclamation ? NoticeBox::Warning : NoticeBox::Information,
                    AppVersion::title(), text);
}

void MainSettingsHost::showCaption()
{
    const CommonPaths paths;
    const QString path = sQorv.NawFileName;
    const bool fullPath = m_file.read("Setting", QStringLiteral("CaptionFilePath")).trimmed().toInt() != 0;
    const QString shown = fullPath && paths.PathExists(path) ? path : paths.CFile(path, 0);
    m_main.setWindowTitle(shown + sQorv.CaptionSuffix);
}

void MainSettingsHost::applySettings()
{
    showCaption();
    m_main.HtmlNavigationRefresh();
    const int reaction = m_file.read("Setting", QStringLiteral("ClTimer")).trimmed().toInt();
    m_tagHints.timer()->setInterval(50 * reaction + 1);
    m_tagHints.seTagHide();
    m_main.setPanelText(1, QString());
    m_main.SetAppMenu();
    m_main.EofMarkReset();
    m_topMost.apply();
    const auto bar = [this](const char *name) {
        return m_file.read("Bar", QString::fromLatin1(name)).trimmed().toInt();
    };
    m_viewSwitches.BarSet(bar("ToolBarShow0"), bar("StatusBar0"), sQorv.DkgToolBar, bar("DirTree"));
    m_main.SubClassSwitch(0);
    if (m_file.read("Setting", QStringLiteral("SubClass")).trimmed().toInt() != 0)
        m_main.SubClassSwitch(1);
    closeSecondaryWindows();
    m_tagHints.TipCommentsReset(false);
    m_main.Form_Resize();
}

void MainSettingsHost::closeSecondaryWindows()
{
    // The completion windows go with the rest, so they read the lists
    // again when next opened.
    emit m_main.unloadAssistantWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        if (window == &m_main || window == m_dialog || window == m_main.toolbar1() || !window->isVisible())
            continue;
        window->close();
    }
}
