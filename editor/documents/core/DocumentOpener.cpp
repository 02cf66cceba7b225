#include "DocumentOpener.h"

#include "CommonPaths.h"
#include "CommonText.h"
#include "Cp932Codec.h"
#include "Documents.h"
#include "DocumentSettings.h"
#include "DocumentText.h"
#include "Folders.h"
#include "OpenedFileState.h"
#include "RecentFiles.h"
#include "TextFileReader.h"
#include "VbRuntime.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLoadingNotice = QStringLiteral("読み込み中です (ｶｰｿﾙ移動などは終わってから行います)");

} // namespace

bool DocumentOpener::open(const QString &path, qint16 readOnlyMode)
{
    const CommonPaths paths;
    Outcome outcome = Outcome::NothingToOpen;
    QString longPath;
    if (!path.isEmpty() && path != RecentFiles::emptyMark()) {
        const DocumentUser::Busy busy(m_documents.user());
        if (!paths.PathExists(path)) {
            outcome = Outcome::Missing;
        } else {
            longPath = paths.GetLongPath(path);
            outcome = paths.IsFileAttribute(longPath, CommonPaths::FileAttributeDirectory)
                          ? Outcome::Folder
                          : readIntoBox(longPath, readOnlyMode);
        }
    }
    if (outcome == Outcome::Opened)
        return true;
    const QString logText = actOn(outcome, path, longPath);
    if (!logText.isEmpty())
        Documents::WriteErrorLog(logText, longPath);
    return false;
}

QString DocumentOpener::noConverterReason()
{
    return QStringLiteral("Shift_JIS (CP932) の変換表を作れません") + kCrLf +
           QStringLiteral("ｼｽﾃﾑの C ﾗｲﾌﾞﾗﾘに CP932 の文字変換 (iconv) がありません");
}

DocumentOpener::Outcome DocumentOpener::readIntoBox(const QString &longPath, qint16 readOnlyMode)
{
    // Without the converter every byte above ASCII would read as U+FFFD.
    if (!Cp932Codec::isAvailable())
        return Outcome::NoConverter;
    DocumentEditBox &box = m_documents.box();
    auto reader = std::make_shared<TextFileReader>(longPath);
    if (!reader->isOpen())
        return routeOtherFile(longPath);
    // A long file's lines are taken in while the rest is read; whatever
    // ends the open other than taking the text forgets them.
    const bool inPieces = box.beginTextPieces(reader->fileSize());
    auto forget = qScopeGuard([&box] { box.dropTextPieces(); });
    bool asked = false;
    while (!reader->atEnd()) {
        // A NUL never stands in a text the box could show; pictures and
        // other binary files nearly always hold one, which the Ctrl-Z test
        // alone would miss.
        if (!reader->readPiece() || reader->holdsNul())
            return routeOtherFile(longPath);
        if (!inPieces)
            continue;
        const QStringView lines = reader->takeLines();
        if (!lines.isEmpty())
            box.addTextPiece(m_documents.TabToSpace(lines.toString()));
        // A character takes at most two bytes, and nothing but the final
        // CR LF is ever taken off the text: once this much is read the text
        // is large for sure. The question then comes at once, the head
        // shows, and the rest is read apart from the window.
        if (!asked && !reader->atEnd() && reader->bytesRead() > 2 * SizeQuestionLimit + 8) {
            if (!askToEditLarge())
                return Outcome::Declined;
            asked = true;
            box.showTextHead(m_documents.TabToSpace(reader->decoded().toString()));
            forget.dismiss();
            readRestApart(std::move(reader), longPath, readOnlyMode);
            return Outcome::Opened;
        }
    }
    bool finalLineEnd = false;
    const bool cleanRead = reader->isValid();
    const DocumentText::WithLineEnds converted = DocumentText::toEditorLineEnds(
        m_documents.TabToSpace(reader->takeText(&finalLineEnd)), DocumentSettings::crLfCheck());

    const CommonText text;
    // Every character takes at least one byte, so only a short text needs
    // its bytes counted.
    const bool large =
        converted.text.size() > SizeQuestionLimit || text.GetTextByte(converted.text) > SizeQuestionLimit;
    if (large && !asked && !askToEditLarge())
        return Outcome::Declined;
    // The text and the document's values change as one: the window shows
    // the opened document once.
    DocumentState &state = m_documents.state();
    std::optional<DocumentState::Update> update(std::in_place, state);
    if (!m_documents.SetExpandedEditorText(converted.text, false))
        return Outcome::TooLarge;

    // A long text is still being laid out: the caret and the scroll place
    // wait for it, and the status bar says why moving keys wait too. Once
    // the user has typed meanwhile, the caret stays where the typing went.
    if (DocumentSettings::textScrollPos())
        box.whenTextLoaded([this, &state, longPath] {
            if (!state.isModified())
                restorePositions(longPath);
        });
    const QString opened = settle(longPath, readOnlyMode, converted.ends, finalLineEnd, cleanRead);
    update.reset();
    if (box.isLoadingText()) {
        DocumentWindow &window = m_documents.window();
        window.messageToStatusBar(kLoadingNotice);
        box.whenTextLoaded([&box, &window, opened] {
            window.messageToStatusBar(opened);
            box.refreshGutter();
        });
    }
    tellEncodingTrouble();
    return Outcome::Opened;
}

void DocumentOpener::readRestApart(std::shared_ptr<TextFileReader> reader, const QString &longPath,
                                   qint16 readOnlyMode)
{
    DocumentEditBox &box = m_documents.box();
    DocumentState &state = m_documents.state();
    DocumentWindow &window = m_documents.window();
    // What the reader finds, written on the worker and read here once it
    // is done with it.
    struct Found
    {
        bool notText = false;
        bool cleanRead = true;
        bool finalLineEnd = false;
        LineEnds ends;
    };
    auto found = std::make_shared<Found>();
    const std::function<QString(const QString &)> expandTabs = m_documents.tabExpansion();
    const bool convert = DocumentSettings::crLfCheck();
    const auto source = [reader, found, expandTabs, convert](QString &piece) {
        while (!reader->atEnd()) {
            if (!reader->readPiece() || reader->holdsNul()) {
                found->notText = true;
                return DocumentEditBox::TextRun::Failed;
            }
            const QStringView lines = reader->takeLines();
            if (!lines.isEmpty()) {
                piece = expandTabs(lines.toString());
                return DocumentEditBox::TextRun::Piece;
            }
        }
        found->cleanRead = reader->isValid();
        found->ends = DocumentText::lineEndsOf(reader->takeText(&found->finalLineEnd), convert);
        return DocumentEditBox::TextRun::End;
    };

    // The box takes typing on the head at once, as on the opened file.
    const bool wasLocked = state.isReadOnly();
    const bool wasModified = state.isModified();
    const CommonPaths paths;
    const bool locked = OpenedFileState::decide(
                            readOnlyMode, paths.IsFileAttribute(longPath, CommonPaths::FileAttributeReadOnly),
                            DocumentSettings::isOn(SettingId::ReadOnlyCheck))
                            .readOnly;
    setWriting(locked, false);
    box.focusMainText();
    window.messageToStatusBar(kLoadingNotice);

    box.readTextRest(
        source, [this, &state, &window, found, longPath, readOnlyMode, wasLocked, wasModified](bool whole) {
            if (!whole) {
                // The box holds the text it had; so does the document. The
                // loading notice goes.
                setWriting(wasLocked, wasModified);
                window.messageToStatusBar(QString());
                const Outcome outcome = found->notText ? routeOtherFile(longPath) : Outcome::TooLarge;
                const QString logText = actOn(outcome, longPath, longPath);
                if (!logText.isEmpty())
                    Documents::WriteErrorLog(logText, longPath);
                return;
            }
            // Once the user has typed meanwhile, the caret stays where the
            // typing went.
            if (DocumentSettings::textScrollPos() && !state.isModified())
                restorePositions(longPath);
            {
                const DocumentState::Update update(state);
                settle(longPath, readOnlyMode, found->ends, found->finalLineEnd, found->cleanRead);
            }
            m_documents.box().refreshGutter();
            tellEncodingTrouble();
        });
}

void DocumentOpener::setWriting(bool readOnly, bool modified)
{
    DocumentState &state = m_documents.state();
    const DocumentState::Update update(state);
    state.setReadOnly(readOnly);
    state.setModified(modified);
}

QString DocumentOpener::settle(const QString &longPath, qint16 readOnlyMode, const LineEnds &ends,
                               bool finalLineEnd, bool cleanRead)
{
    DocumentState &state = m_documents.state();
    // What was typed while the text was read stays a change of it.
    const bool typed = state.isModified();
    const QString notice = m_documents.SetOpenedFileState(longPath, readOnlyMode, ends, finalLineEnd);
    if (typed)
        state.setModified(true);
    Documents::RegisterRecentFile(longPath);
    // The undecodable bytes show as U+FFFD, which CP932 cannot hold, so
    // saving refuses until the user has mended them: the original bytes are
    // never replaced behind the user's back. The document state keeps the
    // trouble until a save or another document clears it.
    if (!cleanRead)
        state.setEncodingTrouble(
            QStringLiteral("ﾌｧｲﾙ \"%1\" には Shift_JIS (CP932) として読めないﾊﾞｲﾄがあります").arg(longPath) +
            kCrLf + QStringLiteral("読めない部分は \uFFFD で表示しています") + kCrLf + kCrLf +
            QStringLiteral("\uFFFD を書き直すまで このﾌｧｲﾙは保存できません"));
    return notice;
}

void DocumentOpener::tellEncodingTrouble()
{
    const QString trouble = m_documents.state().encodingTrouble();
    if (trouble.isEmpty())
        return;
    DocumentUser &user = m_documents.user();
    MessageRequest notice;
    notice.text = trouble;
    notice.title = QStringLiteral("開く ") + user.programTitle();
    notice.icon = MessageIcon::Warning;
    user.messageBox(notice);
}

bool DocumentOpener::askToEditLarge()
{
    DocumentUser &user = m_documents.user();
    const QString title = user.programTitle();
    MessageRequest question;
    question.text = QStringLiteral("32KB以上のﾃｷｽﾄが貼り付けられようとしています") + kCrLf + title +
                    QStringLiteral(" は 32KB以上のﾃｷｽﾄを編集する事を推奨していません") + kCrLf + kCrLf +
                    QStringLiteral("そのまま作業を進めますか？");
    question.title = title;
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Warning;
    question.defaultAnswer = MessageAnswer::No;
    return user.messageBox(question) == MessageAnswer::Yes;
}

DocumentOpener::Outcome DocumentOpener::routeOtherFile(const QString &longPath)
{
    DocumentFileRouter &router = m_documents.fileRouter();
    if (router.isPictureExtension(CommonPaths().CFile(longPath, 2).toUpper()))
        return Outcome::Picture;
    if (DocumentSettings::fileArcOpen() && router.archiveKind(longPath) != 0)
        return Outcome::Archive;
    // Sound files play in the file information window rather than going
    // to whatever program the desktop associates with them.
    if (router.isSoundFile(longPath))
        return Outcome::Sound;
    return Outcome::NotText;
}

void DocumentOpener::restorePositions(const QString &longPath)
{
    DocumentEditBox &box = m_documents.box();
    const auto stored = [&longPath](const QString &section) {
        return VbRuntime::toInt32(DocumentSettings::documentValue(section, longPath, QStringLiteral("0")), 0);
    };
    box.setHorizontalScroll(stored(QStringLiteral("HScrollPos")));
    box.setVerticalScroll(stored(QStringLiteral("VScrollPos")));
    box.setSelection(stored(QStringLiteral("SelStartPos")), 0);
}

bool DocumentOpener::askOkCancel(const QString &text, const QString &title)
{
    MessageRequest question;
    question.text = text;
    question.title = title;
    question.buttons = MessageButtons::OkCancel;
    question.icon = MessageIcon::Warning;
    return m_documents.user().messageBox(question) == MessageAnswer::Ok;
}

QString DocumentOpener::actOn(Outcome outcome, const QString &path, const QString &longPath)
{
    DocumentUser &user = m_documents.user();
    DocumentFileRouter &router = m_documents.fileRouter();
    const QString title = user.programTitle();
    const QString openTitle = QStringLiteral("開く ") + title;
    switch (outcome) {
    case Outcome::Opened:
    case Outcome::Declined:
        return QString();
    case Outcome::NothingToOpen: {
        MessageRequest box;
        box.title = QStringLiteral("FileName = NULL  ") + title;
        box.text = QStringLiteral("開くﾃﾞｰﾀがありません") + kCrLf +
                   QStringLiteral("開きたいﾌｧｲﾙ名を指定してください");
        user.messageBox(box);
        return QStringLiteral("開くﾃﾞｰﾀがありません");
    }
    case Outcome::Missing: {
        MessageRequest box;
        box.title = openTitle;
        box.text = QStringLiteral("ﾌｧｲﾙ \"") + path + QStringLiteral("\" が見付かりません");
        user.messageBox(box);
        return box.text;
    }
    case Outcome::Folder:
        m_documents.ShowOpenDialog(longPath);
        return QString();
    case Outcome::TooLarge: {
        const CommonPaths paths;
        const QString wordPath = DocumentSettings::value(SettingId::Path_WordPath);
        const QString text =
            QLatin1Char('"') + paths.GetShortPath(longPath) + QLatin1Char('"') + kCrLf + kCrLf +
            QStringLiteral("ｻｲｽﾞが大きすぎます(") + QString::number(QFileInfo(longPath).size()) +
            QStringLiteral("ﾊﾞｲﾄ)") + kCrLf + QStringLiteral("『") + title +
            QStringLiteral("』は安全のため 30～60KB以上のﾌｧｲﾙは開けません") + kCrLf + kCrLf +
            QLatin1Char('"') + paths.CFile(wordPath, 1) + QLatin1Char('"') + QStringLiteral("で開きますか?");
        // The path is one argument of its own, so no character in a file
        // name can change what the program is asked to do.
        if (askOkCancel(text, openTitle))
            router.startProgram(wordPath, {longPath});
        return QStringLiteral("ｻｲｽﾞが大きすぎます");
    }
    case Outcome::Picture:
        router.startProgram(Folders::programFolder() + QStringLiteral("/Kestrow"), {longPath});
        return QStringLiteral("ｲﾒｰｼﾞを開きます");
    case Outcome::Archive:
        router.showArchiveWindow(longPath);
        return QString();
    case Outcome::Sound:
        router.showSoundWindow(longPath);
        return QString();
    case Outcome::NotText: {
        // A sound file the player refuses is named with the reason it has.
        QString reason = router.soundFileRefusal(longPath);
        if (reason.isEmpty())
            reason = QStringLiteral("不明な理由でﾌｧｲﾙが開けません") + kCrLf + kCrLf +
                     QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ以外の可能性があります");
        const QString text = reason + kCrLf + kCrLf + QStringLiteral("ﾌｧｲﾙを関連付けて開きますか");
        if (!askOkCancel(text, openTitle))
            return QStringLiteral("『") + title + QStringLiteral("』では開けません");
        if (router.openWithAssociatedProgram(path))
            return QStringLiteral("不明ﾌｧｲﾙを関連付けて開きます");
        // A program file is never run from here, and the desktop may have
        // no program for the file: the user and the log hear so.
        MessageRequest box;
        box.title = openTitle;
        box.text = QStringLiteral("ﾌｧｲﾙを関連付けて開けませんでした") + kCrLf + kCrLf +
                   QStringLiteral("・実行できるﾌｧｲﾙは開きません") + kCrLf +
                   QStringLiteral("・関連付けられたﾌﾟﾛｸﾞﾗﾑがありません");
        box.icon = MessageIcon::Warning;
        user.messageBox(box);
        return QStringLiteral("ﾌｧｲﾙを関連付けて開けませんでした");
    }
    case Outcome::NoConverter: {
        MessageRequest box;
        box.title = openTitle;
        box.text = QStringLiteral("ﾌｧｲﾙ \"") + longPath + QStringLiteral("\" を開けません") + kCrLf + kCrLf +
                   noConverterReason();
        box.icon = MessageIcon::Critical;
        user.messageBox(box);
        return QStringLiteral("CP932 の変換表がないため開けません");
    }
    }
    return QString();
}
