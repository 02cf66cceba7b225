#include "MainTagHintHost.h"

#include "HintLabel.h"
#include "NumberedListFile.h"
#include "QorvState.h"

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
    return sQorv.IMGWorp;
}

void MainTagHintHost::tipComments(const QString &text)
{
    HintLabel::ImageSettings &s = m_label->imageSettings();
    s.IMGTint = sQorv.IMGTint;
    s.IMGPath = sQorv.IMGPath;
    s.IMGFontSize = sQorv.IMGFontSize;
    s.IMGFontStyle = sQorv.IMGFontStyle;
    s.IMGLeft = sQorv.IMGLeft;
    s.IMGTop = sQorv.IMGTop;
    s.IMGWorp = sQorv.IMGWorp;
    m_label->TipComments(text, caretPoint());
}

void MainTagHintHost::tipCommentsReset(bool paramReset)
{
    m_label->TipCommentsReset(paramReset);
    if (!paramReset)
        return;
    const HintLabel::ImageSettings &s = m_label->imageSettings();
    sQorv.IMGPath = s.IMGPath;
    sQorv.IMGFontSize = qint16(s.IMGFontSize);
    sQorv.IMGFontStyle = qint16(s.IMGFontStyle);
    sQorv.IMGLeft = qint16(s.IMGLeft);
    sQorv.IMGTop = qint16(s.IMGTop);
    sQorv.IMGWorp = qint16(s.IMGWorp);
}
