#pragma once

#include <QString>
#include <QTemporaryFile>

// A new file written beside its final place and renamed over it when
// complete: an existing file of that name is replaced whole, never merged,
// and a failed or cancelled write leaves it as it was.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &target);
    ~ReplacingFile();

    // Creates the temporary file; false when the folder is not writable.
    bool open();
    QTemporaryFile &device() { return m_file; }
    int handle() const { return m_file.handle(); }
    QString target() const { return m_target; }

    // Renames the finished file over the target (with the usual permissions
    // of a new file, or `mode` when given); false when that fails.
    bool commit(int mode = -1);

private:
    QString m_target;
    QTemporaryFile m_file;
};
