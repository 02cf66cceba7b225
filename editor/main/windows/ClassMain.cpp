/*
 * Takes the program from its command line to a visible window or a refusal. Main runs the checks
 * in order, then hands over either to runStandAlone, which shows a single registered window, or to
 * ParseCommandLine, which builds the menus and the main window, loads the settings and acts on the
 * argument. The Result tells the caller whether windows are up, the job is done or the start was
 * refused. m_busy and m_splashShown are shared by these steps, and the finished windows are handed
 * out through the take functions.
 */
#include "ClassMain.h"

#include "AppVersion.h"
#include "ClickMenH.h"
#include "CommonShell.h"
#include "CompletionController.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainFileMenu.h"
#include "MainLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainToolBar.h"
#include "NoticeBox.h"
#include "ProgramLauncher.h"
#include "RunArtFrm.h"
#include "StartupChecks.h"
#include "TopFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <map>

// Both hooks are optional: while one is empty, the main window's file menu does its work.
std::function<void(const QString &)> ClassMain::openDocument;
std::function<void(bool, bool)> ClassMain::showChooser;

namespace {

std::map<CommandLine::StandAlone, ClassMain::StandAloneWindow> &standAloneWindows()
{
    // Created at the first call, so a registration made during static initialisation finds the map
    // ready.
    static std::map<CommandLine::StandAlone, ClassMain::StandAloneWindow> windows;
    return windows;
}

} // namespace

ClassMain::ClassMain(IniFiles &ini)
    : m_ini(ini),
      m_settings(std::make_unique<MainSettings>(ini, Folders::programFolder() + QStringLiteral("/Quorvo.ini"),
                                                Folders::programFolder()))
{}

ClassMain::~ClassMain() = default;

std::unique_ptr<HTMLfrm> ClassMain::takeMainWindow()
{
    // m_main is null afterwards, and chooser and setMainPartsEnabled use it without a test, so
    // take the window after Main has returned.
    return std::move(m_main);
}

std::unique_ptr<ClickMenH> ClassMain::takeMenuHolder()
{
    // The main window was built with a raw pointer to this holder, so keep the holder alive as
    // long as the window.
    return std::move(m_menus);
}

void ClassMain::registerStandAlone(CommandLine::StandAlone mode, StandAloneWindow create)
{
    // A second registration for the same mode replaces the first.
    standAloneWindows()[mode] = std::move(create);
}

void ClassMain::splashStatus(const QString &text) const
{
    // m_splashShown stays true for a while after ParseCommandLine has unloaded the splash, so its
    // existence is tested as well.
    if (m_splashShown && TopFrm::exists())
        TopFrm::instance()->setStatus(text);
}

ClassMain::Result ClassMain::refuse(const QString &title, const QString &text)
{
    // The splash and the busy state end first, so neither is still there while the user reads the
    // message.
    TopFrm::unload();
    m_busy.reset();
    NoticeBox::show(nullptr, NoticeBox::Critical, title, text);
    return Refused;
}

ClassMain::Result ClassMain::Main(const QString &commLine)
{
    m_busy.emplace();
    m_splashShown = false;
    // Every start begins from the switches' defaults.
    EditorSettings::program().reset();

    const int osType = CommonShell().GetOSType();
    const bool supported = osType == 2 || osType == 3 || osType == 5 || osType == 6;
    // A stored value other than 0 suppresses the notice.
    if (!supported && MainSettingKeys(*m_settings).int16(SettingId::RunArt_RunArt) == 0) {
        // The busy state is lifted while the dialog waits for the user and taken up again
        // afterwards.
        m_busy.reset();
        RunArtFrm notice(*m_settings);
        notice.Check1->setChecked(true);
        notice.Label1->setText(QStringLiteral("『 Windows98 Me 2000 XP』 以外のOSでの動作は保証しません"));
        notice.exec();
        m_busy.emplace();
    }

    const CommandLine::StandAlone mode = CommandLine::standAloneSwitch(commLine);
    if (MainSettingKeys(*m_settings).number(SettingId::TopWinShow) == 1 &&
        mode == CommandLine::StandAlone::None) {
        TopFrm::instance()->IMGTopFrm(*m_settings);
        // Lets the splash paint itself before the checks and the loading keep the event loop
        // waiting.
        QCoreApplication::processEvents();
        m_splashShown = true;
    }

    // The folder and instance checks come before the split into modes, so they hold for
    // stand-alone windows too.
    const QString reasons = StartupChecks::folderReasons(Folders::programFolder(), Folders::windowsFolder(),
                                                         Folders::systemFolder());
    if (!reasons.isEmpty())
        return refuse(AppVersion::title(), reasons);

    // This process is counted as well: with a limit of 3 the third start passes and the fourth is
    // refused, as 4 > 3.
    const int limit = MainSettingKeys(*m_settings).int16(SettingId::AppECount);
    if (StartupChecks::overInstanceLimit(
            EditBoxUtilities::CountRunningInstances(QCoreApplication::applicationFilePath()), limit))
        return refuse(AppVersion::title(), StartupChecks::instanceLimitText(limit));

    // A stand-alone start ends here, without a main window or menu holder.
    if (mode != CommandLine::StandAlone::None) {
        const Result result = runStandAlone(mode, CommandLine::switchArgument(commLine));
        m_busy.reset();
        return result;
    }

    splashStatus(QString());
    const Result result = ParseCommandLine(CommandLine::unquote(commLine));
    m_splashShown = false;
    m_busy.reset();
    // The window shows while the start-up still runs: closed then, it has
    // stored its settings and the session is over already.
    if (result == WindowsUp && m_main && m_main->unloaded())
        return OneShotDone;
    // A chooser, a message or an opened document may have taken the focus during the start, so it
    // goes back to the editing box.
    if (result == WindowsUp && m_main) {
        m_main->activateWindow();
        m_main->mainText()->setFocus();
    }
    return result;
}

ClassMain::Result ClassMain::runStandAlone(CommandLine::StandAlone mode, const QString &argument)
{
    using SA = CommandLine::StandAlone;
    const QFileInfo info(argument);
    if (mode == SA::SL) {
        if (!argument.isEmpty() && info.isDir()) {
            const QString viewer = Folders::programFolder() + QStringLiteral("/Kestrow");
            // A failed launch is just logged; the result is OneShotDone either way, and also for a
            // missing folder.
            if (!ProgramLauncher::startDetached(viewer, {argument}))
                qCWarning(lcMain) << "the picture viewer did not start:" << viewer;
        } else {
            TopFrm::unload();
            NoticeBox::show(nullptr, NoticeBox::Critical, AppVersion::title(),
                            StartupChecks::missingFolderText(argument));
        }
        return OneShotDone;
    }
    // These two modes need an existing item, while the remaining ones hand even a missing path on
    // or replace it below.
    if ((mode == SA::DA || mode == SA::AC) && (argument.isEmpty() || !info.exists()))
        return refuse(AppVersion::title(), StartupChecks::missingItemText(argument));
    // The converter starts on the item handed over, or else on the stored
    // working folder.
    const bool storedFolder = mode == SA::CI && (argument.isEmpty() || !info.exists());
    const QString start =
        storedFolder ? Folders::normalForm(MainSettingKeys(*m_settings).text(SettingId::NawPath)) : argument;
    // find is used because operator[] would add an empty function for an unregistered mode, and
    // calling that throws.
    const auto found = standAloneWindows().find(mode);
    QWidget *window = found != standAloneWindows().end() ? found->second(start) : nullptr;
    if (!window)
        return Refused;
    // No pointer to the window is kept here, so its lifetime is up to the function that created
    // it.
    window->show();
    window->raise();
    window->activateWindow();
    return WindowsUp;
}

void ClassMain::chooser(bool recentPage, bool grey)
{
    if (showChooser)
        showChooser(recentPage, grey);
    else
        m_main->fileMenu().showChooser(recentPage, grey);
}

void ClassMain::setMainPartsEnabled(bool enabled)
{
    // The menu actions are no child widgets of the window, so disabling the window does not reach
    // them. Parts disabled one by one stay disabled when their parent is enabled again, so both
    // directions must go through the same list.
    for (QMenu *menu : m_main->menus().top)
        menu->menuAction()->setEnabled(enabled);
    m_main->toolBar().bar()->setEnabled(enabled);
    m_main->mainText()->setEnabled(enabled);
    m_main->setEnabled(enabled);
}

ClassMain::Result ClassMain::ParseCommandLine(const QString &argument)
{
    splashStatus(QStringLiteral("ｺﾏﾝﾄﾞﾗｲﾝ解析中..."));
    if (CommandLine::isUsageRequest(argument)) {
        TopFrm::unload();
        m_busy.reset();
        NoticeBox::show(nullptr, NoticeBox::NoIcon, AppVersion::title(), CommandLine::usageText());
        return OneShotDone;
    }
    const CommandLine::StartMode mode = CommandLine::startMode(argument);

    // The holder comes first because the window's constructor takes its pointer.
    m_menus = std::make_unique<ClickMenH>();
    m_main = std::make_unique<HTMLfrm>(m_ini, m_menus.get());
    if (m_splashShown) {
        splashStatus(QStringLiteral("設定 復元開始..."));
        // processEvents runs below while the window is still being filled; disabled parts keep
        // clicks and keys out until then.
        setMainPartsEnabled(false);
    }
    if (!m_main->Form_Load([this](const QString &step) { splashStatus(step); })) {
        const Result refused =
            refuse(StartupChecks::brokenSettingsTitle(), StartupChecks::brokenSettingsText());
        // With the half-loaded window gone, takeMainWindow gives null after a refusal.
        m_main.reset();
        return refused;
    }
    m_main->show();
    if (m_splashShown) {
        splashStatus(QStringLiteral("HTMLﾂｰﾙ 復元中..."));
        QCoreApplication::processEvents();
        // Reading every candidate list now, under the splash, spares the
        // wait at the first "<".
        m_main->completion().popup();
        // The splash goes before the parts are enabled, and the events in between can already
        // include the closing of the window, which Main checks for.
        TopFrm::unload();
        QCoreApplication::processEvents();
        setMainPartsEnabled(true);
    }

    // What follows may wait for the user. Main resets m_busy once more, which does nothing when it
    // is already empty.
    m_busy.reset();
    switch (mode) {
    case CommandLine::Empty:
        // Without an argument the chooser depends on the setting and gets grey as false; the two
        // switches below open it regardless and pass true.
        if (MainSettingKeys(*m_settings).int16(SettingId::WinF) != 0)
            chooser(true, false);
        break;
    case CommandLine::NewPage:
    case CommandLine::RecentPage:
        chooser(mode == CommandLine::RecentPage, true);
        break;
    case CommandLine::Invalid:
        NoticeBox::show(m_main.get(), NoticeBox::Warning, CommandLine::invalidSwitchTitle(),
                        CommandLine::invalidSwitchText(argument));
        break;
    case CommandLine::Document:
        // A folder would end in the Open dialog, or in nothing at all where
        // the desktop shows no dialog: the user is told instead.
        if (QFileInfo(argument).isDir()) {
            const QString text = StartupChecks::folderAsDocumentText(argument);
            NoticeBox::show(m_main.get(), NoticeBox::Warning, QStringLiteral("開く ") + AppVersion::title(),
                            text);
            Documents::WriteErrorLog(text, QString());
        } else if (openDocument)
            openDocument(argument);
        else
            m_main->fileMenu().openDocument(argument);
        break;
    }
    // An unknown switch or a folder still counts as a successful start: the editor stays open
    // without that document.
    return WindowsUp;
}
