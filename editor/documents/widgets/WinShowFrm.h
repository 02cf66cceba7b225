#pragma once

#include <QDialog>
#include <QList>

class HotButton;
class QTreeWidget;

// The window switcher: lists the editors that run now, as the instance log
// records them, and brings the chosen one to the front.
class WinShowFrm : public QDialog
{
    Q_OBJECT
public:
    // One slot of the instance log: its number, logged handle and document.
    struct Slot
    {
        int number = 0;
        QString handle;
        QString document;
    };
    // Where the other editors are reached, and what this editor is.
    struct Self
    {
        QString linkFolder;
        int number = 0;
        qint64 handle = 0;
        QString caption;
        QString programTitle;
    };

    WinShowFrm(const QList<Slot> &entries, const Self &self, QWidget *parent = nullptr);

    QTreeWidget *winList() const { return m_winList; }
    HotButton *switchButton() const { return m_buttons[0]; }
    HotButton *cancelButton() const { return m_buttons[1]; }
    // Whether another editor was brought to the front.
    bool raisedOther() const { return m_raisedOther; }

    // The text of a slot's row: "3 : page.htm", "(Me)" behind this editor's.
    static QString rowTitle(int number, const QString &document, bool own);

    void HotButton1_Click(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addRows(const QList<Slot> &entries);
    void switchTo();

    Self m_self;
    QTreeWidget *m_winList;
    HotButton *m_buttons[2];
    bool m_raisedOther = false;
};
