#pragma once

#include "IniFiles.h"

#include <QRect>
#include <QString>

#include <optional>

class EditorSettings;

// The main window's own settings in the editor's settings file: read at
// start-up into the running settings and the values below, written back at a
// normal exit. A stored value that does not convert to its form (a word
// where a number is read, a number out of its range, an empty Boolean)
// means a broken file: the start-up readers answer nothing then, and the
// start stops before anything is written.
class MainSettings
{
public:
    // How the window is placed at start.
    enum class Placement
    {
        DefaultSize,
        Maximised,
        StoredRect
    };
    // The window's state at exit.
    enum class WindowState
    {
        Normal,
        Minimised,
        Maximised
    };

    // Values of the main window that do not live in the running settings.
    struct Window
    {
        QString FontName = QStringLiteral("ＭＳ ゴシック");
        double FontSize = 14;
        QString ColorLabel = QStringLiteral("00. ﾃﾞﾌｫﾙﾄ");
        double MenIcon = 1;
        QString StartUpWindow = QStringLiteral("DEFAULT");
        // Left, top, width and height in twips.
        double HTMLfrmLeft = 1000, HTMLfrmTop = 1000, HTMLfrmWidth = 9500, HTMLfrmHeight = 7200;
        // The folder that dialogs start in: the stored one when it exists.
        QString WorkingFolder;
        // [Bar] FileInfo: a click on a file in the folder pane shows its information.
        bool FileInfoOn = false;
    };

    // What the main window hands over at exit besides the running settings.
    struct ExitState
    {
        QString FontName;
        double FontSize = 14;
        bool DirPaneVisible = false;
        bool FileInfoOn = false;
        int DirectoryTreeWidth = 3000;
        WindowState State = WindowState::Normal;
        // Left, top, width and height in twips.
        QRectF RectTwips;
        // The folder that dialogs start in next time.
        QString WorkingFolder;
    };

    MainSettings(IniFiles &ini, QString settingsPath, QString programFolder);

    // The settings file this object reads and writes.
    QString path() const { return m_path; }
    QString programFolder() const { return m_programFolder; }
    // The file access this object reads and writes through.
    IniFiles &files() const { return m_ini; }

    // The default of [Setting] TrpString.
    static QString defaultTrpString();

    // Reads every key of the main window into the running settings and the answer;
    // nothing when a value is broken. The working folder is the stored one
    // when it exists, else documentsFolder.
    std::optional<Window> load(EditorSettings &values, const QString &documentsFolder);

    // Adds one to [Setting] Act and writes it back; the counter stops at its
    // largest value. Answers the value written, or nothing (and writes
    // nothing) when the stored count is broken.
    std::optional<qint16> countStart();

    // The placement at start for a [Setting] StartUpWindow value.
    static Placement startPlacement(const QString &startUpWindow);

    // Writes the exit keys in their order, then the placement.
    void store(const EditorSettings &values, const ExitState &exit);

    // The text read for a key, or its default.
    QString text(const QString &section, const QString &key, const QString &def);
    // The key as a 16-bit number, or the default when it is not one.
    qint16 int16(const QString &section, const QString &key, qint16 def);
    qint32 int32(const QString &section, const QString &key, qint32 def);
    double number(const QString &section, const QString &key, double def);
    bool boolean(const QString &section, const QString &key, bool def);
    // Writes one key; no value removes it.
    bool write(const QString &section, const QString &key, const QString &value);

private:
    void storePlacement(const ExitState &exit);

    IniFiles &m_ini;
    QString m_path;
    QString m_programFolder;
};
