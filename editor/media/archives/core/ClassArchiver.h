#pragma once

#include "ArchiveReader.h"
#include "ArchiveTypes.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

// The editor's one gateway to archives: tells an archive's kind, walks its
// entries, extracts it into a folder named after it, packs a file or folder
// into an LZH, ZIP or CAB archive, turns an LZH or CAB archive into a
// self-extracting program, and reports versions and error texts. Every
// failure answers false (IsArchive 0) and leaves a text for the user in
// ErrorMessage.
//
// The back-ends stand where archiver libraries stood, under their library
// numbers: 1 "UNLHA32.DLL" (LZH: libarchive reads, our own writer packs),
// 2 "UNZIP32.DLL" (ZIP reading), 3 "CAB32.DLL" (CAB: libarchive reads,
// libgcab packs), 4 "UNRAR32.DLL" with 6 "Unrar.dll" (RAR reading), 5
// "ZIP32J.DLL" with 7 "zip32.dll" (ZIP packing). Whether each is present is
// decided when an instance is created (setLibraryPresent switches one off).
//
// hWnd is the caller's window: its "enabled" property is switched off while
// an extraction or a packing runs.
//
// Each command is also kept as the command text of the archiver interface
// (lastCommand), with "/" for the backslash; the back-ends receive the
// arguments themselves, never a text to parse.
class ClassArchiver
{
public:
    ClassArchiver();
    // Closes an archive left open.
    ~ClassArchiver();
    ClassArchiver(const ClassArchiver &) = delete;
    ClassArchiver &operator=(const ClassArchiver &) = delete;

    // The kind (1 LZH, 2 ZIP, 3 CAB, 4 RAR) of the first present back-end
    // that reads the file; 0 when none does.
    qint32 IsArchive(const QString &ArchiveFile, bool ExistsCheck, qint32 ArchiveCheck);
    // Extracts into ToDir/<archive name without extension>: every entry for
    // "*.*" (or an empty Pattern), else the entry named exactly Pattern.
    bool Dearchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                   const QString &Pattern);
    // The same for the entries named exactly in names, in one pass.
    bool Dearchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                   const QStringList &names);
    // Packs the file or folder Path into ToDir/ToArchiveFileName (the item's
    // own name when empty) plus the kind's extension.
    bool Archive(QObject *hWnd, const QString &Path, const QString &ToDir, const QString &ToArchiveFileName,
                 qint32 ArcType, const QString &Pattern);
    // Makes a self-extracting program of an LZH or CAB archive in ToPath (the
    // archive's folder when empty), named programName (selfExtractorName of
    // the archive when empty).
    bool ChangeZArchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToPath,
                        const QString &programName = QString());
    bool OpenArchive(QObject *hWnd, const QString &ArchiveFile);
    bool CloseArchive(QObject *hWnd);
    bool GetArchive(QObject *hWnd, const QString &Pattern);

    QString DefExt(qint32 ArcType) const;
    QString GetErrorMessage(qint32 ErrCode) const;
    QString GetVersion(qint32 Dll) const;
    QString GetDllName(qint32 Dll) const;

    qint64 OriginalSize() const { return m_originalSize; }
    qint64 CompressedSize() const { return m_compressedSize; }
    qint16 ArchiveRatio() const { return m_archiveRatio; }
    QString ArchiveFileName() const { return m_archiveFileName; }
    QString ErrorMessage() const { return m_errorMessage; }

    // How far a listing has read the open archive, and its length in bytes.
    qint64 walkPosition() const { return m_open ? m_open->position() : 0; }
    qint64 walkLength() const { return m_open ? m_open->length() : 0; }

    // Long work reports its progress here and stops when it answers false.
    void setProgress(ArchiveTypes::Progress progress) { m_progress = std::move(progress); }
    // The command text of the last extraction, packing or conversion.
    QString lastCommand() const { return m_lastCommand; }

    // The folder name that an archive is extracted into: its name without
    // the extension, or its whole name when that would be "", "." or "..".
    static QString destinationName(const QString &archivePath);
    // Extension of the self-extracting programs, without the dot.
    static QString selfExtractorExtension();
    // The program file that holds the self-extractor's code.
    static QString stubPath();

    // Library presence by library number (1 to 7), for tests; applies to
    // instances created afterwards.
    static void setLibraryPresent(qint32 Dll, bool present);
    static bool libraryPresent(qint32 Dll);

private:
    bool kindPresent(qint32 kind) const;
    QString missingLibraryText(qint32 kind) const;
    bool extract(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                 const QStringList &names, const QString &patternText);
    void clearEntry();

    bool m_lzhDllExists = false;
    bool m_unzipDllExists = false;
    bool m_zipDllExists = false;
    bool m_cabDllExists = false;
    bool m_rarDllExists = false;
    std::unique_ptr<ArchiveReader> m_open;
    qint32 m_openArcType = 0;
    qint32 m_findCount = 0;
    bool m_walkBroken = false;
    QString m_walkPattern;
    qint64 m_originalSize = 0;
    qint64 m_compressedSize = 0;
    qint16 m_archiveRatio = 0;
    QString m_archiveFileName;
    QString m_errorMessage;
    QString m_lastCommand;
    ArchiveTypes::Progress m_progress;
};
