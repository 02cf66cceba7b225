/*
 * Moves the main window's settings between the settings file and the running program. At start,
 * load and countStart read through StartReader, which remembers whether any text failed to
 * convert, so that one check after the reads can refuse the whole file. At exit, store writes the
 * keys back through MainSettingKeys and leaves the placement to storePlacement. The general
 * readers by section and key, such as int16, fall back to their default instead of refusing.
 */
#include "MainSettings.h"

#include "EditorSettings.h"
#include "MainSettingKeys.h"
#include "SettingValues.h"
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
    bool boolean(SettingId id) { return take(SettingValues::truth(text(id))); }
    // A single-precision number, kept as written.
    double number(SettingId id)
    {
        const QString stored = text(id);
        // CSng only tests the text; the value comes from CDbl, so 0.1 stays the double 0.1 and is
        // not rounded to single precision.
        return take(VbRuntime::CSng(stored) ? VbRuntime::CDbl(stored) : std::nullopt);
    }
    // A side of the window's rectangle in twips: a number the window can take.
    double twips(SettingId id)
    {
        const double value = number(id);
        // Only a failure counts here: a side that does not fit a 32-bit Long marks the file as
        // broken, while the value returned keeps its fraction.
        take(VbRuntime::CLng(value));
        return value;
    }

    bool broken() const { return m_broken; }

private:
    template <typename T> T take(const std::optional<T> &value)
    {
        // Once set, the flag stays set whatever later keys hold, and a failed value reads as zero;
        // callers must ask broken() before they use what they read.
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
    // The default goes in twice: as text for a key that is not there, and as a number for a text
    // that does not convert.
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
    return SettingValues::truthOn(text(section, key, VbRuntime::boolText(def)), def);
}

bool MainSettings::write(const QString &section, const QString &key, const QString &value)
{
    return m_ini.write(m_path, section, key, value);
}

std::optional<MainSettings::Window> MainSettings::load(EditorSettings &values, const QString &documentsFolder)
{
    StartReader keys(*this);
    Window w;
    const QString stored = keys.text(SettingId::NawPath);
    // A folder that has gone since the last exit gives way to documentsFolder; this does not count
    // as a broken file.
    w.WorkingFolder = (!stored.isEmpty() && QFileInfo(stored).isDir()) ? stored : documentsFolder;
    w.FontName = keys.text(SettingId::FontName);
    w.FontSize = keys.number(SettingId::FontSize);
    w.ColorLabel = keys.text(SettingId::ColorLabel);
    w.MenIcon = keys.number(SettingId::MenIcon);
    w.FileInfoOn = keys.boolean(SettingId::Bar_FileInfo);
    w.StartUpWindow = keys.text(SettingId::StartUpWindow);
    w.HTMLfrmLeft = keys.twips(SettingId::HTMLfrmLeft);
    w.HTMLfrmTop = keys.twips(SettingId::HTMLfrmTop);
    w.HTMLfrmWidth = keys.twips(SettingId::HTMLfrmWidth);
    w.HTMLfrmHeight = keys.twips(SettingId::HTMLfrmHeight);

    // The running editor reads the keys the table marks as its own.
    SettingKeys::Context context;
    context.programFolder = m_programFolder;
    MainSettingKeys held(*this, context);
    const bool running =
        values.load([&held](const SettingKeys::Key &key) { return held.text(key); }, context);
    // Both checks come after the reads, so values.load has already run on the caller's object even
    // when nothing is answered.
    if (keys.broken() || !running)
        return std::nullopt;
    return w;
}

std::optional<qint16> MainSettings::countStart()
{
    StartReader keys(*this);
    const qint16 old = keys.int16(SettingId::Act);
    if (keys.broken())
        return std::nullopt;
    // 41 gives 42, while 32767 stays 32767, since one more would leave the 16-bit range.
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
    // NAW and EVERY come here, as does any word not named above.
    return Placement::StoredRect;
}

void MainSettings::store(const EditorSettings &values, const ExitState &exit)
{
    MainSettingKeys keys(*this);
    const auto number = [&](SettingId id) { keys.writeInt(id, values.number(id)); };
    keys.write(SettingId::Bar_Dkg, VbRuntime::boolText(values.isOn(SettingId::Bar_Dkg)));
    keys.write(SettingId::Bar_FileInfo, VbRuntime::boolText(exit.FileInfoOn));
    // A hidden pane leaves the width stored earlier in the file.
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
    // The mode comes from the file as it stands at exit, not from what load answered, so a mode
    // written since the start decides.
    const QString mode = keys.text(SettingId::StartUpWindow);
    if (mode == QLatin1String("DEFAULT") || mode == QLatin1String("EVERY") ||
        mode == QLatin1String("EVERY_MAX"))
        return;
    // RAND and unknown words end here and become DEFAULT.
    if (mode != QLatin1String("NAW") && mode != QLatin1String("NAW_MAX")) {
        keys.write(SettingId::StartUpWindow, QStringLiteral("DEFAULT"));
        return;
    }
    // The four rectangle keys are not written, so a maximised exit keeps the last stored
    // rectangle.
    if (exit.State == WindowState::Maximised) {
        keys.write(SettingId::StartUpWindow, QStringLiteral("NAW_MAX"));
        return;
    }
    keys.write(SettingId::StartUpWindow, QStringLiteral("NAW"));
    // A minimised window's own rectangle is not used: left and top 1000, width 8600 and height
    // 6500 are stored in its place.
    const QRectF r = exit.State == WindowState::Minimised ? QRectF(1000, 1000, 8600, 6500) : exit.RectTwips;
    keys.write(SettingId::HTMLfrmTop, VbRuntime::numberText(r.top()));
    keys.write(SettingId::HTMLfrmLeft, VbRuntime::numberText(r.left()));
    keys.write(SettingId::HTMLfrmWidth, VbRuntime::numberText(r.width()));
    keys.write(SettingId::HTMLfrmHeight, VbRuntime::numberText(r.height()));
}
