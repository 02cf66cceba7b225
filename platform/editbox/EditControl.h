#pragma once

#include "TextDocumentLoader.h"

#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <vector>

class EditControlHandler;

// A multi-line editing box that presents the view of a Windows edit control
// over QPlainTextEdit: the text holds CR LF line breaks, and every offset
// (selection start and length, caret, line starts and lengths) counts a CR LF
// as two UTF-16 units (see CrLfText). Lines never wrap, and only plain text
// goes in.
//
// Whatever enters the box (set, inserted, typed, pasted or dropped) is
// normalised first: every lone CR, lone LF and Unicode line or paragraph
// separator becomes CR LF, so that text() gives back exactly the CR LF form.
// Use text(), setText() and setSelText() rather than the base class's
// toPlainText(), setPlainText() and insertPlainText(), which count and store
// line breaks their own way.
//
// Every character, whether a key typed it or the program sent it with
// sendChar(), takes the same road: the handler's boxKeyPress() may change or
// drop it, then the box types it. Only a real key also reaches boxKeyDown()
// first, which lets the owner tell the two apart.
class EditControl : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EditControl(QWidget *parent = nullptr);
    ~EditControl() override;

    // The whole text with CR LF line breaks. O(length).
    QString text() const;
    // Replaces the whole text (normalised); the caret goes to the start, the
    // undo history is emptied and the box counts as not modified. Allowed on a
    // read-only box.
    void setText(const QString &text);
    // Length of text() in offsets, without building it.
    int textLength() const;

    // Replaces the whole text as setText does, for a long text: the box
    // shows the text's first lines at once while the whole text is laid
    // into a document of its own on another thread, which then takes the
    // first lines' place, which textLoaded() tells. Meanwhile keys that
    // type or delete a character, and clicks, work on the first lines at
    // once, and whatever they changed there is carried into the whole text
    // with the caret; other keys and input-method events are held, with all
    // input after them, and handed to the box afterwards, in their order.
    // Program calls that read the whole text (text(), textLength()) or
    // change the text, the selection or the scroll place wait for the whole
    // text first; the line and offset queries answer for the lines shown.
    // setText(), another load or destroying the box cancel a load in
    // progress. Taking the whole text is no edit: the box's signals stay
    // silent.
    void setTextInBackground(const QString &text);
    // A long text that is still being read, in runs of whole lines (each
    // ends after a line feed, but the last): they are taken in as they come
    // while the box goes on showing what it shows, and the next
    // setTextInBackground() takes them for the text it is given, which must
    // hold the same lines (line ends may differ in form), or
    // readRestInBackground() goes on with them. setText() or dropPieces()
    // forget them; beginning anew also cancels a load in progress.
    void beginPieces();
    void addPiece(const QString &piece);
    void dropPieces();
    // Shows the first lines of the text being read in pieces at once, as a
    // load shows them (read-only), before the rest is read; `head` is the
    // text's start as far as it is read. The box's own text stays aside,
    // unchanged, until setTextInBackground() takes the pieces; it comes
    // back when the pieces are forgotten.
    void showPiecesHead(const QString &head);
    // After showPiecesHead(): the rest of the text comes from `source`,
    // called on the loading thread for each next run of whole lines, so
    // that the window's thread is free while the file is read. The box
    // loads as setTextInBackground() has it load, the head shown being the
    // first lines; textLoaded() follows once the source gives its end. If
    // it fails instead, the box's own text comes back (unchanged, with
    // whatever was typed on the head lost) and textDropped() tells so. Only
    // the source's step that is under way when the load is cancelled still
    // runs; the source goes with the load.
    using Source = std::function<TextDocumentLoader::Step(QString &piece)>;
    void readRestInBackground(Source source);
    // True while a text is being laid out.
    bool isLoading() const { return m_loader != nullptr; }
    // Counts the loads started, which tells one load's textLoaded() from
    // another's.
    quint64 loadNumber() const { return m_loadNumber; }
    // Puts the rest of a load in progress in at once.
    void finishLoading();

    // Offset of the selection's start (the caret when nothing is selected).
    int selStart() const;
    // Puts the caret at the offset (clamped into the text) with nothing selected.
    void setSelStart(int offset);
    // Number of offsets selected.
    int selLength() const;
    // Selects `length` offsets from the current selection start; the caret
    // goes to the end of the selection.
    void setSelLength(int length);
    // Selects `length` offsets from `start` (both clamped into the text), the
    // caret at the end. A selection never splits a CR LF: a start between CR
    // and LF moves to the CR, an end there moves past the LF.
    void select(int start, int length);
    // Offset of the caret (the moving end of a selection).
    int caretOffset() const;

    // The selected text with CR LF line breaks.
    QString selText() const;
    // Replaces the selection by the text (normalised) as one undo step and
    // puts the caret right after it, nothing selected, scrolled into view.
    // This is the program's own insertion: it works on a read-only box too.
    void setSelText(const QString &text);
    // Deletes the selection as one undo step; nothing happens on a read-only box.
    void deleteSelection();

    // 0-based line holding the offset; a negative offset asks for the line of
    // the selection's start. An offset at or inside a CR LF belongs to the
    // line that the pair ends; one beyond the text to the last line.
    int lineFromChar(int offset = -1) const;
    // Offset of the first character of a 0-based line; a negative line asks
    // for the caret's line; -1 for a line beyond the last.
    int lineIndex(int line = -1) const;
    // Length without CR LF of the line holding the offset, 0 beyond the text.
    // A negative offset asks for the number of unselected characters on the
    // lines that the selection touches (the caret line's length without one).
    int lineLength(int offset = -1) const;
    // Number of lines: an empty text has one, and a text ending in CR LF has
    // an empty last line.
    int lineCount() const;
    // Text of a 0-based line without its CR LF; "" for a line that does not exist.
    QString lineText(int line) const;

    // Index of the topmost visible line.
    int firstVisibleLine() const;
    // Scrolls so that the line is the topmost visible one, as far as the
    // scroll range allows.
    void setFirstVisibleLine(int line);
    // Scrolls by a number of lines (negative: upwards).
    void scrollLines(int count);
    // Number of whole lines that the text area shows.
    int visibleLineCount() const;
    // Height in pixels of one line of text.
    int lineHeight() const;
    // How far the text is scrolled to the left, in pixels.
    int horizontalScrollOffset() const;
    // Scrolls the caret into view.
    void scrollCaret();

    // Caret rectangle in the text area's (viewport's) coordinates; it lies
    // above or left of (0, 0) when the caret is scrolled out that way.
    QRect caretRect() const;
    // Caret rectangle in the box widget's own coordinates.
    QRect caretWidgetRect() const;
    // Caret rectangle in global screen coordinates (pixels).
    QRect caretGlobalRect() const;
    // Rectangle a caret at the offset would take, in viewport coordinates.
    QRect offsetRect(int offset) const;
    // Rectangle of a 0-based line in viewport coordinates; empty for a line
    // that does not exist.
    QRect lineRect(int line) const;
    // Rectangle a caret would take at the end of a 0-based line, after the
    // input method's composition when the line shows one; empty for a line
    // that does not exist.
    QRect lineEndRect(int line) const;

    // True when the text was changed since setText() or setModified(false).
    bool isModified() const;
    void setModified(bool modified);
    // A read-only box keeps its caret and keyboard selection but types,
    // pastes, cuts and deletes nothing. Program calls (setText, setSelText)
    // still change it.
    void setReadOnly(bool readOnly);
    // The state asked for with setReadOnly (a box loading its text refuses
    // input whatever this says).
    bool isReadOnly() const { return m_readOnly; }
    // True when undo() has something to undo.
    bool canUndo() const;

    // Types one character as the keyboard would: printable characters and
    // Tab replace the selection, 13 (and 10) insert CR LF, 8 deletes the
    // selection or the character before the caret (a CR LF or a surrogate
    // pair as one); other control characters type nothing. It passes through
    // boxKeyPress() like a typed key, but never through boxKeyDown(). A
    // read-only box types nothing.
    void sendChar(char32_t code);
    void sendChar(QChar c) { sendChar(char32_t(c.unicode())); }

    // Tab stops every `dialogUnits` quarters of the font's average character
    // width (the default, 32, is eight characters).
    void setTabStops(int dialogUnits);

    // The owner told of keys, mouse and (while subclassed) paste and paint.
    // Not owned; nullptr for none.
    void setHandler(EditControlHandler *handler);
    EditControlHandler *handler() const { return m_handler; }

    // Switches the owner's interception on or off; switching to the state
    // that is already on is harmless.
    void setSubclassed(bool on);
    bool isSubclassed() const { return m_subclassed; }

    // The owner's mark of the last key the box took; its key handling reads
    // it back to tell a typed key from one the program sent.
    int keyMark() const { return m_keyMark; }
    void setKeyMark(int mark) { m_keyMark = mark; }

    // Repaints the text and, while subclassed, asks the handler to repaint
    // whatever it draws with it (line-number gutter, marks).
    void refreshGutter();

signals:
    // A text given to setTextInBackground() now stands in the box whole.
    void textLoaded();
    // The text being read by readRestInBackground() could not be had: the
    // box holds its own text again.
    void textDropped();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void typeChar(char32_t code);
    void applyChar(char32_t code);
    bool handlerTakesMouse(QMouseEvent *event);
    EditControlHandler *subclassHandler() const;
    void applyTabStops();
    int offsetOfPosition(int position) const;
    int positionOfOffset(int offset, bool roundUp = false) const;
    void cancelLoading();
    void bringBackOwnText();
    void completeLoading();
    void swapInDocument(QTextDocument *whole);
    QString firstScreen(const QString &text) const;
    void showLoading();
    std::unique_ptr<TextDocumentLoader> newLoader();
    bool holdsInput(QObject *target, QEvent *event);
    static bool goesToTheHead(const QEvent *event);
    void carryHeadEdits(const QString &after, QTextDocument *whole);
    void waitForWholeText() const;

    struct HeldEvent
    {
        QObject *target;
        std::unique_ptr<QEvent> event;
    };

    EditControlHandler *m_handler = nullptr;
    bool m_subclassed = false;
    int m_keyMark = 0;
    bool m_dropping = false;
    int m_tabStopUnits = 32;
    bool m_readOnly = false;
    quint64 m_loadNumber = 0;
    std::unique_ptr<TextDocumentLoader> m_loader;
    std::unique_ptr<TextDocumentLoader> m_pieces; // a text still being read
    QTextDocument *m_aside = nullptr;             // the box's text while a head is shown
    // Claims each loaded document's layout for the box (see TextDocumentLoader).
    QPlainTextEdit *m_claimer = nullptr;
    std::vector<HeldEvent> m_held; // input that came while loading
    QString m_headAsLoaded;        // the first lines shown while loading, as they came
};
