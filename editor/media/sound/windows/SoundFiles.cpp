#include "SoundFiles.h"

#include "ClassCommon.h"
#include "SoundLibrary.h"
#include "ViewFrm.h"

bool SoundFiles::isPlayable(const QString &path)
{
    const QString extension = ClassCommon().CFile(path, 2).toUpper();
    if (extension != QLatin1String("MP3") && extension != QLatin1String("WAV"))
        return false;
    MP3FormatInfo info{};
    return SoundLibrary().open(path, &info) != 0;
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
