#pragma once

#include <QString>

#include <optional>

// The ID3 tag of an MP3 file as the player shows it. Texts of version 1
// tags, and version 2 frames that are not Unicode, are read as CP932.
struct SoundTag
{
    QString title;
    QString artist;
    QString album;
    QString year; // "" when the tag has none
    QString comment;
    QString genreName;
    int genre = 255; // the version 1 genre number; 255 for none or unknown
};

namespace SoundTags {

// The file's tag (version 2 frames win over version 1 fields), or nothing
// when the file carries neither kind.
std::optional<SoundTag> read(const QString &path);

} // namespace SoundTags
