#pragma once

#include <QString>

#include <array>

class QLabel;
class QStatusBar;

// The main window's five status-bar panels: 1 notices and menu hints, 2 the
// caret position, 3 the line-end kind, 4 the date, 5 the clock. Panels 2 to 5
// keep their widths; panel 1 takes the rest.
class MainStatusBar
{
public:
    explicit MainStatusBar(QStatusBar *bar);

    // The window's bar that carries the panels.
    QStatusBar *bar() const { return m_bar; }

    // Panel 1 to 5; nullptr for another number.
    QLabel *panel(int panel) const;
    // Text of panel 1 to 5 ("" for another number, which is never written).
    QString text(int panel) const;
    void setText(int panel, const QString &text);
    // A notice in panel 1 with a time stamp; "" clears the panel.
    void notice(const QString &text);
    // Keeps panel 1 at most 3600 twips narrower than the client width, so a
    // long notice is cut rather than pushing the other panels out.
    void fitToWidth(int clientWidth);

private:
    void fit(int panel);

    QStatusBar *m_bar;
    std::array<QLabel *, 5> m_panels = {};
};
