#pragma once

#include <QDialog>

class Documents;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "HTMLへの変換": converts a plain text file into a new, unsaved HTML
// document in the editing box. The file itself is never written. A failed
// conversion leaves the window open with its fields as they were.
class HenFrm : public QDialog
{
    Q_OBJECT
public:
    HenFrm(Documents &documents, QWidget *parent);

    // The source file chosen elsewhere (the folder pane): fills the source
    // field and makes a new document name.
    void setDefFile(const QString &path);

    QLineEdit *Opentxt(int index) const { return m_fields[index]; }
    QCheckBox *Chk(int index) const { return m_checks[index]; }
    QLineEdit *TITLEText() const { return m_title; }
    // The two ticks beside the steps every conversion takes; they cannot
    // be changed.
    QCheckBox *DummyCheck(int index) const { return m_dummyChecks[index]; }
    // The frame around the steps and choices.
    QGroupBox *F() const { return m_frame; }

    void CommandB_Click(int index);

private:
    void browse();
    void convert();
    QString newName() const;

    Documents &m_documents;
    QLineEdit *m_fields[2];
    QPushButton *m_buttons[3];
    QCheckBox *m_checks[2];
    QCheckBox *m_dummyChecks[2];
    QGroupBox *m_frame;
    QLineEdit *m_title;
    QLabel *m_titleLabel;
};
