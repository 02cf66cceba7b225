#pragma once

#include "SettingsPage.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ScrollPictureView;

// The picture hint: its character picture with a marker that the user drags
// to where the hint text is to stand, and the hint's wrap, font size and
// style. Everything here lives in the running settings, which the main window
// writes when it closes.
class HintSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    HintSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void load() override;
    void loadFinished() override;
    void restoreDefaults() override;

    // Shows the character picture with the marker at 150, 300 twips; without
    // the region library the marker is hidden.
    void ShowHintPicture(const QString &path);
    // The library the hint needs, looked for beside the program and in the
    // system folder.
    static bool regionLibraryFound();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ImgHintPicSelectCommand_Click();
    void moveMarkerTwips(int left, int top);
    void bindNumber(SettingId id, QComboBox *list, std::optional<QString> def);

    ScrollPictureView *m_preview;
    QLabel *m_marker;
    QCheckBox *m_apply = nullptr;
    QComboBox *m_worp = nullptr;
    QComboBox *m_style = nullptr;
    QComboBox *m_size = nullptr;
    QLineEdit *m_path = nullptr;
    QPoint m_dragFrom;
    bool m_dragging = false;
};
