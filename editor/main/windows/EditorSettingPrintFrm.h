#pragma once

#include <QDialog>
#include <QFont>

#include <functional>

class EditControl;
class MainSettings;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

// The print window "印刷の設定": the text to print (the selection, else the
// whole document) in a print box with the chosen font, size and wrap width,
// the paper, and printing through the desktop's print dialog. The choices
// are stored in [Setting_Print] when the window closes.
class EditorSettingPrintFrm : public QDialog
{
    Q_OBJECT
public:
    // The box is only read; both outlive the window. The progress of filling
    // the font list goes to status (the main window's first status panel),
    // which is emptied when the window is ready.
    EditorSettingPrintFrm(MainSettings &settings, EditControl *box, QWidget *parent,
                          const std::function<void(const QString &)> &status = {});

    QComboBox *PrintF() const { return m_font; }
    QComboBox *PrintFSize() const { return m_size; }
    QComboBox *PrintM() const { return m_wrap; }
    QComboBox *PageSizeCombo() const { return m_paper; }
    QTextEdit *RichTextBox1() const { return m_box; }
    QPushButton *Command1(int index) const;
    // Chooses the wrap mode: 0 the editing box's width, 1 the width list.
    void OptionPrintM_Click(int index);

    // Prints every copy of the print box to a printer that is set up
    // already; answers the number of pages printed, -1 when printing failed.
    int printTo(QPrinter &printer);

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFont();
    void applyWrap();
    void print();
    int wrapTwips() const;

    MainSettings &m_settings;
    EditControl *m_editor;
    // The font the editing box shows: the print box's font until a font and
    // a size are chosen.
    QFont m_editorFont;
    QComboBox *m_font;
    QComboBox *m_size;
    QComboBox *m_wrap;
    QComboBox *m_paper;
    QButtonGroup *m_mode;
    QTextEdit *m_box;
    QLabel *m_status;
    QPushButton *m_buttons[2];
};
