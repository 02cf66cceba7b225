#pragma once

#include <QDialog>
#include <QIcon>
#include <QMap>

#include <array>
#include <functional>

class ChooserList;
class Documents;
class HotButton;
class QCheckBox;
class QRadioButton;

// The new-document and recent-file chooser: one page lists the fifteen
// formats of new documents (with a mark for each template that exists), the
// other the twenty recent files. Openers check Option1(1) (new document) or
// Option1(0) (recent files) and show it modally; a list is filled the first
// time its page is shown. Closing stores [Setting] WinF (unless the start-up
// box is left greyed) and ViweS.
class FileListFrm : public QDialog
{
    Q_OBJECT
public:
    // documents opens and creates the documents; formatIcon is the picture
    // of every format row (the main window's icon of a new document).
    FileListFrm(Documents &documents, const QIcon &formatIcon, QWidget *parent = nullptr);

    // The page buttons: 1 new document, 0 recent files.
    QRadioButton *Option1(int index) const { return m_option1[std::size_t(index)]; }
    // The format list and the recent list.
    ChooserList *FormatView() const { return m_formatView; }
    ChooserList *FileView() const { return m_fileView; }
    // "詳細" (report view) and the start-up box (tri-state: 2 = greyed).
    QCheckBox *Check2() const { return m_check2; }
    QCheckBox *Check1() const { return m_check1; }
    // OK (0) and CANCEL (1).
    HotButton *HotButton1(int index) const { return m_hotButton1[std::size_t(index)]; }

    // Greys the start-up box (openers "/SN" and "/SF"): closing then leaves
    // [Setting] WinF as it was unless the user changes the box.
    void greyStartUpBox();

    // Number of distinct file icons the recent list holds.
    int fileIconCount() const { return int(m_fileIcons.size()); }

    // The beep of an OK without a usable choice (tests count it).
    std::function<void()> beep;

    // Carries out the choice of the page shown (the OK button).
    void HotButton1_Click(int index);

    // "12.35KB": bytes / 1000 with two decimals and grouping.
    static QString sizeText(qint64 bytes);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Option1_Click(int index);
    void SetListViewStyle(int mode);
    void fillFormatView();
    void fillFileView();

    Documents &m_documents;
    QIcon m_formatIcon;
    std::array<QRadioButton *, 2> m_option1 = {};
    ChooserList *m_formatView = nullptr;
    ChooserList *m_fileView = nullptr;
    bool m_formatFilled = false;
    bool m_fileFilled = false;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    std::array<HotButton *, 2> m_hotButton1 = {};
    QMap<QString, QIcon> m_fileIcons;
};
