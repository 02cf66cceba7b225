#pragma once

#include <QFileDialog>

#include <functional>

class QCheckBox;

// A file dialog with the checks that the dialog flags ask for and Qt does
// not make itself, and room for a check box below. Both need Qt's own
// dialog; a caller that uses neither may let the desktop's dialog show.
class CheckedFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    CheckedFileDialog(QWidget *parent, const QString &caption, const QString &directory);

    // Asked with the chosen file before the dialog closes; a message keeps
    // the dialog open and is shown to the user, "" lets it close.
    // Setting one switches to Qt's own dialog.
    void setCheck(std::function<QString(const QString &)> check);

    // Adds a check box under the file name and type rows (Qt's own dialog).
    QCheckBox *addCheckBox(const QString &text);

public slots:
    void accept() override;

private:
    std::function<QString(const QString &)> m_check;
};
