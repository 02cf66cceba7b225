/*
 * Builds a property dialog from one FileProperties value and then only displays it. The
 * constructor copies the strings into read-only line edits in three groups and keeps a pointer to
 * each box under the field number that the accessors use. Nothing is written back to the document,
 * and later changes to it do not reach the open window. Afterwards only the focus and the Enter
 * key need handling.
 */
#include "FileDataFrm.h"

#include "ClassCommon.h"
#include "HotButton.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit *field(QFormLayout *form, const QString &label, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setReadOnly(true);
    // A long path then shows its beginning and not its end.
    box->setCursorPosition(0);
    form->addRow(label, box);
    return box;
}

} // namespace

FileDataFrm::FileDataFrm(const FileProperties &p, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
    auto *layout = new QVBoxLayout(this);

    auto *file = new QGroupBox(QStringLiteral("File"), this);
    auto *fileForm = new QFormLayout(file);
    m_icon = new QLabel(file);
    fileForm->addRow(m_icon);
    // The rows in the window's order, each with its field number.
    const std::pair<int, const char16_t *> fileRows[] = {
        {6, u"Path："},     {0, u"Name："},          {5, u"DOSName："},    {4, u"FileType："},
        {1, u"FileSize："}, {3, u"FileAttribute："}, {2, u"UpDateTime："},
    };
    // Indexed by field number, while fileRows gives the order on screen. The first row {6, Path}
    // reads fileValues[6], p.path, and is kept in m_fileText[6]. A new field must therefore take
    // the same number in both tables.
    const QString fileValues[] = {p.name, p.size, p.updated, p.attribute, p.type, p.shortPath, p.path};
    for (const auto &[index, label] : fileRows)
        m_fileText[std::size_t(index)] =
            field(fileForm, QString::fromUtf16(label), fileValues[std::size_t(index)]);
    if (p.onDisk) {
        m_icon->setPixmap(ClassCommon().GetFileIcon(p.path, 0));
    } else {
        QPalette grey;
        grey.setColor(QPalette::Text, QColor(100, 100, 100));
        // Starts at 1, so the name keeps its normal colour when there is no file on disk.
        for (std::size_t i = 1; i < m_fileText.size(); ++i)
            m_fileText[i]->setPalette(grey);
    }
    layout->addWidget(file);

    auto *text = new QGroupBox(QStringLiteral("Text"), this);
    auto *textForm = new QFormLayout(text);
    const std::pair<const char16_t *, QString> textRows[] = {
        {u"Size：", p.textSize},     {u"Character：", p.characters}, {u"Font：", p.font},
        {u"FontSize：", p.fontSize}, {u"LineCord：", p.lineEnd},     {u"DataCheck：", p.state},
    };
    // Here screen order and field number are the same, so textRows needs one entry for each slot
    // of m_textText.
    for (std::size_t i = 0; i < m_textText.size(); ++i)
        m_textText[i] = field(textForm, QString::fromUtf16(textRows[i].first), textRows[i].second);
    layout->addWidget(text);

    auto *editor = new QGroupBox(QStringLiteral("Editor"), this);
    auto *editorForm = new QFormLayout(editor);
    m_dirText = field(editorForm, QStringLiteral("ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘ："), p.folder);
    layout->addWidget(editor);

    m_ok = new HotButton(this);
    m_ok->setCaption(QStringLiteral("&OK"));
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    connect(m_ok, &HotButton::Click, this, &QDialog::accept);
    setMinimumWidth(420);
}

void FileDataFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_ok->setFocus();
}

void FileDataFrm::keyPressEvent(QKeyEvent *event)
{
    // Enter closes with Accepted, whichever field has the focus. Esc goes on to QDialog, which
    // closes with Rejected.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
