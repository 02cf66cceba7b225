#pragma once

#include <QDialog>

#include <functional>

class EditControl;
class HotButton;
class QLineEdit;

// The go-to-line window: moves the caret of the editing box to the start of
// a line given by its 1-based number.
class LineIndexFrm : public QDialog
{
    Q_OBJECT
public:
    LineIndexFrm(EditControl *box, QWidget *parent = nullptr);

    // Where the window's notes go (the main window's status bar).
    std::function<void(const QString &)> statusMessage;
    // Shows a box for a number too large; replaced by tests.
    std::function<void(const QString &)> warn;

    QLineEdit *lineIndexBox() const { return m_lineIndexBox; }
    HotButton *goButton() const { return m_buttons[0]; }
    HotButton *cancelButton() const { return m_buttons[1]; }

    void HotButton1_Click(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LineIndexBox_Change();

    EditControl *m_box;
    QLineEdit *m_lineIndexBox;
    HotButton *m_buttons[2];
    bool m_single = false;
    int m_lineCount = 1;
};
