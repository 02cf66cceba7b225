#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

// A program folder of the test's own, holding copies of files of the built
// one (QUORVEL_PROGRAM_BIN). The programs keep their settings beside
// themselves: a test that lets them write there works on such a copy, never
// on the build's program folder, which the install copies.
class ProgramFolderCopy
{
public:
    // Copies each file, named relative to the program folder; isValid() is
    // false when one could not be copied.
    explicit ProgramFolderCopy(const QStringList &files)
    {
        const QString built = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        m_valid = m_dir.isValid() && !built.isEmpty();
        for (const QString &file : files) {
            const QString copy = m_dir.filePath(file);
            m_valid = m_valid && QDir().mkpath(QFileInfo(copy).path()) &&
                      QFile::copy(built + QLatin1Char('/') + file, copy);
        }
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
