#pragma once

#include "SettingsFile.h"
#include "UserDictionary.h"

#include <QWidget>

#include <array>

class HotButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The dictionary editor's one window: a named list of keywords with hints,
// edited through the keyword and hint boxes, loaded from and saved to a user
// dictionary file. Closing it, by any way, hands the current file's path to
// the editor through [DOVREL] FILE of its settings file.
class DovrelSetFrm : public QWidget
{
    Q_OBJECT
public:
    // settingsFile: the editor's settings file that names the dictionary in
    // use at start and receives the chosen one on close.
    explicit DovrelSetFrm(const QString &settingsFile, QWidget *parent = nullptr);
    ~DovrelSetFrm() override;

    // The window caption, also what a second start looks for.
    static QString caption();

    QLineEdit *NameText = nullptr;
    QLineEdit *FileText = nullptr;
    QTreeWidget *List = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *KeyText = nullptr;
    QLineEdit *HintsText = nullptr;
    std::array<HotButton *, 3> Command1 = {};
    std::array<HotButton *, 2> Command3 = {};
    HotButton *Command4 = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<HotButton *, 3> Command2 = {};
    QStatusBar *StatusBar = nullptr;

    // The list differs from the file.
    bool ListChanged() const { return m_listChanged; }
    // Text of the status bar's panel.
    QString statusText() const;
    // The rows as entries, in list order.
    QList<DictionaryEntry> entries() const;

    // Replaces the list by the file's entries, sorted.
    void LoadDefinitionFile(const QString &path);
    // Writes the sorted list into the file; an empty path only forgets the
    // current file. False, with the reason shown and the list still marked
    // changed, when the file could not be written.
    bool SaveDefinitionFile(const QString &path);

    void KeyText_Change();
    void List_ItemClick(QTreeWidgetItem *item);
    void Command1_Click(int index);
    void Command2_Click(int index);
    // Open (0) and Save (1). Save answers whether the list was written.
    bool Command3_Click(int index);
    void Command4_Click();

signals:
    // The window was unloaded and its choice handed to the editor.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Answer
    {
        Continue,
        Cancel
    };

    void buildControls();
    void Form_Load();
    void Form_Unload();
    // Asks whether to save a changed list. Cancel, or Yes with a save that
    // did not happen, ends the calling action.
    Answer saveQuestion();
    QTreeWidgetItem *findKeyword(const QString &keyword) const;
    QTreeWidgetItem *appendRow(const DictionaryEntry &entry);
    void setRows(const QList<DictionaryEntry> &entries);
    void setStatusText(const QString &text);
    void reportSaveFailure(const QString &path, const UserDictionary::SaveResult &result);

    SettingsFile m_settingsFile;
    QLabel *m_statusPanel = nullptr;
    bool m_listChanged = false;
    bool m_inCommand = false;
    bool m_unloaded = false;
};
