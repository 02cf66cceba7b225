#pragma once

#include "ArchiveSlice.h"
#include "EntryPathRules.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>

struct archive;

// Reads LZH, ZIP, CAB and RAR archives (also the archive inside one of our
// self-extracting programs) entry by entry through libarchive.
//
// Entry names are decoded from UTF-8 when they are valid UTF-8 and from
// CP932 otherwise; folder entries always end with "/".
class ArchiveReader
{
public:
    struct Entry
    {
        QString name;
        qint64 size = 0;
        // Whether the archive records the size (else `size` is 0).
        bool sizeKnown = false;
        EntryPathRules::Type type = EntryPathRules::Type::File;
        QString linkTarget;
        int permissions = 0;
        qint64 modified = 0;
        bool encrypted = false;
    };

    enum Step
    {
        Failed = -1,
        End = 0,
        Found = 1
    };

    ArchiveReader();
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Opens the file; false with errorString() when it cannot be read.
    bool open(const QString &path);
    // Whether entry types are checked against what ZIP and LZH headers
    // record (see RecordedTypes); on unless a caller only looks at names.
    void setRecordedTypes(bool on) { m_recordedTypes = on; }
    // For a walk that reads headers and no data: each header then costs a
    // smaller read. Set before open().
    void setHeadersOnly(bool on) { m_headersOnly = on; }
    void close();
    bool isOpen() const { return m_archive != nullptr; }

    // The next entry's header.
    Step next(Entry &entry);
    // The next data of the current entry where libarchive holds it, without
    // a copy: points `data` at it (valid until the next call) and answers
    // its count, 0 at the entry's end, -1 on an error (a broken or encrypted
    // entry). The holes of a sparse entry come as zeros.
    qint64 readBlock(const char *&data);

    // RecordedTypes::zipSpaceBound of a ZIP archive file (also one inside a
    // self-extracting program); -1 when it cannot tell.
    static qint64 zipSpaceBound(const QString &path, qint64 block);
    // The kind of the archive once a header was read (ArchiveTypes::Kind).
    int kind() const;
    // Archive bytes consumed so far and their total.
    qint64 position() const;
    qint64 length() const { return m_slice.length; }
    QString errorString() const;

    // The archive kind of a file, 0 when libarchive reads none of the four.
    static int probeKind(const QString &path);
    // An entry name from UTF-8 when it is valid UTF-8, else from CP932.
    static QString decodeName(const QByteArray &raw);

private:
    EntryPathRules::Type recordedType(EntryPathRules::Type type, const QString &name);

    struct Input;
    std::unique_ptr<Input> m_input;
    archive *m_archive = nullptr;
    ArchiveSlice m_slice;
    QString m_error;
    int m_kind = 0;
    bool m_atEnd = false;
    // The block of data being handed out: what is left of it, and where it
    // belongs in the entry; how far the entry was handed out.
    const char *m_block = nullptr;
    qint64 m_blockLeft = 0;
    qint64 m_blockOffset = 0;
    qint64 m_dataPosition = 0;
    bool m_recordedTypes = true;
    bool m_headersOnly = false;
    // ZIP entries whose central directory records a FIFO, read once.
    std::optional<QSet<QString>> m_zipFifos;
};
