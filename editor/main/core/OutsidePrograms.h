#pragma once

#include <QString>

// The three outside programs the user registers in [PrgReg] "PrgReg0" to
// "PrgReg2": one default table for the menu labels and the runner, and the
// texts that go with them.
class OutsidePrograms
{
public:
    static constexpr int count() { return 3; }

    // The settings key of entry n ("PrgReg0").
    static QString key(int n);
    // The value an entry has while its key is missing: the program folder's
    // Delvox with the document, the desktop's file manager on its folder,
    // nothing.
    static QString defaultValue(int n, const QString &programFolder);
    // Whether a value names a program at all ("" and "(なし)" do not).
    static bool isRegistered(const QString &value);
    // The caption of the menu item: the command line, or "(未登録)".
    static QString label(const QString &value);
    // The folder handed over for "%DIR%": the document's folder with a
    // trailing slash.
    static QString folderOf(const QString &documentPath);

    static QString notRegisteredText(int n);
    static QString startFailureText(const QString &value);
};
