/*
 * Collects the values of an image tag in four text boxes and leaves writing the tag to the caller.
 * tag() reads the boxes afresh at each call, so the OK button's state and the caller's result come
 * from the same values. A path taken in browse() passes through the source box and is checked like
 * typed text.
 */
#include "ImageDetailsDlg.h"

#include "ClassOpenPath.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImageDetailsDlg::ImageDetailsDlg(const QString &documentPath, QWidget *owner)
    : QDialog(owner), m_documentPath(documentPath)
{
    setObjectName(QStringLiteral("ImageDetailsDlg"));
    setWindowTitle(QStringLiteral("ｲﾒｰｼﾞ挿入 [ 詳細 ]"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_source = new QLineEdit(this);
    m_source->setMinimumWidth(m_source->fontMetrics().averageCharWidth() * 40);
    m_browse = new QPushButton(QStringLiteral("参照(&B)..."), this);
    // Otherwise Enter could open the picker while this button has the focus; this way it goes to
    // the default button, OK.
    m_browse->setAutoDefault(false);
    m_alternative = new QLineEdit(this);
    m_width = new QLineEdit(this);
    m_height = new QLineEdit(this);
    for (QLineEdit *size : {m_width, m_height}) {
        size->setMaxLength(6);
        // Room for seven characters, one more than can be typed, plus the box's height as
        // allowance for its frame and margins.
        size->setFixedWidth(size->fontMetrics().horizontalAdvance(QStringLiteral("000000%")) +
                            size->sizeHint().height());
    }

    auto *form = new QFormLayout;
    const auto addRow = [this, form](const QString &caption, QWidget *field, QWidget *beside) {
        auto *label = new QLabel(caption, this);
        // Set by hand because the field sits in a nested layout, where the form layout links no
        // buddy itself; without it Alt+F would not reach the source box.
        label->setBuddy(field);
        auto *line = new QHBoxLayout;
        line->addWidget(field, 1);
        if (beside)
            line->addWidget(beside);
        form->addRow(label, line);
    };
    addRow(QStringLiteral("ﾌｧｲﾙ(&F)："), m_source, m_browse);
    addRow(QStringLiteral("代替ﾃｷｽﾄ(&A)："), m_alternative, nullptr);
    // A size is whole pixels or a percentage; left empty, the picture's own.
    const QString unit = QStringLiteral("ﾋﾟｸｾﾙ または %");
    addRow(QStringLiteral("幅(&W)："), m_width, new QLabel(unit, this));
    addRow(QStringLiteral("高さ(&H)："), m_height, new QLabel(unit, this));

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&CANCEL"), this);
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &ImageDetailsDlg::browse);
    // The alternative text is not watched, so editing it leaves OK as it was.
    for (QLineEdit *field : {m_source, m_width, m_height})
        connect(field, &QLineEdit::textChanged, this, [this] { m_ok->setEnabled(tag().isComplete()); });
    // Nothing has changed in the empty boxes yet, so no signal has set the starting state.
    m_ok->setEnabled(false);
}

ImageTag ImageDetailsDlg::tag() const
{
    return {m_source->text(), m_alternative->text(), m_width->text(), m_height->text()};
}

void ImageDetailsDlg::browse()
{
    ClassOpenPath picker;
    const QString path = picker.SettingFilePath(m_documentPath, this, QStringLiteral("ｲﾒｰｼﾞ挿入"));
    // An empty path keeps what was typed before.
    if (!path.isEmpty())
        m_source->setText(path);
}
