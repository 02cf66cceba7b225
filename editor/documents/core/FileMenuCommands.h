#pragma once

#include <QString>

class Documents;

// The File menu commands whose work lies in the document module. The main
// window asks the save question (FileReEditReturn) before the commands that
// replace the document, as each command's comment says.
class FileMenuCommands
{
public:
    explicit FileMenuCommands(Documents &documents) : m_documents(documents) {}

    // "保存されている状態へ戻す(&R)...": after an OK/Cancel question, opens
    // the document's file again, dropping the changes without a save
    // question. True when it was reopened.
    bool RevertToSaved();

    // A recent-file item 0 to 9 (save question "開く" first): opens the
    // stored path; an empty place gives the no-data message.
    bool OpenRecent(int index);

    // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾃｷｽﾄ内容を開く(&C)" (save question first): the text becomes
    // a new, unchanged, writable document named (Text_digits).clped in the
    // working folder; nothing is written to disk. An empty text only tells
    // the user. True when the document was made.
    bool OpenClipboardText(const QString &clipboardText);

    // "新しいｳｨﾝﾄﾞｳで開く(&W)...": an Open dialog, then a further editor
    // process (the program file `editorProgram`) started with the chosen
    // path as its one argument. True when a file was chosen and the process
    // was started.
    bool OpenInNewWindow(const QString &editorProgram);

private:
    Documents &m_documents;
};
