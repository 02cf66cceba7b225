/*
 * Lays out a small notice of fixed size that stays on top, and stores the user's choice when OK is
 * pressed. The caller sets the texts between construction and showing, so the label gets its size
 * only in showEvent().
 */
#include "RunArtFrm.h"

#include "AppVersion.h"
#include "MainSettingKeys.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

RunArtFrm::RunArtFrm(MainSettings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setWindowTitle(AppVersion::title());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(Twips::toPixels(5760), Twips::toPixels(1365));
    auto *picture = new QLabel(this);
    picture->setGeometry(Twips::toPixels(270), Twips::toPixels(180), Twips::toPixels(585),
                         Twips::toPixels(615));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->move(Twips::toPixels(1020), Twips::toPixels(300));
    Check1 = new QCheckBox(QStringLiteral("次回からこのﾒｯｾｰｼﾞを表示しない"), this);
    Check1->setGeometry(Twips::toPixels(420), Twips::toPixels(900), Twips::toPixels(2865),
                        Twips::toPixels(360));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(Twips::toPixels(4230), Twips::toPixels(780), Twips::toPixels(1485), Twips::toPixels(495));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &RunArtFrm::Command1_Click);
}

void RunArtFrm::showEvent(QShowEvent *event)
{
    // The constructor gave the label a position but no size; measured there, it would not fit the
    // text set later.
    Label1->adjustSize();
    QApplication::beep();
    QDialog::showEvent(event);
}

void RunArtFrm::Command1_Click()
{
    // Written only on OK: Esc or the close button rejects the dialog and leaves the setting as it
    // was.
    MainSettingKeys(m_settings).write(SettingId::RunArt_RunArt, Check1->isChecked() ? "1" : "0");
    accept();
}
