#pragma once

#include "SettingsPage.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// The first editor page: the look of the editor, the automatic lists and
// the working font with its colour scheme.
class Edit1SettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    Edit1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    void loadFinished() override;

    // The font the sample shows.
    QFont sampleFont() const;
    // Shows a font on the sample and its labels.
    void showFont(const QFont &font);
    // Asks for a font, starting at the sample's.
    void chooseFont();

private:
    void buildListGroup();
    void buildFontGroup();
    void keyboardListsClicked();
    void schemeChosen();

    QCheckBox *m_statusBar = nullptr;
    QCheckBox *m_keyboardLists = nullptr;
    QLineEdit *m_statusHeight = nullptr;
    QComboBox *m_scheme = nullptr;
    QLabel *m_fontName = nullptr;
    QLabel *m_fontSize = nullptr;
    QLabel *m_sample = nullptr;
    QLabel *m_style = nullptr;
    QFrame *m_rule = nullptr;
};
