/*
 * Turns the stored properties into one modal file dialog and writes its final state back to them.
 * ShowOpen and ShowSave share show(), which sets mode and filters, adds a check or a read-only box
 * only where the flags need one, and runs the hook last, so the hook can override the rest.
 */
#include "ClassCommonDialogFile.h"

#include "CheckedFileDialog.h"
#include "CommonFileFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>

namespace {

// Answers the message that keeps the dialog open, or an empty string to let it close.
QString checkChoice(const QString &file, int flags, bool save)
{
    const QFileInfo info(file);
    if ((flags & ClassCommonDialogFile::OFN_PATHMUSTEXIST) && !info.absoluteDir().exists())
        return QStringLiteral("%1\nパスが存在しません。\nパス名が正しいか確認してください。").arg(file);
    if (save && (flags & ClassCommonDialogFile::OFN_NOREADONLYRETURN)) {
        // An existing file is judged by its own write permission, a new one by that of its folder.
        const bool readOnly =
            info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable();
        if (readOnly)
            return QStringLiteral("%1\nこのファイルには書き込めません。\n別の名前を指定してください。")
                .arg(file);
    }
    return QString();
}

// 1-based position of the filter chosen last; Qt's own dialog answers the
// filter as shown, without its patterns, so its list position decides there.
int chosenFilter(const QFileDialog &dialog, const QStringList &filters)
{
    const qsizetype exact = filters.indexOf(dialog.selectedNameFilter());
    if (exact >= 0)
        return int(exact) + 1;
    // The list counts from 0, so its second entry gives 2; no list or no current entry gives 0,
    // which means the first filter at the next start.
    const auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    return combo ? combo->currentIndex() + 1 : 0;
}

} // namespace

void ClassCommonDialogFile::UdtClear()
{
    const QString keep = m_directoryName;
    *this = ClassCommonDialogFile();
    m_directoryName = keep;
}

bool ClassCommonDialogFile::ShowOpen()
{
    return show(false);
}

bool ClassCommonDialogFile::ShowSave()
{
    return show(true);
}

bool ClassCommonDialogFile::show(bool save)
{
    CheckedFileDialog dialog(m_owner, m_dialogTitle, m_directoryName);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool mustExist = !save && (m_flags & OFN_FILEMUSTEXIST);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);

    const QStringList filters = CommonFileFilter::nameFilters(m_filter);
    dialog.setNameFilters(filters);
    // Index 0 and index 1 both give position 0; an index past the end, such as 5 of 2 filters,
    // falls back to the first.
    const QString startFilter = filters.value(qMax(m_filterIndex, 1) - 1, filters.value(0));
    dialog.selectNameFilter(startFilter);
    if (save) {
        // Set directly because the signal below reports only later changes of filter.
        dialog.setDefaultSuffix(CommonFileFilter::defaultSuffix(startFilter));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
            dialog.setDefaultSuffix(CommonFileFilter::defaultSuffix(chosen));
        });
    }
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);

    const int flags = m_flags;
    // When the file must exist, Qt's ExistingFile mode already refuses a bad path. Under the
    // default flags, Open therefore needs neither check nor box, and the desktop's dialog remains
    // possible.
    if ((flags & OFN_PATHMUSTEXIST && !mustExist) || (save && (flags & OFN_NOREADONLYRETURN)))
        dialog.setCheck([flags, save](const QString &file) { return checkChoice(file, flags, save); });
    QCheckBox *readOnlyBox = nullptr;
    if (!(flags & OFN_HIDEREADONLY)) {
        readOnlyBox = dialog.addCheckBox(QStringLiteral("読み取り専用ファイルとして開く(&R)"));
        readOnlyBox->setChecked(flags & OFN_READONLY);
    }
    if (m_hook)
        m_hook(dialog);

    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (chosen)
        m_fileName = dialog.selectedFiles().constFirst();
    // Done after a cancel too, while FileName changes only on a choice.
    m_filterIndex = chosenFilter(dialog, filters);
    if (readOnlyBox)
        m_flags = readOnlyBox->isChecked() ? (m_flags | OFN_READONLY) : (m_flags & ~OFN_READONLY);
    return chosen;
}
