#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

// Folder trees for the archive tests: made from a map of relative names to
// contents (a name ending in "/" is an empty folder) and read back the same
// way, so that a round trip compares whole trees.
namespace ArchiveFixture {

using Tree = QMap<QString, QByteArray>;

inline QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

// Text-like data with repeats near and far, so that every code of the
// compressor is exercised.
inline QByteArray prose(int size, quint32 seed)
{
    static const char *words[] = {"<table>", "<tr>", "<td>",    "</td>", "ｶﾀｶﾅ",   "漢字",
                                  "html",    "\r\n", "quorvel", "    ",  "&nbsp;", "0123456789"};
    QRandomGenerator random(seed);
    QByteArray bytes;
    while (bytes.size() < size) {
        if (random.bounded(20) == 0)
            bytes += noise(int(random.bounded(40)), random.generate());
        else
            bytes += words[random.bounded(int(std::size(words)))];
    }
    bytes.truncate(size);
    return bytes;
}

inline Tree sampleTree()
{
    return Tree{
        {QStringLiteral("index.htm"), prose(70000, 1)},
        {QStringLiteral("empty.txt"), QByteArray()},
        {QStringLiteral("one.txt"), QByteArray("x")},
        {QStringLiteral("img/noise.bin"), noise(20000, 2)},
        {QStringLiteral("img/deeper/big.htm"), prose(400000, 3)},
        {QStringLiteral("日本語/ﾌｧｲﾙ.txt"), QByteArray("日本語の名前\r\n")},
        {QStringLiteral("space name/a b.txt"), QByteArray(3000, 'a')},
        {QStringLiteral("emptydir/"), QByteArray()},
    };
}

inline bool write(const QString &root, const Tree &tree)
{
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

inline Tree read(const QString &root, bool withEmptyFolders = true)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(path);
        if (info.isDir()) {
            if (withEmptyFolders &&
                QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                tree.insert(name + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        tree.insert(name, info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8() : file.readAll());
    }
    return tree;
}

} // namespace ArchiveFixture
