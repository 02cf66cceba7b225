#pragma once

#include <QByteArray>

#include <sys/types.h>

// A file being written under a hidden temporary name (".qvpart-<pid>-<n>")
// in the folder of its final place, and put there by a rename once it is
// complete, so that no half-written file ever stands under a real name.
//
// The writer holds a lock on its file until the rename: a file of ours that
// nobody holds is left over from a run that was killed, and sweep() removes
// it. Files that another extraction or packing is still writing, in this
// process or another, are held and so never touched.
class PartialFile
{
public:
    PartialFile() = default;
    // Removes the file when it was not put in place.
    ~PartialFile();
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    // Creates a new locked file in the folder folderFd; false with errno set.
    bool create(int folderFd, mode_t mode);
    int fd() const { return m_fd; }
    const QByteArray &name() const { return m_name; }

    // Closes the file and renames it to target in the same folder, replacing
    // what stood there; false with errno set (the file is then removed).
    bool finish(const QByteArray &target);
    // Closes and removes the file.
    void discard();

    // Whether a name in a folder is one of our temporary names.
    static bool isOurs(const char *name);
    // A fresh temporary name (for a link, which takes no lock).
    static QByteArray freshName();
    // Removes the stale temporary files and links of ours from the folder.
    static void sweep(int folderFd);

private:
    int m_folderFd = -1;
    int m_fd = -1;
    QByteArray m_name;
};
