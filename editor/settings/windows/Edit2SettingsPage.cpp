/*
 * Builds the second editor page from check boxes, a list for the instance limit and a slider for
 * the reaction speed, and binds the latter two to their settings as text. The archive box is
 * handled in two steps: loadFinished remembers its loaded state, and store compares it after the
 * base class has stored the page. The warning button works apart from this cycle and removes its
 * settings key as soon as it is clicked.
 */
#include "Edit2SettingsPage.h"

#include "SettingsHost.h"
#include "SettingValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

Edit2SettingsPage::Edit2SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    addCheckE(8);
    addCheckE(4);
    // This box is shown disabled, and no setting is bound to it here.
    QCheckBox *buffer =
        addCheck(QStringLiteral("CheckE_6"), QStringLiteral("ﾃｷｽﾄの状態を常にﾊﾞｯﾌｧに記憶する"));
    buffer->setEnabled(false);
    auto *warnings = new QPushButton(QStringLiteral("DHtmlEditについてのｱﾗｰﾄを すべて表示する"), this);
    warnings->setObjectName(QStringLiteral("DHtmlArtCommand"));
    connect(warnings, &QPushButton::clicked, this, &Edit2SettingsPage::showPictureWarningsAgain);
    column()->addWidget(warnings);
    buildInstanceGroup();
    addCheckE(26);
    buildReactionGroup();
    addCheckE(21);
    addCheckE(9);
    m_archives = addCheckE(10);
    addCheckE(15);
    QCheckBox *planned = addCheck(QStringLiteral("CheckE_24"), QStringLiteral("(設置予定)"));
    planned->setEnabled(false);
    addCheckE(12);
    column()->addStretch();
}

void Edit2SettingsPage::loadFinished()
{
    // This has to be taken after the stored values are in the boxes; an earlier state would make
    // store see a change the user never made.
    m_archivesLoaded = m_archives->checkState();
}

void Edit2SettingsPage::store()
{
    SettingsPage::store();
    // A changed archive choice puts the file filter back on its first
    // entry, which the choice adds or takes away.
    if (m_archives->checkState() != m_archivesLoaded)
        file().write(SettingId::ExtIndexNo, QStringLiteral("1"));
}

void Edit2SettingsPage::buildInstanceGroup()
{
    auto *group = new QGroupBox(QStringLiteral("高度な設定② [ APP制御 ]"), this);
    group->setObjectName(QStringLiteral("Frame16"));
    auto *row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("このｱﾌﾟﾘｹｰｼｮﾝを"), group));
    QStringList counts;
    for (int i = 1; i <= 20; ++i)
        counts << QString::number(i);
    QComboBox *limit = addList(QStringLiteral("AppCountText"), counts, row);
    // Index 5 is the entry "6", as the list starts at 1. It stays selected when the stored text is
    // not among 1 to 20.
    limit->setCurrentIndex(5);
    row->addWidget(new QLabel(QStringLiteral("個以上起動させない"), group));
    row->addStretch();
    bindKey(
        SettingId::AppECount, [limit] { return limit->currentText(); },
        [limit](const QString &text) {
            const int position = limit->findText(text);
            if (position >= 0)
                limit->setCurrentIndex(position);
        },
        std::nullopt, true, [](const QString &text) { return SettingValues::instanceLimit(text); });
    column()->addWidget(group);
}

void Edit2SettingsPage::buildReactionGroup()
{
    auto *group = new QGroupBox(QStringLiteral("高度な設定① [ ｷｬﾚｯﾄ変更の反応ｽﾋﾟｰﾄﾞ ]"), this);
    group->setObjectName(QStringLiteral("Frame15"));
    auto *inner = new QVBoxLayout(group);
    m_reaction = new QSlider(Qt::Horizontal, group);
    m_reaction->setObjectName(QStringLiteral("ClSlider"));
    // The range also lifts the slider from its initial 0 to 1. That happens before the signal is
    // connected, so the label below is created with the text for 1.
    m_reaction->setRange(1, 5);
    m_reaction->setPageStep(1);
    m_reaction->setTickPosition(QSlider::TicksBelow);
    m_reactionText = new QLabel(*SettingValues::reactionSpeedText(1), group);
    m_reactionText->setObjectName(QStringLiteral("TimeLabel"));
    auto *ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QStringLiteral("早い"), group));
    ends->addStretch();
    ends->addWidget(new QLabel(QStringLiteral("遅い"), group));
    inner->addWidget(m_reaction);
    inner->addLayout(ends);
    inner->addWidget(m_reactionText);
    // A position without a text leaves the previous label standing.
    connect(m_reaction, &QSlider::valueChanged, this, [this](int value) {
        if (const auto text = SettingValues::reactionSpeedText(value))
            m_reactionText->setText(*text);
    });
    bindKey(
        SettingId::ClTimer, [this] { return QString::number(m_reaction->value()); },
        [this](const QString &text) {
            // Unusable values are ignored, not clamped: " 3 " moves the slider to 3, but "9"
            // leaves it where it is, although setValue alone would turn 9 into 5.
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            if (ok && value >= m_reaction->minimum() && value <= m_reaction->maximum())
                m_reaction->setValue(value);
        });
    column()->addWidget(group);
}

void Edit2SettingsPage::showPictureWarningsAgain()
{
    // The key is removed, not set to a value, and this does not wait for store.
    file().remove(SettingKeys::key(SettingId::ArtDhtml_ImgIn));
    context().host.notice(SettingsHost::Notice::Information,
                          QStringLiteral("今後 DHtmlEditについてのｱﾗｰﾄを すべて表示するように設定しました"));
}
