/*
 * Adjusts two steps of the base tree; the blocker mutes this object's signals until the base call
 * returns.
 */
#include "ViewerDirectoryTree.h"

#include <QSignalBlocker>
#include <QStandardItem>

bool ViewerDirectoryTree::opensOnTheWay(const QStandardItem *node) const
{
    return node->rowCount() <= 1;
}

void ViewerDirectoryTree::finishCreateTree(QStandardItem *node)
{
    const QSignalBlocker quiet(this);
    DirectoryTree::finishCreateTree(node);
}
