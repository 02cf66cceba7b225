#pragma once

#include "IniFiles.h"

#include <functional>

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

    // Called once per process object, at the first write to the program's
    // own settings file that the file itself refused (read-only, a folder
    // that cannot be written, not a file), so that the user learns that the
    // settings are not kept. A write refused for its text (a line break, a
    // character CP932 cannot hold) is not the file's fault and reports
    // nothing.
    void setRefusalReporter(std::function<void(const QString &path)> reporter)
    {
        m_reporter = std::move(reporter);
    }

private:
    std::function<void(const QString &)> m_reporter;
    bool m_reported = false;
};
