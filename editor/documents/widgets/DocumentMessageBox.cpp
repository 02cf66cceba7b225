/*
 * Turns a MessageRequest into a modal QMessageBox and the button pressed back into a
 * MessageAnswer. The helper functions translate the icon, the set of buttons, and each button's
 * caption and role; show() builds the box from them and remembers which button stands for which
 * answer.
 */
#include "DocumentMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The order matters to show(), which takes the last entry as the answer when no known button was
// clicked. The least committal answer therefore has to stay at the end.
std::vector<MessageAnswer> answersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

QString captionOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QStringLiteral("OK");
    case MessageAnswer::Cancel:
        return QStringLiteral("キャンセル");
    case MessageAnswer::Yes:
        // The "&" makes the letter behind it the button's keyboard shortcut, here Alt+Y.
        return QStringLiteral("はい(&Y)");
    case MessageAnswer::No:
        return QStringLiteral("いいえ(&N)");
    }
    return QString();
}

QMessageBox::ButtonRole roleOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::AcceptRole;
    case MessageAnswer::Cancel:
        return QMessageBox::RejectRole;
    case MessageAnswer::Yes:
        return QMessageBox::YesRole;
    case MessageAnswer::No:
        return QMessageBox::NoRole;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

MessageAnswer DocumentMessageBox::show(QWidget *parent, const MessageRequest &request)
{
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(request.icon), request.title, text, QMessageBox::NoButton, parent);
    // Left to itself, QMessageBox guesses the format and could read a text containing tags as rich
    // text; plain text shows the characters as they are.
    box.setTextFormat(Qt::PlainText);
    // The buttons are added with captions of their own instead of standard button codes, so the
    // result of exec() does not tell the answer; the clicked button is looked up here instead.
    std::map<QAbstractButton *, MessageAnswer> answers;
    const std::vector<MessageAnswer> offered = answersOf(request.buttons);
    for (const MessageAnswer answer : offered) {
        QPushButton *button = box.addButton(captionOf(answer), roleOf(answer));
        answers[button] = answer;
        if (answer == request.defaultAnswer)
            box.setDefaultButton(button);
        // Esc and the close box answer what the desktop's box answered.
        if (answer == MessageAnswer::Cancel || (offered.size() == 2 && answer == MessageAnswer::No) ||
            offered.size() == 1)
            box.setEscapeButton(button);
    }
    box.exec();
    const auto found = answers.find(box.clickedButton());
    if (found != answers.end())
        return found->second;
    // Reached when clickedButton() gives nothing from the map: Cancel for Yes/No/Cancel, No for
    // Yes/No, OK for OK alone.
    return offered.back();
}
