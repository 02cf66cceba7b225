/*
 * Takes a line number typed by the user and puts the caret of the editing box at the start of that
 * line. The constructor reads the line count and fills the field with the caret's own line; a
 * click then checks the typed text against that count through LineNumberInput::parse. The outcome
 * decides whether the caret moves, a status note is left and the window closes, or a warning keeps
 * the window open.
 */
#include "LineIndexFrm.h"

#include "EditControl.h"
#include "HotButton.h"
#include "LineNumberInput.h"
#include "ProductName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

LineIndexFrm::LineIndexFrm(EditControl *box, QWidget *parent) : QDialog(parent), m_box(box)
{
    setWindowTitle(QStringLiteral("指定行の検索"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("指定行："), this));
    m_lineIndexBox = new QLineEdit(this);
    m_lineIndexBox->setMaxLength(10);
    m_lineIndexBox->setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    layout->addWidget(m_lineIndexBox);
    const QString captions[] = {QStringLiteral("移動(&M)"), QStringLiteral("&CANCEL")};
    for (int i = 0; i < 2; ++i) {
        m_buttons[i] = new HotButton(this);
        m_buttons[i]->setCaption(captions[i]);
        m_buttons[i]->setMinimumSize(90, 26);
        layout->addWidget(m_buttons[i]);
        connect(m_buttons[i], &HotButton::Click, this, [this, i] { HotButton1_Click(i); });
    }
    m_buttons[0]->setBold(true);
    m_buttons[0]->setDefault2(true);
    m_buttons[1]->setCancel2(true);
    statusMessage = [](const QString &) {};
    warn = [this](const QString &text) { QMessageBox::warning(this, ProductName::title(), text); };

    // Read once: HotButton1_Click checks the typed number against this count, not against a fresh
    // one.
    m_lineCount = box->lineCount();
    m_single = m_lineCount == 1;
    if (m_single) {
        m_buttons[0]->setEnabled(false);
        m_lineIndexBox->setEnabled(false);
        m_lineIndexBox->setText(QStringLiteral("1"));
    } else {
        // lineFromChar counts from 0 and the field from 1, so a caret on the third line gives 2
        // and shows 3.
        m_lineIndexBox->setText(QString::number(box->lineFromChar(box->caretOffset()) + 1));
    }
    connect(m_lineIndexBox, &QLineEdit::textChanged, this, &LineIndexFrm::LineIndexBox_Change);
    if (parent)
        move(parent->mapToGlobal(QPoint(0, 0)) + QPoint(113, 113)); // 1700 twips
}

void LineIndexFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer waits until the event loop runs again, after the show handling is through. A
    // disabled field cannot take the focus, so a one-line text gives it to the cancel button.
    QTimer::singleShot(0, this, [this] {
        if (m_lineIndexBox->isEnabled()) {
            m_lineIndexBox->setFocus();
            m_lineIndexBox->selectAll();
        } else {
            m_buttons[1]->innerButton()->setFocus();
        }
    });
}

void LineIndexFrm::LineIndexBox_Change()
{
    // With a single line the go button stays disabled, as the constructor left it.
    if (!m_single)
        m_buttons[0]->setEnabled(LineNumberInput::isNumeric(m_lineIndexBox->text()));
}

void LineIndexFrm::HotButton1_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    const QString text = m_lineIndexBox->text();
    int line = 0;
    switch (LineNumberInput::parse(text, m_lineCount, line)) {
    case LineNumberInput::NotNumeric:
        statusMessage(LineNumberInput::notNumericMessage());
        reject();
        return;
    case LineNumberInput::Overflow:
        // Unlike the two cases that leave a status note, this one returns without reject(), so the
        // number can be corrected in place.
        warn(LineNumberInput::overflowMessage());
        return;
    case LineNumberInput::OutOfRange:
        statusMessage(LineNumberInput::outOfRangeMessage(text));
        reject();
        return;
    case LineNumberInput::Ok:
        break;
    }
    // Going to the end first makes the view scroll back up, so the line
    // stands at the top when the text below it fills the box.
    m_box->setSelStart(m_box->textLength());
    m_box->scrollCaret();
    m_box->setSelStart(m_box->lineIndex(line - 1));
    m_box->scrollCaret();
    statusMessage(QString());
    accept();
}
