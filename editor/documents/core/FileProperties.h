#pragma once

#include <QString>

// What the file-properties window shows of the document: its file on disk,
// the text of the editing box and the working folder. Every field is text,
// read once.
class FileProperties
{
public:
    // What the window knows of the document besides its file.
    struct Document
    {
        QString path;
        QString text;
        QString fontName;
        double fontSize = 0;
        // The line-end kind the status bar shows ("CR+LF", "CR", "LF").
        QString lineEnd;
        bool modified = false;
        QString workingFolder;
    };

    // Shown in every file field of a document that was never saved.
    static QString notSavedText() { return QStringLiteral("ThisFile has Not been Saved yet."); }

    static FileProperties read(const Document &document);

    bool onDisk = false;
    // The file frame.
    QString name;
    QString path;
    QString shortPath;
    QString type;
    QString size;
    QString attribute;
    QString updated;
    // The text frame.
    QString textSize;
    QString characters;
    QString font;
    QString fontSize;
    QString lineEnd;
    // "未保存", "保存済み" or "新規".
    QString state;
    // The editor frame.
    QString folder;
};
