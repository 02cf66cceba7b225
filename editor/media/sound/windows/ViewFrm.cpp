/*
 * Shows one file in a single shared window with two tabs: a preview page that plays a sound or
 * displays a picture, and an information page. setViewPath resets the player, then tries the file
 * as a sound, then as a picture, and last shows why a sound file was refused. During playback a
 * timer polls the library and moves the seek bar, while the bar's mouse events, caught by an event
 * filter, pause, seek and resume. The player object may be absent, so the code that uses it tests
 * for it first.
 */
#include "ViewFrm.h"

#include "ClassCommon.h"
#include "ClassResizePic.h"
#include "ClassSusie.h"
#include "ClassVBMP3.h"
#include "DLLModule.h"
#include "DocumentMessageBox.h"
#include "EditControl.h"
#include "HotButton.h"
#include "PictureBox.h"
#include "PlayerTexts.h"
#include "ProductName.h"
#include "SettingsFile.h"
#include "SoundLibrary.h"
#include "SoundOutput.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>

namespace {

const QString kCaption = QStringLiteral("ﾌｧｲﾙ情報");
const QString kRestTime = QStringLiteral("000:00");
// The playing position is polled at this interval, between six and seven times a second.
constexpr int kTimerMs = 150;
// The box that a picture is fitted into, in twips.
constexpr int kPictureBoxTwips = 3000;

// The static sits inside the function so that it is built on first use, whatever the order in
// which other globals are initialised.
ViewFrm::LibraryFactory &libraryFactory()
{
    static ViewFrm::LibraryFactory factory = [] { return std::make_unique<SoundLibrary>(); };
    return factory;
}

// Page and frame geometry in pixels.
constexpr int kPageWidth = 330;
constexpr int kPageHeight = 270;

} // namespace

// A QPointer turns null when the window is deleted, so the next call of instance builds a new one
// instead of returning a dangling pointer.
QPointer<ViewFrm> ViewFrm::s_instance;

// The owner counts only when the window is created; a window that exists keeps the owner it has.
ViewFrm *ViewFrm::instance(QWidget *owner)
{
    if (!s_instance)
        s_instance = new ViewFrm(owner);
    return s_instance;
}

ViewFrm *ViewFrm::loaded()
{
    return s_instance;
}

// Does nothing when no window is loaded, as deleting a null pointer is allowed.
void ViewFrm::unload()
{
    delete s_instance.data();
}

// Takes effect for the next window that is built; one that is already loaded keeps its library. An
// empty factory gives a window without a player.
void ViewFrm::setLibraryFactory(LibraryFactory factory)
{
    libraryFactory() = std::move(factory);
}

ViewFrm::ViewFrm(QWidget *owner) : QWidget(owner, Qt::Window)
{
    // Closing destroys the window rather than hiding it, which also clears s_instance.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    setWindowTitle(kCaption);
    const ClassCommon c1;
    for (QFrame *page : m_pageFrame)
        page->move(c1.ConvPixelX(60), c1.ConvPixelY(360));
    for (QFrame *frame : m_extFrame)
        frame->move(0, 0);
    m_mp3Timer.setInterval(0);
    // An interval of 0 does not switch a Qt timer off but makes a running one fire as often as it
    // can, so the stop is needed as well.
    m_mp3Timer.stop();
    if (libraryFactory()) {
        std::unique_ptr<Vbmp3Library> library = libraryFactory()();
        if (library)
            m_vbmp3 = std::make_unique<ClassVBMP3>(std::move(library));
    }
    m_susie = std::make_unique<ClassSusie>();
    // Read once here, so a changed setting reaches only a window created later.
    m_susie->setLoadDirectory(SettingsFile::editor().read(SettingId::Susie_Plugin_LoadDirectory));
}

ViewFrm::~ViewFrm()
{
    m_mp3Timer.stop();
}

void ViewFrm::buildControls()
{
    setFixedSize(kPageWidth + 8, kPageHeight + 30);

    m_tabStrip = new QTabBar(this);
    m_tabStrip->addTab(QStringLiteral("Item"));
    m_tabStrip->addTab(QStringLiteral("Info"));
    m_tabStrip->move(4, 2);
    m_tabStrip->setDrawBase(false);
    // Connected after the tabs are added: adding the first tab already emits currentChanged, and
    // the page frames that showPage uses do not exist yet at that point.
    connect(m_tabStrip, &QTabBar::currentChanged, this, [this](int index) {
        // Before the change the other tab was selected: leaving "Item" shows
        // the information page, leaving "Info" the preview page.
        showPage(index == 1 ? 1 : 0);
    });

    for (QFrame *&page : m_pageFrame) {
        page = new QFrame(this);
        page->resize(kPageWidth, kPageHeight);
        page->setFrameShape(QFrame::StyledPanel);
    }
    m_pageFrame[1]->hide();

    // Information page.
    m_picIcon = new PictureBox(m_pageFrame[1]);
    m_picIcon->setGeometry(8, 8, 32, 32);
    m_itemInforTitleLabel = new QLabel(m_pageFrame[1]);
    m_itemInforTitleLabel->setGeometry(48, 8, kPageWidth - 56, 32);
    m_itemInforLabel = new QLabel(m_pageFrame[1]);
    m_itemInforLabel->setGeometry(8, 48, kPageWidth - 16, kPageHeight - 56);
    m_itemInforLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Both frames lie on the preview page and start hidden: 0 holds the picture, 1 the audio
    // controls. setViewPath hides them again before it tries a new file.
    for (QFrame *&frame : m_extFrame) {
        frame = new QFrame(m_pageFrame[0]);
        frame->resize(kPageWidth, kPageHeight);
        frame->hide();
    }

    // Audio part.
    m_pmegInfoLabel = new EditControl(m_extFrame[1]);
    m_pmegInfoLabel->setGeometry(4, 4, kPageWidth - 8, 180);
    m_pmegInfoLabel->setReadOnly(true);
    const QStringList captions{QStringLiteral("再生"), QStringLiteral("停止")};
    for (int i = 0; i < 2; ++i) {
        m_mpegCommand[i] = new HotButton(m_extFrame[1]);
        m_mpegCommand[i]->setCaption(captions[i]);
        m_mpegCommand[i]->setGeometry(4 + i * 76, 190, 72, 26);
        m_mpegCommand[i]->setEnabled(false);
        // The index is captured by value, so each button keeps its own number: 0 plays, 1 stops.
        connect(m_mpegCommand[i], &HotButton::Click, this, [this, i] { MPEGCommand_Click(i); });
    }
    m_lblsec = new QLabel(kRestTime, m_extFrame[1]);
    m_lblsec->setGeometry(166, 190, 80, 26);
    m_seekBar = new QSlider(Qt::Horizontal, m_extFrame[1]);
    m_seekBar->setGeometry(4, 224, kPageWidth - 8, 24);
    m_seekBar->setEnabled(false);
    // The filter sees the bar's mouse events before the bar does, which lets eventFilter pause on
    // a press and seek on a release.
    m_seekBar->installEventFilter(this);
    // Moving the bar by hand or by key shows the time it points at; the
    // playing position moves only when the button is released.
    connect(m_seekBar, &QSlider::valueChanged, this,
            [this](int value) { m_lblsec->setText(ClassVBMP3::ComvTime(value)); });
    connect(&m_mp3Timer, &QTimer::timeout, this, &ViewFrm::MP3Timer_Timer);

    // Picture part.
    m_shape1 = new QFrame(m_extFrame[0]);
    m_shape1->setFrameShape(QFrame::Box);
    m_image1 = new QLabel(m_extFrame[0]);
    m_image1->move(8, 8);
    m_image1->hide();
    m_sizeLabel = new QLabel(m_extFrame[0]);
    m_sizeLabel->setGeometry(8, kPageHeight - 28, kPageWidth - 16, 20);

    m_refusalLabel = new QLabel(m_pageFrame[0]);
    m_refusalLabel->setGeometry(8, 8, kPageWidth - 16, kPageHeight - 16);
    m_refusalLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_refusalLabel->setWordWrap(true);
    m_refusalLabel->hide();
}

void ViewFrm::setItemInfo(const QString &text)
{
    // The label breaks lines at LF alone.
    m_itemInforLabel->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Closes the open file and brings the audio controls to rest. The time label is written last
// because moving the bar can rewrite it through valueChanged.
void ViewFrm::ResetPlayer()
{
    if (!m_vbmp3)
        return;
    m_vbmp3->mClose();
    m_mp3Timer.setInterval(0);
    m_mp3Timer.stop();
    m_seekBar->setValue(m_seekBar->minimum());
    m_seekBar->setEnabled(false);
    m_lblsec->setText(kRestTime);
}

void ViewFrm::setViewPath(const QString &dFilePath)
{
    // Showing the same file again leaves the window as it is, so a sound that is playing goes on.
    if (dFilePath == m_lastPath)
        return;
    m_extFrame[0]->hide();
    m_extFrame[1]->hide();
    m_refusalLabel->hide();
    ResetPlayer();
    // ResetPlayer does not touch the buttons, and it returns early when there is no player, so the
    // controls are disabled here in any case.
    m_mpegCommand[0]->setEnabled(false);
    m_mpegCommand[1]->setEnabled(false);
    m_seekBar->setEnabled(false);
    m_picIcon->clear();
    m_picIcon->update();

    const ClassCommon c1;
    m_itemInforTitleLabel->setText(c1.CFile(dFilePath, 0));
    m_lastPath = dFilePath;
    if (!c1.PathExists(dFilePath))
        return;
    // The title tells that the preview is being made while the file loads, and goes back to the
    // plain caption at the end.
    setWindowTitle(kCaption + QStringLiteral(" >> ﾋﾞｭｰ作成中..."));

    m_picIcon->resize(32, 32);
    int iconIndex = 0;
    DLLModule::DrawIconOnPicture(m_picIcon, DLLModule::GetFileIconHandle(dFilePath, iconIndex, true), 0, 0);

    // The order matters: a picture is tried only when the file did not open as a sound, and the
    // refusal appears only when both have failed.
    if (!showAudio(dFilePath) && !showPicture(dFilePath))
        showRefusal(dFilePath);
    setWindowTitle(kCaption);
}

// Returns false without changing any control when there is no player, the name is not that of a
// sound file or the library refuses it, so that the caller can try the file as a picture.
bool ViewFrm::showAudio(const QString &path)
{
    if (!m_vbmp3 || !PlayerTexts::isSoundFileName(path))
        return false;
    if (!m_vbmp3->mOpen(path))
        return false;
    m_mpegCommand[0]->setEnabled(true);
    m_mpegCommand[1]->setEnabled(false);

    const PlayerTexts::SeekRange range = PlayerTexts::seekRange(m_vbmp3->MP3TotalSec().toInt());
    m_seekBar->setMinimum(0);
    // The value goes to the minimum before the maximum changes, so a shorter file cannot clamp an
    // old position and set off valueChanged.
    m_seekBar->setValue(m_seekBar->minimum());
    m_seekBar->setMaximum(range.maximum);
    m_seekBar->setPageStep(range.largeChange);

    m_pmegInfoLabel->setText(PlayerTexts::audioText(*m_vbmp3));
    DLLModule::SetEditTabStops(m_pmegInfoLabel, 45, 1);
    m_lblsec->setText(kRestTime);
    m_extFrame[1]->show();
    return true;
}

// Returns false with the image hidden when no picture could be loaded, and makes the picture frame
// visible only on success.
bool ViewFrm::showPicture(const QString &path)
{
    m_image1->hide();
    m_image1->setScaledContents(false);
    QString pluginName;
    const QPixmap picture = QPixmap::fromImage(m_susie->LoadPicture(path, pluginName));
    m_image1->setPixmap(picture);
    if (picture.isNull())
        return false;
    // The size is taken before the label is fitted into its box, so the text gives the picture's
    // own size and not the size on screen.
    const QSize natural = picture.deviceIndependentSize().toSize();
    m_image1->resize(natural);
    m_sizeLabel->setText(PlayerTexts::pictureSizeText(natural.width(), natural.height()));
    ClassResizePic fit;
    fit.setWidth(kPictureBoxTwips);
    fit.setHeight(kPictureBoxTwips);
    fit.setBigResize(false);
    fit.Pic(m_image1);
    // Follows the fitting, as the border has to surround the image at its final place and size.
    m_shape1->setGeometry(m_image1->geometry());
    m_image1->show();
    m_extFrame[0]->show();
    return true;
}

void ViewFrm::showRefusal(const QString &path)
{
    // A sound file that neither plays nor shows as a picture: rather than an
    // empty page, the user reads why it does not play.
    if (!m_vbmp3 || !PlayerTexts::isSoundFileName(path))
        return;
    const QString reason = PlayerTexts::refusalText(path);
    m_refusalLabel->setText(reason);
    // An empty reason keeps the label hidden.
    m_refusalLabel->setVisible(!reason.isEmpty());
}

void ViewFrm::showPage(int index)
{
    // A page counts as visible only when the window itself is on screen, so before that the switch
    // is carried out even for the current page.
    if (m_pageFrame[index]->isVisible())
        return;
    for (QFrame *page : m_pageFrame)
        page->hide();
    m_pageFrame[index]->show();
}

// Index 0 starts playback and 1 ends it. The two buttons are enabled in turn, and the seek bar can
// be used only between the two clicks.
void ViewFrm::MPEGCommand_Click(int index)
{
    if (!m_vbmp3)
        return;
    if (index == 0) {
        // Without an output the counter would run over a sound nobody hears.
        if (!SoundOutput::available()) {
            tellNoOutput();
            return;
        }
        m_mpegCommand[0]->setEnabled(false);
        m_mpegCommand[1]->setEnabled(true);
        m_seekBar->setEnabled(true);
        m_mp3Timer.setInterval(kTimerMs);
        // The first tick comes from the event loop one interval later, so playback has been asked
        // for by the time the state is polled.
        m_mp3Timer.start();
        m_vbmp3->mPlay();
        // The Play button has just been disabled and cannot keep the keyboard focus, so the focus
        // moves to Stop; stopping moves it back.
        if (m_extFrame[1]->isVisible())
            m_mpegCommand[1]->setFocus();
    } else if (index == 1) {
        m_vbmp3->mStop();
        m_mp3Timer.setInterval(0);
        m_mp3Timer.stop();
        m_mpegCommand[0]->setEnabled(true);
        m_mpegCommand[1]->setEnabled(false);
        // Moving the bar can write a time into the label, so the resting text is set after it.
        m_seekBar->setValue(m_seekBar->minimum());
        m_seekBar->setEnabled(false);
        m_lblsec->setText(kRestTime);
        if (m_extFrame[1]->isVisible())
            m_mpegCommand[0]->setFocus();
    }
}

void ViewFrm::tellNoOutput()
{
    MessageRequest request;
    request.text = QStringLiteral("ｻｳﾝﾄﾞを出力できる装置がないため再生できません");
    request.title = ProductName::title();
    request.icon = MessageIcon::Warning;
    // A handler set in messageBox takes the request in place of the real dialog.
    if (messageBox)
        messageBox(request);
    else
        DocumentMessageBox::show(this, request);
}

void ViewFrm::MP3Timer_Timer()
{
    if (!m_vbmp3)
        return;
    qint32 position = 0;
    switch (m_vbmp3->mGetSeek(position)) {
    case 1:
        m_seekBar->setValue(position);
        // Set directly as well as through valueChanged, because the bar emits nothing when its
        // value stays the same and limits a position beyond its maximum.
        m_lblsec->setText(ClassVBMP3::ComvTime(position));
        break;
    // While paused, as during a drag of the bar, the poll leaves the bar where the user holds it.
    case 2:
        break;
    default:
        m_mp3Timer.stop();
        close();
        break;
    }
}

bool ViewFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_seekBar && m_vbmp3) {
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if ((press || release) && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // By the release the slider has moved (a click on the groove,
            // or dragging), so its value is where the user let go.
            if (press) {
                m_vbmp3->mPause();
            } else {
                // The new position is set while the sound is still paused, and only then does it
                // resume.
                m_vbmp3->mSetSeek(m_seekBar->value());
                m_vbmp3->mRestart();
            }
        }
    }
    // The event is passed on in each case, so the bar still handles the click or drag itself.
    return QWidget::eventFilter(watched, event);
}
