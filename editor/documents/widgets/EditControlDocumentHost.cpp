#include "EditControlDocumentHost.h"

#include "BusyPointer.h"
#include "ClassCommonDialogFile.h"
#include "DocumentMessageBox.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"

#include <QApplication>
#include <QInputDialog>
#include <QScrollBar>

#include <array>
#include <memory>

EditControlDocumentHost::EditControlDocumentHost(EditControl *box, QWidget *dialogOwner,
                                                 std::unique_ptr<DocumentFileRouter> router)
    : DocumentHost(std::move(router)), m_box(box), m_dialogOwner(dialogOwner)
{
    // Edits, and undoing them back to the saved text, come from the box;
    // the document state holds the answer. Whatever else makes the document
    // read-only, writable, changed or saved writes the state, and the box
    // follows.
    QObject::connect(box, &QPlainTextEdit::modificationChanged, &document(), &DocumentState::setModified);
    QObject::connect(&document(), &DocumentState::modifiedChanged, box, [box](bool modified) {
        if (box->isModified() != modified)
            box->setModified(modified);
    });
    QObject::connect(&document(), &DocumentState::readOnlyChanged, box, &EditControl::setReadOnly);
}

EditControlDocumentHost::~EditControlDocumentHost() = default;

void EditControlDocumentHost::setMessageBoxFunction(
    std::function<MessageAnswer(const MessageRequest &)> function)
{
    m_messageBox = std::move(function);
}

QString EditControlDocumentHost::editorText() const
{
    return m_box->text();
}

bool EditControlDocumentHost::replaceEditorText(const QString &text)
{
    if (text.size() >= LongestText)
        return false;
    // A long text is shown at once and laid out on another thread.
    if (text.size() >= BackgroundLoadSize)
        m_box->setTextInBackground(text);
    else
        m_box->setText(text);
    return true;
}

bool EditControlDocumentHost::beginTextPieces(qint64 bytes)
{
    // Every byte gives at most one character: a file this long can still
    // become a text too short for a load, which then drops the pieces.
    if (bytes < BackgroundLoadSize)
        return false;
    m_box->beginPieces();
    return true;
}

void EditControlDocumentHost::addTextPiece(const QString &piece)
{
    m_box->addPiece(piece);
}

void EditControlDocumentHost::dropTextPieces()
{
    m_box->dropPieces();
}

void EditControlDocumentHost::showTextHead(const QString &head)
{
    m_box->showPiecesHead(head);
}

void EditControlDocumentHost::readTextRest(TextSource source, std::function<void(bool whole)> done)
{
    // The runs so far are in the head's share of the text: a file is
    // shorter than the longest text whenever the head is shown.
    m_box->readRestInBackground([source = std::move(source), length = qsizetype(0)](QString &piece) mutable {
        switch (source(piece)) {
        case TextRun::Piece:
            // Refused as a whole text this long is refused.
            length += piece.size();
            return length < LongestText ? TextDocumentLoader::Step::Piece : TextDocumentLoader::Step::Failed;
        case TextRun::End:
            return TextDocumentLoader::Step::End;
        case TextRun::Failed:
            break;
        }
        return TextDocumentLoader::Step::Failed;
    });
    if (!m_box->isLoading()) {
        done(false);
        return;
    }
    // Whichever way this load ends, once; a load cancelled by another
    // never runs it.
    const quint64 load = m_box->loadNumber();
    auto ends = std::make_shared<std::array<QMetaObject::Connection, 2>>();
    const auto ended = [box = m_box, load, ends, done = std::move(done)](bool whole) {
        for (const QMetaObject::Connection &connection : *ends)
            QObject::disconnect(connection);
        if (box->loadNumber() == load)
            done(whole);
    };
    (*ends)[0] = QObject::connect(m_box, &EditControl::textLoaded, m_box, [ended] { ended(true); });
    (*ends)[1] = QObject::connect(m_box, &EditControl::textDropped, m_box, [ended] { ended(false); });
}

void EditControlDocumentHost::finishTextLoad()
{
    m_box->finishLoading();
}

bool EditControlDocumentHost::isLoadingText() const
{
    return m_box->isLoading();
}

void EditControlDocumentHost::whenTextLoaded(std::function<void()> work)
{
    if (!m_box->isLoading()) {
        work();
        return;
    }
    // Meant for this load only: a load cancelled by another never runs it.
    const quint64 load = m_box->loadNumber();
    QObject::connect(
        m_box, &EditControl::textLoaded, m_box,
        [box = m_box, load, work = std::move(work)] {
            if (box->loadNumber() == load)
                work();
        },
        Qt::SingleShotConnection);
}

int EditControlDocumentHost::selStart() const
{
    return m_box->selStart();
}

int EditControlDocumentHost::selLength() const
{
    return m_box->selLength();
}

void EditControlDocumentHost::setSelection(int start, int length)
{
    m_box->select(start, length);
}

int EditControlDocumentHost::horizontalScroll() const
{
    return m_box->horizontalScrollBar()->value();
}

void EditControlDocumentHost::setHorizontalScroll(int position)
{
    m_box->horizontalScrollBar()->setValue(position);
}

int EditControlDocumentHost::verticalScroll() const
{
    return m_box->firstVisibleLine();
}

void EditControlDocumentHost::setVerticalScroll(int position)
{
    m_box->setFirstVisibleLine(position);
}

int EditControlDocumentHost::imeMode() const
{
    return EditBoxUtilities::imeMode(m_box);
}

void EditControlDocumentHost::setImeMode(int mode)
{
    EditBoxUtilities::SetImeMode(m_box, mode);
}

void EditControlDocumentHost::focusMainText()
{
    m_box->setFocus();
    m_box->refreshGutter();
}

void EditControlDocumentHost::refreshGutter()
{
    m_box->refreshGutter();
}

void EditControlDocumentHost::setBusy(bool busy)
{
    if (busy)
        m_busy.push_back(std::make_unique<BusyPointer>());
    else if (!m_busy.empty())
        m_busy.pop_back();
}

MessageAnswer EditControlDocumentHost::messageBox(const MessageRequest &request)
{
    if (m_messageBox)
        return m_messageBox(request);
    return DocumentMessageBox::show(m_dialogOwner, request);
}

std::optional<QString> EditControlDocumentHost::inputBox(const QString &prompt, const QString &title,
                                                         const QString &proposal)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_dialogOwner, title, prompt, QLineEdit::Normal, proposal, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<FileDialogAnswer> EditControlDocumentHost::runFileDialog(const FileDialogRequest &request)
{
    ClassCommonDialogFile dialog;
    dialog.setOwnerhWnd(m_dialogOwner);
    dialog.setFilter(request.filter);
    dialog.setDialogTitle(request.title);
    dialog.setFlags(request.flags);
    dialog.setDirectoryName(request.folder);
    dialog.setFileName(request.fileName);
    dialog.setFilterIndex(request.filterIndex);
    if (!(request.save ? dialog.ShowSave() : dialog.ShowOpen()))
        return std::nullopt;
    return FileDialogAnswer{dialog.FileName(), dialog.FilterIndex(), dialog.ReadOnly() == 1};
}
