#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Real editor processes for end-to-end tests: started offscreen from a
// private copy of the built program, with the windows folder inside the
// test's own folder, and killed when the test is done with them.
class EditorProcesses
{
public:
    ~EditorProcesses() { killAll(); }

    // Copies the built program into folder/bin; false when it is not built.
    bool install(const QString &folder)
    {
        m_folder = folder;
        const QString built = qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QStringLiteral("/Quorvo");
        m_program = folder + QStringLiteral("/bin/Quorvo");
        return QFile::exists(built) && QDir().mkpath(folder + QStringLiteral("/bin")) &&
               QFile::copy(built, m_program) && QFile::setPermissions(m_program, QFile::permissions(built));
    }

    const QString &program() const { return m_program; }
    QProcess *first() const { return m_running.first(); }

    // Starts the installed program, or another copy of it.
    QProcess *start(const QStringList &arguments = {}, const QString &program = QString())
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUORVEL_NOTICE_TO_STDERR"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUORVEL_WINDOWS_DIR"), m_folder + QStringLiteral("/windows"));
        p->setProcessEnvironment(env);
        p->start(program.isEmpty() ? m_program : program, arguments);
        m_running.append(p);
        return p;
    }

    void killAll()
    {
        for (QProcess *p : m_running) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        m_running.clear();
    }

private:
    QString m_folder;
    QString m_program;
    QList<QProcess *> m_running;
};
