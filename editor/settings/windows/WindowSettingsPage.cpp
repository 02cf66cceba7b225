/*
 * Edits how the window is placed at start-up: one of several options and, for the fixed one, a
 * rectangle in twips. The four text fields are the hub: bars, pad buttons, the model's mouse and
 * the current-window button write into them, and their change signal runs WinText_Change, which
 * normalises the text, moves the bars and redraws the model. load() ends by copying option and
 * fields, and store() writes them only if they differ from that copy. The slider's scale is
 * written separately, outside this comparison.
 */
#include "WindowSettingsPage.h"

#include "SettingsHost.h"
#include "StartupWindowModel.h"
#include "WindowModelView.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;
// Width, height, left, top is the order of m_fields, of rectangleToStore() and of
// NowWinSetCommand_Click as well; changing it in one place alone would mix up the stored values.
constexpr SettingId kRectKeys[] = {SettingId::HTMLfrmWidth, SettingId::HTMLfrmHeight, SettingId::HTMLfrmLeft,
                                   SettingId::HTMLfrmTop};

// The field each bar writes: Scr(0) left, Scr(1) width, Scr2(0) top, Scr2(1) height.
constexpr int kBarField[4] = {2, 0, 3, 1};

} // namespace

WindowSettingsPage::WindowSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    const QString captions[] = {QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了時のｳｨﾝﾄﾞｳ位置．ｻｲｽﾞを復元"),
                                QStringLiteral("ﾃﾞﾌｫﾙﾄで表示"), QStringLiteral("ﾗﾝﾀﾞﾑで表示"),
                                QStringLiteral("常に表示位置．ｻｲｽﾞを固定"), QStringLiteral("常に最大化表示")};
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(captions[i], this);
        m_options[i]->setObjectName(QStringLiteral("OptW_%1").arg(i));
        group->addButton(m_options[i], i);
        column()->addWidget(m_options[i]);
        // Switching options toggles two buttons, the old one off and the new one on; the test
        // makes OptW_Click run once, when the new choice is in place.
        connect(m_options[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OptW_Click();
        });
    }
    // The user cannot pick this option, but load() can still check it when the stored code calls
    // for it.
    m_options[StartupWindowModel::Random]->setEnabled(false);

    m_sizeFrame = new QGroupBox(QStringLiteral("復元ｻｲｽﾞ．位置"), this);
    m_sizeFrame->setObjectName(QStringLiteral("SizeFrame"));
    auto *grid = new QGridLayout(m_sizeFrame);
    const QString fieldLabels[] = {QStringLiteral("幅："), QStringLiteral("高さ："), QStringLiteral("X："),
                                   QStringLiteral("Y：")};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(fieldLabels[i], m_sizeFrame);
        label->setObjectName(QStringLiteral("LabelS_%1").arg(i));
        m_fields[i] = new QLineEdit(QStringLiteral("0"), m_sizeFrame);
        m_fields[i]->setObjectName(QStringLiteral("WinText_%1").arg(i));
        m_fields[i]->setMaxLength(10);
        m_fields[i]->setAlignment(Qt::AlignRight);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_fields[i], i, 1);
        // What is gathered in m_rectControls is switched on and off as one by OptW_Click, so a new
        // rectangle control belongs in it too.
        m_rectControls << label << m_fields[i];
        connect(m_fields[i], &QLineEdit::textChanged, this, [this, i] { WinText_Change(i); });
    }
    const QString barLabels[] = {QStringLiteral("X："), QStringLiteral("幅："), QStringLiteral("Y:"),
                                 QStringLiteral("高さ:")};
    const QString barNames[] = {QStringLiteral("Scr_0"), QStringLiteral("Scr_1"), QStringLiteral("Scr2_0"),
                                QStringLiteral("Scr2_1")};
    for (int i = 0; i < 4; ++i) {
        m_bars[i] = new QScrollBar(i < 2 ? Qt::Horizontal : Qt::Vertical, m_sizeFrame);
        m_bars[i]->setObjectName(barNames[i]);
        m_bars[i]->setRange(0, 15000);
        auto *label = new QLabel(barLabels[i], m_sizeFrame);
        grid->addWidget(label, 4 + i, 0);
        grid->addWidget(m_bars[i], 4 + i, 1);
        m_rectControls << label << m_bars[i];
        // A bar does not draw; it writes its field, whose change handler does the rest.
        connect(m_bars[i], &QScrollBar::valueChanged, this,
                [this, i](int value) { setField(kBarField[i], QString::number(value)); });
    }
    auto *pad = new QGridLayout;
    // Here x is the row and y the column: button 0 sits in the centre, 1 top left, 2 bottom left,
    // 3 top right and 4 bottom right. The index is also what padPosition receives.
    const QPoint padPlaces[] = {{1, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (int i = 0; i < 5; ++i) {
        m_pad[i] = new QPushButton(m_sizeFrame);
        m_pad[i]->setObjectName(QStringLiteral("Switch_%1").arg(i));
        m_pad[i]->setFixedSize(16, 16);
        pad->addWidget(m_pad[i], padPlaces[i].x(), padPlaces[i].y());
        connect(m_pad[i], &QPushButton::clicked, this, [this, i] { Switch_Click(i); });
    }
    grid->addLayout(pad, 0, 2, 3, 1);
    auto *nowWin = new QPushButton(QStringLiteral("現在の位置とｻｲｽﾞの取得"), m_sizeFrame);
    nowWin->setObjectName(QStringLiteral("NowWinSetCommand"));
    grid->addWidget(nowWin, 3, 2);
    m_rectControls << nowWin;
    connect(nowWin, &QPushButton::clicked, this, &WindowSettingsPage::NowWinSetCommand_Click);
    m_model = new WindowModelView(m_sizeFrame);
    grid->addWidget(m_model, 4, 2, 4, 1);
    connect(m_model, &WindowModelView::pressed, this, &WindowSettingsPage::PicS_MouseDown);
    connect(m_model, &WindowModelView::moved, this, &WindowSettingsPage::PicS_MouseMove);
    // Releasing any button ends the drag.
    connect(m_model, &WindowModelView::released, this, [this] { m_drag = false; });

    m_modeFrame = new QGroupBox(QStringLiteral("ﾓﾃﾞﾙ倍率："), m_sizeFrame);
    m_modeFrame->setObjectName(QStringLiteral("ModeFrame"));
    auto *mode = new QHBoxLayout(m_modeFrame);
    m_slider = new QSlider(Qt::Horizontal, m_modeFrame);
    m_slider->setObjectName(QStringLiteral("WinSli"));
    m_slider->setRange(StartupWindowModel::MinScale, StartupWindowModel::MaxScale);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    m_ratio = new QLabel(QStringLiteral("1/5"), m_modeFrame);
    m_ratio->setObjectName(QStringLiteral("BailituLabel"));
    mode->addWidget(m_slider);
    mode->addWidget(m_ratio);
    grid->addWidget(m_modeFrame, 8, 2);
    column()->addWidget(m_sizeFrame);
    column()->addStretch();

    // Moving the slider redraws; a click or the end of a drag also stores the scale.
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        // While the page is loading, setting the slider must neither draw from half-filled fields
        // nor write the scale back.
        if (this->context().loading)
            return;
        // During a drag the model follows without a write at each step; sliderReleased stores the
        // final scale.
        if (m_slider->isSliderDown())
            WinText_Change(0);
        else
            WinSli_Click();
    });
    connect(m_slider, &QSlider::sliderReleased, this, &WindowSettingsPage::WinSli_Click);

    m_sizeFrame->setEnabled(false);
}

int WindowSettingsPage::selectedOption() const
{
    for (int i = 0; i < 5; ++i) {
        if (m_options[i]->isChecked())
            return i;
    }
    // No option is checked, as before the first load.
    return -1;
}

int WindowSettingsPage::field(int index) const
{
    return StartupWindowModel::fieldValue(m_fields[index]->text());
}

int WindowSettingsPage::scale() const
{
    return m_slider->value();
}

QSizeF WindowSettingsPage::screenTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 stands in, which is 15360 by 11520 twips.
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return QSizeF(size) * kTwipsPerPixel;
}

void WindowSettingsPage::setField(int index, const QString &text)
{
    m_fields[index]->setText(text);
}

void WindowSettingsPage::load()
{
    SettingsPage::load();
    m_drag = false;
    bool ok = false;
    const int stored = file().read(SettingId::WinSli).trimmed().toInt(&ok);
    // A scale the slider cannot take leaves it and its label as designed.
    if (ok && stored >= StartupWindowModel::MinScale && stored <= StartupWindowModel::MaxScale) {
        m_slider->setValue(stored);
        m_ratio->setText(QStringLiteral("1/%1").arg(stored));
    }
    const QString code = file().read(SettingId::StartUpWindow);
    // The fields are filled before the option is checked, because OptW_Click looks at them and
    // would take the current window's rectangle if they were still zero.
    if (StartupWindowModel::readsRectangle(code)) {
        for (int i = 0; i < 4; ++i)
            setField(i, file().read(kRectKeys[i]));
    }
    m_options[StartupWindowModel::optionFor(code)]->setChecked(true);
    // Checking a button that was already checked emits nothing, so the handler is called directly
    // to bring the controls into line in that case too.
    OptW_Click();
    // The copy is taken last, so a rectangle OptW_Click filled in by itself does not count as a
    // change by the user.
    m_loadedOption = selectedOption();
    m_loadedFields.clear();
    for (QLineEdit *f : m_fields)
        m_loadedFields << f->text();
}

QStringList WindowSettingsPage::rectangleToStore()
{
    QStringList texts;
    // Only the fixed option stores what the fields say; the others store the rectangle the host
    // reports now.
    if (selectedOption() == StartupWindowModel::Fixed) {
        for (QLineEdit *f : m_fields)
            texts << f->text();
        return texts;
    }
    const QRectF rect = context().host.windowRectTwips();
    for (double v : {rect.width(), rect.height(), rect.left(), rect.top()})
        texts << QString::number(qRound64(v));
    return texts;
}

void WindowSettingsPage::store()
{
    SettingsPage::store();
    QStringList fields;
    for (QLineEdit *f : m_fields)
        fields << f->text();
    // Only a model or rectangle the user changed is stored.
    if (selectedOption() == m_loadedOption && fields == m_loadedFields)
        return;
    // Option and rectangle are written together, even if only one of them changed.
    file().write(SettingId::StartUpWindow,
                 StartupWindowModel::storedFor(selectedOption(), context().host.windowMaximised()));
    const QStringList rect = rectangleToStore();
    for (int i = 0; i < 4; ++i)
        file().write(kRectKeys[i], rect[i]);
}

void WindowSettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    // This reaches OptW_Click through the toggled signal. Fields and the loaded copy stay, so
    // store() notices if another option had been loaded.
    m_options[StartupWindowModel::Default]->setChecked(true);
}

void WindowSettingsPage::shown()
{
    if (selectedOption() == StartupWindowModel::Fixed)
        WinSli_Click();
}

void WindowSettingsPage::OptW_Click()
{
    const bool fixed = selectedOption() == StartupWindowModel::Fixed;
    m_sizeFrame->setEnabled(fixed);
    for (QWidget *w : m_rectControls)
        w->setEnabled(fixed);
    for (QPushButton *b : m_pad)
        b->setVisible(fixed);
    m_modeFrame->setEnabled(fixed);
    // For the other options the model is left blank, and the fields keep their text for a return
    // to the fixed one.
    if (!fixed) {
        m_model->clear();
        return;
    }
    // Fields that add up to 0 hold no usable rectangle, so the current window supplies one; the
    // field changes that follow then draw it.
    if (field(0) + field(1) + field(2) + field(3) == 0)
        NowWinSetCommand_Click();
    else
        WinText_Change(0);
}

void WindowSettingsPage::WinText_Change(int index)
{
    // Clearing first means no outdated window remains if the handler returns early.
    m_model->clear();
    const QString fixed = StartupWindowModel::fieldText(m_fields[index]->text());
    // Replacing the text runs this handler again from the start, and the nesting ends as soon as
    // fieldText returns its input unchanged.
    if (fixed != m_fields[index]->text()) {
        // The nested change handling draws.
        m_fields[index]->setText(fixed);
        return;
    }
    // A bar that moves writes its field in turn. Neither bar nor field signals when given what it
    // already holds, so the exchange ends once they agree.
    for (int i = 0; i < 4; ++i)
        m_bars[i]->setValue(field(kBarField[i]));
    m_ratio->setText(QStringLiteral("1/%1").arg(scale()));
    // The fields are read after the bars were set, so the drawing includes anything the bars wrote
    // back.
    const int w = field(0), h = field(1), l = field(2), t = field(3);
    const QSizeF screen = screenTwips();
    // Starting at -5, -5 pushes the left and top edges out of view. At scale 5 a screen of 15360
    // by 11520 twips ends at 3072, 2304.
    m_model->draw(StartupWindowModel::windowRect(w, h, l, t, scale()),
                  StartupWindowModel::titleBar(w, h, l, t, scale()),
                  QRectF(QPointF(-5, -5), QPointF(screen.width() / scale(), screen.height() / scale())));
}

void WindowSettingsPage::PicS_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton)
        return;
    // Multiplying by the scale turns model twips into screen twips: a press at 400 with scale 5
    // gives a left edge of 2000.
    setField(2, QString::number(qRound64(x * scale())));
    setField(3, QString::number(qRound64(y * scale())));
    // The new rectangle starts without size at the pressed point and grows with the moves; fields
    // 2 and 3 hold that point during the drag.
    setField(0, QStringLiteral("0"));
    setField(1, QStringLiteral("0"));
    m_drag = true;
}

void WindowSettingsPage::PicS_MouseMove(double x, double y)
{
    if (!m_drag || !StartupWindowModel::isDragStep(x, y))
        return;
    // The size is the pointer less the starting edge: with left at 2000 and scale 5, a pointer at
    // 1000 gives 5000 - 2000 = 3000.
    setField(0, QString::number(qRound64(x * scale()) - field(2)));
    setField(1, QString::number(qRound64(y * scale()) - field(3)));
}

void WindowSettingsPage::Switch_Click(int index)
{
    const QSizeF screen = screenTwips();
    const auto place =
        StartupWindowModel::padPosition(index, field(0), field(1), screen.width(), screen.height());
    // With no position for this button and size, the fields stay as they are.
    if (!place)
        return;
    setField(2, place->left);
    setField(3, place->top);
}

void WindowSettingsPage::NowWinSetCommand_Click()
{
    const QRectF rect = context().host.windowRectTwips();
    const double values[] = {rect.width(), rect.height(), rect.left(), rect.top()};
    // Each field that changes redraws the model, so no draw call is needed after the loop.
    for (int i = 0; i < 4; ++i)
        setField(i, QString::number(qRound64(values[i])));
}

void WindowSettingsPage::WinSli_Click()
{
    // The index 0 is only the field to normalise; the redraw and the ratio label cover the whole
    // rectangle and the new scale.
    WinText_Change(0);
    // The scale is written at once, without waiting for store().
    file().write(SettingId::WinSli, QString::number(scale()));
}
