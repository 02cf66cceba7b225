/*
 * Wraps an inner button in a flat control that changes colour under the pointer. The event filter
 * sees the inner button's mouse events and starts the hot state; a timer then polls the pointer
 * and ends it. Mouse clicks, shortcut keys and Enter on the focused button all go through the
 * inner button's clicked signal, which is passed on as Click. Stored properties are applied
 * through the setters and collected again through the getters.
 */
#include "HotButton.h"

#include "ClassCommon.h"
#include "DLLModule.h"
#include "HotButtonFace.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QShortcut>

#include <cmath>

namespace {

// Milliseconds between two looks at the pointer, so the hot colour can outlast the pointer's
// leaving by about that long.
constexpr int HoverInterval = 50;
constexpr int FrameWidth = 3;
constexpr int StartFontSize = 9;

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

HotButton::HotButton(QWidget *parent)
    : QWidget(parent), m_command1(new HotButtonFace(this)), m_timer1(new QTimer(this))
{
    setAutoFillBackground(true);
    // Focus given to the control lands on the inner button, whose key events then pass through the
    // filter installed below.
    setFocusProxy(m_command1);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_command1->setText(QStringLiteral("Caption"));
    QFont font = m_command1->font();
    font.setPointSize(StartFontSize);
    m_command1->setFont(font);
    m_command1->installEventFilter(this);
    connect(m_command1, &QAbstractButton::clicked, this, [this] {
        if (m_command1->isEnabled())
            emit Click();
    });

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(HoverInterval);
    connect(m_timer1, &QTimer::timeout, this, &HotButton::checkPointer);
    paintColors(m_backColor, m_backColor);
}

QString HotButton::Caption() const
{
    return m_command1->text();
}

void HotButton::setCaption(const QString &caption)
{
    m_command1->setText(caption);
}

bool HotButton::Bold() const
{
    return m_command1->font().bold();
}

void HotButton::setBold(bool bold)
{
    QFont font = m_command1->font();
    font.setBold(bold);
    m_command1->setFont(font);
}

int HotButton::FontSize() const
{
    // Rounds a fractional size, so 9.75 reads back as 10. A font sized in pixels has no point size
    // and reads back as -1.
    return int(std::lrint(m_command1->font().pointSizeF()));
}

void HotButton::setFontSize(int points)
{
    if (points <= 0)
        return;
    QFont font = m_command1->font();
    font.setPointSize(points);
    m_command1->setFont(font);
}

// The shortcut belongs to the control but listens in its whole window. If two active shortcuts
// there share a key, Qt reports the press as ambiguous instead of activating one, and neither
// button is clicked.
QShortcut *HotButton::makeShortcut(Qt::Key key)
{
    auto *shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &HotButton::activateByKey);
    return shortcut;
}

void HotButton::setDefault2(bool on)
{
    // The shortcut pointers are themselves the stored state. Without this check, setting true
    // twice would leave the first pair alive beside the second and make the keys ambiguous.
    if (on == Default2())
        return;
    if (on) {
        // Qt tells the main Return key from the keypad's Enter key, so each needs its own
        // shortcut. The two are made and deleted together, which lets Default2 test just the
        // first.
        m_default2 = makeShortcut(Qt::Key_Return);
        m_default2Keypad = makeShortcut(Qt::Key_Enter);
    } else {
        delete m_default2;
        delete m_default2Keypad;
        m_default2 = m_default2Keypad = nullptr;
    }
}

void HotButton::setCancel2(bool on)
{
    if (on == Cancel2())
        return;
    if (on) {
        m_cancel2 = makeShortcut(Qt::Key_Escape);
    } else {
        delete m_cancel2;
        m_cancel2 = nullptr;
    }
}

void HotButton::activateByKey()
{
    // click() would also work on a hidden button, so visibility has to be checked here.
    if (m_command1->isEnabled() && m_command1->isVisible())
        m_command1->click();
}

QString HotButton::ToolTipText2() const
{
    return m_command1->toolTip();
}

void HotButton::setToolTipText2(const QString &text)
{
    m_command1->setToolTip(text);
}

bool HotButton::Enabled() const
{
    // Asks for the state relative to the parent: a button inside a disabled dialog still reports
    // true, and the dialog's state does not get into the stored properties.
    return isEnabledTo(parentWidget());
}

void HotButton::setBackColor(quint32 color)
{
    m_backColor = color;
    // The timer is left alone, so a hot button keeps this colour until the pointer has left and
    // come back.
    paintColors(color, color);
}

void HotButton::setPicture(const QPixmap &picture)
{
    // The picture is kept unmasked, so that a later change of the mask settings can start from the
    // full picture and writeProperties stores it whole.
    m_picture = picture;
    applyPicture();
}

void HotButton::setUseMaskColor(bool on)
{
    m_useMaskColor = on;
    applyPicture();
}

void HotButton::setMaskColor(quint32 color)
{
    m_maskColor = color;
    applyPicture();
}

void HotButton::applyPicture()
{
    m_command1->setPicture(m_picture, m_useMaskColor, OleColor::toColor(m_maskColor));
}

void HotButton::readProperties(const QVariantMap &bag)
{
    // Keys absent from the bag arrive as defaults, so every setter runs and old values are
    // replaced. The picture is rebuilt by each of the last three setters; only the last one sees
    // all three new values.
    const HotButtonProperties p = HotButtonProperties::fromBag(bag);
    setCaption(p.Caption);
    setBold(p.Bold);
    setFontSize(p.FontSize);
    setDefault2(p.Default2);
    setCancel2(p.Cancel2);
    setToolTipText2(p.ToolTipText2);
    setEnabled(p.Enabled);
    setBackColor(p.BackColor);
    setPointColor(p.PointColor);
    setOutRectangle(p.OutRectangle);
    setPicture(p.Picture);
    setMaskColor(p.MaskColor);
    setUseMaskColor(p.UseMaskColor);
}

QVariantMap HotButton::writeProperties() const
{
    HotButtonProperties p;
    p.Caption = Caption();
    p.Bold = Bold();
    p.FontSize = FontSize();
    p.Default2 = Default2();
    p.Cancel2 = Cancel2();
    p.ToolTipText2 = ToolTipText2();
    p.Enabled = Enabled();
    p.BackColor = m_backColor;
    p.PointColor = m_pointColor;
    p.OutRectangle = m_outRectangle;
    p.Picture = m_picture;
    p.MaskColor = m_maskColor;
    p.UseMaskColor = m_useMaskColor;
    return p.toBag();
}

QSize HotButton::sizeHint() const
{
    return m_command1->sizeHint();
}

QSize HotButton::minimumSizeHint() const
{
    return m_command1->minimumSizeHint();
}

bool HotButton::event(QEvent *event)
{
    // The inner button asks for a new layout when its caption, font or
    // picture changes; the control's own size follows it.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

QAbstractButton *HotButton::innerButton() const
{
    return m_command1;
}

bool HotButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_command1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // A running timer means the button is hot already, which spares a repaint on every move.
        // Moves count as well as Enter, so the button can light up again without the pointer
        // leaving first.
        if (!m_timer1->isActive())
            showHot();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // While a mouse button is held, checkPointer keeps the hot look even if the pointer is
        // dragged outside. The second press of a double click arrives as its own event type, hence
        // both cases.
        m_pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    case QEvent::ShortcutOverride:
        // A button with the focus takes Enter itself, before any default button.
        if (isEnterKey(static_cast<QKeyEvent *>(event)))
            event->accept();
        break;
    case QEvent::KeyPress:
        if (isEnterKey(static_cast<QKeyEvent *>(event))) {
            activateByKey();
            // The key is used up here, so neither the inner button nor a surrounding dialog acts
            // on it again.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void HotButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_command1->setGeometry(rect());
    // The border of the inner button falls outside this shape, which is what
    // makes it flat.
    const ClassCommon c1;
    // The shape depends on the size and is set anew on each resize. At a width of 100 pixels it
    // spans 3 to 97, with the edges converted by ClassCommon first.
    const qint32 frameX = c1.ConvTwipX(FrameWidth);
    const qint32 frameY = c1.ConvTwipY(FrameWidth);
    DLLModule::SetWindowRectRgn(m_command1, frameX, frameY, c1.ConvTwipX(width()) - frameX,
                                c1.ConvTwipY(height()) - frameY);
}

void HotButton::showHot()
{
    paintColors(m_pointColor, m_outRectangle ? m_pointColor : m_backColor);
    // The running timer is what marks the button as hot, for isHot as well as for the event
    // filter.
    m_timer1->start();
}

void HotButton::showNormal()
{
    paintColors(m_backColor, m_backColor);
    m_timer1->stop();
}

// Runs on each timer tick. Polling also ends the hot look when no leave event comes, for example
// when another window now covers the button.
void HotButton::checkPointer()
{
    // The frame around the inner button lies outside its shape, so it counts
    // as outside here as well.
    if (QApplication::widgetAt(QCursor::pos()) != m_command1 && !m_pressed)
        showNormal();
}

void HotButton::paintColors(quint32 innerColor, quint32 frameColor)
{
    m_command1->setFaceColor(OleColor::toColor(innerColor));
    QPalette pal = palette();
    // The frame is the control's own background, which is painted because the constructor turned
    // on autoFillBackground.
    pal.setColor(QPalette::Window, OleColor::toColor(frameColor));
    setPalette(pal);
}
