/*
 * Declares a page that adds name, explanation and kind controls to the shared candidate page and
 * overrides its two hooks.
 */
#pragma once

#include "CandidateSettingsPage.h"

class QLineEdit;
class QRadioButton;

// The attribute candidates: attributes, keywords and event handlers.
class AttributeListSettingsPage : public CandidateSettingsPage
{
    Q_OBJECT

public:
    AttributeListSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

protected:
    void showRow(const CandidateList::Row &row) override;
    CandidateRegistration::Outcome registerBoxes(CandidateList &list) override;

private:
    void nameChanged();

    QLineEdit *m_name = nullptr;
    QLineEdit *m_explain = nullptr;
    // Index 0 is the plain attribute, 1 the keyword, 2 the event handler.
    QRadioButton *m_options[3] = {};
};
