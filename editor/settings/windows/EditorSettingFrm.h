#pragma once

#include "SettingsFile.h"
#include "SettingsPage.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SettingsHost;

// The editor's settings dialog: a category tree on the left, one page a
// node on the right. Every control is filled from the settings file and
// the running settings when the dialog opens; OK stores the controls the user
// changed and puts them into effect, Cancel stores nothing.
class EditorSettingFrm : public QDialog
{
    Q_OBJECT

public:
    // Without a host the dialog edits the settings file alone.
    EditorSettingFrm(const SettingsFile &file, SettingsHost *host = nullptr, QWidget *parent = nullptr);
    ~EditorSettingFrm() override;

    // The check box CheckE with that index, nullptr when there is none.
    QCheckBox *check(int index) const;
    // The page object at that frame index.
    SettingsPage *page(int frame) const;

    // Stores the changed controls, applies them and closes; the OK button.
    void applyAndClose();
    // Puts every control back to its default; nothing is stored.
    void restoreDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTree();
    void load();
    void showNode(QTreeWidgetItem *item);

    std::unique_ptr<SettingsHost> m_ownHost;
    SettingsPageContext m_context;
    QTreeWidget *m_tree;
    QStackedWidget *m_frames;
    QLabel *m_description;
    // By frame index.
    std::vector<SettingsPage *> m_pages;
};
