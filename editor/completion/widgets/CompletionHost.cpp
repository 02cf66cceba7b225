/*
 * Gives a host its default answers for settings, fonts and insertion, the last going through
 * tabToSpace() before it reaches the box.
 */
#include "CompletionHost.h"

#include "EditControl.h"
#include "SettingsFile.h"

#include <QFontDatabase>

CompletionHost::~CompletionHost() = default;

QString CompletionHost::completionSetting(const SettingKeys::Key &key) const
{
    return SettingKeys::startDefault(key, SettingsFile::editor().context());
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
    // The caret now stands behind the text: 5 characters ending at 12 give select(7, 5).
    if (!converted.isEmpty())
        box->select(box->selStart() - int(converted.size()), int(converted.size()));
    box->setFocus();
}
