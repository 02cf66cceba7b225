#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The Send-To shortcuts of the tool set: one row per program with a mark
// that says whether its shortcut is wanted. The marks are read from the
// Send To folder when the rows are built; OK creates the shortcuts whose
// mark turned to wanted and deletes those whose mark turned to unwanted,
// and leaves every other entry of the folder alone. A shortcut is a
// symbolic link named as the row says, replaced in one step.
class SendToShortcuts
{
public:
    struct Row
    {
        QString mark;   // "○" wanted, "×" not wanted
        QString loaded; // the mark when the row was built
        QString name;   // the shortcut's file name in the folder
        QString description;
        QString folder; // the Send To folder
        QString target; // the program the shortcut starts
    };

    struct Outcome
    {
        QStringList created;
        QStringList deleted;
        // The shortcuts (or names) that could not be made or removed.
        QStringList failedToCreate;
        QStringList failedToDelete;
    };

    static QString wantedMark();
    static QString unwantedMark();

    // The six rows in their fixed order, marked by what folder holds now;
    // title is the editor's title, which names its own shortcut.
    static std::vector<Row> build(const QString &programFolder, const QString &folder, const QString &title);
    static Row makeRow(const QString &name, const QString &description, const QString &program,
                       const QString &programFolder, const QString &folder);

    // "○" becomes "×", anything else "○".
    static void flip(Row &row);
    // Every mark becomes "×".
    static void unmarkAll(std::vector<Row> &rows);
    // True when the mark differs from the one the row was built with.
    static bool changed(const Row &row) { return row.mark != row.loaded; }

    // Creates or deletes the shortcut of every changed row; the Send To
    // folder is made when it is missing.
    static Outcome apply(const std::vector<Row> &rows);
    // The message that tells the user what failed; "" when nothing did.
    static QString failureText(const Outcome &outcome);

    // The path of a row's shortcut; "" when the name would leave the folder
    // (empty, ".", "..", or holding "/").
    static QString shortcutPath(const Row &row);
};
