/*
 * Lets the user compose an RGB colour from three parts and returns its code in ClassColorRetStr.
 * The horizontal scroll bars hold the values: spinners, typed numbers, the starting colour and a
 * pixel taken from the screen all go into them, and HScroll_Change then refreshes the spinner,
 * number box and sample. The sample box's text is what OK returns. m_typing and m_picking tell
 * HScroll_Change when to leave the number box or the focus alone. IniSet has to run before the
 * window is shown, as it loads the starting colour and clears the last result.
 */
#include "NSColor.h"

#include "ColorCode.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QColor PartColours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};

// Sets both pairs of roles because a line edit draws with Base and Text, while plain widgets use
// Window and WindowText.
void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

NSColor::NSColor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NSColor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *grid = new QGridLayout;
    const char16_t *captions[] = {u"&R：", u"&G：", u"&B："};
    const char *captionNames[] = {"Label1", "Label3", "Label2"};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(QString::fromUtf16(captions[i]), this);
        caption->setObjectName(QLatin1String(captionNames[i]));
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, PartColours[i]);
        caption->setPalette(palette);

        m_hScroll[i] = new QScrollBar(Qt::Horizontal, this);
        m_hScroll[i]->setObjectName(QStringLiteral("HScroll%1").arg(i));
        m_hScroll[i]->setRange(0, 255);
        m_hScroll[i]->setMinimumWidth(200);
        caption->setBuddy(m_hScroll[i]);

        m_label[i] = new QLineEdit(QStringLiteral("0"), this);
        m_label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        m_label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_label[i]->setValidator(new QIntValidator(0, 255, m_label[i]));
        m_label[i]->setFixedWidth(m_label[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                                  m_label[i]->sizeHint().height() / 2);
        m_label[i]->installEventFilter(this);
        paint(m_label[i], PartColours[i], Qt::white);

        // A spinner: its upper arrow counts up.
        m_upDoun[i] = new QScrollBar(Qt::Vertical, this);
        m_upDoun[i]->setObjectName(QStringLiteral("UpDoun%1").arg(i));
        m_upDoun[i]->setRange(0, 255);
        m_upDoun[i]->setInvertedAppearance(true);
        m_upDoun[i]->setInvertedControls(true);
        m_upDoun[i]->setFixedHeight(m_hScroll[i]->sizeHint().height() + 8);

        grid->addWidget(caption, i, 0);
        grid->addWidget(m_hScroll[i], i, 1);
        grid->addWidget(m_label[i], i, 2);
        grid->addWidget(m_upDoun[i], i, 3);
        connect(m_hScroll[i], &QScrollBar::valueChanged, this, [this, i] { HScroll_Change(i); });
        connect(m_upDoun[i], &QScrollBar::valueChanged, this, [this, i] { UpDoun_Change(i); });
        // textEdited is emitted for user input only, so the setText calls in HScroll_Change do not
        // come back into Label_Change.
        connect(m_label[i], &QLineEdit::textEdited, this,
                [this, i](const QString &typed) { Label_Change(i, typed); });
    }

    m_sLabel = new QLineEdit(QStringLiteral("#000000"), this);
    m_sLabel->setObjectName(QStringLiteral("SLabel"));
    m_sLabel->setReadOnly(true);
    m_sLabel->setAlignment(Qt::AlignCenter);
    paint(m_sLabel, Qt::black, Qt::white);

    m_screenButton = new QPushButton(QStringLiteral("ｽﾎﾟｲﾄ(&S)"), this);
    m_screenButton->setObjectName(QStringLiteral("ScreenPick"));
    m_screenButton->setAutoDefault(false);
    m_screenButton->setEnabled(screenReadable());
    connect(m_screenButton, &QPushButton::clicked, this, &NSColor::startScreenPick);

    const QString buttonCaptions[] = {QStringLiteral("&OK"), QStringLiteral("&Cancel")};
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_sLabel, 1);
    bottom->addWidget(m_screenButton);
    for (int i = 0; i < 2; ++i) {
        m_command[i] = new QPushButton(buttonCaptions[i], this);
        m_command[i]->setObjectName(QStringLiteral("Command%1").arg(i));
        connect(m_command[i], &QPushButton::clicked, this, [this, i] { Command_Click(i); });
        bottom->addWidget(m_command[i]);
    }
    m_command[0]->setDefault(true);
    m_command[1]->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // Taken once the layout is complete, since the size hint comes from it.
    setFixedSize(sizeHint());

    // Form_Load: the sliders start at 0, which the labels and sample show.
    for (QScrollBar *slider : m_hScroll)
        slider->setValue(0);
}

bool NSColor::screenReadable()
{
    // Only X11 hands out the screen's pixels; offscreen and native Wayland
    // answer nothing useful.
    return QGuiApplication::platformName() == u"xcb";
}

void NSColor::IniSet()
{
    setWindowTitle(ClassColorFrmCaption);
    const ColorCode::Parts parts = ColorCode::parts(ClassColorDefColor);
    // Cancelling does not touch the result, so it has to be empty from the start.
    ClassColorRetStr.clear();
    // A slider whose value differs emits valueChanged and refreshes the sample; one already at its
    // value needs no refresh.
    for (int i = 0; i < 3; ++i)
        m_hScroll[i]->setValue(parts[i]);
}

void NSColor::HScroll_Change(int part)
{
    const ColorCode::Parts parts{m_hScroll[0]->value(), m_hScroll[1]->value(), m_hScroll[2]->value()};
    {
        // Blocked so that the spinner does not answer with UpDoun_Change and write to the slider
        // again.
        const QSignalBlocker blocker(m_upDoun[part]);
        m_upDoun[part]->setValue(m_hScroll[part]->value());
    }
    // Typing 05 sets the slider to 5; without this test the box would turn into 5 under the user's
    // hands.
    if (m_typing != part)
        m_label[part]->setText(QString::number(m_hScroll[part]->value()));
    m_sLabel->setUpdatesEnabled(false);
    paint(m_sLabel, QColor(parts[0], parts[1], parts[2]), Qt::white);
    m_sLabel->setText(ColorCode::code(parts));
    m_sLabel->setUpdatesEnabled(true);
    m_sLabel->update();
    m_label[part]->update();
    // Using a part's spinner brings the focus to its slider; during typing that would pull the
    // cursor out of the box.
    if (!m_picking && m_typing != part && focusWidget() != m_hScroll[part])
        m_hScroll[part]->setFocus();
}

void NSColor::UpDoun_Change(int part)
{
    m_hScroll[part]->setValue(m_upDoun[part]->value());
    HScroll_Change(part);
}

void NSColor::Label_Change(int part, const QString &typed)
{
    bool ok = false;
    const int value = typed.toInt(&ok);
    // An emptied box fails the conversion and leaves the slider alone; eventFilter fills the box
    // again when it loses the focus.
    if (!ok)
        return;
    // The box lets a number above the range be typed on the way to another;
    // the part never leaves 0 to 255, and the box says so.
    if (value > 255)
        m_label[part]->setText(QStringLiteral("255"));
    // The slider's signal runs HScroll_Change inside setValue, so the mark is needed just for that
    // call, and -1 matches no part. For a typed 300 the box already reads 255, and setValue limits
    // the 300 to the slider's maximum of 255.
    m_typing = part;
    m_hScroll[part]->setValue(value);
    m_typing = -1;
}

bool NSColor::eventFilter(QObject *watched, QEvent *event)
{
    // A box left empty shows its part's value again.
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 3; ++i) {
            if (watched == m_label[i])
                m_label[i]->setText(QString::number(m_hScroll[i]->value()));
        }
    }
    // The event is passed on in either case, so the box still does its own work on losing the
    // focus.
    return QDialog::eventFilter(watched, event);
}

void NSColor::Command_Click(int index)
{
    if (index == 0) {
        // This text is the initial #000000 or the code HScroll_Change wrote last, so the result
        // matches the sample.
        ClassColorRetStr = m_sLabel->text();
        accept();
    } else {
        reject();
    }
}

void NSColor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Value changes made in IniSet move the focus to the slider changed last; this puts it back on
    // the first.
    m_hScroll[0]->setFocus();
}

void NSColor::startScreenPick()
{
    if (!screenReadable())
        return;
    m_picking = true;
    // The grabs bring the next click and Esc to this dialog wherever the pointer is;
    // finishScreenPick must release both, or other widgets get no input.
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
}

void NSColor::finishScreenPick()
{
    m_picking = false;
    releaseMouse();
    releaseKeyboard();
}

void NSColor::takeScreenColour(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return;
    // grabWindow counts from the screen's own corner: on a screen that starts at x 1920, a global
    // x of 2000 becomes 80.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull())
        return;
    const QColor colour = pixel.pixelColor(0, 0);
    const int values[] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i)
        m_hScroll[i]->setValue(values[i]);
}

void NSColor::mousePressEvent(QMouseEvent *event)
{
    if (!m_picking) {
        QDialog::mousePressEvent(event);
        return;
    }
    // Any button ends the pick, but only the left one takes a colour.
    finishScreenPick();
    if (event->button() == Qt::LeftButton)
        takeScreenColour(event->globalPosition().toPoint());
    // m_picking is already false when the colour is taken, so the slider changes move the focus;
    // this returns it to the button.
    m_screenButton->setFocus();
}

void NSColor::keyPressEvent(QKeyEvent *event)
{
    // Esc during a pick ends the pick alone; at other times QDialog handles it and closes the
    // window as a cancel.
    if (m_picking && event->key() == Qt::Key_Escape) {
        finishScreenPick();
        return;
    }
    QDialog::keyPressEvent(event);
}
