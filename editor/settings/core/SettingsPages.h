#pragma once

#include "SettingKeys.h"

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
        int frame; // the page's place among the frames
        QString description;
    };

    struct Check
    {
        int index;       // the box's number on its page's tables
        QString pageKey; // the page that holds it
        QString caption;
        SettingId key;
    };

    // In the tree's order.
    static const std::vector<Page> &pages();
    // The page with that key, nullptr when there is none.
    static const Page *page(QStringView key);
    // The number of page frames.
    static int frameCount();
    static const std::vector<Check> &checks();
    // The dialog's caption while the page with that node text is shown.
    static QString caption(const QString &nodeText);
    // The caption and description while a category is chosen.
    static QString categoryCaption();
    static QString categoryDescription();
};
