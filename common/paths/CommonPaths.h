#pragma once

#include "DocumentKind.h"

#include <QPixmap>
#include <QString>

#include <QtGlobal>

// Splitting and composing paths, special folders, libraries, folder creation,
// free file names, and file sizes, dates, types, icons and attributes shown to
// the user.
//
// Paths use "/" as the separator and "/" as the only root: there are no drives
// and no network paths. Where the Windows forms had a drive, the mapping is:
// - "C:\" (a drive root, the one folder form that keeps its separator) is "/";
//   AppPath("/") answers "" as AppPath("C:\") answered "C:", so that
//   AppPath(folder) + "/" + name is right for the root too.
// - CRoot answers "/" for an absolute path and "" for a relative one; with
//   flag 1 (drive letter) it answers "" as the root has no name.
// - The folder part of "/x" is "/" (of "C:\x" it was "C:").
// - CFile2 shortens "/a/b/c/f" to "/.../c/f".
// - MakeDirectory creates absolute folders only (a relative one answers 0).
// - DriveExists is true for "/" alone.
// - A library "X.dll" is the file "X.so".
// Paths are compared exactly, letter case included.
//
// File attributes, as far as Linux has them: ReadOnly (1) = not writable by
// this process, Hidden (2) = the name starts with ".", System (4) never,
// Directory (16) = a folder, Archive (32) = a regular file.
class CommonPaths
{
public:
    static constexpr qint32 FileAttributeReadOnly = 1;
    static constexpr qint32 FileAttributeHidden = 2;
    static constexpr qint32 FileAttributeSystem = 4;
    static constexpr qint32 FileAttributeDirectory = 16;
    static constexpr qint32 FileAttributeArchive = 32;

    // Path without one trailing "/".
    QString AppPath(const QString &Path) const;
    // A folder in normal form: one trailing "/" removed except from "/"; "" stays "".
    QString AppPath2(const QString &Path) const;
    // "/" for an absolute (trimmed) path, else ""; Flag 1 answers "".
    QString CRoot(const QString &Path, qint16 Flag = 0) const;
    // The folder part of the trimmed path (before its last "/"; "/" for an
    // item of the root) when that folder exists. Otherwise Flags decides:
    // -998 "", -1 Path as given, 1 Windows folder, 2 documents, 3 program
    // folder, 4 System folder, 5 program files, 6 desktop, any other value the
    // folder part unchecked (the trimmed path when it has no "/").
    QString CPath(const QString &Path, qint16 Flags = -2) const;
    // The name after the last "/" of the trimmed path: Flag01 0 whole, 1 without
    // its last extension, 2 the extension alone (the whole name when it has no ".").
    QString CFile(const QString &Path, qint16 Flag01 = 0) const;
    // Display form: "/.../" + last folder + "/" + name when the path is deeper.
    QString CFile2(const QString &Path) const;
    // The last name of the folder part (Flag01 false) or of the path itself.
    QString CDir(const QString &Path, bool Flag01 = false) const;
    // ItemPath relative to the folder of the file BasePath ("./", "../" ...),
    // "" when the roots differ. A one-character Scs other than "/" or "\"
    // replaces every "/" of the answer.
    QString RelaPath(const QString &BasePath, const QString &ItemPath, const QString &Scs) const;
    // True when the file or folder exists; a bare name is looked for in the
    // program folder, the current folder, the System folder and along PATH.
    bool PathExists(const QString &FullPath) const;
    // Document kind by extension, letter case ignored.
    DocumentKind FileTypeReturn(const QString &FileName) const;
    // The special folder by shell number (153 the temporary folder), created
    // when missing, in normal form; "" for an unknown number.
    QString GetSystemDirectory(qint32 DirectorFlag) const;
    // The path itself when it exists, else "" (there are no short names).
    QString GetLongPath(const QString &ShortPath) const;
    QString GetShortPath(const QString &LongPath) const;
    // Looks for the library in the program folder, then the System folder
    // ("X.dll" means "X.so"); when found the argument becomes its full path.
    bool DLLCheckReturn(QString &sDllFileName) const;
    // Creates every missing level of the folder part of FullPath (the last
    // name is never created); 1 when that folder exists at the end, else 0.
    qint16 MakeDirectory(const QString &FullPath) const;
    // True for "/" alone.
    bool DriveExists(const QString &dDrive) const;
    // The first of FilePath/FileName FileExt, FilePath/FileName 1 FileExt, ...
    // that names no existing entry (a dangling link counts as existing).
    QString SameFileName(const QString &FilePath, const QString &FileName, const QString &FileExt) const;
    // FileSection "(" FileType "_" random digits ")." FileExe. The name names
    // no existing entry in `folder` (in the current folder when empty; a
    // FileSection that holds a folder is taken as given).
    QString GetRandomFileName(const QString &FileSection, const QString &FileType, const QString &FileExe,
                              const QString &folder = QString()) const;
    // "500.00 KB  (500,000 byte)" below 1,000,000 bytes, else "... MB  (...)";
    // a folder's size is the total of everything in it; "" when missing;
    // "?.?? MB  (?,??? byte)" when some part cannot be read.
    QString GetFileSizeFormat(const QString &sFilePath) const;
    // The MIME type's description, or "" when the path does not exist.
    QString GetFileType(const QString &sFilePath) const;
    // The file's icon from the icon theme (Icon bit 1: 16 pixels, else 32;
    // bit 2 with a folder: the open folder); a null pixmap when none.
    QPixmap GetFileIcon(const QString &sFilePath, qint32 Icon) const;
    // Modification time "YYYY/MM/DD hh:mm:ss", or "".
    QString GetFileDateTimeFormat(const QString &sFilePath) const;
    // True when the path's attributes share a bit with FileAttribute.
    bool IsFileAttribute(const QString &sFilePath, qint32 FileAttribute) const;
    // "Normal", or the names of the set attributes ("ReadOnly  Archive",
    // "Directory "); "" when the path is missing.
    QString GetFileAttribute(const QString &sFilePath) const;
    // Deletes exactly the named file (no wildcards; never a folder).
    bool KillFile(const QString &File) const;
    // Move (1), copy (2), delete (3) or rename (4) of NUL-separated path
    // lists; see ShellFileOperation. hWnd is not used.
    bool FileEdit(quintptr hWnd, qint32 fEdit, const QString &FromPath, const QString &ToPath,
                  qint32 lFlags) const;
};
