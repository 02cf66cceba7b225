/*
 * Fits one line of text into whatever width the label has, again after each setLine() and each
 * resize. The full line stays in m_line, so a label that grows can show it whole again.
 */
#include "ItemLineLabel.h"

#include <QFontMetrics>

ItemLineLabel::ItemLineLabel(QWidget *parent) : QLabel(parent)
{
    // The label takes the width the frame leaves; its text adapts to it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Plain text keeps a file name that looks like markup from being rendered as such.
    setTextFormat(Qt::PlainText);
}

void ItemLineLabel::setLine(const QString &line, const QString &path)
{
    m_line = line;
    m_path = path;
    fit();
}

void ItemLineLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ItemLineLabel::fit()
{
    const QFontMetrics metrics = fontMetrics();
    const int room = contentsRect().width();
    QString shown = m_line;
    if (metrics.horizontalAdvance(shown) > room) {
        // Cutting the end is the fallback when no path is given or the path has too little room.
        shown = metrics.elidedText(m_line, Qt::ElideRight, room);
        const qsizetype at = m_path.isEmpty() ? -1 : m_line.indexOf(m_path);
        if (at >= 0) {
            const QString head = m_line.left(at);
            const QString tail = m_line.mid(at + m_path.size());
            // Pieces measured apart may come out wider joined; the path gives
            // way until the whole line fits.
            const int ellipsis = metrics.horizontalAdvance(QChar(0x2026));
            int pathRoom = room - metrics.horizontalAdvance(head) - metrics.horizontalAdvance(tail);
            while (pathRoom > ellipsis) {
                const QString joined = head + metrics.elidedText(m_path, Qt::ElideMiddle, pathRoom) + tail;
                const int over = metrics.horizontalAdvance(joined) - room;
                if (over <= 0) {
                    shown = joined;
                    break;
                }
                // The excess is above zero here, so the room shrinks on each pass and the loop
                // ends: 200 with an excess of 3 is tried again as 197.
                pathRoom -= over;
            }
        }
    }
    setToolTip(shown == m_line ? QString() : m_line);
    if (text() != shown)
        setText(shown);
}
