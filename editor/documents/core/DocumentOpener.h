#pragma once

#include "LineEnds.h"

#include <QString>

#include <memory>

class Documents;
class TextFileReader;

// TextFileOpen: reads a file into the editing box, or routes it to where it
// belongs (the Open dialog for a folder, the picture viewer, the archive
// window, the associated program) and tells the user why it did not open.
class DocumentOpener
{
public:
    // How an open ended.
    enum class Outcome
    {
        Opened,
        NothingToOpen,
        Missing,
        Folder,
        Declined,
        TooLarge,
        Picture,
        Archive,
        Sound,
        NotText,
        // The C library has no CP932 converter, so no file can be read.
        NoConverter,
    };

    // Texts above this many CP932 bytes are opened only after a question.
    static constexpr qint64 SizeQuestionLimit = 32000;

    explicit DocumentOpener(Documents &documents) : m_documents(documents) {}

    // Opens the path; true when its text is now in the box.
    bool open(const QString &path, qint16 readOnlyMode);

    // Why no document can be opened or saved when the C library has no CP932
    // converter; the lines after the first one of the box.
    static QString noConverterReason();

private:
    Outcome readIntoBox(const QString &longPath, qint16 readOnlyMode);
    // The rest of a long file, once its head shows, is read on another
    // thread while the window goes on; the open ends when the box has it.
    void readRestApart(std::shared_ptr<TextFileReader> reader, const QString &longPath, qint16 readOnlyMode);
    // The document's read-only and modified flags as one change.
    void setWriting(bool readOnly, bool modified);
    // What follows the whole text's taking: the document state, the recent
    // files, the trouble with bytes CP932 could not read. Answers the notice
    // shown in the status bar.
    QString settle(const QString &longPath, qint16 readOnlyMode, const LineEnds &ends, bool finalLineEnd,
                   bool cleanRead);
    void tellEncodingTrouble();
    Outcome routeOtherFile(const QString &longPath);
    void restorePositions(const QString &longPath);
    QString actOn(Outcome outcome, const QString &path, const QString &longPath);
    bool askOkCancel(const QString &text, const QString &title);
    // The question before a text above SizeQuestionLimit goes in; true to go on.
    bool askToEditLarge();

    Documents &m_documents;
};
