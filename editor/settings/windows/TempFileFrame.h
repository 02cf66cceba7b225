#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

// The frame of the temporary page file on the first path page: the file's
// path, the number of files beside it and the deletion of those files. The
// files go to the trash, and only after the user confirmed their number;
// the program folder, the home folder and "/" are never emptied.
class TempFileFrame : public QGroupBox
{
    Q_OBJECT

public:
    TempFileFrame(const QString &programFolder, QWidget *parent = nullptr);

    QLineEdit *pathBox() const { return m_path; }

    // Counts the files in the folder of the path and enables the delete
    // button when there are any.
    void CountTempFiles();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TempTextPath_LostFocus();
    void TempSelectCommand_Click();
    void TempDelCommand_Click();

    QString m_programFolder;
    QLineEdit *m_path;
    QLabel *m_count;
    QPushButton *m_delete;
};
