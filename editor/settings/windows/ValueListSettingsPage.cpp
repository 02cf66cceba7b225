/*
 * Edits value candidates through a single box and adds two check boxes tied to settings of their
 * own. Rows travel from the list to the box in showRow and back in registerBoxes, while each
 * change of the text is trimmed and then reported to the base class.
 */
#include "ValueListSettingsPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ValueListSettingsPage::ValueListSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : CandidateSettingsPage(page, context, CandidateList::Kind::Values)
{
    addListAndButtons(QStringLiteral("ValView"), {QStringLiteral("値")}, QStringLiteral("Command5"));
    auto *frame = new QGroupBox(QStringLiteral("項目の編集"), this);
    frame->setObjectName(QStringLiteral("Frame12"));
    auto *inner = new QVBoxLayout(frame);
    auto *label = new QLabel(QStringLiteral("値"), frame);
    label->setObjectName(QStringLiteral("Label8"));
    inner->addWidget(label);
    m_value = new QLineEdit(frame);
    m_value->setObjectName(QStringLiteral("ValText"));
    inner->addWidget(m_value);
    column()->addWidget(frame);
    addKeyCheck(QStringLiteral("FabStrCheck"), QStringLiteral("値の一覧に文字列のお気に入りを表示する"),
                SettingId::ValFabStr);
    addKeyCheck(QStringLiteral("ValFontCheck"), QStringLiteral("値の一覧にﾌｫﾝﾄを表示する"),
                SettingId::ValFont);

    connect(m_value, &QLineEdit::textChanged, this, [this] {
        // The text is read again after trimming, so a box left empty by trimBox counts as having
        // no value.
        trimBox(m_value);
        followName(m_value->text(), !m_value->text().isEmpty());
    });
}

void ValueListSettingsPage::showRow(const CandidateList::Row &row)
{
    // A text that differs from the box fires textChanged, so showing a row also runs the handler
    // set up in the constructor.
    m_value->setText(row.text);
}

CandidateRegistration::Outcome ValueListSettingsPage::registerBoxes(CandidateList &list)
{
    return CandidateRegistration::registerValue(list, m_value->text());
}
