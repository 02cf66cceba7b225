/*
 * Hosts the main tool bar while it floats. hold() takes the bar in, and closing stores the
 * window's place and asks by signal for docking unless the owner is closing too. The bar is only
 * borrowed, and the QPointer turns null if it is deleted elsewhere.
 */
#include "Toolbar1.h"

#include "AppVersion.h"
#include "MainSettingKeys.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QVBoxLayout>

Toolbar1::Toolbar1(MainSettings &settings, const QString &instanceMark, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_settings(settings)
{
    setWindowTitle(QStringLiteral("ToolBar for ") + AppVersion::title() + QStringLiteral(" (") +
                   instanceMark + QLatin1Char(')'));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MainSettingKeys keys(settings);
    move(Twips::toPixels(keys.int32(SettingId::Bar_Dkg_Left)),
         Twips::toPixels(keys.int32(SettingId::Bar_Dkg_Top)));
    resize(Twips::toPixels(4650), Twips::toPixels(435));
}

Toolbar1::~Toolbar1()
{
    // A widget deletes its children, so a bar still parented here is released first; one that has
    // moved on is left alone.
    if (m_bar && m_bar->parentWidget() == this)
        m_bar->setParent(nullptr);
}

void Toolbar1::hold(QToolBar *bar)
{
    m_bar = bar;
    bar->setParent(this);
    layout()->addWidget(bar);
    bar->show();
    // The original added 340 twips for the caption bar, which lies outside
    // the client area here.
    setFixedHeight(bar->sizeHint().height());
}

void Toolbar1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A second close request while closing has no further effect.
    if (m_closed)
        return;
    m_closed = true;
    MainSettingKeys keys(m_settings);
    // Stored in twips, the unit the constructor converts back.
    keys.writeInt(SettingId::Bar_Dkg_Top, Twips::fromPixels(y()));
    keys.writeInt(SettingId::Bar_Dkg_Left, Twips::fromPixels(x()));
    if (!m_ownerClosing)
        emit dockRequested();
}

void Toolbar1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // This event comes on losing activation too; only the gain is reported.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}
