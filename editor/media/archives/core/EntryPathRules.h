#pragma once

#include <QString>
#include <QStringList>

// Decides where an archive entry may be written inside the destination
// folder. Entry names from an archive are outside input: an entry is
// written only to a place below the destination, named by its components
// after "." and empty names are dropped and ".." is resolved; anything that
// would reach outside (an absolute name, "..", a link pointing out) and
// every special file (device, FIFO, socket, hard link) is refused with a
// reason for the user. A link's target may climb only at its start
// ("../x/y", never "x/../y"), so that no chain of links, whatever order
// they come in, leads out of the destination.
class EntryPathRules
{
public:
    enum class Type
    {
        File,
        Folder,
        SymLink,
        HardLink,
        Device,
        Fifo,
        Other
    };

    struct Decision
    {
        bool allowed = false;
        // Components below the destination; empty for the destination itself.
        QStringList components;
        // Why the entry is refused ("" when allowed).
        QString reason;
    };

    // Both "/" and "\" separate folders in entry names: archives made on
    // Windows use the backslash.
    static Decision decide(const QString &name, Type type, const QString &linkTarget = QString());

    // The components of a name after resolving "." and ".."; false when the
    // name is absolute or climbs above its start.
    static bool resolve(const QStringList &start, const QString &name, QStringList &out);
};
