#pragma once

#include <QString>

class QMimeType;

// The Japanese name of a file type, as the shared MIME database of the
// desktop holds it ("フォルダー" for a folder). Qt names a type in the
// language of the process's locale, which on most systems is not Japanese;
// this program speaks Japanese whatever the locale. A type without a
// Japanese name keeps the name Qt gives it.
class FileTypeNames
{
public:
    static QString japanese(const QMimeType &type);
};
