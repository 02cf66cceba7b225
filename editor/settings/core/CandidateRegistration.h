#pragma once

#include "CandidateList.h"

#include <QString>

// Registering, updating and deleting rows of the candidate lists, as the
// register and delete buttons of the candidate pages do it. Every change
// marks the list changed and selects the row it touched.
class CandidateRegistration
{
public:
    enum class Outcome
    {
        Registered,
        Refused,       // a required text is empty
        Mismatch,      // the default tag names another tag than the tag name
        Unwritable,    // a text the list file cannot hold as it is (line break,
                       // no CP932 form, blanks at an end)
        KeywordPrefix, // an attribute named "!!...", which reads back as a keyword
        EventPrefix    // an event handler whose name does not start with "on"
    };

    // The option chosen for an attribute.
    enum class AttributeOption
    {
        Attribute = 0,
        Keyword = 1,
        EventHandler = 2
    };

    // The tag name and default tag as typed; the explanation may be empty.
    static Outcome registerTag(CandidateList &list, const QString &name, const QString &explain,
                               const QString &defaultTag);
    static Outcome registerAttribute(CandidateList &list, const QString &name, const QString &explain,
                                     AttributeOption option);
    static Outcome registerValue(CandidateList &list, const QString &value);
    // Removes the selected row and selects the one now at its place (the
    // new last row when it was the last); marks the list changed even when
    // no row was selected.
    static void deleteSelected(CandidateList &list);

    // The row name of a typed tag name: "a href" -> "a HREF", "a" stays,
    // anything else in upper case.
    static QString tagRowName(const QString &typed);
    // The typed default tag enclosed in "<" and ">" where they are missing.
    static QString enclosedTag(const QString &typed);
    // The row name of a typed attribute for the option.
    static QString attributeRowName(const QString &typed, AttributeOption option);

private:
    static int put(CandidateList &list, CandidateList::Row row, bool updateFound);
};
