/* Version record embedded in every binary of the set.
 *
 * The record is a plain byte string in its own section, so that it can be
 * found in the file's bytes without loading the file (VersionRecord::read).
 * This header has no dependency besides the compiler, so that the C-linkage
 * libraries can include it as well as the Qt programs.
 *
 * Use the macro exactly once per binary, at file scope, in a source file
 * that is certainly linked in (the one holding main or the exports):
 *
 *     QV_VERSION_RECORD("1.0.2.1", "1.0", "HTML editor", "Quorvo", "Quorvel", "Quorvo");
 *
 * Every argument is a string literal (UTF-8). The file version is one to four
 * decimal numbers from 0 to 65535 separated by ".". No argument may hold the
 * control characters 0x1E or 0x1F, which delimit the record.
 */
#ifndef QV_VERSION_MARKER_H
#define QV_VERSION_MARKER_H

/* The record starts with a byte sequence that no text file holds, and its
 * fields are separated by the unit separator and closed by the record
 * separator; the reader accepts only a complete record. */
#define QV_VERSION_MARKER_BEGIN "\x7fQVVERSION1\x1e"
#define QV_VERSION_MARKER_SEPARATOR "\x1f"
#define QV_VERSION_MARKER_END "\x1e"

#if defined(__has_attribute)
#if __has_attribute(retain)
/* Keeps the record also when the linker drops unreferenced sections. */
#define QV_VERSION_MARKER_RETAIN , retain
#endif
#endif
#ifndef QV_VERSION_MARKER_RETAIN
#define QV_VERSION_MARKER_RETAIN
#endif

#define QV_VERSION_RECORD(fileVersion, productVersion, description, internalName, productName,               \
                          originalFilename)                                                                  \
    __attribute__((used,                                                                                     \
                   section(".qv_version") QV_VERSION_MARKER_RETAIN)) static const char qv_version_record[] = \
        QV_VERSION_MARKER_BEGIN fileVersion QV_VERSION_MARKER_SEPARATOR productVersion                       \
            QV_VERSION_MARKER_SEPARATOR description QV_VERSION_MARKER_SEPARATOR internalName                 \
                QV_VERSION_MARKER_SEPARATOR productName QV_VERSION_MARKER_SEPARATOR originalFilename         \
                    QV_VERSION_MARKER_END

#endif
