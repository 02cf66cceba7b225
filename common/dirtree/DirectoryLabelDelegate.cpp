/*
 * Passes the text of a finished line edit to the commit callback and leaves the model untouched.
 */
#include "DirectoryLabelDelegate.h"

#include <QLineEdit>

void DirectoryLabelDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                          const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && m_commit)
        m_commit(index, line->text());
}
