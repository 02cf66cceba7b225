#pragma once

#include <QObject>

class QComboBox;

// The extended keyboard interface of a drop-down list: Down opens the closed
// list instead of stepping to the next row. Once the list is open, the keys
// move in it as usual. F4 does nothing; Alt+Down opens it as before.
class ComboExtendedUI : public QObject
{
    Q_OBJECT
public:
    // Switches the interface on or off for a combo box; switching on twice
    // is harmless.
    static void set(QComboBox *combo, bool on);
    // Whether the combo box has the interface.
    static bool isSet(const QComboBox *combo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ComboExtendedUI(QComboBox *combo);
};
