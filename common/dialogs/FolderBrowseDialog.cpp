/*
 * Embeds a QFileDialog, limited to folders, as a plain widget below a prompt. The inner dialog's
 * result ends the outer one, and its highlight and navigation signals lead to showSelection(),
 * which rewrites the caption. chosenFolder() asks the inner chooser, so no second copy of the
 * choice is kept.
 */
#include "FolderBrowseDialog.h"

#include "FileDialogColumns.h"
#include "ModuleCommonDialogFolder.h"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

FolderBrowseDialog::FolderBrowseDialog(QWidget *parent, const QString &prompt, const QString &initialFolder)
    : QDialog(parent), m_chooser(new QFileDialog(this)), m_prompt(new QLabel(prompt, this))
{
    m_prompt->setWordWrap(true);
    FileDialogColumns::attach(m_chooser);
    // A QFileDialog is a window of its own by default; Qt::Widget makes it a child that the layout
    // can place.
    m_chooser->setWindowFlags(Qt::Widget);
    m_chooser->setOption(QFileDialog::DontUseNativeDialog, true);
    m_chooser->setOption(QFileDialog::ShowDirsOnly, true);
    m_chooser->setFileMode(QFileDialog::Directory);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_chooser);

    // finished carries the result code, so OK and Cancel in the chooser close this dialog as
    // accepted or rejected.
    connect(m_chooser, &QFileDialog::finished, this, &QDialog::done);
    connect(m_chooser, &QFileDialog::currentChanged, this, [this](const QString &highlighted) {
        // Without a highlighted folder OK chooses the folder shown.
        showSelection(highlighted.isEmpty() ? chosenFolder() : highlighted);
    });
    connect(m_chooser, &QFileDialog::directoryEntered, this, &FolderBrowseDialog::showSelection);

    if (!initialFolder.isEmpty())
        m_chooser->setDirectory(initialFolder);
    showSelection(m_chooser->directory().absolutePath());
}

QString FolderBrowseDialog::chosenFolder() const
{
    const QStringList chosen = m_chooser->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

void FolderBrowseDialog::showSelection(const QString &folder)
{
    // The computer's own level ("") and anything but a folder have no
    // folder path to choose.
    const bool isFolder = !folder.isEmpty() && QFileInfo(folder).isDir();
    setWindowTitle(ModuleCommonDialogFolder::browseCaption(isFolder ? folder : QString()));
}
