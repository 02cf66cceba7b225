#pragma once

#include "DocumentUser.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class ClassSusie;
class ClassVBMP3;
class EditControl;
class HotButton;
class PictureBox;
class QFrame;
class QLabel;
class QSlider;
class QTabBar;
class Vbmp3Library;

// The "ﾌｧｲﾙ情報" window for one file of the folder pane: an information
// page (icon, name, the text the main window hands in) and a preview page
// with a small player for MP3 and WAVE files or a picture with its size.
// One instance, created on first use, modeless and owned by the main window;
// it deletes itself when closed or when playback ends.
class ViewFrm : public QWidget
{
    Q_OBJECT
public:
    // Where the window gets its sound library: nothing means the library is
    // missing, and sound files are then tried as pictures.
    using LibraryFactory = std::function<std::unique_ptr<Vbmp3Library>()>;

    // The window, loaded (owned by owner) when it is not.
    static ViewFrm *instance(QWidget *owner);
    // The window when it is loaded, else null.
    static ViewFrm *loaded();
    // Unloads the window when it is loaded, which ends playback (the version
    // window does so before it opens).
    static void unload();
    // For the next load; the default is our sound library.
    static void setLibraryFactory(LibraryFactory factory);

    ~ViewFrm() override;

    // Replaces the message box (tests answer without showing one).
    std::function<MessageAnswer(const MessageRequest &)> messageBox;

    // Builds the view for the file (a full path); the same path again, letter
    // case included, leaves the view and a playing file as they are.
    void setViewPath(const QString &dFilePath);
    // The information text of the information page.
    void setItemInfo(const QString &text);

    bool VBMP3Enabled() const { return m_vbmp3 != nullptr; }
    ClassVBMP3 *VBMP3Obj() const { return m_vbmp3.get(); }
    ClassSusie *SusieObj() const { return m_susie.get(); }

    // The controls, by the names the window's code uses.
    QTabBar *TabStrip1() const { return m_tabStrip; }
    QFrame *PageFrame(int index) const { return m_pageFrame[index]; }
    PictureBox *PicIcon() const { return m_picIcon; }
    QLabel *ItemInforTitleLabel() const { return m_itemInforTitleLabel; }
    QLabel *ItemInforLabel() const { return m_itemInforLabel; }
    QFrame *ExtFrame(int index) const { return m_extFrame[index]; }
    EditControl *PMEGInfoLabel() const { return m_pmegInfoLabel; }
    HotButton *MPEGCommand(int index) const { return m_mpegCommand[index]; }
    QSlider *SeekBar() const { return m_seekBar; }
    QLabel *lblsec() const { return m_lblsec; }
    QTimer *MP3Timer() { return &m_mp3Timer; }
    QLabel *Image1() const { return m_image1; }
    QFrame *Shape1() const { return m_shape1; }
    QLabel *SizeLabel() const { return m_sizeLabel; }
    // Why a sound file does not play; shown on the preview page when the
    // file shows as nothing else.
    QLabel *RefusalLabel() const { return m_refusalLabel; }

    // The buttons' handler: 0 plays, 1 stops.
    void MPEGCommand_Click(int index);
    // One poll of the play state.
    void MP3Timer_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ViewFrm(QWidget *owner);
    void buildControls();
    void ResetPlayer();
    bool showAudio(const QString &path);
    bool showPicture(const QString &path);
    void showRefusal(const QString &path);
    void showPage(int index);
    void tellNoOutput();

    static QPointer<ViewFrm> s_instance;

    std::unique_ptr<ClassVBMP3> m_vbmp3;
    std::unique_ptr<ClassSusie> m_susie;
    QString m_lastPath;

    QTabBar *m_tabStrip = nullptr;
    QFrame *m_pageFrame[2] = {};
    PictureBox *m_picIcon = nullptr;
    QLabel *m_itemInforTitleLabel = nullptr;
    QLabel *m_itemInforLabel = nullptr;
    QFrame *m_extFrame[2] = {};
    EditControl *m_pmegInfoLabel = nullptr;
    HotButton *m_mpegCommand[2] = {};
    QSlider *m_seekBar = nullptr;
    QLabel *m_lblsec = nullptr;
    QTimer m_mp3Timer;
    QLabel *m_image1 = nullptr;
    QFrame *m_shape1 = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_refusalLabel = nullptr;
};
