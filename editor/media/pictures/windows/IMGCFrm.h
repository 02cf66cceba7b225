#pragma once

#include "ConversionPlan.h"

#include <QDialog>

#include <array>
#include <functional>

class BatchRunner;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;

// The batch picture converter: bitmaps of a folder into JPEG or PNG files.
// Shown modally over the main window, or alone in the "/CI " mode, where its
// closing ends the program (the starter connects unloaded()).
class IMGCFrm : public QDialog
{
    Q_OBJECT
public:
    // programTitle: the title of the editor's message boxes; nawPath: the
    // editor's working folder, where the file list starts; nawFileName: in
    // the stand-alone mode, the file to select in it.
    IMGCFrm(const QString &programTitle, const QString &nawPath, const QString &nawFileName, bool standAlone,
            QWidget *parent = nullptr);
    ~IMGCFrm() override;

    // The window of the "/CI " mode: shown alone, deleted when closed, and
    // its closing ends the program. It lists the folder `start`, or the
    // folder of the file `start` with that file selected.
    static IMGCFrm *createStandAlone(const QString &programTitle, const QString &start);

    // The folder of the file list; setting it lists the folder's bitmaps.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);

    // -999 while idle (and once a stop was asked for), 0 during a run.
    qint16 ConvertState() const { return m_convertState; }

    // How the window reports a message box; replaced by tests.
    enum class Notice
    {
        Critical,
        Information
    };
    std::function<void(Notice, const QString &title, const QString &text)> notify;

    QLabel *PathLabel;
    QPushButton *Command1;
    QLabel *IMGCountLabel;
    QComboBox *ComboPt;
    QListWidget *File1;
    std::array<QPushButton *, 6> Command2;
    QTreeWidget *List1;
    QLabel *Label1;
    QLineEdit *txtIoIMG;
    QPushButton *Command3;
    QGroupBox *FrmOP;
    QGroupBox *Frame1;
    std::array<QRadioButton *, 2> OptChangeIMG;
    QLabel *Label2;
    QSlider *Slider1;
    QLabel *LabCo;
    QLabel *Label7;
    QLineEdit *TextEXT;
    QCheckBox *ConvChk;
    QGroupBox *Frame3;
    QCheckBox *CheRenV;
    QLabel *Label3, *Label4, *Label5, *Label6;
    QLineEdit *TextMae, *TextNaka, *TextKeta, *TextUsiro;
    QCheckBox *CheUwa;
    QPushButton *Command4;
    QPushButton *Command5;
    QFrame *FrmSyori;
    QLabel *PathLabel2;
    QLabel *ToPath;
    QProgressBar *ProgressBar1;
    QListWidget *List2;
    QPushButton *Command6;

signals:
    // The window has closed and written its settings.
    void unloaded();

public slots:
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void Form_Load(const QString &nawPath, const QString &nawFileName);
    void writeSettings();
    void chooseSourceFolder();
    void chooseOutputFolder();
    void folderChanged();
    void Command2_Click(int index);
    void OptChangeIMG_Click(int index);
    void ConvChk_Click();
    void CheRenV_Click();
    void ShowSetupControls(bool visible);

    // The run (IMGCFrmRun.cpp).
    void Command4_Click();
    void Command6_Click();
    void onEntryDone(int index, bool ok);
    void onRunFinished();
    void endRun();

    QString m_title;
    bool m_standAlone;
    QString m_folder;
    QString m_pattern = QStringLiteral("*.BMP");
    std::array<int, 2> m_optionFlags{0, 0};
    qint16 m_convertState = -999;
    BatchRunner *m_runner = nullptr;
    std::vector<ConversionPlan::Entry> m_entries;
};
