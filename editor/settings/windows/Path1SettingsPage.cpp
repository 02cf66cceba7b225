/*
 * Builds the page of paths: the place for temporary files, three outside editors, the user's file
 * filter, the backup folder and how backups are packed. The controls are tied to settings by
 * bindings made in the constructor, and the base class moves the values. One event filter serves
 * the program boxes, the filter box and the backup box; it gives Delete a meaning of its own in
 * some of them and repairs texts when a box loses the focus. The picker buttons write into the
 * same boxes, so a picked path takes the same way into the settings as a typed one.
 */
#include "Path1SettingsPage.h"

#include "SettingsPickers.h"
#include "SettingValues.h"
#include "TempFileFrame.h"

#include "CommonPaths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Path1SettingsPage::Path1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    m_temp = new TempFileFrame(file().context().programFolder, this);
    column()->addWidget(m_temp);
    // The lambdas copy this pointer, so the frame's box has to live as long as the bindings.
    QLineEdit *temp = m_temp->pathBox();
    bindKey(
        SettingId::Path_TempText, [temp] { return temp->text(); },
        [temp](const QString &text) { temp->setText(text); });

    const QString frames[] = {QStringLiteral("外部ｴﾃﾞｨﾀ 1"), QStringLiteral("外部ｴﾃﾞｨﾀ 2 "),
                              QStringLiteral("外部ｴﾃﾞｨﾀ 3")};
    // The index ties together the group, the box, the button and the setting of one program, so
    // the three must stay in the order that outsideProgram uses.
    for (int i = 0; i < 3; ++i) {
        auto *frame = new QGroupBox(frames[i], this);
        frame->setObjectName(QStringLiteral("AppSelectFrame_%1").arg(i));
        auto *row = new QHBoxLayout(frame);
        m_programs[i] =
            addKeyText(QStringLiteral("PathTextE_%1").arg(i), SettingKeys::outsideProgram(i).id, row);
        m_programs[i]->setMaxLength(1024);
        m_programs[i]->installEventFilter(this);
        auto *pick = new QPushButton(QStringLiteral("..."), frame);
        pick->setObjectName(QStringLiteral("AppSelectCommand_%1").arg(i));
        row->addWidget(pick);
        column()->addWidget(frame);
        // The index is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(pick, &QPushButton::clicked, this, [this, i] { AppSelectCommand_Click(i); });
    }

    auto *filter = new QGroupBox(QStringLiteral("ﾕｰｻﾞｰﾌｧｲﾙﾌｨﾙﾀ (ﾜｲﾙﾄﾞｶｰﾄﾞ可)"), this);
    filter->setObjectName(QStringLiteral("Frame6"));
    auto *filterColumn = new QVBoxLayout(filter);
    addKeyCheck(QStringLiteral("chkFileF"), QStringLiteral("前回開いたﾌｧｲﾙﾌｨﾙﾀのｲﾝﾃﾞｯｸｽを保存する"),
                SettingId::ExtIndex, filterColumn);
    m_filter = addKeyText(QStringLiteral("ExtText"), SettingId::UserExt, filterColumn);
    // The filter box is watched for loss of focus alone; Delete edits it as usual.
    m_filter->installEventFilter(this);
    column()->addWidget(filter);

    auto *backUpFrame = new QGroupBox(
        QStringLiteral("上書き時のﾊﾞｯｸｱｯﾌﾟ作成先ﾌｫﾙﾀﾞ (無効にするときはNullにして下さい)"), this);
    backUpFrame->setObjectName(QStringLiteral("BackUpSelectFrame"));
    auto *backUpRow = new QHBoxLayout(backUpFrame);
    // The local copy is for the lambdas of the binding below, which capture the box rather than
    // the page.
    QLineEdit *backUp = m_backUp = addText(QStringLiteral("BackUpText"), backUpRow);
    backUp->installEventFilter(this);
    auto *backUpPick = new QPushButton(QStringLiteral("..."), backUpFrame);
    backUpPick->setObjectName(QStringLiteral("BackUpSelectCommand"));
    backUpRow->addWidget(backUpPick);
    column()->addWidget(backUpFrame);
    connect(backUpPick, &QPushButton::clicked, this, &Path1SettingsPage::BackUpSelectCommand_Click);
    // Every spelling of no backup is shown, and so stored, as one.
    bindKey(
        SettingId::Path_UserBackUp, [backUp] { return SettingValues::backupFolderShown(backUp->text()); },
        [backUp](const QString &text) { backUp->setText(SettingValues::backupFolderShown(text)); });

    auto *group = new QButtonGroup(this);
    const QString arcCaptions[] = {QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを圧縮しない"),
                                   QStringLiteral("LZH圧縮(要UNLHA32.DLL)")};
    // The choice is kept as two separate True or False settings, not as one number, so each button
    // gets its own binding. The keys must stay in the order of the captions.
    constexpr SettingId arcKeys[] = {SettingId::ArcNo, SettingId::ArcUnLha};
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = m_arc[i] = new QRadioButton(arcCaptions[i], this);
        option->setObjectName(QStringLiteral("ArcOpt_%1").arg(i));
        group->addButton(option);
        column()->addWidget(option);
        bindKey(
            arcKeys[i], [option] { return QString::fromLatin1(option->isChecked() ? "True" : "False"); },
            [option](const QString &text) {
                // A word that is neither leaves the option as it is.
                const QString word = text.trimmed();
                // Outer blanks and letter case do not matter: " true " ticks the option, and so do
                // -1 and 1.
                if (word.compare(u"True", Qt::CaseInsensitive) == 0 || word == u"-1" || word == u"1")
                    option->setChecked(true);
                else if (word.compare(u"False", Qt::CaseInsensitive) == 0 || word == u"0")
                    option->setChecked(false);
            });
    }
    // Only True, and only one: setting the second clears the first.
    group->setExclusive(false);
    // An exclusive group would refuse to clear its checked button, so a loaded False could have no
    // effect; these two handlers keep the options apart instead. They act only on switching on, so
    // clearing one does not call back into the other. If both are set to True in turn, the later
    // one stays.
    connect(m_arc[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_arc[0]->setChecked(false);
    });
    connect(m_arc[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_arc[1]->setChecked(false);
    });
    // Set after the handlers are connected, this is the page's state until values are loaded: no
    // packing.
    m_arc[0]->setChecked(true);
    // The LZH packing of backups is built into the editor: the option is
    // always offered.
    column()->addStretch();
}

void Path1SettingsPage::load()
{
    SettingsPage::load();
    // Comes after the base class has filled the controls, so the count runs with the loaded path
    // already in the box.
    m_temp->CountTempFiles();
}

void Path1SettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    m_temp->CountTempFiles();
}

bool Path1SettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from the line edit, so Delete replaces the whole text wherever
    // the cursor stands.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Delete empties a program box to "(なし)" in one stroke.
        for (QLineEdit *box : m_programs) {
            if (watched == box) {
                box->setText(QStringLiteral("(なし)"));
                return true;
            }
        }
        if (watched == m_backUp) {
            BackUpText_KeyDown();
            return true;
        }
    }
    // The repair waits until the box is left, so a half-typed text is not altered. The event is
    // still passed on afterwards, as the line edit needs it for its own focus handling.
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_backUp)
            repair(m_backUp, SettingValues::backupFolderRepaired(m_backUp->text()));
        else if (watched == m_filter)
            repair(m_filter, SettingValues::userFilterRepaired(m_filter->text()));
    }
    return SettingsPage::eventFilter(watched, event);
}

void Path1SettingsPage::repair(QLineEdit *box, const QString &text)
{
    // An unchanged text keeps the box's cursor and undo history.
    if (box->text() != text)
        box->setText(text);
}

void Path1SettingsPage::BackUpText_KeyDown()
{
    // Delete switches backups off: nothing is left to pack.
    m_backUp->setText(SettingValues::noBackup());
    // Ticking this option clears the other one through its toggled handler.
    m_arc[0]->setChecked(true);
}

void Path1SettingsPage::BackUpSelectCommand_Click()
{
    const QString programFolder = file().context().programFolder;
    CommonPaths paths;
    QString start = paths.AppPath2(m_backUp->text());
    // The picker starts in the folder from the box if that exists, else in BuckUp below the
    // program folder if it is a directory, else in the program folder itself.
    if (start.isEmpty() || !paths.PathExists(start)) {
        const QString shipped = programFolder + QStringLiteral("/BuckUp");
        start = QFileInfo(shipped).isDir() ? shipped : programFolder;
    }
    const auto chosen = SettingsPickers::folder(window(), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｫﾙﾀﾞの選択"), start);
    if (!chosen)
        return;
    m_backUp->setText(*chosen);
    m_backUp->selectAll();
    // With the focus in the box, leaving it later runs the FocusOut repair on the picked folder as
    // well.
    m_backUp->setFocus();
}

void Path1SettingsPage::AppSelectCommand_Click(int index)
{
    // The index must be 0 to 2, as it is not checked here. The picker's title counts from one, so
    // index 0 is shown as editor 1.
    QLineEdit *box = m_programs[index];
    const auto chosen = SettingsPickers::file(
        window(), QStringLiteral("実行ﾌｧｲﾙ (*.exe;*.com)|*.exe;*.com|すべてのﾌｧｲﾙ (*.*)|*.*"),
        QStringLiteral("外部ｴﾃﾞｨﾀ %1 の選択").arg(index + 1), SettingsPickers::startFolder(box->text(), 1),
        1);
    // A cancelled picker gives no value and leaves the box untouched.
    if (!chosen)
        return;
    box->setText(*chosen);
    box->selectAll();
    box->setFocus();
}
