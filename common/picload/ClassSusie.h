#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class NativeLibrary;

// Reads pictures through the image plug-ins ("*.spi") of one folder, with
// the platform's picture reader as the fallback. The plug-ins are loaded
// when the folder is set and stay loaded until the folder changes or the
// object goes away; every call goes through the plug-in link library
// Spilink, which is looked for beside the program.
class ClassSusie
{
public:
    ClassSusie();
    ~ClassSusie();
    ClassSusie(const ClassSusie &) = delete;
    ClassSusie &operator=(const ClassSusie &) = delete;

    // Use the plug-ins at all; read at the next LoadDirectory.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // Fall back to the platform's reader and accept its extensions.
    bool BuiltInSupport() const { return m_builtInSupport; }
    void setBuiltInSupport(bool on) { m_builtInSupport = on; }

    // The folder as last set, unchanged.
    QString LoadDirectory() const { return m_loadDirectory; }
    // Frees the loaded plug-ins and loads the import plug-ins of the folder
    // (at most the first 100 "*.spi" files in name order).
    void setLoadDirectory(const QString &folder);
    // Sets the folder again, which frees and reloads every plug-in.
    void ReLoad();
    // Frees every loaded plug-in.
    void PluginFree();

    // The picture of the file from the first plug-in that accepts it, else
    // from the platform's reader; a null image when none reads it.
    // susieName receives the file name of the plug-in that decoded it, "" otherwise.
    QImage LoadPicture(const QString &PicFile, QString &susieName);
    // True when the platform's reader or a loaded plug-in lists files of
    // the extension (no dot, letter case free); false for "".
    bool IsSupportedExt(const QString &Ext);
    // Information 0 to 3 of plug-in Index (cut at the first NUL); its file
    // name for any other number; "" for an index out of range.
    QString PluginInfo(qint16 Index, qint32 InfoNo);
    // The number of loaded plug-ins.
    qint16 PluginCount() const { return qint16(m_plugins.size()); }

    // The extensions (upper case) that the platform's reader takes here.
    static const QStringList &builtInExtensions();
    // The most plug-in files considered in one folder.
    static constexpr int MaxPluginFiles = 100;

private:
    struct Plugin
    {
        QString name;
        std::unique_ptr<NativeLibrary> module;
    };

    QImage GetPluginPicture(void *module, const QString &path);
    static QImage loadBuiltIn(const QString &path);

    std::vector<Plugin> m_plugins;
    QString m_loadDirectory;
    bool m_enabled = true;
    bool m_builtInSupport = true;
};
