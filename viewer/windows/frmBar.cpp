/*
 * Sorts the file list under a small fixed-size window that exists only while Sort() runs. The sort
 * is one blocking call, so the bar knows just 0 and 100, and the event passes around it give the
 * window its chance to paint.
 */
#include "frmBar.h"

#include "PicList.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

frmBar::frmBar(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    setFixedSize(300, 50);
}

bool frmBar::Sort(QStringList &aValue, QWidget *owner)
{
    frmBar bar(owner);
    bar.ProgressBar1->setValue(0);
    bar.show();
    // Paint once; typing meanwhile waits for the list.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    PicList::sortOrdinal(aValue);
    bar.ProgressBar1->setValue(100);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bar.close();
    return true;
}
