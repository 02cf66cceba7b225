#pragma once

#include <QLabel>

// The viewer's item line. A line wider than the label keeps its beginning
// (the position) and its end (the size or the notice) and loses the middle
// of the path, so that what matters most is never cut off at the window's
// edge; the tool tip then holds the whole line.
class ItemLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ItemLineLabel(QWidget *parent = nullptr);

    // The whole line and the part of it that may be shortened ("" when no
    // part may be).
    void setLine(const QString &line, const QString &path = QString());
    QString line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_line;
    QString m_path;
};
