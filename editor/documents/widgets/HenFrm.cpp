/*
 * Asks for a text file and a few options, has the file converted to HTML and opens the result. The
 * source name arrives through setDefFile, either from the opener or from the file dialog, and each
 * time a new target name is generated with it. Start gathers the fields and ticks into a
 * TextToHtml::Request, and the dialog closes only when the conversion reports success. The dialog
 * does none of the converting itself.
 */
#include "HenFrm.h"

#include "BusyPointer.h"
#include "CommonPaths.h"
#include "Documents.h"
#include "TextToHtml.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

// The title box and its label are made here with the dialog as parent; adding them to the frame's
// layout later makes them children of the frame.
HenFrm::HenFrm(Documents &documents, QWidget *parent)
    : QDialog(parent), m_documents(documents), m_title(new QLineEdit(QStringLiteral("タイトル"), this)),
      m_titleLabel(new QLabel(QStringLiteral("ﾀｲﾄﾙ(&T)："), this))
{
    setWindowTitle(QStringLiteral("HTMLへの変換"));
    auto *layout = new QGridLayout(this);
    int row = 0;
    // Puts a text across all three columns and moves row on, so the calls must come in the order
    // of the lines on screen.
    const auto label = [&](const QString &text) {
        layout->addWidget(new QLabel(text, this), row++, 0, 1, 3);
    };
    label(QStringLiteral("●ﾃｷｽﾄﾃﾞｰﾀをHTML型に変換して開きます"));
    const QString fieldLabels[] = {QStringLiteral("以下のﾌｧｲﾙを開きます(&F)："),
                                   QStringLiteral("変換後ﾌｧｲﾙ名(ﾗﾝﾀﾞﾑでOSが決定します)：")};
    const QString captions[] = {QStringLiteral("..."), QStringLiteral("&Start"), QStringLiteral("&Close")};
    for (int i = 0; i < 3; ++i)
        m_buttons[i] = new QPushButton(captions[i], this);
    // Each field takes two grid rows, caption above box. The heading used row 0, so the captions
    // land in rows 1 and 3 and the boxes in rows 2 and 4. Only the source box has a button beside
    // it.
    for (int i = 0; i < 2; ++i) {
        auto *caption = new QLabel(fieldLabels[i], this);
        m_fields[i] = new QLineEdit(this);
        caption->setBuddy(m_fields[i]);
        layout->addWidget(caption, row++, 0, 1, 3);
        layout->addWidget(m_fields[i], row, 0, 1, 2);
        if (i == 0)
            layout->addWidget(m_buttons[0], row, 2);
        ++row;
    }
    // The user can read and copy the target name but not change it; it comes from newName.
    m_fields[1]->setReadOnly(true);
    label(QStringLiteral("ﾃｷｽﾄﾃﾞｰﾀの変換は以下の処理を行います．．．"));
    // The frame holds what the conversion does and how: the two steps it
    // always takes, shown as ticks that cannot be taken away, then the
    // choices.
    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("F"));
    auto *inner = new QGridLayout(m_frame);
    int line = 0;
    const QString steps[] = {QStringLiteral("<, >, &, \"などを特殊文字に変換"),
                             QStringLiteral("改行を<BR>ﾀｸﾞに変換")};
    for (int i = 0; i < 2; ++i) {
        m_dummyChecks[i] = new QCheckBox(m_frame);
        m_dummyChecks[i]->setChecked(true);
        m_dummyChecks[i]->setEnabled(false);
        inner->addWidget(m_dummyChecks[i], line, 0);
        auto *step = new QLabel(steps[i], m_frame);
        // "<BR>" is text to read here, not a line break.
        step->setTextFormat(Qt::PlainText);
        inner->addWidget(step, line++, 1, 1, 2);
    }
    const QString checkCaptions[] = {QStringLiteral("<HTML> <HEAD> <TITLE> <BODY> ﾀｸﾞを設置する"),
                                     QStringLiteral("半角ｽﾍﾟｰｽは変換しない")};
    // Both choices start ticked. convert reads the first as skeleton and the second as keepBlanks,
    // so their order must not change.
    for (int i = 0; i < 2; ++i) {
        m_checks[i] = new QCheckBox(checkCaptions[i], m_frame);
        m_checks[i]->setChecked(true);
        inner->addWidget(m_checks[i], line++, 0, 1, 3);
    }
    m_titleLabel->setBuddy(m_title);
    inner->addWidget(m_titleLabel, line, 0, 1, 2);
    inner->addWidget(m_title, line++, 2);
    inner->addWidget(
        new QLabel(QStringLiteral("注) 変換される特殊文字は全て半角文字でなければなりません"), m_frame), line,
        0, 1, 3);
    layout->addWidget(m_frame, row++, 0, 1, 3);
    layout->addWidget(m_buttons[1], row, 1);
    layout->addWidget(m_buttons[2], row, 2);
    for (int i = 0; i < 3; ++i)
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { CommandB_Click(i); });
    // The title matters only when the page tags are written. Clearing the tick disables the box
    // but keeps its text. The box starts enabled, which matches the initial tick.
    connect(m_checks[0], &QCheckBox::toggled, this, [this](bool on) {
        m_title->setEnabled(on);
        m_titleLabel->setEnabled(on);
    });
    m_fields[0]->setFocus();
}

// Replaces both names together, so a target name made for an earlier source is not used again.
void HenFrm::setDefFile(const QString &path)
{
    m_fields[0]->setText(path);
    m_fields[1]->setText(newName());
}

void HenFrm::CommandB_Click(int index)
{
    if (index == 0)
        browse();
    else if (index == 1)
        convert();
    else
        reject();
}

// Reads the folder from the document state at each call, so a name follows a change of the working
// folder only when it is generated anew.
QString HenFrm::newName() const
{
    return CommonPaths().GetRandomFileName(QString(), QStringLiteral("Html"), QStringLiteral("htm"),
                                           m_documents.state().folder());
}

void HenFrm::browse()
{
    FileDialogRequest request;
    request.title = QStringLiteral("HTMLに変換して開く");
    request.filter = QStringLiteral("ﾃｷｽﾄ 文書 (*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*");
    const QString folder = m_documents.state().folder();
    // A working folder that no longer exists, or is not a folder, is replaced by the user's
    // documents folder.
    request.folder = QFileInfo(folder).isDir()
                         ? folder
                         : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // No answer means the dialog was cancelled, and both fields keep their contents.
    const std::optional<FileDialogAnswer> answer = m_documents.user().runFileDialog(request);
    if (!answer)
        return;
    setDefFile(answer->fileName);
    // With the whole name selected, typing replaces it at once.
    m_fields[0]->selectAll();
    m_fields[0]->setFocus();
}

// Passes the source name on without checking it; the outcome depends on what TextToHtml::open
// returns. After a failure the dialog stays open with its entries, ready for another try.
void HenFrm::convert()
{
    // The target is still empty if the user typed a source and setDefFile was never called.
    if (m_fields[1]->text().isEmpty())
        m_fields[1]->setText(newName());
    TextToHtml::Request request;
    request.source = m_fields[0]->text();
    request.name = m_fields[1]->text();
    request.skeleton = m_checks[0]->isChecked();
    request.keepBlanks = m_checks[1]->isChecked();
    request.title = m_title->text();
    bool opened = false;
    {
        // Lives only in this block, so it is gone before accept closes the dialog, and also if
        // open throws.
        const BusyPointer busy;
        opened = TextToHtml::open(m_documents, request);
    }
    if (opened)
        accept();
}
