/*
 * Edits tag candidates through three boxes placed under the list. The base class is handed the
 * list kind and the column titles; this class supplies the way from a row to the boxes (showRow)
 * and from the boxes to the list (registerBoxes). In between, every edit runs boxesChanged, which
 * reports the current name and whether the entry is complete.
 */
#include "TagListSettingsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TagListSettingsPage::TagListSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : CandidateSettingsPage(page, context, CandidateList::Kind::Tags)
{
    addListAndButtons(QStringLiteral("TagView"),
                      {QStringLiteral("ﾀｸﾞ名"), QStringLiteral("説明"), QStringLiteral("Tags")},
                      QStringLiteral("Command3"));
    auto *frame = new QGroupBox(QStringLiteral("項目の編集"), this);
    frame->setObjectName(QStringLiteral("Frame10"));
    auto *grid = new QGridLayout(frame);
    auto *label = new QLabel(QStringLiteral("ﾀｸﾞ名           説明                      ﾀｸﾞ"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(label, 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        m_boxes[i] = new QLineEdit(frame);
        m_boxes[i]->setObjectName(QStringLiteral("TagText_%1").arg(i));
        grid->addWidget(m_boxes[i], 1, i);
        // Text set by showRow arrives here too, so selecting a row and typing take the same path.
        connect(m_boxes[i], &QLineEdit::textChanged, this, &TagListSettingsPage::boxesChanged);
    }
    column()->addWidget(frame);
}

void TagListSettingsPage::boxesChanged()
{
    // Trimming comes before the reads below, so the emptiness tests see the text trimBox leaves.
    for (QLineEdit *box : m_boxes)
        trimBox(box);
    const QString name = m_boxes[0]->text();
    // Name and tag must both be filled; the explanation in box 1 may stay empty.
    followName(name, !name.isEmpty() && !m_boxes[2]->text().isEmpty());
}

void TagListSettingsPage::showRow(const CandidateList::Row &row)
{
    m_boxes[0]->setText(row.text);
    m_boxes[1]->setText(row.explain);
    m_boxes[2]->setText(row.third);
}

CandidateRegistration::Outcome TagListSettingsPage::registerBoxes(CandidateList &list)
{
    return CandidateRegistration::registerTag(list, m_boxes[0]->text(), m_boxes[1]->text(),
                                              m_boxes[2]->text());
}
