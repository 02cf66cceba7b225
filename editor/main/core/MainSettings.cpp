#include "MainSettings.h"

#include "EditorSettings.h"
#include "MainSettingKeys.h"
#include "OutsidePrograms.h"
#include "VbRuntime.h"

#include <QFileInfo>

#include <limits>

namespace {

QString decimal(qint64 value)
{
    return QString::number(value);
}

// The start-up's reading of the keys: each value in its form, with a note
// of any stored text that is no value of that form.
class StartReader
{
public:
    explicit StartReader(MainSettings &settings) : m_keys(settings) {}

    QString text(SettingId id) { return m_keys.text(id); }
    qint16 int16(SettingId id) { return take(VbRuntime::CInt(text(id))); }
    qint32 int32(SettingId id) { return take(VbRuntime::CLng(text(id))); }
    bool boolean(SettingId id) { return take(VbRuntime::CBool(text(id))); }
    // A single-precision number, kept as written.
    double number(SettingId id)
    {
        const QString stored = text(id);
        return take(VbRuntime::CSng(stored) ? VbRuntime::CDbl(stored) : std::nullopt);
    }
    // A side of the window's rectangle in twips: a number the window can take.
    double twips(SettingId id)
    {
        const double value = number(id);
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
    return SettingKeys::defaultValue(SettingKeys::key(SettingId::TrpString), SettingKeys::Context{});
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

std::optional<MainSettings::Window> MainSettings::load(EditorSettings &values, const QString &documentsFolder)
{
    StartReader keys(*this);
    // The running switches take the stored values as the reader converts them.
    const auto number = [&](SettingId id) { values.setNumber(id, keys.int16(id)); };
    Window w;
    const QString stored = keys.text(SettingId::NawPath);
    w.WorkingFolder = (!stored.isEmpty() && QFileInfo(stored).isDir()) ? stored : documentsFolder;
    number(SettingId::TabSpaceCount);
    w.FontName = keys.text(SettingId::FontName);
    w.FontSize = keys.number(SettingId::FontSize);
    w.ColorLabel = keys.text(SettingId::ColorLabel);

    number(SettingId::IMGTint_IMGTint);
    values.setText(SettingId::IMGTint_IMGPath, keys.text(SettingId::IMGTint_IMGPath));
    number(SettingId::IMGTint_FontSize);
    number(SettingId::IMGTint_FontStyle);
    number(SettingId::IMGTint_LEFT);
    number(SettingId::IMGTint_TOP);
    number(SettingId::IMGTint_Worp);

    w.MenIcon = keys.number(SettingId::MenIcon);
    number(SettingId::MenuAnimation);
    number(SettingId::TabASeT);
    number(SettingId::htmlNAVkeyB_AUTO);
    number(SettingId::htmlNAVkeyB);
    number(SettingId::htmlNAV);

    w.FileInfoOn = keys.boolean(SettingId::Bar_FileInfo);
    values.setOn(SettingId::Bar_Dkg, keys.boolean(SettingId::Bar_Dkg));
    number(SettingId::Bar_ToolBarShow0);
    number(SettingId::Bar_StatusBar0);
    number(SettingId::Bar_DirTree);

    w.StartUpWindow = keys.text(SettingId::StartUpWindow);
    w.HTMLfrmLeft = keys.twips(SettingId::HTMLfrmLeft);
    w.HTMLfrmTop = keys.twips(SettingId::HTMLfrmTop);
    w.HTMLfrmWidth = keys.twips(SettingId::HTMLfrmWidth);
    w.HTMLfrmHeight = keys.twips(SettingId::HTMLfrmHeight);

    values.setNumber(SettingId::SubClass, keys.int32(SettingId::SubClass));
    values.setText(SettingId::ClTimer, VbRuntime::numberText(keys.number(SettingId::ClTimer)));
    if (keys.broken())
        return std::nullopt;
    // The end-of-file mark's keys belong to the box's own refresh, which
    // takes a value it cannot read for its default; so do the caption's
    // switch, the status bar's height, the outside programs and the folder
    // pane's filter keys, which their readers take as they find them.
    MainSettingKeys tolerant(*this);
    values.setNumber(SettingId::EofMarkType, tolerant.int16(SettingId::EofMarkType));
    values.setNumber(SettingId::EofMark, tolerant.int16(SettingId::EofMark));
    values.setNumber(SettingId::CaptionFilePath, tolerant.int16(SettingId::CaptionFilePath));
    values.setText(SettingId::Bar_StatusBarHeight, tolerant.text(SettingId::Bar_StatusBarHeight));
    for (const SettingId filter : {SettingId::UserExt, SettingId::FileArcOpen, SettingId::ExtIndex})
        values.setText(filter, tolerant.text(filter));
    for (int n = 0; n < OutsidePrograms::count(); ++n) {
        const SettingKeys::Key &program = SettingKeys::outsideProgram(n);
        values.setText(program.id, tolerant.text(program));
    }
    return w;
}

bool MainSettings::loadSubclassSwitches(EditorSettings &values)
{
    StartReader keys(*this);
    const auto number = [&](SettingId id) { values.setNumber(id, keys.int16(id)); };
    number(SettingId::TextTrp);
    values.setText(SettingId::TrpString, keys.text(SettingId::TrpString));
    number(SettingId::DragModeTrue);
    number(SettingId::MenuHints);
    number(SettingId::PopUpMen);
    number(SettingId::GLine);
    return !keys.broken();
}

std::optional<qint16> MainSettings::countStart()
{
    StartReader keys(*this);
    const qint16 old = keys.int16(SettingId::Act);
    if (keys.broken())
        return std::nullopt;
    const qint16 next = old < std::numeric_limits<qint16>::max() ? qint16(old + 1) : old;
    MainSettingKeys(*this).writeInt(SettingId::Act, next);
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

void MainSettings::store(const EditorSettings &values, const ExitState &exit)
{
    MainSettingKeys keys(*this);
    const auto number = [&](SettingId id) { keys.writeInt(id, values.number(id)); };
    keys.write(SettingId::Bar_Dkg, VbRuntime::boolText(values.isOn(SettingId::Bar_Dkg)));
    keys.write(SettingId::Bar_FileInfo, VbRuntime::boolText(exit.FileInfoOn));
    if (exit.DirPaneVisible)
        keys.writeInt(SettingId::Bar_DirectoryTreeWidth, exit.DirectoryTreeWidth);
    keys.write(SettingId::NawPath, exit.WorkingFolder);
    keys.write(SettingId::FontName, exit.FontName);
    keys.write(SettingId::FontSize, VbRuntime::numberText(exit.FontSize));
    number(SettingId::IMGTint_IMGTint);
    keys.write(SettingId::IMGTint_IMGPath, values.text(SettingId::IMGTint_IMGPath));
    number(SettingId::IMGTint_FontSize);
    number(SettingId::IMGTint_FontStyle);
    number(SettingId::IMGTint_LEFT);
    number(SettingId::IMGTint_TOP);
    number(SettingId::IMGTint_Worp);
    number(SettingId::htmlNAVkeyB_AUTO);
    number(SettingId::htmlNAVkeyB);
    number(SettingId::htmlNAV);
    number(SettingId::TabSpaceCount);
    number(SettingId::TextTrp);
    keys.write(SettingId::TrpString, values.text(SettingId::TrpString));
    number(SettingId::DragModeTrue);
    number(SettingId::MenuHints);
    number(SettingId::PopUpMen);
    number(SettingId::GLine);
    number(SettingId::MenuAnimation);
    number(SettingId::TabASeT);
    storePlacement(exit);
}

void MainSettings::storePlacement(const ExitState &exit)
{
    MainSettingKeys keys(*this);
    const QString mode = keys.text(SettingId::StartUpWindow);
    if (mode == QLatin1String("DEFAULT") || mode == QLatin1String("EVERY") ||
        mode == QLatin1String("EVERY_MAX"))
        return;
    if (mode != QLatin1String("NAW") && mode != QLatin1String("NAW_MAX")) {
        keys.write(SettingId::StartUpWindow, QStringLiteral("DEFAULT"));
        return;
    }
    if (exit.State == WindowState::Maximised) {
        keys.write(SettingId::StartUpWindow, QStringLiteral("NAW_MAX"));
        return;
    }
    keys.write(SettingId::StartUpWindow, QStringLiteral("NAW"));
    const QRectF r = exit.State == WindowState::Minimised ? QRectF(1000, 1000, 8600, 6500) : exit.RectTwips;
    keys.write(SettingId::HTMLfrmTop, VbRuntime::numberText(r.top()));
    keys.write(SettingId::HTMLfrmLeft, VbRuntime::numberText(r.left()));
    keys.write(SettingId::HTMLfrmWidth, VbRuntime::numberText(r.width()));
    keys.write(SettingId::HTMLfrmHeight, VbRuntime::numberText(r.height()));
}
