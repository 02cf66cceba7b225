/*
 * Sets up the page for the picture tooltip: a preview with a draggable marker, the font lists, a
 * switch and the path of the picture. Values travel between controls and settings through the
 * bindings made in the constructor, with the marker's place bound as one record. ShowHintPicture
 * is the common path after loading, resetting and picking a file; it puts the marker at its
 * starting place, so load has to keep the stored place and set it again. The marker is a plain
 * label, and its mouse events are handled in eventFilter. Positions are stored in twips and shown
 * in pixels.
 */
#include "HintSettingsPage.h"

#include "CommonPaths.h"
#include "EditorSettings.h"
#include "ScrollPictureView.h"
#include "SettingsPickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;

// Both ends are included: numbers(20, 200, 10) gives 20, 30 and so on up to 200, 19 entries. The
// step must be positive, or the loop does not end.
QStringList numbers(int from, int to, int step)
{
    QStringList list;
    for (int n = from; n <= to; n += step)
        list << QString::number(n);
    return list;
}

} // namespace

HintSettingsPage::HintSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context), m_preview(new ScrollPictureView(this)), m_marker(new QLabel)
{
    m_preview->setObjectName(QStringLiteral("ScrollPictureView1"));
    column()->addWidget(m_preview, 1);
    m_marker->setObjectName(QStringLiteral("TipPictureText"));
    // The label was created without a parent; from here on the preview's visible area owns it.
    m_marker->setParent(m_preview->visibleArea());
    m_marker->setText(QStringLiteral("＊ﾋﾝﾄ表示位置\n　ﾄﾞﾗｯｸﾞ&ﾄﾞﾛｯﾌﾟで位置が変えられます"));
    m_marker->setStyleSheet(
        QStringLiteral("background: rgb(50,50,50); color: rgb(255,0,0); font: bold 9pt;"));
    m_marker->adjustSize();
    m_marker->installEventFilter(this);
    m_marker->hide();

    // The fill order of the lists: font, colour, size, style, wrap.
    auto *form = new QFormLayout;
    auto *font = addList(QStringLiteral("cmbHintFont"), {QStringLiteral("ＭＳ　ゴシッグ")}, form);
    font->setEnabled(false);
    auto *colour = addList(
        QStringLiteral("cmbHintColor"),
        {QStringLiteral("(Default)"), QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blur")},
        form);
    colour->setEnabled(false);
    m_size = addList(QStringLiteral("cmbHintSize"), numbers(8, 20, 1), form);
    m_style = addList(
        QStringLiteral("cmbHintStyle"),
        {QStringLiteral("標準"), QStringLiteral("太字"), QStringLiteral("斜体"), QStringLiteral("太字.斜体")},
        form);
    m_worp = addList(QStringLiteral("cmbHintWorp"), numbers(20, 200, 10), form);
    // The labels are matched to the form's rows by number, so they must keep the order in which
    // the lists were added. A sixth list without a label of its own would make the loop read past
    // the array.
    const QString labels[] = {QStringLiteral("ﾋﾝﾄﾌｫﾝﾄ："), QStringLiteral("ﾋﾝﾄﾌｫﾝﾄｶﾗｰ："),
                              QStringLiteral("ﾋﾝﾄﾌｫﾝﾄｻｲｽﾞ："), QStringLiteral("ﾋﾝﾄﾌｫﾝﾄｽﾀｲﾙ："),
                              QStringLiteral("ﾋﾝﾄの折り返し：")};
    for (int i = 0; i < form->rowCount(); ++i)
        form->setWidget(i, QFormLayout::LabelRole, new QLabel(labels[i], this));
    column()->addLayout(form);

    auto *explanation = new QLabel(this);
    explanation->setObjectName(QStringLiteral("Label20"));
    column()->addWidget(explanation);
    m_apply = addCheck(QStringLiteral("CheckE_27"), QStringLiteral("ｲﾒｰｼﾞﾂｰﾙﾁｯﾌﾟﾋﾝﾄを適応する"));
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("ｷｬﾗｸﾀｰﾌｧｲﾙ："), this));
    m_path = addText(QStringLiteral("CharPath"), pathRow);
    m_path->setReadOnly(true);
    auto *pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("ImgHintPicSelectCommand"));
    pathRow->addWidget(pick);
    column()->addLayout(pathRow);
    connect(pick, &QPushButton::clicked, this, &HintSettingsPage::ImgHintPicSelectCommand_Click);

    // Looked up once for the explanation, the switch and its setter, whereas ShowHintPicture asks
    // again each time.
    const bool library = regionLibraryFound();
    explanation->setText(QStringLiteral("ｲﾒｰｼﾞﾂｰﾙﾁｯﾌﾟﾋﾝﾄを適応するには\n"
                                        "領域ﾗｲﾌﾞﾗﾘ Rimcut.dll が必要です\n\n"
                                        "● Rimcut.dll は RGB 0 を透明色として扱うことができます\n"
                                        "● 読み込めるｲﾒｰｼﾞは BMP に限ります\n\n") +
                         (library ? QStringLiteral("○ Rimcut.dll はｲﾝｽﾄｰﾙ済みです")
                                  : QStringLiteral("○ Rimcut.dll はｲﾝｽﾄｰﾙされていません")));
    m_apply->setEnabled(library);
    // The preview is worked with only while the picture hint is applied.
    connect(m_apply, &QCheckBox::toggled, m_preview, &QWidget::setEnabled);

    EditorSettings &switches = values();
    bindValue(
        SettingId::IMGTint_IMGTint, checkGetter(m_apply),
        [this, library](const QString &v) {
            // Without the library the hint cannot be switched on.
            m_apply->setChecked(library && v.toInt() == 1);
        },
        QStringLiteral("0"));
    bindNumber(SettingId::IMGTint_FontSize, m_size, QStringLiteral("9"));
    bindNumber(SettingId::IMGTint_Worp, m_worp, std::nullopt);
    bindValue(
        SettingId::IMGTint_FontStyle, [this] { return QString::number(m_style->currentIndex()); },
        [this](const QString &v) {
            // A text that is no number gives 0 from toInt, and an index outside 0 to 3 falls back
            // to 0 as well, so unusable values select the first style.
            const int index = v.toInt();
            m_style->setCurrentIndex(index >= 0 && index <= 3 ? index : 0);
        },
        QStringLiteral("0"));
    bindValue(
        SettingId::IMGTint_IMGPath, [this] { return m_path->text(); },
        [this](const QString &v) { m_path->setText(v); },
        file().context().programFolder + QStringLiteral("/DataFiles/Brenquil_B.bmp"));
    // Left and top travel as one text such as "150,300". The first two functions read and write
    // the settings, the last two read and move the marker.
    bindRecord(
        [&switches] {
            return QStringLiteral("%1,%2")
                .arg(switches.number(SettingId::IMGTint_LEFT))
                .arg(switches.number(SettingId::IMGTint_TOP));
        },
        [&switches, &settings = file()](const QString &v) {
            // A qint16 holds up to 32767, which at 15 twips a pixel is enough for 2184 pixels. The
            // running values are set first and the file takes its text from them, so both hold the
            // same numbers.
            switches.setNumber(SettingId::IMGTint_LEFT, qint16(v.section(u',', 0, 0).toInt()));
            switches.setNumber(SettingId::IMGTint_TOP, qint16(v.section(u',', 1, 1).toInt()));
            settings.write(SettingId::IMGTint_LEFT, switches.text(SettingId::IMGTint_LEFT));
            settings.write(SettingId::IMGTint_TOP, switches.text(SettingId::IMGTint_TOP));
        },
        [this] {
            // Whole pixels make each value a multiple of 15: a marker at 10, 20 gives "150,300".
            return QStringLiteral("%1,%2")
                .arg(m_marker->x() * kTwipsPerPixel)
                .arg(m_marker->y() * kTwipsPerPixel);
        },
        [this](const QString &v) {
            moveMarkerTwips(v.section(u',', 0, 0).toInt(), v.section(u',', 1, 1).toInt());
        },
        std::nullopt);
}

// Unlike the style, the value here is the number itself and not the list position, so a list can
// get more entries without changing what older values mean.
void HintSettingsPage::bindNumber(SettingId id, QComboBox *list, std::optional<QString> def)
{
    // The entry equal to the stored number is selected; another number
    // selects none.
    bindValue(
        id, [list] { return list->currentText(); },
        [list](const QString &v) { list->setCurrentIndex(list->findText(v)); }, std::move(def));
}

bool HintSettingsPage::regionLibraryFound()
{
    QString name = QStringLiteral("Rimcut.dll");
    return CommonPaths().DLLCheckReturn(name);
}

void HintSettingsPage::load()
{
    SettingsPage::load();
    // The preview puts the marker at its start; the stored place follows.
    const QPoint stored = m_marker->pos();
    ShowHintPicture(m_path->text());
    m_marker->move(stored);
}

void HintSettingsPage::loadFinished()
{
    // A switch that was already in its loaded state sends no toggled signal, so the preview's
    // state is set directly here.
    m_preview->setEnabled(m_apply->isChecked());
}

void HintSettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    // The marker's record has no default, so its return to 150, 300 comes from this call, provided
    // the library is found and the picture can be read.
    ShowHintPicture(m_path->text());
}

void HintSettingsPage::moveMarkerTwips(int left, int top)
{
    // Integer division drops the part below a pixel: 157 twips become 10 pixels, which read back
    // as 150.
    m_marker->move(left / kTwipsPerPixel, top / kTwipsPerPixel);
}

void HintSettingsPage::ShowHintPicture(const QString &path)
{
    if (!regionLibraryFound()) {
        m_marker->hide();
        return;
    }
    m_preview->setDefaultCenter(false);
    const QImage picture = QImageReader(path).read();
    // An unreadable file leaves the earlier picture and the marker's place as they are.
    if (picture.isNull())
        return;
    m_preview->setPicture(picture);
    // A change of parent hides a widget and moves it to 0, 0, so placing and showing the marker
    // has to come afterwards.
    m_marker->setParent(m_preview->visibleArea());
    moveMarkerTwips(150, 300);
    m_marker->show();
    m_marker->raise();
}

bool HintSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_marker)
        return SettingsPage::eventFilter(watched, event);
    // The marker is dragged inside the preview with the left button.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Presses of other buttons are swallowed too, but start no drag.
        m_dragging = mouse->button() == Qt::LeftButton;
        m_dragFrom = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The gripped point stays under the mouse: a marker at 10, 20 gripped at 5, 5, with
            // the mouse now at 12, 9 inside the label, moves by 7, 4 to 17, 24.
            m_marker->move(m_marker->mapToParent(mouse->position().toPoint() - m_dragFrom));
        }
        return m_dragging;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        // Other events, painting among them, go on to the label.
        return false;
    }
}

void HintSettingsPage::ImgHintPicSelectCommand_Click()
{
    const auto chosen = SettingsPickers::file(window(), QStringLiteral("使用可能なｲﾒｰｼﾞ(*.bmp)|*.bmp"),
                                              QStringLiteral("ﾋﾝﾄﾐﾙﾈさんｷｬﾗｸﾀｰｲﾒｰｼﾞの選択"),
                                              SettingsPickers::startFolder(m_path->text(), 2), 1);
    if (!chosen)
        return;
    // The path box is read-only, so this picker is how the user changes it. The call below also
    // sends the marker back to its start if the picture can be read.
    m_path->setText(*chosen);
    ShowHintPicture(*chosen);
}
