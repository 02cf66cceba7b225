#pragma once

#include "CompletionHost.h"
#include "EditControl.h"

// A completion host around a box of its own: settings answer their
// defaults, the status bar's text is kept, and the pasting rule turns a tab
// into four blanks, as the editor's does with its default settings.
class BoxHost : public CompletionHost
{
public:
    EditControl box;
    QString status;
    EditControl *completionBox() const override { return const_cast<EditControl *>(&box); }
    // The document's read-only state, which the box follows as the editor's
    // box follows its document.
    bool readOnly = false;
    bool isDocumentReadOnly() const override { return readOnly; }
    void setReadOnly(bool value)
    {
        readOnly = value;
        box.setReadOnly(value);
    }
    CompletionSwitches completionSwitches() const override { return {}; }
    QString tabToSpace(const QString &text) const override
    {
        return QString(text).replace(u'\t', QStringLiteral("    "));
    }
    void messageToStatusBar(const QString &text) override { status = text; }
    // The document that relative paths are made for.
    QString documentPathValue;
    QString documentPath() const override { return documentPathValue; }
};
