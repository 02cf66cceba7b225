#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class CompletionHost;
class QAction;
class QMenu;
class QMenuBar;

// The special-character, colour and font menus, which insert ready-made
// text into the editing box. Other windows pop the menus up by their
// position; shown by itself the window is a small floating menu bar that
// keeps its place in [Setting] ToolLeft and ToolTop.
class EditSubFrm : public QWidget
{
    Q_OBJECT
public:
    // The colour picker: the colour chosen, starting from `initial`; "" when
    // cancelled.
    using ColourPicker = std::function<QString(const QString &initial)>;
    // The font picker: the font name chosen, starting from `initial`;
    // nothing when cancelled.
    using FontPicker = std::function<std::optional<QString>(const QString &initial)>;

    // `mark` names the editor's instance in the caption. The host must
    // outlive the window.
    EditSubFrm(CompletionHost &host, const QString &mark, QWidget *owner = nullptr);
    ~EditSubFrm() override;

    // Men(position): 0 special characters, 1 colours, 2 fonts.
    QMenu *menu(int position) const;
    // The caption names the instance by the last three characters of `mark`.
    void setInstanceMark(const QString &mark);
    QAction *item(int position, int index) const;
    // Shows a menu at a screen point (ClickMen); returns when it closes.
    void popUp(int position, const QPoint &globalPos);

    // A picker item stays disabled until its picker is given.
    void setColourPicker(ColourPicker picker);
    void setFontPicker(FontPicker picker);
    // The pictures beside the colour picker item and the font items;
    // nothing is shown for null pictures.
    void setMenuPictures(const QPixmap &colourPicker, const QPixmap &font);

    void Men_Click(int index);
    void ToM_Click(int index);
    void Color_Click(int index);
    void nFont_Click(int index);

signals:
    // The floating window was closed (its place is stored by then).
    void unloaded();
    // The floating window lost the activation.
    void deactivated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool refuseReadOnly();
    void insertSelected(const QString &text);

    CompletionHost &m_host;
    QMenuBar *m_menuBar = nullptr;
    std::array<QMenu *, 3> m_men = {};
    ColourPicker m_colourPicker;
    FontPicker m_fontPicker;
};
