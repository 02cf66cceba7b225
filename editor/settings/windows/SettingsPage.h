#pragma once

#include "SettingsFile.h"
#include "SettingsPages.h"

#include <QGroupBox>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class EditorSettings;
class SettingsHost;

// What every page of the settings dialog shares.
struct SettingsPageContext
{
    const SettingsFile &file;
    SettingsHost &host;
    // The dialog, to reach a control of another page by its object name.
    QWidget *dialog = nullptr;
    // True while the dialog fills its controls: handlers that react to
    // the user only do so when it is false.
    bool loading = true;
};

// One page of the settings dialog. A page builds its controls in its
// constructor and binds each stored control to its key of the settings
// file, its running switch or a value the window keeps; the bindings then load, store
// and restore themselves. A page overrides the steps below only for what a
// binding cannot express (lists, pictures, handlers).
class SettingsPage : public QGroupBox
{
    Q_OBJECT

public:
    SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context);

    const SettingsPages::Page &page() const { return m_page; }

    // Fills the controls when the dialog opens; handlers run with
    // context().loading true.
    virtual void load();
    // Runs once every page has loaded, so that dependent controls take the
    // enabled state their check boxes ask for.
    virtual void loadFinished() {}
    // OK: stores every control whose value differs from the one loaded.
    virtual void store();
    // Puts the controls back to their defaults; nothing is stored.
    virtual void restoreDefaults();
    // The page has just been made the visible one.
    virtual void shown() {}

protected:
    // How a bound control shows a stored text and answers its own.
    using Getter = std::function<QString()>;
    using Setter = std::function<void(const QString &)>;
    // What OK stores for a changed control's text; nothing stores nothing.
    using Filter = std::function<std::optional<QString>(const QString &)>;

    SettingsPageContext &context() { return m_context; }
    const SettingsFile &file() const { return m_context.file; }
    // The running editor's switches the dialog changes.
    EditorSettings &values();
    // The page's column of controls.
    QVBoxLayout *column() const { return m_column; }
    // A control of any page of the dialog by its object name.
    template <typename T> T *control(const QString &objectName) const
    {
        return m_context.dialog ? m_context.dialog->findChild<T *>(objectName) : findChild<T *>(objectName);
    }

    // A control kept in a key of the settings file; restoring defaults
    // gives the key's default unless def names another, or nothing when
    // resettable is false. A key the running editor also holds (the key
    // table says which) changes there too, after the file.
    void bindKey(SettingId id, Getter get, Setter set, std::optional<QString> def = std::nullopt,
                 bool resettable = true, Filter filter = {});
    // A control kept by the window itself (read and write say how).
    void bindRecord(std::function<QString()> read, std::function<void(const QString &)> write, Getter get,
                    Setter set, std::optional<QString> def);
    // A control kept in a switch of the running editor and in its key of
    // the settings file.
    void bindValue(SettingId id, Getter get, Setter set, std::optional<QString> def);
    // A writer that also writes the value's key of the settings file, so
    // that a value changed with OK outlives a crash of the editor before the
    // main window closes and stores the running settings.
    std::function<void(const QString &)> alsoToFile(std::function<void(const QString &)> write,
                                                    SettingId id) const;

    // Controls added to the column (or to into) with their object names.
    QCheckBox *addCheck(const QString &objectName, const QString &caption, QLayout *into = nullptr);
    QLineEdit *addText(const QString &objectName, QLayout *into = nullptr);
    QComboBox *addList(const QString &objectName, const QStringList &entries, QLayout *into = nullptr);

    // A check box kept in a key: 0 clear, 1 ticked, 2 greyed; any other
    // stored text leaves the box as it is.
    QCheckBox *addKeyCheck(const QString &objectName, const QString &caption, SettingId id,
                           QLayout *into = nullptr);
    // A check box kept in a switch of the running editor and in its key of
    // the settings file.
    QCheckBox *addValueCheck(const QString &objectName, const QString &caption, SettingId id,
                             std::optional<bool> def, QLayout *into = nullptr);
    // A text box kept in a key, shown and stored as it stands.
    QLineEdit *addKeyText(const QString &objectName, SettingId id, QLayout *into = nullptr);

    // The check box CheckE_index of the check table, kept in its key.
    QCheckBox *addCheckE(int index, QLayout *into = nullptr);
    // A label with an object name.
    QLabel *addLabel(const QString &objectName, const QString &text, QLayout *into = nullptr);

    static Getter checkGetter(QCheckBox *box);
    static Setter checkSetter(QCheckBox *box);

private:
    struct Binding
    {
        std::function<QString()> read;
        std::function<void(const QString &)> write;
        Getter get;
        Setter set;
        std::optional<QString> def;
        QString loaded;
    };

    void place(QWidget *widget, QLayout *into);

    const SettingsPages::Page &m_page;
    SettingsPageContext &m_context;
    QVBoxLayout *m_column;
    std::vector<Binding> m_bindings;
};
