// An input-method plug-in for the tests, loaded with QT_IM_MODULE=qvtestim.
// It behaves as the ibus plug-in with Mozc does where our editing box must
// cope with it:
// - The plug-in remembers the last composition the box was shown, even one
//   that was cancelled by an empty one, and commits that text when Qt asks
//   it to commit (focus changes, clicks on the composition); reset() forgets
//   it.
// - Both then reset the engine. An engine still composing gives up its
//   composition by committing it: a moment later, over the message bus, the
//   box gets an empty event (the composition hidden) and that commit.
// - When the X server moves the focus to another program's window, that
//   program's input context takes the engine, which hides the composition
//   and gives it up: the box gets an empty event before Qt hears of the
//   deactivation, and nothing is left for Qt to commit.

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMetaObject>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>
#include <QPointer>

#include <utility>

#include <xcb/xcb.h>

namespace {

class FakeInputContext : public QPlatformInputContext, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Created while the application object is being built: it is there to
    // be watched.
    FakeInputContext()
    {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool isValid() const override { return true; }

    void reset() override
    {
        m_remembered.clear();
        resetEngine();
    }

    void commit() override
    {
        const QString text = m_remembered;
        m_remembered.clear();
        QObject *focus = QGuiApplication::focusObject();
        if (!focus)
            return;
        const QString composing = m_composing;
        if (!text.isEmpty())
            send(focus, text);
        m_composing = composing;
        resetEngine();
    }

    void invokeAction(QInputMethod::Action action, int) override
    {
        if (action == QInputMethod::Click)
            commit();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto *input = static_cast<QInputMethodEvent *>(event);
            if (!input->commitString().isEmpty())
                m_remembered.clear();
            else if (!input->preeditString().isEmpty())
                m_remembered = input->preeditString();
            m_composing = input->preeditString();
            m_shownIn = watched;
        }
        return QPlatformInputContext::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (eventType == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_FOCUS_OUT) {
            m_remembered.clear();
            if (!std::exchange(m_composing, QString()).isEmpty() && m_shownIn) {
                QInputMethodEvent hidden;
                QCoreApplication::sendEvent(m_shownIn, &hidden);
            }
        }
        return false;
    }

private:
    static void send(QObject *target, const QString &committed)
    {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QCoreApplication::sendEvent(target, &event);
    }

    void resetEngine()
    {
        const QString composing = std::exchange(m_composing, QString());
        if (composing.isEmpty())
            return;
        QMetaObject::invokeMethod(
            this,
            [composing] {
                QObject *focus = QGuiApplication::focusObject();
                if (!focus)
                    return;
                QInputMethodEvent hidden;
                QCoreApplication::sendEvent(focus, &hidden);
                send(focus, composing);
            },
            Qt::QueuedConnection);
    }

    QString m_remembered;
    // What the engine composes: the last composition the box was shown,
    // until a commit or an empty one; and where it was shown.
    QString m_composing;
    QPointer<QObject> m_shownIn;
};

} // namespace

class FakeInputContextPlugin : public QPlatformInputContextPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "qvtestim.json")
public:
    QPlatformInputContext *create(const QString &key, const QStringList &) override
    {
        return key == QLatin1String("qvtestim") ? new FakeInputContext : nullptr;
    }
};

#include "FakeInputContext.moc"
