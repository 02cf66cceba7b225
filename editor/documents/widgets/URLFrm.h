#pragma once

#include <QDialog>

#include <functional>

class Documents;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "URLの抽出": collects the addresses that begin with a search text from the
// document, the clipboard or a file, and opens the list as a new, unsaved
// document. The scan yields to the window between hits, so "中止" stops it
// at once; a stopped scan changes nothing.
class URLFrm : public QDialog
{
    Q_OBJECT
public:
    URLFrm(Documents &documents, QWidget *parent);

    // A file chosen elsewhere (the folder pane): selects the file source.
    void setDefFile(const QString &path);

    // The narrow form of the search text, used when exact comparison is on.
    std::function<QString(const QString &)> narrow;

    QRadioButton *Option1(int index) const { return m_options[index]; }
    QLineEdit *Text1() const { return m_file; }
    QPushButton *Command1() const { return m_browse; }
    QLineEdit *urlShText() const { return m_key; }
    QCheckBox *Check1() const { return m_exact; }
    QPushButton *Command2(int index) const { return m_buttons[index]; }
    QProgressBar *ProgressBar1() const { return m_progress; }

    void Command2_Click(int index);
    void urlShText_LostFocus();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Option1_Click();
    void scan();
    void stop();
    void browse();
    // The chosen source's text; nothing (after a message) when it is unusable.
    std::optional<QString> sourceText();
    void warn(const QString &text, bool information = false);
    bool scanning() const;

    Documents &m_documents;
    QRadioButton *m_options[3];
    QLabel *m_fileLabel;
    QLineEdit *m_file;
    QPushButton *m_browse;
    QLineEdit *m_key;
    QCheckBox *m_exact;
    QPushButton *m_buttons[3];
    QProgressBar *m_progress;
};
