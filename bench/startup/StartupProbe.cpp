// Loaded into the real program by the start-up benchmark: notes when the
// document's text is first painted and when the editing box takes a typed
// key, answers the large-file question at once (noting how long it stood),
// and writes each moment as "name nanoseconds" (CLOCK_MONOTONIC) to the file
// named by QV_PROBE_OUT, with the peak memory. Then it ends the program.
// With QV_PROBE_ANSWER_ONLY set it only answers the question and notes the
// moments: the benchmark then watches the screen and types itself.

#include "BenchSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <ctime>
#include <unistd.h>

namespace {

qint64 nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class StartupProbe : public QObject
{
public:
    StartupProbe()
        : m_out(qEnvironmentVariable("QV_PROBE_OUT")),
          m_answerOnly(qEnvironmentVariableIsSet("QV_PROBE_ANSWER_ONLY"))
    {
        if (m_out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                answerYes(box);
        } else if (event->type() == QEvent::Paint && !m_box) {
            auto *box = watched->parent() ? qobject_cast<QPlainTextEdit *>(watched->parent()) : nullptr;
            if (box && box->viewport() == watched &&
                box->document()->firstBlock().text() ==
                    QLatin1String(BenchSupport::largeDocumentFirstLine())) {
                m_box = box;
                mark("paint-begins");
                // Runs once this paint is over.
                QTimer::singleShot(0, this, [this] {
                    mark("text-painted");
                    if (!m_answerOnly)
                        typeKey();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void mark(const char *what, qint64 value = -1)
    {
        m_out.write(QByteArray(what) + ' ' + QByteArray::number(value < 0 ? nowNs() : value) + '\n');
    }

    void answerYes(QMessageBox *box)
    {
        mark("question-shown");
        QTimer::singleShot(0, box, [this, box] {
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::YesRole) {
                    mark("question-answered");
                    button->click();
                    return;
                }
            }
        });
    }

    // The box accepts input once a typed key has reached its text.
    void typeKey()
    {
        const QString before = m_box->document()->firstBlock().text();
        QCoreApplication::postEvent(m_box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q"));
        QCoreApplication::postEvent(m_box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q"));
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, before] {
            if (m_box->document()->firstBlock().text() == before)
                return;
            // The key on the first lines shown, which may come before the
            // whole text is in.
            if (!m_keyShown) {
                m_keyShown = true;
                mark("key-shown");
            }
            if (m_box->document()->blockCount() < 1000)
                return;
            mark("input-accepted");
            mark("peak-MiB", BenchSupport::peakMiB());
            m_out.close();
            ::_exit(0);
        });
        poll->start(1);
    }

    QFile m_out;
    const bool m_answerOnly;
    QPlainTextEdit *m_box = nullptr;
    bool m_keyShown = false;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")
public:
    QObject *create(const QString &name, const QString &spec) override
    {
        Q_UNUSED(spec);
        if (name.compare(QLatin1String("quorvelstartupprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new StartupProbe;
    }
};

#include "StartupProbe.moc"
