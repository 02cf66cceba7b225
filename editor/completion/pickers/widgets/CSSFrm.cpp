/*
 * Runs the style-sheet dialog: three pages of property fields, a tag and class selector, and a
 * text box with the resulting rule. A change in a field or the selector reaches buildRule(), which
 * reads all fields again and has CssRule assemble the text. The text box may also be edited by
 * hand, and its content, not the fields, is what the closing buttons use. The result is left in
 * ClassCSSRetStr together with the dialog's result code. ClassCSSCaption must be set before
 * IniSet(), which puts it in the title, and documentPath before the path button is used.
 */
#include "CSSFrm.h"

#include "BusyPointer.h"
#include "ClassColor.h"
#include "ClassOpenPath.h"
#include "CssProperties.h"
#include "CssRule.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Row pitch of the property rows: 330 twips.
constexpr int kRowPitch = 22;

QPushButton *dotsButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    // Otherwise Enter would press this button while it has the focus, instead of the dialog's
    // default button.
    button->setAutoDefault(false);
    button->setFixedWidth(28);
    return button;
}

} // namespace

CSSFrm::CSSFrm(const QString &selectTagPath, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    const BusyPointer busy;
    setObjectName(QStringLiteral("CSSFrm"));
    m_pages = new QStackedWidget(this);
    // buildPage() fills m_cssCombo, so the pages must exist before the loop further down connects
    // the boxes.
    for (int page = 0; page < CssProperties::pageCount(); ++page)
        m_pages->addWidget(buildPage(page));

    const Qt::ArrowType arrows[] = {Qt::LeftArrow, Qt::RightArrow};
    auto *pageButtons = new QHBoxLayout;
    pageButtons->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto *button = new QToolButton(this);
        button->setArrowType(arrows[i]);
        connect(button, &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
        m_command1[std::size_t(i)] = button;
        pageButtons->addWidget(button);
    }

    m_tagCombo = new QComboBox(this);
    m_tagCombo->setObjectName(QStringLiteral("TagCombo"));
    m_tagCombo->addItems(CssRule::tagNames(selectTagPath));
    m_classText = new QLineEdit(this);
    m_classText->setObjectName(QStringLiteral("ClassText"));
    auto *selector = new QHBoxLayout;
    selector->addWidget(new QLabel(QStringLiteral("ﾀｸﾞ："), this));
    selector->addWidget(m_tagCombo, 1);
    selector->addWidget(new QLabel(QStringLiteral("ｸﾗｽ："), this));
    selector->addWidget(m_classText, 1);

    m_cssText = new QPlainTextEdit(this);
    m_cssText->setObjectName(QStringLiteral("CSSText"));
    m_cssText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cssText->setFixedHeight(5 * kRowPitch);

    const QString captions[] = {QStringLiteral("挿入(&N)"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰして閉じる(&P)"),
                                QStringLiteral("閉じる(&C)")};
    auto *closing = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        m_command2[std::size_t(i)] = button;
        closing->addWidget(button);
    }
    m_command2[0]->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(pageButtons);
    layout->addLayout(selector);
    layout->addWidget(m_cssText);
    layout->addLayout(closing);
    // Keeps the dialog at its layout's preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only now, after the lists are filled, so that filling them sends nothing to
    // buildRule().
    for (QComboBox *box : m_cssCombo) {
        connect(box, &QComboBox::currentTextChanged, this, &CSSFrm::buildRule);
        box->installEventFilter(this);
    }
    connect(m_classText, &QLineEdit::textChanged, this, &CSSFrm::buildRule);
    connect(m_tagCombo, &QComboBox::currentIndexChanged, this, &CSSFrm::buildRule);
    m_tagCombo->installEventFilter(this);
    connect(m_cssText, &QPlainTextEdit::textChanged, this, &CSSFrm::cssTextChanged);

    // Matches the starting state, the first page and an empty rule. From here on showPage() and
    // cssTextChanged() keep the buttons up to date.
    m_command1[0]->setEnabled(false);
    m_command2[0]->setEnabled(false);
    m_command2[1]->setEnabled(false);
}

QGroupBox *CSSFrm::buildPage(int page)
{
    // Created without a parent; the stacked widget takes ownership when the page is added to it.
    auto *frame = new QGroupBox(QString::number(page + 1));
    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (int i = 0; i < CssProperties::count(); ++i) {
        const CssProperties::Property &property = CssProperties::at(i);
        if (property.page != page)
            continue;
        auto *box = new QComboBox(frame);
        box->setObjectName(QStringLiteral("CSSCombo%1").arg(i));
        // Font names can only be chosen from the list, while the other fields also accept typed
        // values.
        box->setEditable(i != CssProperties::fontField());
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(180);
        box->addItems(CssProperties::entries(property.list));
        box->setCurrentIndex(0);
        // Stored under the property index, not the grid row. Each property must lie on one of the
        // built pages, or its slot would hold no box for the later loops.
        m_cssCombo[std::size_t(i)] = box;
        grid->addWidget(new QLabel(QString::fromUtf16(property.label), frame), row, 0);
        grid->addWidget(box, row, 1);
        if (property.colourButton >= 0) {
            QPushButton *button = dotsButton(frame);
            const int index = property.colourButton;
            connect(button, &QPushButton::clicked, this, [this, index] { CommandColor_Click(index); });
            m_commandColor[std::size_t(index)] = button;
            grid->addWidget(button, row, 2);
        } else if (property.pathButton) {
            m_commandPath = dotsButton(frame);
            connect(m_commandPath, &QPushButton::clicked, this, &CSSFrm::CommandPath_Click);
            grid->addWidget(m_commandPath, row, 2);
        }
        grid->setRowMinimumHeight(row, kRowPitch);
        ++row;
    }
    // The empty row below takes the spare height, so the last page with its 9 rows keeps the same
    // row pitch as the others with 11.
    grid->setRowStretch(row, 1);
    return frame;
}

// Puts the dialog back to its starting state: every field on the unset marker, no tag or class, no
// rule, first page. Fonts that were already loaded stay in their list.
void CSSFrm::IniSet()
{
    setWindowTitle(ClassCSSCaption);
    for (QComboBox *box : m_cssCombo) {
        box->setCurrentIndex(0);
        // A typed value can stand in a box whose index is already 0. Selecting entry 0 again would
        // then change nothing, so the text is set as well.
        if (box->isEditable())
            box->setEditText(box->itemText(0));
    }
    m_tagCombo->setCurrentIndex(0);
    m_classText->clear();
    m_cssText->clear();
    showPage(0);
}

int CSSFrm::currentPage() const
{
    return m_pages->currentIndex();
}

void CSSFrm::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    m_command1[0]->setEnabled(page > 0);
    m_command1[1]->setEnabled(page < CssProperties::pageCount() - 1);
}

void CSSFrm::Command1_Click(int index)
{
    const int page = currentPage();
    if (index == 0 && page > 0)
        showPage(page - 1);
    else if (index == 1 && page < CssProperties::pageCount() - 1)
        showPage(page + 1);
}

void CSSFrm::buildRule()
{
    // While the dialog is hidden, changes such as those made by IniSet() build no rule.
    if (!isVisible())
        return;
    const BusyPointer busy;
    QStringList values;
    // The boxes are stored in property order, which is the order CssRule::build() expects.
    for (const QComboBox *box : m_cssCombo)
        values << box->currentText();
    const QString rule = CssRule::build(values, m_tagCombo->currentText(), m_classText->text());
    // Rebuilding discards a hand edit; an unchanged rule keeps the caret.
    if (m_cssText->toPlainText() != rule)
        m_cssText->setPlainText(rule);
}

// Runs after hand edits as well as rebuilds, so inserting and copying are possible whenever there
// is text, even with no field set.
void CSSFrm::cssTextChanged()
{
    const bool filled = !m_cssText->toPlainText().isEmpty();
    m_command2[0]->setEnabled(filled);
    m_command2[1]->setEnabled(filled);
}

// Button 0 hands the text back through ClassCSSRetStr and accepts. Button 1 copies it to the
// clipboard and button 2 just closes; both clear ClassCSSRetStr and reject, so a copied rule is
// not handed back too.
void CSSFrm::Command2_Click(int index)
{
    const QString text = m_cssText->toPlainText();
    if (!text.isEmpty()) {
        if (index == 0) {
            ClassCSSRetStr = text;
        } else {
            if (index == 1)
                QGuiApplication::clipboard()->setText(text);
            ClassCSSRetStr.clear();
        }
    }
    done(index == 0 ? Accepted : Rejected);
}

void CSSFrm::CommandColor_Click(int index)
{
    const int field = CssProperties::colourField(index);
    if (field < 0)
        return;
    QComboBox *box = cssCombo(field);
    ClassColor picker;
    // The picker opens at the colour in the field; a field without "#", such as "red" or the unset
    // marker, starts it at "#000000".
    const QString colour = picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"),
                                               CssRule::initialColour(box->currentText()), this);
    // An empty answer leaves the field alone. Setting the text signals a change, which rebuilds
    // the rule.
    if (!colour.isEmpty())
        box->setEditText(colour);
}

void CSSFrm::CommandPath_Click()
{
    ClassOpenPath picker;
    const QString path = picker.SettingFilePath(documentPath, this, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
    // The bare path goes into the field; url( ) and any quotes are added when the rule is built.
    if (!path.isEmpty())
        cssCombo(CssProperties::imageField())->setEditText(path);
}

// Appends the font names once, behind the unset marker. The flag keeps a later focus from adding
// them all again.
void CSSFrm::loadFonts()
{
    if (m_fontsLoaded)
        return;
    const BusyPointer busy;
    QComboBox *box = cssCombo(CssProperties::fontField());
    // Filling the list must not reach buildRule(), which would replace a rule edited by hand.
    const QSignalBlocker blocker(box);
    box->addItems(CssProperties::fontEntries(QFontDatabase::families()));
    m_fontsLoaded = true;
}

bool CSSFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed here, so the box still handles its focus as usual.
    if (event->type() == QEvent::FocusIn && watched == cssCombo(CssProperties::fontField()))
        loadFonts();
    // Down opens a field's list instead of stepping through it.
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QComboBox *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a plain Down is taken over and stopped; with Shift, Ctrl or Alt held, the key goes
        // on to the box.
        if (box && key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            box->showPopup();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
