/*
 * Shows a folder tree above a file-type filter and a file list, with the list reflecting the
 * tree's folder and the chosen filter. A change in either one leads to refreshFiles, which reads
 * the folder anew. Filling the filter is done with its signals blocked, so prepare and setFilters
 * start the one reading themselves or leave it to the tree's change of folder. Positions are
 * worked out by hand in layoutChildren on each resize, from the bottom edge upwards.
 */
#include "FolderPane.h"

#include "CommonPaths.h"
#include "DirectoryTree.h"
#include "FolderFilters.h"
#include "Folders.h"
#include "Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>

FolderPane::FolderPane(int splitterWidth, QWidget *parent) : QWidget(parent), m_splitterWidth(splitterWidth)
{
    setObjectName(QStringLiteral("DirFrame"));
    m_tree = new DirectoryTree(this);
    m_tree->setObjectName(QStringLiteral("DirectoryTree1"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("FileExtCombo"));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("DirTreeFile"));
    m_files->setUniformItemSizes(true);
    connect(m_tree, &DirectoryTree::ChangeDirectory, this, [this] { refreshFiles(); });
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { refreshFiles(); });
}

QString FolderPane::folder() const
{
    return m_tree->Path();
}

QString FolderPane::selectedFile() const
{
    const QListWidgetItem *item = DirTreeFile()->currentItem();
    return item ? CommonPaths().AppPath(folder()) + QLatin1Char('/') + item->text() : QString();
}

void FolderPane::fillFilters(const QStringList &filters, int startIndex)
{
    // Without the blocker, clearing, adding and selecting would each be able to emit
    // currentIndexChanged and read the folder again; the callers read it once afterwards.
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_combo->addItems(filters);
    // The index is held inside the list: with three filters, 5 selects entry 2 and -1 selects
    // entry 0.
    m_combo->setCurrentIndex(qBound(0, startIndex, int(filters.size()) - 1));
}

void FolderPane::setFilters(const QStringList &filters, int startIndex)
{
    fillFilters(filters, startIndex);
    sizeDropDown();
    refreshFiles();
}

void FolderPane::prepare(const QStringList &filters, int startIndex, const QString &folder)
{
    // Installing the same filter again only moves it to the front in Qt, so a second prepare does
    // not handle a key twice.
    m_combo->installEventFilter(this);
    fillFilters(filters, startIndex);
    sizeDropDown();
    const QString shown = !folder.isEmpty() && QFileInfo(folder).isDir()
                              ? folder
                              : CommonPaths().GetSystemDirectory(Folders::MyDocuments);
    // When the tree already stands at the folder, there is no change of folder to count on, so the
    // files are read here; otherwise the tree's ChangeDirectory signal does it.
    if (m_tree->Path() == Folders::normalForm(shown))
        refreshFiles();
    else
        m_tree->setPath(shown);
}

void FolderPane::sizeDropDown()
{
    // The list's own window, frame included.
    m_combo->view()->window()->setMinimumWidth(2 * m_combo->width());
    // An empty list gives -1 as its row hint; the font height and the 1 keep the division below
    // away from zero.
    const int row = qMax(1, qMax(m_combo->view()->sizeHintForRow(0), m_combo->fontMetrics().height()));
    if (const QScreen *screen = this->screen())
        m_combo->setMaxVisibleItems(qMax(1, screen->geometry().height() * 2 / 3 / row));
}

bool FolderPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_combo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped so that the keypad's Down counts as a plain Down; with Alt or
        // Shift the key goes on to the filter itself.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
            return true;
        if (key->key() == Qt::Key_Down && modifiers == Qt::NoModifier) {
            m_combo->showPopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FolderPane::showExtractedFolder(const QString &folder)
{
    const QString made = Folders::normalForm(folder);
    m_tree->addNewFolders(CommonPaths().CPath(made, -2));
    m_tree->addNewFolders(made);
    if (this->folder() == made)
        refreshFiles();
}

void FolderPane::refreshFiles()
{
    // The name is copied before clear() deletes the item that holds it.
    const QString kept = m_files->currentItem() ? m_files->currentItem()->text() : QString();
    m_files->clear();
    const QString folder = m_tree->Path();
    if (folder.isEmpty())
        return;
    // A folder that has vanished lists nothing; the list and its filter wait,
    // disabled, until an existing folder is chosen.
    const bool exists = QFileInfo(folder).isDir();
    m_files->setEnabled(exists);
    m_combo->setEnabled(exists);
    if (!exists)
        return;
    QDir dir(folder);
    dir.setNameFilters(FolderFilters::patterns(m_combo->currentText()));
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    m_files->addItems(dir.entryList());
    const QList<QListWidgetItem *> again = m_files->findItems(kept, Qt::MatchExactly);
    if (!kept.isEmpty() && !again.isEmpty())
        m_files->setCurrentItem(again.first());
}

void FolderPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void FolderPane::layoutChildren()
{
    // The file list takes 45 % of the height in whole rows, the filter sits
    // right on it and the tree ends a little above the filter.
    const int w = width();
    const int h = height();
    const int inner = qMax(0, w - m_splitterWidth);
    const int row = qMax(1, m_files->fontMetrics().height() + 2);
    const int frame = 2 * m_files->frameWidth();
    // With a height of 400, a frame of 2 and rows of 18, 45 % is 180, which holds 9 whole rows, so
    // the list is 164 high. A very low pane still keeps one row.
    const int listHeight = qMax(row + frame, ((h * 45 / 100 - frame) / row) * row + frame);
    m_files->setGeometry(0, h - listHeight, inner, listHeight);
    const int comboHeight = m_combo->sizeHint().height();
    const int comboTop = h - listHeight - comboHeight;
    m_combo->setGeometry(0, comboTop, inner, comboHeight);
    // The drop-down list keeps to twice the filter's width as the pane changes.
    sizeDropDown();
    m_tree->setGeometry(0, 0, inner, qMax(0, comboTop - Twips::toPixels(10)));
}
