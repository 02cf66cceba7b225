#pragma once

#include <QString>

#include <functional>

// Numbers and small records shared by the archive back-ends.
namespace ArchiveTypes {

// Archive kinds: the numbers of ClassArchiver's ArcType and IsArchive.
enum Kind
{
    None = 0,
    Lzh = 1,
    Zip = 2,
    Cab = 3,
    Rar = 4
};

// Result codes of the back-ends, as the archiver library interface numbers
// them; 0 is success.
enum Code
{
    Done = 0,
    DiskSpace = 0x8005,
    NotExist = 0x800F,
    MakeDirectory = 0x8012,
    CannotWrite = 0x8013,
    HeaderBroken = 0x8017,
    ArchiveOpen = 0x8018,
    NotArchive = 0x8019,
    CannotRead = 0x801A,
    UserCancel = 0x8020,
    // Not a library number: entries were left out on purpose; the detail
    // is the whole text for the user.
    Refused = 0x10000
};

// The text of a result code, " (ErrorCode:0x...)" behind it.
QString codeText(int code);

// What a back-end answers: a code and, for the user, what went wrong in
// detail (which entries were refused, which file could not be read).
struct Outcome
{
    int code = Done;
    QString detail;

    bool ok() const { return code == Done; }
    static Outcome failure(int code, const QString &detail = QString()) { return Outcome{code, detail}; }
    // What the user reads: the code's text, the detail and the operation's
    // own text (such as "解凍に失敗しました"), one line each.
    QString message(const QString &operation) const;
};

// Called while long work runs with the bytes done so far and the total (0
// when unknown); answers false to cancel the work.
using Progress = std::function<bool(qint64 done, qint64 total)>;

} // namespace ArchiveTypes
