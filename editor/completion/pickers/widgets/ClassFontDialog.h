#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class FontFrm;
class QWidget;

// The font picker as callers use it: create one, preset the properties it
// should start from, call ShowFont, read the properties when it answers
// true, discard it.
class ClassFontDialog
{
public:
    ClassFontDialog();
    ~ClassFontDialog();
    ClassFontDialog(const ClassFontDialog &) = delete;
    ClassFontDialog &operator=(const ClassFontDialog &) = delete;

    // Shows the picker modally over OwnerForm; true after OK, when the
    // properties hold the choice; false after Cancel, properties unchanged.
    bool ShowFont(QWidget *OwnerForm);

    QString FontName() const;
    void setFontName(const QString &Name);
    int FontSize() const;
    void setFontSize(int size);
    bool FontBold() const;
    void setFontBold(bool Bold);
    bool FontItalic() const;
    void setFontItalic(bool Italic);
    QString DialogTitle() const;
    void setDialogTitle(const QString &Title);

    // The picker for a font's name alone, starting from `start`: titled so,
    // with size and style switched off. The face chosen, nothing after
    // Cancel.
    static std::optional<QString> chooseFace(const QString &start, QWidget *owner);

    // The window, for tests that drive it while it is shown.
    FontFrm *window() const;

private:
    QPointer<FontFrm> m_window;
};
