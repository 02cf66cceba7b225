#pragma once

#include "IniFiles.h"

// The settings-file access of the running program, over the shared settings
// services. The program's own settings file is read through the 255-byte
// buffer of the settings readers, every other file through the 1023-byte one.
class ProgramIniFiles : public IniFiles
{
public:
    QString read(const QString &path, const QString &section, const QString &key,
                 const QString &def) override;
    bool write(const QString &path, const QString &section, const QString &key,
               const std::optional<QString> &value) override;
    bool removeFile(const QString &path) override;
};
