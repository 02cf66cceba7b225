#pragma once

#include <QString>

#include <memory>

class CSSFrm;
class QWidget;

// The only way to the style-sheet picker: each object owns a fresh picker
// window, shows it once and hands back the rule the user inserted.
class ClassCSS
{
public:
    // The picker reads its tag names from `selectTagPath`, by default the
    // program's DataFiles/SelectTAG.lib.
    ClassCSS();
    explicit ClassCSS(const QString &selectTagPath);
    ~ClassCSS();

    // Shows the picker modally over UseFrm with the caption; the rule after
    // the insert button, "" after copying, closing or cancelling.
    // `documentPath` is the document the path picker works relative to.
    QString SettingCSS(const QString &strCaption, QWidget *UseFrm, const QString &documentPath = QString());

    CSSFrm *window() const { return m_window.get(); }

private:
    std::unique_ptr<CSSFrm> m_window;
};
