#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Text files that may come from outside the tool set: the set's own CP932,
// or UTF-8 (with or without a byte-order mark), as the desktop writes them.
class AnyTextFile
{
public:
    // The bytes as text, or nothing when they are not text: a NUL or a
    // Ctrl-Z (0x1A) byte marks pictures, archives and the like, and bytes
    // that are neither UTF-8 nor CP932 cannot be shown. Bytes that hold more
    // than ASCII and are valid UTF-8 are taken as UTF-8: Shift_JIS text
    // practically never forms valid UTF-8, while a short UTF-8 text often
    // forms valid CP932 pairs. Everything else is CP932.
    static std::optional<QString> decode(QByteArrayView bytes);

    // The whole file decoded; nothing when it cannot be read or is not text.
    static std::optional<QString> read(const QString &path);
};
