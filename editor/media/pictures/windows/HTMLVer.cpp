#include "HTMLVer.h"

#include "CommonShell.h"
#include "HotButton.h"
#include "SettingsFile.h"
#include "ShellVerbs.h"
#include "StringResources.h"
#include "VbRuntime.h"
#include "VersionInfoText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

void HTMLVer::registerResources()
{
    bool found = false;
    // Only the found flag matters here. A text already registered under this number is kept, so
    // calling this for each window changes nothing.
    StringResources::text(VersionInfoText::ContactResource, &found);
    if (!found)
        StringResources::insert(VersionInfoText::ContactResource, VersionInfoText::contactAddress());
}

QString HTMLVer::versionLine(int major, int minor, int revision)
{
    // Pads to two, two and three digits: 1, 2 and 3 give "Version 01.02.003e07".
    return QStringLiteral("Version ") + VbRuntime::Format(major, u"00") + QLatin1Char('.') +
           VbRuntime::Format(minor, u"00") + QLatin1Char('.') + VbRuntime::Format(revision, u"000") +
           QStringLiteral("e07");
}

HTMLVer::HTMLVer(const Program &program, QWidget *parent) : QDialog(parent)
{
    // Must precede the caption of HotButton2, which looks the address up.
    registerResources();
    IconImg = new QLabel(this);
    IconImg->setPixmap(program.icon);
    setWindowTitle(program.title + QStringLiteral(" のﾊﾞｰｼﾞｮﾝ情報"));
    Label1 = new QLabel(program.title, this);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    Label1->setFont(big);
    lblVersion = new QLabel(versionLine(program.major, program.minor, program.revision), this);
    Label2 = new QLabel(program.copyright, this);
    Label3 = new QLabel(QStringLiteral("Quorvel project"), this);
    Label5 = new QLabel(
        QStringLiteral("Built with C++20 and Qt %1 for Linux").arg(QString::fromLatin1(qVersion())), this);

    txtAppInfo = new QPlainTextEdit(this);
    txtAppInfo->setReadOnly(true);
    // Without wrapping, each library keeps to one line and the tab columns stay aligned; long
    // lines scroll instead.
    txtAppInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("ＭＳ ゴシック"));
    // The hint lets Qt choose another monospaced font where the named one is not installed.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    txtAppInfo->setFont(fixed);
    const QString launches = SettingsFile::editor().read(SettingId::Act);
    txtAppInfo->setPlainText(VersionInfoText::build(launches));
    // A tab stop every 48 dialog units: a dialog unit is a quarter of the
    // average character width.
    txtAppInfo->setTabStopDistance(txtAppInfo->fontMetrics().averageCharWidth() * 12.0);

    HotButton1 = new HotButton(this);
    HotButton1->setCaption(QStringLiteral("&OK"));
    HotButton1->setBold(true);
    HotButton1->setFontSize(10);
    HotButton1->setDefault2(true);
    HotButton1->setCancel2(true);
    HotButton2 = new HotButton(this);
    HotButton2->setCaption(StringResources::text(VersionInfoText::ContactResource));
    HotButton2->setToolTipText2(QStringLiteral("おたより下さい"));
    connect(HotButton1, &HotButton::Click, this, &QDialog::accept);
    connect(HotButton2, &HotButton::Click, this, [] {
        // The address is looked up at the click, so it follows a resource changed after the window
        // was built.
        ShellVerbs::open(QStringLiteral("mailto:") + StringResources::text(VersionInfoText::ContactResource));
    });

    auto *line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    auto *line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    auto *grid = new QGridLayout(this);
    grid->addWidget(IconImg, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(Label2, 2, 1);
    grid->addWidget(line1, 3, 0, 1, 2);
    grid->addWidget(Label3, 4, 0, 1, 2);
    grid->addWidget(Label5, 5, 0, 1, 2);
    grid->addWidget(txtAppInfo, 6, 0, 1, 2);
    grid->addWidget(line2, 7, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(HotButton2);
    buttons->addStretch(1);
    buttons->addWidget(HotButton1);
    grid->addLayout(buttons, 8, 0, 1, 2);
    resize(640, 480);
}

void HTMLVer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, so a window hidden and shown again is placed afresh.
    place();
    HotButton1->setFocus();
}

void HTMLVer::place()
{
    const QWidget *active = QApplication::activeWindow();
    // The dialog may already be the active window and cannot be its own reference, so the parent's
    // window is used instead.
    if (!active || active == this)
        active = parentWidget() ? parentWidget()->window() : nullptr;
    // With neither an active window nor a parent there is no corner to measure from, and the
    // position is left as it is.
    if (!active)
        return;
    // 600 and 1100 twips right of and below the active window's corner.
    const QPoint corner = active->frameGeometry().topLeft() + QPoint(600 / 15, 1100 / 15);
    // Position and size are multiplied back into twips, and the size stays what it was.
    CommonShell().MoveEx(this, nullptr, corner.x() * 15, corner.y() * 15, width() * 15, height() * 15);
}
