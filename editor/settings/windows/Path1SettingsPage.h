#pragma once

#include "SettingsPage.h"

class QLineEdit;
class QRadioButton;
class TempFileFrame;

// The first path page: the temporary page file, the three outside programs,
// the user file filter, the backup folder and how backups are packed.
class Path1SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Path1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;
    void restoreDefaults() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AppSelectCommand_Click(int index);
    void BackUpSelectCommand_Click();
    void BackUpText_KeyDown();
    static void repair(QLineEdit *box, const QString &text);

    TempFileFrame *m_temp = nullptr;
    QLineEdit *m_programs[3] = {};
    QRadioButton *m_arc[2] = {};
    QLineEdit *m_backUp = nullptr;
    QLineEdit *m_filter = nullptr;
};
