#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// The program's numbered texts (menu hints, messages), standing in for a
// string table resource. Each program fills it at start-up with its own
// numbers and texts; reading is safe from any thread.
class StringResources
{
public:
    // Adds the text under its number, replacing a text of the same number.
    static void insert(int id, const QString &text);

    // Adds every pair of number and text.
    static void insert(std::initializer_list<std::pair<int, QString>> table);

    // The text numbered id; "" when there is none (found tells which).
    static QString text(int id, bool *found = nullptr);

    // Forgets every text.
    static void clear();
};
