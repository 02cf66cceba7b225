#pragma once

#include "DocumentHost.h"

class QWidget;

// The document module's message boxes as the desktop shows them, with the
// button captions of a Japanese desktop.
class DocumentMessageBox
{
public:
    // Shows the box modally over the parent and answers the button chosen;
    // closing it without a button counts as Cancel, or No when it has no
    // Cancel, or OK for a box with OK alone.
    static MessageAnswer show(QWidget *parent, const MessageRequest &request);
};
