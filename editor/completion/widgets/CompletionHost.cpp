#include "CompletionHost.h"

#include "EditControl.h"
#include "SettingsFile.h"

#include <QFontDatabase>

CompletionHost::~CompletionHost() = default;

QString CompletionHost::completionSetting(const SettingKeys::Key &key) const
{
    return SettingKeys::startDefault(key, SettingsFile::editor().context());
}

QString CompletionHost::completionSetting(const char *section, const char *name) const
{
    return completionSetting(SettingsFile::key(section, QString::fromLatin1(name)));
}

QStringList CompletionHost::screenFonts() const
{
    return QFontDatabase::families();
}

void CompletionHost::insertEditText(const QString &text)
{
    EditControl *box = completionBox();
    if (!box)
        return;
    const QString converted = tabToSpace(text);
    box->setSelText(converted);
    if (!converted.isEmpty())
        box->select(box->selStart() - int(converted.size()), int(converted.size()));
    box->setFocus();
}
