#pragma once

#include <QString>

// The three outside programs the user registers in [PrgReg] "PrgReg0" to
// "PrgReg2" and the texts that go with them. The menu labels and the runner
// read the entries with the settings table's defaults alike, so an item the
// menu offers also runs.
class OutsidePrograms
{
public:
    static constexpr int count() { return 3; }

    // Whether a value names a program at all ("" and "(なし)" do not).
    static bool isRegistered(const QString &value);
    // The caption of the menu item: the command line, or "(未登録)".
    static QString label(const QString &value);
    // The folder handed over for "%DIR%": the document's folder with a
    // trailing slash.
    static QString folderOf(const QString &documentPath);

    static QString notRegisteredText(int n);
    static QString startFailureText(const QString &value);
    // "ﾍﾟｲﾝﾄ" or "ﾜｰﾄﾞﾊﾟｯﾄﾞ" with neither a stored path nor a default
    // application of the desktop for its kind of documents.
    static QString noFixedProgramText(const QString &item, const QString &documents);
};
