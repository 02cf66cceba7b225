#include "MainSettings.h"

#include "MainSettingKeys.h"
#include "QorvState.h"
#include "VbRuntime.h"

#include <QFileInfo>

#include <limits>

namespace {

QString decimal(qint64 value)
{
    return QString::number(value);
}

constexpr const char *Setting = "Setting";
constexpr const char *Bar = "Bar";
constexpr const char *ImgTint = "IMGTint";

// The start-up's reading of the keys: each value in its form, with a note
// of any stored text that is no value of that form.
class StartReader
{
public:
    explicit StartReader(MainSettings &settings) : m_keys(settings) {}

    QString text(const char *section, const char *name) { return m_keys.text(section, name); }
    qint16 int16(const char *section, const char *name) { return take(VbRuntime::CInt(text(section, name))); }
    qint32 int32(const char *section, const char *name) { return take(VbRuntime::CLng(text(section, name))); }
    bool boolean(const char *section, const char *name)
    {
        return take(VbRuntime::CBool(text(section, name)));
    }
    // A single-precision number, kept as written.
    double number(const char *section, const char *name)
    {
        const QString stored = text(section, name);
        return take(VbRuntime::CSng(stored) ? VbRuntime::CDbl(stored) : std::nullopt);
    }
    // A side of the window's rectangle in twips: a number the window can take.
    double twips(const char *section, const char *name)
    {
        const double value = number(section, name);
        take(VbRuntime::CLng(value));
        return value;
    }

    bool broken() const { return m_broken; }

private:
    template <typename T> T take(const std::optional<T> &value)
    {
        m_broken = m_broken || !value;
        return value.value_or(T{});
    }

    MainSettingKeys m_keys;
    bool m_broken = false;
};

} // namespace

MainSettings::MainSettings(IniFiles &ini, QString settingsPath, QString programFolder)
    : m_ini(ini), m_path(std::move(settingsPath)), m_programFolder(std::move(programFolder))
{}

QString MainSettings::defaultTrpString()
{
    return SettingKeys::defaultValue(MainSettingKeys::key(Setting, "TrpString"), SettingKeys::Context{});
}

QString MainSettings::text(const QString &section, const QString &key, const QString &def)
{
    return m_ini.read(m_path, section, key, def);
}

qint16 MainSettings::int16(const QString &section, const QString &key, qint16 def)
{
    return VbRuntime::toInt16(text(section, key, decimal(def)), def);
}

qint32 MainSettings::int32(const QString &section, const QString &key, qint32 def)
{
    return VbRuntime::toInt32(text(section, key, decimal(def)), def);
}

double MainSettings::number(const QString &section, const QString &key, double def)
{
    return VbRuntime::CDbl(text(section, key, VbRuntime::numberText(def))).value_or(def);
}

bool MainSettings::boolean(const QString &section, const QString &key, bool def)
{
    return VbRuntime::toBool(text(section, key, VbRuntime::boolText(def)), def);
}

bool MainSettings::write(const QString &section, const QString &key, const QString &value)
{
    return m_ini.write(m_path, section, key, value);
}

std::optional<MainSettings::Window> MainSettings::load(QorvState &state, const QString &documentsFolder)
{
    StartReader keys(*this);
    Window w;
    const QString stored = keys.text(Setting, "NawPath");
    state.NawPath = (!stored.isEmpty() && QFileInfo(stored).isDir()) ? stored : documentsFolder;
    state.TabSpaceCount = keys.int16(Setting, "TabSpaceCount");
    w.FontName = keys.text(Setting, "FontName");
    w.FontSize = keys.number(Setting, "FontSize");
    w.ColorLabel = keys.text(Setting, "ColorLabel");

    state.IMGTint = keys.int16(ImgTint, "IMGTint");
    state.IMGPath = keys.text(ImgTint, "IMGPath");
    state.IMGFontSize = keys.int16(ImgTint, "FontSize");
    state.IMGFontStyle = keys.int16(ImgTint, "FontStyle");
    state.IMGLeft = keys.int16(ImgTint, "LEFT");
    state.IMGTop = keys.int16(ImgTint, "TOP");
    state.IMGWorp = keys.int16(ImgTint, "Worp");

    w.MenIcon = keys.number(Setting, "MenIcon");
    state.MenuAnimation = keys.int16(Setting, "MenuAnimation");
    state.TabASeT = keys.int16(Setting, "TabASeT");
    state.htmlNAVkeyB_AUTO = keys.int16(Setting, "htmlNAVkeyB_AUTO");
    state.htmlNAVkeyB = keys.int16(Setting, "htmlNAVkeyB");
    state.htmlNAV = keys.int16(Setting, "htmlNAV");

    w.FileInfoOn = keys.boolean(Bar, "FileInfo");
    state.DkgToolBar = keys.boolean(Bar, "Dkg");
    w.ToolBarShow0 = keys.int16(Bar, "ToolBarShow0");
    w.StatusBar0 = keys.int16(Bar, "StatusBar0");
    w.DirTree = keys.int16(Bar, "DirTree");

    w.StartUpWindow = keys.text(Setting, "StartUpWindow");
    w.HTMLfrmLeft = keys.twips(Setting, "HTMLfrmLeft");
    w.HTMLfrmTop = keys.twips(Setting, "HTMLfrmTop");
    w.HTMLfrmWidth = keys.twips(Setting, "HTMLfrmWidth");
    w.HTMLfrmHeight = keys.twips(Setting, "HTMLfrmHeight");

    w.SubClass = keys.int32(Setting, "SubClass");
    w.ClTimer = keys.number(Setting, "ClTimer");
    if (keys.broken())
        return std::nullopt;
    // The end-of-file mark's keys belong to the box's own refresh, which
    // takes a value it cannot read for its default.
    MainSettingKeys marks(*this);
    w.EofMarkType = marks.int16(Setting, "EofMarkType");
    state.EofMark = marks.int16(Setting, "EofMark");
    return w;
}

bool MainSettings::loadSubclassSwitches(QorvState &state)
{
    StartReader keys(*this);
    state.TextTrp = keys.int16(Setting, "TextTrp");
    state.TrpString = keys.text(Setting, "TrpString");
    state.DragModeTrue = keys.int16(Setting, "DragModeTrue");
    state.MenuHints = keys.int16(Setting, "MenuHints");
    state.PopUpMen = keys.int16(Setting, "PopUpMen");
    state.GLine = keys.int16(Setting, "GLine");
    return !keys.broken();
}

std::optional<qint16> MainSettings::countStart()
{
    StartReader keys(*this);
    const qint16 old = keys.int16(Setting, "Act");
    if (keys.broken())
        return std::nullopt;
    const qint16 next = old < std::numeric_limits<qint16>::max() ? qint16(old + 1) : old;
    MainSettingKeys(*this).writeInt(Setting, "Act", next);
    return next;
}

MainSettings::Placement MainSettings::startPlacement(const QString &startUpWindow)
{
    if (startUpWindow == QLatin1String("DEFAULT") || startUpWindow == QLatin1String("RAND"))
        return Placement::DefaultSize;
    if (startUpWindow == QLatin1String("EVERY_MAX") || startUpWindow == QLatin1String("NAW_MAX"))
        return Placement::Maximised;
    return Placement::StoredRect;
}

void MainSettings::store(const QorvState &s, const ExitState &exit)
{
    MainSettingKeys keys(*this);
    keys.write(Bar, "Dkg", VbRuntime::boolText(s.DkgToolBar));
    keys.write(Bar, "FileInfo", VbRuntime::boolText(exit.FileInfoOn));
    if (exit.DirPaneVisible)
        keys.writeInt(Bar, "DirectoryTreeWidth", exit.DirectoryTreeWidth);
    keys.write(Setting, "NawPath", s.NawPath);
    keys.write(Setting, "FontName", exit.FontName);
    keys.write(Setting, "FontSize", VbRuntime::numberText(exit.FontSize));
    keys.writeInt(ImgTint, "IMGTint", s.IMGTint);
    keys.write(ImgTint, "IMGPath", s.IMGPath);
    keys.writeInt(ImgTint, "FontSize", s.IMGFontSize);
    keys.writeInt(ImgTint, "FontStyle", s.IMGFontStyle);
    keys.writeInt(ImgTint, "LEFT", s.IMGLeft);
    keys.writeInt(ImgTint, "TOP", s.IMGTop);
    keys.writeInt(ImgTint, "Worp", s.IMGWorp);
    keys.writeInt(Setting, "htmlNAVkeyB_AUTO", s.htmlNAVkeyB_AUTO);
    keys.writeInt(Setting, "htmlNAVkeyB", s.htmlNAVkeyB);
    keys.writeInt(Setting, "htmlNAV", s.htmlNAV);
    keys.writeInt(Setting, "TabSpaceCount", s.TabSpaceCount);
    keys.writeInt(Setting, "TextTrp", s.TextTrp);
    keys.write(Setting, "TrpString", s.TrpString);
    keys.writeInt(Setting, "DragModeTrue", s.DragModeTrue);
    keys.writeInt(Setting, "MenuHints", s.MenuHints);
    keys.writeInt(Setting, "PopUpMen", s.PopUpMen);
    keys.writeInt(Setting, "GLine", s.GLine);
    keys.writeInt(Setting, "MenuAnimation", s.MenuAnimation);
    keys.writeInt(Setting, "TabASeT", s.TabASeT);
    storePlacement(exit);
}

void MainSettings::storePlacement(const ExitState &exit)
{
    MainSettingKeys keys(*this);
    const QString mode = keys.text(Setting, "StartUpWindow");
    if (mode == QLatin1String("DEFAULT") || mode == QLatin1String("EVERY") ||
        mode == QLatin1String("EVERY_MAX"))
        return;
    if (mode != QLatin1String("NAW") && mode != QLatin1String("NAW_MAX")) {
        keys.write(Setting, "StartUpWindow", QStringLiteral("DEFAULT"));
        return;
    }
    if (exit.State == WindowState::Maximised) {
        keys.write(Setting, "StartUpWindow", QStringLiteral("NAW_MAX"));
        return;
    }
    keys.write(Setting, "StartUpWindow", QStringLiteral("NAW"));
    const QRectF r = exit.State == WindowState::Minimised ? QRectF(1000, 1000, 8600, 6500) : exit.RectTwips;
    keys.write(Setting, "HTMLfrmTop", VbRuntime::numberText(r.top()));
    keys.write(Setting, "HTMLfrmLeft", VbRuntime::numberText(r.left()));
    keys.write(Setting, "HTMLfrmWidth", VbRuntime::numberText(r.width()));
    keys.write(Setting, "HTMLfrmHeight", VbRuntime::numberText(r.height()));
}
