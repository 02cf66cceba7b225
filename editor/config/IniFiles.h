#pragma once

#include <QString>

#include <optional>

// The settings-file access by full path that the editor's running program
// reads its settings through, so that tests may put a file-less one in
// place of the program's adapter over the shared settings services.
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
