#include "ClassSusie.h"

#include "CommonPaths.h"
#include "Cp932Codec.h"
#include "LocalMemory.h"
#include "NativeLibrary.h"
#include "PicturesLog.h"
#include "PluginDib.h"
#include "SpilinkCalls.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <array>

namespace {

constexpr int InfoBufferChars = 128;

// The formats of the platform's reader that this build reads, by the
// format name Qt's reader reports for a file's content.
const QList<QByteArray> &builtInFormats()
{
    static const QList<QByteArray> formats{"bmp", "ico", "cur", "gif", "jpeg", "jpg"};
    return formats;
}

QString infoText(void *module, int infoNumber, int *answer = nullptr)
{
    std::array<char, InfoBufferChars> buffer{};
    const int result = SpilinkCalls::getPluginInfo(module, infoNumber, buffer.data(), int(buffer.size()));
    if (answer)
        *answer = result;
    // A plug-in that fills the buffer without a NUL is cut at its end.
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return Cp932Codec::decode(QByteArrayView(buffer.data(), end - buffer.begin()));
}

// A pattern list such as "*.jpg;*.jpeg" names the extension as one whole
// pattern; a list without patterns names it as one whole word.
bool listsExtension(const QString &patterns, const QString &ext)
{
    const QStringList tokens = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString token : tokens) {
        token = token.trimmed();
        if (token.startsWith(QLatin1String("*.")))
            token = token.mid(2);
        if (token.compare(ext, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ClassSusie::ClassSusie() = default;

ClassSusie::~ClassSusie()
{
    PluginFree();
}

const QStringList &ClassSusie::builtInExtensions()
{
    // WMF and EMF are left out: the platform's reader here has no reader for them.
    static const QStringList extensions{QStringLiteral("BMP"), QStringLiteral("ICO"), QStringLiteral("CUR"),
                                        QStringLiteral("RLE"), QStringLiteral("GIF"), QStringLiteral("JPG"),
                                        QStringLiteral("JPEG")};
    return extensions;
}

void ClassSusie::PluginFree()
{
    // Each module is closed exactly once, by its owner going away.
    m_plugins.clear();
}

void ClassSusie::ReLoad()
{
    setLoadDirectory(m_loadDirectory);
}

void ClassSusie::setLoadDirectory(const QString &folder)
{
    PluginFree();
    m_loadDirectory = folder;
    const CommonPaths paths;
    if (!m_enabled || folder.isEmpty() || !paths.PathExists(folder) || !SpilinkCalls::available())
        return;
    // A folder listing has no order here, so the names are sorted: the
    // first plug-in that accepts a file is then the same on every run.
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.spi")}, QDir::Files | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
    if (names.size() > MaxPluginFiles)
        names = names.mid(0, MaxPluginFiles);
    const QString base = paths.AppPath(folder);
    for (const QString &name : names) {
        auto module = std::make_unique<NativeLibrary>();
        if (!module->load(base + QLatin1Char('/') + name)) {
            qCWarning(lcPictures) << "image plug-in refused:" << name << module->errorString();
            continue;
        }
        int answer = 0;
        const QString version = infoText(module->handle(), 0, &answer);
        if (answer == 0 || version.size() < 3 || version.at(2) != QLatin1Char('I'))
            continue;
        m_plugins.push_back(Plugin{name, std::move(module)});
    }
}

QString ClassSusie::PluginInfo(qint16 Index, qint32 InfoNo)
{
    if (Index < 0 || Index >= qint16(m_plugins.size()))
        return QString();
    if (InfoNo < 0 || InfoNo > 3)
        return m_plugins[std::size_t(Index)].name;
    return infoText(m_plugins[std::size_t(Index)].module->handle(), InfoNo);
}

bool ClassSusie::IsSupportedExt(const QString &Ext)
{
    if (Ext.isEmpty())
        return false;
    if (m_builtInSupport && builtInExtensions().contains(Ext, Qt::CaseInsensitive))
        return true;
    for (qint16 i = 0; i < PluginCount(); ++i) {
        if (listsExtension(PluginInfo(i, 2), Ext))
            return true;
    }
    return false;
}

QImage ClassSusie::LoadPicture(const QString &PicFile, QString &susieName)
{
    susieName.clear();
    if (PicFile.isEmpty() || !CommonPaths().PathExists(PicFile) || QFileInfo(PicFile).isDir())
        return QImage();
    if (m_enabled && SpilinkCalls::available()) {
        for (const Plugin &plugin : m_plugins) {
            QImage picture = GetPluginPicture(plugin.module->handle(), PicFile);
            if (!picture.isNull()) {
                susieName = plugin.name;
                return picture;
            }
        }
    }
    return m_builtInSupport ? loadBuiltIn(PicFile) : QImage();
}

QImage ClassSusie::GetPluginPicture(void *module, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (SpilinkCalls::isSupportedEx(module, name) == 0)
        return QImage();
    void *info = nullptr;
    void *bits = nullptr;
    if (SpilinkCalls::getPicture(module, name, &info, &bits) != 0)
        return QImage();
    QImage picture;
    const void *infoData = LocalMemory::lock(info);
    const void *bitsData = LocalMemory::lock(bits);
    if (infoData && bitsData) {
        picture = PluginDib::toImage(infoData, LocalMemory::size(info), bitsData, LocalMemory::size(bits));
        if (picture.isNull())
            qCWarning(lcPictures) << "plug-in answered a picture block that does not hold together:" << path;
    }
    LocalMemory::unlock(info);
    LocalMemory::unlock(bits);
    LocalMemory::free(info);
    LocalMemory::free(bits);
    return picture;
}

QImage ClassSusie::loadBuiltIn(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!builtInFormats().contains(reader.format()))
        return QImage();
    return reader.read();
}
