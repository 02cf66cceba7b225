/*
 * Keeps a QStandardItemModel and a hash from key to item in step. add() enters an item in both,
 * and the removing methods take keys out of the hash before the model deletes the items, so that
 * find() does not return a deleted item.
 */
#include "DirectoryNodes.h"

namespace {

// The tree control keeps a sorted level in the order of its labels without
// regard to letter case; ties fall back to the exact order so that the
// result does not depend on the order of arrival.
class DirectoryItem : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;

    // With "b", "B" and "a" the order is "a", "B", "b": the first two tie without case, and the
    // exact comparison puts the capital first.
    bool operator<(const QStandardItem &other) const override
    {
        const QString a = text();
        const QString b = other.text();
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    }
};

} // namespace

DirectoryNodes::DirectoryNodes(QObject *parent) : m_model(new QStandardItemModel(parent)) {}

QStandardItem *DirectoryNodes::add(const QString &parentKey, const QString &key, const QString &text,
                                   const QString &imageKey, const QString &selectedImageKey,
                                   const QIcon &icon)
{
    if (m_byKey.contains(key))
        return nullptr;
    QStandardItem *parent = parentKey.isEmpty() ? m_model->invisibleRootItem() : find(parentKey);
    if (!parent)
        return nullptr;
    auto *item = new DirectoryItem(text);
    item->setData(key, KeyRole);
    item->setData(imageKey, ImageKeyRole);
    item->setData(selectedImageKey, SelectedImageKeyRole);
    if (!icon.isNull())
        item->setIcon(icon);
    // Items start out read-only; the caller allows editing on those that may be renamed.
    item->setEditable(false);
    parent->appendRow(item);
    m_byKey.insert(key, item);
    return item;
}

bool DirectoryNodes::remove(const QString &key)
{
    QStandardItem *node = find(key);
    if (!node)
        return false;
    forget(node);
    // parent() is null for a top-level item, whose row belongs to the invisible root.
    QStandardItem *parent = node->parent() ? node->parent() : m_model->invisibleRootItem();
    parent->removeRow(node->row());
    return true;
}

void DirectoryNodes::removeChildren(QStandardItem *node)
{
    for (int row = 0; row < node->rowCount(); ++row)
        forget(node->child(row));
    node->removeRows(0, node->rowCount());
}

void DirectoryNodes::clear()
{
    m_byKey.clear();
    m_model->clear();
}

void DirectoryNodes::sortChildren(QStandardItem *node)
{
    node->sortChildren(0);
}

QString DirectoryNodes::keyOf(const QStandardItem *node)
{
    return node ? node->data(KeyRole).toString() : QString();
}

// Drops the keys of the node and its whole subtree. The items must still exist, since each key is
// read from its item.
void DirectoryNodes::forget(QStandardItem *node)
{
    for (int row = 0; row < node->rowCount(); ++row)
        forget(node->child(row));
    m_byKey.remove(keyOf(node));
}
