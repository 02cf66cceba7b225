#pragma once

#include <QWidget>

// One of the two small pictures that choose how line breaks are marked:
// it draws its type's glyph, light blue while chosen, light grey otherwise.
class EofMarkPicture : public QWidget
{
    Q_OBJECT

public:
    EofMarkPicture(int type, QWidget *parent = nullptr);

    int type() const { return m_type; }
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

signals:
    void clicked(int type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_type;
    bool m_chosen = false;
};
