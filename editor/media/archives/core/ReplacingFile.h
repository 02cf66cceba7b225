#pragma once

#include "PartialFile.h"
#include "UniqueFd.h"

#include <QFile>
#include <QString>

// A new file written beside its final place and renamed over it when
// complete: an existing file of that name is replaced whole, never merged,
// and a failed or cancelled write leaves it as it was. Opening it removes
// what killed runs left behind in that folder.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &target);
    ~ReplacingFile();

    // Creates the temporary file; false when the folder is not writable.
    bool open();
    QFile &device() { return m_file; }
    int handle() const { return m_partial.fd(); }
    // Where the temporary file lies, for a writer that opens it by name.
    QString temporaryPath() const;
    QString target() const { return m_target; }

    // Renames the finished file over the target with the permissions of any
    // new file of the user (a program's when executable); false when that fails.
    bool commit(bool executable = false);

private:
    QString m_target;
    QString m_folder;
    UniqueFd m_folderFd;
    PartialFile m_partial;
    QFile m_file;
};
