/*
 * Reads the texts of an MP3 file's ID3 tag through TagLib. TagLib hands the bytes of non-Unicode
 * fields to the two handlers here, which decode them as CP932, and read then copies the merged tag
 * into Qt strings. The handlers must be installed before a file is opened, because TagLib parses
 * the tags while it constructs the file object.
 */
#include "SoundTags.h"

#include "Cp932Codec.h"

#include <QFile>

#include <taglib/id3v1genres.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace {

TagLib::String fromQString(const QString &text)
{
    return TagLib::String(text.toUtf8().constData(), TagLib::String::UTF8);
}

// The UTF-8 form is passed on without a length, so a NUL inside the text ends the result there.
QString toQString(const TagLib::String &text)
{
    return QString::fromUtf8(text.toCString(true));
}

// Texts that are not Unicode were written in the system code page.
QString decodeCp932(const TagLib::ByteVector &data)
{
    // The search gives a negative number when there is no NUL; the whole field is text then.
    const int nul = data.find(TagLib::ByteVector(1, '\0'));
    const int length = nul < 0 ? int(data.size()) : nul;
    return Cp932Codec::decode(QByteArrayView(data.data(), length));
}

class Cp932Id3v1Handler : public TagLib::ID3v1::StringHandler
{
public:
    TagLib::String parse(const TagLib::ByteVector &data) const override
    {
        // Version 1 fields are padded with blanks as often as with NULs.
        return fromQString(decodeCp932(data).trimmed());
    }
    TagLib::ByteVector render(const TagLib::String &s) const override
    {
        const QByteArray bytes = Cp932Codec::encode(toQString(s));
        return TagLib::ByteVector(bytes.constData(), unsigned(bytes.size()));
    }
};

class Cp932Id3v2Handler : public TagLib::ID3v2::Latin1StringHandler
{
public:
    TagLib::String parse(const TagLib::ByteVector &data) const override
    {
        return fromQString(decodeCp932(data));
    }
};

// TagLib keeps its text handlers process-wide; ours are set once and live
// as long as the program.
void installCp932Handlers()
{
    static Cp932Id3v1Handler id3v1;
    static Cp932Id3v2Handler id3v2;
    static const bool installed = [] {
        TagLib::ID3v1::Tag::setStringHandler(&id3v1);
        TagLib::ID3v2::Tag::setLatin1StringHandler(&id3v2);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

std::optional<SoundTag> SoundTags::read(const QString &path)
{
    installCp932Handlers();
    const QByteArray name = QFile::encodeName(path);
    // The false leaves out the audio properties, as only the tags are wanted.
    TagLib::MPEG::File file(name.constData(), false);
    if (!file.isValid() || (!file.hasID3v1Tag() && !file.hasID3v2Tag()))
        return std::nullopt;
    const TagLib::Tag *tag = file.tag();
    SoundTag result;
    result.title = toQString(tag->title());
    result.artist = toQString(tag->artist());
    result.album = toQString(tag->album());
    result.comment = toQString(tag->comment());
    result.year = tag->year() ? QString::number(tag->year()) : QString();
    result.genreName = toQString(tag->genre());
    // A version 1 tag supplies the number even when the name above came from a version 2 frame, so
    // the two can differ. Without one, the number is looked up from the name.
    if (file.hasID3v1Tag())
        result.genre = int(file.ID3v1Tag()->genreNumber());
    else if (!tag->genre().isEmpty())
        result.genre = TagLib::ID3v1::genreIndex(tag->genre());
    if (result.genre < 0 || result.genre > 255)
        result.genre = 255;
    return result;
}
