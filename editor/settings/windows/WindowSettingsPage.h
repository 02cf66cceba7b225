#pragma once

#include "SettingsPage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class WindowModelView;

// How the main window starts: five models, and for the fixed one a
// rectangle edited in four fields, four bars, a position pad, the main
// window's present rectangle and a miniature that can be dragged out. The
// miniature's scale is stored at once when the slider is clicked.
class WindowSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    WindowSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;
    void store() override;
    void restoreDefaults() override;
    void shown() override;

    int selectedOption() const;

private:
    void OptW_Click();
    void WinText_Change(int index);
    void PicS_MouseDown(Qt::MouseButton button, double x, double y);
    void PicS_MouseMove(double x, double y);
    void Switch_Click(int index);
    void NowWinSetCommand_Click();
    void WinSli_Click();
    void setField(int index, const QString &text);
    int field(int index) const;
    int scale() const;
    QSizeF screenTwips() const;
    // The four field texts or the main window's rectangle, as OK stores them.
    QStringList rectangleToStore();

    QRadioButton *m_options[5] = {};
    QGroupBox *m_sizeFrame = nullptr;
    QLineEdit *m_fields[4] = {};
    QScrollBar *m_bars[4] = {}; // Scr(0) left, Scr(1) width, Scr2(0) top, Scr2(1) height
    QPushButton *m_pad[5] = {};
    WindowModelView *m_model = nullptr;
    QGroupBox *m_modeFrame = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_ratio = nullptr;
    QList<QWidget *> m_rectControls;
    bool m_drag = false;
    int m_loadedOption = -1;
    QStringList m_loadedFields;
};
