/*
 * Edits the attributes of the tag at the caret in a modal dialog. TagAnalyse calls prepare, which
 * selects the tag's inside in the editing box and has it parsed into m_analysis, and then runs the
 * dialog. m_analysis holds the real state: changes are made there by index and fillTree rebuilds
 * the tree from it, so child i of the root always stands for node i. The document changes only on
 * OK, which replaces the selection made by prepare. The add panel and the tree share one place,
 * and SetAddMode switches between them along with the buttons that belong to each.
 */
#include "TagAnalyseFrm.h"

#include "BusyPointer.h"
#include "CandidateIcons.h"
#include "CaretTag.h"
#include "ClassColor.h"
#include "ClassCSS.h"
#include "ClassFontDialog.h"
#include "ClassOpenPath.h"
#include "CommonText.h"
#include "CompletionHost.h"
#include "CssRule.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "TagAnalysisLists.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kNoTag = QStringLiteral("ﾀｸﾞが取得できません");
const QString kOpenQuote = QStringLiteral("%1 (引用符が閉じていません)");
// One above Qt::UserRole, which holds the node's key in the same items.
constexpr int kKindRole = Qt::UserRole + 1;

QColor colourOf(TagAnalysis::Kind kind)
{
    switch (kind) {
    case TagAnalysis::Keyword:
        return QColor(0, 150, 0);
    case TagAnalysis::Event:
        return QColor(150, 0, 0);
    default:
        return QColor(0, 0, 0);
    }
}

// The numbers are CandidateIcons indices; the root of the tree uses 1.
int imageOf(TagAnalysis::Kind kind)
{
    return kind == TagAnalysis::Keyword ? 3 : kind == TagAnalysis::Event ? 4 : 2;
}

QPushButton *button(const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter. Turning it off leaves the choice to SetAddMode.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TagAnalyseFrm::TagAnalyseFrm(CompletionHost &host, const QString &dataFolder, QWidget *parent)
    : QDialog(parent), m_host(host), m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("TagAnalyseFrm"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TagTree"));
    m_tree->setHeaderHidden(true);
    // Without this policy customContextMenuRequested is not emitted and showMenu would not run.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree starts no edit by itself; editing begins only through Command1_Click, which first
    // checks that an attribute is selected.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_paramFrame = new QGroupBox(QStringLiteral("追加"), this);
    m_paramFrame->setObjectName(QStringLiteral("ParamFrame"));
    m_paramCombo = new QComboBox(m_paramFrame);
    m_paramCombo->setObjectName(QStringLiteral("ParamCombo"));
    m_valueCombo = new QComboBox(m_paramFrame);
    m_valueCombo->setObjectName(QStringLiteral("ValueCombo"));
    for (QComboBox *box : {m_paramCombo, m_valueCombo}) {
        box->setEditable(true);
        // Pressing Enter in the box must not add the typed text as a new row.
        box->setInsertPolicy(QComboBox::NoInsert);
        // What is typed is what gets added; a row is taken only when picked.
        box->setCompleter(nullptr);
    }
    m_label3 = new QLabel(m_paramFrame);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_command3[0] = button(QStringLiteral("ADD"), m_paramFrame);
    m_command3[1] = button(QStringLiteral("CALCEN"), m_paramFrame);
    auto *frameLayout = new QGridLayout(m_paramFrame);
    frameLayout->addWidget(new QLabel(QStringLiteral("ﾊﾟﾗﾒｰﾀ："), m_paramFrame), 0, 0);
    frameLayout->addWidget(m_paramCombo, 0, 1, 1, 2);
    frameLayout->addWidget(new QLabel(QStringLiteral("Value："), m_paramFrame), 1, 0);
    frameLayout->addWidget(m_valueCombo, 1, 1, 1, 2);
    frameLayout->addWidget(m_label3, 2, 0, 1, 3);
    frameLayout->addWidget(m_command3[0], 3, 1);
    frameLayout->addWidget(m_command3[1], 3, 2);

    const QString captions1[] = {QStringLiteral("&EDIT"), QStringLiteral("&DELETE"), QStringLiteral("&ADD")};
    const QString captions2[] = {QStringLiteral("&OK"), QStringLiteral("&CANCEL")};
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_command1[i] = button(captions1[i], this);
        connect(m_command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        buttons->addWidget(m_command1[i]);
    }
    buttons->addStretch();
    // Wires two pairs at once: OK and CANCEL below the tree, and the two buttons of the add panel,
    // where 0 confirms and 1 cancels in both.
    for (int i = 0; i < 2; ++i) {
        m_command2[i] = button(captions2[i], this);
        connect(m_command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(m_command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        buttons->addWidget(m_command2[i]);
    }
    // The add panel lies over the tree: one place, as large as the larger.
    m_place = new QStackedWidget(this);
    m_place->addWidget(m_tree);
    m_place->addWidget(m_paramFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_place);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { Command1_Click(0); });
    connect(m_tree, &QTreeWidget::itemChanged, this, &TagAnalyseFrm::afterLabelEdit);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &TagAnalyseFrm::showMenu);
    // Fires for typing and picking alike, so the duplicate check follows each change of the name.
    // The value box uses activated instead, which only a pick by the user emits, so the text its
    // handler sets does not call it again.
    connect(m_paramCombo, &QComboBox::currentTextChanged, this, &TagAnalyseFrm::ParamCombo_Change);
    connect(m_valueCombo, &QComboBox::activated, this, &TagAnalyseFrm::ValueCombo_Change);
    // Needs the buttons, boxes and stacked pages built above, so it ends the constructor.
    SetAddMode(false);
}

void TagAnalyseFrm::TagAnalyse()
{
    if (!prepare())
        return;
    // Blocks until the dialog closes; the main window is brought to the front afterwards whichever
    // button ended it.
    exec();
    if (QWidget *main = m_host.mainWindow()) {
        main->raise();
        main->activateWindow();
    }
}

// Gets the dialog ready for the tag at the caret. False means there is nothing to edit: no editing
// box, a caret outside a tag, a tag that cannot be parsed or one with an open quote. Except when
// the box is missing, the status bar gives the reason.
bool TagAnalyseFrm::prepare()
{
    EditControl *edit = m_host.completionBox();
    if (!edit)
        return false;
    const EditControlBox box(edit);
    const CaretTag::Found found = CaretTag::GetCaretTag(box, edit->selStart());
    if (!found.inside) {
        m_host.messageToStatusBar(kNoTag);
        hide();
        return false;
    }
    // This selection is what Command2_Click replaces on OK, so nothing may move it while the
    // dialog is open.
    edit->select(found.start, found.length);
    // analyseTag sets the default tag only when the listing has one, so the value of the tag
    // edited before must be cleared first.
    m_defTagText.clear();
    if (!analyseTag(found.text, false)) {
        m_host.messageToStatusBar(kNoTag);
        hide();
        return false;
    }
    // Such a tag runs on past its ">": written back from its parts it would
    // mean something else, so it is left as it stands.
    if (m_analysis.hasOpenQuote()) {
        m_host.messageToStatusBar(kOpenQuote.arg(kNoTag));
        hide();
        return false;
    }
    // Comes after the parse, because it rechecks the name box against the attributes of the new
    // tag. It also brings back the tree if the add panel was left open.
    SetAddMode(false);
    return true;
}

void TagAnalyseFrm::loadCandidateLists()
{
    const auto setting = [this](SettingId id) { return m_host.completionSetting(id).toInt() != 0; };
    const BusyPointer busy;
    // An empty box means its list has not been read yet; once filled, it is kept for the dialog's
    // lifetime. A settings change therefore does not alter lists already loaded.
    if (m_paramCombo->count() == 0) {
        for (const TagAnalysisLists::Row &row :
             TagAnalysisLists::attributes(m_dataFolder, setting(SettingId::InputUL)))
            m_paramCombo->addItem(CandidateIcons::icon(row.image), row.text, row.code);
        // Adding the first row to an empty combo box makes it current, so the choice is cleared to
        // leave the box blank.
        m_paramCombo->setCurrentIndex(-1);
    }
    if (m_valueCombo->count() == 0) {
        const auto rows = TagAnalysisLists::values(
            m_dataFolder, m_host.screenFonts(), setting(SettingId::ValFont), setting(SettingId::ValFabStr));
        for (const TagAnalysisLists::Row &row : rows)
            m_valueCombo->addItem(CandidateIcons::icon(row.image), row.text, row.code);
        m_valueCombo->setCurrentIndex(-1);
    }
}

// Parses the tag and shows it, returning false if that fails. The tree is cleared either way, so
// attributes of an earlier tag do not stay visible.
bool TagAnalyseFrm::analyseTag(const QString &tag, bool keepBaseline)
{
    loadCandidateLists();
    const bool ok = m_analysis.analyse(tag, keepBaseline);
    m_tree->clear();
    if (!ok)
        return false;
    const TagAnalysis::Listing listing =
        TagAnalysis::lookUp(m_dataFolder + QStringLiteral("/SelectTAG.lib"), m_analysis.name());
    // Without a listing the previous default tag stays as it is.
    if (listing.found)
        m_defTagText = listing.defaultTag;
    setWindowTitle(TagAnalysis::title(m_analysis.name(), listing.explain));
    fillTree(0);
    return true;
}

// Rebuilds the tree from m_analysis and selects the child at the given index, or the nearest one
// there is.
void TagAnalyseFrm::fillTree(int select)
{
    // Each setter on an item already in the tree emits itemChanged. Without the flag,
    // afterLabelEdit would take these for user edits and start another fill.
    m_filling = true;
    m_tree->clear();
    // The root gets no editable flag, so the tag's name cannot be changed here.
    auto *root = new QTreeWidgetItem(m_tree, {m_analysis.name()});
    root->setIcon(0, CandidateIcons::icon(1));
    root->setForeground(0, QColor(0, 0, 255));
    for (const TagAnalysis::Node &node : m_analysis.nodes()) {
        auto *item = new QTreeWidgetItem(root, {node.text});
        item->setIcon(0, CandidateIcons::icon(imageOf(node.kind)));
        item->setForeground(0, colourOf(node.kind));
        item->setData(0, Qt::UserRole, node.key);
        item->setData(0, kKindRole, int(node.kind));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    root->setExpanded(true);
    // The index is clamped: deleting the last of four attributes asks for 3, and 2 is selected.
    // With no attributes left the root becomes current.
    if (root->childCount() > 0)
        m_tree->setCurrentItem(root->child(qBound(0, select, root->childCount() - 1)));
    else
        m_tree->setCurrentItem(root);
    m_filling = false;
}

// Gives the index of the selected attribute in m_analysis, or -1 when the root or nothing is
// selected.
int TagAnalyseFrm::selectedIndex() const
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item || !item->parent())
        return -1;
    return item->parent()->indexOfChild(item);
}

void TagAnalyseFrm::afterLabelEdit(QTreeWidgetItem *item)
{
    if (m_filling || !item->parent())
        return;
    // The index is taken first because fillTree deletes the item. The refill then shows the
    // attribute as m_analysis now holds it.
    const int index = item->parent()->indexOfChild(item);
    m_analysis.editText(index, item->text(0));
    fillTree(index);
}

// Menu entries 0 to 2 do the same as the buttons of those numbers. Entry 3 replaces the attributes
// by those of the default tag and does nothing when there is none.
void TagAnalyseFrm::TreeEdit(int index)
{
    if (index != 3) {
        Command1_Click(index);
        return;
    }
    if (!m_defTagText.isEmpty())
        analyseTag(m_defTagText, true);
}

void TagAnalyseFrm::Command1_Click(int index)
{
    // Adding needs no selected attribute, so it is handled before the selection is checked.
    if (index == 2) {
        SetAddMode(true);
        return;
    }
    const int selected = selectedIndex();
    if (index != 0 && index != 1)
        return;
    // Edit and delete act on an attribute only; with the root selected they just beep.
    if (selected < 0) {
        QApplication::beep();
        return;
    }
    if (index == 0) {
        m_tree->editItem(m_tree->currentItem());
        return;
    }
    m_analysis.remove(selected);
    // The same index now belongs to the attribute after the deleted one, so repeated deletes work
    // down the list.
    fillTree(selected);
}

// OK writes the tag back only if there is an editing box, the document may be changed and an
// attribute really differs. Otherwise the text stays untouched and the window simply closes.
void TagAnalyseFrm::Command2_Click(int index)
{
    EditControl *edit = m_host.completionBox();
    // The inside of the tag is still selected: the window is modal.
    if (index == 0 && edit && !m_host.isDocumentReadOnly() && m_analysis.isChanged())
        edit->setSelText(m_analysis.inside());
    hide();
    // exec() makes the dialog modal and starts with result 0. done() then stores the value that
    // exec() returns, which it reads only after this handler ends.
    if (result() == 0 && isModal())
        done(index == 0 ? Accepted : Rejected);
}

void TagAnalyseFrm::Command3_Click(int index)
{
    if (index != 0) {
        SetAddMode(false);
        return;
    }
    const QString name = m_paramCombo->currentText();
    // A name typed by hand that is not in the list keeps kind 0. Case is ignored, so HREF finds a
    // row named href, and the first match counts.
    int kind = 0;
    for (int i = 0; i < m_paramCombo->count(); ++i) {
        if (m_paramCombo->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            kind = m_paramCombo->itemData(i).toInt();
            break;
        }
    }
    // A negative result means nothing was added; the tree is then left alone, but the panel closes
    // all the same.
    const int added = m_analysis.add(name, m_valueCombo->currentText(), kind);
    if (added >= 0)
        fillTree(added);
    SetAddMode(false);
}

// Switches between the tree and the add panel. The edit, delete and add buttons work only while
// the tree is shown.
void TagAnalyseFrm::SetAddMode(bool flag)
{
    // The two pointers have different widget types, so one is cast to the common base for the
    // conditional to compile.
    m_place->setCurrentWidget(flag ? static_cast<QWidget *>(m_paramFrame) : m_tree);
    m_paramFrame->setEnabled(flag);
    for (QPushButton *b : m_command1)
        b->setEnabled(!flag);
    // Enter presses OK while the tree is shown and ADD while the panel is open.
    m_command2[0]->setDefault(!flag);
    m_command3[0]->setDefault(flag);
    if (flag)
        m_paramCombo->setFocus();
    // Sets the ADD button and the message for the name already in the box, which may have become a
    // duplicate since the panel was last used.
    ParamCombo_Change();
}

void TagAnalyseFrm::ParamCombo_Change()
{
    const QString text = m_paramCombo->currentText();
    m_label3->clear();
    const bool known = !text.isEmpty() && m_analysis.hasAttribute(text);
    if (known)
        m_label3->setText(QStringLiteral("ﾊﾟﾗﾒｰﾀは既に登録されています"));
    // ADD is available only for a name that is not empty and that the tag does not have yet.
    m_command3[0]->setEnabled(!text.isEmpty() && !known);
}

void TagAnalyseFrm::ValueCombo_Change()
{
    const int code = m_valueCombo->currentData().toInt();
    // An ordinary value needs nothing more; only the four picker rows open a dialog.
    if (code != TagAnalysisLists::PathPicker && code != TagAnalysisLists::ColourPicker &&
        code != TagAnalysisLists::StyleSheetPicker && code != TagAnalysisLists::FontPicker)
        return;
    // The picker starts from the box's text, which is the picker row's caption.
    QString value = m_valueCombo->currentText();
    // A picked value is put in quotes. If the picker gives nothing the box is emptied, so that the
    // row's caption is not added as a value.
    m_valueCombo->setEditText(PickValue(code, value) ? TagAnalysis::quoted(value) : QString());
}

// Replaces the value of the selected attribute through a picker. An attribute without a value, or
// a cancelled picker, leaves the tag unchanged.
void TagAnalyseFrm::TreeEdit2(int index)
{
    const int selected = selectedIndex();
    if (selected < 0) {
        QApplication::beep();
        return;
    }
    const TagAnalysis::Node &node = m_analysis.nodes()[std::size_t(selected)];
    if (!node.hasValue())
        return;
    // The order must match pickerCaptions in showMenu, whose position is passed as the index.
    static constexpr int Kinds[] = {TagAnalysisLists::ColourPicker, TagAnalysisLists::PathPicker,
                                    TagAnalysisLists::FontPicker, TagAnalysisLists::StyleSheetPicker};
    if (index < 0 || index >= int(std::size(Kinds)))
        return;
    QString name;
    QString value;
    TagAnalysis::SplitAtEqualSign(node.text, name, value);
    if (!PickValue(Kinds[index], value))
        return;
    // Name and new value are joined again: bgcolor with a picked #FF0000 becomes bgcolor=#FF0000.
    m_analysis.editText(selected, node.name + u'=' + value);
    fillTree(selected);
}

// Opens the picker for the kind and puts its answer into value. An empty answer or an unknown kind
// returns false with value unchanged, so callers can tell a cancel from a choice.
bool TagAnalyseFrm::PickValue(int kind, QString &value)
{
    // Used as the starting value by the colour and font pickers; the path and style sheet pickers
    // get the document's path instead.
    const QString unquoted =
        CommonText().StringSurround(value, false, QStringLiteral("\""), QStringLiteral("\""), 0, true);
    QString result;
    switch (kind) {
    case TagAnalysisLists::PathPicker: {
        ClassOpenPath picker;
        result = picker.SettingFilePath(m_host.documentPath(), this, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
        break;
    }
    case TagAnalysisLists::ColourPicker: {
        ClassColor picker;
        result = picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), unquoted, this);
        break;
    }
    case TagAnalysisLists::FontPicker:
        // A font dialog closed without a choice gives an empty string, which counts as a cancel
        // below.
        result = ClassFontDialog::chooseFace(unquoted, this).value_or(QString());
        break;
    case TagAnalysisLists::StyleSheetPicker: {
        ClassCSS picker;
        result = CssRule::attributeValue(
            picker.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), this, m_host.documentPath()));
        break;
    }
    default:
        break;
    }
    if (result.isEmpty())
        return false;
    value = result;
    return true;
}

void TagAnalyseFrm::showMenu(const QPoint &pos)
{
    QTreeWidgetItem *item = m_tree->itemAt(pos);
    if (!item)
        return;
    // The entries act on the current item, so the one under the pointer must become current before
    // they run. A click on empty space opens no menu.
    m_tree->setCurrentItem(item);
    const bool child = item->parent() != nullptr;
    QMenu menu(this);
    const QString captions[] = {QStringLiteral("編集(&E)"), QStringLiteral("削除(&D)"),
                                QStringLiteral("追加(&A)"), QStringLiteral("ﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀをｾｯﾄ(&R)")};
    for (int i = 0; i < 4; ++i) {
        QAction *action = menu.addAction(captions[i], this, [this, i] { TreeEdit(i); });
        // Add is always offered, the default entry only when the tag has a default, and edit and
        // delete only on an attribute.
        action->setEnabled(i == 2 || (i == 3 ? !m_defTagText.isEmpty() : child));
    }
    menu.addSeparator();
    const int selected = selectedIndex();
    // The root gives -1, so the index is tested before it is used on the nodes.
    const bool valued = selected >= 0 && m_analysis.nodes()[std::size_t(selected)].hasValue();
    const QString pickerCaptions[] = {QStringLiteral("ｶﾗｰｺｰﾄﾞ参照(&C)..."),
                                      QStringLiteral("相対ﾊﾟｽ参照(&P)..."), QStringLiteral("ﾌｫﾝﾄ参照(&F)..."),
                                      QStringLiteral("ｽﾀｲﾙｼｰﾄ参照(&S)...")};
    for (int i = 0; i < 4; ++i) {
        QAction *action = menu.addAction(pickerCaptions[i], this, [this, i] { TreeEdit2(i); });
        action->setEnabled(valued);
    }
    // The position comes in viewport coordinates, so the viewport has to do the mapping, not the
    // tree.
    menu.exec(m_tree->viewport()->mapToGlobal(pos));
}

void TagAnalyseFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A fixed dialog frame: the add panel and its messages never move the
    // buttons under the mouse.
    if (minimumSize() != maximumSize()) {
        // Runs at the first showing only, since afterwards minimum and maximum size are equal. The
        // layout's own constraint is lifted first so that it does not override the fixed size.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setFixedSize(size());
    }
}

void TagAnalyseFrm::keyPressEvent(QKeyEvent *event)
{
    // In the add panel, F2 and Delete belong to the boxes being typed in.
    const bool addMode = m_place->currentWidget() == m_paramFrame;
    if (!addMode && event->key() == Qt::Key_F2) {
        Command1_Click(0);
        return;
    }
    if (!addMode && event->key() == Qt::Key_Delete &&
        !m_tree->isPersistentEditorOpen(m_tree->currentItem())) {
        Command1_Click(1);
        return;
    }
    // Escape leaves only the add panel here; passed on to QDialog it would close the whole window.
    if (event->key() == Qt::Key_Escape && addMode) {
        SetAddMode(false);
        return;
    }
    QDialog::keyPressEvent(event);
}
