#pragma once

#include "HotButtonProperties.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class HotButtonFace;
class QAbstractButton;
class QShortcut;

// The flat push button of the dialogs: an inner button whose border is cut
// away by a window shape, so that the control's own background shows as a
// three-pixel frame, and which turns PointColor while the pointer is over it.
// Colours are colour values as OleColor describes them.
class HotButton : public QWidget
{
    Q_OBJECT
public:
    explicit HotButton(QWidget *parent = nullptr);

    // Caption of the inner button ("Caption" at start).
    QString Caption() const;
    void setCaption(const QString &caption);
    bool Bold() const;
    void setBold(bool bold);
    // Font size in points, read back as a whole number.
    int FontSize() const;
    void setFontSize(int points);
    // Enter anywhere in the window clicks the button (unless another button
    // has the focus, which then takes Enter itself).
    bool Default2() const { return m_default2 != nullptr; }
    void setDefault2(bool on);
    // Esc anywhere in the window clicks the button.
    bool Cancel2() const { return m_cancel2 != nullptr; }
    void setCancel2(bool on);
    QString ToolTipText2() const;
    void setToolTipText2(const QString &text);
    // The control's own enabled switch; QWidget::setEnabled sets it, and the
    // inner button follows.
    bool Enabled() const;
    // Normal colour of the inner button and the frame; applied at once, also
    // while hot.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    // Colour while the pointer is over the button; used from the next hover.
    quint32 PointColor() const { return m_pointColor; }
    void setPointColor(quint32 color) { m_pointColor = color; }
    // Whether the frame turns PointColor too; used from the next hover.
    bool OutRectangle() const { return m_outRectangle; }
    void setOutRectangle(bool on) { m_outRectangle = on; }
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // Pixels of MaskColor in the picture are drawn transparent when
    // UseMaskColor is on.
    bool UseMaskColor() const { return m_useMaskColor; }
    void setUseMaskColor(bool on);
    quint32 MaskColor() const { return m_maskColor; }
    void setMaskColor(quint32 color);

    // Applies the thirteen stored properties through their setters, in order.
    void readProperties(const QVariantMap &bag);
    // The stored properties as a bag (values equal to their defaults left out).
    QVariantMap writeProperties() const;

    // True while the button is shown hot (the hover timer runs exactly then).
    bool isHot() const { return m_timer1->isActive(); }
    // The style's button size, and at least the caption and the picture in
    // the inner button's font, below which a layout never shrinks it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The inner button, for placing the focus and for tests.
    QAbstractButton *innerButton() const;

signals:
    // The inner button was clicked (mouse, Enter or Esc) while enabled.
    void Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QShortcut *makeShortcut(Qt::Key key);
    void activateByKey();
    void showHot();
    void showNormal();
    void checkPointer();
    void paintColors(quint32 innerColor, quint32 frameColor);
    void applyPicture();

    HotButtonFace *m_command1 = nullptr;
    // Named "Timer1" so that a test can count its ticks.
    QTimer *m_timer1 = nullptr;
    QShortcut *m_default2 = nullptr;
    QShortcut *m_default2Keypad = nullptr;
    QShortcut *m_cancel2 = nullptr;
    quint32 m_backColor = OleColor::ButtonFace;
    quint32 m_pointColor = OleColor::rgb(150, 150, 255);
    quint32 m_maskColor = OleColor::ButtonFace;
    bool m_outRectangle = false;
    bool m_useMaskColor = false;
    bool m_pressed = false;
    QPixmap m_picture;
};
