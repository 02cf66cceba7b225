#pragma once

#include "DocumentHost.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class BusyPointer;
class EditControl;
class QWidget;

// The part of the document host that does not depend on the main window's
// own records: the editing box over an EditControl, the message and input
// boxes and the file dialogs. The main window derives from it and adds its
// state record, caption, status bar, menus and instance log.
class EditControlDocumentHost : public DocumentHost
{
public:
    // The box and the window that owns the dialogs are not owned; the
    // router is.
    EditControlDocumentHost(EditControl *box, QWidget *dialogOwner,
                            std::unique_ptr<DocumentFileRouter> router);
    ~EditControlDocumentHost() override;

    EditControl *editBox() const { return m_box; }

    // Replaces the message box (tests answer without showing one); an empty
    // function restores the desktop's box.
    void setMessageBoxFunction(std::function<MessageAnswer(const MessageRequest &)> function);

    QString editorText() const override;
    // From this many characters on, a text is laid out in the background.
    static constexpr qsizetype BackgroundLoadSize = 1024 * 1024;
    // Offsets of the box are int: a text this long or longer cannot be edited.
    static constexpr qsizetype LongestText = std::numeric_limits<int>::max() / 2;
    bool replaceEditorText(const QString &text) override;
    bool isLoadingText() const override;
    void whenTextLoaded(std::function<void()> work) override;
    bool beginTextPieces(qint64 bytes) override;
    void addTextPiece(const QString &piece) override;
    void dropTextPieces() override;
    void showTextHead(const QString &head) override;
    void readTextRest(TextSource source, std::function<void(bool whole)> done) override;
    void finishTextLoad() override;
    int selStart() const override;
    int selLength() const override;
    void setSelection(int start, int length) override;
    int horizontalScroll() const override;
    void setHorizontalScroll(int position) override;
    int verticalScroll() const override;
    void setVerticalScroll(int position) override;
    int imeMode() const override;
    void setImeMode(int mode) override;
    void focusMainText() override;
    void refreshGutter() override;
    void setBusy(bool busy) override;

    MessageAnswer messageBox(const MessageRequest &request) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &proposal) override;
    std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest &request) override;

protected:
    // True while a replacement answers the message boxes.
    bool answersWithoutBox() const { return bool(m_messageBox); }

private:
    EditControl *m_box;
    QWidget *m_dialogOwner;
    std::function<MessageAnswer(const MessageRequest &)> m_messageBox;
    // One guard per unfinished setBusy(true), so the calls nest.
    std::vector<std::unique_ptr<BusyPointer>> m_busy;
};
