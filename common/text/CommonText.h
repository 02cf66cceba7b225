#pragma once

#include <functional>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

// Text files and the small string tools that every program shares. Texts on
// disk are CP932 bytes; texts in memory are QString.
//
// Comparison modes (SearchFlag, Compare): 0 compares exactly, 1 ignores
// letter case (Unicode case folding, so full-width Latin letters too);
// full-width and half-width forms are not treated as equal.
class CommonText
{
public:
    // Reads the whole file (ByteSize -1) or its first ByteSize bytes, decodes
    // them from CP932 and drops exactly one trailing CR LF. False, with
    // ReturnString untouched, when the file cannot be read, is shorter than a
    // positive ByteSize, or holds the byte 0x1A (Ctrl-Z) in what is read: such
    // files are pictures, archives and the like, which callers route elsewhere.
    // NUL bytes arrive as NUL characters; `holdsNul`, when given, tells
    // whether there were any. `validCp932`, when given, becomes false if
    // some bytes were not CP932 (they arrive as U+FFFD), so that the caller
    // can refuse to write such a text back. The file is read and decoded in
    // one pass. `pieces`, when given with ByteSize -1, sees the text as it is
    // decoded, in runs of whole lines (each run ends after a line feed, but
    // the last); the runs add up to ReturnString. A failed read can have
    // shown some runs. `droppedCrLf`, when given, tells whether a trailing
    // CR LF was dropped.
    bool ReadTextFile(const QString &FileName, QString &ReturnString, qint32 ByteSize = -1,
                      bool *validCp932 = nullptr, bool *holdsNul = nullptr,
                      const std::function<void(QStringView)> &pieces = {}, bool *droppedCrLf = nullptr) const;

    // Writes the text as CP932 followed by CR LF, replacing the file in one
    // step (a temporary file in the same folder, then a rename; the existing
    // file's permissions are kept). False, with any existing file unchanged,
    // when the text holds a character that CP932 cannot hold, the folder is
    // missing, the existing file is not writable, or writing fails.
    bool WriteTextFile(const QString &FileName, const QString &WriteString) const;

    // Number of CP932 bytes of the text (a double-byte character counts 2).
    qint32 GetTextByte(const QString &dStr) const;

    // "CR+LF" when the text holds a CR LF pair or no line end at all, else
    // "CR", "LF", or "(不明)" when it mixes lone CR and lone LF.
    QString CrLfWinOrMac(const QString &Text) const;

    // The text before its first CR LF, or the whole text.
    QString CrLfCurFirstSplitString(const QString &Text) const;

    // Replaces the first occurrence of CheckStr again and again until none is
    // left (so two blanks by one collapses any run of blanks). When the
    // replacement itself contains CheckStr, every occurrence is replaced once
    // in a single left-to-right pass instead. An empty CheckStr changes nothing.
    QString Rermutation1(const QString &InputWord, const QString &CheckStr, const QString &InputKeyWord,
                         qint16 SearchFlag) const;

    // One left-to-right pass replacing the first LoopCount occurrences (all
    // when LoopCount <= 0); replaced text is not searched again.
    QString Rermutation2(const QString &InputWord, const QString &CheckStr, const QString &InputKeyWord,
                         qint16 SearchFlag, qint32 LoopCount) const;

    // Adds (Add true) or strips (Add false) the delimiters SurroundL and
    // SurroundR; StringTrim first removes half-width blanks at both ends. An
    // empty text with Add becomes SurroundL followed by SurroundR.
    QString StringSurround(const QString &Param, bool Add, const QString &SurroundL, const QString &SurroundR,
                           qint16 Compare, bool StringTrim) const;

    // The text before its first NUL character, or the whole text.
    QString DeleteNull(const QString &dStr) const;

    // "#RRGGBB" in upper-case hexadecimal, or "" when a part lies outside 0..255.
    QString DecimalToHtmlColor(qint16 Red, qint16 Green, qint16 Blue) const;

    // Reads "#RRGGBB" (either letter case) into the three parts and answers
    // red + 256 * green + 65536 * blue; any other text sets all parts to 0 and
    // answers 0.
    qint32 HtmlColorToDecimal(const QString &Param, qint16 &Red, qint16 &Green, qint16 &Blue) const;

    // True when both values are of the same kind and equal (texts exactly;
    // objects when they are the same object).
    bool ChkDatReturnBool(const QVariant &Val0, const QVariant &Val1) const;

    // Sets every element of a list value to FormatParam, or the value itself
    // when it is not a list.
    void ArrangementFormat(QVariant &aValue, const QVariant &FormatParam) const;
    // Sets every element of the list to FormatParam.
    void ArrangementFormat(QVariantList &aValue, const QVariant &FormatParam) const;

    // pValue becomes a copy of Param.
    void VariantFormat(QVariant &pValue, const QVariant &Param) const;

    // X in the low and Y in the high 16 bits.
    qint32 ConvertUpWord16_Point(qint16 X, qint16 Y) const;

    // The same number: turns a routine's address into a plain number. Wide
    // enough for a 64-bit address.
    std::intptr_t GetSubProcAddress(std::intptr_t lngProAddress) const;

    // Address of a NUL-terminated CP932 copy of Param, valid until the next
    // call of this function on the same thread.
    const char *GetStringPointer(const QString &Param) const;
};
