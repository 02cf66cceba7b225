/*
 * Manages the path of the temporary file and the files lying in its folder. The path box is the
 * only state: counting, picking and deleting each derive the folder from its text when they run.
 * The constructor does not count, so the count label and the delete button mean something only
 * after the path has been set and CountTempFiles called.
 */
#include "TempFileFrame.h"

#include "AppVersion.h"
#include "SettingsPickers.h"
#include "TemporaryFiles.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

TempFileFrame::TempFileFrame(const QString &programFolder, QWidget *parent)
    : QGroupBox(QStringLiteral("ﾃﾝﾎﾟﾗﾘﾌｧｲﾙ．ﾌｫﾙﾀﾞ (変更しないで下さい)"), parent),
      m_programFolder(programFolder), m_path(new QLineEdit(this)),
      m_count(new QLabel(QStringLiteral("Label16"), this)),
      m_delete(new QPushButton(QStringLiteral("ﾃﾝﾎﾟﾗﾘﾌｧｲﾙを全て削除する..."), this))
{
    setObjectName(QStringLiteral("TempSelectFrame"));
    m_path->setObjectName(QStringLiteral("TempTextPath"));
    m_path->setMaxLength(256);
    m_count->setObjectName(QStringLiteral("CountTmpFiles"));
    m_delete->setObjectName(QStringLiteral("TempDelCommand"));
    auto *pick = new QPushButton(QStringLiteral("...."), this);
    pick->setObjectName(QStringLiteral("TempSelectCommand"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_path, 0, 0);
    grid->addWidget(pick, 0, 1);
    grid->addWidget(m_count, 1, 0);
    grid->addWidget(m_delete, 1, 1);
    // The filter lets the frame see the box lose focus without a subclass of QLineEdit.
    m_path->installEventFilter(this);
    connect(pick, &QPushButton::clicked, this, &TempFileFrame::TempSelectCommand_Click);
    connect(m_delete, &QPushButton::clicked, this, &TempFileFrame::TempDelCommand_Click);
}

bool TempFileFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_path && event->type() == QEvent::FocusOut)
        TempTextPath_LostFocus();
    // The event is passed on even after it was handled, as the box still needs its own focus-out
    // processing.
    return QGroupBox::eventFilter(watched, event);
}

void TempFileFrame::CountTempFiles()
{
    const int n = TemporaryFiles::count(TemporaryFiles::folderOf(m_path->text()));
    m_count->setText(QStringLiteral("%1個のﾌｧｲﾙがあります").arg(n));
    m_delete->setEnabled(n != 0);
}

void TempFileFrame::TempTextPath_LostFocus()
{
    // The program folder is handed over along with the typed text, and the box is touched only
    // when the result differs.
    const QString fixed = TemporaryFiles::fixedName(m_path->text(), m_programFolder);
    if (fixed != m_path->text())
        m_path->setText(fixed);
}

void TempFileFrame::TempSelectCommand_Click()
{
    // The dialog starts in the first folder that exists: that of the current path, then TmpFiles
    // under the program folder, then the program folder itself.
    QString start = TemporaryFiles::folderOf(m_path->text());
    if (!QDir(start).exists())
        start = m_programFolder + QStringLiteral("/TmpFiles");
    if (!QDir(start).exists())
        start = m_programFolder;
    const auto chosen = SettingsPickers::folder(window(), QStringLiteral("一時ﾌｧｲﾙﾌｫﾙﾀﾞの選択"), start);
    if (!chosen)
        return;
    QString folder = *chosen;
    // Trailing slashes go, so "/data/tmp//" becomes "/data/tmp"; the size test keeps a lone "/"
    // from becoming empty.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const QString old = m_path->text();
    // Only the folder is replaced, the file name stays. Without a slash lastIndexOf gives -1, so
    // mid(0) takes the whole text as the name.
    const QString name = old.mid(old.lastIndexOf(u'/') + 1);
    // The root is turned into an empty string first, giving "/name" and not "//name"; a folder
    // "/data" gives "/data/name".
    m_path->setText((folder == u"/" ? QString() : folder) + u'/' + name);
    CountTempFiles();
    m_path->selectAll();
    m_path->setFocus();
}

void TempFileFrame::TempDelCommand_Click()
{
    const QString folder = TemporaryFiles::folderOf(m_path->text());
    if (!QDir(folder).exists()) {
        QMessageBox::critical(window(), AppVersion::title(),
                              QStringLiteral("ﾌｫﾙﾀﾞ \"%1\"は 存在しません").arg(folder));
        return;
    }
    // This check must stay ahead of the listing and the question, so that a protected folder is
    // refused before any file of it is offered.
    if (TemporaryFiles::isProtected(folder, m_programFolder)) {
        QMessageBox::critical(
            window(), AppVersion::title(),
            QStringLiteral("ﾌｫﾙﾀﾞ \"%1\"のﾌｧｲﾙはﾃﾝﾎﾟﾗﾘﾌｧｲﾙとして削除できません").arg(folder));
        return;
    }
    // The list is taken once, so the number the user confirms is the number of files handed to the
    // trash.
    const QStringList files = TemporaryFiles::deletable(folder);
    if (!files.isEmpty()) {
        const auto answer =
            QMessageBox::question(window(), QStringLiteral("削除確認 ") + AppVersion::title(),
                                  QStringLiteral("ﾌｫﾙﾀﾞ \"%1\"の %2個のﾌｧｲﾙをごみ箱へ移動しますか？")
                                      .arg(folder)
                                      .arg(files.size()));
        if (answer == QMessageBox::Yes && !TemporaryFiles::moveToTrash(files))
            QMessageBox::warning(window(), AppVersion::title(),
                                 QStringLiteral("ごみ箱へ移動できなかったﾌｧｲﾙがあります"));
    }
    // The recount runs after a refusal or a partial failure as well, so label and button follow
    // what is really left.
    CountTempFiles();
}
