#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// A private copy of the built program folder for tests that run the real
// programs: they keep their settings files and logs beside themselves, so a
// test's files never reach the build's folder.
class ProgramFolder
{
public:
    // Copies every built program and data file into folder; false when the
    // programs are not built or the copy failed.
    bool copyTo(const QString &folder)
    {
        const QString built = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        if (built.isEmpty() || !QFileInfo(built).isDir() || !QDir().mkpath(folder))
            return false;
        m_path = folder;
        return QProcess::execute(QStringLiteral("cp"),
                                 {QStringLiteral("-a"), built + QStringLiteral("/."), folder}) == 0;
    }

    const QString &path() const { return m_path; }
    // A program or file of the copy.
    QString file(const QString &name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
};
