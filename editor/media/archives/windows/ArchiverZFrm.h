#pragma once

#include "ArchiveWindowBase.h"

#include <array>

class HotButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The archive creation window: packs one file or folder into an LZH, ZIP or
// CAB archive or a self-extracting LZH or CAB program, under an editable
// name, in the folder picked in the tree. Shown modally over the main
// window, or alone in the "/AC " mode, where closing it ends the process.
class ArchiverZFrm : public ArchiveWindowBase
{
    Q_OBJECT
public:
    explicit ArchiverZFrm(QWidget *parent = nullptr);

    // Describes the item at Item (a full path) and proposes a name.
    void Item(const QString &Item);

    QPlainTextEdit *Text1() const { return m_text1; }
    QLineEdit *Text2() const { return m_text2; }
    QComboBox *Combo1() const { return m_combo1; }
    QLabel *Label1() const { return destinationLabel(); }
    // 0 "圧縮(&A)", 1 "中止(&C)".
    HotButton *HotButton1(int index) const { return m_buttons[std::size_t(index)]; }

    void HotButton1_Click(int index);

    // The file the window writes for the extension: the name in Text2 with
    // "." and the extension unless it ends with them already, letter case
    // aside; when Text2 is empty, the item's own name with them.
    QString targetName(const QString &extension) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void saveSettings() override;

private:
    bool CheckOverwrite(const QString &extension);
    void create();
    void createSelfExtractor(qint32 kind);

    QPlainTextEdit *m_text1;
    QLineEdit *m_text2;
    QComboBox *m_combo1;
    std::array<HotButton *, 2> m_buttons = {};
    QString m_item;
};
