#pragma once

#include <QTreeView>

#include <functional>

// The inner tree of the folder tree control: a tree view that asks its owner
// before any label edit starts, and that can draw the classic dotted lines
// between parents and children.
class DirectoryTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit DirectoryTreeView(QWidget *parent = nullptr);

    // Starts editing the node's label, subject to the edit gate.
    using QTreeView::edit;

    // Asked before label editing starts for a node; false cancels the edit.
    void setEditGate(std::function<bool(const QModelIndex &)> gate) { m_editGate = std::move(gate); }

    // Whether lines join parents and children.
    bool treeLines() const { return m_treeLines; }
    void setTreeLines(bool on);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    std::function<bool(const QModelIndex &)> m_editGate;
    bool m_treeLines = true;
};
