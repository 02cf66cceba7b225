#pragma once

#include <QString>

#include <optional>

// The conversions between what the settings dialog's boxes hold and what
// the settings file stores.
class SettingValues
{
public:
    // Largest value of a window rectangle field, in twips.
    static constexpr int MaxRectTwips = 15000;

    // The whole number typed into a window rectangle field when it is one
    // within 0..MaxRectTwips (blanks around it allowed); nothing otherwise,
    // so that a text that is not a number never reaches the file.
    static std::optional<int> rectField(const QString &typed);

    // The text the backup-folder box shows for no backup.
    static QString noBackup();
    // True when the stored or typed backup folder means no backup: "(なし)",
    // "Null", "(null)" or empty, in any letter case.
    static bool isNoBackup(const QString &folder);
    // The text the backup-folder box shows for a stored value.
    static QString backupFolderShown(const QString &folder);
    // What the backup-folder box keeps when it loses the focus: no backup in
    // its one spelling, else the folder ending in exactly one "/" (one typed
    // "/" at the end is kept, not doubled). Whether it exists is not asked.
    static QString backupFolderRepaired(const QString &typed);
    // What the user file filter box keeps when it loses the focus: an
    // emptied box takes the short filter of text and page files.
    static QString userFilterRepaired(const QString &typed);

    // The value stored for the instance limit typed into its box: nothing
    // when the number is 0 or less or no number, "99" when it is 100 or
    // more, the typed text otherwise.
    static std::optional<QString> instanceLimit(const QString &typed);

    // Whether a typed text reads as a number (blanks around it allowed).
    static bool isNumeric(const QString &typed);

    // The style shown beside the font sample.
    static QString fontStyleText(bool bold, bool italic);
    // The whole point size a font dialog opens at for a shown size: the
    // nearest, a half going to the even neighbour.
    static int fontDialogSize(double shown);
    // A font size as shown: a fraction keeps its decimal part.
    static QString fontSizeText(double size);

    // The description of the caret reaction speed, nothing for a value
    // outside 1..5.
    static std::optional<QString> reactionSpeedText(int value);
    // The main window's hint timer interval in milliseconds for a stored
    // reaction speed: 1 + 50 per step. A step below 0 counts as 0 and an
    // interval beyond what a timer takes is cut to the largest it takes,
    // so no stored number stops the timer.
    static int hintTimerInterval(double speed);

    // A switch's stored text for a check state, and back (a text that is
    // no number reads as the default).
    static QString switchText(bool on);
    static bool switchOn(const QString &text, bool def);
    // A switch read as on unless its text is exactly "0", as the caption's
    // full path and the document's opening switches are.
    static bool notZero(const QString &text);
    // A "True"/"False" switch: "True" in any letter case, blanks around
    // allowed, is on.
    static bool wordOn(const QString &text);
    // A Boolean as the running settings hold it: "True" or "False" in any
    // letter case, or a number that is on unless it is 0, blanks and tabs
    // around allowed; nothing for any other text (an empty one too), which
    // the start-up takes for a broken file.
    static std::optional<bool> truth(const QString &text);
    // The same read leniently: a text that is no Boolean reads as def.
    static bool truthOn(const QString &text, bool def);
};
