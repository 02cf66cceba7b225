/*
 * Builds the image warning and remembers whether it should appear again. notify reads the setting
 * first and makes the dialog only when it is 1; the check box then starts ticked, and its state
 * goes back to the same setting when the dialog ends.
 */
#include "DhtmlArt00Frm.h"

#include "NoticeSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr SettingId Key = SettingId::ArtDhtml_ImgIn;
}

void DhtmlArt00Frm::notify(QWidget *owner)
{
    if (NoticeSwitch::value(Key) != 1)
        return;
    DhtmlArt00Frm window(owner);
    window.exec();
}

QString DhtmlArt00Frm::message()
{
    return QStringLiteral("このﾒﾆｭｰで挿入したｲﾒｰｼﾞに\r\nﾘﾝｸをはった場合 ｲﾒｰｼﾞが消えますが \r\n"
                          "再度 DHTMLEdit を起動すると\r\n表示されます");
}

DhtmlArt00Frm::DhtmlArt00Frm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ｲﾒｰｼﾞ [ 警告 ]"));
    auto *layout = new QGridLayout(this);
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    auto *label = new QLabel(message(), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label, 0, 1);
    m_check = new QCheckBox(QStringLiteral("次回も このﾒｯｾｰｼﾞを表示する"), this);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_check->setChecked(NoticeSwitch::value(Key) != 0);
    layout->addWidget(m_check, 1, 1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignHCenter);
    ok->setFocus();
    QApplication::beep();
}

void DhtmlArt00Frm::done(int result)
{
    // The OK button, Escape and the title bar's close button all end in done, so the choice is
    // stored here once for every way out, before the base class closes the dialog.
    NoticeSwitch::store(Key, m_check->isChecked());
    QDialog::done(result);
}
