/*
 * Carries image-hint settings between the running settings and the hint label. Drawing a hint
 * first copies the settings into the label, so the label's own values last only until the next
 * hint. A reset goes the other way: the label resets itself, then its values are stored in the
 * running settings.
 */
#include "MainTagHintHost.h"

#include "EditorSettings.h"
#include "HintLabel.h"
#include "NumberedListFile.h"

MainTagHintHost::MainTagHintHost(EditControl *box, HintLabel *label)
    : EditorTagHintHost(box, label, NumberedListFile::dataFile(QStringLiteral("SelectTAG.lib"))),
      m_label(label)
{}

void MainTagHintHost::showHintText(const QString &text)
{
    tipComments(text);
}

int MainTagHintHost::hintWrapWidth() const
{
    // The same setting fills IMGWorp below, so wrapping and drawing work from one value.
    return EditorSettings::program().number(SettingId::IMGTint_Worp);
}

void MainTagHintHost::tipComments(const QString &text)
{
    // Filled through a reference before TipComments is called, so that the hint is drawn with the
    // current values.
    HintLabel::ImageSettings &s = m_label->imageSettings();
    s.IMGTint = EditorSettings::program().number(SettingId::IMGTint_IMGTint);
    s.IMGPath = EditorSettings::program().text(SettingId::IMGTint_IMGPath);
    s.IMGFontSize = EditorSettings::program().number(SettingId::IMGTint_FontSize);
    s.IMGFontStyle = EditorSettings::program().number(SettingId::IMGTint_FontStyle);
    s.IMGLeft = EditorSettings::program().number(SettingId::IMGTint_LEFT);
    s.IMGTop = EditorSettings::program().number(SettingId::IMGTint_TOP);
    s.IMGWorp = EditorSettings::program().number(SettingId::IMGTint_Worp);
    m_label->TipComments(text, caretPoint());
}

void MainTagHintHost::tipCommentsReset(bool paramReset)
{
    // Has to come before the copy below, which stores what the label holds after its reset.
    // IMGTint is not among the values written back, so that setting keeps its value.
    m_label->TipCommentsReset(paramReset);
    if (!paramReset)
        return;
    const HintLabel::ImageSettings &s = m_label->imageSettings();
    EditorSettings &settings = EditorSettings::program();
    settings.setText(SettingId::IMGTint_IMGPath, s.IMGPath);
    settings.setNumber(SettingId::IMGTint_FontSize, qint16(s.IMGFontSize));
    settings.setNumber(SettingId::IMGTint_FontStyle, qint16(s.IMGFontStyle));
    settings.setNumber(SettingId::IMGTint_LEFT, qint16(s.IMGLeft));
    settings.setNumber(SettingId::IMGTint_TOP, qint16(s.IMGTop));
    settings.setNumber(SettingId::IMGTint_Worp, qint16(s.IMGWorp));
}
