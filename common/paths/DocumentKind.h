#pragma once

#include <QtGlobal>

// The kind of a document by its file name extension. The numbers are the
// codes of the shared file type list that settings and peers store, so they
// never change.
enum class DocumentKind : qint32
{
    // No extension.
    None = 0,
    // .txt
    Text = 1001,
    // .htm, .html
    Html = 1002,
    // .c, .h, .cpp
    CSource = 1004,
    // .bas, .frm, .cls, .ctr
    BasicSource = 1005,
    // .aat, ASCII-art text
    AsciiArt = 1007,
    // Any other extension.
    Other = 9999
};
