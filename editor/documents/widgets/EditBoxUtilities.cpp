/*
 * Works on live widgets: it replaces and selects text in an editing box, sets a box's input-method
 * mode and colours, and keeps windows on top. Both insertion methods go through
 * replaceSelection(), and InsertEditText() then selects the result and may move the focus.
 * FormsTopMostRefresh() applies SetFormTopMostFor() window by window. The input-method mode is
 * stored on the widget itself, as a dynamic property that SetImeMode() writes and imeMode() reads.
 */
#include "EditBoxUtilities.h"

#include "ColorScheme.h"

#include "CrLfText.h"
#include "DocumentHost.h"
#include "Documents.h"
#include "DocumentText.h"
#include "EditControl.h"
#include "EditControlDocumentHost.h"
#include "ProcessList.h"

#include <QApplication>
#include <QFileInfo>
#include <QVariant>

namespace {

const char *const kImeModeProperty = "quorvelImeMode";

// Replaces the selection as one undo step; answers the expanded text.
QString replaceSelection(Documents &documents, EditControl *box, const QString &text, bool direct,
                         bool scroll)
{
    const QString expanded = documents.TabToSpace(text);
    // The direct path returns before the scroll test, so scroll has no effect together with
    // direct.
    if (direct) {
        box->setSelText(expanded);
        return expanded;
    }
    box->setUpdatesEnabled(false);
    box->setSelText(expanded);
    box->setUpdatesEnabled(true);
    if (scroll)
        box->scrollCaret();
    return expanded;
}

} // namespace

void EditBoxUtilities::InsertEditText(Documents &documents, EditControl *box, const QString &text,
                                      bool direct, bool scroll)
{
    if (!box)
        return;
    const QString expanded = replaceSelection(documents, box, text, direct, scroll);
    if (!expanded.isEmpty()) {
        // The box writes every line break as CR LF, so the inserted length
        // is that of the normalised text.
        const int inserted = int(CrLfText::normalize(expanded).size());
        // The subtraction relies on the caret standing behind the new text. Inserting "a\nb" at 10
        // counts as 4 characters with CR LF, so the caret is at 14 and the selection becomes 10 to
        // 14.
        box->select(box->selStart() - inserted, inserted);
    }
    // With a host of another type the cast gives null and the focus stays where it is; the same
    // holds for a box that is not the host's own.
    auto *host = dynamic_cast<EditControlDocumentHost *>(&documents.box());
    if (direct && host && host->editBox() == box)
        host->focusMainText();
}

void EditBoxUtilities::ReplaceSelText(Documents &documents, EditControl *box, const QString &text,
                                      bool direct, bool scroll)
{
    if (box)
        replaceSelection(documents, box, text, direct, scroll);
}

void EditBoxUtilities::SelectCurrentLine(EditControl *box)
{
    const DocumentText::Range lines =
        DocumentText::currentLines(box->text(), box->selStart(), box->selLength());
    box->select(lines.start, lines.length);
}

void EditBoxUtilities::SetImeMode(QWidget *box, int mode)
{
    if (!box)
        return;
    constexpr int disabled = 3;
    box->setAttribute(Qt::WA_InputMethodEnabled, mode != disabled);
    // The attribute knows only on and off, so the number itself is kept here for imeMode() to
    // return.
    box->setProperty(kImeModeProperty, mode);
}

int EditBoxUtilities::imeMode(const QWidget *box)
{
    // A property that was never set reads as an invalid QVariant, which toInt() turns into 0.
    return box ? box->property(kImeModeProperty).toInt() : 0;
}

void EditBoxUtilities::SetFormTopMostFor(QWidget *form, int insertAfter)
{
    if (!form)
        return;
    const bool topMost = insertAfter == -1;
    // Nothing to change, so the window is spared being re-created and shown again.
    if (form->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost)
        return;
    // Both values have to be read before the flag changes, because that change hides the window.
    const bool visible = form->isVisible();
    const QRect geometry = form->geometry();
    // Changing the flags re-creates the native window, which hides it.
    form->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    form->setGeometry(geometry);
    if (visible) {
        // Showing the window again would otherwise activate it and take the focus from the one in
        // use. The attribute is cleared afterwards so that later calls of show() activate as
        // usual.
        form->setAttribute(Qt::WA_ShowWithoutActivating, true);
        form->show();
        form->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void EditBoxUtilities::FormsTopMostRefresh(int windowTopMost, const QWidget *splash,
                                           const QWidget *mainWindow,
                                           const std::function<void(bool)> &mainToolButton)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Hidden top-level widgets count here too, though the loop below skips them.
    if (windows.size() <= 1)
        return;
    for (QWidget *window : windows) {
        if (!window->isVisible() || window == splash)
            continue;
        // Compared by address, so the callback runs at most once per refresh, and not at all while
        // the main window is hidden.
        if (window == mainWindow && mainToolButton)
            mainToolButton(windowTopMost == -1);
        SetFormTopMostFor(window, windowTopMost);
    }
}

int EditBoxUtilities::CountRunningInstances(const QString &programPath)
{
    return ProcessList::countByPath(programPath);
}

QColor EditBoxUtilities::ApplyColorScheme(QWidget *box, const QString &label)
{
    const ColorScheme scheme = ColorScheme::fromLabel(label);
    const auto colour = [](const ColorScheme::Rgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    QPalette palette = box->palette();
    // The Disabled group keeps its colours, so a disabled box does not take on the scheme.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, colour(scheme.text));
        palette.setColor(group, QPalette::Base, colour(scheme.background));
    }
    box->setPalette(palette);
    return colour(scheme.marker);
}
