#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Label editing of the folder tree: the edited text never goes into the
// model directly; it is handed to the owner, which renames the folder and
// rebuilds the tree, or drops it (the label then keeps the old name).
class DirectoryLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Called with the node and the new text when an edit ends with a text.
    void setCommit(std::function<void(const QModelIndex &, const QString &)> commit)
    {
        m_commit = std::move(commit);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    std::function<void(const QModelIndex &, const QString &)> m_commit;
};
