/*
 * Reads single values from a profile document that the constructor parses once, so later changes
 * to the file are not seen by an existing object. Names go to CP932 for the lookup and the found
 * bytes come back as text.
 */
#include "NumberedListFile.h"

#include "Cp932Codec.h"
#include "Folders.h"
#include "ProfileFile.h"

namespace {
constexpr qsizetype kDataValueLimit = 1023;
}

NumberedListFile::NumberedListFile(const QString &path) : m_document(ProfileFile(path).document()) {}

NumberedListFile::~NumberedListFile() = default;

QString NumberedListFile::value(const QString &section, const QString &key) const
{
    if (!m_document)
        return QString();
    bool sectionOk = true;
    bool keyOk = true;
    const QByteArray s = Cp932Codec::encode(section, &sectionOk);
    const QByteArray k = Cp932Codec::encode(key, &keyOk);
    // A name that CP932 cannot express is treated like a missing key.
    if (!sectionOk || !keyOk)
        return QString();
    const auto bytes = m_document->value(s, k);
    if (!bytes)
        return QString();
    // Cut before decoding, because the limit counts bytes, not characters.
    QString text = Cp932Codec::decode(Cp932Codec::truncate(*bytes, kDataValueLimit));
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString NumberedListFile::key(qint64 n, int digits, const QString &prefix)
{
    // The width is a minimum: with three digits, 7 gives "007" and 1000 gives "1000".
    return prefix + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

QString NumberedListFile::dataFile(const QString &name)
{
    const QString folder = Folders::programFolder();
    return folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("DataFiles/") +
           name;
}
