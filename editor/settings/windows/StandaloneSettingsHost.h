#pragma once

#include "EditorSettings.h"
#include "SettingsHost.h"

#include <QStringList>

// The host of a settings dialog opened without a main window: it keeps
// running settings of its own and applies nothing beyond remembering what
// it was asked to apply.
class StandaloneSettingsHost : public SettingsHost
{
public:
    StandaloneSettingsHost();

    EditorSettings &settings() override { return m_settings; }
    QFont editorFont() const override { return m_font; }
    QColor editorTextColor() const override { return Qt::black; }
    QColor editorBackColor() const override { return Qt::white; }
    QRectF windowRectTwips() const override { return m_rect; }
    bool windowMaximised() const override { return m_maximised; }
    void setEditorFont(const QFont &font) override { m_font = font; }
    QString applyColorScheme(const QString &label) override;
    bool topMost() const override { return m_topMost; }
    void setTopMost(bool on) override { m_topMost = on; }
    void refreshTopMost() override { ++m_topMostRefreshed; }
    void notice(Notice, const QString &text) override { m_notices << text; }
    void applySettings() override { ++m_applied; }

    EditorSettings m_settings;
    QFont m_font;
    QRectF m_rect{1000, 1000, 9500, 7200};
    bool m_maximised = false;
    QString m_scheme;
    int m_applied = 0;
    bool m_topMost = false;
    int m_topMostRefreshed = 0;
    QStringList m_notices;
};
