#include "AAFrm.h"

#include "AsciiArtList.h"
#include "BusyPointer.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "HotButton.h"
#include "OleColor.h"
#include "StoredPlace.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

const StoredPlace Place(SettingId::AA_MAIN_FORM_LEFT, SettingId::AA_MAIN_FORM_TOP);

// Sizes in twips, as the palette was drawn. The title strip, the close
// button and the viewport grow or shrink from them to what the fonts of this
// desktop need, so that no text and no row is cut.
constexpr int ClientWidth = 6885;
constexpr int StripHeight = 165;
constexpr int CloseLeft = 6540;
constexpr int CloseWidth = 315;
constexpr int FrameGap = 15;
constexpr int FrameHeight = 1725;
constexpr int ScrollLeft = 6510;
constexpr int ScrollWidth = 315;
constexpr int ScrollShorter = 60;
constexpr int ButtonHeight = 460;
// One step of the scroll bar moves the canvas about this far, in whole rows.
constexpr int ScrollStep = 800;
// The flat button's frame and the room around its caption, in pixels.
constexpr int CloseFrame = 3;
constexpr int ClosePadding = 4;

// n rows of the given height nearest to the length in twips, at least one.
int wholeRows(int twips, int rowHeight)
{
    return qMax(1, qRound(double(Twips::toPixels(twips)) / rowHeight));
}

} // namespace

AAFrm::AAFrm(CompletionHost &host, const QString &mark, const QString &dataFile, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_host(host)
{
    setObjectName(QStringLiteral("AAFrm"));
    const BusyPointer busy;
    m_title = QStringLiteral("AsciiArtPalette for Quorvel (%1) ").arg(mark.right(3));
    setWindowTitle(m_title.trimmed());

    auto *strip = new QLabel(m_title, this);
    strip->setObjectName(QStringLiteral("PicMov"));
    QFont stripFont = strip->font();
    stripFont.setPointSize(9);
    strip->setFont(stripFont);
    strip->setAutoFillBackground(true);
    QPalette stripColours = strip->palette();
    stripColours.setColor(QPalette::Window, QColor(0, 0, 128));
    stripColours.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(stripColours);
    strip->installEventFilter(this);
    m_picMov = strip;

    m_hotButton2 = new HotButton(this);
    m_hotButton2->setObjectName(QStringLiteral("HotButton2"));
    m_hotButton2->setCaption(QStringLiteral("閉じる"));
    m_hotButton2->setFontSize(stripFont.pointSize());
    connect(m_hotButton2, &HotButton::Click, this, [this] {
        hide();
        emit hiddenByUser();
    });

    m_mainFrame = new QWidget(this);
    m_mainFrame->setObjectName(QStringLiteral("MainFrame"));
    m_aaFrame = new QWidget(m_mainFrame);
    m_aaFrame->setObjectName(QStringLiteral("AaFrame"));
    m_vScroll1 = new QScrollBar(Qt::Vertical, m_mainFrame);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    connect(m_vScroll1, &QScrollBar::valueChanged, this, &AAFrm::VScroll1_Change);
    m_listView1 = new QListWidget(m_aaFrame);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows start at the list's top edge, so that the viewport and the scroll
    // steps hold whole rows.
    m_listView1->setFrameShape(QFrame::NoFrame);
    m_listView1->setUniformItemSizes(true);
    m_listView1->setMouseTracking(true);
    m_listView1->viewport()->installEventFilter(this);
    m_hotButton1 = new HotButton(m_aaFrame);
    m_hotButton1->setObjectName(QStringLiteral("HotButton1_0"));
    m_hotButton1->setCaption(QStringLiteral("HTMLﾌﾞﾗｳｻﾞﾋﾞｭｰ"));
    m_hotButton1->setBackColor(OleColor::rgb(240, 240, 240));
    m_hotButton1->setEnabled(false);
    connect(m_hotButton1, &HotButton::Click, this, [this] {
        if (m_preview)
            m_preview();
    });

    m_listView1->addItems(AsciiArtList::read(dataFile));
    layOut();
    move(Place.read());
}

AAFrm::~AAFrm() = default;

void AAFrm::layOut()
{
    const int width = Twips::toPixels(ClientWidth);
    const QFontMetrics caption = m_hotButton2->innerButton()->fontMetrics();
    const int stripHeight = std::max(
        {Twips::toPixels(StripHeight), m_picMov->fontMetrics().height(), caption.height() + 2 * CloseFrame});
    const int closeWidth =
        qMax(Twips::toPixels(CloseWidth),
             caption.horizontalAdvance(m_hotButton2->Caption()) + 2 * (CloseFrame + ClosePadding));
    m_picMov->setGeometry(0, 0, width, stripHeight);
    // The button keeps its designed right edge when it grows.
    const int closeRight = Twips::toPixels(CloseLeft + CloseWidth);
    m_hotButton2->setGeometry(closeRight - closeWidth, 0, closeWidth, stripHeight);
    m_hotButton2->raise();

    const int rowHeight = qMax(1, m_listView1->count() > 0 ? m_listView1->sizeHintForRow(0)
                                                           : m_listView1->fontMetrics().height());
    const int frameHeight = wholeRows(FrameHeight, rowHeight) * rowHeight;
    const int frameTop = stripHeight + Twips::toPixels(FrameGap);
    m_mainFrame->setGeometry(0, frameTop, width, frameHeight);
    const int scrollWidth = Twips::toPixels(ScrollWidth);
    m_vScroll1->setGeometry(Twips::toPixels(ScrollLeft), 0, scrollWidth,
                            frameHeight - Twips::toPixels(ScrollShorter));
    m_aaFrame->setGeometry(0, 0, width - scrollWidth, 13 * frameHeight);
    m_listView1->setGeometry(0, 0, m_aaFrame->width(), 12 * frameHeight);
    // The button covers the last stretch of the list's area.
    const int buttonHeight = Twips::toPixels(ButtonHeight);
    m_hotButton1->setGeometry(0, m_listView1->height() - buttonHeight, m_listView1->width(), buttonHeight);
    m_hotButton1->raise();
    m_scrollStep = wholeRows(ScrollStep, rowHeight) * rowHeight;
    m_vScroll1->setRange(0, (m_aaFrame->height() - frameHeight) / m_scrollStep);
    m_vScroll1->setPageStep(1);
    m_vScroll1->setValue(0);
    m_vScroll1->raise();
    setFixedSize(width, frameTop + frameHeight);
}

void AAFrm::setPreview(std::function<void()> preview)
{
    m_preview = std::move(preview);
    m_hotButton1->setEnabled(bool(m_preview));
}

void AAFrm::VScroll1_Change(int value)
{
    m_aaFrame->move(0, -value * m_scrollStep);
}

void AAFrm::setDropHighlight(QListWidgetItem *item)
{
    if (m_dropHighlight) {
        m_dropHighlight->setBackground(QBrush());
        m_dropHighlight->setForeground(QBrush());
    }
    m_dropHighlight = item;
    if (item) {
        item->setBackground(m_listView1->palette().highlight());
        item->setForeground(m_listView1->palette().highlightedText());
    }
}

void AAFrm::pointerMoved(const QPoint &pos)
{
    if (m_listView1->count() == 0)
        return;
    QListWidgetItem *item = m_listView1->itemAt(pos);
    if (item == m_dropHighlight)
        return;
    // The highlight follows the pointer without selecting; an item the
    // press selected is let go, so a release elsewhere inserts nothing.
    setDropHighlight(item);
    m_listView1->clearSelection();
}

void AAFrm::buttonReleased(Qt::MouseButton button, const QPoint &pos)
{
    EditControl *box = m_host.completionBox();
    if (!box || m_host.isDocumentReadOnly() || m_listView1->count() == 0) {
        QApplication::beep();
        return;
    }
    QListWidgetItem *item = m_listView1->itemAt(pos);
    if (button == Qt::LeftButton && item && item->isSelected())
        box->setSelText(m_host.tabToSpace(item->text()));
    if (QWidget *main = m_host.mainWindow())
        main->activateWindow();
    box->setFocus();
}

bool AAFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picMov && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        return true;
    }
    if (watched == m_listView1->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            pointerMoved(mouse->position().toPoint());
            // A drag must not select the item it reaches: only the item the
            // press selected may be inserted by the release.
            return mouse->buttons() != Qt::NoButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            buttonReleased(mouse->button(), mouse->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AAFrm::hideEvent(QHideEvent *event)
{
    // The palette moves only while it is shown, so its place is kept each
    // time it goes out of sight, the program's end included.
    Place.write(pos());
    QWidget::hideEvent(event);
}

void AAFrm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit unloaded();
}
