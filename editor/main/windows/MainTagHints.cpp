/*
 * Drives the tag hint from a timer, from direct calls and from clicks on the hint label. The
 * public hint methods pass straight on to the controller, which decides about the hint, or to the
 * host, which draws it in the label. Each timer tick also writes the clock, so the hint speed sets
 * how often the clock is refreshed.
 */
#include "MainTagHints.h"

#include "DateTimeText.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "HintLabel.h"
#include "MainStatusBar.h"
#include "MainTagHintHost.h"
#include "SettingValues.h"
#include "TagHintController.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMainWindow>
#include <QTime>
#include <QTimer>

MainTagHints::MainTagHints(QMainWindow &window, EditControl *box, HintLabel *label, MainStatusBar &statusBar)
    : QObject(&window), m_window(window), m_box(box), m_label(label), m_statusBar(statusBar),
      m_timer(new QTimer(this)), m_host(std::make_unique<MainTagHintHost>(box, label)),
      m_controller(std::make_unique<TagHintController>(*m_host))
{
    m_timer->setObjectName(QStringLiteral("TimeP"));
    connect(m_timer, &QTimer::timeout, this, &MainTagHints::TimeP_Timer);
    m_label->installEventFilter(this);
}

// Defined here because the header only declares the host and controller types, and unique_ptr
// needs them complete to delete them. The controller, declared last, goes before the host it
// refers to.
MainTagHints::~MainTagHints() = default;

void MainTagHints::follow(const EditorSettings &settings)
{
    // Used once at the start and again by the connection below. It refers to the settings object,
    // whose destruction also ends the connection. Setting the interval does not start a stopped
    // timer.
    const auto takeSpeed = [this, &settings] {
        m_timer->setInterval(SettingValues::hintTimerInterval(settings.text(SettingId::ClTimer).toDouble()));
    };
    takeSpeed();
    connect(&settings, &EditorSettings::changed, this, [takeSpeed](SettingId id) {
        if (id == SettingId::ClTimer)
            takeSpeed();
    });
}

void MainTagHints::seTagHide()
{
    m_controller->seTagHide();
}

void MainTagHints::seTagHint()
{
    m_controller->seTagHint();
}

bool MainTagHints::seTagHintPriSet()
{
    return m_controller->seTagHintPriSet();
}

void MainTagHints::dismiss()
{
    m_controller->dismiss();
}

void MainTagHints::TipComments(const QString &Comments)
{
    m_host->tipComments(Comments);
}

void MainTagHints::TipCommentsReset(bool ParamReset)
{
    m_host->tipCommentsReset(ParamReset);
}

void MainTagHints::TimeP_Timer()
{
    // A minimized window skips both clock and hint; the first tick after it is restored brings the
    // clock up to date.
    if (m_window.isMinimized())
        return;
    m_statusBar.setText(5, DateTimeText::clockText(QTime::currentTime(), QLocale()));
    m_controller->timerTick(false, QApplication::focusWidget() == m_box);
}

bool MainTagHints::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed on after the dismissal, so the label gets its press as usual.
    if (watched == m_label && event->type() == QEvent::MouseButtonPress)
        dismiss();
    return QObject::eventFilter(watched, event);
}
