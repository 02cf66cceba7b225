#pragma once

#include <QDialog>

class CompletionHost;
class HotButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The free-indent tool: shifts the lines of the editing box's selection
// right or left by a unit character repeated a chosen number of times, as
// one undoable replacement. It keeps nothing between openings.
class FreeIndFrm : public QDialog
{
    Q_OBJECT
public:
    // The host's editing box is the one changed; the host must outlive the
    // window.
    explicit FreeIndFrm(CompletionHost &host, QWidget *parent = nullptr);

    // 0 applies the shift and closes (OK), any other index closes.
    void HotButton1_Click(int index);

    QComboBox *unitList() const { return m_combo1; }
    QLineEdit *ownUnit() const { return m_text1; }
    QLineEdit *countBox() const { return m_text2; }
    QRadioButton *direction(int index) const { return m_option1[index]; }
    HotButton *button(int index) const { return m_hotButton1[index]; }

private:
    void Combo1_Change();
    void Text2_Change();
    void apply();

    CompletionHost &m_host;
    QComboBox *m_combo1 = nullptr;
    QLabel *m_label3 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QRadioButton *m_option1[2] = {};
    HotButton *m_hotButton1[2] = {};
    bool m_correcting = false;
};
