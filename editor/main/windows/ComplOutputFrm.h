#pragma once

#include <QDialog>

class HotButton;
class QLabel;
class QPlainTextEdit;

// What a script of the single-file runner printed, shown once it has ended
// when no terminal could show it while it ran. Modeless; it is deleted when
// it closes.
class ComplOutputFrm : public QDialog
{
    Q_OBJECT
public:
    // exitCode -1 stands for a script that did not end normally.
    ComplOutputFrm(const QString &output, int exitCode, QWidget *parent);

    QPlainTextEdit *outputBox() const { return m_output; }
    QLabel *statusLabel() const { return m_status; }
    HotButton *closeButton() const { return m_close; }

    static QString statusText(int exitCode);

private:
    QPlainTextEdit *m_output;
    QLabel *m_status;
    HotButton *m_close;
};
