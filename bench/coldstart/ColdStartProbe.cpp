// Loaded into the real program by the cold-start benchmark: once the first
// window has been painted in full, writes the moment (CLOCK_MONOTONIC
// nanoseconds) with the resident and peak memory and the number of threads
// to the file named by QV_PROBE_OUT, one "name value" a line, and ends the
// program.

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

class ColdStartProbe : public QObject
{
public:
    ColdStartProbe() : m_out(qEnvironmentVariable("QV_PROBE_OUT"))
    {
        if (m_out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_seen && event->type() == QEvent::Paint && widget && widget->window()->isVisible()) {
            m_seen = true;
            // Runs once the whole window has been painted and shown.
            QTimer::singleShot(0, this, &ColdStartProbe::report);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        write("window-painted", BenchSupport::monotonicNs());
        write("resident-MiB", BenchSupport::statusMiB("VmRSS:"));
        write("peak-MiB", BenchSupport::peakMiB());
        write("threads",
              QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        m_out.close();
        ::_exit(0);
    }

    void write(const char *name, qint64 value)
    {
        m_out.write(QByteArray(name) + ' ' + QByteArray::number(value) + '\n');
    }

    QFile m_out;
    bool m_seen = false;
};

} // namespace

class ColdStartProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ColdStartProbe.json")
public:
    QObject *create(const QString &name, const QString &spec) override
    {
        Q_UNUSED(spec);
        if (name.compare(QLatin1String("quorvelcoldstartprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new ColdStartProbe;
    }
};

#include "ColdStartProbe.moc"
