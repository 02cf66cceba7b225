/*
 * Turns a temporary directory into the program folder, so that the lists and settings under test
 * are read from there and not from an installed program. The fixture has to exist before any list
 * is written, and the lists have to be written before they are loaded. Lists pass through
 * writeData into DataFiles and on to writeLines, which encodes them.
 */
#include "CompletionFixture.h"

#include "Cp932Codec.h"
#include "Folders.h"

#include <QDir>
#include <QFile>

CompletionFixture::CompletionFixture()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("DataFiles"));
    Folders::setProgramFolderForTesting(m_dir.path());
}

// The body runs before m_dir is destroyed, so the program folder stops pointing here before the
// directory is deleted.
CompletionFixture::~CompletionFixture()
{
    Folders::setProgramFolderForTesting(QString());
}

QString CompletionFixture::dataFile(const QString &name) const
{
    return m_dir.path() + QStringLiteral("/DataFiles/") + name;
}

// An existing file is replaced, and a failed open ends the whole run through qFatal. The lines a
// and b become a CR LF b CR LF.
void CompletionFixture::writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(Cp932Codec::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void CompletionFixture::writeData(const QString &name, const QStringList &lines) const
{
    writeLines(dataFile(name), lines);
}

// Tests count on these sizes: 7 tags, 5 options and 2 values put the first number at row 14.
void CompletionFixture::writeStandardLists() const
{
    writeData(QStringLiteral("SelectTAG.lib"), {u"[NAME]"_qs,       u"001=a"_qs,      u"002=abbr"_qs,
                                                u"003=b"_qs,        u"004=body"_qs,   u"005=br"_qs,
                                                u"006=<!-- -->"_qs, u"007=div"_qs,    u"[EXPLAIN]"_qs,
                                                u"001=リンク"_qs,   u"002=略語"_qs,   u"003=太字"_qs,
                                                u"004=本体"_qs,     u"005=改行"_qs,   u"006=無視される"_qs,
                                                u"007=ブロック"_qs, u"[DEFTAG]"_qs,   u"001=<a href=\"\">"_qs,
                                                u"003=<b>"_qs,      u"004=<body>"_qs, u"007=<div>"_qs});
    writeData(QStringLiteral("Option.lib"),
              {u"[PRO]"_qs, u"001=href"_qs, u"002=!!DOCTYPE"_qs, u"003=onclick"_qs, u"004=Onfoo"_qs,
               u"005=class"_qs, u"[EXPLAIN]"_qs, u"001=リンク先"_qs, u"002=文書型"_qs, u"003=クリック"_qs,
               u"004=普通"_qs, u"005=クラス"_qs});
    writeData(QStringLiteral("Param.lib"), {u"[PARAM]"_qs, u"001=_blank"_qs, u"002=center"_qs});
    writeData(QStringLiteral("FabStr.lib"), {u"[FabStr]"_qs, u"FabStr000=Zen日本語"_qs, u"FabStr001=zz"_qs});
}
