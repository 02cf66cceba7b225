#pragma once

#include <QString>

#include <optional>

// What a message box of the document module offers and what the user chose.
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class MessageIcon
{
    None,
    Information,
    Question,
    Warning,
    Critical
};
enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No
};

// One message box: text, title, buttons, icon and the button that Enter
// chooses at once.
struct MessageRequest
{
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Warning;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

// One Open or Save As dialog as the document module sets it up. The flags are
// the file dialog bits of ClassCommonDialogFile.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString folder;
    QString fileName;
    int flags = 0;
};

// What the user chose in a file dialog that was confirmed.
struct FileDialogAnswer
{
    QString fileName;
    int filterIndex = 1;
    bool readOnly = false;
};

// The user as the document module meets them: message boxes, questions,
// file dialogs and the busy pointer.
class DocumentUser
{
public:
    virtual ~DocumentUser() = default;

    // The program title that boxes and messages carry ("Quorvel").
    virtual QString programTitle() const = 0;
    virtual MessageAnswer messageBox(const MessageRequest &request) = 0;
    // A one-line question; nothing when it was cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &proposal) = 0;
    // Runs the dialog; nothing when it was cancelled.
    virtual std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest &request) = 0;

    // The hourglass pointer while work runs; calls nest. Work holds a
    // DocumentUser::Busy rather than calling this itself.
    virtual void setBusy(bool busy) = 0;

    // The hourglass for as long as the guard lives, however the work ends.
    class Busy
    {
    public:
        explicit Busy(DocumentUser &user) : m_user(user) { m_user.setBusy(true); }
        ~Busy() { m_user.setBusy(false); }
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        DocumentUser &m_user;
    };
};
