#pragma once

#include "SettingsPage.h"

class QLineEdit;

// The second path page: the word-processor and paint programs, and the
// folders and files the editor uses, shown for information only.
class Path2SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Path2SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;

private:
    void WinAppSelectCommand_Click(int index);

    QLineEdit *m_programs[2] = {}; // Winexe, Paiexe
    QLineEdit *m_info[6] = {};     // Text8 .. Text13
};
