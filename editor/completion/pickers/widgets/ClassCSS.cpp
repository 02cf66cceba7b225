/*
 * Runs one style-sheet picker window modally: the caption and document path go in through its
 * public fields, and the composed rule comes back through ClassCSSRetStr.
 */
#include "ClassCSS.h"

#include "ClassCommon.h"
#include "CSSFrm.h"
#include "NumberedListFile.h"

ClassCSS::ClassCSS() : ClassCSS(NumberedListFile::dataFile(QStringLiteral("SelectTAG.lib"))) {}

ClassCSS::ClassCSS(const QString &selectTagPath) : m_window(std::make_unique<CSSFrm>(selectTagPath))
{
    m_window->ClassCSSCaption.clear();
    m_window->ClassCSSRetStr.clear();
}

ClassCSS::~ClassCSS()
{
    m_window->ClassCSSCaption.clear();
    m_window->ClassCSSRetStr.clear();
}

QString ClassCSS::SettingCSS(const QString &strCaption, QWidget *UseFrm, const QString &documentPath)
{
    m_window->ClassCSSCaption = strCaption;
    m_window->documentPath = documentPath;
    // Comes after the caption is stored, because IniSet takes it from there.
    m_window->IniSet();
    ClassCommon().ShowModalWindow(m_window.get(), UseFrm);
    return m_window->ClassCSSRetStr;
}
