/*
 * Reads and writes CP932 text files and serves the programs with string, colour and QVariant
 * helpers. WriteTextFile puts a CR LF behind the text, and ReadTextFile with a byte count takes
 * one off again. The replacing methods share replacePass; Rermutation1 leaves it only where
 * replaced text has to be searched anew. Nothing is kept between calls apart from the per-thread
 * buffer behind GetStringPointer.
 */
#include "CommonText.h"

#include "Cp932Codec.h"
#include "TextFileReader.h"
#include "VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Mode 1 alone ignores case; any other value, negative ones included, compares exactly.
Qt::CaseSensitivity sensitivity(qint16 mode)
{
    return mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// One left-to-right pass replacing at most `limit` occurrences (all when
// limit <= 0); replaced text is never searched again.
QString replacePass(const QString &input, const QString &find, const QString &with, Qt::CaseSensitivity cs,
                    qint64 limit)
{
    // An empty text is found again and again without moving on, so the loop below would not end.
    if (find.isEmpty())
        return input;
    QString out;
    qsizetype from = 0;
    qint64 done = 0;
    while (limit <= 0 || done < limit) {
        qsizetype at = input.indexOf(find, from, cs);
        if (at < 0)
            break;
        out += QStringView(input).mid(from, at - from);
        out += with;
        from = at + find.size();
        ++done;
    }
    out += QStringView(input).mid(from);
    return out;
}

int hexDigit(QChar c)
{
    char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

// Reads the whole file for ByteSize -1 and exactly ByteSize bytes from 0 up. The output parameters
// are set only after everything has succeeded, so a failed call leaves them untouched, though
// pieces may already have been called by then. With a byte count, pieces is not used.
bool CommonText::ReadTextFile(const QString &FileName, QString &ReturnString, qint32 ByteSize,
                              bool *validCp932, bool *holdsNul,
                              const std::function<void(QStringView)> &pieces, bool *droppedCrLf) const
{
    if (ByteSize < -1)
        return false;
    // Ctrl-Z ends the readable text of a text file; a file that holds it is
    // taken for binary, and the opening code relies on this failure.
    QString text;
    bool dropped = false;
    bool valid = true;
    bool nul = false;
    if (ByteSize == -1) {
        // Read piece by piece and decoded as it comes: the whole file's bytes
        // never stand in memory beside its text.
        TextFileReader reader(FileName);
        if (!reader.isOpen())
            return false;
        while (!reader.atEnd()) {
            if (!reader.readPiece())
                return false;
            if (pieces) {
                const QStringView lines = reader.takeLines();
                if (!lines.isEmpty())
                    pieces(lines);
            }
        }
        valid = reader.isValid();
        nul = reader.holdsNul();
        text = reader.takeText(&dropped);
    } else {
        QFile file(FileName);
        if (QFileInfo(FileName).isDir() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        Cp932Codec::TextDecoder decoder(ByteSize);
        const QByteArray bytes = file.read(ByteSize);
        // A file shorter than asked for is a failure: 60 bytes do not answer a request for 100.
        if (bytes.size() != ByteSize || !decoder.feed(bytes, true))
            return false;
        valid = decoder.isValid();
        nul = decoder.holdsNul();
        text = decoder.takeText();
        dropped = text.endsWith(kCrLf);
        if (dropped)
            text.chop(2);
    }
    if (validCp932)
        *validCp932 = valid;
    if (holdsNul)
        *holdsNul = nul;
    if (droppedCrLf)
        *droppedCrLf = dropped;
    ReturnString = std::move(text);
    return true;
}

bool CommonText::WriteTextFile(const QString &FileName, const QString &WriteString) const
{
    bool encodable = false;
    // Encoding comes before any file is touched, so a text without a CP932 form changes nothing on
    // disk.
    QByteArray bytes = Cp932Codec::encode(WriteString, &encodable);
    if (!encodable)
        return false;
    bytes += "\r\n";

    QFileInfo existing(FileName);
    if (existing.isDir())
        return false;
    // QSaveFile writes to a temporary file, and commit puts it in place of the old one; the
    // earlier exits leave the old file as it was.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (existing.exists() && !file.setPermissions(existing.permissions())) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

qint32 CommonText::GetTextByte(const QString &dStr) const
{
    return qint32(Cp932Codec::byteLength(dStr));
}

// One CR LF decides, even beside single CRs or LFs. Both characters without such a pair, as in
// "a", LF, "b", CR, give the unknown answer, and a text without a break counts as CR+LF.
QString CommonText::CrLfWinOrMac(const QString &Text) const
{
    if (Text.contains(kCrLf))
        return QStringLiteral("CR+LF");
    bool cr = Text.contains(u'\r');
    bool lf = Text.contains(u'\n');
    if (cr && lf)
        return QStringLiteral("(不明)");
    if (cr)
        return QStringLiteral("CR");
    if (lf)
        return QStringLiteral("LF");
    return QStringLiteral("CR+LF");
}

QString CommonText::CrLfCurFirstSplitString(const QString &Text) const
{
    qsizetype at = Text.indexOf(kCrLf);
    return at < 0 ? Text : Text.left(at);
}

// Unless InputKeyWord itself contains CheckStr, replacing goes on into occurrences that a
// replacement creates: removing "ab" from "aabb" leaves "ab" after the first step and nothing
// after the second.
QString CommonText::Rermutation1(const QString &InputWord, const QString &CheckStr,
                                 const QString &InputKeyWord, qint16 SearchFlag) const
{
    Qt::CaseSensitivity cs = sensitivity(SearchFlag);
    if (CheckStr.isEmpty())
        return InputWord;
    // Repeating would never end; one pass gives what such callers want.
    if (InputKeyWord.contains(CheckStr, cs))
        return replacePass(InputWord, CheckStr, InputKeyWord, cs, 0);
    QString text = InputWord;
    qsizetype at = text.indexOf(CheckStr, 0, cs);
    while (at >= 0) {
        text.replace(at, CheckStr.size(), InputKeyWord);
        // Nothing before `at` changed and no occurrence started there, so a new
        // one can only begin where it would overlap the inserted text.
        qsizetype from = std::max<qsizetype>(0, at - CheckStr.size() + 1);
        at = text.indexOf(CheckStr, from, cs);
    }
    return text;
}

// A single pass: "aaa" with "aa" replaced by "a" gives "aa" here, but "a" in Rermutation1.
QString CommonText::Rermutation2(const QString &InputWord, const QString &CheckStr,
                                 const QString &InputKeyWord, qint16 SearchFlag, qint32 LoopCount) const
{
    return replacePass(InputWord, CheckStr, InputKeyWord, sensitivity(SearchFlag), LoopCount);
}

// Adding puts on only the delimiter that is missing, so "(a" becomes "(a)"; removing needs both
// and otherwise returns the text, trimmed if asked, as it is.
QString CommonText::StringSurround(const QString &Param, bool Add, const QString &SurroundL,
                                   const QString &SurroundR, qint16 Compare, bool StringTrim) const
{
    Qt::CaseSensitivity cs = sensitivity(Compare);
    QString s = StringTrim ? VbRuntime::Trim(Param) : Param;
    if (Add) {
        if (!s.startsWith(SurroundL, cs))
            s.prepend(SurroundL);
        // A text that is the left delimiter alone still needs its right one,
        // even when both are the same character.
        if (s.size() == SurroundL.size() || !s.endsWith(SurroundR, cs))
            s.append(SurroundR);
        return s;
    }
    // The length test keeps one character from serving as both delimiters: a lone quote mark, with
    // quote marks on both sides as delimiters, stays as it is.
    if (s.size() >= SurroundL.size() + SurroundR.size() && s.startsWith(SurroundL, cs) &&
        s.endsWith(SurroundR, cs))
        return s.mid(SurroundL.size(), s.size() - SurroundL.size() - SurroundR.size());
    return s;
}

QString CommonText::DeleteNull(const QString &dStr) const
{
    qsizetype at = dStr.indexOf(QChar(u'\0'));
    return at < 0 ? dStr : dStr.left(at);
}

QString CommonText::DecimalToHtmlColor(qint16 Red, qint16 Green, qint16 Blue) const
{
    // The width of 2 below is a minimum, so 256 would come out as three digits; 255, 128, 0 gives
    // "#FF8000".
    for (qint16 part : {Red, Green, Blue}) {
        if (part < 0 || part > 255)
            return QString();
    }
    return QStringLiteral("#%1%2%3")
        .arg(Red, 2, 16, QChar(u'0'))
        .arg(Green, 2, 16, QChar(u'0'))
        .arg(Blue, 2, 16, QChar(u'0'))
        .toUpper();
}

qint32 CommonText::HtmlColorToDecimal(const QString &Param, qint16 &Red, qint16 &Green, qint16 &Blue) const
{
    // 0 is also the answer for "#000000", so the result alone does not tell a malformed text from
    // black.
    Red = Green = Blue = 0;
    if (Param.size() != 7 || Param[0] != u'#')
        return 0;
    // Values gather here until all six digits are checked, so a bad one leaves the outputs at 0.
    qint16 parts[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexDigit(Param[1 + 2 * i]);
        int low = hexDigit(Param[2 + 2 * i]);
        if (high < 0 || low < 0)
            return 0;
        parts[i] = qint16(high * 16 + low);
    }
    Red = parts[0];
    Green = parts[1];
    Blue = parts[2];
    // Red takes the lowest byte: "#FF8000" gives 255 + 256 * 128 = 33023.
    return Red + 256 * Green + 65536 * Blue;
}

// Types must match before values count: an int 1 and a double 1.0 differ, although QVariant's own
// == would convert them.
bool CommonText::ChkDatReturnBool(const QVariant &Val0, const QVariant &Val1) const
{
    if (Val0.metaType() != Val1.metaType())
        return false;
    if (Val0.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return Val0.value<QObject *>() == Val1.value<QObject *>();
    return Val0 == Val1;
}

void CommonText::ArrangementFormat(QVariant &aValue, const QVariant &FormatParam) const
{
    if (aValue.metaType().id() == QMetaType::QVariantList) {
        // The list is copied out, filled by the other overload and stored back; a value that is no
        // list is replaced whole.
        QVariantList list = aValue.toList();
        ArrangementFormat(list, FormatParam);
        aValue = list;
        return;
    }
    aValue = FormatParam;
}

void CommonText::ArrangementFormat(QVariantList &aValue, const QVariant &FormatParam) const
{
    for (QVariant &element : aValue)
        element = FormatParam;
}

void CommonText::VariantFormat(QVariant &pValue, const QVariant &Param) const
{
    pValue = Param;
}

// X fills the low and Y the high 16 bits. Going through quint16 stops the sign of a negative X
// from spilling into Y's half: X -1 and Y 2 give 0x0002FFFF.
qint32 CommonText::ConvertUpWord16_Point(qint16 X, qint16 Y) const
{
    return qint32((quint32(quint16(Y)) << 16) | quint32(quint16(X)));
}

std::intptr_t CommonText::GetSubProcAddress(std::intptr_t lngProAddress) const
{
    return lngProAddress;
}

// The pointer leads into a buffer owned by this function, one per thread: the thread's next call
// replaces it, so two results cannot be held at once.
const char *CommonText::GetStringPointer(const QString &Param) const
{
    thread_local QByteArray copy;
    copy = Cp932Codec::encode(Param);
    return copy.constData();
}
