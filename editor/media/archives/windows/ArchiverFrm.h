#pragma once

#include "ArchiveWindowBase.h"

#include <array>

class HotButton;
class QLabel;
class QTreeWidget;

// The archive extraction window: lists one archive's entries with a check
// box each and extracts all of them or the checked ones into a folder named
// after the archive inside the folder picked in the tree. Shown modally over
// the main window, or alone in the "/DA " mode, where closing it ends the
// process.
class ArchiverFrm : public ArchiveWindowBase
{
    Q_OBJECT
public:
    explicit ArchiverFrm(QWidget *parent = nullptr);

    // Fills the window for the archive at File (a full path).
    void ArcFile(const QString &File);

    QLabel *Label1() const { return m_label1; }
    QLabel *Label2() const { return destinationLabel(); }
    QTreeWidget *ListView1() const { return m_list; }
    // 0 "選択解凍(&S)", 1 "すべて解凍(&Z)", 2 "中止(&C)".
    HotButton *HotButton1(int index) const { return m_buttons[std::size_t(index)]; }

    void HotButton1_Click(int index);

    // "1.23KB": the size in kilobytes of 1000 bytes with two decimals.
    static QString sizeText(qint64 bytes);

signals:
    // An extraction wrote into this folder (named after the archive), made
    // by it or there before; also when the extraction failed part way.
    void extracted(const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void extractChecked(const QString &archive, const QString &destination);
    void reportExtraction(const QString &folder);

    QLabel *m_label1;
    QTreeWidget *m_list;
    std::array<HotButton *, 3> m_buttons = {};
    QString m_archive;
};
