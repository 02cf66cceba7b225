/*
 * Writes the editing box's text to disk, either to a given path or over the opened file, and asks
 * about unsaved changes. Control runs downwards: askToSave() leads to overwriteSave(), which tests
 * the text, makes the backup and then calls save(), the one function here that writes the
 * document. Both save functions first end a running load. A step that fails tells the user itself
 * and returns false, so its caller adds no message. The document state takes over the new file
 * only after a successful write.
 */
#include "DocumentSaver.h"

#include "BackupCopy.h"
#include "CommonPaths.h"
#include "Cp932Codec.h"
#include "DocumentOpener.h"
#include "Documents.h"
#include "DocumentSettings.h"
#include "DocumentWriter.h"

#include <QDateTime>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// The roles are fetched once and kept as references, so `documents` and its host must outlive the
// saver.
DocumentSaver::DocumentSaver(Documents &documents)
    : m_documents(documents), m_user(documents.user()), m_box(documents.box()), m_window(documents.window()),
      m_router(documents.fileRouter()), m_state(documents.state())
{}

// Returns true only once the file is written. Each failure leaves before SetOpenedFileState(), so
// the state still describes the document as it was.
bool DocumentSaver::save(const QString &path)
{
    // A file still being read is saved whole: the save waits for its end
    // (and its line ends), never writing part of it.
    m_box.finishTextLoad();
    const QString title = m_user.programTitle();
    if (!converterReady(path))
        return false;
    if (CommonPaths().MakeDirectory(path) == 0) {
        MessageRequest box;
        box.text = QStringLiteral("指定した場所にﾌｧｲﾙを作成できませんでした");
        box.icon = MessageIcon::Critical;
        m_user.messageBox(box);
        return false;
    }

    const LineEnds ends = m_state.lineEnds();
    const bool finalLineEnd = m_state.hasFinalLineEnd();
    // The lambda limits the life of the busy guard to the write itself: the hourglass is gone
    // before one of the message boxes below waits for the user.
    const DocumentWriter::Outcome outcome = [this, &path, &ends, finalLineEnd] {
        const DocumentUser::Busy busy(m_user);
        return DocumentWriter::write(path, m_box.editorText(), ends, finalLineEnd);
    }();

    if (outcome.result == DocumentWriter::Result::NotEncodable) {
        refuseText(outcome, path);
        return false;
    }
    if (outcome.result == DocumentWriter::Result::Failed) {
        Documents::WriteErrorLog(QStringLiteral("ﾌｧｲﾙが 保存できません!!"), path);
        MessageRequest box;
        box.title = QStringLiteral("ﾌｧｲﾙ書き込みｴﾗｰ ") + title;
        box.text = QStringLiteral("ﾌｧｲﾙが 保存できません!!") + kCrLf + kCrLf +
                   QStringLiteral("・ReadOnlyﾌｧｲﾙである") + kCrLf + QStringLiteral("・他で開いている") +
                   kCrLf + QStringLiteral("・ﾗｲﾄﾌﾟﾛﾃｸﾄ") + kCrLf + QStringLiteral("・容量に余裕が無い");
        box.icon = MessageIcon::Warning;
        m_user.messageBox(box);
        return false;
    }

    // Stored only after the write succeeded, so a failed save leaves the places kept for that path
    // alone.
    if (DocumentSettings::textScrollPos())
        storePositions(path);
    {
        // The saved document is shown once, with its notice.
        const DocumentState::Update update(m_state);
        // The line ends and the final line end go back in as they were written, so the next save
        // uses the same ones. The state's changed signal waits for the closing brace, after the
        // status bar message.
        m_documents.SetOpenedFileState(path, -1, ends, finalLineEnd);
        m_window.messageToStatusBar(QStringLiteral("保存完了"));
    }
    Documents::RegisterRecentFile(path);
    m_window.refreshFolderPane();
    return true;
}

// Both save() and overwriteSave() ask this. The second needs the answer before it makes a backup,
// the first also serves callers that come to it directly.
bool DocumentSaver::converterReady(const QString &path)
{
    if (Cp932Codec::isAvailable())
        return true;
    MessageRequest box;
    box.title = QStringLiteral("ﾌｧｲﾙ書き込みｴﾗｰ ") + m_user.programTitle();
    box.text =
        QStringLiteral("ﾌｧｲﾙが 保存できません!!") + kCrLf + kCrLf + DocumentOpener::noConverterReason();
    box.icon = MessageIcon::Critical;
    m_user.messageBox(box);
    Documents::WriteErrorLog(QStringLiteral("ﾌｧｲﾙが 保存できません!!"), path);
    return false;
}

void DocumentSaver::refuseText(const DocumentWriter::Outcome &outcome, const QString &path)
{
    // Writing a substitute would change the document behind the user's
    // back, so nothing is written and the text stays modified.
    MessageRequest box;
    box.title = QStringLiteral("ﾌｧｲﾙ書き込みｴﾗｰ ") + m_user.programTitle();
    box.text = QStringLiteral("ﾌｧｲﾙが 保存できません!!") + kCrLf + kCrLf + DocumentWriter::describe(outcome) +
               kCrLf + QStringLiteral("この文字を書き直してから保存して下さい");
    box.icon = MessageIcon::Warning;
    m_user.messageBox(box);
    Documents::WriteErrorLog(QStringLiteral("ﾌｧｲﾙが 保存できません!!"), path);
}

// The three numbers are kept as decimal text, each in its own section with the document's path as
// the key. The results of the writes are not looked at: the document is already saved by then.
void DocumentSaver::storePositions(const QString &path)
{
    DocumentSettings::writeDocumentValue(QStringLiteral("HScrollPos"), path,
                                         QString::number(m_box.horizontalScroll()));
    DocumentSettings::writeDocumentValue(QStringLiteral("VScrollPos"), path,
                                         QString::number(m_box.verticalScroll()));
    DocumentSettings::writeDocumentValue(QStringLiteral("SelStartPos"), path,
                                         QString::number(m_box.selStart()));
}

// The order of the tests matters. Refusals come first, an unmodified text then counts as saved
// without touching the disk, and the backup is made last before the write, when converter and text
// have passed. A path that does not exist skips all this and goes to the Save As dialog.
bool DocumentSaver::overwriteSave()
{
    // The file's name and its whole text, once it is read.
    m_box.finishTextLoad();
    const CommonPaths paths;
    const QString path = m_state.path();
    if (paths.PathExists(path)) {
        MessageRequest refusal;
        refusal.title = QStringLiteral("上書き保存ｴﾗｰ ") + m_user.programTitle();
        refusal.icon = MessageIcon::Warning;
        // This asks the file on disk at the time of the save, while isReadOnly() below tells how
        // the document is held in the editor. Either one alone refuses the save.
        if (paths.IsFileAttribute(path, CommonPaths::FileAttributeReadOnly)) {
            refusal.text = QStringLiteral("ReadOnlyﾌｧｲﾙを上書きすることはできません") + kCrLf +
                           QStringLiteral("別のﾌｧｲﾙ名を指定して下さい");
            m_user.messageBox(refusal);
            return false;
        }
        if (m_state.isReadOnly()) {
            refusal.text = QStringLiteral("読み取り専用で開かれたﾌｧｲﾙを 上書保存することはできません") +
                           kCrLf + QStringLiteral("別のﾌｧｲﾙ名を指定して下さい");
            m_user.messageBox(refusal);
            return false;
        }
        if (!m_documents.IsTextModified())
            return true;
        // A text that cannot be saved leaves no backup behind, and another
        // name cannot hold it either.
        if (!converterReady(path))
            return false;
        // Written means here that the text fits. save() still looks at the outcome of its own
        // write.
        const DocumentWriter::Outcome fits = DocumentWriter::check(m_box.editorText());
        if (fits.result != DocumentWriter::Result::Written) {
            refuseText(fits, path);
            return false;
        }
        if (!makeBackup(path))
            return false;
        if (save(path))
            return true;
    }
    // Reached when there is no file at the path or when save() failed after its own message. In
    // the second case the dialog offers another place, and the backup already made stays.
    return m_documents.ShowSaveAsDialog(QString());
}

// True means that the save may go on, not that a copy exists: it is also the answer when backups
// are switched off. False stops the overwrite before the old file is touched.
bool DocumentSaver::makeBackup(const QString &documentPath)
{
    const QString folder = DocumentSettings::value(SettingId::Path_UserBackUp);
    if (BackupCopy::isSwitchedOff(folder))
        return true;
    const CommonPaths paths;
    const QString copyPath = BackupCopy::freeCopyName(folder, documentPath, QDateTime::currentDateTime());
    if (paths.MakeDirectory(copyPath) == 0) {
        backupFailed(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの作成先が不明です"), documentPath,
                     QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの作成先が不明です") + kCrLf +
                         QStringLiteral("ﾊﾟｽを設定し直して下さい"));
        return false;
    }
    if (!BackupCopy::copy(documentPath, copyPath)) {
        backupFailed(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが作成できません"), documentPath,
                     QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙが作成できません") + kCrLf +
                         QStringLiteral("ﾃﾞｨｽｸ用理量 ﾌﾟﾛﾃｸﾄ を確認して下さい"));
        return false;
    }
    // Only the exact text "True" switches packing on: "true" or "1" leaves the plain copy, unlike
    // the settings read through isOn().
    if (DocumentSettings::value(SettingId::ArcUnLha) == QStringLiteral("True")) {
        QString error;
        if (m_router.packBackupAsLzh(copyPath, &error)) {
            // The plain copy is deleted only once the archive holds it, so one form of the backup
            // remains at each moment.
            paths.KillFile(copyPath);
        } else {
            // The plain copy stays, so the save goes on with its backup.
            Documents::WriteErrorLog(error, documentPath);
            MessageRequest box;
            box.text = error;
            box.title = m_user.programTitle();
            box.icon = MessageIcon::Critical;
            m_user.messageBox(box);
        }
    }
    return true;
}

// The box says that the overwrite was broken off, so a caller must return false after this.
void DocumentSaver::backupFailed(const QString &logText, const QString &documentPath, const QString &boxText)
{
    Documents::WriteErrorLog(logText, documentPath);
    MessageRequest box;
    box.title = QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ作成ｴﾗｰ ") + m_user.programTitle();
    box.text = boxText + kCrLf + kCrLf + QStringLiteral("上書き保存は中断されました");
    box.icon = MessageIcon::Critical;
    m_user.messageBox(box);
}

// True tells the caller that it may let the text go: nothing was changed, it was saved, or the
// user chose No. After No the text is still marked as modified.
bool DocumentSaver::askToSave(const QString &caption)
{
    if (!m_documents.IsTextModified())
        return true;
    // Typed on a file still being read: the question names that file, and
    // a save writes it whole. An untouched one is left, its read cancelled.
    m_box.finishTextLoad();
    // Read again once the load has ended, so the question comes only for a text that is still
    // marked as modified.
    if (!m_documents.IsTextModified())
        return true;
    const QString path = m_state.path();
    const CommonPaths paths;
    MessageRequest question;
    question.title = (caption.isEmpty() ? QStringLiteral("ﾃﾞｰﾀが変更されています") : caption) +
                     QStringLiteral("  ") + m_user.programTitle();
    // A file that exists is named with its full path, another document by its name alone, as its
    // path leads to nothing yet.
    question.text = QLatin1Char('"') + (paths.PathExists(path) ? path : paths.CFile(path, 0)) +
                    QLatin1Char('"') + kCrLf + kCrLf +
                    QStringLiteral("ﾃﾞｰﾀが変更されています  上書き保存をしますか?");
    question.buttons = MessageButtons::YesNoCancel;
    question.icon = MessageIcon::Warning;
    question.defaultAnswer = MessageAnswer::Yes;
    switch (m_user.messageBox(question)) {
    case MessageAnswer::Yes:
        // A save that is refused or fails answers like Cancel, so the caller keeps the document
        // open.
        return overwriteSave();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}
