#pragma once

#include "SendToShortcuts.h"
#include "SettingsPage.h"

#include <vector>

class QTreeWidget;

// The Send-To shortcuts of the tool set, one row each with its mark. A
// double click flips the mark of the selected row; OK creates or deletes
// the shortcuts whose mark the user changed.
class ShortcutSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    ShortcutSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    const std::vector<SendToShortcuts::Row> &rows() const { return m_rows; }

    void load() override;
    void store() override;
    // Every row is marked "×", so that OK removes the shortcuts there were.
    void restoreDefaults() override;

    // The explanation shown above the list.
    static QString explanation();

private:
    void refresh();
    void ShCutView_DblClick();

    QTreeWidget *m_view;
    std::vector<SendToShortcuts::Row> m_rows;
};
