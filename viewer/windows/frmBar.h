#pragma once

#include <QDialog>
#include <QStringList>

class QProgressBar;

// The small progress window shown while the viewer sorts a folder's list.
class frmBar : public QDialog
{
    Q_OBJECT
public:
    explicit frmBar(QWidget *owner = nullptr);

    // Sorts the paths in place, ascending by UTF-16 code units, with the
    // window shown meanwhile; true on success.
    static bool Sort(QStringList &aValue, QWidget *owner);

    QProgressBar *ProgressBar1;
};
