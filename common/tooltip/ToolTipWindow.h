#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The tip window of one tool (a control): it watches the control's pointer
// events on its own, shows itself at the pointer after a short rest and
// hides when the pointer leaves, a button is pressed or it has been shown
// long enough. Drawn as a balloon with a stem pointing at the pointer when
// the style has the balloon bit, else as a plain rectangle.
class ToolTipWindow : public QWidget
{
    Q_OBJECT
public:
    // Style bits of a tip window (the extra bits of ClassToolTip::ToolTipType).
    enum StyleBit
    {
        AlwaysTip = 0x01,
        Balloon = 0x40,
    };
    // Longest line before the text wraps, in pixels.
    static constexpr int MaxTipWidth = 1000;
    // Rest of the pointer on the tool before the tip shows, and how long it stays.
    static constexpr int InitialDelay = 500;
    static constexpr int AutoPopDelay = 5000;

    ToolTipWindow(QWidget *tool, int style, QWidget *parent = nullptr);

    // The tip's text (CR LF or LF break lines) and its title line ("" for none).
    void setContent(const QString &title, const QString &text);
    void setColors(const QColor &foreground, const QColor &background);
    // Shows the tip with its pointing place at the global position.
    void popUp(const QPoint &globalPos);
    QWidget *tool() const { return m_tool; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayout();
    void popDown();
    bool isBalloon() const { return m_style & Balloon; }
    QRect bodyRect() const;
    QPainterPath outline() const;

    QPointer<QWidget> m_tool;
    int m_style = 0;
    QString m_title;
    QString m_text;
    QColor m_foreground;
    QColor m_background;
    QSize m_titleSize;
    QSize m_textSize;
    bool m_stemAtTop = true;
    int m_stemX = 0;
    bool m_poppedSinceEnter = false;
    QTimer m_wakeUp;
    QTimer m_autoPop;
};
