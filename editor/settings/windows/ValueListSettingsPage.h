#pragma once

#include "CandidateSettingsPage.h"

class QLineEdit;

// The value candidates and the two switches of the value list.
class ValueListSettingsPage : public CandidateSettingsPage
{
    Q_OBJECT

public:
    ValueListSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

protected:
    void showRow(const CandidateList::Row &row) override;
    CandidateRegistration::Outcome registerBoxes(CandidateList &list) override;

private:
    QLineEdit *m_value = nullptr;
};
