#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The jump list: the folder's files with running numbers; picking one or
// typing its number shows it in the viewer.
class frmSearch : public QDialog
{
    Q_OBJECT
public:
    // jump receives the 0-based index of the chosen file.
    explicit frmSearch(std::function<void(int)> jump, QWidget *owner = nullptr);

    // Fills the list from the viewer's paths (one empty path: an empty
    // list) and the caption from the folder. PresetShow also runs it modally.
    void Preset(const QString &DirPath, const QStringList &aValue);
    void PresetShow(const QString &DirPath, const QStringList &aValue);

    QListWidget *List1;
    QLineEdit *Text1;
    QLabel *Label1;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The chosen entry; -1 while none is.
    int selectedRow() const;
    void listClicked();
    void jumpToSelected();
    void textChanged(const QString &text);

    std::function<void(int)> m_jump;
    bool m_settingText = false;
};
