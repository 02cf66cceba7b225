#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

// Gathers the warnings that this process writes while the object lives, each
// as "category: message"; debug and info lines are left out. Messages still
// reach the handler that was installed before, so a failing test shows them.
class LogLines
{
public:
    LogLines()
    {
        QMutexLocker lock(&mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines()
    {
        QMutexLocker lock(&mutex());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    // The warnings of one category, in the order written.
    QStringList of(const QString &category) const
    {
        QMutexLocker lock(&mutex());
        QStringList found;
        const QString prefix = category + QStringLiteral(": ");
        for (const QString &line : m_lines) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageHandler previous = nullptr;
        {
            QMutexLocker lock(&mutex());
            LogLines *self = current();
            if (!self)
                return;
            previous = self->m_previous;
            if (type == QtWarningMsg || type == QtCriticalMsg) {
                self->m_lines << QString::fromLatin1(context.category ? context.category : "default") +
                                     QStringLiteral(": ") + message;
            }
        }
        if (previous)
            previous(type, context, message);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static LogLines *&current()
    {
        static LogLines *c = nullptr;
        return c;
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};
