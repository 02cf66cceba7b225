/*
 * Runs the folder browser and keeps its result only if the folder exists. The start folder passes
 * through BrowseInitialPath(), which is shared beyond the object, so constructor and destructor
 * both clear it.
 */
#include "ClassCommonDialogFolder.h"

#include "ClassCommon.h"
#include "CommonLog.h"
#include "FolderBrowseDialog.h"
#include "ModuleCommonDialogFolder.h"

#include <QMessageBox>

ClassCommonDialogFolder::ClassCommonDialogFolder()
{
    ModuleCommonDialogFolder::BrowseInitialPath().clear();
}

ClassCommonDialogFolder::~ClassCommonDialogFolder()
{
    ModuleCommonDialogFolder::BrowseInitialPath().clear();
}

bool ClassCommonDialogFolder::ShowBrowse()
{
    // With no path set, the shared start folder stays as it is.
    if (!m_path.isEmpty())
        ModuleCommonDialogFolder::BrowseInitialPath() = m_path;
    FolderBrowseDialog dialog(m_owner, m_dialogTitle, ModuleCommonDialogFolder::BrowseInitialPath());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.chosenFolder();
    if (!chosen.isEmpty() && ClassCommon().PathExists(chosen)) {
        m_path = chosen;
        return true;
    }
    // m_path still holds its earlier value here, so a failed choice does not replace it.
    qCWarning(lcCommon) << "chosen folder not reachable:" << chosen;
    const QString quoted = QLatin1Char('"') + chosen + QLatin1Char('"');
    QMessageBox::critical(m_owner, QStringLiteral("ﾌｫﾙﾀﾞの参照 ") + quoted,
                          quoted + QStringLiteral("\n\nにｱｸｾｽできませんでした"));
    return false;
}
