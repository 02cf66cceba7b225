/*
 * Stores and reads back numbered copies of a text, one file per slot. path names the file for
 * save, load and caption alike, so the three agree on where a slot lies. save checks the text
 * before it touches the disk, and load undoes the one line break that the file form adds.
 */
#include "TextSlots.h"

#include "CommonText.h"
#include "Cp932Codec.h"
#include "DocumentWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString TextSlots::path(const QString &documentPath, int n) const
{
    // Just the file name counts, so documents of the same name in different folders share their
    // slots. The range of n is left to the callers.
    return m_folder + QLatin1Char('/') + QFileInfo(documentPath).fileName() + QStringLiteral(".s0") +
           QString::number(n);
}

bool TextSlots::save(const QString &documentPath, int n, const QString &text, QString *refusal) const
{
    if (n < 0 || n >= count())
        return false;
    // Checked before writing, so a refused text leaves the old slot file alone. The other failures
    // do not set refusal.
    const DocumentWriter::Outcome fits = DocumentWriter::check(text);
    if (fits.result != DocumentWriter::Result::Written) {
        if (refusal)
            *refusal = DocumentWriter::describe(fits);
        return false;
    }
    return QDir().mkpath(m_folder) && CommonText().WriteTextFile(path(documentPath, n), text);
}

std::optional<QString> TextSlots::load(const QString &documentPath, int n) const
{
    if (n < 0 || n >= count())
        return std::nullopt;
    // Read as the save wrote it, not through the reader of documents: that
    // one refuses a Ctrl-Z as the mark of a file that is not text, yet a
    // slot holds whatever the box held.
    QFile file(path(documentPath, n));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so a partial text is rejected here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // A stored "a", CR LF, CR LF comes back as "a" with one CR LF.
    QString text = Cp932Codec::decode(bytes);
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text;
}

QString TextSlots::caption(const QString &documentPath, int n) const
{
    const QFileInfo info(path(documentPath, n));
    if (!info.exists())
        return QString::number(n) + QStringLiteral(": ------------");
    return QString::number(n) + QStringLiteral(": [") +
           QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) + QLatin1Char(']');
}

int TextSlots::defaultSlot(const QString &stored)
{
    bool number = false;
    const int n = stored.trimmed().toInt(&number);
    // " 7 " gives 7, while "12", "-1" and "x" give 0.
    return (number && n >= 0 && n < count()) ? n : 0;
}
