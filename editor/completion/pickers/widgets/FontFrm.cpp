/*
 * Builds the font picker window and keeps its sample label in step with the chosen face, size and
 * style. The public fields carry data both ways: IniSet loads them into the controls, and the OK
 * branch of Command1_Click stores the controls back into them. Changes in between reach
 * ShowFontSample through signals and touch only the sample, so cancelling leaves the face, size
 * and style fields as they were. IniSet has to run before the window is shown.
 */
#include "FontFrm.h"

#include "FontChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FontFrm::FontFrm(QWidget *parent) : FontFrm(QFontDatabase::families(), parent) {}

FontFrm::FontFrm(const QStringList &installed, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontFrm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label1 = new QLabel(QStringLiteral("ﾌｫﾝﾄ(&F)"), this);
    m_fontView = new QListWidget(this);
    m_fontView->setObjectName(QStringLiteral("FontView"));
    label1->setBuddy(m_fontView);
    auto *label2 = new QLabel(QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ(&S)"), this);
    m_sizeLabel = label2;
    m_sizeCombo = new QComboBox(this);
    m_sizeCombo->setObjectName(QStringLiteral("FontSizeCombo"));
    label2->setBuddy(m_sizeCombo);
    auto *label3 = new QLabel(QStringLiteral("ﾌｫﾝﾄｽﾀｲﾙ"), this);
    m_styleLabel = label3;
    m_check[0] = new QCheckBox(QStringLiteral("太字(&B)"), this);
    m_check[1] = new QCheckBox(QStringLiteral("斜体(&I)"), this);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("FLB"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(260, 90);
    // A label does not fill its own background by default, so the white Window colour shows only
    // with this on.
    m_sample->setAutoFillBackground(true);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_sample->setPalette(palette);
    const QString captions[] = {QStringLiteral("&OK"), QStringLiteral("&CANCEL")};
    for (int i = 0; i < 2; ++i) {
        m_command[i] = new QPushButton(captions[i], this);
        m_command[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(m_command[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    m_command[0]->setDefault(true);
    // Otherwise Cancel would become the default button while it has the focus, and Enter would
    // cancel.
    m_command[1]->setAutoDefault(false);

    auto *right = new QVBoxLayout;
    right->addWidget(label2);
    right->addWidget(m_sizeCombo);
    right->addSpacing(8);
    right->addWidget(label3);
    right->addWidget(m_check[0]);
    right->addWidget(m_check[1]);
    right->addStretch();
    auto *upper = new QGridLayout;
    upper->addWidget(label1, 0, 0);
    upper->addWidget(m_fontView, 1, 0);
    upper->addLayout(right, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_command[0]);
    buttons->addWidget(m_command[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(m_sample);
    layout->addLayout(buttons);

    // Form_Load: the sample's text, the font rows (one small picture each)
    // and the sizes.
    m_sample->setText(QStringLiteral("ABC 123 あいう"));
    const QIcon rowIcon = QIcon::fromTheme(QStringLiteral("font-x-generic"));
    for (const QString &family : FontChoice::rows(installed))
        new QListWidgetItem(rowIcon, family, m_fontView);
    m_sizeCombo->addItems(FontChoice::sizes());
    // Adding items to an empty combo box selects the first one; this clears it, so no size is
    // chosen until IniSet runs.
    m_sizeCombo->setCurrentIndex(-1);

    // Connected after the lists are filled, so filling them does not trigger ShowFontSample.
    connect(m_check[0], &QCheckBox::toggled, this, &FontFrm::ShowFontSample);
    connect(m_check[1], &QCheckBox::toggled, this, &FontFrm::ShowFontSample);
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, &FontFrm::ShowFontSample);
    connect(m_fontView, &QListWidget::currentRowChanged, this, &FontFrm::ShowFontSample);
    // A double click on a face counts as OK with the size and style shown at that moment.
    connect(m_fontView, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(0); });
}

void FontFrm::IniSet()
{
    setWindowTitle(sTitle);
    QStringList rows;
    for (int i = 0; i < m_fontView->count(); ++i)
        rows << m_fontView->item(i)->text();
    const int row = FontChoice::rowOf(rows, sFontName);
    // When the name has no row, the list keeps whatever selection it had.
    if (row >= 0) {
        m_fontView->setCurrentRow(row);
        m_fontView->scrollToItem(m_fontView->item(row));
    }
    m_sizeCombo->setCurrentIndex(FontChoice::sizeIndex(lFontSize));
    m_check[0]->setChecked(bFontB);
    m_check[1]->setChecked(bFontI);
    // Called directly because the setters above emit nothing when a value is already in place, for
    // example bFontB false on an unchecked box.
    ShowFontSample();
}

void FontFrm::setSizeAndStyleEnabled(bool enabled)
{
    // Disabled controls keep their values, so OK still writes back the size and style they show.
    const QList<QWidget *> controls{m_sizeLabel, m_sizeCombo, m_styleLabel, m_check[0], m_check[1]};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

QString FontFrm::selectedFont() const
{
    const QListWidgetItem *item = m_fontView->currentItem();
    return item ? item->text() : QString();
}

void FontFrm::ShowFontSample()
{
    QFont font = m_sample->font();
    const QString family = selectedFont();
    if (!family.isEmpty())
        font.setFamily(family);
    // With no size chosen the text is empty and converts to 0, which leaves the sample's point
    // size alone.
    const int size = m_sizeCombo->currentText().toInt();
    if (size > 0)
        font.setPointSize(size);
    font.setBold(m_check[0]->isChecked());
    font.setItalic(m_check[1]->isChecked());
    m_sample->setFont(font);
}

void FontFrm::Command1_Click(int index)
{
    if (index == 0) {
        // An empty name is stored when no row is current, and likewise a size of 0 when no size is
        // chosen.
        sFontName = selectedFont();
        lFontSize = m_sizeCombo->currentText().toInt();
        bFontB = m_check[0]->isChecked();
        bFontI = m_check[1]->isChecked();
        bSelect = true;
        accept();
    } else {
        bSelect = false;
        reject();
    }
}

void FontFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_fontView->setFocus();
}

void FontFrm::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Cancel button; only the close box leaves bSelect alone.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command1_Click(1);
        return;
    }
    // Enter is handled in here: QDialog clicks the default button, which is OK.
    QDialog::keyPressEvent(event);
}
