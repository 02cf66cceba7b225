/*
 * Keeps the favourite strings in memory while the palette lives and lets the user pick, register,
 * delete and insert them. Keys caught by the event filter and clicks in the menu both end in
 * MenuSub_Click, which works on the combo box's current text, changes the list and then refills
 * the combo box from it. popUp seeds that text from the editor's selection or from the last text
 * used. The list reaches the disk through writeBack, called by the close command or else by the
 * destructor.
 */
#include "FabFrm.h"

#include "CompletionHost.h"
#include "CompletionLog.h"
#include "EditControl.h"
#include "NumberedListFile.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {

// The message label starts at 360 twips, below the 330 of the strip, so it is hidden by the
// window's height alone. Adding the label's 285 gives 615 and uncovers most of it.
constexpr int kStripHeight = 330; // twips: only the combo box and the button show
constexpr int kLabelHeight = 285;

QString fabStrPath()
{
    return NumberedListFile::dataFile(QStringLiteral("FabStr.lib"));
}

} // namespace

FabFrm::FabFrm(CompletionHost &host, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_host(host)
{
    m_combo = new QComboBox(this);
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    m_combo->setGeometry(Twips::toPixels(-30), Twips::toPixels(-30), Twips::toPixels(5625),
                         Twips::toPixels(360));
    m_button = new QPushButton(QStringLiteral("ﾒﾆｭｰ(&M)"), this);
    m_button->setGeometry(Twips::toPixels(5580), 0, Twips::toPixels(1035), Twips::toPixels(315));
    m_label = new QLabel(this);
    m_label->setGeometry(Twips::toPixels(60), Twips::toPixels(360), Twips::toPixels(6465),
                         Twips::toPixels(kLabelHeight));

    m_menu = new QMenu(QStringLiteral("Menu"), this);
    // The index is the position in the menu with separators counted: 0, 1, separator 2, 3,
    // separator 4, 5. Adding or moving an entry means changing the Command values with it.
    const auto addItem = [this](const QString &caption, int index) {
        QAction *action = m_menu->addAction(caption);
        connect(action, &QAction::triggered, this, [this, index] { MenuSub_Click(index); });
        return action;
    };
    addItem(QStringLiteral("登録(&S)"), Register);
    addItem(QStringLiteral("削除(&D)"), Delete);
    m_menu->addSeparator();
    m_menu->setDefaultAction(addItem(QStringLiteral("挿入(&N)\tTab"), Insert));
    m_menu->addSeparator();
    addItem(QStringLiteral("閉じる(&C)\tEsc"), Close);

    connect(m_button, &QPushButton::clicked, this,
            [this] { m_menu->popup(m_button->mapToGlobal(QPoint(0, 0))); });
    // Fires for typing and for setEditText alike, so text seeded by popUp also becomes the
    // remembered text. Any change of text covers an earlier message.
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString &text) {
        hideMessage();
        m_lastFavourite = text;
    });
    connect(m_combo, &QComboBox::activated, this, [this] {
        hideMessage();
        m_lastFavourite = m_combo->currentText();
    });
    // Key presses go to whichever child has the focus, so each one is filtered; otherwise Esc or
    // Tab would work in one of them and not in another.
    m_combo->installEventFilter(this);
    m_combo->lineEdit()->installEventFilter(this);
    m_button->installEventFilter(this);

    m_list = FavouriteList::load(fabStrPath());
    refillCombo(QString());
    m_lastFavourite.clear();
    // The drop-down list: as wide as the palette and half the screen high.
    m_combo->view()->setMinimumWidth(Twips::toPixels(6600 + 30));
    // Converts half the screen height into rows: 1080 pixels with 18-pixel text gives 540 / 18 =
    // 30. The lower bound of 1 keeps the count usable on a tiny screen or with a huge font.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_combo->setMaxVisibleItems(
            std::max(1, screen->geometry().height() / 2 / m_combo->fontMetrics().height()));
    setFixedWidth(Twips::toPixels(6600));
    setFixedHeight(Twips::toPixels(kStripHeight));
}

FabFrm::~FabFrm()
{
    // After the close command the list has been written already, and the owner then destroys the
    // palette; the flag prevents a second write.
    if (!m_written)
        writeBack();
}

bool FabFrm::writeBack()
{
    // Set before the attempt, so a failed save is reported once and the destructor does not try
    // and report again.
    m_written = true;
    if (m_list.save(fabStrPath()))
        return true;
    qCWarning(lcCompletion) << "favourite strings not saved:" << fabStrPath();
    m_host.reportFailure(
        QStringLiteral("文字列のお気に入りを保存できませんでした") + QStringLiteral("\r\n\r\n\"") +
        fabStrPath() + QStringLiteral("\"\r\n・ﾌｧｲﾙかﾌｫﾙﾀﾞに書き込めません\r\n") +
        QStringLiteral("・Shift_JIS (CP932) で保存できない文字を含む文字列は保存されません"));
    return false;
}

void FabFrm::refillCombo(const QString &text)
{
    // Clearing and refilling would emit editTextChanged and overwrite m_lastFavourite. With the
    // signals blocked, an inserted text stays remembered although the edit field is emptied, and
    // the next popUp can offer it again.
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    m_combo->addItems(m_list.entries());
    m_combo->setEditText(text);
}

QString FabFrm::message() const
{
    // The window height is the only record of whether a message shows; the label keeps its old
    // text after hideMessage.
    return height() > Twips::toPixels(kStripHeight) ? m_label->text() : QString();
}

void FabFrm::showMessage(const QString &text)
{
    m_label->setText(text);
    setFixedHeight(Twips::toPixels(kStripHeight + kLabelHeight));
}

void FabFrm::hideMessage()
{
    if (height() != Twips::toPixels(kStripHeight))
        setFixedHeight(Twips::toPixels(kStripHeight));
}

void FabFrm::popUp()
{
    show();
    raise();
    activateWindow();
    EditControl *box = m_host.completionBox();
    const QString selected = box ? box->selText() : QString();
    // A selection of "abc\r\ndef" yields "abc". A selection that starts with a line break yields
    // an empty text, not the remembered one.
    const QString text =
        selected.isEmpty() ? m_lastFavourite : selected.section(QStringLiteral("\r\n"), 0, 0);
    m_combo->setEditText(text);
    // Called explicitly because setEditText emits nothing when the text is unchanged, which would
    // leave an old message showing.
    hideMessage();
    m_combo->setFocus();
}

// The menu and the drop-down list are windows of their own and can take the activation when they
// open, so the palette must not hide while either is visible.
bool FabFrm::event(QEvent *event)
{
    // Losing activation only hides: nothing is written until the unload.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_menu->isVisible() &&
        !m_combo->view()->isVisible())
        hide();
    return QWidget::event(event);
}

bool FabFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key: Tab inserts instead of moving the focus, and Enter on the
    // button inserts instead of opening the menu.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            MenuSub_Click(Close);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            MenuSub_Click(Insert);
            return true;
        case Qt::Key_Down:
            // The extended keyboard interface: Down opens the list.
            if (watched != m_button && !m_combo->view()->isVisible()) {
                m_combo->showPopup();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FabFrm::MenuSub_Click(int index)
{
    // Taken before any branch refills the combo box, since that replaces the current text.
    const QString text = m_combo->currentText();
    switch (index) {
    // Only Done refills and empties the field. Every other outcome leaves the text for correction
    // and shows its message if it has one; TooLong beeps as well.
    case Register: {
        const FavouriteList::Outcome outcome = m_list.registerText(text);
        if (outcome == FavouriteList::Outcome::Beep || outcome == FavouriteList::Outcome::TooLong)
            QApplication::beep();
        if (outcome == FavouriteList::Outcome::Done)
            refillCombo(QString());
        else if (!FavouriteList::message(outcome).isEmpty())
            showMessage(FavouriteList::message(outcome));
        break;
    }
    case Delete: {
        QString top;
        if (m_list.removeText(text, &top) == FavouriteList::Outcome::Beep)
            QApplication::beep();
        else
            refillCombo(top);
        break;
    }
    // Empty text is tested first, so Enter on an empty field just dismisses the palette, even for
    // a read-only document. When the document refuses the text, the palette stays open to show
    // why.
    case Insert: {
        EditControl *box = m_host.completionBox();
        if (text.isEmpty()) {
            hide();
            break;
        }
        if (!box || m_host.isDocumentReadOnly()) {
            showMessage(QStringLiteral("読み取り専用ﾌｧｲﾙは変更できません"));
            break;
        }
        hide();
        m_list.noteInserted(text);
        m_host.insertEditText(text);
        // Refilled after noteInserted so that the combo box shows the list as that call left it.
        refillCombo(QString());
        break;
    }
    // The signal comes last because its receiver may destroy the palette; no member is used after
    // it.
    case Close:
        hide();
        writeBack();
        emit unloadRequested();
        break;
    default:
        break;
    }
}
