#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The style-sheet picker: one rule composed from up to 31 property fields,
// a selector tag and a class, then inserted, copied to the clipboard or
// thrown away. Driven through ClassCSS; every use starts from unset fields.
class CSSFrm : public QDialog
{
    Q_OBJECT
public:
    // Fills the value lists and the tag names of SelectTAG.lib at
    // `selectTagPath`; the window stays hidden.
    explicit CSSFrm(const QString &selectTagPath, QWidget *parent = nullptr);

    QString ClassCSSCaption;
    QString ClassCSSRetStr;
    // The document whose folder the path picker starts from.
    QString documentPath;

    // Resets the fields for one use and takes the caption.
    void IniSet();

    // 0 previous page, 1 next page.
    void Command1_Click(int index);
    // 0 insert, 1 copy to the clipboard, 2 close; each closes the window.
    void Command2_Click(int index);
    void CommandColor_Click(int index);
    void CommandPath_Click();

    QComboBox *cssCombo(int index) const { return m_cssCombo[std::size_t(index)]; }
    QComboBox *tagCombo() const { return m_tagCombo; }
    QLineEdit *classText() const { return m_classText; }
    QPlainTextEdit *cssText() const { return m_cssText; }
    QAbstractButton *pageButton(int index) const { return m_command1[std::size_t(index)]; }
    QPushButton *closeButton(int index) const { return m_command2[std::size_t(index)]; }
    QPushButton *colourButton(int index) const { return m_commandColor[std::size_t(index)]; }
    QPushButton *pathButton() const { return m_commandPath; }
    int currentPage() const;
    bool fontsLoaded() const { return m_fontsLoaded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *buildPage(int page);
    void buildRule();
    void loadFonts();
    void cssTextChanged();
    void showPage(int page);

    std::array<QComboBox *, 31> m_cssCombo = {};
    std::array<QPushButton *, 7> m_commandColor = {};
    std::array<QAbstractButton *, 2> m_command1 = {};
    std::array<QPushButton *, 3> m_command2 = {};
    QPushButton *m_commandPath = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_tagCombo = nullptr;
    QLineEdit *m_classText = nullptr;
    QPlainTextEdit *m_cssText = nullptr;
    bool m_fontsLoaded = false;
};
