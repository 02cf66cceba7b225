#pragma once

#include <QString>

#include <optional>

// The settings-file access that the start-up, the main window and the
// instance log need, named by full path. The program's adapter forwards to
// the shared settings services; tests may put a file-less one in its place.
class IniFiles
{
public:
    virtual ~IniFiles() = default;

    // The value of the key, or def when the file, section or key is missing.
    virtual QString read(const QString &path, const QString &section, const QString &key,
                         const QString &def) = 0;

    // Writes the value; no value removes the key. False when it was refused.
    virtual bool write(const QString &path, const QString &section, const QString &key,
                       const std::optional<QString> &value) = 0;

    // Deletes the whole file; true also when there was none.
    virtual bool removeFile(const QString &path) = 0;
};
