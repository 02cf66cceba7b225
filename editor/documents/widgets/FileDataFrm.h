#pragma once

#include "FileProperties.h"

#include <QDialog>

#include <array>

class HotButton;
class QLabel;
class QLineEdit;

// "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ": the document's file, text and working folder, read-only,
// filled once when the window is made. Enter and Esc close it as its OK
// button does.
class FileDataFrm : public QDialog
{
    Q_OBJECT
public:
    FileDataFrm(const FileProperties &properties, QWidget *parent);

    // FileText(0) name, (1) size, (2) date and time, (3) attributes, (4)
    // type, (5) short path, (6) path.
    QLineEdit *FileText(int index) const { return m_fileText[std::size_t(index)]; }
    // TextText(0) bytes, (1) characters, (2) font, (3) font size, (4) line
    // ends, (5) saved state.
    QLineEdit *TextText(int index) const { return m_textText[std::size_t(index)]; }
    QLineEdit *DirText() const { return m_dirText; }
    QLabel *PicIcon() const { return m_icon; }
    HotButton *HotButton1() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::array<QLineEdit *, 7> m_fileText = {};
    std::array<QLineEdit *, 6> m_textText = {};
    QLineEdit *m_dirText = nullptr;
    QLabel *m_icon = nullptr;
    HotButton *m_ok = nullptr;
};
