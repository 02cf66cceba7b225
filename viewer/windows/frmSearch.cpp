#include "frmSearch.h"

#include "JumpList.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmSearch::frmSearch(std::function<void(int)> jump, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_jump(std::move(jump))
{
    List1 = new QListWidget(this);
    Text1 = new QLineEdit(this);
    Label1 = new QLabel(QStringLiteral("Index："), this);
    Command1 = new QPushButton(QStringLiteral("検索(&S)"), this);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("中止(&C)"), this);
    Command2->setAutoDefault(false);
    auto *grid = new QGridLayout(this);
    grid->addWidget(List1, 0, 0, 1, 4);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(Command1, 1, 2);
    grid->addWidget(Command2, 1, 3);
    // A fixed size, never below what the controls need in the font in use.
    setFixedSize(QSize(420, 360).expandedTo(minimumSizeHint()));

    // Only a chosen entry counts: the list's focus alone makes its first
    // entry current without choosing it.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmSearch::listClicked);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmSearch::jumpToSelected);
    connect(Command1, &QPushButton::clicked, this, [this] {
        jumpToSelected();
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Text1, &QLineEdit::textChanged, this, &frmSearch::textChanged);
}

void frmSearch::Preset(const QString &DirPath, const QStringList &aValue)
{
    List1->clear();
    Text1->clear();
    Command1->setEnabled(false);
    const bool empty = aValue.isEmpty() || (aValue.size() == 1 && aValue.first().isEmpty());
    Text1->setEnabled(!empty);
    if (!empty) {
        QStringList entries;
        entries.reserve(aValue.size());
        for (int i = 0; i < aValue.size(); ++i)
            entries << JumpList::entryText(i + 1, aValue[i]);
        List1->addItems(entries);
        // No entry is chosen until the user picks one; the first arrow key
        // then chooses the first entry.
        List1->setCurrentIndex(QModelIndex());
    }
    setWindowTitle(QStringLiteral("検索 - ") + DirPath);
}

void frmSearch::PresetShow(const QString &DirPath, const QStringList &aValue)
{
    Preset(DirPath, aValue);
    exec();
    if (parentWidget())
        parentWidget()->window()->activateWindow();
}

void frmSearch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    List1->setFocus();
}

int frmSearch::selectedRow() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void frmSearch::listClicked()
{
    if (const int row = selectedRow(); row >= 0)
        Text1->setText(QString::number(row + 1));
}

void frmSearch::jumpToSelected()
{
    if (const int row = selectedRow(); row >= 0 && m_jump)
        m_jump(row);
}

void frmSearch::textChanged(const QString &text)
{
    if (m_settingText)
        return;
    const JumpList::Reaction reaction = JumpList::numberChanged(text, selectedRow(), List1->count());
    if (reaction.select >= 0) {
        // Selecting writes the position into the box; the reaction's own
        // text wins where it differs.
        m_settingText = true;
        List1->setCurrentRow(reaction.select);
        Text1->setText(reaction.text);
        m_settingText = false;
    }
    Command1->setEnabled(reaction.jumpEnabled);
}
