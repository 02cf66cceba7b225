#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

    // Starts a program of the copy in env, with a windows folder beside the
    // copy (where the editors keep their instance log).
    void start(QProcess &process, const QString &name, const QStringList &arguments,
               QProcessEnvironment env) const
    {
        env.insert(QStringLiteral("QUORVEL_WINDOWS_DIR"), m_path + QStringLiteral("-windows"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(file(name), arguments);
    }

private:
    QString m_path;
};
