#pragma once

#include <QDialog>

class QCheckBox;

// Warns, before an image is inserted in the WYSIWYG window, that the image
// vanishes there when a link is put on it; a check box stops the warning.
class DhtmlArt00Frm : public QDialog
{
    Q_OBJECT
public:
    // Shows the warning modally over owner when [Setting] ArtDhtml_ImgIn is
    // 1; returns when it is closed, whatever was pressed.
    static void notify(QWidget *owner);

    static QString message();

    explicit DhtmlArt00Frm(QWidget *owner);

protected:
    void done(int result) override;

private:
    QCheckBox *m_check;
};
