#pragma once

#include "ToolTipWindow.h"

#include <QColor>
#include <QPointer>
#include <QString>

class QWidget;

// Attaches a tip window with a title and colours to one control. Set the
// control (and the type and colours) once; for each new text call
// DestroyToolTip, set the title, then assign the text, which makes the tip.
// Releasing the instance destroys its tip window.
class ClassToolTip
{
public:
    ClassToolTip();
    ~ClassToolTip();
    ClassToolTip(const ClassToolTip &) = delete;
    ClassToolTip &operator=(const ClassToolTip &) = delete;

    // Destroys the tip window when there is one.
    void DestroyToolTip();

    // Stores the text and, when a control is set, makes a new tip window for
    // it (replacing any previous one).
    void setToolTipString(const QString &text);
    QString ToolTipString() const { return m_toolTipString; }
    // Title line of the next tip; "" for none.
    QString ToolTipTitle() const { return m_toolTipTitle; }
    void setToolTipTitle(const QString &title) { m_toolTipTitle = title; }
    // Text and background colours of the next tip (the system's tool-tip
    // colours at start).
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color) { m_backColor = color; }
    // The control that gets the tip; changing it destroys the current tip.
    QWidget *ObjecthWnd() const { return m_objecthWnd; }
    void setObjecthWnd(QWidget *control);
    // Extra style bits of the next tip (ToolTipWindow::StyleBit; 0x40 balloon).
    int ToolTipType() const { return m_toolTipType; }
    void setToolTipType(int bits) { m_toolTipType = bits; }

    // The current tip window; nullptr when there is none.
    ToolTipWindow *tipWindow() const { return m_tipWindow; }

private:
    QPointer<ToolTipWindow> m_tipWindow;
    QPointer<QWidget> m_objecthWnd;
    QString m_toolTipString;
    QString m_toolTipTitle;
    int m_toolTipType = 0;
    QColor m_foreColor;
    QColor m_backColor;
};
