#include "ChooserList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>

ChooserList::ChooserList(const QStringList &headers, QWidget *parent)
    : QStackedWidget(parent), m_model(new QStandardItemModel(0, int(headers.size()), this)),
      m_report(new QTreeView(this)), m_icons(new QListView(this))
{
    m_model->setHorizontalHeaderLabels(headers);

    m_report->setModel(m_model);
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setSelectionMode(QAbstractItemView::SingleSelection);
    m_report->header()->setSectionsClickable(false);

    m_icons->setModel(m_model);
    m_icons->setSelectionModel(m_report->selectionModel());
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setIconSize(QSize(32, 32));
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setWordWrap(true);
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_icons->setSelectionMode(QAbstractItemView::SingleSelection);

    addWidget(m_icons);
    addWidget(m_report);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_report), static_cast<QAbstractItemView *>(m_icons)}) {
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, &ChooserList::chosen);
    }
}

void ChooserList::setReportView(bool report)
{
    setCurrentWidget(report ? static_cast<QWidget *>(m_report) : m_icons);
}

bool ChooserList::isReportView() const
{
    return currentWidget() == m_report;
}

int ChooserList::selectedRow() const
{
    const QModelIndexList rows = m_report->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void ChooserList::selectRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    m_report->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
}

QString ChooserList::cellText(int row, int column) const
{
    const QStandardItem *cell = m_model->item(row, column);
    return cell ? cell->text() : QString();
}

QWidget *ChooserList::currentView() const
{
    return currentWidget();
}

bool ChooserList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit chosen();
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}
