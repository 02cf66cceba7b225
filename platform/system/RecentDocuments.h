#pragma once

#include <QDateTime>
#include <QString>

// The desktop's list of recently used documents: the freedesktop
// "recently-used.xbel" file that the file manager and the file dialogs of
// the desktop read. Adding a document keeps every other entry of the list
// as it was and replaces the file in one step, so that a reader never sees
// half a list.
class RecentDocuments
{
public:
    // $XDG_DATA_HOME/recently-used.xbel, ~/.local/share when it is unset.
    static QString defaultListPath();

    // Marks the file as used now by the program (application name and its
    // command line, as the desktop starts it again). An entry of the file is
    // refreshed, a new one is added. False when the file does not exist, or
    // when the list could not be read or written (an unreadable list is left
    // as it is).
    static bool add(const QString &filePath, const QString &application, const QString &command,
                    const QDateTime &when = QDateTime::currentDateTimeUtc(),
                    const QString &listPath = defaultListPath());
};
