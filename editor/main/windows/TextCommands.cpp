/*
 * Connects the editing, conversion, bracket, line end and text slot commands to the main text box.
 * The constructor binds each command to a small handler, and the handlers work on the box, the
 * document state or the settings. Slot commands go through a slot store keyed by the document's
 * path, and SlotSaveEdit_Click() copies the store's state into the menu captions and m_slotFiles.
 * The two mark functions only bring ticks and captions in line with the current setting and
 * document.
 */
#include "TextCommands.h"

#include "Commands.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "Folders.h"
#include "MainDocumentHost.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "MainTextEvents.h"
#include "TextSlots.h"

#include <QAction>
#include <QKeyEvent>

namespace {

constexpr char32_t TabCode = 9;
constexpr char32_t CtrlBackspaceCode = 127;

TextSlots slotStore()
{
    return TextSlots(Folders::programFolder() + QStringLiteral("/SlotSave"));
}

QString slotText(const char *prefix, int n, const char *suffix)
{
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

} // namespace

TextCommands::TextCommands(QWidget *window, EditControl *mainText, Commands &commands,
                           MainStatusBar &statusBar, MainSettings &settings, Documents &documents,
                           MainDocumentHost &documentHost, MainTextEvents &events, QAction *lineEnds)
    : QObject(window), m_commands(commands), m_statusBar(statusBar), m_settings(settings),
      m_documents(documents), m_documentHost(documentHost), m_events(events), m_lineEnds(lineEnds),
      m_box(mainText)
{
    bindEditing();
    bindSlots();
    // The filter sees key events before the box does, which is what lets it withhold them.
    m_box->installEventFilter(this);
}

bool TextCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The slot shortcuts are Ctrl with a digit of the main keyboard only;
    // Ctrl with a keypad digit does nothing at all: the box claims it from
    // the shortcuts and then drops it, as an edit control makes no
    // character of it.
    const QEvent::Type type = event->type();
    // Qt offers a key as ShortcutOverride first. Accepting that keeps it from the shortcuts and
    // brings it back as a KeyPress, so both types are handled here.
    if (watched == m_box && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers are compared exactly: Ctrl+Shift with a keypad digit is not caught and
        // takes the normal way.
        if (key->modifiers() == (Qt::ControlModifier | Qt::KeypadModifier) && key->key() >= Qt::Key_0 &&
            key->key() <= Qt::Key_9) {
            event->accept();
            return true;
        }
        // Shift+Del is the Tools menu's unload command, which the box would
        // otherwise claim as Cut: the box lets the menu have it, and never
        // cuts with it when the menu did not take it.
        if (key->modifiers() == Qt::ShiftModifier && key->key() == Qt::Key_Delete) {
            // Returning true keeps the box from accepting the override, and the ignored event
            // stays free for the menu shortcut.
            if (type == QEvent::ShortcutOverride)
                event->ignore();
            else
                event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TextCommands::bindEditing()
{
    Commands &c = m_commands;
    using C = CommandId;
    c.bind(C::Undo, this, [this] { m_box->undo(); });
    c.bind(C::Cut, this, [this] { m_box->cut(); });
    c.bind(C::Copy, this, [this] { m_box->copy(); });
    c.bind(C::Paste, this, [this] { m_box->paste(); });
    c.bind(C::Delete, this, [this] { m_box->deleteSelection(); });
    c.bind(C::SelectAll, this, [this] { m_box->selectAll(); });
    c.bind(C::SelectLine, this, [this] { EditBoxUtilities::SelectCurrentLine(m_box); });

    // The position in this list is the index HighEdit_Click() receives. The two FreeIndent entries
    // hold places 2 and 3, so that ToUpperCase stays at 4.
    const C highEdit[] = {C::IndentMore,         C::IndentLess,        C::FreeIndent,  C::FreeIndent,
                          C::ToUpperCase,        C::ToLowerCase,       C::ToFullWidth, C::ToHalfWidth,
                          C::HiraganaToKatakana, C::KatakanaToHiragana};
    for (int i = 0; i < 10; ++i) {
        // Free indent opens a window of its own, bound where it is built.
        if (highEdit[i] != C::FreeIndent)
            c.bind(highEdit[i], this, [this, i] { HighEdit_Click(i); });
    }
    // Relies on the bracket commands following BracketKagi in the enum without a gap, in the order
    // of the bracket table.
    for (int i = 0; i < TextConversions::bracketCount(); ++i)
        c.bind(CommandId(int(C::BracketKagi) + i), this, [this, i] { KakkoMenu_Click(i); });
    c.bind(C::BracketsFullWidth, this, [this] { KakkoFSet_Click(0); });
    c.bind(C::BracketsHalfWidth, this, [this] { KakkoFSet_Click(1); });
    const C lineEnds[] = {C::LineEndCrLf, C::LineEndCr, C::LineEndLf};
    for (int i = 0; i < 3; ++i)
        c.bind(lineEnds[i], this, [this, i] { LineCode_Click(i); });
    for (const C mark :
         {C::BracketsFullWidth, C::BracketsHalfWidth, C::LineEndCrLf, C::LineEndCr, C::LineEndLf})
        c.action(mark)->setCheckable(true);
}

void TextCommands::bindSlots()
{
    Commands &c = m_commands;
    // Each slot has three commands: save, load and choose. The load command's condition reads
    // m_slotFiles when it is asked, so it follows later changes without a new binding.
    for (int n = 0; n < TextSlots::count(); ++n) {
        c.bind(*CommandTable::slotSave(n), this, [this, n] { SaveSlot_Click(n); });
        c.bind(
            *CommandTable::slotLoad(n), this, [this, n] { LoadSlot_Click(n); },
            [this, n] { return m_slotFiles[std::size_t(n)]; });
        QAction *choice = c.action(*CommandTable::slotChoose(n));
        choice->setCheckable(true);
        c.bind(*CommandTable::slotChoose(n), this, [this, n] { Slot_Click(n); });
    }
    c.bind(CommandId::SlotSaveDefault, this, [this] { DefSlotSave_Click(); });
    c.bind(CommandId::SlotLoadDefault, this, [this] { DefSlotLoad_Click(); });
    // Comes after the bindings, to give the slot items their first captions and fill m_slotFiles.
    SlotSaveEdit_Click();
}

void TextCommands::HighEdit_Click(int index)
{
    if (m_documentHost.document().isReadOnly())
        return;
    // Items 4 to 9 are the conversions in the order of their kinds.
    constexpr int firstConversion = 4;
    if (index >= firstConversion &&
        index <= firstConversion + int(TextConversions::Kind::KatakanaToHiragana)) {
        // Index 4 gives kind 0 and index 9 gives kind 5, so the menu order and the Kind enum must
        // be changed together.
        convertSelection(TextConversions::Kind(index - firstConversion));
        return;
    }
    switch (index) {
    case 0:
    case 1: {
        // As if the key had been typed: the key rules decide what happens.
        m_box->setKeyMark(9);
        // More indent sends a tab (9), less indent sends 127.
        char32_t code = index == 0 ? TabCode : CtrlBackspaceCode;
        m_events.keyPress(code);
        break;
    }
    default:
        break;
    }
}

void TextCommands::convertSelection(TextConversions::Kind kind)
{
    const QString selected = m_box->selText();
    if (selected.isEmpty())
        return;
    const QString converted = TextConversions::convert(selected, kind);
    // A conversion that changes nothing makes no edit, so the document is not touched for it.
    if (converted != selected)
        EditBoxUtilities::InsertEditText(m_documents, m_box, converted, false, true);
}

void TextCommands::KakkoMenu_Click(int index)
{
    if (m_documentHost.document().isReadOnly())
        return;
    // "0" stands for full width and matches the index that KakkoFSet_Click() stores for that item.
    const bool fullWidth = MainSettingKeys(m_settings).text(SettingId::KAKKO_HorZ) == QLatin1String("0");
    const auto [open, close] = TextConversions::bracketPair(index, fullWidth);
    if (open.isEmpty())
        return;
    // With nothing selected this inserts an empty pair; otherwise the selection ends up between
    // the brackets.
    EditBoxUtilities::InsertEditText(m_documents, m_box, open + m_box->selText() + close, false, true);
}

void TextCommands::KakkoFSet_Click(int index)
{
    // Only the setting changes here; markBracketWidth() turns it into the two ticks.
    MainSettingKeys(m_settings).writeInt(SettingId::KAKKO_HorZ, index);
}

void TextCommands::LineCode_Click(int index)
{
    static const LineEnd kinds[] = {LineEnd::CrLf, LineEnd::Cr, LineEnd::Lf};
    if (index < 0 || index > 2)
        return;
    // One change: the file no longer matches what the box shows as saved,
    // and the box follows the state's modified flag.
    DocumentState &document = m_documentHost.document();
    // Declared before both changes and alive until the function returns, so the line end and the
    // flag fall within the same update.
    const DocumentState::Update update(document);
    document.setLineEnd(kinds[index]);
    document.setModified(true);
}

void TextCommands::markBracketWidth()
{
    const bool fullWidth = MainSettingKeys(m_settings).number(SettingId::KAKKO_HorZ) == 0;
    Commands &c = m_commands;
    c.action(CommandId::BracketsFullWidth)->setChecked(fullWidth);
    c.action(CommandId::BracketsHalfWidth)->setChecked(!fullWidth);
}

// Ticks exactly the item of the document's line end, and repeats the kind in the parent caption so
// it can be read without opening the submenu.
void TextCommands::markLineEnd()
{
    const LineEnd kind = m_documentHost.document().lineEnd();
    Commands &c = m_commands;
    c.action(CommandId::LineEndCrLf)->setChecked(kind == LineEnd::CrLf);
    c.action(CommandId::LineEndCr)->setChecked(kind == LineEnd::Cr);
    c.action(CommandId::LineEndLf)->setChecked(kind == LineEnd::Lf);
    const QString shown = kind == LineEnd::CrLf ? QStringLiteral("CR + LF") : LineEnds::text(kind);
    m_lineEnds->setText(QStringLiteral("改行ｺｰﾄﾞ  [%1]").arg(shown));
}

int TextCommands::defaultSlot() const
{
    return TextSlots::defaultSlot(MainSettingKeys(m_settings).text(SettingId::SaveSlot));
}

// The notice reads "Slot(3).Save" on success and "Error - Slot(3).Save" on failure, followed by
// the store's reason if it gave one. Captions are read again only after a success.
void TextCommands::SaveSlot_Click(int n)
{
    QString refusal;
    const bool saved = slotStore().save(m_documentHost.documentPath(), n, m_box->text(), &refusal);
    QString message = slotText(saved ? "Slot(" : "Error - Slot(", n, ").Save");
    if (!refusal.isEmpty())
        message += QStringLiteral("  ") + refusal;
    m_statusBar.notice(message);
    if (saved)
        SlotSaveEdit_Click();
}

void TextCommands::LoadSlot_Click(int n)
{
    const std::optional<QString> text = slotStore().load(m_documentHost.documentPath(), n);
    // An unreadable slot and a read-only document end in the same notice, and the box keeps its
    // text.
    if (!text || m_documentHost.document().isReadOnly()) {
        m_statusBar.notice(slotText("Error - Slot(", n, ").Load"));
        return;
    }
    // One undoable replacement: the document keeps its path and counts as
    // changed, since the box no longer holds what the file holds.
    m_box->select(0, m_box->textLength());
    m_box->setSelText(*text);
    m_box->select(0, 0);
    m_statusBar.notice(slotText("Slot(", n, ").Load"));
}

void TextCommands::Slot_Click(int n)
{
    for (int i = 0; i < TextSlots::count(); ++i)
        m_commands.action(*CommandTable::slotChoose(i))->setChecked(false);
    // defaultSlot() reads this setting at each use, so the next default save or load already goes
    // to slot n.
    MainSettingKeys(m_settings).writeInt(SettingId::SaveSlot, n);
    m_statusBar.notice(slotText("Slot(", n, ").Change"));
}

void TextCommands::DefSlotSave_Click()
{
    SaveSlot_Click(defaultSlot());
}

void TextCommands::DefSlotLoad_Click()
{
    LoadSlot_Click(defaultSlot());
}

// Captions depend on the document's path as well as on the slot files, so this has to run again
// after either changes.
void TextCommands::SlotSaveEdit_Click()
{
    const TextSlots store = slotStore();
    for (int n = 0; n < TextSlots::count(); ++n) {
        const QString caption = store.caption(m_documentHost.documentPath(), n);
        // A caption ending in twelve dashes marks an empty slot. The dashes must match what the
        // store writes, or empty slots would count as filled.
        m_slotFiles[std::size_t(n)] = !caption.endsWith(QStringLiteral("------------"));
        m_commands.action(*CommandTable::slotSave(n))->setText(caption);
        m_commands.action(*CommandTable::slotLoad(n))->setText(caption);
    }
    // Requested after the loop, when every flag that the load conditions read is up to date.
    m_commands.schedulePrepare();
}
