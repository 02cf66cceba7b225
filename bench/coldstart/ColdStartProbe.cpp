// Loaded into the real program by the cold-start benchmark: once the main
// window has been drawn in full, writes the moment (CLOCK_MONOTONIC
// nanoseconds) with the resident and peak memory and the number of threads
// to the file named by QV_PROBE_OUT, one "name value" a line, and ends the
// program.
//
// "Drawn in full" is what a user sees: the splash screen is gone, the main
// window is shown, exposed and enabled (it waits greyed out under the
// splash), it has been painted in that state, and the program's event loop
// has then nothing left to do, so that no queued layout or repaint is still
// to come. On X the moment is taken only after a round trip to the server,
// which has then taken in every picture the program sent before it.

#include "BenchSupport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#ifdef QV_PROBE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>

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
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
            auto *main = qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window());
            if (main && mainWindowReady(main)) {
                m_painted = true;
                // Runs when the event loop next waits: every paint and
                // update queued with this one has been done by then.
                connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                        &ColdStartProbe::report);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool mainWindowReady(const QMainWindow *main)
    {
        if (!main->isVisible() || !main->isEnabled() || !main->windowHandle() ||
            !main->windowHandle()->isExposed())
            return false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
            return window->isVisible() && window->windowType() == Qt::SplashScreen;
        });
    }

    static void syncWithDisplay()
    {
#ifdef QV_PROBE_XCB
        if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t *connection = x11->connection();
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
#endif
    }

    void report()
    {
        syncWithDisplay();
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
    bool m_painted = false;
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
