#pragma once

#include "ArchiveReader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>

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

// A name as another program wrote it on disk: UTF-8, or CP932 where it is not
// valid UTF-8 (a reader that writes an LZH name's bytes as they stand).
inline QString nameOnDisk(const std::filesystem::path &path)
{
    return ArchiveReader::decodeName(QByteArray::fromStdString(path.native()));
}

inline Tree read(const QString &root, bool withEmptyFolders = true)
{
    Tree tree;
    namespace fs = std::filesystem;
    const fs::path base(QFile::encodeName(root).toStdString());
    std::error_code error;
    for (fs::recursive_directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const QString name = nameOnDisk(it->path().lexically_relative(base));
        if (it->is_symlink()) {
            tree.insert(name, "link:" + QByteArray::fromStdString(fs::read_symlink(it->path()).native()));
        } else if (it->is_directory()) {
            if (withEmptyFolders && fs::is_empty(it->path()))
                tree.insert(name + QLatin1Char('/'), QByteArray());
        } else {
            // Opened by its bytes: a name that is not UTF-8 has no QString form.
            std::ifstream file(it->path(), std::ios::binary);
            tree.insert(name,
                        QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {})));
        }
    }
    return tree;
}

// A small tree drawn from the seed: names in ASCII, in Japanese and outside
// CP932, folders one to three deep, empty folders, and files that are empty,
// zero-filled, random or text-like. It always holds at least one file.
inline Tree randomTree(quint32 seed)
{
    static const QStringList names = {
        QStringLiteral("index.htm"), QStringLiteral("a b.txt"), QStringLiteral("日本語"),
        QStringLiteral("ﾌｧｲﾙ.txt"),  QStringLiteral("表.csv"),  QStringLiteral("😀"),
        QStringLiteral("café.txt"),  QStringLiteral("한글"),    QStringLiteral("data.bin"),
        QStringLiteral("Ünïcödé"),   QStringLiteral("img"),     QStringLiteral("～波～.htm")};
    QRandomGenerator random(seed);
    Tree tree;
    QStringList folders = {QString()};
    const int count = 3 + random.bounded(8);
    for (int i = 0; i < count; ++i) {
        const QString parent = folders.at(random.bounded(int(folders.size())));
        const QString name = parent + names.at(random.bounded(int(names.size()))) + QString::number(i);
        const int kind = random.bounded(6);
        if (kind == 0 && parent.count(QLatin1Char('/')) < 3) {
            folders.append(name + QLatin1Char('/'));
            tree.insert(name + QLatin1Char('/'), QByteArray());
            continue;
        }
        const int size = random.bounded(kind == 1 ? 300000 : 40000);
        tree.insert(name, kind == 1   ? QByteArray(size, '\0')
                          : kind == 2 ? noise(size, random.generate())
                          : kind == 3 ? QByteArray()
                                      : prose(size, random.generate()));
    }
    tree.insert(QStringLiteral("last.txt"), prose(100, seed));
    // A folder that received entries is no longer empty.
    for (auto it = tree.begin(); it != tree.end();) {
        const bool filled = it.key().endsWith(QLatin1Char('/')) && std::next(it) != tree.end() &&
                            std::next(it).key().startsWith(it.key());
        it = filled ? tree.erase(it) : std::next(it);
    }
    return tree;
}

} // namespace ArchiveFixture
