#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The version record that a binary of the set carries (QV_VERSION_RECORD in
// QvVersionMarker.h), read from the file's bytes without loading the file.
class VersionRecord
{
public:
    QString fileVersion;
    QString productVersion;
    QString description;
    QString internalName;
    QString productName;
    QString originalFilename;

    // The first complete record in the file; nullopt when the file cannot be
    // read or holds none. The file is mapped, not read into memory, so its
    // size does not matter.
    static std::optional<VersionRecord> read(const QString &file);

    // The first complete record in the bytes; nullopt when there is none.
    static std::optional<VersionRecord> find(QByteArrayView bytes);

    // The file version as four 16-bit numbers (missing trailing parts are 0);
    // nullopt when it is not one to four decimal numbers up to 65535.
    std::optional<std::array<quint16, 4>> fileVersionParts() const;

    // The four numbers of the file version joined by ".", such as "1.0.2.1";
    // "" when the file version is malformed.
    QString fileVersionText() const;

    // Longest record accepted; a marker without its end within this many
    // bytes is taken for a stray copy of the marker.
    static constexpr qsizetype MaxRecordBytes = 4096;
};
