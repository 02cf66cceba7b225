/*
 * Shows a frameless pop-up list that completes the word being typed in the host's editing box. The
 * constructor builds the widgets, connects them to m_session and loads the rows once; later
 * openings reuse them. Typed keys reach the list's event filter, directly or through takeInput,
 * and go on to handleChar, where m_session decides what happens and this window closes, beeps or
 * runs the follow-up steps. List item i and m_session row i are the same candidate, so rows are
 * greyed out when the mode changes, never removed or reordered. m_slide marks a closing animation
 * and must be cleared by stopSlide before the window is shown again.
 */
#include "InToTAGFrm.h"

#include "BusyPointer.h"
#include "CandidateIcons.h"
#include "CandidateListLoader.h"
#include "CaretTag.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "NumberedListFile.h"
#include "Twips.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column
{
    TextColumn = 0,
    MarkColumn = 1,
    ColourColumn = 2
};

// The item data under this role is the row's index in m_session.rows().
constexpr int kRowRole = Qt::UserRole;
constexpr int kSlideMilliseconds = 100;

// Takes red from the lowest byte, the reverse of the usual 0xRRGGBB order: 0x0000FF comes out red
// and 0xFF0000 blue.
QColor windowsColour(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Greyed icons are made on first use and kept, since remark asks for one per inactive row. The
// kind indexes the array directly, so it must lie between 0 and 8.
QIcon ghostIcon(int kind)
{
    static QIcon ghosts[9];
    QIcon &ghost = ghosts[kind];
    if (ghost.isNull())
        ghost = QIcon(CandidateIcons::icon(kind).pixmap(16, 16, QIcon::Disabled));
    return ghost;
}

// The character a key types, as the pop-up sees it: 0 for a key that types
// none (arrows, page keys, modifiers), which the list then handles.
char32_t charOfKey(const QKeyEvent *event)
{
    // These keys get fixed codes whatever text the event carries. Shift+Tab arrives as Key_Backtab
    // and counts as Tab, and the keypad's Enter counts as Return.
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Converting to UCS-4 keeps a character outside the basic plane whole instead of yielding half
    // of a surrogate pair.
    const QList<uint> codes = event->text().toUcs4();
    return codes.isEmpty() ? 0 : codes.constFirst();
}

} // namespace

InToTAGFrm::InToTAGFrm(CompletionHost &host, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_host(host)
{
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(3);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setColumnHidden(ColourColumn, true);
    m_list->header()->setStretchLastSection(false);
    // The filter sees each key before the tree does, so letters go to the session instead of
    // starting the tree's own keyboard search.
    m_list->installEventFilter(this);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(true);
    m_tipIcon = new QLabel(m_statusBar);
    m_tipText = new QLabel(m_statusBar);
    m_statusBar->addWidget(m_tipIcon);
    m_statusBar->addWidget(m_tipText, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list);
    layout->addWidget(m_statusBar);
    resize(Twips::toPixels(2400), Twips::toPixels(2880));

    // Runs when the session finds a matching row. Making the item current fires currentItemChanged
    // below, which reports the row back to the session and updates the tip, so neither is done
    // here.
    m_session.setRowFoundHandler([this](int row) {
        QTreeWidgetItem *item = m_list->topLevelItem(row);
        if (!item)
            return;
        m_list->setCurrentItem(item);
        m_list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // No current item is reported to the session as row -1.
        m_session.selectRow(item ? item->data(TextColumn, kRowRole).toInt() : -1);
        showRowTip(item);
    });
    // A double click is handled as the Tab character, so mouse and keyboard insert by the same
    // path.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { handleChar(9); });

    // Must come last: loading fills the list, the tip labels and the session, and relies on the
    // connections above.
    formLoad();
}

InToTAGFrm::~InToTAGFrm() = default;

EditControlBox InToTAGFrm::editBox() const
{
    return EditControlBox(m_host.completionBox(),
                          [this](const QString &text) { return m_host.tabToSpace(text); });
}

// Fills the list and the session from the candidate files, then marks the rows for tag mode. The
// list stays hidden meanwhile and is shown again whether or not the load completed.
void InToTAGFrm::formLoad()
{
    const BusyPointer busy;
    m_host.setStatusText(QStringLiteral("ﾃﾞｰﾀ展開中...  しばらくお待ちください..."));
    m_list->hide();
    m_list->clear();

    CandidateListLoader::Input input;
    input.dataFolder = NumberedListFile::dataFile(QString());
    input.setting = [this](SettingId id) { return m_host.completionSetting(id); };
    const CompletionSwitches switches = m_host.completionSwitches();
    input.htmlNAVkeyB_AUTO = switches.htmlNAVkeyB_AUTO;
    // Fonts are listed only when they are offered, as listing them costs.
    const QString valFont = m_host.completionSetting(SettingId::ValFont);
    if (VbRuntime::Val(valFont) != 0)
        input.screenFonts = m_host.screenFonts();
    CandidateListLoader::Result result = CandidateListLoader::load(input);

    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(result.rows.size()));
    for (size_t i = 0; i < result.rows.size(); ++i) {
        const CandidateRow &row = result.rows[i];
        auto *item = new QTreeWidgetItem;
        item->setText(TextColumn, row.text);
        // The stored index leads from an item back to its candidate in showRowTip and selectRow.
        item->setData(TextColumn, kRowRole, int(i));
        item->setIcon(TextColumn, CandidateIcons::icon(int(row.kind)));
        item->setToolTip(TextColumn, row.tip);
        item->setTextAlignment(MarkColumn, Qt::AlignCenter);
        item->setText(ColourColumn, QString::number(row.colour));
        items.append(item);
    }
    // The session takes the rows over, so result.rows must not be read after this; the other
    // fields of result stay usable. It has to happen before an item becomes current, because
    // showRowTip looks the candidate up in the session.
    m_session.setRows(std::move(result.rows));
    m_list->addTopLevelItems(items);
    m_loadComplete = result.complete;
    // After an incomplete load the rows read so far stay listed, but they are not marked and the
    // switches keep their initial false.
    if (!m_loadComplete) {
        m_host.messageToStatusBar(QStringLiteral("ﾃﾞｰﾀの展開に失敗しました"));
    } else {
        m_reEditAfterInsert = result.reEditAfterInsert;
        m_session.setIncrementalSearch(result.incrementalSearch);
        m_hintAfterInsert = result.hintAfterInsert;
        m_host.messageToStatusBar(QStringLiteral("ﾏｰｷﾝｸﾞ中...  しばらくお待ちください..."));
        // Set on the session directly, so no marking happens yet; setEditMode below then moves on
        // to TagMode and marks the rows once.
        m_session.setMode(UnmarkedMode);
        setEditMode(TagMode);
        m_list->setCurrentItem(m_list->topLevelItem(0));
        // Called directly as well, so the tip is right even if the current item did not change.
        // With no rows the item is null and showRowTip returns.
        showRowTip(m_list->topLevelItem(0));
        m_host.messageToStatusBar(QString());
    }
    m_list->show();
    formResize();
}

void InToTAGFrm::formResize()
{
    const int markWidth = Twips::toPixels(200);
    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_list->setColumnWidth(MarkColumn, markWidth);
    // The text column gets what the scroll bar and the mark column leave: a list 160 pixels wide
    // with a bar of 17 and marks of 13 leaves 130. The lower limit keeps a very narrow window from
    // asking for a negative width.
    m_list->setColumnWidth(TextColumn, std::max(0, m_list->width() - scrollWidth - markWidth));
}

void InToTAGFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    formResize();
}

void InToTAGFrm::setEditMode(int inE)
{
    // When the session reports false, the marks are left as they are and no notice appears.
    if (!m_session.setMode(inE))
        return;
    remark();
    if (inE == DictionaryMode && !m_session.modeHasRows())
        noDictionaryNotice();
}

void InToTAGFrm::noDictionaryNotice()
{
    m_host.seTagHide();
    m_host.tipComments(
        QStringLiteral("展開する定義ﾌｧｲﾙがありませんでした \r\n"
                       " ﾒﾆｭｰ[設定(S)]-[その他の設定(R)]-[ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定(U)...] より \r\n"
                       " 定義ﾌｧｲﾙを設定してください "));
    // Drawing a hint leaves the label's `Tag` alone, so the state of an earlier tag hint is
    // emptied separately.
    m_host.setHintLabelTag(QString());
    HideList(true);
}

// Redraws each row for the current mode: active rows get their own colour, icon and a star, the
// others the ghost colour and a grey icon. Items and session rows are matched by position.
void InToTAGFrm::remark()
{
    // The list is hidden while every row is re-coloured, so that it is
    // drawn once afterwards.
    m_list->setUpdatesEnabled(false);
    const auto &rows = m_session.rows();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        const CandidateRow &row = rows[size_t(i)];
        const bool active = m_session.isActive(i);
        item->setForeground(TextColumn, windowsColour(active ? row.colour : kGhostColour));
        item->setIcon(TextColumn, active ? CandidateIcons::icon(int(row.kind)) : ghostIcon(int(row.kind)));
        item->setText(MarkColumn, active ? QStringLiteral("*") : QString());
    }
    m_list->setUpdatesEnabled(true);
}

void InToTAGFrm::showRowTip(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->data(TextColumn, kRowRole).toInt();
    const CandidateRow &candidate = m_session.rows()[size_t(row)];
    // Text and icon are set only when they differ from what is shown, which spares repaints while
    // the selection moves through similar rows.
    if (m_tipText->text() != candidate.tip)
        m_tipText->setText(candidate.tip);
    if (m_tipKind != int(candidate.kind)) {
        m_tipKind = int(candidate.kind);
        m_tipIcon->setPixmap(CandidateIcons::icon(m_tipKind).pixmap(16, 16));
    }
}

bool InToTAGFrm::Preset(EditControl *cntTextBox, int &Index)
{
    if (!cntTextBox)
        return false;
    const EditControlBox box(cntTextBox);
    const CompletionSession::Word word =
        m_session.preset(box, cntTextBox->selStart(), m_host.completionSwitches().trpString);
    if (!word.found)
        return false;
    // Measured in the editing box's font, not the pop-up's. At 96 dots per inch a word 24 pixels
    // wide gives 360 twips.
    Index = Twips::fromPixels(QFontMetrics(cntTextBox->font()).horizontalAdvance(word.text));
    return true;
}

void InToTAGFrm::popUp()
{
    // A slide still running would hide the window again when it finished.
    stopSlide();
    show();
    raise();
    activateWindow();
    formActivate();
}

void InToTAGFrm::formActivate()
{
    update();
    // The host must have an editing box at this point; its caret position is handed to the
    // session.
    m_session.activate(m_host.completionBox()->selStart());
    m_list->setFocus();
}

// A finished slide also stays in m_slide until this runs. Without the reset, isOpen would keep
// answering false for a pop-up that is shown again.
void InToTAGFrm::stopSlide()
{
    if (m_slide) {
        m_slide->stop();
        delete m_slide;
        m_slide = nullptr;
    }
}

void InToTAGFrm::HideList(bool focus)
{
    stopSlide();
    const QString animation = m_host.completionSetting(SettingId::HintAnimation);
    if (isVisible() && VbRuntime::Val(animation) == 1) {
        // Slides toward the caret: down when the pop-up stands above it.
        m_slide = new QPropertyAnimation(this, "pos", this);
        m_slide->setDuration(kSlideMilliseconds);
        m_slide->setStartValue(pos());
        // Moves by half the height: a 200 pixel pop-up at y 300 ends at 400 when it stood above
        // the caret, otherwise at 200.
        m_slide->setEndValue(pos() + QPoint(0, m_upClose ? height() / 2 : -height() / 2));
        // Hides first and moves back afterwards, so the jump to the starting place is not seen.
        connect(m_slide, &QPropertyAnimation::finished, this, [this] {
            const QPoint start = m_slide->startValue().toPoint();
            hide();
            move(start);
        });
        m_slide->start();
    } else {
        hide();
    }
    // The box gets the keyboard at once, while the slide is still running, so typing can go on
    // without waiting.
    if (focus) {
        if (EditControl *box = m_host.completionBox()) {
            box->activateWindow();
            box->setFocus();
        }
    }
}

void InToTAGFrm::takeInput(QEvent *event)
{
    // Sending to the list passes through eventFilter, so the event is treated exactly like one
    // typed into the pop-up.
    QApplication::sendEvent(m_list, event);
}

// A deactivation during a slide is not acted on: HideList itself activates the editing box, and
// hiding here would cut its animation short.
bool InToTAGFrm::event(QEvent *event)
{
    // Losing activation hides at once, leaving the focus where it went.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_slide)
        hide();
    return QWidget::event(event);
}

bool InToTAGFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            HideList(true);
            return true;
        }
        const char32_t code = charOfKey(key);
        if (code == 0)
            return false; // Up, Down and the page keys move the list's selection
        handleChar(code);
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        const QString committed = input->commitString();
        // An event that commits nothing, such as a change of the text still being composed, also
        // counts as keys; the loop below then types nothing and the pop-up stays open.
        const bool asKeys =
            std::all_of(committed.begin(), committed.end(), [](QChar c) { return c.unicode() < 0x7f; });
        if (asKeys) {
            // Committed letters are typed like keys.
            for (uint code : committed.toUcs4())
                handleChar(code);
        } else if (EditControl *box = m_host.completionBox()) {
            // Japanese text cannot narrow the list, and dropping it would lose
            // what was typed: completion ends and the text goes into the box.
            HideList(true);
            // A new event carries only the committed text, without the composing state of the
            // original.
            QInputMethodEvent forwarded;
            forwarded.setCommitString(committed);
            QApplication::sendEvent(box, &forwarded);
        }
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The session edits the box itself; this only carries out what its result asks of the window.
// Handled needs nothing more.
void InToTAGFrm::handleChar(char32_t code)
{
    EditControlBox box = editBox();
    switch (m_session.keyPress(box, code)) {
    case CompletionSession::KeyResult::Handled:
        break;
    case CompletionSession::KeyResult::Close:
        HideList(true);
        break;
    case CompletionSession::KeyResult::Beep:
        QApplication::beep();
        break;
    case CompletionSession::KeyResult::Inserted:
        afterInsert();
        break;
    }
}

// Closes the pop-up first, so that the editing box has the keyboard before a hint or the tag
// window is requested.
void InToTAGFrm::afterInsert()
{
    HideList(true);
    if (m_hintAfterInsert)
        m_host.seTagHintPriSet();
    if (m_reEditAfterInsert && m_session.mode() == TagMode) {
        EditControl *edit = m_host.completionBox();
        const EditControlBox box(edit);
        // The caret is read after the insertion, and the tag window opens only if it now stands in
        // a start tag; other kinds are left alone.
        if (CaretTag::GetCaretTagKind(box, edit->selStart(), edit->selText()) == CaretTag::StartTag)
            m_host.tagAnalyse();
    }
}

QString InToTAGFrm::tipText() const
{
    return m_tipText->text();
}
