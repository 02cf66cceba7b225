/*
 * Offers a folder search inside the search window and lists the files it finds. The two option
 * buttons act as one switch, and setOn brings the other controls into line with it and reports the
 * change. run starts a FolderGrep and waits in a local event loop, so hits, progress and
 * cancelling are handled while its caller is still waiting. Files that caused trouble are
 * collected on the way and named in a single message at the end. The owner must set ask before
 * calling run, since calling an empty std::function throws.
 */
#include "GrepPanel.h"

#include "DLLModule.h"
#include "FolderGrep.h"
#include "HotButton.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTreeWidget>

GrepPanel::GrepPanel(QWidget *parent) : QGroupBox(QStringLiteral("Grep検索"), parent)
{
    auto *grid = new QGridLayout(this);
    m_option[0] = new QRadioButton(QStringLiteral("Grep検索を行わない"), this);
    m_option[1] = new QRadioButton(QStringLiteral("Grep検索を行う"), this);
    m_option[0]->setChecked(true);
    m_subDirSearch = new QCheckBox(QStringLiteral("ｻﾌﾞﾃﾞｨﾚｸﾄﾘも検索する"), this);
    m_subDirSearch->setChecked(true);
    m_label3 = new QLabel(QStringLiteral("ここから検索を開始する："), this);
    m_dirText = new QLineEdit(this);
    m_browse = new HotButton(this);
    m_browse->setCaption(QStringLiteral("参照..."));
    m_browse->setMinimumSize(80, 26);
    m_kLabel = new QLabel(this);
    m_fileList = new QTreeWidget(this);
    m_fileList->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Directory")});
    m_fileList->setRootIsDecorated(false);
    DLLModule::SetListViewHeaderFlat(m_fileList, true);
    m_fileList->setMinimumHeight(160);
    grid->addWidget(m_option[0], 0, 0);
    grid->addWidget(m_option[1], 0, 1);
    grid->addWidget(m_subDirSearch, 0, 2);
    grid->addWidget(m_label3, 1, 0);
    grid->addWidget(m_dirText, 1, 1);
    grid->addWidget(m_browse, 1, 2);
    grid->addWidget(m_kLabel, 2, 0, 1, 3);
    grid->addWidget(m_fileList, 3, 0, 1, 3);
    // Turning the switch toggles both buttons, so setOn runs for each and switched can be emitted
    // several times with the same value. The nested calls end there, because setOn finds the
    // wanted button already checked.
    for (QRadioButton *option : m_option)
        connect(option, &QRadioButton::toggled, this, [this] { setOn(isOn()); });
    connect(m_browse, &HotButton::Click, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("検索を開始するﾌｫﾙﾀﾞを選んでください"), m_dirText->text());
        // An empty answer means the folder dialog was cancelled; the old start folder stays.
        if (!folder.isEmpty())
            m_dirText->setText(folder);
    });
    // Joins folder and name from columns 1 and 0, the order in which run fills them.
    connect(m_fileList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { emit chosen(item->text(1) + u'/' + item->text(0)); });
    // The first button is already checked, so this only disables the search controls.
    setOn(false);
}

bool GrepPanel::isOn() const
{
    return m_option[1]->isChecked();
}

void GrepPanel::setOn(bool on)
{
    // Checks the partner instead of unchecking the current button, because Qt does not let the
    // checked button of an exclusive group be unchecked directly.
    if (m_option[1]->isChecked() != on)
        m_option[on ? 1 : 0]->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(m_dirText), static_cast<QWidget *>(m_browse),
                       static_cast<QWidget *>(m_label3), static_cast<QWidget *>(m_subDirSearch)})
        w->setEnabled(on);
    emit switched(on);
}

// Blocks its caller but not the user interface: the local loop keeps delivering events until
// FolderGrep emits finished. Results of the previous search are cleared first.
void GrepPanel::run(const QString &text, const QString &shown, int mode)
{
    m_kLabel->setText(QStringLiteral("検索結果 [ ") + shown + QStringLiteral(" ]"));
    m_fileList->clear();
    FolderGrep grep;
    // The range 0 to 0 gives a busy bar, as the number of files is not known beforehand. Searches
    // shorter than the 200 ms set below do not show the window.
    QProgressDialog progress(QString(), QStringLiteral("ｷｬﾝｾﾙ(&C)"), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(200);
    QStringList notCp932;
    QStringList unreadable;
    QFileIconProvider icons;
    connect(&grep, &FolderGrep::folderEntered, &progress, [&progress](const QString &folder) {
        progress.setLabelText(u'"' + folder + QStringLiteral("/*.*\" 検索中..."));
    });
    // With the panel as context object the handler runs in the panel's own thread, as adding tree
    // items requires, even if the signal comes from another one.
    connect(&grep, &FolderGrep::hit, this, [this, &icons](const QString &name, const QString &folder) {
        auto *item = new QTreeWidgetItem(m_fileList, {name, folder});
        item->setIcon(0, icons.icon(QFileInfo(folder + u'/' + name)));
    });
    connect(&grep, &FolderGrep::notCp932, this, [&notCp932](const QString &path) { notCp932.append(path); });
    connect(&grep, &FolderGrep::unreadable, this,
            [&unreadable](const QString &path) { unreadable.append(path); });
    // Cancelling does not leave the loop by itself; run still waits for finished.
    connect(&progress, &QProgressDialog::canceled, &grep, &FolderGrep::cancel);
    QEventLoop loop;
    bool found = true;
    // Connected before start, so that the end of even a very short search reaches the loop.
    connect(&grep, &FolderGrep::finished, &loop, [&loop, &found](bool exists) {
        found = exists;
        loop.quit();
    });
    grep.start({m_dirText->text(), text, mode, m_subDirSearch->isChecked()});
    loop.exec();
    // Removes the progress window before a message box can appear.
    progress.reset();
    MessageRequest request;
    request.title = programTitle;
    // A missing start folder is reported alone; the lists of skipped files matter only when the
    // folder was found.
    if (!found) {
        request.text = QStringLiteral("ﾊﾟｽ\"") + m_dirText->text() + QStringLiteral("\" が見つかりません");
        request.icon = MessageIcon::Critical;
        ask(request);
    } else if (!notCp932.isEmpty() || !unreadable.isEmpty()) {
        request.text = skippedFilesText(unreadable, notCp932);
        request.icon = MessageIcon::Warning;
        ask(request);
    }
}

QString GrepPanel::skippedFilesText(const QStringList &unreadable, const QStringList &notCp932)
{
    // Only the first files of each kind: the box must fit on the screen.
    constexpr int Shown = 20;
    // The number in the last line is the total, not the remainder: 25 paths give 20 lines and then
    // "... (25)".
    const auto section = [](const QString &heading, const QStringList &paths) {
        QString text = heading + QStringLiteral("\r\n") + paths.mid(0, Shown).join(QLatin1String("\r\n"));
        if (paths.size() > Shown)
            text += QStringLiteral("\r\n... (%1)").arg(paths.size());
        return text;
    };
    // A kind without files gets no heading. Two sections are separated by an empty line, and two
    // empty lists give an empty text.
    QStringList parts;
    if (!unreadable.isEmpty())
        parts.append(section(QStringLiteral("次のﾌｧｲﾙは読み込めませんでした："), unreadable));
    if (!notCp932.isEmpty())
        parts.append(section(QStringLiteral("次のﾌｧｲﾙはShift_JISとして正しく読めませんでした："), notCp932));
    return parts.join(QLatin1String("\r\n\r\n"));
}
