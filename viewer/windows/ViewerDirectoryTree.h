#pragma once

#include "DirectoryTree.h"

// The viewer's folder tree: a node with more than one child counts as
// listed already on the way down to a folder, and setting the folder never
// reports a folder change back.
class ViewerDirectoryTree : public DirectoryTree
{
    Q_OBJECT
public:
    using DirectoryTree::DirectoryTree;

protected:
    bool opensOnTheWay(const QStandardItem *node) const override;
    void finishCreateTree(QStandardItem *node) override;
};
