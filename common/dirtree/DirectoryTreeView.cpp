/*
 * A tree view that puts an owner's veto in front of label editing and paints dotted connecting
 * lines underneath the normal branch drawing. Automatic edit triggers are off, so an edit starts
 * only when code asks for one, and even then the gate is consulted first.
 */
#include "DirectoryTreeView.h"

#include <QPainter>

DirectoryTreeView::DirectoryTreeView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

void DirectoryTreeView::setTreeLines(bool on)
{
    m_treeLines = on;
    viewport()->update();
}

bool DirectoryTreeView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Every way into label editing passes the owner's refusal rules.
    if (index.isValid() && m_editGate && !m_editGate(index))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void DirectoryTreeView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    if (m_treeLines) {
        painter->save();
        QPen pen(palette().color(QPalette::Mid));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        const int step = indentation();
        const int right = rect.right() + 1;
        const int midY = rect.center().y();
        // With a step of 20 and a right edge of 60, the node's own line stands at x = 50 and those
        // of its ancestors at 30 and 10.
        int x = right - step / 2;
        const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
        painter->drawLine(x, rect.top(), x, hasNext ? rect.bottom() : midY);
        painter->drawLine(x, midY, right - 1, midY);
        // Ancestors that have later siblings continue their line past this row.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
            x -= step;
            if (up.sibling(up.row() + 1, 0).isValid())
                painter->drawLine(x, rect.top(), x, rect.bottom());
        }
        painter->restore();
    }
    // The base class draws last, so that the expand buttons lie over the lines.
    QTreeView::drawBranches(painter, rect, index);
}
