#pragma once

#include <QString>

class Documents;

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

    // How the last open ended.
    Outcome lastOutcome() const { return m_lastOutcome; }

private:
    Outcome readIntoBox(const QString &longPath, qint16 readOnlyMode);
    Outcome routeOtherFile(const QString &longPath);
    void restorePositions(const QString &longPath);
    QString actOn(Outcome outcome, const QString &path, const QString &longPath);
    bool askOkCancel(const QString &text, const QString &title);
    // The question before a text above SizeQuestionLimit goes in; true to go on.
    bool askToEditLarge();

    Documents &m_documents;
    Outcome m_lastOutcome = Outcome::NothingToOpen;
};
