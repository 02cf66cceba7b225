#pragma once

#include "SettingsPage.h"

class QCheckBox;
class QLineEdit;
class ScrollPictureView;

// The picture behind the start-up window, with a preview scrolled as it
// will be shown.
class WallSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    WallSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;
    void store() override;
    void restoreDefaults() override;

    // Shows the picture of path scrolled to h, v (twips); a path that cannot
    // be loaded leaves the preview as it was.
    void ShowWallPicture(const QString &path, int h, int v);

private:
    void WallPisSelectCommand_Click();
    void WallPicClsCommand_Click();

    ScrollPictureView *m_preview;
    QCheckBox *m_stretch = nullptr;
    QLineEdit *m_path = nullptr;
    int m_loadedH = 0;
    int m_loadedV = 0;
};
