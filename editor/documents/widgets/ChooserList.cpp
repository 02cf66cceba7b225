#include "ChooserList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace {

// Characters of average width that a label may take before it is shortened.
constexpr int kLongestLabel = 32;

} // namespace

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
    // A label stays on one line: the grid is made as wide as the widest
    // one (fitIconGrid), since wrapping would break words that have no
    // blank to break at ("Cｿｰｽ型").
    m_icons->setWordWrap(false);
    m_icons->setTextElideMode(Qt::ElideMiddle);
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The icons show the first column only; a click still chooses the
    // whole row, as the report view does, so both views agree on it.
    m_icons->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_icons->setSelectionMode(QAbstractItemView::SingleSelection);

    addWidget(m_icons);
    addWidget(m_report);
    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(m_report), static_cast<QAbstractItemView *>(m_icons)}) {
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, &ChooserList::chosen);
    }
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ChooserList::fitIconGrid);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ChooserList::fitIconGrid);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ChooserList::fitIconGrid);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ChooserList::fitIconGrid);
    fitIconGrid();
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

void ChooserList::fitIconGrid()
{
    // The widest label decides every cell, so the icons stand in even
    // columns; a label longer than the limit (a long file name) is
    // shortened in the middle rather than making one cell wider than the
    // window.
    const QFontMetrics metrics = m_icons->fontMetrics();
    const int limit = metrics.averageCharWidth() * kLongestLabel;
    QSize cell = m_icons->iconSize();
    for (int row = 0; row < m_model->rowCount(); ++row)
        cell = cell.expandedTo(m_icons->sizeHintForIndex(m_model->index(row, 0)));
    cell.setWidth(std::min(cell.width(), limit));
    // Room between neighbours, so that labels do not run into each other.
    m_icons->setGridSize(cell + QSize(metrics.averageCharWidth() * 2, metrics.height() / 2));
}

void ChooserList::changeEvent(QEvent *event)
{
    QStackedWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitIconGrid();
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
