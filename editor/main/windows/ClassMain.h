#pragma once

#include "BusyPointer.h"
#include "CommandLine.h"
#include "IniFiles.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ClickMenH;
class HTMLfrm;
class MainSettings;
class QWidget;

// The start-up object: checks the environment and the instance limit, runs
// a stand-alone mode or brings up the main window for the command line.
class ClassMain
{
public:
    // What Main answers.
    enum Result
    {
        Refused = -1,
        OneShotDone = 0,
        WindowsUp = 1
    };

    explicit ClassMain(IniFiles &ini);
    ~ClassMain();

    // Runs the start-up for the whole command line.
    Result Main(const QString &commLine);

    // The main window once it is up; nullptr before and in stand-alone modes.
    HTMLfrm *mainWindow() const { return m_main.get(); }
    // Gives the main window and the menu holder to the caller, who keeps
    // them alive for the life of the process.
    std::unique_ptr<HTMLfrm> takeMainWindow();
    std::unique_ptr<ClickMenH> takeMenuHolder();

    // The window of a stand-alone mode ("/CI ", "/CL ", "/DA ", "/AC "),
    // built by its owner from the switch's argument; a mode without one is
    // refused. The window ends the process when it closes.
    using StandAloneWindow = std::function<QWidget *(const QString &argument)>;
    static void registerStandAlone(CommandLine::StandAlone mode, StandAloneWindow create);

    // Replacements for the actions of the start modes, for tests: opening a
    // document (mode 100) and the start-up file chooser (modes 0, 200, 300;
    // recentPage selects its page, grey leaves [Setting] WinF alone). Unset,
    // the main window opens the document or shows its chooser.
    static std::function<void(const QString &path)> openDocument;
    static std::function<void(bool recentPage, bool grey)> showChooser;

private:
    Result refuse(const QString &title, const QString &text);
    Result runStandAlone(CommandLine::StandAlone mode, const QString &argument);
    Result ParseCommandLine(const QString &argument);
    void setMainPartsEnabled(bool enabled);
    void chooser(bool recentPage, bool grey);
    // Shows a start-up step on the splash while it is up.
    void splashStatus(const QString &text) const;

    IniFiles &m_ini;
    std::unique_ptr<MainSettings> m_settings;
    std::unique_ptr<ClickMenH> m_menus;
    std::unique_ptr<HTMLfrm> m_main;
    // The hourglass of the start-up; lowered for notices and before the
    // first document opens.
    std::optional<BusyPointer> m_busy;
    // Whether the splash is up for this start.
    bool m_splashShown = false;
};
