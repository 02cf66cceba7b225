// The main window's drag and drop: files and text dropped on the window,
// its tool bar or its editing box go to the File menu's handlers.

#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainFileMenu.h"
#include "MainLayout.h"
#include "MainToolBar.h"
#include "Toolbar1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QToolBar>

void HTMLfrm::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void HTMLfrm::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    m_fileMenu->DADFileOpen(event->mimeData());
}

bool HTMLfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        m_layout->resize();
        return false;
    }
    const bool box = watched == m_mainText->viewport();
    const auto ownDrag = [this](const QDropEvent *drop) {
        return drop->source() == m_mainText || drop->source() == m_mainText->viewport();
    };
    if (!box && watched != m_toolBar->bar())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // The box moves its own selection where it is dropped; whatever
        // comes from outside is ours.
        if (box && ownDrag(drag))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (box && ownDrag(drop))
            return false;
        drop->acceptProposedAction();
        if (box)
            m_fileMenu->MainText_OLEDragDrop(drop->mimeData());
        else
            m_fileMenu->DADFileOpen(drop->mimeData());
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}
