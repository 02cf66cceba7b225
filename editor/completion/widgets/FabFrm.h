#pragma once

#include "FavouriteList.h"

#include <QWidget>

class CompletionHost;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

// The favourite strings palette: a one-line strip at the caret with the
// strings of FabStr.lib in a combo box and a menu to register, delete and
// insert them. Creating it reads the file; unloading it writes the list
// back, which is the only time the file changes. A list that cannot be
// written is reported to the user through the host.
class FabFrm : public QWidget
{
    Q_OBJECT
public:
    // Menu items, by their index in the palette's menu.
    enum Command
    {
        Register = 0,
        Delete = 1,
        Insert = 3,
        Close = 5
    };

    // Reads FabStr.lib (Form_Load). The host must outlive the palette.
    explicit FabFrm(CompletionHost &host, QWidget *parent = nullptr);
    // Writes the list back when writeBack() has not (Form_Unload).
    ~FabFrm() override;

    // Writes the list to FabStr.lib; a failure is reported through the host.
    // False when the list could not be written whole.
    bool writeBack();

    // Shows the palette where it stands, activates it and fills the combo
    // box with the box's selected text (its first line) or the text last
    // typed there.
    void popUp();
    // Runs a menu command on the combo box's text; separators do nothing.
    void MenuSub_Click(int index);

    QComboBox *combo() const { return m_combo; }
    QMenu *menu() const { return m_menu; }
    // The message line's text while it shows; "" when it is covered.
    QString message() const;
    const FavouriteList &favourites() const { return m_list; }

signals:
    // The close command, after the list was written back: the owner
    // destroys the palette.
    void unloadRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void showMessage(const QString &text);
    void hideMessage();
    void refillCombo(const QString &text);

    CompletionHost &m_host;
    FavouriteList m_list;
    QString m_lastFavourite;
    bool m_written = false;
    QComboBox *m_combo = nullptr;
    QPushButton *m_button = nullptr;
    QLabel *m_label = nullptr;
    QMenu *m_menu = nullptr;
};
