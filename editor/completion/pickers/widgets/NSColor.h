#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
class QScrollBar;

// The colour picker window: three sliders mix red, green and blue, and the
// sample field shows the colour with its HTML code. Driven only through
// ClassColor.
class NSColor : public QDialog
{
    Q_OBJECT
public:
    explicit NSColor(QWidget *parent = nullptr);

    // Set by the wrapper before IniSet, read by it after the window closed.
    QString ClassColorFrmCaption;
    QString ClassColorDefColor;
    QString ClassColorRetStr;

    // Prepares the window from the variables above.
    void IniSet();

    QScrollBar *slider(int part) const { return m_hScroll[part]; }
    QScrollBar *spinner(int part) const { return m_upDoun[part]; }
    // The number of each part, in white on the part's colour; typing a
    // number from 0 to 255 moves the part's slider.
    QLineEdit *valueBox(int part) const { return m_label[part]; }
    QLineEdit *sample() const { return m_sLabel; }
    QPushButton *okButton() const { return m_command[0]; }
    QPushButton *cancelButton() const { return m_command[1]; }
    // Takes the colour under the mouse pointer; disabled where the screen
    // cannot be read (the offscreen platform, Wayland without X).
    QPushButton *screenButton() const { return m_screenButton; }

    // True when the platform lets the program read pixels of the screen.
    static bool screenReadable();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void HScroll_Change(int part);
    void UpDoun_Change(int part);
    void Label_Change(int part, const QString &typed);
    void Command_Click(int index);
    void startScreenPick();
    void finishScreenPick();
    void takeScreenColour(const QPoint &globalPos);

    std::array<QScrollBar *, 3> m_hScroll{};
    std::array<QScrollBar *, 3> m_upDoun{};
    std::array<QLineEdit *, 3> m_label{};
    QLineEdit *m_sLabel = nullptr;
    std::array<QPushButton *, 2> m_command{};
    QPushButton *m_screenButton = nullptr;
    bool m_picking = false;
    // The part whose number is being typed: its box and focus stay as the
    // user has them while the slider follows.
    int m_typing = -1;
};
