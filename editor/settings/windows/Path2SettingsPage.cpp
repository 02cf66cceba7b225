/*
 * Shows six read-only information boxes and two editable program paths. The paths are bound to
 * their settings keys through addKeyText, so the base class loads, stores and restores them
 * without further code here. The six boxes have no binding: load() fills them and OK stores
 * nothing from them. A "..." button only puts the chosen path into its box, and the path reaches
 * the settings file when store() finds that the box has changed.
 */
#include "Path2SettingsPage.h"

#include "Folders.h"
#include "SettingsPickers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Path2SettingsPage::Path2SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    // Text8 .. Text13 with the labels above them (Label13 .. Label18).
    const QString infoLabels[] = {QStringLiteral("環境変数： ｲﾝｽﾄｰﾙﾌｫﾙﾀﾞ"),
                                  QStringLiteral("環境変数： INI(設定ﾌｧｲﾙ)の位置"),
                                  QStringLiteral("環境変数： ﾌｧｲﾙｵｰﾌﾟﾝ認識ﾛｸﾞﾌｧｲﾙの位置"),
                                  QStringLiteral("環境変数： ﾃﾞｰﾀﾌｫﾙﾀﾞ"),
                                  QStringLiteral("環境変数： ｽﾛｯﾄｾｰﾌﾞﾌｫﾙﾀﾞ"),
                                  QStringLiteral("環境変数： ﾍﾙﾌﾟﾌｫﾙﾀﾞ")};
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(infoLabels[i], this);
        label->setObjectName(QStringLiteral("Label%1").arg(13 + i));
        label->setEnabled(false);
        column()->addWidget(label);
        m_info[i] = addText(QStringLiteral("Text%1").arg(8 + i));
        m_info[i]->setReadOnly(true);
    }
    const QString programLabels[] = {
        QStringLiteral("ﾜｰﾄﾞﾊﾟｯﾄﾞのﾊﾟｽ： 大きなｻｲｽﾞのﾌｧｲﾙを開く他 (なるべく軽く速いｱﾌﾟﾘがお勧めです)"),
        QStringLiteral("ﾍﾟｲﾝﾄのﾊﾟｽ： ｲﾒｰｼﾞを開くｱﾌﾟﾘｹｰｼｮﾝ")};
    const QString names[] = {QStringLiteral("Winexe"), QStringLiteral("Paiexe")};
    constexpr SettingId keys[] = {SettingId::Path_WordPath, SettingId::Path_PaintPath};
    // The index ties caption, object name, key and button together: 0 is the word processor and 1
    // the paint program. WinAppSelectCommand_Click relies on the same order for its filters and
    // titles.
    for (int i = 0; i < 2; ++i) {
        column()->addWidget(new QLabel(programLabels[i], this));
        auto *row = new QHBoxLayout;
        m_programs[i] = addKeyText(names[i], keys[i], row);
        auto *pick = new QPushButton(QStringLiteral("..."), this);
        pick->setObjectName(QStringLiteral("WinAppSelectCommand_%1").arg(i));
        row->addWidget(pick);
        column()->addLayout(row);
        // i is captured by value because the click comes long after the loop has ended.
        connect(pick, &QPushButton::clicked, this, [this, i] { WinAppSelectCommand_Click(i); });
    }
    column()->addStretch();
}

void Path2SettingsPage::load()
{
    // Fills the two bound program boxes; the information boxes are unknown to the base class and
    // are set below.
    SettingsPage::load();
    const QString program = file().context().programFolder;
    // The settings file as the editor really names it.
    const QString texts[] = {program,
                             file().path(),
                             Folders::windowsFolder() + QStringLiteral("/Quorvo_TEMP_FileLog.INI"),
                             program + QStringLiteral("/DataFiles"),
                             program + QStringLiteral("/SlotSave"),
                             program + QStringLiteral("/Help")};
    // texts must keep the order of infoLabels in the constructor: texts[3], the DataFiles folder,
    // lands in Text11 under Label16.
    for (int i = 0; i < 6; ++i)
        m_info[i]->setText(texts[i]);
}

void Path2SettingsPage::WinAppSelectCommand_Click(int index)
{
    static const QString filters[] = {QStringLiteral("ﾜｰﾄﾞﾊﾟｯﾄﾞ|WORDPAD.EXE;WRITE.EXE|実行ﾌｧｲﾙ|*.exe;*.com"),
                                      QStringLiteral("ﾍﾟｲﾝﾄ|MSPAINT.EXE;PBRUSH.EXE|実行ﾌｧｲﾙ|*.exe;*.com")};
    static const QString titles[] = {QStringLiteral("ﾜｰﾄﾞﾊﾟｯﾄﾞの選択"), QStringLiteral("ﾍﾟｲﾝﾄの選択")};
    QLineEdit *box = m_programs[index];
    const auto chosen = SettingsPickers::file(window(), filters[index], titles[index],
                                              SettingsPickers::startFolder(box->text(), 1));
    // A cancelled dialog leaves the box and its selection untouched.
    if (!chosen)
        return;
    // Changing the text is enough to get it stored, since store() compares it with the text read
    // back at load time. Picking the path that was already there therefore writes nothing.
    box->setText(*chosen);
    box->selectAll();
    box->setFocus();
}
