/*
 * Keeps the on/off choice and hands it to FormsTopMostRefresh, which gets the splash window, the
 * main window and a callback that presses the tool button.
 */
#include "TopMostWindows.h"

#include "EditBoxUtilities.h"
#include "TopFrm.h"

#include <QAction>

namespace {

// The values the window utilities take for "above all" and "ordinary".
constexpr int TopMostValue = -1;
constexpr int NotTopMostValue = -2;

} // namespace

TopMostWindows::TopMostWindows(QWidget &mainWindow, QAction *topButton)
    : m_mainWindow(mainWindow), m_topButton(topButton)
{}

void TopMostWindows::set(bool on)
{
    m_on = on;
    apply();
}

void TopMostWindows::apply() const
{
    QAction *top = m_topButton;
    // instance() would create and show a splash window, so exists() is asked first and a null
    // pointer stands for none.
    EditBoxUtilities::FormsTopMostRefresh(m_on ? TopMostValue : NotTopMostValue,
                                          TopFrm::exists() ? TopFrm::instance() : nullptr, &m_mainWindow,
                                          [top](bool pressed) {
                                              if (top)
                                                  top->setChecked(pressed);
                                          });
}
