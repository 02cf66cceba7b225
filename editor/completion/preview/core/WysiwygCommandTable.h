#pragma once

#include <QList>
#include <QString>

// The editing commands of the WYSIWYG window and what each one does to the
// page. Most are one document.execCommand call; the table commands, which
// the engine has no command for, run our own DOM code; find, font, link and
// image ask the user first and are carried out by the window.
class WysiwygCommandTable
{
public:
    enum class Kind
    {
        Separator, // a line between items; does nothing
        SubMenu,   // the head of a sub-menu; runs nothing
        Exec,      // document.execCommand(name, false, argument)
        Table,     // our own table code, by name
        Dialog,    // the window asks the user, then runs its own step
    };

    struct Row
    {
        QString control; // menu or button array: Edit, AliginT, LinkT, TableT, ListT, HotButton1
        int index = 0;
        QString caption;
        QString shortcut; // as QKeySequence text, "" when none
        Kind kind = Kind::Separator;
        QString name;     // execCommand name, table operation or dialog name
        QString argument; // fixed argument of execCommand, "" when none
    };

    // Every row in menu order.
    static const QList<Row> &rows();
    // The row of control and index; nullptr when there is none.
    static const Row *find(const QString &control, int index);

    // Whether the item can be chosen: separators never, sub-menu heads
    // always (they only open), every command only while the document may be
    // changed.
    static bool isEnabled(const Row &row, bool readOnly);

    // The script that carries out an Exec or Table row on the page, with the
    // argument (which replaces the row's own when not empty); "" for the
    // other kinds. The script answers true when the page took the command.
    static QString script(const Row &row, const QString &argument = QString());

    // A text as a JavaScript string literal, safe for any content.
    static QString jsString(const QString &text);
};
