#pragma once

#include <QPointer>
#include <QString>

class NSColor;
class QWidget;

// The colour picker as callers use it: create one, call SettingColor once,
// discard it.
class ClassColor
{
public:
    ClassColor();
    ~ClassColor();
    ClassColor(const ClassColor &) = delete;
    ClassColor &operator=(const ClassColor &) = delete;

    // Shows the picker modally over ParentForm, starting from DefColorCode,
    // and answers the chosen "#RRGGBB", or "" when the user cancelled.
    QString SettingColor(const QString &TitleName, const QString &DefColorCode, QWidget *ParentForm);

    // The window, for tests that drive it while it is shown.
    NSColor *window() const;

private:
    QPointer<NSColor> m_window;
};
