#pragma once

#include <QString>

#include <vector>

// The pages of the settings dialog and the check boxes that are kept in the
// settings file, as data, so that the dialog builds them in one loop.
class SettingsPages
{
public:
    struct Page
    {
        QString parentKey;
        QString parentText;
        QString key;
        QString text;
        QString caption;
    };

    struct Check
    {
        int index;       // the box's number on its page's tables
        QString pageKey; // the page that holds it
        QString caption;
        const char *section;
        QString name;
    };

    static const std::vector<Page> &pages();
    static const std::vector<Check> &checks();
    // The dialog's caption while the page with that node text is shown.
    static QString caption(const QString &nodeText);
};
