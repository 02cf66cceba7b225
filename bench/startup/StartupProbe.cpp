// Loaded into the real program by the start-up benchmark: notes when the
// document's text is first painted and when the editing box takes a typed
// key, answers the large-file question at once (noting how long it stood),
// and writes each moment as "name nanoseconds" (CLOCK_MONOTONIC) to the file
// named by QV_PROBE_OUT, with the peak memory. Then it ends the program.
// With QV_PROBE_WATCH_ONLY set it neither answers nor types: it notes the
// question's window ("question-window <X window id>") for the benchmark,
// which answers with a key on it, watches the screen and types itself.
//
// From the first paint of the text until the whole text is in, it asks for
// a repaint of one pixel of the box every few milliseconds and notes the
// longest time between two paints ("paint-gap-ms"): how long the window
// stood still while the rest of the document was read.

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

#include <algorithm>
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
          m_watchOnly(qEnvironmentVariableIsSet("QV_PROBE_WATCH_ONLY"))
    {
        if (m_out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                mark("question-shown");
                if (m_watchOnly)
                    mark("question-window", qint64(box->winId()));
                else
                    answerYes(box);
            }
        } else if (event->type() == QEvent::Hide && qobject_cast<QMessageBox *>(watched)) {
            mark("question-answered");
        } else if (event->type() == QEvent::Paint && m_box && watched == m_box->viewport()) {
            const qint64 now = nowNs();
            if (m_lastPaint > 0 && m_watching)
                m_longestGap = std::max(m_longestGap, now - m_lastPaint);
            m_lastPaint = now;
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
                    watchPaints();
                    if (!m_watchOnly)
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
        QTimer::singleShot(0, box, [box] {
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::YesRole) {
                    button->click();
                    return;
                }
            }
        });
    }

    // Asks for a tiny repaint every few milliseconds until the whole text
    // is in: a window whose thread is free paints each time.
    void watchPaints()
    {
        m_watching = true;
        m_lastPaint = nowNs();
        auto *ask = new QTimer(this);
        connect(ask, &QTimer::timeout, this, [this, ask] {
            if (m_box->document()->blockCount() >= 1000) {
                ask->stop();
                m_watching = false;
                mark("text-whole");
                mark("paint-gap-ms", m_longestGap / 1000000);
                return;
            }
            m_box->viewport()->update(QRect(0, 0, 1, 1));
        });
        ask->start(5);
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
            if (m_watching)
                mark("paint-gap-ms", m_longestGap / 1000000);
            mark("peak-MiB", BenchSupport::peakMiB());
            m_out.close();
            ::_exit(0);
        });
        poll->start(1);
    }

    QFile m_out;
    const bool m_watchOnly;
    QPlainTextEdit *m_box = nullptr;
    bool m_keyShown = false;
    bool m_watching = false;
    qint64 m_lastPaint = 0;
    qint64 m_longestGap = 0;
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
