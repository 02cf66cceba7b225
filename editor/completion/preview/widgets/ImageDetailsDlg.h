#pragma once

#include "ImageTag.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The detailed image command's window: the picture's file (typed or taken
// with the path picker, relative to the document), its alternative text and
// its size. OK is on only while the tag can be written.
class ImageDetailsDlg : public QDialog
{
    Q_OBJECT
public:
    ImageDetailsDlg(const QString &documentPath, QWidget *owner);

    ImageTag tag() const;

    QLineEdit *sourceBox() const { return m_source; }
    QLineEdit *alternativeBox() const { return m_alternative; }
    QLineEdit *widthBox() const { return m_width; }
    QLineEdit *heightBox() const { return m_height; }
    QPushButton *okButton() const { return m_ok; }

private:
    void browse();

    QString m_documentPath;
    QLineEdit *m_source = nullptr;
    QLineEdit *m_alternative = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_ok = nullptr;
};
