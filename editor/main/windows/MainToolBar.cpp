#include "MainToolBar.h"

#include "Commands.h"
#include "MenuLayout.h"
#include "MenuPictures.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

MainToolBar::MainToolBar(QMainWindow *window, Commands &commands)
{
    m_bar = std::make_unique<QToolBar>(QStringLiteral("ToolBar"), window);
    m_bar->setObjectName(QStringLiteral("ToolBar"));
    m_bar->setMovable(false);
    // The pictures are drawn at 16 x 16; larger buttons would push the line
    // box out of a window of the default width.
    m_bar->setIconSize(QSize(16, 16));
    for (const MenuRow &row : MenuLayout::toolBar()) {
        if (row.kind == MenuRow::Kind::Separator) {
            m_lastSeparator = m_bar->addSeparator();
            continue;
        }
        QAction *a = m_bar->addAction(MenuPictures::icon(MenuLayout::picture(row)), MenuLayout::caption(row));
        a->setObjectName(MenuLayout::objectName(row));
        a->setCheckable(row.flags & MenuRow::Checkable);
        if (row.id == CommandId::TopMost)
            m_topButton = a;
        // A button shows its command: enabled only while the command may run.
        commands.addView(row.id, a);
    }
    m_lineBox = new QLabel(m_bar.get());
    m_lineBox->setObjectName(QStringLiteral("TextFrame"));
    m_lineBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_lineBox->setMinimumWidth(Twips::toPixels(1515));
    m_lineBoxAction = m_bar->addWidget(m_lineBox);
    showLineBox(false);
    window->addToolBar(Qt::TopToolBarArea, m_bar.get());
}

void MainToolBar::showLineBox(bool shown)
{
    m_lastSeparator->setVisible(shown);
    m_lineBoxAction->setVisible(shown);
}
