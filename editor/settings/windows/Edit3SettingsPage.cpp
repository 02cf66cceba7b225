/*
 * Builds the settings page for the editing box's own event handling and keeps its controls
 * consistent with each other. The constructor creates the controls and binds them to settings
 * through getter and setter pairs, so loading and storing run through the base class. The
 * subclassing box is the master switch: refreshDependants derives the enabled state of the other
 * controls from it and from switches 5 and 8. The signals are connected last, because both
 * handlers read members that are set only once the whole page is built.
 */
#include "Edit3SettingsPage.h"

#include "AppVersion.h"
#include "EditorSettings.h"
#include "EofMarkPicture.h"
#include "SettingsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// 0 clear, 1 ticked, 2 greyed, as the boxes store it.
int boxValue(const QCheckBox *box)
{
    return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

// The box is ticked and locked, so it merely shows a feature that cannot be switched off here. The
// constructor makes no binding for such a box.
QCheckBox *fixedBox(QCheckBox *box)
{
    box->setChecked(true);
    box->setEnabled(false);
    return box;
}

} // namespace

Edit3SettingsPage::Edit3SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    buildMarkRow();

    const auto name = [](int index) { return QStringLiteral("CheckS_%1").arg(index); };
    m_switches[8] = addCheck(name(8), QStringLiteral("改行ﾏｰｸを表示する(ﾌﾟﾛﾎﾟｰｼｮﾅﾙﾌｫﾝﾄでは表示できません)"));
    bindKey(SettingId::EofMark, checkGetter(m_switches[8]), checkSetter(m_switches[8]), std::nullopt, false);

    auto *tabRow = new QHBoxLayout;
    m_tabLabel = addLabel(QStringLiteral("Label29"), QStringLiteral("ﾀﾌﾞを"), tabRow);
    // The setting holds the list position, not the number of spaces: 0 converts nothing, 1 means 4
    // spaces and 4 means 16. New entries therefore belong at the end, or stored values change
    // their meaning.
    m_tabs = addList(QStringLiteral("CrLfCombo"),
                     {QStringLiteral("変換しない(未推奨)"), QStringLiteral("半角ｽﾍﾟｰｽ  4個に変換する"),
                      QStringLiteral("半角ｽﾍﾟｰｽ  8個に変換する"), QStringLiteral("半角ｽﾍﾟｰｽ 12個に変換する"),
                      QStringLiteral("半角ｽﾍﾟｰｽ 16個に変換する")},
                     tabRow);
    m_tabs->setCurrentIndex(1);
    tabRow->addStretch();
    column()->addLayout(tabRow);
    bindValue(
        SettingId::TabSpaceCount, [this] { return QString::number(m_tabs->currentIndex()); },
        [this](const QString &text) {
            bool ok = false;
            const int position = text.toInt(&ok);
            // A text that is no number or lies outside 0 to 4, such as "7", leaves the selection
            // as it was.
            if (ok && position >= 0 && position < m_tabs->count())
                m_tabs->setCurrentIndex(position);
        },
        QStringLiteral("1"));

    m_switches[7] = fixedBox(addCheck(name(7), QString()));
    m_switches[6] = addValueCheck(name(6), QStringLiteral("ﾃｷｽﾄのﾄﾞﾗｯｸﾞｱﾝﾄﾞﾄﾞﾛｯﾌﾟを許可する"),
                                  SettingId::DragModeTrue, true);
    m_trapLabel =
        addLabel(QStringLiteral("Label24"), QStringLiteral("ﾄﾗｯﾌﾟする文字(改行・ｽﾍﾟｰｽ・ﾀﾌﾞは予約済み)："));
    m_trapLabel->setEnabled(false);
    m_trap = addText(QStringLiteral("txtTrp"));
    bindValue(
        SettingId::TrpString, [this] { return m_trap->text(); },
        [this](const QString &text) { m_trap->setText(text); },
        SettingKeys::defaultValue(SettingKeys::key(SettingId::TrpString), file().context()));
    m_switches[5] = addValueCheck(name(5), QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸ時に区切られたﾃｷｽﾄを選択する"),
                                  SettingId::TextTrp, true);
    m_switches[4] = fixedBox(addCheck(name(4), QStringLiteral("行数.ﾙｰﾗｰを表示する")));
    m_switches[3] = fixedBox(addCheck(name(3), QStringLiteral("ﾃｷｽﾄの行数.桁数を表示する")));
    m_switches[2] = addValueCheck(name(2), QStringLiteral("ﾒﾆｭｰを選択したときｽﾃｰﾀｽﾊﾞｰにﾋﾝﾄを表示する"),
                                  SettingId::MenuHints, std::nullopt);
    m_switches[1] = addValueCheck(name(1), QStringLiteral("ｶｰｿﾙ行に下線を表示する"), SettingId::GLine, false);
    m_switches[0] =
        addValueCheck(name(0), QStringLiteral("編集領域で右ｸﾘｯｸした時 ｶｽﾀﾑﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰを表示する"),
                      SettingId::PopUpMen, true);
    m_subclass = addCheckE(11);
    column()->addStretch();

    for (QCheckBox *box : m_switches)
        connect(box, &QCheckBox::stateChanged, this, &Edit3SettingsPage::refreshDependants);
    connect(m_subclass, &QCheckBox::stateChanged, this, &Edit3SettingsPage::subclassClicked);
}

void Edit3SettingsPage::buildMarkRow()
{
    auto *row = new QHBoxLayout;
    m_markLabel = addLabel(QStringLiteral("Label31"), QStringLiteral("改行ﾏｰｸのﾀｲﾌﾟ"), row);
    // Type 1 is added to the row before type 0, while m_marks is still indexed by type.
    for (int type : {1, 0}) {
        m_marks[size_t(type)] = new EofMarkPicture(type, this);
        row->addWidget(m_marks[size_t(type)]);
        connect(m_marks[size_t(type)], &EofMarkPicture::clicked, this, &Edit3SettingsPage::chooseMarkType);
    }
    row->addStretch();
    column()->addLayout(row);
    // With no picture chosen the getter gives 1, since markType() is then -1 and not 0. In the
    // other direction a text that is no number becomes -1 and clears both pictures.
    bindKey(
        SettingId::EofMarkType, [this] { return QString::number(markType() == 0 ? 0 : 1); },
        [this](const QString &text) {
            bool ok = false;
            const int type = text.trimmed().toInt(&ok);
            chooseMarkType(ok ? type : -1);
        });
}

void Edit3SettingsPage::chooseMarkType(int index)
{
    // Clicks arrive here too: a picture only reports its type, and this loop marks it and clears
    // the other one.
    for (EofMarkPicture *picture : m_marks)
        picture->setChosen(picture->type() == index);
}

int Edit3SettingsPage::markType() const
{
    for (const EofMarkPicture *picture : m_marks) {
        if (picture->isChosen())
            return picture->type();
    }
    return -1;
}

void Edit3SettingsPage::store()
{
    // The base class goes first, so the mark switch written below is the value that stays, with a
    // greyed box kept as 2.
    SettingsPage::store();
    // The running editor takes the mark switch as the dialog shows it.
    values().setNumber(SettingId::EofMark, boxValue(m_switches[8]));
}

void Edit3SettingsPage::loadFinished()
{
    // Needed because a box whose loaded value equals its initial state sends no stateChanged. The
    // dialog still counts as loading at this point, so the dependent states are updated without
    // the notice.
    subclassClicked();
}

void Edit3SettingsPage::subclassClicked()
{
    // The two values are combined bit by bit: ticked with ticked gives 1 & 1 = 1 and shows the
    // rule, while ticked with greyed gives 1 & 2 = 0 and hides it.
    if (QWidget *rule = control<QWidget>(QStringLiteral("Line1")))
        rule->setVisible((boxValue(m_switches[1]) & boxValue(m_subclass)) != 0);
    refreshDependants();
    // The clear and the greyed state both bring up the notice, as boxValue gives 0 and 2 for them.
    if (!context().loading && boxValue(m_subclass) != 1) {
        const QString crlf = QStringLiteral("\r\n");
        context().host.notice(
            SettingsHost::Notice::Exclamation,
            AppVersion::title() + QStringLiteral("は 『ｻﾌﾞｸﾗｽ化』された動作を推奨しています。") + crlf +
                crlf + QStringLiteral("『ｻﾌﾞｸﾗｽ化』を行わないと様々な不具合が発生します。") + crlf +
                QStringLiteral("未ｻﾌﾞｸﾗｽ化時の動作は保障できません") + crlf + crlf +
                QStringLiteral("ちなみに このﾌﾗｸﾞはﾃﾞﾊﾞｯｸﾞ用のモノです"));
    }
}

void Edit3SettingsPage::refreshDependants()
{
    const bool subclassed = m_subclass->isChecked() || m_subclass->checkState() == Qt::PartiallyChecked;
    // This must come before ticked() is asked below, which counts a disabled box as off. Without
    // subclassing the trap field and the mark pictures thus go off even if boxes 5 and 8 keep
    // their ticks.
    for (int index : {0, 1, 2, 5, 6, 8})
        m_switches[size_t(index)]->setEnabled(subclassed);
    // These are the boxes locked by fixedBox. Together with the list above they cover the nine
    // switches, so a new switch belongs in one of the two lists.
    for (int index : {3, 4, 7})
        m_switches[size_t(index)]->setEnabled(false);
    const auto ticked = [this](int index) {
        const QCheckBox *box = m_switches[size_t(index)];
        return box->isEnabled() && box->checkState() != Qt::Unchecked;
    };
    m_trapLabel->setEnabled(ticked(5));
    m_trap->setEnabled(ticked(5));
    m_markLabel->setEnabled(ticked(8));
    for (EofMarkPicture *picture : m_marks)
        picture->setVisible(m_markLabel->isEnabled());
    m_tabLabel->setEnabled(subclassed);
    m_tabs->setEnabled(subclassed);
}
