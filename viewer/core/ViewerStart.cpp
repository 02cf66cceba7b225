/*
 * Reads the viewer's start values and turns stored text into checked numbers. Apart from the
 * plug-in folder, which is looked up in the editor's settings first, the settings come through
 * own() from the file named by iniName(). The main window writes the same keys when it closes, so
 * section and key names must agree on both sides.
 */
#include "ViewerStart.h"

#include "CommonPaths.h"
#include "CommonSettings.h"
#include "Folders.h"
#include "SettingsFile.h"
#include "VbRuntime.h"

namespace {

QString own(const QString &section, const QString &key, const QString &def)
{
    return CommonSettings().GetINI(ViewerStart::iniName(), section, key, def);
}

} // namespace

const QString &ViewerStart::iniName()
{
    static const QString name = QStringLiteral("Kestrow");
    return name;
}

QString ViewerStart::commandLinePath(const QStringList &arguments)
{
    // A path with a blank arrives as two arguments: "my" and "pic.jpg" become "my pic.jpg" again.
    QString path = VbRuntime::Trim(arguments.join(QLatin1Char(' ')));
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = VbRuntime::Trim(path.mid(1, path.size() - 2));
    return path;
}

QString ViewerStart::pluginFolder()
{
    // The viewer's own file keeps the folder under the editor's section and name.
    const SettingKeys::Key &key = SettingKeys::key(SettingId::Susie_Plugin_LoadDirectory);
    const QString editors = SettingsFile::editor().readAtStart(key);
    if (!editors.isEmpty())
        return editors;
    return own(QString::fromLatin1(key.section), key.name,
               CommonPaths().AppPath(Folders::programFolder()) + QStringLiteral("/Plug-in"));
}

std::optional<ViewerStart::Geometry> ViewerStart::geometry()
{
    const QString section = QStringLiteral("Setting");
    Geometry g;
    // The default goes in as text and takes the same way as a stored value, so a missing key gives
    // the default while unreadable text gives nothing.
    const auto number = [&section](const char *key, float def) {
        return VbRuntime::CSng(
            QStringView(own(section, QString::fromLatin1(key), VbRuntime::numberText(def))));
    };
    const auto left = number("frmLeft", g.left);
    const auto top = number("frmTop", g.top);
    const auto width = number("frmWidth", g.width);
    const auto height = number("frmHeight", g.height);
    const auto state =
        VbRuntime::CInt(QStringView(own(section, QStringLiteral("frmWindowState"), QStringLiteral("1"))));
    // One bad value rejects the whole geometry, so a caller never gets a mix of stored and default
    // numbers.
    if (!left || !top || !width || !height || !state || *state < 0 || *state > 2)
        return std::nullopt;
    return Geometry{*left, *top, *width, *height, *state};
}

std::optional<bool> ViewerStart::treeWanted()
{
    const auto value = VbRuntime::CInt(
        QStringView(own(QStringLiteral("Susie_Plugin"), QStringLiteral("DirTree"), QStringLiteral("1"))));
    if (!value)
        return std::nullopt;
    return *value != 0;
}

QString ViewerStart::lastPath()
{
    return own(QStringLiteral("Setting"), QStringLiteral("Path"),
               CommonPaths().GetSystemDirectory(Folders::MyDocuments));
}

QString ViewerStart::startErrorText()
{
    return QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの初期化に失敗しました ") + iniName() +
           QStringLiteral(".iniを削除し再度起動を試みてください");
}
