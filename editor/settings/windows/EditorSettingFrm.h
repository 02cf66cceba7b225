#pragma once

#include "SettingsFile.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The editor's settings dialog: a category tree on the left, one page a
// node on the right. Every control is filled from the settings file when
// the dialog opens; OK writes the keys whose control the user changed and
// nothing else, Cancel writes nothing.
class EditorSettingFrm : public QDialog
{
    Q_OBJECT

public:
    EditorSettingFrm(const SettingsFile &file, QWidget *parent = nullptr);

    // The check box with that index, nullptr when there is none.
    QCheckBox *check(int index) const;

    // Writes the changed keys and closes; the OK button.
    void applyAndClose();
    // Puts every control back to its key's default; nothing is written.
    void restoreDefaults();

private:
    struct Bound
    {
        QCheckBox *box;
        bool loaded;
        const SettingKeys::Key *key;
    };

    void buildTree();
    QWidget *buildPage(const QString &pageKey, const QString &caption);
    void load();
    void showNode(QTreeWidgetItem *item);

    const SettingsFile &m_file;
    QTreeWidget *m_tree;
    QStackedWidget *m_pages;
    QLabel *m_description;
    QLineEdit *m_backUp = nullptr;
    QString m_backUpLoaded;
    std::map<int, Bound> m_checks;
};
