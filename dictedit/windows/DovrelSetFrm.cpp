/*
 * Edits a keyword list whose only copy in memory is the rows of List: entries() reads them out and
 * setRows() replaces them. Typing in KeyText or picking a row leads to KeyText_Change(), which
 * decides whether the first edit button adds or updates. Edits set m_listChanged; a completed
 * load, a written save or a new list clears it, and saveQuestion() looks at it before a button
 * action drops the list. Closing runs Form_Unload(), which writes the path in FileText to the
 * settings file and emits unloaded().
 */
#include "DovrelSetFrm.h"

#include "BusyPointer.h"
#include "ClassCommon.h"
#include "ClassCommonDialogFile.h"
#include "DictEditLog.h"
#include "HotButton.h"
#include "ListHeaderStyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kProgramTitle = QStringLiteral("SDovrel");
const QString kFilter = QStringLiteral("Quorvo用ｵｰﾄｺﾝﾌﾟﾘｰﾄ定義ﾌｧｲﾙ (*.qdc)|*.qdc");
constexpr int kSaveDialogFlags = 36870;

// Small icon 1 of the window's image list: a page with a keyword mark.
QIcon rowIcon()
{
    // Drawn once, on the first call, and then shared by the rows. A QPixmap needs the application
    // object, so this cannot become a global.
    static const QIcon icon = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        p.drawRect(2, 1, 11, 13);
        p.fillRect(4, 4, 7, 2, QColor(40, 90, 200));
        p.fillRect(4, 8, 5, 1, QColor(120, 120, 120));
        p.fillRect(4, 11, 6, 1, QColor(120, 120, 120));
        return QIcon(pixmap);
    }();
    return icon;
}

HotButton *makeButton(const QString &caption, QWidget *parent)
{
    auto *button = new HotButton(parent);
    button->setCaption(caption);
    button->setMinimumSize(84, 26);
    return button;
}

// A label and its text box on one row of the grid.
QLineEdit *addTextBox(QGridLayout *grid, int row, const QString &label, QWidget *parent)
{
    grid->addWidget(new QLabel(label, parent), row, 0);
    auto *box = new QLineEdit(parent);
    box->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    grid->addWidget(box, row, 1);
    return box;
}

QMessageBox::StandardButton askBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, kProgramTitle, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("はい(&Y)"));
    if (QAbstractButton *b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("いいえ(&N)"));
    if (QAbstractButton *b = box.button(QMessageBox::Cancel))
        b->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    // Escape or the close box counts as Cancel where that button is offered, so saveQuestion()
    // then stops the calling action.
    const int answer = box.exec();
    return QMessageBox::StandardButton(answer);
}

} // namespace

DovrelSetFrm::DovrelSetFrm(const QString &settingsFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_settingsFile(settingsFile, SettingKeys::Context())
{
    setObjectName(QStringLiteral("DovrelSetFrm"));
    // The controls must exist first: Form_Load() fills List, the text boxes and the status panel.
    buildControls();
    Form_Load();
}

DovrelSetFrm::~DovrelSetFrm() = default;

QString DovrelSetFrm::caption()
{
    return QStringLiteral("ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定 - ") + kProgramTitle;
}

void DovrelSetFrm::buildControls()
{
    auto *top = new QVBoxLayout(this);

    auto *names = new QGridLayout;
    NameText = addTextBox(names, 0, QStringLiteral("ﾘｽﾄ名："), this);
    FileText = addTextBox(names, 1, QStringLiteral("ﾌｧｲﾙ："), this);
    top->addLayout(names);

    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setColumnCount(2);
    List->setHeaderLabels({QStringLiteral("KeyWord"), QStringLiteral("Hints")});
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    // Rows stay where setRows() and appendRow() put them; sorting by the widget could break the
    // match between row number and SaveResult::badEntry.
    List->setSortingEnabled(false);
    List->setMinimumSize(440, 220);
    List->header()->resizeSection(0, 160);
    top->addWidget(List);

    Frame1 = new QGroupBox(QStringLiteral("項目の編集"), this);
    auto *edit = new QGridLayout(Frame1);
    KeyText = addTextBox(edit, 0, QStringLiteral("ｷｰﾜｰﾄﾞ："), Frame1);
    HintsText = addTextBox(edit, 1, QStringLiteral("ﾋﾝﾄ："), Frame1);
    auto *editButtons = new QHBoxLayout;
    const QStringList editCaptions = {QStringLiteral("新規"), QStringLiteral("削除"), QStringLiteral("ｸﾘｱ")};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = makeButton(editCaptions[i], Frame1);
        editButtons->addWidget(Command1[i]);
        connect(Command1[i], &HotButton::Click, this, [this, i] { Command1_Click(i); });
    }
    editButtons->addStretch();
    edit->addLayout(editButtons, 2, 0, 1, 2);
    top->addWidget(Frame1);

    auto *fileButtons = new QHBoxLayout;
    Command3[0] = makeButton(QStringLiteral("読み込み..."), this);
    Command3[1] = makeButton(QStringLiteral("保存..."), this);
    Command4 = makeButton(QStringLiteral("新規作成"), this);
    for (int i = 0; i < 2; ++i) {
        fileButtons->addWidget(Command3[i]);
        connect(Command3[i], &HotButton::Click, this, [this, i] { Command3_Click(i); });
    }
    fileButtons->addWidget(Command4);
    connect(Command4, &HotButton::Click, this, &DovrelSetFrm::Command4_Click);
    fileButtons->addStretch();
    top->addLayout(fileButtons);

    Frame2 = new QGroupBox(QStringLiteral("ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄのｺｰﾙ"), this);
    auto *closeButtons = new QHBoxLayout(Frame2);
    const QStringList closeCaptions = {QStringLiteral("Import"), QStringLiteral("Nothing"),
                                       QStringLiteral("Quit")};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = makeButton(closeCaptions[i], Frame2);
        closeButtons->addWidget(Command2[i]);
        connect(Command2[i], &HotButton::Click, this, [this, i] { Command2_Click(i); });
    }
    Command2[2]->setCancel2(true);
    top->addWidget(Frame2);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(StatusBar);
    StatusBar->addWidget(m_statusPanel, 1);
    top->addWidget(StatusBar);

    // textChanged also fires for setText() and clear(), so text set by the window updates the
    // buttons as typing does. It does not fire when the text stays the same.
    connect(KeyText, &QLineEdit::textChanged, this, &DovrelSetFrm::KeyText_Change);
    connect(List, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { List_ItemClick(item); });
    // Moving through the rows with the keyboard picks them as a click does;
    // the window's own selection after an edit, and the first row that the
    // list makes current when it gets the focus, do not.
    connect(List, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item, QTreeWidgetItem *previous) {
                if (!m_inCommand && item && previous && List->hasFocus())
                    List_ItemClick(item);
            });
}

void DovrelSetFrm::Form_Load()
{
    m_listChanged = false;
    setWindowTitle(caption());
    ListHeaderStyle::SetListViewHeaderFlat(List->header());
    const QString path = m_settingsFile.read(SettingId::DOVREL_FILE);
    LoadDefinitionFile(path);
    // KeyText is still empty and has sent no signal, so the button states are set by a direct
    // call.
    KeyText_Change();
    setFixedSize(sizeHint());
}

void DovrelSetFrm::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the write, since the message box below runs an event loop in which another close
    // could arrive. The path is thus handed over, and unloaded() emitted, once only.
    m_unloaded = true;
    if (!m_settingsFile.write(SettingId::DOVREL_FILE, FileText->text())) {
        qCWarning(lcDictEdit) << "could not hand the dictionary over in" << m_settingsFile.path();
        askBox(this, QMessageBox::Warning,
               QStringLiteral("設定ﾌｧｲﾙに書き込めませんでした\n%1").arg(m_settingsFile.path()),
               QMessageBox::Ok, QMessageBox::Ok);
    }
    // A failed write is only reported: the window closes and the signal goes out all the same.
    emit unloaded();
}

void DovrelSetFrm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

QString DovrelSetFrm::statusText() const
{
    return m_statusPanel->text();
}

void DovrelSetFrm::setStatusText(const QString &text)
{
    m_statusPanel->setText(text);
}

QList<DictionaryEntry> DovrelSetFrm::entries() const
{
    QList<DictionaryEntry> result;
    result.reserve(List->topLevelItemCount());
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = List->topLevelItem(i);
        result.append({item->text(0), item->text(1)});
    }
    return result;
}

QTreeWidgetItem *DovrelSetFrm::appendRow(const DictionaryEntry &entry)
{
    auto *item = new QTreeWidgetItem(List, {entry.keyword, entry.hint});
    item->setIcon(0, rowIcon());
    return item;
}

void DovrelSetFrm::setRows(const QList<DictionaryEntry> &entries)
{
    // Rows replaced by the window are not picked by the user.
    const QSignalBlocker quiet(List);
    List->setUpdatesEnabled(false);
    // clear() deletes the old items, so a row pointer taken before setRows() must not be used
    // after it.
    List->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    for (const DictionaryEntry &e : entries) {
        auto *item = new QTreeWidgetItem({e.keyword, e.hint});
        item->setIcon(0, rowIcon());
        items.append(item);
    }
    List->addTopLevelItems(items);
    List->setUpdatesEnabled(true);
}

// Walks the rows from the top and returns the first match, or null. Letter case is ignored, so
// "DIV" finds a row "div".
QTreeWidgetItem *DovrelSetFrm::findKeyword(const QString &keyword) const
{
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = List->topLevelItem(i);
        if (UserDictionary::sameKeyword(item->text(0), keyword))
            return item;
    }
    return nullptr;
}

void DovrelSetFrm::LoadDefinitionFile(const QString &path)
{
    const BusyPointer busy;
    // Emptied before reading: when the file is not found the list stays empty, while the name and
    // path boxes keep their text.
    setRows({});
    UserDictionary::Contents contents = UserDictionary::load(path);
    if (!contents.found) {
        setStatusText(QStringLiteral("定義ﾌｧｲﾙが見つかりません"));
    } else {
        NameText->setText(contents.title);
        // The file may hold any order; sorting here shows the same order that a save writes.
        UserDictionary::sort(contents.entries);
        setRows(contents.entries);
        m_listChanged = false;
        FileText->setText(path);
        setStatusText(
            QStringLiteral("定義ﾌｧｲﾙの読み込みが完了しました(全%1件)").arg(contents.entries.size()));
    }
}

bool DovrelSetFrm::SaveDefinitionFile(const QString &path)
{
    // Used by Command2_Click(1): with FileText empty, Form_Unload() hands over an empty path.
    // Nothing is written and m_listChanged stays as it is.
    if (path.isEmpty()) {
        FileText->clear();
        return true;
    }
    // The lambda limits the life of the BusyPointer to the sort and the write, so it is gone
    // before reportSaveFailure() opens its message box.
    const UserDictionary::SaveResult result = [&] {
        const BusyPointer busy;
        QList<DictionaryEntry> rows = entries();
        UserDictionary::sort(rows);
        // The sorted rows go back into List before the write, so result.badEntry counts the same
        // rows: 2 is topLevelItem(2), the third row. They stay sorted even when the save fails.
        setRows(rows);
        return UserDictionary::save(path, NameText->text(), rows);
    }();
    if (result.status != UserDictionary::SaveStatus::Saved) {
        reportSaveFailure(path, result);
        return false;
    }
    // Mark and path change only after a successful write; a failure leaves both, so saveQuestion()
    // asks again next time.
    m_listChanged = false;
    FileText->setText(path);
    setStatusText(QStringLiteral("定義ﾌｧｲﾙの書き込みが完了しました(全%1件)").arg(result.written));
    return true;
}

void DovrelSetFrm::reportSaveFailure(const QString &path, const UserDictionary::SaveResult &result)
{
    QString text;
    switch (result.status) {
    case UserDictionary::SaveStatus::TooManyEntries:
        text = QStringLiteral("項目が多すぎるため保存できません(最大%1件)").arg(UserDictionary::kMaxEntries);
        break;
    case UserDictionary::SaveStatus::UnwritableText:
        text =
            result.badEntry < 0
                ? QStringLiteral("ﾘｽﾄ名に保存できない文字か前後の空白が含まれています")
                : QStringLiteral(
                      "ｷｰﾜｰﾄﾞ'%1'かそのﾋﾝﾄに保存できない文字か前後の空白が含まれているか、ｷｰﾜｰﾄﾞが空白です")
                      .arg(List->topLevelItem(result.badEntry)->text(0));
        break;
    // Stands for WriteFailed, as SaveDefinitionFile() calls this only when the status is not
    // Saved.
    default:
        text = QStringLiteral("定義ﾌｧｲﾙの書き込みに失敗しました\n%1").arg(path);
        break;
    }
    qCWarning(lcDictEdit) << "dictionary not saved:" << path << text;
    setStatusText(QStringLiteral("定義ﾌｧｲﾙの書き込みに失敗しました"));
    askBox(this, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

// Looks the keyword up in the rows at each change. On a match the stored hint replaces whatever
// HintsText holds; without one the hint is left alone, so a hint typed first survives until a
// keyword matches. With a single row "div", typing "di" offers adding, while "div" or "DIV" offers
// updating and deleting.
void DovrelSetFrm::KeyText_Change()
{
    // An empty keyword would end the list when the file is read back, so it cannot be added.
    Command1[0]->setEnabled(!KeyText->text().isEmpty());
    if (QTreeWidgetItem *found = findKeyword(KeyText->text())) {
        HintsText->setText(found->text(1));
        Command1[0]->setCaption(QStringLiteral("更新"));
        Command1[1]->setEnabled(true);
    } else {
        Command1[0]->setCaption(QStringLiteral("新規"));
        Command1[1]->setEnabled(false);
    }
}

void DovrelSetFrm::List_ItemClick(QTreeWidgetItem *item)
{
    if (!item) {
        setStatusText(QStringLiteral("項目が見つかりません"));
        return;
    }
    // Sets only the keyword; KeyText_Change() fetches the hint through textChanged. Picking a row
    // whose keyword is already in the box sends no signal, so a hint being edited stays.
    KeyText->setText(item->text(0));
    setStatusText(QString());
}

// Index 0 adds or updates, 1 deletes, 2 clears both boxes. The row is looked up by the keyword in
// the box, not taken from the list's current row, which may be another one.
void DovrelSetFrm::Command1_Click(int index)
{
    setStatusText(QString());
    const QString keyword = KeyText->text();
    if (keyword.isEmpty()) {
        setStatusText(QStringLiteral("空白は編集できません"));
        QApplication::beep();
        return;
    }
    // Keeps the currentItemChanged handler from loading a row into KeyText while rows are made
    // current or deleted below. It is reset at the very end, so no return may come in between.
    m_inCommand = true;
    List->setUpdatesEnabled(false);
    if (index == 0 && UserDictionary::hasBlankEnds({keyword, HintsText->text()})) {
        // Refused here rather than changed by the next save and load.
        askBox(this, QMessageBox::Warning, QStringLiteral("ｷｰﾜｰﾄﾞとﾋﾝﾄの前後には空白を入れられません"),
               QMessageBox::Ok, QMessageBox::Ok);
    } else if (index == 0) {
        QTreeWidgetItem *item = findKeyword(keyword);
        const bool added = item == nullptr;
        if (added) {
            item = appendRow({keyword, HintsText->text()});
        } else {
            // The keyword is written too, so typing "Div" over a row "div" changes its letter
            // case.
            item->setText(0, keyword);
            item->setText(1, HintsText->text());
        }
        // Focus first: gaining it can make the first row current, and setCurrentItem() then has
        // the last word.
        List->setFocus();
        List->setCurrentItem(item);
        List->scrollToItem(item);
        m_listChanged = true;
        setStatusText((added ? QStringLiteral("ｷｰﾜｰﾄﾞ'%1'を新しく追加しました")
                             : QStringLiteral("ｷｰﾜｰﾄﾞ'%1'の情報を更新しました"))
                          .arg(keyword));
    } else if (index == 1) {
        if (QTreeWidgetItem *item = findKeyword(keyword)) {
            // Deleting the item also takes its row out of List.
            delete item;
            KeyText->clear();
            HintsText->clear();
            m_listChanged = true;
        } else {
            setStatusText(QStringLiteral("ｷｰﾜｰﾄﾞ'%1'が見つかりません").arg(keyword));
            QApplication::beep();
        }
    } else if (index == 2) {
        KeyText->clear();
        HintsText->clear();
    }
    // Called directly because an add or update leaves the text of KeyText unchanged and so sends
    // no signal; after an add the first button must turn to updating and the delete button become
    // usable.
    KeyText_Change();
    List->setUpdatesEnabled(true);
    List->viewport()->update();
    m_inCommand = false;
}

DovrelSetFrm::Answer DovrelSetFrm::saveQuestion()
{
    if (!m_listChanged)
        return Answer::Continue;
    const auto answer =
        askBox(this, QMessageBox::Warning, QStringLiteral("ﾘｽﾄが更新されています．保存しますか?"),
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // No leaves m_listChanged set: if the open dialog is then cancelled, the list is kept and the
    // question comes again.
    if (answer == QMessageBox::No)
        return Answer::Continue;
    // A save that was cancelled or failed must not let the list be dropped.
    if (answer == QMessageBox::Yes && Command3_Click(1))
        return Answer::Continue;
    return Answer::Cancel;
}

void DovrelSetFrm::Command2_Click(int index)
{
    // Index 0 keeps the current path and 1 empties it, both after the save question; 2 goes
    // straight to close(), which still hands over the path in FileText.
    if (index == 0 || index == 1) {
        if (saveQuestion() == Answer::Cancel)
            return;
        if (index == 1)
            SaveDefinitionFile(QString());
    }
    close();
}

bool DovrelSetFrm::Command3_Click(int index)
{
    ClassCommonDialogFile dialog;
    dialog.setOwnerhWnd(this);
    dialog.setFilter(kFilter);
    dialog.setFilterIndex(1);
    dialog.setDirectoryName(ClassCommon().CPath(FileText->text(), 3));
    if (index == 0) {
        if (saveQuestion() == Answer::Cancel)
            return false;
        dialog.setDialogTitle(kProgramTitle + QStringLiteral("用ｵｰﾄｺﾝﾌﾟﾘｰﾄ定義ﾌｧｲﾙを開く"));
        if (dialog.ShowOpen())
            LoadDefinitionFile(dialog.FileName());
        // Opening gives false even when it loads a list: true stands for a written list, which
        // saveQuestion() relies on.
        return false;
    }
    // An empty list counts as not written, so Yes in saveQuestion() with no rows left ends the
    // calling action, while No lets it go on.
    if (List->topLevelItemCount() == 0) {
        askBox(this, QMessageBox::Warning, QStringLiteral("保存する内容がありません"), QMessageBox::Ok,
               QMessageBox::Ok);
        return false;
    }
    dialog.setDialogTitle(kProgramTitle + QStringLiteral("用ｵｰﾄｺﾝﾌﾟﾘｰﾄ定義ﾌｧｲﾙを保存する"));
    dialog.setFlags(kSaveDialogFlags);
    if (!dialog.ShowSave())
        return false;
    return SaveDefinitionFile(dialog.FileName());
}

void DovrelSetFrm::Command4_Click()
{
    if (saveQuestion() == Answer::Cancel)
        return;
    NameText->setText(QStringLiteral("無題"));
    KeyText->clear();
    HintsText->clear();
    // Without a path here, closing hands over an empty one until a save or load fills the box
    // again.
    FileText->clear();
    setRows({});
    m_listChanged = false;
    setStatusText(QStringLiteral("新規作成"));
}
