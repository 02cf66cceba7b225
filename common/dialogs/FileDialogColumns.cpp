/*
 * Widens the detail columns of a QFileDialog to fit their contents. The object filters the
 * dialog's events, looks for its tree view on each show, and from then on lets changes in the
 * view's model or header schedule a fit.
 */
#include "FileDialogColumns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

void FileDialogColumns::attach(QFileDialog *dialog)
{
    new FileDialogColumns(dialog);
}

FileDialogColumns::FileDialogColumns(QFileDialog *dialog) : QObject(dialog), m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

bool FileDialogColumns::eventFilter(QObject *watched, QEvent *event)
{
    // Qt builds the dialog's widgets when it is first shown.
    if (watched == m_dialog && event->type() == QEvent::Show)
        watchView();
    return QObject::eventFilter(watched, event);
}

void FileDialogColumns::watchView()
{
    auto *view = m_dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    // On a later show the view equals m_view, so its signals are not connected twice.
    if (!view || view == m_view || !view->model())
        return;
    m_view = view;
    // The folder's entries arrive bit by bit from another thread.
    const auto later = [this] {
        if (m_fitPending)
            return;
        m_fitPending = true;
        // The zero timer runs fit() once control is back in the event loop, so a burst of a
        // hundred signals costs one fit.
        QTimer::singleShot(0, this, &FileDialogColumns::fit);
    };
    QAbstractItemModel *model = view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    connect(model, &QAbstractItemModel::layoutChanged, this, later);
    connect(view->header(), &QHeaderView::sectionCountChanged, this, later);
    fit();
}

void FileDialogColumns::fit()
{
    m_fitPending = false;
    QHeaderView *header = m_view->header();
    QAbstractItemView *view = m_view;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int needed = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        // Columns only grow: at 80 pixels a need of 120 widens to 120, while a width of 200 stays.
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}
