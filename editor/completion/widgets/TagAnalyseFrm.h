#pragma once

#include "TagAnalysis.h"

#include <QDialog>

class CompletionHost;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The tag analysis window: shows the tag around the caret as a tree, lets
// the user edit, delete and add attributes and writes the tag back in place
// of its inside. Nothing is written unless the tag was changed, and never
// into a read-only box.
class TagAnalyseFrm : public QDialog
{
    Q_OBJECT
public:
    TagAnalyseFrm(CompletionHost &host, const QString &dataFolder, QWidget *parent = nullptr);

    // Analyses the tag around the caret and shows the window modally.
    void TagAnalyse();
    // Everything TagAnalyse does before showing the window: false (with the
    // status-bar message) when there is no start tag to analyse.
    bool prepare();

    // The pop-up entries: 0 edit, 1 delete, 2 add, 3 default form.
    void TreeEdit(int index);
    // The picker entries of the pop-up: 0 colour, 1 path, 2 font, 3 style
    // sheet; the chosen value replaces the selected attribute's value.
    void TreeEdit2(int index);
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void SetAddMode(bool flag);

    QTreeWidget *tagTree() const { return m_tree; }
    QComboBox *paramCombo() const { return m_paramCombo; }
    QComboBox *valueCombo() const { return m_valueCombo; }
    QLabel *messageLabel() const { return m_label3; }
    QPushButton *addButton() const { return m_command3[0]; }
    QPushButton *okButton() const { return m_command2[0]; }
    const TagAnalysis &analysis() const { return m_analysis; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadCandidateLists();
    bool analyseTag(const QString &tag, bool keepBaseline);
    void fillTree(int select);
    int selectedIndex() const;
    void afterLabelEdit(QTreeWidgetItem *item);
    void ParamCombo_Change();
    void ValueCombo_Change();
    // Runs the picker of a kind (TagAnalysisLists::Code) from a starting
    // value; false when it was cancelled or gave nothing.
    bool PickValue(int kind, QString &value);
    void showMenu(const QPoint &pos);

    CompletionHost &m_host;
    QString m_dataFolder;
    TagAnalysis m_analysis;
    QString m_defTagText;
    bool m_filling = false;
    QStackedWidget *m_place = nullptr;
    QTreeWidget *m_tree = nullptr;
    QGroupBox *m_paramFrame = nullptr;
    QComboBox *m_paramCombo = nullptr;
    QComboBox *m_valueCombo = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_command1[3] = {};
    QPushButton *m_command2[2] = {};
    QPushButton *m_command3[2] = {};
};
