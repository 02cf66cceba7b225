/*
 * Puts the save question in front of a run and turns the reply into an Answer value. ask() reads
 * the stored switch first and builds the modal window only when it is 1; the buttons record their
 * value in m_answer and close the window. Closing by button, Escape or close box passes through
 * done(), which stores the check box before the dialog ends.
 */
#include "HtmlAcrFrm.h"

#include "NoticeSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr SettingId Key = SettingId::HtmlActOKorNO;
} // namespace

QString HtmlAcrFrm::message(const QString &documentPath, bool exists)
{
    if (exists)
        return QStringLiteral("\"%1\"\r\n\r\n    上書き保存してをから実行しますか").arg(documentPath);
    return QStringLiteral("\"%1\"\r\n\r\n    新しく保存してをから実行しますか")
        .arg(QFileInfo(documentPath).fileName());
}

int HtmlAcrFrm::ask(QWidget *owner, const QString &documentPath, const QString &caption)
{
    // No window is built here, so the stored switch stays as it is.
    if (NoticeSwitch::value(Key) != 1)
        return HTMLACT_OK;
    HtmlAcrFrm window(owner, documentPath, caption);
    window.exec();
    return window.answer();
}

HtmlAcrFrm::HtmlAcrFrm(QWidget *owner, const QString &documentPath, const QString &caption) : QDialog(owner)
{
    setWindowTitle(caption);
    auto *layout = new QGridLayout(this);
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    auto *label = new QLabel(message(documentPath, QFileInfo::exists(documentPath)), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label, 0, 1);
    m_check = new QCheckBox(QStringLiteral("次回も このｳｨﾝﾄﾞｳを表示する"), this);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_check->setChecked(NoticeSwitch::value(Key) != 0);
    layout->addWidget(m_check, 1, 1);
    auto *buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("&YES"), QStringLiteral("&NO"), QStringLiteral("&CANCEL")};
    const int answers[] = {HTMLACT_OK, HTMLACT_NO, HTMLACT_CANCEL};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("HotButton1_%1").arg(i));
        // A copy for each button: the click comes long after the loop, when answers is gone.
        const int value = answers[i];
        connect(button, &QPushButton::clicked, this, [this, value] {
            m_answer = value;
            // Even NO and CANCEL accept, so the dialog's result code cannot tell the buttons
            // apart; callers must read answer().
            accept();
        });
        buttons->addWidget(button);
        if (i == 0) {
            QFont bold = button->font();
            bold.setBold(true);
            button->setFont(bold);
            button->setDefault(true);
            button->setFocus();
        }
    }
    layout->addLayout(buttons, 2, 0, 1, 2);
    QApplication::beep();
}

void HtmlAcrFrm::done(int result)
{
    // Stored whatever the answer: clearing the box and pressing CANCEL writes "0", and the next
    // ask() returns HTMLACT_OK without a window.
    NoticeSwitch::store(Key, m_check->isChecked());
    QDialog::done(result);
}
