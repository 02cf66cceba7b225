/*
 * Lists an archive's entries and extracts all or the checked ones. ArcFile() sets the archive
 * path, fills the list and decides which buttons work; a click then checks the destination, asks
 * before overwriting and runs ClassArchiver with either a mask or a list of names. Both ways close
 * the progress dialog, report the destination folder and then either accept the window or show the
 * error and leave it open.
 */
#include "ArchiverFrm.h"

#include "BusyPointer.h"
#include "ClassArchiver.h"
#include "ClassCommon.h"
#include "DirectoryTree.h"
#include "DLLModule.h"
#include "HotButton.h"
#include "VbRuntime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Entry names may use either separator, so "docs/" and "docs\" both count as folders.
bool isFolderEntry(const QString &name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

} // namespace

ArchiverFrm::ArchiverFrm(QWidget *parent)
    : ArchiveWindowBase(QStringLiteral("/DA "), QStringLiteral("解凍先"), parent), m_label1(new QLabel(this)),
      m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ArchiverFrm"));
    resize(460, 520);
    m_list->setHeaderLabels({QStringLiteral("ﾌｧｲﾙ"), QStringLiteral("解凍後ｻｲｽﾞ")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->resizeSection(0, 300);
    DLLModule::SetListViewHeaderFlat(m_list, true);

    // Fills m_buttons, so it has to run before the lines that set the bold, default and cancel
    // buttons.
    QHBoxLayout *buttons = buttonRow(
        {QStringLiteral("選択解凍(&S)"), QStringLiteral("すべて解凍(&Z)"), QStringLiteral("中止(&C)")},
        [this](int i) { HotButton1_Click(i); }, m_buttons.data());
    m_buttons[1]->setBold(true);
    m_buttons[1]->setDefault2(true);
    m_buttons[2]->setCancel2(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_list, 3);
    layout->addWidget(Label2());
    layout->addWidget(DirectoryTree1(), 2);
    layout->addLayout(buttons);
    loadDestination();
}

// Divides by 1000, not 1024: 1234560 bytes become "1,234.56KB".
QString ArchiverFrm::sizeText(qint64 bytes)
{
    return VbRuntime::Format(double(bytes) / 1000.0, u"###,###,##0.00") + QStringLiteral("KB");
}

// Shows one of three states by kind: -1 for an archive not found, 0 for an unsupported one, and 1
// to 4 for LHA, ZIP, CAB and RAR, which also index the captions.
void ArchiverFrm::ArcFile(const QString &File)
{
    const ClassCommon common;
    const BusyPointer busy;
    ClassArchiver archiver;
    // Hidden while it is refilled and shown again at the end, so the list does not repaint in
    // between.
    m_list->hide();
    m_list->clear();
    m_archive = File;
    const QString shortPath = common.CFile2(File);
    static const QString captions[] = {QString(), QStringLiteral("LHA書庫の解凍"),
                                       QStringLiteral("ZIP書庫の解凍"), QStringLiteral("CAB書庫の解凍"),
                                       QStringLiteral("RAR書庫の解凍")};
    // The type is only examined for a path that exists; a missing one gives -1 directly.
    const qint32 kind = common.PathExists(File) ? archiver.IsArchive(File, false, 1) : -1;
    if (kind == -1) {
        setWindowTitle(QStringLiteral("書庫が見つかりません"));
        m_label1->setText(QStringLiteral("中身：") + shortPath);
    } else if (kind == 0) {
        setWindowTitle(QStringLiteral("未対応書庫"));
        m_label1->setText(QStringLiteral("中身： ") + shortPath + QStringLiteral(" (未対応)"));
    } else {
        setWindowTitle(captions[kind]);
        m_label1->setText(QStringLiteral("中身： ") + shortPath);
        if (archiver.OpenArchive(this, File)) {
            const ArchiveTypes::Progress report = progress(QStringLiteral("書庫の中身を読んでいます..."));
            // Rows are gathered here first and added in one call, which is cheaper than updating
            // the widget for each entry.
            QList<QTreeWidgetItem *> rows;
            while (archiver.GetArchive(this, QStringLiteral("*.*"))) {
                auto *row =
                    new QTreeWidgetItem({archiver.ArchiveFileName(), sizeText(archiver.OriginalSize())});
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                // Setting a state is what makes the check box appear; the flag alone does not.
                row->setCheckState(0, Qt::Unchecked);
                row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
                rows.append(row);
                // A listing of many entries can be stopped; what was read stays.
                if (rows.size() % 256 == 0 && !report(archiver.walkPosition(), archiver.walkLength()))
                    break;
            }
            // Also reached after a cancelled listing, so the dialog and the archive are closed
            // either way.
            endProgress();
            archiver.CloseArchive(this);
            m_list->addTopLevelItems(rows);
        }
    }
    // Without a readable entry there is nothing to extract, so only the cancel button remains
    // usable.
    if (kind <= 0 || m_list->topLevelItemCount() == 0) {
        m_buttons[0]->setEnabled(false);
        m_buttons[1]->setEnabled(false);
    }
    m_list->show();
}

// The focus is chosen on showing, when ArcFile() has already settled whether extracting is
// possible.
void ArchiverFrm::showEvent(QShowEvent *event)
{
    ArchiveWindowBase::showEvent(event);
    HotButton *target = m_buttons[1]->isEnabled() ? m_buttons[1] : m_buttons[2];
    target->innerButton()->setFocus();
}

void ArchiverFrm::HotButton1_Click(int index)
{
    // Cancelling comes before every check, so it works without a chosen folder.
    if (index == 2) {
        reject();
        return;
    }
    const ClassCommon common;
    const QString archive = m_archive;
    const QString folder = DirectoryTree1()->Path();
    if (folder.isEmpty()) {
        ask(QStringLiteral("解凍先のﾌｫﾙﾀﾞが選択されていません"), MessageIcon::Warning);
        return;
    }
    // Built in the same way as in reportExtraction(), so the overwrite question and the later
    // signal concern the same folder.
    const QString destination =
        common.AppPath(folder) + QLatin1Char('/') + ClassArchiver::destinationName(archive);
    // The question appears only for an existing destination, and any answer but Yes returns with
    // nothing extracted.
    if (common.PathExists(destination) &&
        ask(QStringLiteral("解凍先が存在します") + kCrLf + QStringLiteral("全てのﾌｧｲﾙを上書きしますか?"),
            MessageIcon::Warning, MessageButtons::YesNo, MessageAnswer::Yes) != MessageAnswer::Yes)
        return;
    if (index == 0) {
        extractChecked(archive, folder);
        return;
    }
    ClassArchiver archiver;
    archiver.setProgress(progress(QStringLiteral("解凍しています...")));
    // The archiver receives the picked folder, not the destination computed above, together with a
    // mask for all entries.
    const bool done = archiver.Dearchive(this, archive, common.AppPath2(folder), 0, QStringLiteral("*.*"));
    endProgress();
    // Comes before accept(), so listeners hear of the folder before the window closes, and before
    // the result is looked at, so a failed run is reported too.
    reportExtraction(folder);
    if (done)
        accept();
    else
        ask(archiver.ErrorMessage(), MessageIcon::Critical);
}

// Collects the checked file entries and extracts them in one run. Folder entries are left out:
// with "docs/" and "docs/a.txt" checked, only "docs/a.txt" is passed on. The second argument is
// the folder picked in the tree.
void ArchiverFrm::extractChecked(const QString &archive, const QString &folder)
{
    QStringList names;
    bool folderChecked = false;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_list->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        if (isFolderEntry(row->text(0)))
            folderChecked = true;
        else
            names.append(row->text(0));
    }
    // Separates a selection of folders only from no selection at all, so that the message fits;
    // the window stays open in both cases.
    if (names.isEmpty()) {
        ask(folderChecked ? QStringLiteral("解凍できる項目が選択されていません")
                          : QStringLiteral("ﾌｧｲﾙが選択されていません"),
            MessageIcon::Critical);
        return;
    }
    // One pass over the archive for every checked entry; a failure of any
    // of them is reported.
    ClassArchiver archiver;
    archiver.setProgress(progress(QStringLiteral("解凍しています...")));
    const bool done = archiver.Dearchive(this, archive, ClassCommon().AppPath2(folder), 0, names);
    endProgress();
    reportExtraction(folder);
    if (done)
        accept();
    else
        ask(archiver.ErrorMessage(), MessageIcon::Critical);
}

// Emits only if the folder exists, so a run that failed before creating it stays silent.
void ArchiverFrm::reportExtraction(const QString &folder)
{
    const ClassCommon common;
    const QString destination =
        common.AppPath(folder) + QLatin1Char('/') + ClassArchiver::destinationName(m_archive);
    if (common.PathExists(destination))
        emit extracted(destination);
}
