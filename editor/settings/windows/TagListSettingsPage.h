#pragma once

#include "CandidateSettingsPage.h"

class QLineEdit;

// The tag candidates: tag name, explanation and the tag as inserted.
class TagListSettingsPage : public CandidateSettingsPage
{
    Q_OBJECT

public:
    TagListSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

protected:
    void showRow(const CandidateList::Row &row) override;
    CandidateRegistration::Outcome registerBoxes(CandidateList &list) override;

private:
    void boxesChanged();

    QLineEdit *m_boxes[3] = {};
};
