#include "SoundFiles.h"

#include "ClassCommon.h"
#include "PlayerTexts.h"
#include "SoundLibrary.h"
#include "ViewFrm.h"

bool SoundFiles::isPlayable(const QString &path)
{
    if (!PlayerTexts::isSoundFileName(path))
        return false;
    MP3FormatInfo info{};
    return SoundLibrary().open(path, &info) != 0;
}

QString SoundFiles::refusal(const QString &path)
{
    return PlayerTexts::isSoundFileName(path) ? PlayerTexts::refusalText(path) : QString();
}

QString SoundFiles::informationText(const QString &path)
{
    const ClassCommon c1;
    const QString crLf = QStringLiteral("\r\n");
    const QString indent = QStringLiteral("　　");
    return crLf + QStringLiteral("・ﾌｧｲﾙｻｲｽﾞ") + crLf + indent + c1.GetFileSizeFormat(path) + crLf + crLf +
           QStringLiteral("・ﾌｧｲﾙﾀｲﾌﾟ") + crLf + indent + c1.GetFileType(path) + crLf + crLf +
           QStringLiteral("・属性") + crLf + indent + c1.GetFileAttribute(path) + crLf + crLf +
           QStringLiteral("・最終更新日") + crLf + indent + c1.GetFileDateTimeFormat(path);
}

void SoundFiles::showInPlayer(QWidget *owner, const QString &path)
{
    ViewFrm *window = ViewFrm::instance(owner);
    window->setItemInfo(informationText(path));
    window->setViewPath(path);
    window->show();
    window->raise();
    window->activateWindow();
}
