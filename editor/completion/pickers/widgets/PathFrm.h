#pragma once

#include "PathComposer.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>

#include <array>
#include <memory>

class ClassSusie;
class DirectoryTree;
class PictureBox;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The path picker window: a folder tree, the files of the chosen folder
// filtered by kind, a preview of the chosen file, and the reference to it
// composed in the chosen form. Driven only through ClassOpenPath.
class PathFrm : public QDialog
{
    Q_OBJECT
public:
    explicit PathFrm(QWidget *parent = nullptr);
    ~PathFrm() override;

    // Set by the wrapper before IniSet, read by it after the window closed.
    QString ClassOpenPathCaption;
    QString ClassOpenPathDefPath;
    QString ClassOpenPathRetStr;

    // Prepares the window from the variables above.
    void IniSet();

    DirectoryTree *folderTree() const { return m_dir; }
    QComboBox *kindCombo() const { return m_combo1; }
    QTreeWidget *fileView() const { return m_fileView; }
    // The option of a form or separator, by its option number (0 to 6).
    QRadioButton *option(int index) const { return m_opt1[index]; }
    // 0 the base document, 1 the chosen file, 2 the composed result.
    QLineEdit *text(int index) const { return m_text[index]; }
    QGroupBox *separatorFrame() const { return m_frame3; }
    QGroupBox *previewFrame(int index) const { return m_fr[index]; }
    QLabel *sizeLabel() const { return m_label5; }
    QLabel *picture() const { return m_pic1; }
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *okButton() const { return m_command[0]; }
    QPushButton *cancelButton() const { return m_command[1]; }
    // The folder whose picture plug-ins the preview uses.
    QString pluginFolder() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void Combo1_Click();
    void Dir_ChangeDirectory(const QString &folder, bool exists);
    void FileView_ItemClick(QTreeWidgetItem *item);
    void Opt1_Click();
    void Text_Change();
    void CommandB1_Click(int index);
    void addFileRow(const QString &folder, const QString &name);
    void showPicture(const QImage &image);
    PathComposer::Form selectedForm() const;

    std::unique_ptr<ClassSusie> m_susie;
    QHash<QString, QIcon> m_iconCache;
    DirectoryTree *m_dir = nullptr;
    QComboBox *m_combo1 = nullptr;
    QTreeWidget *m_fileView = nullptr;
    std::array<QGroupBox *, 2> m_fr{};
    QFrame *m_shape1 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_pic1 = nullptr;
    PictureBox *m_pic2 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    std::array<QRadioButton *, 7> m_opt1{};
    std::array<QLineEdit *, 3> m_text{};
    QProgressBar *m_progress = nullptr;
    std::array<QPushButton *, 2> m_command{};
};
