#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The font picker window: a face from the font list, a size from a fixed
// list, bold and italic, with a live sample. Driven only through
// ClassFontDialog, whose properties are the variables below.
class FontFrm : public QDialog
{
    Q_OBJECT
public:
    // installed: the font families to list after the program's own Japanese
    // names; the platform's families when not given.
    explicit FontFrm(QWidget *parent = nullptr);
    FontFrm(const QStringList &installed, QWidget *parent = nullptr);

    QString sTitle;
    QString sFontName;
    int lFontSize = 0;
    bool bFontB = false;
    bool bFontI = false;
    // True once OK was pressed.
    bool bSelect = false;

    // Prepares the window from the variables above.
    void IniSet();
    // Whether size and style can be chosen; a caller that takes only the
    // face switches them off, as its title tells the user.
    void setSizeAndStyleEnabled(bool enabled);

    QListWidget *fontView() const { return m_fontView; }
    QComboBox *sizeCombo() const { return m_sizeCombo; }
    QCheckBox *check(int index) const { return m_check[index]; }
    QLabel *sample() const { return m_sample; }
    QPushButton *okButton() const { return m_command[0]; }
    QPushButton *cancelButton() const { return m_command[1]; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowFontSample();
    void Command1_Click(int index);
    QString selectedFont() const;

    QListWidget *m_fontView = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QLabel *m_styleLabel = nullptr;
    std::array<QCheckBox *, 2> m_check{};
    QLabel *m_sample = nullptr;
    std::array<QPushButton *, 2> m_command{};
};
