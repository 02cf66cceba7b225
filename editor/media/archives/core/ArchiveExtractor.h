#pragma once

#include "ArchiveReader.h"
#include "ArchiveTypes.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Extracts an archive into a folder without ever writing outside it.
//
// Every entry goes through EntryPathRules; a refused entry is skipped and
// reported, the others are extracted. A file is written under a temporary
// name beside its final place and renamed only when it is complete, so a
// cancelled or failed extraction leaves no half-written file under an
// entry's name; an existing file of that name is replaced. A folder on the
// way that is a symbolic link is never followed.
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
    // The same from a reader opened before its first entry.
    ArchiveTypes::Outcome extract(ArchiveReader &reader, const QString &destination,
                                  const QSet<QString> &names = {});

    void setProgress(ArchiveTypes::Progress progress) { m_progress = std::move(progress); }

    // Entries refused, each as "name (reason)".
    const QStringList &refused() const { return m_refused; }

    // The report of refused entries shown to the user.
    static QString refusedText(const QStringList &refused);

private:
    ArchiveTypes::Outcome writeEntry(ArchiveReader &reader, int rootFd, const ArchiveReader::Entry &entry,
                                     const QStringList &components);
    ArchiveTypes::Outcome writeLeaf(ArchiveReader &reader, int folderFd, const ArchiveReader::Entry &entry,
                                    const QString &name);
    void dropCachedFolder();
    ArchiveTypes::Outcome writeFile(ArchiveReader &reader, int folderFd, const QString &name,
                                    const ArchiveReader::Entry &entry);
    bool tick(const ArchiveReader &reader);

    ArchiveTypes::Progress m_progress;
    QStringList m_refused;
    QStringList m_cachedFolder;
    int m_cachedFd = -1;
    QByteArray m_buffer;
};
