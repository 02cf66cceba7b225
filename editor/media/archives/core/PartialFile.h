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
//
// An Unnamed file has no name at all while it is written, where the file
// system allows it (else it is named as above): the kernel frees it with
// its last descriptor, so a killed run leaves nothing behind, and giving it
// its name costs one link instead of a name made, changed and dropped.
class PartialFile
{
public:
    enum class Naming
    {
        // Named from the start: for writers that open the file by its name.
        Temporary,
        Unnamed
    };

    PartialFile() = default;
    // Removes the file when it was not put in place.
    ~PartialFile();
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    // Creates a new locked file in the folder folderFd; false with errno set.
    bool create(int folderFd, mode_t mode, Naming naming = Naming::Temporary);
    int fd() const { return m_fd; }
    // The temporary name; empty while the file is unnamed.
    const QByteArray &name() const { return m_name; }

    // Closes the file and gives it the name target in the same folder,
    // replacing what stood there; false with errno set (the file is then
    // removed).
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
    bool createNamed(int folderFd, mode_t mode);
    int nameTemporarily(int fd);

    int m_folderFd = -1;
    int m_fd = -1;
    QByteArray m_name;
};
