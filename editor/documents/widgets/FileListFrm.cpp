/*
 * Lets the user create a new document or reopen a recent one from two lists that share one window.
 * The constructor builds both pages and loads the settings, but shows neither list until an option
 * button is checked, which also fills that list on its first showing. OK, or a choice made in a
 * list, goes through HotButton1_Click, which hands the selected row to Documents and closes the
 * window only if that succeeds. Every way of closing ends in done, where the two settings are
 * stored.
 */
#include "FileListFrm.h"

#include "ChooserList.h"
#include "CommonPaths.h"
#include "Documents.h"
#include "DocumentSettings.h"
#include "HotButton.h"
#include "NewDocuments.h"
#include "RecentFiles.h"
#include "VbRuntime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMimeDatabase>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// These values index m_option1 and are also what the toggled handlers pass to Option1_Click.
constexpr int kRecentPage = 0;
constexpr int kNewPage = 1;

// Makes one model row. texts must hold at least one string, because the icon is put on the first
// item. The items have no owner until appendRow gives them to the model.
QList<QStandardItem *> rowItems(const QStringList &texts, const QIcon &icon)
{
    QList<QStandardItem *> items;
    for (const QString &text : texts)
        items << new QStandardItem(text);
    items.constFirst()->setIcon(icon);
    return items;
}

} // namespace

FileListFrm::FileListFrm(Documents &documents, const QIcon &formatIcon, QWidget *parent)
    : QDialog(parent), m_documents(documents), m_formatIcon(formatIcon)
{
    beep = [] { QApplication::beep(); };
    // Without a picture from the caller, the format rows use the desktop theme's icon for plain
    // text.
    if (m_formatIcon.isNull())
        m_formatIcon = QIcon::fromTheme(QStringLiteral("text-x-generic"));

    auto *frame1 = new QGroupBox(this);
    auto *pages = new QHBoxLayout(frame1);
    m_option1[kNewPage] = new QRadioButton(QStringLiteral("新規作成(&N)"), frame1);
    m_option1[kRecentPage] = new QRadioButton(QStringLiteral("最近使用したﾌｧｲﾙ(&L)"), frame1);
    pages->addWidget(m_option1[kNewPage]);
    pages->addWidget(m_option1[kRecentPage]);
    pages->addStretch();

    m_formatView = new ChooserList({QStringLiteral("新規作成"), QStringLiteral("拡張子"),
                                    QStringLiteral("ｺﾒﾝﾄ"), QStringLiteral("ﾃﾝﾌﾟﾚｰﾄ")},
                                   this);
    m_fileView = new ChooserList({QStringLiteral("FileName"), QStringLiteral("FileType"),
                                  QStringLiteral("FileSize"), QStringLiteral("FilePath")},
                                 this);
    m_check2 = new QCheckBox(QStringLiteral("詳細"), this);
    m_check1 = new QCheckBox(QStringLiteral("起動時にこのｳｨﾝﾄﾞｳを表示する(&W)"), this);
    // The third, greyed state means "leave the stored setting alone" when the window closes.
    m_check1->setTristate(true);
    for (int i = 0; i < 2; ++i) {
        m_hotButton1[std::size_t(i)] = new HotButton(this);
        m_hotButton1[std::size_t(i)]->setMinimumSize(90, 28);
    }
    m_hotButton1[0]->setCaption(QStringLiteral("&OK"));
    m_hotButton1[0]->setDefault2(true);
    m_hotButton1[1]->setCaption(QStringLiteral("&CANCEL"));
    m_hotButton1[1]->setCancel2(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_check2);
    bottom->addWidget(m_check1);
    bottom->addStretch();
    bottom->addWidget(m_hotButton1[0]);
    bottom->addWidget(m_hotButton1[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(m_formatView, 1);
    layout->addWidget(m_fileView, 1);
    layout->addLayout(bottom);
    resize(560, 400);

    for (int i = 0; i < 2; ++i) {
        // A change of page toggles both buttons, one off and one on. Only the one switched on may
        // act, or the page being left would be shown again.
        connect(m_option1[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
        connect(m_hotButton1[std::size_t(i)], &HotButton::Click, this, [this, i] { HotButton1_Click(i); });
    }
    connect(m_check2, &QCheckBox::toggled, this, [this] { SetListViewStyle(m_check2->isChecked() ? 1 : 0); });
    connect(m_formatView, &ChooserList::chosen, this, [this] { HotButton1_Click(0); });
    connect(m_fileView, &ChooserList::chosen, this, [this] { HotButton1_Click(0); });
    // Comes last because it uses the widgets made above and sets off the connections.
    Form_Load();
}

void FileListFrm::Form_Load()
{
    m_formatFilled = false;
    m_fileFilled = false;
    m_formatView->hide();
    m_fileView->hide();
    // A stored 2 greys the box, any other non-zero number ticks it, and 0 clears it.
    const int winF = VbRuntime::toInt32(DocumentSettings::value(SettingId::WinF), 0);
    m_check1->setCheckState(winF == 2 ? Qt::PartiallyChecked : winF != 0 ? Qt::Checked : Qt::Unchecked);
    const int viweS = VbRuntime::toInt32(DocumentSettings::value(SettingId::ViweS), 0);
    // Called directly because setChecked(false) on a box that is already clear emits no toggled
    // signal, so with a stored 0 the lists would not get their style.
    SetListViewStyle(viweS);
    m_check2->setChecked(viweS == 1);
}

void FileListFrm::greyStartUpBox()
{
    m_check1->setCheckState(Qt::PartiallyChecked);
}

void FileListFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_hotButton1[0]->innerButton()->setFocus();
}

void FileListFrm::SetListViewStyle(int mode)
{
    m_formatView->setReportView(mode == 1);
    m_fileView->setReportView(mode == 1);
}

// Hides both lists before showing one, so the two pages are never visible together.
void FileListFrm::Option1_Click(int index)
{
    m_formatView->hide();
    m_fileView->hide();
    // Takes the access key off the caption: "新規作成(&N)" loses the four characters "(&N)" and the
    // title becomes "新規作成". Captions of these buttons must keep an ending of that length.
    setWindowTitle(m_option1[std::size_t(index)]->text().chopped(4));
    if (index == kNewPage) {
        m_formatView->show();
        // The flag keeps a return to this page from appending the same rows a second time.
        if (!m_formatFilled)
            fillFormatView();
        m_formatFilled = true;
    } else {
        m_fileView->show();
        if (!m_fileFilled)
            fillFileView();
        m_fileFilled = true;
    }
}

// Appends the rows in order of format number, because HotButton1_Click passes the selected row
// number to NewText as the format. Another order would create the wrong kind of document.
void FileListFrm::fillFormatView()
{
    const CommonPaths paths;
    for (int format = 0; format < NewDocuments::FormatCount; ++format) {
        const NewDocuments::Row row = NewDocuments::row(format);
        const bool present = paths.PathExists(NewDocuments::templatePath(format));
        m_formatView->model()->appendRow(rowItems(
            {row.name, row.extension, row.comment, present ? QStringLiteral("◯") : QStringLiteral("×")},
            m_formatIcon));
    }
}

QString FileListFrm::sizeText(qint64 bytes)
{
    // A kilobyte is 1000 bytes here: 1234567 gives 1234.567 and so "1,234.57KB", while 500 gives
    // "0.50KB".
    return VbRuntime::Format(double(bytes) / 1000.0, u"###,###,##0.00") + QStringLiteral("KB");
}

void FileListFrm::fillFileView()
{
    const CommonPaths paths;
    const QMimeDatabase mimes;
    for (const QString &path : RecentFiles::paths()) {
        const QString name = paths.CFile(path, 0);
        // A file that has gone stays in the list with question marks and no icon. Its path is
        // still in the last column, so OK tries to open it like any other row.
        if (!paths.PathExists(path)) {
            auto items = rowItems({name, QStringLiteral("???"), QStringLiteral("???KB"), path}, QIcon());
            m_fileView->model()->appendRow(items);
            continue;
        }
        // Files of one type share one picture.
        const QString key = QStringLiteral("icon") + mimes.mimeTypeForFile(path).name();
        // The icon is fetched for the first file of each MIME type only; three plain text files
        // cost one GetFileIcon call and add one entry to the map.
        if (!m_fileIcons.contains(key))
            m_fileIcons.insert(key, QIcon(paths.GetFileIcon(path, 1)));
        const QFileInfo info(path);
        // The column order matters: OK reads the name from column 0 and the path from column 3. A
        // path that exists but is no regular file, such as a folder, gets no size.
        m_fileView->model()->appendRow(
            rowItems({name, paths.GetFileType(path),
                      info.isFile() ? sizeText(info.size()) : QStringLiteral("???KB"), path},
                     m_fileIcons.value(key)));
    }
}

// Any index but 0 cancels. For OK, a failed or missing choice leaves the window open, so the user
// can pick another row.
void FileListFrm::HotButton1_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    if (m_option1[kRecentPage]->isChecked()) {
        const int row = m_fileView->selectedRow();
        // No selected row, or one without a name, only beeps.
        if (row < 0 || m_fileView->cellText(row, 0).isEmpty()) {
            beep();
            return;
        }
        if (m_documents.TextFileOpen(m_fileView->cellText(row, 3), 0))
            accept();
        return;
    }
    const int row = m_formatView->selectedRow();
    if (row < 0 || m_formatView->cellText(row, 0).isEmpty()) {
        beep();
        return;
    }
    if (m_documents.NewText(row, true))
        accept();
}

// QDialog's accept and reject both end here, so the settings are stored after CANCEL as well as
// after OK.
void FileListFrm::done(int result)
{
    const Qt::CheckState startUp = m_check1->checkState();
    // The greyed state writes nothing, so a stored 2 survives until the user ticks or clears the
    // box.
    if (startUp != Qt::PartiallyChecked)
        DocumentSettings::write(SettingId::WinF,
                                startUp == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    DocumentSettings::write(SettingId::ViweS,
                            m_check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::done(result);
}
