#pragma once

#include "SettingsPage.h"

#include <array>

class EofMarkPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The third editor page: the editing box's own event handling and the
// switches that depend on it.
class Edit3SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Edit3SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void loadFinished() override;
    void store() override;

    // Marks the line-break mark type with that index as chosen; any other
    // index chooses none.
    void chooseMarkType(int index);
    // The chosen type, -1 when none is.
    int markType() const;

private:
    void buildMarkRow();
    void subclassClicked();
    // Enables what depends on subclassing and on the box switches.
    void refreshDependants();

    std::array<QCheckBox *, 9> m_switches{};
    QCheckBox *m_subclass = nullptr;
    std::array<EofMarkPicture *, 2> m_marks{};
    QLabel *m_markLabel = nullptr;
    QLabel *m_tabLabel = nullptr;
    QComboBox *m_tabs = nullptr;
    QLabel *m_trapLabel = nullptr;
    QLineEdit *m_trap = nullptr;
};
