#include "EditControl.h"

#include "CrLfDocument.h"
#include "CrLfText.h"
#include "DocumentTextBuilder.h"
#include "EditControlHandler.h"
#include "InputMethodGuard.h"
#include "TextDocumentLoader.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

constexpr char32_t Backspace = 8;
constexpr char32_t Tab = 9;
constexpr char32_t LineFeed = 10;
constexpr char32_t Enter = 13;
constexpr char32_t Escape = 27;
constexpr char32_t CtrlBackslash = 28;
constexpr char32_t CtrlBackspace = 127;

bool isTypable(char32_t code)
{
    return code >= 0x20 && code != 0x7f;
}

// The characters that a key types, as the keyboard of the original platform
// produces them: Enter 13, Tab 9, Backspace 8, Ctrl+Backspace 127, Esc 27,
// Ctrl+\ 28, and the key's printable text. Empty for a key that types
// nothing (movement, Delete, Alt and Ctrl shortcuts); such keys keep the
// box's own handling.
QList<char32_t> charsOfKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::AltModifier)
        return {};
    const bool control = modifiers & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Enter};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {Tab};
    case Qt::Key_Backspace:
        return {control ? CtrlBackspace : Backspace};
    case Qt::Key_Escape:
        return {Escape};
    case Qt::Key_Backslash:
    case Qt::Key_yen:
        if (control)
            return {CtrlBackslash};
        break;
    default:
        break;
    }
    if (control)
        return {};
    const QList<uint> codes = event->text().toUcs4();
    QList<char32_t> typed;
    for (uint code : codes) {
        if (!isTypable(code))
            return {};
        typed.append(code);
    }
    return typed;
}

// The text as the text engine is given it. The engine itself takes CR LF, a
// lone CR or LF and the paragraph separator each as one block boundary; only
// the line separator, which it would keep inside a line, and the frame marks
// must be rewritten. Passing the rest unchanged spares a copy of texts of tens
// of megabytes.
QString engineForm(const QString &text)
{
    // Three vectorised searches beat one loop testing three characters.
    const bool rewrite =
        text.contains(QChar::LineSeparator) || text.contains(QChar(0xfdd0)) || text.contains(QChar(0xfdd1));
    return rewrite ? CrLfText::toDocument(text) : text;
}

// Puts `text` in place of the whole of `doc` and empties its history, as
// QTextDocument::setPlainText() does, but in one step rather than line by
// line (see DocumentTextBuilder).
void replaceWholeText(QTextDocument *doc, const QString &text)
{
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    DocumentTextBuilder builder(doc);
    builder.append(text);
    builder.finish();
    doc->setUndoRedoEnabled(undo);
}

QString textOfChar(char32_t code)
{
    // A lone surrogate stays one unit, so that a pair sent as two characters
    // joins up again in the text.
    if (code <= 0xffff)
        return QString(QChar(char16_t(code)));
    return QString::fromUcs4(&code, 1);
}

} // namespace

EditControl::EditControl(QWidget *parent) : QPlainTextEdit(parent)
{
    // Input methods commit some texts twice; wherever the box is used, the
    // repeat stays out of it.
    InputMethodGuard::install();
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    // Every line starts at the left edge, right-to-left text too, as in an
    // edit control; this also frees the layout from the text area's width.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    document()->setDefaultTextOption(option);
    applyTabStops();
}

EditControl::~EditControl()
{
    // Stops and joins the worker; the documents go with the box.
    m_loader.reset();
    m_pieces.reset();
}

QString EditControl::text() const
{
    waitForWholeText();
    return CrLfDocument::text(document());
}

void EditControl::waitForWholeText() const
{
    // Only the lines shown stand in the document while it loads.
    if (m_loader)
        const_cast<EditControl *>(this)->finishLoading();
}

// The first screen of a long text, twice over: a prefix of the text, so
// that every offset in it stays where it is once the whole text is in.
QString EditControl::firstScreen(const QString &text) const
{
    constexpr qsizetype kMostShown = 64 * 1024;
    const QString head = engineForm(text.left(kMostShown));
    const bool more = text.size() > kMostShown;
    const int lines = std::max(2 * visibleLineCount(), 100);
    qsizetype cut = std::min(head.size(), kMostShown);
    qsizetype lastEnd = -1;
    int found = 0;
    while (found < lines) {
        const qsizetype next = head.indexOf(u'\n', lastEnd + 1);
        if (next < 0 || next >= cut)
            break;
        lastEnd = next;
        ++found;
    }
    if (lastEnd >= 0 && (found == lines || cut < head.size() || more))
        cut = lastEnd;
    if (cut > 0 && cut < head.size() && head.at(cut - 1) == u'\r' && head.at(cut) == u'\n')
        --cut;
    return head.left(cut);
}

void EditControl::showLoading()
{
    QPlainTextEdit::setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void EditControl::setTextInBackground(const QString &text)
{
    cancelLoading();
    ++m_loadNumber;
    QTextDocument *doc = document();
    replaceWholeText(doc, firstScreen(text));
    setTextCursor(QTextCursor(doc));
    doc->setModified(false);
    m_headAsLoaded = doc->toRawText();

    if (m_pieces) {
        // The text was taken in while it was read.
        m_loader = std::move(m_pieces);
        delete std::exchange(m_aside, nullptr);
    } else {
        m_loader = newLoader();
        m_loader->addRest(text);
    }
    connect(m_loader.get(), &TextDocumentLoader::finished, this, &EditControl::completeLoading);
    m_loader->endPieces();
    showLoading();
}

void EditControl::showPiecesHead(const QString &head)
{
    if (!m_pieces || m_aside || m_loader)
        return;
    QTextDocument *own = document();
    auto *shown = new QTextDocument(this);
    shown->setDocumentLayout(new QPlainTextDocumentLayout(shown));
    shown->setDefaultFont(own->defaultFont());
    shown->setDocumentMargin(own->documentMargin());
    shown->setDefaultTextOption(own->defaultTextOption());
    shown->setUndoRedoEnabled(false);
    replaceWholeText(shown, firstScreen(head));
    // Made the box's child, the own document outlives the switch (the box
    // deletes a document of its own making when another takes its place).
    own->setParent(this);
    m_aside = own;
    {
        const QSignalBlocker quiet(this);
        setDocument(shown);
        setTextCursor(QTextCursor(shown));
    }
    showLoading();
    // The rest is read before the window's events run again: the screen
    // shows the head now, and the whole window, so that a question box
    // just closed over it leaves nothing behind meanwhile.
    window()->repaint();
}

std::unique_ptr<TextDocumentLoader> EditControl::newLoader()
{
    if (!m_claimer) {
        m_claimer = new QPlainTextEdit(this);
        m_claimer->hide();
    }
    return std::make_unique<TextDocumentLoader>(this, m_claimer, engineForm);
}

void EditControl::beginPieces()
{
    cancelLoading();
    dropPieces();
    m_pieces = newLoader();
}

void EditControl::addPiece(const QString &piece)
{
    if (m_pieces)
        m_pieces->addPiece(piece);
}

void EditControl::dropPieces()
{
    m_pieces.reset();
    // A load reading the rest keeps the own text aside until it ends.
    if (m_aside && !m_loader)
        bringBackOwnText();
}

void EditControl::bringBackOwnText()
{
    QTextDocument *head = document();
    {
        const QSignalBlocker quiet(this);
        setDocument(std::exchange(m_aside, nullptr));
    }
    delete head;
    setReadOnly(m_readOnly);
}

void EditControl::readRestInBackground(Source source)
{
    if (!m_pieces || !m_aside || m_loader)
        return;
    ++m_loadNumber;
    m_loader = std::move(m_pieces);
    // The head shown is the text's start: what is typed on it now is
    // carried into the whole text.
    document()->setModified(false);
    m_headAsLoaded = document()->toRawText();
    connect(m_loader.get(), &TextDocumentLoader::finished, this, &EditControl::completeLoading);
    m_loader->readRest(std::move(source));
    showLoading();
}

void EditControl::finishLoading()
{
    if (m_loader)
        m_loader->finishNow();
}

void EditControl::cancelLoading()
{
    if (!m_loader)
        return;
    m_loader.reset();
    m_held.clear();
    m_headAsLoaded.clear();
    // A text whose rest was being read never became the box's.
    if (m_aside)
        bringBackOwnText();
    setReadOnly(m_readOnly);
}

void EditControl::completeLoading()
{
    // The loader is the sender of the signal that brought us here.
    TextDocumentLoader *loader = m_loader.release();
    loader->deleteLater();
    if (loader->hasFailed()) {
        m_held.clear();
        m_headAsLoaded.clear();
        bringBackOwnText();
        emit textDropped();
        return;
    }
    delete std::exchange(m_aside, nullptr);
    swapInDocument(loader->takeDocument());
    setReadOnly(m_readOnly);
    emit textLoaded();
    // What the user did meanwhile, in its order, now on the whole text.
    std::vector<HeldEvent> held;
    held.swap(m_held);
    const InputMethodGuard::Replay replay;
    for (HeldEvent &item : held)
        QCoreApplication::sendEvent(item.target, item.event.get());
}

void EditControl::swapInDocument(QTextDocument *whole)
{
    QTextDocument *shown = document();
    // The box deletes the document it made itself; the later ones are ours.
    const bool ours = shown->parent() == this;
    // Only the scroll bars could move the lines shown meanwhile.
    const int top = firstVisibleLine();
    const int left = horizontalScrollBar()->value();
    // Typing and clicks meanwhile went to the first lines, which the whole
    // text starts with, so the caret's place means the same there.
    const int anchor = textCursor().anchor();
    const int caret = textCursor().position();
    const QString headNow = shown->toRawText();
    const bool modified = shown->isModified();
    {
        // Taking the whole text is no edit.
        const QSignalBlocker quiet(this);
        whole->setParent(this);
        if (whole->defaultFont() != shown->defaultFont())
            whole->setDefaultFont(shown->defaultFont());
        if (whole->defaultTextOption().tabStopDistance() != shown->defaultTextOption().tabStopDistance())
            whole->setDefaultTextOption(shown->defaultTextOption());
        setDocument(whole);
        whole->setUndoRedoEnabled(true);
        whole->setModified(false);
        carryHeadEdits(headNow, whole);
        whole->setModified(modified);
        QTextCursor cursor(whole);
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    if (ours)
        delete shown;
    setFirstVisibleLine(top);
    horizontalScrollBar()->setValue(left);
}

void EditControl::carryHeadEdits(const QString &after, QTextDocument *whole)
{
    // Whatever was typed meanwhile changed the first lines only: the one
    // span where they now differ from what was loaded goes into the whole
    // text, as one step to undo.
    const QString before = std::exchange(m_headAsLoaded, QString());
    if (after == before)
        return;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QTextCursor cursor(whole);
    cursor.setPosition(int(head));
    cursor.setPosition(int(before.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(after.sliced(head, after.size() - tail - head));
}

bool EditControl::holdsInput(QObject *target, QEvent *event)
{
    if (!m_loader)
        return false;
    if (m_held.empty() && goesToTheHead(event))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        m_held.push_back(HeldEvent{target, std::unique_ptr<QEvent>(event->clone())});
        event->accept();
        return true;
    case QEvent::Drop:
        // A drop's data lives only as long as the drag: the text is
        // finished first and the drop taken at once.
        finishLoading();
        return false;
    default:
        return false;
    }
}

bool EditControl::goesToTheHead(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Characters and the keys that type or delete one change the
        // first lines where the caret is, as they would the whole text;
        // moving keys and shortcuts mean the whole text and wait for it.
        const QList<char32_t> typed = charsOfKey(static_cast<const QKeyEvent *>(event));
        return !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](char32_t code) {
            return isTypable(code) || code == Tab || code == Enter || code == Backspace;
        });
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A click or a drag finds the same place in the first lines.
        return true;
    default:
        return false;
    }
}

bool EditControl::event(QEvent *event)
{
    if (holdsInput(this, event))
        return true;
    return QPlainTextEdit::event(event);
}

bool EditControl::viewportEvent(QEvent *event)
{
    if (holdsInput(viewport(), event))
        return true;
    return QPlainTextEdit::viewportEvent(event);
}

void EditControl::setText(const QString &text)
{
    cancelLoading();
    dropPieces();
    // Not the base class's fill: that one goes over the whole text a second
    // time to give it the character format it already has, a second or more
    // on a long text.
    QTextDocument *doc = document();
    replaceWholeText(doc, engineForm(text));
    setTextCursor(QTextCursor(doc));
    doc->setModified(false);
}

int EditControl::textLength() const
{
    waitForWholeText();
    return CrLfDocument::textLength(document());
}

int EditControl::offsetOfPosition(int position) const
{
    return CrLfDocument::offsetOfPosition(document(), position);
}

int EditControl::positionOfOffset(int offset, bool roundUp) const
{
    return CrLfDocument::positionOfOffset(document(), offset, roundUp);
}

int EditControl::selStart() const
{
    return offsetOfPosition(textCursor().selectionStart());
}

void EditControl::setSelStart(int offset)
{
    select(offset, 0);
}

int EditControl::selLength() const
{
    const QTextCursor cursor = textCursor();
    return offsetOfPosition(cursor.selectionEnd()) - offsetOfPosition(cursor.selectionStart());
}

void EditControl::setSelLength(int length)
{
    select(selStart(), length);
}

void EditControl::select(int start, int length)
{
    finishLoading();
    const int textEnd = textLength();
    start = std::clamp(start, 0, textEnd);
    const int startPosition = positionOfOffset(start);
    // Summed wide: a caller may ask for "everything" with a huge length.
    const int end = int(std::min<qint64>(qint64(start) + std::max(length, 0), textEnd));
    const int endPosition = length > 0 ? positionOfOffset(end, true) : startPosition;
    QTextCursor cursor = textCursor();
    cursor.setPosition(startPosition);
    cursor.setPosition(endPosition, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int EditControl::caretOffset() const
{
    return offsetOfPosition(textCursor().position());
}

QString EditControl::selText() const
{
    return CrLfText::fromDocument(textCursor().selectedText());
}

void EditControl::setSelText(const QString &text)
{
    finishLoading();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(engineForm(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void EditControl::deleteSelection()
{
    if (!isReadOnly())
        setSelText(QString());
}

int EditControl::lineFromChar(int offset) const
{
    if (offset < 0)
        return document()->findBlock(textCursor().selectionStart()).blockNumber();
    return CrLfDocument::lineFromChar(document(), offset);
}

int EditControl::lineIndex(int line) const
{
    if (line < 0)
        line = textCursor().blockNumber();
    return CrLfDocument::lineIndex(document(), line);
}

int EditControl::lineLength(int offset) const
{
    if (offset >= 0)
        return CrLfDocument::lineLength(document(), offset);
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const int lastEnd = last.position() + last.length() - 1;
    return (cursor.selectionStart() - first.position()) + (lastEnd - cursor.selectionEnd());
}

int EditControl::lineCount() const
{
    return CrLfDocument::lineCount(document());
}

QString EditControl::lineText(int line) const
{
    return CrLfDocument::lineText(document(), line);
}

int EditControl::firstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

void EditControl::setFirstVisibleLine(int line)
{
    finishLoading();
    // Without wrapping every block is one line, so the vertical scroll value
    // is the number of the topmost line.
    verticalScrollBar()->setValue(line);
}

void EditControl::scrollLines(int count)
{
    finishLoading();
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + count);
}

int EditControl::visibleLineCount() const
{
    return viewport()->height() / std::max(1, lineHeight());
}

int EditControl::lineHeight() const
{
    const int height = qRound(blockBoundingRect(document()->firstBlock()).height());
    return height > 0 ? height : fontMetrics().lineSpacing();
}

int EditControl::horizontalScrollOffset() const
{
    return horizontalScrollBar()->value();
}

void EditControl::scrollCaret()
{
    ensureCursorVisible();
}

QRect EditControl::caretRect() const
{
    return cursorRect();
}

QRect EditControl::caretWidgetRect() const
{
    const QRect rect = caretRect();
    return QRect(viewport()->mapTo(this, rect.topLeft()), rect.size());
}

QRect EditControl::caretGlobalRect() const
{
    const QRect rect = caretRect();
    return QRect(viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRect EditControl::offsetRect(int offset) const
{
    QTextCursor cursor(document());
    cursor.setPosition(positionOfOffset(offset));
    return cursorRect(cursor);
}

QRect EditControl::lineRect(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    if (line < 0 || !block.isValid())
        return QRect();
    return blockBoundingGeometry(block).translated(contentOffset()).toAlignedRect();
}

QRect EditControl::lineEndRect(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    if (line < 0 || !block.isValid())
        return QRect();
    const QRect plainEnd = offsetRect(lineIndex(line) + block.length() - 1);
    const QTextLayout *layout = block.layout();
    const int shown = layout ? int(layout->preeditAreaText().size()) : 0;
    if (shown == 0)
        return plainEnd;
    // The layout counts the composition among its characters; the offsets
    // of the box do not.
    const int end = block.length() - 1 + shown;
    const QTextLine textLine = layout->lineForTextPosition(end);
    if (!textLine.isValid())
        return plainEnd;
    const QPointF origin =
        blockBoundingGeometry(block).translated(contentOffset()).topLeft() + layout->position();
    return QRect(qRound(origin.x() + textLine.cursorToX(end)), plainEnd.top(), plainEnd.width(),
                 plainEnd.height());
}

bool EditControl::isModified() const
{
    return document()->isModified();
}

void EditControl::setModified(bool modified)
{
    document()->setModified(modified);
}

void EditControl::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    QPlainTextEdit::setReadOnly(readOnly || m_loader);
    // The base class would also take away the caret and keyboard selection,
    // which a read-only edit control keeps.
    if (readOnly || m_loader)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool EditControl::canUndo() const
{
    return document()->isUndoAvailable();
}

void EditControl::sendChar(char32_t code)
{
    finishLoading();
    typeChar(code);
}

void EditControl::typeChar(char32_t code)
{
    if (m_handler)
        m_handler->boxKeyPress(this, code);
    if (code == 0)
        return;
    applyChar(code);
    if (EditControlHandler *handler = subclassHandler())
        handler->boxCharDone(this, code);
}

void EditControl::applyChar(char32_t code)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    switch (code) {
    case Backspace:
        // One step back removes a whole line break or surrogate pair: the
        // document holds either as one position or joins the pair itself.
        if (cursor.hasSelection())
            cursor.removeSelectedText();
        else if (cursor.position() > 0)
            cursor.deletePreviousChar();
        break;
    case Enter:
    case LineFeed:
        cursor.insertText(QStringLiteral("\n"));
        break;
    default:
        if (code != Tab && !isTypable(code))
            return;
        cursor.insertText(textOfChar(code));
        break;
    }
    setTextCursor(cursor);
}

void EditControl::setTabStops(int dialogUnits)
{
    m_tabStopUnits = dialogUnits;
    applyTabStops();
}

void EditControl::applyTabStops()
{
    setTabStopDistance(QFontMetricsF(font()).averageCharWidth() * m_tabStopUnits / 4.0);
}

void EditControl::setHandler(EditControlHandler *handler)
{
    m_handler = handler;
}

void EditControl::setSubclassed(bool on)
{
    m_subclassed = on;
}

EditControlHandler *EditControl::subclassHandler() const
{
    return m_subclassed ? m_handler : nullptr;
}

void EditControl::refreshGutter()
{
    viewport()->update();
    if (EditControlHandler *handler = subclassHandler())
        handler->boxGutterRefresh(this);
}

void EditControl::keyPressEvent(QKeyEvent *event)
{
    const bool cancelled = m_handler && m_handler->boxKeyDown(this, event);
    if (!cancelled) {
        const QList<char32_t> typed = charsOfKey(event);
        if (typed.isEmpty()) {
            QPlainTextEdit::keyPressEvent(event);
        } else {
            for (char32_t code : typed)
                typeChar(code);
            // Esc types nothing: it goes on to the window, which may close.
            event->setAccepted(typed.constFirst() != Escape);
        }
    }
    if (EditControlHandler *handler = subclassHandler())
        handler->boxKeyDone(this, event);
}

void EditControl::keyReleaseEvent(QKeyEvent *event)
{
    if (m_handler)
        m_handler->boxKeyUp(this, event);
    QPlainTextEdit::keyReleaseEvent(event);
}

void EditControl::inputMethodEvent(QInputMethodEvent *event)
{
    // A composed text arrives as characters, as typed keys do, so that the
    // owner sees each of them; the pre-edit text stays with the base class.
    if (event->commitString().isEmpty() || event->replacementLength() != 0) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        const QList<uint> codes = event->commitString().toUcs4();
        for (uint code : codes)
            typeChar(code);
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        event->accept();
    }
    // The view follows the composition and the caret as it does typed keys,
    // whichever way the event went.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        ensureCursorVisible();
}

bool EditControl::handlerTakesMouse(QMouseEvent *event)
{
    EditControlHandler *handler = subclassHandler();
    return handler && handler->boxMouseEvent(this, event);
}

void EditControl::mousePressEvent(QMouseEvent *event)
{
    if (m_handler)
        m_handler->boxMouseDown(this, event);
    if (!handlerTakesMouse(event)) {
        QPlainTextEdit::mousePressEvent(event);
    }
}

void EditControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!handlerTakesMouse(event)) {
        QPlainTextEdit::mouseReleaseEvent(event);
    }
}

void EditControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!handlerTakesMouse(event))
        QPlainTextEdit::mouseMoveEvent(event);
}

void EditControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!handlerTakesMouse(event))
        QPlainTextEdit::mouseDoubleClickEvent(event);
}

void EditControl::contextMenuEvent(QContextMenuEvent *event)
{
    EditControlHandler *handler = subclassHandler();
    if (handler && handler->boxContextMenu(this, event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::contextMenuEvent(event);
}

void EditControl::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (EditControlHandler *handler = subclassHandler()) {
        QPainter painter(viewport());
        handler->boxPaint(this, painter, event->rect());
    }
}

void EditControl::dropEvent(QDropEvent *event)
{
    // Dropped text is inserted like pasted text, but it is not a paste.
    QScopedValueRollback dropping(m_dropping, true);
    QPlainTextEdit::dropEvent(event);
}

void EditControl::resizeEvent(QResizeEvent *event)
{
    // Lines never wrap and start at the left edge, so the width of the text
    // area changes no line. The base class would still lay every line out
    // anew on each change of width, keeping a layout object for every line:
    // seconds and hundreds of megabytes on a long text, paid again whenever
    // a scroll bar comes or goes or the window is resized.
    const QSize unchangedWidth(event->size().width(), event->oldSize().height());
    QResizeEvent heightOnly(event->size(), unchangedWidth);
    QPlainTextEdit::resizeEvent(&heightOnly);
}

void EditControl::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyTabStops();
}

bool EditControl::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

QMimeData *EditControl::createMimeDataFromSelection() const
{
    // Other Linux programs expect LF line ends; a paste turns them back into CR LF.
    auto *data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return data;
}

void EditControl::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly())
        return;
    const QString text = source->hasText() ? CrLfText::normalize(source->text()) : QString();
    EditControlHandler *handler = m_dropping ? nullptr : subclassHandler();
    if (handler && handler->boxPaste(this, text))
        return;
    if (!text.isEmpty())
        setSelText(text);
}
