#pragma once

#include <QPointer>
#include <QString>

class PathFrm;
class QWidget;

// The path picker as callers use it: create one, call SettingFilePath once,
// discard it.
class ClassOpenPath
{
public:
    ClassOpenPath();
    ~ClassOpenPath();
    ClassOpenPath(const ClassOpenPath &) = delete;
    ClassOpenPath &operator=(const ClassOpenPath &) = delete;

    // Shows the picker modally over UserFrm with the title FormCaption; DefPath
    // is the document the answer will be written into (the base of relative
    // paths; it may be unsaved or empty). Answers the composed path, or ""
    // when the user cancelled.
    QString SettingFilePath(const QString &DefPath, QWidget *UserFrm, const QString &FormCaption);

    // The window, for tests that drive it while it is shown.
    PathFrm *window() const;

private:
    QPointer<PathFrm> m_window;
};
