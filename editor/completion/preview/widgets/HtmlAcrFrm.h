#pragma once

#include <QDialog>

class QCheckBox;

// Asks before a saved document is run whether to save it first; a check box
// stops the question for later runs, which then always save first.
class HtmlAcrFrm : public QDialog
{
    Q_OBJECT
public:
    enum Answer
    {
        HTMLACT_CANCEL = -1,
        HTMLACT_NO = 0,
        HTMLACT_OK = 1
    };

    // The answer for the document's file: asks when [Setting] HtmlActOKorNO
    // is 1, answers HTMLACT_OK otherwise. The close box cancels.
    static int ask(QWidget *owner, const QString &documentPath,
                   const QString &caption = QStringLiteral("保存確認"));

    // The question's text: the full path of a file on disk, the name alone of
    // a new one.
    static QString message(const QString &documentPath, bool exists);

    HtmlAcrFrm(QWidget *owner, const QString &documentPath, const QString &caption);
    int answer() const { return m_answer; }

protected:
    void done(int result) override;

private:
    QCheckBox *m_check;
    int m_answer = HTMLACT_CANCEL;
};
