// An input-method plug-in for the tests, loaded with QT_IM_MODULE=qvtestim.
// It behaves as the ibus plug-in does where our editing box must cope with
// it: it remembers the last composition the box was shown, even one that was
// cancelled by an empty one, and commits that text when Qt asks it to commit
// (focus changes, clicks); reset() forgets it.

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

namespace {

class FakeInputContext : public QPlatformInputContext
{
    Q_OBJECT
public:
    // Created while the application object is being built: it is there to
    // be watched.
    FakeInputContext() { QCoreApplication::instance()->installEventFilter(this); }

    bool isValid() const override { return true; }

    void reset() override { m_remembered.clear(); }

    void commit() override
    {
        const QString text = m_remembered;
        m_remembered.clear();
        QObject *focus = QGuiApplication::focusObject();
        if (text.isEmpty() || !focus)
            return;
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(focus, &event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto *input = static_cast<QInputMethodEvent *>(event);
            if (!input->commitString().isEmpty())
                m_remembered.clear();
            else if (!input->preeditString().isEmpty())
                m_remembered = input->preeditString();
        }
        return QPlatformInputContext::eventFilter(watched, event);
    }

private:
    QString m_remembered;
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
