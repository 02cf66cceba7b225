#pragma once

#include "SettingsPage.h"

class QCheckBox;
class QLabel;
class QSlider;

// The second editor page: how files are opened, saved and run, the
// instance limit and the caret reaction speed.
class Edit2SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Edit2SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void loadFinished() override;
    void store() override;

private:
    void buildInstanceGroup();
    void buildReactionGroup();
    // Lets the picture warning of the page editor be shown again.
    void showPictureWarningsAgain();

    QCheckBox *m_archives = nullptr;
    Qt::CheckState m_archivesLoaded = Qt::Unchecked;
    QSlider *m_reaction = nullptr;
    QLabel *m_reactionText = nullptr;
};
