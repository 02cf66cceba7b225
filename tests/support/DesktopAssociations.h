#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <unistd.h>

// A desktop of the test's own: the XDG folders point into a scratch folder,
// so the MIME database's associations are only those a test writes. Make it
// before anything reads those folders (GLib keeps them once read): a static
// object of the test file does.
class DesktopAssociations
{
public:
    DesktopAssociations()
    {
        const QByteArray work = qgetenv("QUORVEL_TEST_WORK");
        m_root = (work.isEmpty() ? QDir::tempPath() + QStringLiteral("/qv-desktop-%1").arg(getpid())
                                 : QFile::decodeName(work) + QStringLiteral("/desktop"));
        QDir(m_root).removeRecursively();
        QDir().mkpath(applications());
        QDir().mkpath(config());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root + QStringLiteral("/data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root + QStringLiteral("/system")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root + QStringLiteral("/etc")));
        qputenv("XDG_CURRENT_DESKTOP", "QuorvelTest");
    }
    ~DesktopAssociations() { QDir(m_root).removeRecursively(); }

    QString applications() const { return m_root + QStringLiteral("/data/applications"); }
    QString config() const { return m_root + QStringLiteral("/config"); }

    // An application whose desktop entry runs program and says it opens the type.
    bool addApplication(const QString &id, const QString &program, const QString &mimeType) const
    {
        return write(
            applications() + QLatin1Char('/') + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\" %f\nMimeType=%3;\n")
                .arg(id, program, mimeType)
                .toUtf8());
    }
    // The desktop's defaults, type and desktop entry id each.
    bool setDefaults(const QList<QPair<QString, QString>> &defaults) const
    {
        QByteArray list = "[Default Applications]\n";
        for (const auto &[type, id] : defaults)
            list += QStringLiteral("%1=%2;\n").arg(type, id).toUtf8();
        return write(config() + QStringLiteral("/mimeapps.list"), list);
    }

private:
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QString m_root;
};
