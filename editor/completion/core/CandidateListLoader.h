#pragma once

#include "SettingKeys.h"

#include "CandidateRow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Builds every row of the completion pop-up from the candidate lists, the
// screen fonts, the favourites and the user dictionary, in the order the
// pop-up shows them, together with the switches read at the same time.
class CandidateListLoader
{
public:
    // A setting of the editor's settings file: the stored value, or the
    // key's default when the file lacks it.
    using SettingReader = std::function<QString(SettingId id)>;

    struct Input
    {
        QString dataFolder;       // folder holding SelectTAG.lib, Option.lib, Param.lib, FabStr.lib
        SettingReader setting;    // the editor's settings file; required
        QStringList screenFonts;  // installed font names, in the system's order
        int htmlNAVkeyB_AUTO = 1; // the main window's copy of that setting
    };

    struct Result
    {
        std::vector<CandidateRow> rows;
        // False when a step failed (a switch that is not a number): the rows
        // read so far stay, the rest of the load and the switches are skipped
        // and no mode may be marked.
        bool complete = false;
        bool reEditAfterInsert = false; // [Setting] htmlReEdit_AUTO
        bool incrementalSearch = false; // [Setting] AutTag exactly 1
        bool hintAfterInsert = false;   // htmlNAVkeyB_AUTO exactly 1
    };

    static Result load(const Input &input);

    // Rows of the three candidate list files alone (steps without switches).
    static void appendTags(std::vector<CandidateRow> &rows, const QString &path);
    static void appendAttributes(std::vector<CandidateRow> &rows, const QString &path);
    static void appendValues(std::vector<CandidateRow> &rows, const QString &path);

    // The row kind of an Option.lib name: "!!" keyword, "on" (exact case)
    // event handler, anything else attribute.
    static RowKind attributeKind(const QString &name);
};
