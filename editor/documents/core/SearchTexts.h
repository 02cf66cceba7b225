#pragma once

#include <QString>

// The texts that searching and replacing show the user.
class SearchTexts
{
public:
    // The search dialog's caption; `mark` is the instance mark, as "#01".
    static QString dialogCaption(bool withReplace, const QString &mark);
    // The dialog's box for a search text that was not found.
    static QString notFoundBox(const QString &searchText);
    // The status-bar note of the menu search; line ends shown as "\n".
    static QString notFoundStatus(const QString &searchText);
    // The question before the document is replaced; `count` is -1 when
    // replacements were not counted.
    static QString replaceQuestion(const QString &searchText, const QString &replacement, qint64 count);
};
