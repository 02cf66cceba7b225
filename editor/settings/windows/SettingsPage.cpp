/*
 * Moves values between the controls of a page and their storage through a list of bindings, each a
 * set of read, write, get and set functions. The bind and add helpers fill that list while a page
 * is constructed. load() then pushes stored values into the controls and remembers what they show,
 * restoreDefaults() changes the controls alone, and store() writes the values that differ from the
 * remembered ones. Bindings hold references to the settings file, the key table and the running
 * settings, so these must outlive the page.
 */
#include "SettingsPage.h"

#include "EditorSettings.h"
#include "SettingsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// page and context are kept as references, so both must live as long as the page. No parent is set
// here; the layout takes over the controls added to it.
SettingsPage::SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : QGroupBox(page.caption), m_page(page), m_context(context), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("Page_") + page.key);
}

EditorSettings &SettingsPage::values()
{
    return m_context.host.settings();
}

void SettingsPage::load()
{
    for (Binding &binding : m_bindings) {
        binding.set(binding.read());
        // The value is read back from the control instead of keeping the stored text, because a
        // setter may reject or reshape it. A stored "abc" leaves a fresh check box clear, loaded
        // becomes "0", and an untouched box does not overwrite the "abc".
        binding.loaded = binding.get();
    }
}

void SettingsPage::store()
{
    for (const Binding &binding : m_bindings) {
        const QString value = binding.get();
        // loaded is not updated after a write, so another store() without a load() in between
        // still compares with the value from the last load.
        if (value != binding.loaded)
            binding.write(value);
    }
}

void SettingsPage::restoreDefaults()
{
    for (const Binding &binding : m_bindings) {
        // Only the control changes and loaded stays as it was, so a following store() sees the
        // default as an edit. A binding without a default keeps what the user entered.
        if (binding.def)
            binding.set(*binding.def);
    }
}

void SettingsPage::bindKey(SettingId id, Getter get, Setter set, std::optional<QString> def, bool resettable,
                           Filter filter)
{
    const SettingKeys::Key &key = SettingKeys::key(id);
    const SettingsFile &settings = m_context.file;
    // A default passed by the caller wins over the one from the key table. With resettable false
    // the default is dropped below, even one passed explicitly.
    if (!def && resettable)
        def = SettingKeys::defaultValue(key, settings.context());
    if (!resettable)
        def.reset();
    // Stays null for a key the running editor does not hold, in which case the writer touches the
    // file alone.
    EditorSettings *running = EditorSettings::holds(id) ? &values() : nullptr;
    m_bindings.push_back({[&settings, &key] { return settings.read(key); },
                          [&settings, &key, running, filter](const QString &value) {
                              // The filter may replace the text or answer nothing. In the second
                              // case neither the file nor the running editor changes; otherwise
                              // both receive the filtered text, not the raw one.
                              const std::optional<QString> stored = filter ? filter(value) : value;
                              if (!stored)
                                  return;
                              settings.write(key, *stored);
                              if (running)
                                  running->setText(key.id, *stored);
                          },
                          std::move(get), std::move(set), std::move(def), QString()});
}

void SettingsPage::bindRecord(std::function<QString()> read, std::function<void(const QString &)> write,
                              Getter get, Setter set, std::optional<QString> def)
{
    // loaded starts empty and gets its real value in load(), which therefore has to run before
    // store().
    m_bindings.push_back(
        {std::move(read), std::move(write), std::move(get), std::move(set), std::move(def), QString()});
}

void SettingsPage::bindValue(SettingId id, Getter get, Setter set, std::optional<QString> def)
{
    EditorSettings &switches = values();
    const bool text = SettingKeys::key(id).kind == SettingKeys::Kind::Text;
    // Unlike bindKey, this reads from the running switch, so the control shows the value in use
    // even where the file holds another.
    bindRecord([&switches, id] { return switches.text(id); },
               alsoToFile(
                   [&switches, id, text](const QString &value) {
                       // The kind of the key decides the setter. Other kinds go through toInt,
                       // where a text that is not a number gives 0, and the value has to fit in 16
                       // bits.
                       if (text)
                           switches.setText(id, value);
                       else
                           switches.setNumber(id, qint16(value.toInt()));
                   },
                   id),
               std::move(get), std::move(set), std::move(def));
}

std::function<void(const QString &)> SettingsPage::alsoToFile(std::function<void(const QString &)> write,
                                                              SettingId id) const
{
    const SettingsFile &settings = m_context.file;
    const SettingKeys::Key &key = SettingKeys::key(id);
    // The file first, as a key binding writes it: the dialog's changes
    // reach the running editor in one batch after every page has stored.
    return [write = std::move(write), &settings, &key](const QString &value) {
        settings.write(key, value);
        write(value);
    };
}

// Without a layout the widget goes into the page's own column. A layout passed in has to be added
// to the column by the caller, as Path2SettingsPage does with its rows.
void SettingsPage::place(QWidget *widget, QLayout *into)
{
    (into ? into : m_column)->addWidget(widget);
}

QCheckBox *SettingsPage::addCheck(const QString &objectName, const QString &caption, QLayout *into)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    place(box, into);
    return box;
}

QLineEdit *SettingsPage::addText(const QString &objectName, QLayout *into)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(objectName);
    place(box, into);
    return box;
}

QComboBox *SettingsPage::addList(const QString &objectName, const QStringList &entries, QLayout *into)
{
    auto *list = new QComboBox(this);
    list->setObjectName(objectName);
    list->addItems(entries);
    place(list, into);
    return list;
}

SettingsPage::Getter SettingsPage::checkGetter(QCheckBox *box)
{
    return [box] {
        switch (box->checkState()) {
        case Qt::Unchecked:
            return QStringLiteral("0");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        case Qt::Checked:
            // A ticked box leaves the switch and answers "1" below, so every path of the lambda
            // returns a value.
            break;
        }
        return QStringLiteral("1");
    };
}

SettingsPage::Setter SettingsPage::checkSetter(QCheckBox *box)
{
    return [box](const QString &text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // Texts such as "", "abc", "-1" and "3" end here and the box keeps its state, while " 2 "
        // passes because it is trimmed first.
        if (!ok || value < 0 || value > 2)
            return;
        // The grey state is made available to a box only once a 2 is set. From then on the user
        // can click through all three states, since nothing here turns it off again.
        if (value == 2)
            box->setTristate(true);
        box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    };
}

QCheckBox *SettingsPage::addKeyCheck(const QString &objectName, const QString &caption, SettingId id,
                                     QLayout *into)
{
    QCheckBox *box = addCheck(objectName, caption, into);
    bindKey(id, checkGetter(box), checkSetter(box));
    return box;
}

QCheckBox *SettingsPage::addValueCheck(const QString &objectName, const QString &caption, SettingId id,
                                       std::optional<bool> def, QLayout *into)
{
    QCheckBox *box = addCheck(objectName, caption, into);
    std::optional<QString> defText;
    // true becomes "1" and false "0", the texts checkGetter answers. Without a default the box is
    // skipped when defaults are restored.
    if (def)
        defText = QString::number(*def ? 1 : 0);
    bindValue(id, checkGetter(box), checkSetter(box), defText);
    return box;
}

QLineEdit *SettingsPage::addKeyText(const QString &objectName, SettingId id, QLayout *into)
{
    QLineEdit *box = addText(objectName, into);
    bindKey(
        id, [box] { return box->text(); }, [box](const QString &text) { box->setText(text); });
    return box;
}

QCheckBox *SettingsPage::addCheckE(int index, QLayout *into)
{
    for (const SettingsPages::Check &check : SettingsPages::checks()) {
        if (check.index == index)
            return addKeyCheck(QStringLiteral("CheckE_%1").arg(index), check.caption, check.key, into);
    }
    // An index absent from the table stops a debug build here. Where Qt's assertions are disabled
    // the caller receives null and no control is added.
    Q_ASSERT_X(false, "SettingsPage::addCheckE", "index missing from the check table");
    return nullptr;
}

QLabel *SettingsPage::addLabel(const QString &objectName, const QString &text, QLayout *into)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(objectName);
    place(label, into);
    return label;
}
