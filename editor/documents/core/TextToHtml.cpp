/*
 * Loads a text file into the editor as HTML under a new document name. Control runs from open()
 * through readSource() and convert(), and through page() when a skeleton is wanted. The new name
 * is set only once the box has taken the text; a failure before that ends in one shared warning
 * and false.
 */
#include "TextToHtml.h"

#include "AnyTextFile.h"
#include "CommonPaths.h"
#include "Documents.h"

std::optional<QString> TextToHtml::readSource(const QString &path)
{
    std::optional<QString> text = AnyTextFile::read(path);
    if (!text)
        return std::nullopt;
    // CR LF has to be tested first: such a text also ends with LF, and chopping one character
    // would leave a lone CR behind. A single break goes, so "a\n\n" becomes "a\n".
    if (text->endsWith(QLatin1String("\r\n")))
        text->chop(2);
    else if (text->endsWith(QLatin1Char('\n')))
        text->chop(1);
    return text;
}

QString TextToHtml::convert(const QString &text, bool keepBlanks)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    if (!keepBlanks)
        out.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // The editing box holds LF line ends, so a CR LF and a lone LF are both
    // one line break; a lone CR is not.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // With the breaks reduced to LF, each one gets a single <BR> in front of it: "x<y\r\nz" ends
    // as "x&lt;y<BR>\nz".
    out.replace(QLatin1Char('\n'), QLatin1String("<BR>\n"));
    return out;
}

QString TextToHtml::page(const QString &converted, const QString &title)
{
    return QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE>") + title +
           QStringLiteral("</TITLE>\n</HEAD>\n\n<BODY>\n\n") + converted +
           QStringLiteral("\n</BODY>\n\n</HTML>");
}

bool TextToHtml::open(Documents &documents, const Request &request)
{
    DocumentUser &user = documents.user();
    const std::optional<QString> source = readSource(request.source);
    const QString converted = source ? convert(*source, request.keepBlanks) : QString();
    // One change of the document for the text and its new name.
    const DocumentState::Update update(documents.state());
    // Without a source the condition is settled before SetEditorText() is called, so the box is
    // not touched.
    if (!source ||
        !documents.SetEditorText(request.skeleton ? page(converted, request.title) : converted, true)) {
        MessageRequest box;
        box.title = QStringLiteral("開く ") + user.programTitle();
        box.text = QStringLiteral("ﾃｷｽﾄのHTML型変換に失敗しました!! \n\n・指定したﾌｧｲﾙが見つからない．\n"
                                  "・変換中にｴﾗｰが発生した．\n・一部変換できない部分がありました．\n"
                                  "・ｻｲｽﾞが大きい．『") +
                   user.programTitle() + QStringLiteral("』では開けません．\n・ﾊﾞｲﾅﾘ型である．");
        box.icon = MessageIcon::Warning;
        user.messageBox(box);
        return false;
    }
    const CommonPaths paths;
    documents.SetOpenedFileState(paths.AppPath(documents.state().folder()) + QLatin1Char('/') + request.name,
                                 -1);
    return true;
}
