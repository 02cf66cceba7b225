#pragma once

#include <QPointer>
#include <QTextEdit>
#include <QWidget>

class QAction;

// The secondary text window: a scratch pad beside the document whose box
// takes typed, pasted and dropped text, or shows a dropped file (HTML as
// formatted text, anything else as plain text). It keeps nothing: the
// content is gone when it closes. The Tools-menu item that opens it shows
// whether it is open.
class SubTextFrm : public QWidget
{
    Q_OBJECT
public:
    // item is the Tools-menu entry that opens the window; it is checked
    // while the window lives. instanceMark is "#01" and the like.
    SubTextFrm(QAction *item, const QString &instanceMark, QWidget *owner);
    ~SubTextFrm() override;

    QTextEdit *SubText() const { return m_box; }

    // Replaces the content by a file; false (and a beep) when it cannot be
    // read as text.
    bool loadFile(const QString &path);

private:
    class Box;
    QTextEdit *m_box;
    QPointer<QAction> m_item;
};
