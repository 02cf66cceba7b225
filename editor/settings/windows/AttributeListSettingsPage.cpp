/*
 * Edits attribute candidates with two text boxes and three radio buttons, on top of the list view
 * and buttons that the base class builds. A clicked row reaches showRow, which fills the boxes,
 * while a change of the name runs nameChanged, which updates the register button and narrows the
 * kinds on offer. Pressing that button makes the base class call registerBoxes, which hands the
 * boxes and the chosen kind to CandidateRegistration.
 */
#include "AttributeListSettingsPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

AttributeListSettingsPage::AttributeListSettingsPage(const SettingsPages::Page &page,
                                                     SettingsPageContext &context)
    : CandidateSettingsPage(page, context, CandidateList::Kind::Attributes)
{
    // This has to come before the signals below are connected, as followName uses the register
    // button created here.
    addListAndButtons(QStringLiteral("KeyView"),
                      {QStringLiteral("属性名"), QStringLiteral("説明"), QStringLiteral("属性")},
                      QStringLiteral("Command4"));
    auto *frame = new QGroupBox(QStringLiteral("項目の編集"), this);
    frame->setObjectName(QStringLiteral("Frame11"));
    auto *grid = new QGridLayout(frame);
    auto *label =
        new QLabel(QStringLiteral("属性名                    説明                             属性"), frame);
    label->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(label, 0, 0, 1, 5);
    m_name = new QLineEdit(frame);
    m_name->setObjectName(QStringLiteral("KeyText"));
    m_explain = new QLineEdit(frame);
    m_explain->setObjectName(QStringLiteral("KeyExText"));
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_explain, 1, 1);
    auto *group = new QButtonGroup(frame);
    const QString captions[] = {QStringLiteral("属性"), QStringLiteral("ｷｰﾜｰﾄﾞ"), QStringLiteral("ｲﾍﾞﾝﾄ")};
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(captions[i], frame);
        m_options[i]->setObjectName(QStringLiteral("KeyOption_%1").arg(i));
        group->addButton(m_options[i], i);
        grid->addWidget(m_options[i], 1, 2 + i);
    }
    m_options[0]->setChecked(true);
    column()->addWidget(frame);

    connect(m_name, &QLineEdit::textChanged, this, &AttributeListSettingsPage::nameChanged);
    connect(m_explain, &QLineEdit::textChanged, this, [this] { trimBox(m_explain); });
}

void AttributeListSettingsPage::nameChanged()
{
    // When trimming changes the text, setText runs this method again at once; the nested call
    // finds nothing left to trim, so it goes no deeper.
    trimBox(m_name);
    const QString name = m_name->text();
    followName(name, !name.isEmpty());
    if (name.isEmpty())
        return;
    // The test is case-sensitive: "onclick" locks the first two kinds, "Onclick" does not.
    const bool event = name.startsWith(QStringLiteral("on"));
    // The event option itself stays enabled, so that any name can be
    // registered as an event handler.
    m_options[0]->setEnabled(!event);
    m_options[1]->setEnabled(!event);
    // Leaving an event name falls back to the plain attribute, while a chosen keyword stays.
    if (event)
        m_options[2]->setChecked(true);
    else if (m_options[2]->isChecked())
        m_options[0]->setChecked(true);
}

void AttributeListSettingsPage::showRow(const CandidateList::Row &row)
{
    // A changed name runs nameChanged, which may pick another kind, so the row's own kind is
    // checked last.
    m_name->setText(row.text);
    m_explain->setText(row.explain);
    // A third text that is neither the event nor the keyword one counts as a plain attribute.
    int option = 0;
    if (row.third == CandidateList::eventKindText())
        option = 2;
    else if (row.third == CandidateList::keywordKindText())
        option = 1;
    m_options[option]->setChecked(true);
}

CandidateRegistration::Outcome AttributeListSettingsPage::registerBoxes(CandidateList &list)
{
    auto option = CandidateRegistration::AttributeOption::Attribute;
    if (m_options[1]->isChecked())
        option = CandidateRegistration::AttributeOption::Keyword;
    else if (m_options[2]->isChecked())
        option = CandidateRegistration::AttributeOption::EventHandler;
    return CandidateRegistration::registerAttribute(list, m_name->text(), m_explain->text(), option);
}
