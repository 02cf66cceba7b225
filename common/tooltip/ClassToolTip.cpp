#include "ClassToolTip.h"

#include "ToolTipWindow.h"

#include <QApplication>
#include <QPalette>

ClassToolTip::ClassToolTip()
    : m_foreColor(QApplication::palette().color(QPalette::Active, QPalette::ToolTipText)),
      m_backColor(QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase))
{}

ClassToolTip::~ClassToolTip()
{
    DestroyToolTip();
}

void ClassToolTip::DestroyToolTip()
{
    delete m_tipWindow.data();
    m_tipWindow.clear();
}

void ClassToolTip::setToolTipString(const QString &text)
{
    m_toolTipString = text;
    if (!m_objecthWnd)
        return;
    // A tip whose handle is overwritten could never be destroyed and would
    // keep showing its old text beside the new one.
    DestroyToolTip();
    auto *tip = new ToolTipWindow(m_objecthWnd, m_toolTipType | ToolTipWindow::AlwaysTip,
                                  QApplication::activeWindow());
    tip->setColors(m_foreColor, m_backColor);
    tip->setContent(m_toolTipTitle, text);
    m_tipWindow = tip;
}

void ClassToolTip::setObjecthWnd(QWidget *control)
{
    DestroyToolTip();
    m_objecthWnd = control;
}
