/*
 * Lets a caller's check veto the choice in a file dialog: accept() passes it the first selected
 * file and closes the dialog only on an empty answer.
 */
#include "CheckedFileDialog.h"

#include "FileDialogColumns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMessageBox>

CheckedFileDialog::CheckedFileDialog(QWidget *parent, const QString &caption, const QString &directory)
    : QFileDialog(parent, caption, directory)
{
    FileDialogColumns::attach(this);
}

void CheckedFileDialog::setCheck(std::function<QString(const QString &)> check)
{
    setOption(DontUseNativeDialog, true);
    m_check = std::move(check);
}

QCheckBox *CheckedFileDialog::addCheckBox(const QString &text)
{
    setOption(DontUseNativeDialog, true);
    auto *box = new QCheckBox(text, this);
    // rowCount() is the first free row, and the box spans all columns there. In any other layout
    // the box stays an unplaced child.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

// Without a check or a selection, the base class decides alone.
void CheckedFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (m_check && !files.isEmpty()) {
        const QString message = m_check(files.first());
        if (!message.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), message);
            return;
        }
    }
    QFileDialog::accept();
}
