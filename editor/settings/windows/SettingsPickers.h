#pragma once

#include <QString>

#include <optional>

class QWidget;

// The Open and folder dialogs that the settings pages' "..." buttons show,
// owned by the settings dialog. A cancelled dialog answers nothing.
class SettingsPickers
{
public:
    // filter is pairs of description and patterns separated by "|";
    // filterIndex 0 leaves the first filter.
    static std::optional<QString> file(QWidget *owner, const QString &filter, const QString &title,
                                       const QString &startFolder, int filterIndex = 0);
    static std::optional<QString> folder(QWidget *owner, const QString &title, const QString &start);
    // The folder part of a box's text when it exists, else the fallback of
    // the shared path rules (1 the Windows folder, 2 the documents folder).
    static QString startFolder(const QString &boxText, int fallback);
};
