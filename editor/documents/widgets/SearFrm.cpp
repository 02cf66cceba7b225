/*
 * Searches and replaces in the editing box, and starts file searches through the grep panel. A
 * click on a search button records the typed texts in the histories, turns escapes into real
 * characters if that is ticked, and then goes to the panel, to BoxSearch or to replaceAll. The
 * search text is shared with the caller through Host::searchStr, which also lets openHit find the
 * text again in a file picked from the panel. The window opens in three nested parts governed by
 * setPart, options are written as they change, and the histories are written once, in done().
 */
#include "SearFrm.h"

#include "BoxSearch.h"
#include "DLLModule.h"
#include "DocumentMessageBox.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "GrepPanel.h"
#include "HotButton.h"
#include "SearchEscapes.h"
#include "SearchHistory.h"
#include "SearchTexts.h"
#include "SettingsFile.h"
#include "TextSearch.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

HotButton *makeButton(QWidget *parent, const QString &caption)
{
    auto *button = new HotButton(parent);
    button->setCaption(caption);
    button->setMinimumSize(110, 26);
    return button;
}

} // namespace

// The host is copied, but box, documents and searchStr in it are plain pointers, so what they
// point to must outlive this window. setPart and KeyText_Change come last because they touch
// widgets made all through this constructor.
SearFrm::SearFrm(const Host &host, QWidget *owner) : QDialog(owner), m_host(host)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ask = [this](const MessageRequest &request) { return DocumentMessageBox::show(this, request); };
    auto *layout = new QVBoxLayout(this);

    m_frames[0] = new QGroupBox(QStringLiteral("検索"), this);
    auto *g0 = new QGridLayout(m_frames[0]);
    m_label1 = new QLabel(QStringLiteral("検索語句(&F)："), m_frames[0]);
    g0->addWidget(m_label1, 0, 0);
    m_frames[1] = new QGroupBox(QStringLiteral("置換"), this);
    auto *g1 = new QGridLayout(m_frames[1]);
    m_label2 = new QLabel(QStringLiteral("置換語句(W)："), m_frames[1]);
    g1->addWidget(m_label2, 0, 0);
    QGroupBox *frames[2] = {m_frames[0], m_frames[1]};
    QGridLayout *grids[2] = {g0, g1};
    const QString captions[2] = {QStringLiteral("検索，次へ(&N)"), QStringLiteral("全て  置換(&A)")};
    for (int i = 0; i < 2; ++i) {
        m_keyText[i] = new QComboBox(frames[i]);
        m_keyText[i]->setEditable(true);
        // The combo box must not add entries by itself when Enter is pressed: addHistory does
        // that, and keeps the list free of duplicates with the newest text first.
        m_keyText[i]->setInsertPolicy(QComboBox::NoInsert);
        m_keyText[i]->setMinimumWidth(260);
        grids[i]->addWidget(m_keyText[i], 0, 1);
        m_searchB[i] = makeButton(frames[i], captions[i]);
        grids[i]->addWidget(m_searchB[i], 0, 2);
        // The open history list is twice as wide as the box, whose width the
        // layout gives it only later.
        m_keyText[i]->installEventFilter(this);
        connect(m_keyText[i], &QComboBox::editTextChanged, this, &SearFrm::KeyText_Change);
        connect(m_searchB[i], &HotButton::Click, this, [this, i] { SearchB_Click(i); });
    }
    m_label1->setBuddy(m_keyText[0]);
    m_searchB[0]->setBold(true);
    m_searchB[0]->setDefault2(true);
    m_searOpt[0] = new QRadioButton(QStringLiteral("上方向へ検索"), m_frames[0]);
    m_searOpt[1] = new QRadioButton(QStringLiteral("下方向へ検索"), m_frames[0]);
    m_searOpt[1]->setChecked(true);
    g0->addWidget(m_searOpt[0], 1, 1);
    g0->addWidget(m_searOpt[1], 2, 1);

    m_frames[2] = new QGroupBox(QStringLiteral("ｵﾌﾟｼｮﾝ"), this);
    auto *g2 = new QVBoxLayout(m_frames[2]);
    m_searchCheck = new QCheckBox(
        QStringLiteral("大文字．小文字  全角．半角を区別して検索．置換 (処理が速くなります)"), m_frames[2]);
    m_searCheck = new QCheckBox(QStringLiteral("数えて置換 (置換処理が遅くなります)"), m_frames[2]);
    m_steCheck = new QCheckBox(QStringLiteral("\\n=改行, \\t=ﾀﾌﾞ, \\\\=\\ に置き換える"), m_frames[2]);
    for (QCheckBox *box : {m_searchCheck, m_searCheck, m_steCheck})
        g2->addWidget(box);

    const QString sectionCaptions[5] = {QStringLiteral("&CLOSE"), QStringLiteral("▼"),
                                        QStringLiteral("検索.置換履歴の削除..."), QStringLiteral("▼"),
                                        QStringLiteral("▲")};
    for (int i = 0; i < 5; ++i) {
        m_hotButton1[i] = makeButton(this, sectionCaptions[i]);
        connect(m_hotButton1[i], &HotButton::Click, this, [this, i] { HotButton1_Click(i); });
    }
    m_hotButton1[0]->setCancel2(true);
    g2->addWidget(m_hotButton1[2]);
    auto *row0 = new QHBoxLayout;
    row0->addWidget(m_frames[0], 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_hotButton1[0]);
    side->addWidget(m_hotButton1[1]);
    side->addStretch();
    row0->addLayout(side);
    layout->addLayout(row0);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(m_frames[1], 1);
    row1->addWidget(m_hotButton1[3]);
    layout->addLayout(row1);
    m_grep = new GrepPanel(this);
    m_grep->programTitle = m_host.programTitle;
    // The lambda looks up ask at the time of each call, so a replacement set later serves the
    // panel's questions too.
    m_grep->ask = [this](const MessageRequest &request) { return ask(request); };
    const QString document = m_host.documents->state().path();
    m_grep->dirText()->setText(document.isEmpty() ? QString() : QFileInfo(document).path());
    connect(m_grep, &GrepPanel::switched, this, &SearFrm::grepSwitched);
    connect(m_grep, &GrepPanel::chosen, this, &SearFrm::openHit);
    auto *row2 = new QHBoxLayout;
    auto *lower = new QVBoxLayout;
    lower->addWidget(m_frames[2]);
    lower->addWidget(m_grep);
    row2->addLayout(lower, 1);
    row2->addWidget(m_hotButton1[4]);
    layout->addLayout(row2);
    // Ties the window's size to the layout's size hint, so it grows and shrinks by itself as
    // setPart shows and hides parts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The ticks are set before their signals are connected, so loading the options does not write
    // them straight back.
    m_searchCheck->setChecked(option(SettingId::SearLU));
    m_searCheck->setChecked(option(SettingId::SearCount));
    m_steCheck->setChecked(option(SettingId::SearTn));
    connect(m_searchCheck, &QCheckBox::clicked, this,
            [this](bool on) { storeOption(SettingId::SearLU, on); });
    connect(m_searCheck, &QCheckBox::clicked, this,
            [this](bool on) { storeOption(SettingId::SearCount, on); });
    // This one uses toggled where the two above use clicked: clicked comes from the user alone,
    // while toggled also reports setChecked, so a tick set by SplCheckTo is stored as well.
    connect(m_steCheck, &QCheckBox::toggled, this, [this](bool on) { storeOption(SettingId::SearTn, on); });

    m_keyText[0]->addItems(SearchHistory::load(m_host.settingsPath, SearchHistory::SearchPrefix));
    m_keyText[1]->addItems(SearchHistory::load(m_host.settingsPath, SearchHistory::ReplacePrefix));
    // Adding items to an empty combo box makes the first one current and shows it, so both edit
    // fields are emptied again.
    m_keyText[0]->setEditText(QString());
    m_keyText[1]->setEditText(QString());
    setPart(0);
    KeyText_Change();
}

// Any stored text other than "1" counts as off.
bool SearFrm::option(SettingId id) const
{
    return settingsFile().readAtStart(id) == QLatin1String("1");
}

void SearFrm::storeOption(SettingId id, bool on)
{
    settingsFile().write(id, on ? QStringLiteral("1") : QStringLiteral("0"));
}

SettingsFile SearFrm::settingsFile() const
{
    // The options' defaults are fixed texts: nothing of the context is needed.
    return SettingsFile(m_host.settingsPath, SettingKeys::Context());
}

int SearFrm::mode() const
{
    return m_searchCheck->isChecked() ? TextSearch::Exact : TextSearch::Folded;
}

// What one tab becomes after the documents' own tab conversion. Escaping and unescaping for the
// box both use it, so that \t in a search field stands for the same characters in both directions.
QString SearFrm::tabBlanks() const
{
    return m_host.documents->TabToSpace(QStringLiteral("\t"));
}

// Each part includes the ones before it. Going from 2 back to 1, for example, hides the options
// and the panel, turns the file search off, and enables button 3 again so the options can be
// reopened.
void SearFrm::setPart(int part)
{
    m_part = part;
    m_frames[1]->setVisible(part >= 1);
    m_hotButton1[3]->setVisible(part >= 1);
    m_hotButton1[3]->setEnabled(part == 1);
    m_frames[2]->setVisible(part == 2);
    m_grep->setVisible(part == 2);
    // SearchB_Click asks the panel whether it is on, so a hidden panel left on would turn the next
    // ordinary search into a file search.
    if (part < 2)
        m_grep->setOn(false);
    m_hotButton1[4]->setVisible(part == 2);
    m_hotButton1[4]->setEnabled(part == 2);
    m_hotButton1[1]->setCaption(part >= 1 ? QStringLiteral("▲") : QStringLiteral("▼"));
    m_label2->setText(part >= 1 ? QStringLiteral("置換語句(&W)：") : QStringLiteral("置換語句(W)："));
    // Alt+W reaches the replacement text only while its part is open.
    m_label2->setBuddy(part >= 1 ? m_keyText[1] : nullptr);
    setWindowTitle(SearchTexts::dialogCaption(part >= 1, m_host.instanceMark));
    keepOnScreen();
}

void SearFrm::keepOnScreen()
{
    // The window grows downward as its parts open; near the screen's lower
    // edge it moves up instead of reaching past it.
    if (!isVisible())
        return;
    // Applies the new layout at once; otherwise the frame measured below could still have the size
    // from before the part was opened or closed.
    layout()->activate();
    const QScreen *place = screen();
    if (!place)
        return;
    const QRect room = place->availableGeometry();
    const QRect frame = frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. The inner qMax covers a window
    // larger than the screen, which is then put at the left or top edge. With a screen of 1080
    // rows from 0 and a frame 700 high at 500, the limit is 380 and the window moves up to it.
    const int left = qBound(room.left(), frame.left(), qMax(room.left(), room.right() + 1 - frame.width()));
    const int top = qBound(room.top(), frame.top(), qMax(room.top(), room.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

// Enables the search buttons from the present search text. Replacing also needs a document that
// may be changed, while finding, in the box or in files, does not.
void SearFrm::KeyText_Change()
{
    const bool any = !m_keyText[0]->currentText().isEmpty();
    m_searchB[0]->setEnabled(any);
    m_searchB[1]->setEnabled(any && !m_host.documents->state().isReadOnly());
}

// Shows a text in its escaped form where it has one. The tick has to go on with it, since
// SearchB_Click undoes the escapes only when it is set. A text that escaping leaves alone keeps
// the user's own choice of the tick.
void SearFrm::SplCheckTo(const QString &text)
{
    const QString escaped = SearchEscapes::escape(text, tabBlanks());
    if (escaped != m_keyText[0]->currentText()) {
        m_steCheck->setChecked(true);
        m_keyText[0]->setEditText(escaped);
    }
    KeyText_Change();
}

// A selection in the box becomes the shared search text; without one the last text is offered
// again.
void SearFrm::Show2(int mode)
{
    if (m_host.box->selLength() != 0)
        *m_host.searchStr = m_host.box->selText();
    // The raw text must be in the field first, because SplCheckTo compares the escaped form with
    // what the field shows. With an older text still there, even a plain word would differ and set
    // the tick.
    m_keyText[0]->setEditText(*m_host.searchStr);
    SplCheckTo(*m_host.searchStr);
    m_keyText[0]->lineEdit()->selectAll();
    if (mode == 1)
        exec();
    else
        show();
    m_keyText[0]->setFocus();
}

void SearFrm::showKeepingText()
{
    show();
    raise();
    activateWindow();
    m_keyText[0]->setFocus();
}

void SearFrm::HotButton1_Click(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1:
        // From part 2 this also goes straight to 0, closing the options together with the
        // replacement part.
        setPart(m_part == 0 ? 1 : 0);
        break;
    case 2: {
        MessageRequest request;
        request.text = QStringLiteral("検索・置換の履歴を全て削除します");
        request.title = QStringLiteral("削除確認 ") + m_host.programTitle;
        request.buttons = MessageButtons::OkCancel;
        request.icon = MessageIcon::Question;
        // Pressing Enter at the question keeps the histories.
        request.defaultAnswer = MessageAnswer::Cancel;
        if (ask(request) != MessageAnswer::Ok)
            return;
        // The lists on screen must be emptied as well as the file, since done() saves whatever
        // they still hold.
        for (QComboBox *box : m_keyText) {
            box->clear();
            box->setEditText(QString());
        }
        SearchHistory::clear(m_host.settingsPath);
        KeyText_Change();
        break;
    }
    case 3:
        setPart(2);
        break;
    case 4:
        setPart(1);
        break;
    default:
        break;
    }
}

namespace {

// Moves the typed text to the top of its list. With "b", "a" in the list and "a" typed, the old
// "a" is removed and the list becomes "a", "b". An empty text is not recorded.
void addHistory(QComboBox *box)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return;
    // Runs from the end so that a removal does not shift the entries still to be looked at.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemText(i) == text)
            box->removeItem(i);
    box->insertItem(0, text);
    // Removing and inserting entries can change what the edit field shows, so the text is put
    // back.
    box->setEditText(text);
}

// Lists the entries in the order shown, newest first. A text typed but not searched for is not
// among them.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

} // namespace

void SearFrm::SearchB_Click(int index)
{
    QString s = m_keyText[0]->currentText();
    QString t = m_keyText[1]->currentText();
    // The histories take the texts as typed, before unescaping, so an entry chosen later works
    // with the same tick. This also comes before any search, so a text that is not found is
    // recorded too.
    addHistory(m_keyText[0]);
    if (index == 1)
        addHistory(m_keyText[1]);
    if (m_steCheck->isChecked()) {
        s = SearchEscapes::unescape(s, tabBlanks());
        t = SearchEscapes::unescape(t, tabBlanks());
    }
    // Two forms of the text are needed here. Files are searched with \t as a real tab, while s has
    // the tab as the box holds it, and is kept in searchStr for openHit to find after the file is
    // loaded.
    if (index == 0 && m_grep->isOn()) {
        const QString typed = m_keyText[0]->currentText();
        const QString inFiles =
            m_steCheck->isChecked() ? SearchEscapes::unescape(typed, QStringLiteral("\t")) : typed;
        *m_host.searchStr = s;
        m_grep->run(inFiles, s, mode());
        return;
    }
    if (index == 0) {
        *m_host.searchStr = s;
        if (!BoxSearch::find(m_host.box, s, mode(), m_searOpt[0]->isChecked())) {
            MessageRequest request;
            request.text = SearchTexts::notFoundBox(s);
            request.title = QStringLiteral("検索結果 ") + m_host.programTitle;
            request.icon = MessageIcon::Information;
            ask(request);
        }
        return;
    }
    // Equal texts are refused in exact mode, where nothing could change. In folded mode replacing
    // "abc" with "abc" can still turn "ABC" into "abc", so it goes ahead.
    if (mode() == TextSearch::Exact && s == t) {
        MessageRequest request;
        request.text = QStringLiteral("検索語句と置換語句が同じです");
        request.title = QStringLiteral("置換開始ｴﾗｰ ") + m_host.programTitle;
        request.icon = MessageIcon::Warning;
        ask(request);
        return;
    }
    *m_host.searchStr = s;
    replaceAll(s, t);
}

// Works on a copy of the text and leaves the box alone until the user agrees to the result, so a
// cancelled run or a refused question changes nothing.
void SearFrm::replaceAll(const QString &s, const QString &t)
{
    const QString text = m_host.box->text();
    const TextSearch search(s, mode());
    const bool counting = m_searCheck->isChecked();
    qint64 count = 0;
    std::optional<QString> result;
    if (counting) {
        QProgressDialog progress(QStringLiteral("検索：%1\n置換：%2").arg(s, t), QStringLiteral("ｷｬﾝｾﾙ(&C)"),
                                 0, 100, this);
        // The callback below processes events in the middle of the run; being window modal, the
        // progress box keeps the user from typing into its parent windows meanwhile.
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        result = search.replaceAll(text, t, &count, [&progress](int share) {
            // Events are processed after each step so that the cancel button can react; returning
            // false asks the search to stop.
            progress.setValue(share);
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
        // An empty result means the run was cancelled, and it ends without a question.
        if (!result)
            return;
    } else {
        result = search.replaceAll(text, t, &count);
    }
    MessageRequest request;
    request.icon = MessageIcon::Information;
    // Compares the texts themselves instead of the count, which also catches replacements that
    // left everything as it was.
    if (*result == text) {
        request.text = QStringLiteral("置換は行われませんでした");
        request.title = m_host.programTitle;
        ask(request);
        m_host.box->scrollCaret();
        return;
    }
    // The count is passed on when the user asked for counting; otherwise -1 stands in its place.
    request.text = SearchTexts::replaceQuestion(s, t, counting ? count : -1);
    request.title = QStringLiteral("置換結果 ") + m_host.programTitle;
    request.buttons = MessageButtons::OkCancel;
    if (ask(request) == MessageAnswer::Ok) {
        // The whole text is selected so that the result goes in as a single replacement.
        m_host.box->select(0, m_host.box->textLength());
        EditBoxUtilities::ReplaceSelText(*m_host.documents, m_host.box, *result, false, true);
        m_host.box->setSelStart(0);
    }
    m_host.box->scrollCaret();
}

// A file search takes no direction, so the two direction choices are disabled while the panel is
// on, and the first button changes its caption to match what SearchB_Click will do.
void SearFrm::grepSwitched(bool on)
{
    m_searchB[0]->setCaption(on ? QStringLiteral("Grep開始(&G)") : QStringLiteral("検索，次へ(&N)"));
    for (QRadioButton *option : m_searOpt)
        option->setEnabled(!on);
    KeyText_Change();
}

void SearFrm::OpenGrep(const QString &path)
{
    if (m_part < 2)
        setPart(2);
    m_grep->setOn(true);
    m_grep->dirText()->setText(path);
    Show2(0);
}

// The document now open comes first: if FileReEditReturn refuses, the chosen file is not loaded
// and the text in the box stays.
void SearFrm::openHit(const QString &path)
{
    if (!m_host.documents->FileReEditReturn(QString()))
        return;
    if (!m_host.documents->TextFileOpen(path, 0))
        return;
    m_host.box->setSelStart(0);
    // The mode is read now, not when the files were searched, so changing the tick in between can
    // make a hit impossible to find here. The file stays open and a beep tells of it.
    if (!BoxSearch::find(m_host.box, *m_host.searchStr, mode(), false))
        QApplication::beep();
    if (QWidget *owner = parentWidget())
        owner->activateWindow();
}

// Follows the width of the two text boxes: one that becomes 260 pixels wide gets a list of 520.
// The event is passed on in any case, so the boxes still lay themselves out.
bool SearFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (QComboBox *box : m_keyText) {
            if (watched == box)
                DLLModule::ResizeDDlistComboBox(box, Twips::fromPixels(box->width() * 2),
                                                QStringLiteral("width"));
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Saves the histories before the base class closes the window. m_saved keeps a second call from
// writing them again.
void SearFrm::done(int result)
{
    if (!m_saved) {
        m_saved = true;
        SearchHistory::save(m_host.settingsPath, SearchHistory::SearchPrefix, items(m_keyText[0]));
        SearchHistory::save(m_host.settingsPath, SearchHistory::ReplacePrefix, items(m_keyText[1]));
    }
    QDialog::done(result);
}
