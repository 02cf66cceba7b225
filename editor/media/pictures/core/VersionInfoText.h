#pragma once

#include <QString>

#include <functional>
#include <optional>

// The information text of the version window: the launch count, then one
// line for each outside library and each sibling program, telling whether
// it is there and which version it has. The archive and sound back-ends
// live elsewhere; they report their libraries through the hooks below, and
// a library nobody reports is shown as missing.
class VersionInfoText
{
public:
    // Archiver library numbers 1 to 7: the version text ("" when missing).
    static void setArchiverVersionHook(std::function<QString(int library)> hook);
    // The file name of archiver library number 1 to 7.
    static void setArchiverNameHook(std::function<QString(int library)> hook);
    // The MP3 library's version; nullopt when it is missing.
    static void setMp3VersionHook(std::function<std::optional<QString>()> hook);

    // The whole text. launchCount: [Setting] Act of the editor's settings.
    static QString build(const QString &launchCount);

    // The archiver file name of library number 1 to 7 from the table of the
    // set ("UNLHA32.DLL" ...), used when no hook names it.
    static QString defaultArchiverName(int library);

    // The contact address shown on the mail button (string resource 1076).
    static QString contactAddress();
    static constexpr int ContactResource = 1076;
};
