#pragma once

#include <QHash>
#include <QIcon>
#include <QStandardItemModel>
#include <QString>

// The nodes of the folder tree: a model whose items carry a unique text key
// (a folder's path in normal form), a text, an image key and a selected image
// key, found by key in constant time.
class DirectoryNodes
{
public:
    // Roles under which an item keeps its key and its two image keys.
    enum Role
    {
        KeyRole = Qt::UserRole + 1,
        ImageKeyRole,
        SelectedImageKeyRole,
    };

    // The model is a child of parent.
    explicit DirectoryNodes(QObject *parent);

    // The model that the tree view shows; owned by this object.
    QStandardItemModel *model() const { return m_model; }

    // Adds a node under the node parentKey (top level for an empty parentKey)
    // and answers it; nullptr when the key is taken or the parent is missing,
    // as the tree control refuses such nodes.
    QStandardItem *add(const QString &parentKey, const QString &key, const QString &text,
                       const QString &imageKey = {}, const QString &selectedImageKey = {},
                       const QIcon &icon = {});

    // The node of the key; nullptr when there is none.
    QStandardItem *find(const QString &key) const { return m_byKey.value(key); }

    // Removes the node and everything under it; false when there is none.
    bool remove(const QString &key);

    // Removes every child of the node, keeping the node.
    void removeChildren(QStandardItem *node);

    // Removes every node.
    void clear();

    // Sorts the node's children by their texts, ignoring letter case first.
    static void sortChildren(QStandardItem *node);

    // The key of the node; "" for none.
    static QString keyOf(const QStandardItem *node);
    // Number of nodes in the tree.
    int count() const { return int(m_byKey.size()); }

private:
    void forget(QStandardItem *node);

    QStandardItemModel *m_model;
    QHash<QString, QStandardItem *> m_byKey;
};
