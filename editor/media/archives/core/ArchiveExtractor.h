#pragma once

#include "ArchiveReader.h"
#include "ArchiveTypes.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Extracts an archive into a folder without ever writing outside it.
//
// Every entry goes through EntryPathRules; a refused entry is skipped and
// reported, the others are extracted. Before anything is written the sizes
// that the archive records for the entries are checked against the free
// space of the destination, and no file is written beyond its recorded size,
// so an archive that unpacks to more than the disk holds is refused whole.
// A file is written without a name (or under a temporary one) in the folder
// of its final place and named only when it is complete (see PartialFile),
// so a cancelled, failed or killed extraction leaves no half-written file
// under an entry's name; an existing file of that name is replaced. A folder on the way that is a
// symbolic link is never followed.
class ArchiveExtractor
{
public:
    ArchiveExtractor() = default;
    ~ArchiveExtractor();
    ArchiveExtractor(const ArchiveExtractor &) = delete;
    ArchiveExtractor &operator=(const ArchiveExtractor &) = delete;

    // Extracts the entries named exactly in `names` (every entry when empty)
    // from the archive file into the folder `destination`, which must exist.
    ArchiveTypes::Outcome extract(const QString &archivePath, const QString &destination,
                                  const QSet<QString> &names = {});

    void setProgress(ArchiveTypes::Progress progress) { m_progress = std::move(progress); }
    // The archive's kind when the caller knows it (ArchiveTypes::Kind): the
    // space check of a ZIP archive may then read its headers itself.
    void setKind(int kind) { m_kind = kind; }

    // Entries refused, each as "name (reason)".
    const QStringList &refused() const { return m_refused; }

    // The folder name that an archive is extracted into: its name without
    // the extension, or its whole name when that would be "", "." or "..".
    static QString destinationName(const QString &archivePath);

private:
    struct Choice
    {
        bool wanted = false;
        EntryPathRules::Decision decision;
    };

    Choice choose(const ArchiveReader::Entry &entry, const QSet<QString> &names) const;
    ArchiveTypes::Outcome checkSpace(const QString &archivePath, int rootFd, const QSet<QString> &names);
    ArchiveTypes::Outcome extractFrom(ArchiveReader &reader, int rootFd, const QSet<QString> &names);
    ArchiveTypes::Outcome writeEntry(ArchiveReader &reader, int rootFd, const ArchiveReader::Entry &entry,
                                     const QStringList &components);
    ArchiveTypes::Outcome writeLeaf(ArchiveReader &reader, int folderFd, const ArchiveReader::Entry &entry,
                                    const QString &name);
    ArchiveTypes::Outcome writeLink(int folderFd, const ArchiveReader::Entry &entry, const QString &name);
    ArchiveTypes::Outcome writeFile(ArchiveReader &reader, int folderFd, const QString &name,
                                    const ArchiveReader::Entry &entry);
    void sweepOnce(int folderFd, const QStringList &path);
    void dropCachedFolder();
    void refuse(const QString &name, const QString &reason);
    bool tick(const ArchiveReader &reader);

    ArchiveTypes::Progress m_progress;
    int m_kind = ArchiveTypes::None;
    QStringList m_refused;
    int m_written = 0;
    // The process's file mode mask when the extraction began.
    mode_t m_mask = 0777;
    QSet<QString> m_swept;
    QStringList m_cachedFolder;
    int m_cachedFd = -1;
};
