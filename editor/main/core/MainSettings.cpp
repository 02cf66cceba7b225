#include "MainSettings.h"

#include "QorvState.h"
#include "VbRuntime.h"

#include <QFileInfo>

#include <limits>

namespace {

const QString Setting = QStringLiteral("Setting");
const QString Bar = QStringLiteral("Bar");
const QString ImgTint = QStringLiteral("IMGTint");

QString decimal(qint64 value)
{
    return QString::number(value);
}

} // namespace

MainSettings::MainSettings(IniFiles &ini, QString settingsPath, QString programFolder)
    : m_ini(ini), m_path(std::move(settingsPath)), m_programFolder(std::move(programFolder))
{}

QString MainSettings::defaultTrpString()
{
    return QStringLiteral(",、，\"”()（）.。・;；:：+＋-－<>＜＞=＝[]［］{}｛｝『』【】");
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

MainSettings::Window MainSettings::load(QorvState &state, const QString &documentsFolder)
{
    Window w;
    const QString stored = text(Setting, QStringLiteral("NawPath"), QString());
    state.NawPath = (!stored.isEmpty() && QFileInfo(stored).isDir()) ? stored : documentsFolder;
    state.TabSpaceCount = int16(Setting, QStringLiteral("TabSpaceCount"), 1);
    w.FontName = text(Setting, QStringLiteral("FontName"), w.FontName);
    w.FontSize = number(Setting, QStringLiteral("FontSize"), w.FontSize);
    w.ColorLabel = text(Setting, QStringLiteral("ColorLabel"), w.ColorLabel);

    state.IMGTint = int16(ImgTint, QStringLiteral("IMGTint"), 0);
    state.IMGPath = text(ImgTint, QStringLiteral("IMGPath"),
                         m_programFolder + QStringLiteral("/DataFiles/Brenquil_B.bmp"));
    state.IMGFontSize = int16(ImgTint, QStringLiteral("FontSize"), 9);
    state.IMGFontStyle = int16(ImgTint, QStringLiteral("FontStyle"), 0);
    state.IMGLeft = int16(ImgTint, QStringLiteral("LEFT"), 150);
    state.IMGTop = int16(ImgTint, QStringLiteral("TOP"), 300);
    state.IMGWorp = int16(ImgTint, QStringLiteral("Worp"), 50);

    w.MenIcon = number(Setting, QStringLiteral("MenIcon"), w.MenIcon);
    state.MenuAnimation = int16(Setting, QStringLiteral("MenuAnimation"), 0);
    state.TabASeT = int16(Setting, QStringLiteral("TabASeT"), 1);
    state.htmlNAVkeyB_AUTO = int16(Setting, QStringLiteral("htmlNAVkeyB_AUTO"), 1);
    state.htmlNAVkeyB = int16(Setting, QStringLiteral("htmlNAVkeyB"), 0);
    state.htmlNAV = int16(Setting, QStringLiteral("htmlNAV"), 1);

    state.FileInfoOn = boolean(Bar, QStringLiteral("FileInfo"), false);
    state.DkgToolBar = boolean(Bar, QStringLiteral("Dkg"), false);
    w.ToolBarShow0 = int16(Bar, QStringLiteral("ToolBarShow0"), 1);
    w.StatusBar0 = int16(Bar, QStringLiteral("StatusBar0"), 1);
    w.DirTree = int16(Bar, QStringLiteral("DirTree"), 1);

    w.StartUpWindow = text(Setting, QStringLiteral("StartUpWindow"), w.StartUpWindow);
    w.HTMLfrmLeft = number(Setting, QStringLiteral("HTMLfrmLeft"), w.HTMLfrmLeft);
    w.HTMLfrmTop = number(Setting, QStringLiteral("HTMLfrmTop"), w.HTMLfrmTop);
    w.HTMLfrmWidth = number(Setting, QStringLiteral("HTMLfrmWidth"), w.HTMLfrmWidth);
    w.HTMLfrmHeight = number(Setting, QStringLiteral("HTMLfrmHeight"), w.HTMLfrmHeight);

    w.SubClass = int32(Setting, QStringLiteral("SubClass"), 1);
    w.ClTimer = number(Setting, QStringLiteral("ClTimer"), w.ClTimer);
    w.EofMarkType = int16(Setting, QStringLiteral("EofMarkType"), 0);
    state.EofMark = int16(Setting, QStringLiteral("EofMark"), 1);
    return w;
}

void MainSettings::loadSubclassSwitches(QorvState &state)
{
    state.TextTrp = int16(Setting, QStringLiteral("TextTrp"), 1);
    state.TrpString = text(Setting, QStringLiteral("TrpString"), defaultTrpString());
    state.DragModeTrue = int16(Setting, QStringLiteral("DragModeTrue"), 1);
    state.MenuHints = int16(Setting, QStringLiteral("MenuHints"), 1);
    state.PopUpMen = int16(Setting, QStringLiteral("PopUpMen"), 1);
    state.GLine = int16(Setting, QStringLiteral("GLine"), 0);
}

qint16 MainSettings::countStart()
{
    const qint16 old = int16(Setting, QStringLiteral("Act"), 0);
    const qint16 next = old < std::numeric_limits<qint16>::max() ? qint16(old + 1) : old;
    write(Setting, QStringLiteral("Act"), decimal(next));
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
    write(Bar, QStringLiteral("Dkg"), VbRuntime::boolText(s.DkgToolBar));
    write(Bar, QStringLiteral("FileInfo"), VbRuntime::boolText(s.FileInfoOn));
    if (exit.DirPaneVisible)
        write(Bar, QStringLiteral("DirectoryTreeWidth"), decimal(exit.DirectoryTreeWidth));
    write(Setting, QStringLiteral("NawPath"), s.NawPath);
    write(Setting, QStringLiteral("FontName"), exit.FontName);
    write(Setting, QStringLiteral("FontSize"), VbRuntime::numberText(exit.FontSize));
    const auto writeInt = [this](const QString &section, const char *key, qint64 value) {
        write(section, QString::fromLatin1(key), decimal(value));
    };
    writeInt(ImgTint, "IMGTint", s.IMGTint);
    write(ImgTint, QStringLiteral("IMGPath"), s.IMGPath);
    writeInt(ImgTint, "FontSize", s.IMGFontSize);
    writeInt(ImgTint, "FontStyle", s.IMGFontStyle);
    writeInt(ImgTint, "LEFT", s.IMGLeft);
    writeInt(ImgTint, "TOP", s.IMGTop);
    writeInt(ImgTint, "Worp", s.IMGWorp);
    writeInt(Setting, "htmlNAVkeyB_AUTO", s.htmlNAVkeyB_AUTO);
    writeInt(Setting, "htmlNAVkeyB", s.htmlNAVkeyB);
    writeInt(Setting, "htmlNAV", s.htmlNAV);
    writeInt(Setting, "TabSpaceCount", s.TabSpaceCount);
    writeInt(Setting, "TextTrp", s.TextTrp);
    write(Setting, QStringLiteral("TrpString"), s.TrpString);
    writeInt(Setting, "DragModeTrue", s.DragModeTrue);
    writeInt(Setting, "MenuHints", s.MenuHints);
    writeInt(Setting, "PopUpMen", s.PopUpMen);
    writeInt(Setting, "GLine", s.GLine);
    writeInt(Setting, "MenuAnimation", s.MenuAnimation);
    writeInt(Setting, "TabASeT", s.TabASeT);
    storePlacement(exit);
}

void MainSettings::storePlacement(const ExitState &exit)
{
    const QString mode = text(Setting, QStringLiteral("StartUpWindow"), QStringLiteral("DEFAULT"));
    if (mode == QLatin1String("DEFAULT") || mode == QLatin1String("EVERY") ||
        mode == QLatin1String("EVERY_MAX"))
        return;
    if (mode != QLatin1String("NAW") && mode != QLatin1String("NAW_MAX")) {
        write(Setting, QStringLiteral("StartUpWindow"), QStringLiteral("DEFAULT"));
        return;
    }
    if (exit.State == WindowState::Maximised) {
        write(Setting, QStringLiteral("StartUpWindow"), QStringLiteral("NAW_MAX"));
        return;
    }
    write(Setting, QStringLiteral("StartUpWindow"), QStringLiteral("NAW"));
    const QRectF r = exit.State == WindowState::Minimised ? QRectF(1000, 1000, 8600, 6500) : exit.RectTwips;
    write(Setting, QStringLiteral("HTMLfrmTop"), VbRuntime::numberText(r.top()));
    write(Setting, QStringLiteral("HTMLfrmLeft"), VbRuntime::numberText(r.left()));
    write(Setting, QStringLiteral("HTMLfrmWidth"), VbRuntime::numberText(r.width()));
    write(Setting, QStringLiteral("HTMLfrmHeight"), VbRuntime::numberText(r.height()));
}
