/*
 * Collects a unit character, a direction and a count, and applies them to the lines touched by the
 * editor's selection. The change handlers keep the form consistent while the user types: one shows
 * the own-character field when needed, the other corrects the count and disables OK while it is
 * unusable. OK reads the fields in apply, which widens the selection to whole lines, has
 * FreeIndent compute the shifted text and replaces the selection with it.
 */
#include "FreeIndFrm.h"

#include "CommonShell.h"
#include "CompletionHost.h"
#include "DocumentText.h"
#include "EditControl.h"
#include "FreeIndent.h"
#include "HotButton.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
} // namespace

FreeIndFrm::FreeIndFrm(CompletionHost &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_host(host)
{
    setObjectName(QStringLiteral("FreeIndFrm"));
    setWindowTitle(QStringLiteral("ﾌﾘｰｲﾝﾃﾞﾝﾄ"));
    // close() therefore only hides the dialog, and its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(1);
    m_label3 = new QLabel(QStringLiteral("任意指定(1文字)："), this);
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setMaxLength(3);
    const QString directions[] = {QStringLiteral("ﾚﾍﾞﾙ +"), QStringLiteral("ﾚﾍﾞﾙ -")};
    auto *levels = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_option1[i] = new QRadioButton(directions[i], this);
        m_option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        levels->addWidget(m_option1[i]);
    }
    const QString captions[] = {QStringLiteral("&OK"), QStringLiteral("&CANCEL")};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        m_hotButton1[i] = new HotButton(this);
        m_hotButton1[i]->setObjectName(QStringLiteral("HotButton1_%1").arg(i));
        m_hotButton1[i]->setCaption(captions[i]);
        // The flat button has no size of its own to offer the layout.
        m_hotButton1[i]->setFixedSize(Twips::toPixels(ButtonWidth), Twips::toPixels(ButtonHeight));
        buttons->addWidget(m_hotButton1[i]);
        connect(m_hotButton1[i], &HotButton::Click, this, [this, i] { HotButton1_Click(i); });
    }
    m_hotButton1[0]->setBold(true);
    m_hotButton1[0]->setDefault2(true);
    m_hotButton1[1]->setCancel2(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ｲﾝﾃﾞﾝﾄｷｬﾗｸﾀ："), this), 0, 0);
    layout->addWidget(m_combo1, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("ｲﾝﾃﾞﾝﾄﾚﾍﾞﾙ："), this), 1, 0);
    layout->addLayout(levels, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("ｲﾝﾃﾞﾝﾄｶｳﾝﾄ："), this), 2, 0);
    layout->addWidget(m_text2, 2, 1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    // The own character's row stands last, so that the window cuts it off
    // by its height while another unit is chosen.
    layout->addWidget(m_label3, 4, 0);
    layout->addWidget(m_text1, 4, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_option1[0]->setChecked(true);
    // Connected before the first setText so that the starting count passes through the same check
    // as typed input. That handler uses the OK button, which must exist by now.
    connect(m_text2, &QLineEdit::textChanged, this, &FreeIndFrm::Text2_Change);
    m_text2->setText(QStringLiteral("1"));
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &FreeIndFrm::Combo1_Change);
    m_combo1->addItems(FreeIndent::unitCaptions());
    m_combo1->setCurrentIndex(FreeIndent::TabUnit);
    // Called directly because setCurrentIndex emits nothing when the index is already current; the
    // own-character row gets its right visibility either way.
    Combo1_Change();
    m_text1->clear();

    // The size must be settled before the move below, which passes width and height along with the
    // position.
    adjustSize();
    if (QWidget *owner = m_host.mainWindow()) {
        // Over the main window, shifted in from its top-left corner, kept on the screen.
        const QPoint corner = owner->frameGeometry().topLeft();
        // MoveEx takes twips, hence the conversions. At 15 twips a pixel, an owner at x = 100
        // gives 1500 + 1700 = 3200.
        CommonShell().MoveEx(this, nullptr, Twips::fromPixels(corner.x()) + 1700,
                             Twips::fromPixels(corner.y()) + 1700, Twips::fromPixels(width()),
                             Twips::fromPixels(height()));
    }
}

// Hiding the row also lets the fixed-size layout shrink the window. The focus jumps to the field
// as soon as it appears, so the character can be typed at once.
void FreeIndFrm::Combo1_Change()
{
    const bool own = m_combo1->currentIndex() == FreeIndent::OwnCharacter;
    m_label3->setVisible(own);
    m_text1->setVisible(own);
    if (own)
        m_text1->setFocus();
}

void FreeIndFrm::Text2_Change()
{
    // setText below emits textChanged again while this handler is still running; the flag makes
    // that nested call return at once.
    if (m_correcting)
        return;
    // No value means the text cannot be turned into a count. It is left as typed so the user can
    // go on editing, with OK disabled meanwhile.
    const std::optional<QString> corrected = FreeIndent::correctedCount(m_text2->text());
    m_hotButton1[0]->setEnabled(corrected.has_value());
    if (!corrected)
        return;
    if (*corrected != m_text2->text()) {
        m_correcting = true;
        m_text2->setText(*corrected);
        m_correcting = false;
    }
    // The cursor goes to the end after each accepted change, including an edit made in the middle
    // of the number.
    m_text2->setCursorPosition(int(m_text2->text().size()));
    m_text2->setFocus();
}

void FreeIndFrm::HotButton1_Click(int index)
{
    // The dialog closes even when apply changed nothing, for instance on a read-only document.
    if (index == 0)
        apply();
    close();
}

void FreeIndFrm::apply()
{
    EditControl *box = m_host.completionBox();
    if (!box)
        return;
    if (m_host.isDocumentReadOnly()) {
        QApplication::beep();
        m_host.messageToStatusBar(QStringLiteral("読み取り専用で開かれています"));
        return;
    }
    const QString unit = FreeIndent::indentChar(m_combo1->currentIndex(), m_text1->text());
    // The range covers the whole lines the selection touches, so a caret or selection in the
    // middle of a line still shifts that line from its start.
    const DocumentText::Range lines =
        DocumentText::currentLines(box->text(), box->selStart(), box->selLength());
    // The range has to be selected first, because both selText and setSelText work on the
    // selection. It stays selected even when the shift changes nothing.
    box->select(lines.start, lines.length);
    const QString s = box->selText();
    const QString r =
        FreeIndent::shift(s, unit, FreeIndent::count(m_text2->text()), m_option1[0]->isChecked());
    // Leaving here avoids an undo step and a modification when there is nothing to shift.
    if (r == s)
        return;
    // One undoable replacement, drawn once it is complete.
    box->setUpdatesEnabled(false);
    // Conversion comes after the comparison, so text that the shift left alone is not rewritten
    // merely because it contains tabs.
    box->setSelText(m_host.tabToSpace(r));
    box->setUpdatesEnabled(true);
}
