/*
 * Runs the print dialog for the editing box's text: the constructor fills the lists, restores the
 * stored choices and copies the selection or the whole text into a print box. Changes of font,
 * size or width are applied to that box at once, so it serves as preview and as the source for
 * printing. print asks for a printer and leaves the page work to printTo, which lays out a copy of
 * the document for the device. The choices are written back in done, however the dialog ends.
 */
#include "EditorSettingPrintFrm.h"

#include "AppVersion.h"
#include "BusyPointer.h"
#include "DLLModule.h"
#include "EditControl.h"
#include "FontListProgress.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "NoticeBox.h"
#include "PrintPaper.h"
#include "Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

void selectText(QComboBox *list, const QString &text)
{
    // A text that is not in the list gives -1 and clears the choice; applyFont and wrapTwips then
    // fall back to the editing box.
    list->setCurrentIndex(list->findText(text));
}

QString failureText()
{
    const QString title = AppVersion::title();
    return QStringList({QStringLiteral("・ﾌﾟﾘﾝﾀﾃﾞﾊﾞｲｽの検出に失敗しました"),
                        QStringLiteral("・用紙ｻｲｽﾞがｻﾎﾟｰﾄされていません"),
                        QStringLiteral("・ﾌﾟﾘﾝﾀがｲﾝｽﾄｰﾙされていません"),
                        QStringLiteral("・ﾌﾟﾘﾝﾀに接続されていません"),
                        QStringLiteral("・ﾌﾟﾘﾝﾀが壊れています"),
                        QStringLiteral("・現在使用中のﾌﾟﾘﾝﾀが『%1』でｻﾎﾟｰﾄされていません").arg(title),
                        QStringLiteral("・%1の印刷設定がｴﾗｰです").arg(title)})
        .join(QStringLiteral("\r\n"));
}

} // namespace

EditorSettingPrintFrm::EditorSettingPrintFrm(MainSettings &settings, EditControl *box, QWidget *parent,
                                             const std::function<void(const QString &)> &status)
    : QDialog(parent), m_settings(settings), m_editor(box)
{
    // Holds the caller's function by reference, so it is for use within the constructor only. The
    // function may be empty.
    const auto showStatus = [&status](const QString &text) {
        if (status)
            status(text);
    };
    BusyPointer busy;
    setObjectName(QStringLiteral("EditorSettingPrintFrm"));
    setWindowTitle(QStringLiteral("印刷の設定"));
    m_font = new QComboBox(this);
    const QStringList families = QFontDatabase::families();
    for (int i = 0; i < families.size(); ++i) {
        if (FontListProgress::shownAt(i))
            showStatus(FontListProgress::text(i, int(families.size())));
        m_font->addItem(families[i]);
    }
    m_size = new QComboBox(this);
    for (int i = 1; i <= 100; ++i)
        m_size->addItem(QString::number(i));
    m_wrap = new QComboBox(this);
    // The widths are in twips, 1000 to 50000. With 1440 twips to the inch, 10000 is a little under
    // 7 inches.
    for (int i = 1; i <= 50; ++i)
        m_wrap->addItem(QString::number(i * 1000));
    m_paper = new QComboBox(this);
    m_paper->addItems(PrintPaper::rows());
    for (QComboBox *list : {m_font, m_size, m_wrap, m_paper})
        DLLModule::SetComboExtendedUI(list, -1);
    m_paper->installEventFilter(this);
    m_box = new QTextEdit(this);
    m_box->setObjectName(QStringLiteral("RichTextBox1"));
    // Pasted text comes in plain, so the document's default font holds for it too.
    m_box->setAcceptRichText(false);
    // In this mode the wrap value set by applyWrap counts as pixels.
    m_box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_status = new QLabel(this);
    m_mode = new QButtonGroup(this);
    auto *editorWidth = new QRadioButton(QStringLiteral("ｴﾃﾞｨﾀの幅に合わせる"), this);
    auto *fixedWidth = new QRadioButton(QStringLiteral("直接指定"), this);
    // The ids 0 and 1 are also the values stored for the mode and the indexes OptionPrintM_Click
    // takes.
    m_mode->addButton(editorWidth, 0);
    m_mode->addButton(fixedWidth, 1);
    m_buttons[0] = new QPushButton(QStringLiteral("印刷"), this);
    m_buttons[1] = new QPushButton(QStringLiteral("中止"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("印刷ﾌｫﾝﾄ："), m_font);
    form->addRow(QStringLiteral("印刷ﾌｫﾝﾄｻｲｽﾞ："), m_size);
    auto *setting = new QGroupBox(QStringLiteral("設定"), this);
    (new QFormLayout(setting))->addRow(QStringLiteral("ﾍﾟｰｼﾞｻｲｽﾞ："), m_paper);
    auto *margin = new QGroupBox(QStringLiteral("印刷ﾏｰｼﾞﾝ"), this);
    auto *marginLayout = new QVBoxLayout(margin);
    marginLayout->addWidget(editorWidth);
    marginLayout->addWidget(fixedWidth);
    marginLayout->addWidget(m_wrap);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_buttons[0]);
    buttons->addWidget(m_buttons[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(setting);
    layout->addWidget(margin);
    layout->addWidget(m_box, 1);
    layout->addLayout(buttons);

    connect(m_font, &QComboBox::currentIndexChanged, this, &EditorSettingPrintFrm::applyFont);
    connect(m_size, &QComboBox::currentIndexChanged, this, &EditorSettingPrintFrm::applyFont);
    connect(m_wrap, &QComboBox::currentIndexChanged, this, &EditorSettingPrintFrm::applyWrap);
    connect(m_mode, &QButtonGroup::idClicked, this, &EditorSettingPrintFrm::OptionPrintM_Click);
    connect(m_buttons[0], &QPushButton::clicked, this, &EditorSettingPrintFrm::print);
    connect(m_buttons[1], &QPushButton::clicked, this, &QDialog::reject);

    // Nothing stored prints in the editing box's font: the family it really
    // shows, since the one it asked for (a Windows name by default) may not
    // be installed and so is no row of the list.
    m_editorFont = box->font();
    m_editorFont.setFamily(QFontInfo(m_editorFont).family());
    SettingKeys::Context editor;
    editor.editorFont = m_editorFont.family();
    editor.editorFontSize = m_editorFont.pointSizeF();
    MainSettingKeys keys(m_settings, editor);
    // The lists are already connected, so a selection that changes the row applies the font or the
    // width immediately. m_editorFont must be set before this, as applyFont starts from it.
    selectText(m_size, keys.text(SettingId::Setting_Print_FontSize));
    selectText(m_font, keys.text(SettingId::Setting_Print_Font));
    selectText(m_wrap, keys.text(SettingId::Setting_Print_PrintMSize));
    // Only a stored "0" chooses the editor's width; any other text, even an empty one, chooses the
    // direct width.
    OptionPrintM_Click(keys.text(SettingId::Setting_Print_PrintM) == QLatin1String("0") ? 0 : 1);
    m_paper->setCurrentIndex(keys.int32(SettingId::Setting_Print_PageSize));
    // A selection, when there is one, is printed instead of the whole text. Qt separates
    // paragraphs in selectedText with U+2029, which is turned back into line feeds here.
    m_box->setPlainText(box->selLength() == 0 ? box->toPlainText()
                                              : box->textCursor().selectedText().replace(
                                                    QChar::ParagraphSeparator, QLatin1Char('\n')));
    // A stored choice that is the list's first row, such as size 1, changes no index and sends no
    // signal, so the font is applied once explicitly.
    applyFont();
    showStatus(QString());
    m_buttons[0]->setEnabled(!m_box->toPlainText().isEmpty());
}

QPushButton *EditorSettingPrintFrm::Command1(int index) const
{
    return (index == 0 || index == 1) ? m_buttons[index] : nullptr;
}

void EditorSettingPrintFrm::applyFont()
{
    // A list without a choice leaves the editing box's family or size.
    QFont font = m_editorFont;
    if (m_font->currentIndex() >= 0)
        font.setFamily(m_font->currentText());
    if (m_size->currentIndex() >= 0)
        font.setPointSize(m_size->currentText().toInt());
    m_box->document()->setDefaultFont(font);
}

int EditorSettingPrintFrm::wrapTwips() const
{
    // The direct width counts only in mode 1 with a row chosen. Otherwise, also while no mode is
    // checked yet during construction, the editing box's present width is used.
    if (m_mode->checkedId() == 1 && m_wrap->currentIndex() >= 0)
        return m_wrap->currentText().toInt();
    return Twips::fromPixels(m_editor->width());
}

void EditorSettingPrintFrm::OptionPrintM_Click(int index)
{
    // idClicked comes only from the user's clicks, so checking the button here does not call this
    // method again. That lets the constructor use it to restore the mode.
    m_mode->button(index == 1 ? 1 : 0)->setChecked(true);
    m_wrap->setEnabled(index == 1);
    applyWrap();
}

void EditorSettingPrintFrm::applyWrap()
{
    m_box->setLineWrapColumnOrWidth(Twips::toPixels(wrapTwips()));
}

// Returns the number of pages printed over all copies, so 3 pages in 2 copies give 6, or -1 on
// failure. A stored copy count below 1 prints nothing and returns 0, which print does not treat as
// a failure.
int EditorSettingPrintFrm::printTo(QPrinter &printer)
{
    const std::optional<QPageSize> paper = PrintPaper::pageSize(m_paper->currentIndex());
    if (!paper || !printer.setPageSize(*paper))
        return -1;
    const int copies = MainSettingKeys(m_settings).int16(SettingId::Setting_Print_PrintBu);
    if (copies < 1)
        return 0;
    // Works on a clone, because the layout for the printer would otherwise change the box on the
    // screen.
    std::unique_ptr<QTextDocument> doc(m_box->document()->clone());
    // Page size and wrap width are both in device pixels. At 600 dpi, 10000 twips become 10000 /
    // 1440 * 600, about 4167 pixels, unless the page is narrower.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The wrap width is the print box's, in the printer's pixels, never wider than the paper.
    const qreal wrap = qMin(page.width(), wrapTwips() / 1440.0 * printer.resolution());
    // Text must be measured at the printer's resolution before pageCount is used, or the page
    // breaks would follow the screen's.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(QSizeF(wrap, page.height()));
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    int pages = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int p = 0; p < doc->pageCount(); ++p) {
            // The painter begins on a first page of its own, so newPage is needed before every
            // page but that one. pages runs on across the copies, which puts the second copy on a
            // fresh page.
            if (pages > 0 && !printer.newPage())
                return -1;
            painter.save();
            // The layout is one tall strip: with pages 6600 pixels high, p = 2 starts at 13200 and
            // is moved up by that much. The rectangle limits the drawing to this page, and save
            // and restore keep the shifts from adding up.
            painter.translate(0, -p * page.height());
            doc->drawContents(&painter, QRectF(0, p * page.height(), wrap, page.height()));
            painter.restore();
            ++pages;
        }
    }
    painter.end();
    return pages;
}

void EditorSettingPrintFrm::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int pages = -1;
    {
        // The inner block ends the busy pointer before a notice can appear.
        BusyPointer busy;
        m_status->setText(QStringLiteral("印刷中..."));
        // Neither the dialog nor its parent takes input while the pages are produced; both are
        // enabled again before the notice or the closing.
        setEnabled(false);
        if (parentWidget())
            parentWidget()->setEnabled(false);
        pages = printTo(printer);
        m_status->clear();
        setEnabled(true);
        if (parentWidget())
            parentWidget()->setEnabled(true);
    }
    // After a failure the dialog stays open, so the user can change the settings and print again.
    if (pages < 0) {
        NoticeBox::show(this, NoticeBox::Warning, QStringLiteral("印刷開始ｴﾗｰ ") + AppVersion::title(),
                        failureText());
        return;
    }
    accept();
}

bool EditorSettingPrintFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The paper names are long: the open list is half as wide again as the
    // list box and a third of the screen high. The list box's width is only
    // known once the window is laid out.
    if (watched == m_paper && event->type() == QEvent::Resize) {
        // The product is formed first: a width of 201 gives 603 / 2 = 301, whereas 3 / 2 by itself
        // would be 1 in integers.
        DLLModule::ResizeDDlistComboBox(m_paper, Twips::fromPixels(m_paper->width() * 3 / 2),
                                        QStringLiteral("width"));
        if (const QScreen *s = screen())
            DLLModule::ResizeDDlistComboBox(m_paper, Twips::fromPixels(s->geometry().height() / 3),
                                            QStringLiteral("height"));
    }
    return QDialog::eventFilter(watched, event);
}

void EditorSettingPrintFrm::done(int result)
{
    // accept and reject both end here, so the choices are stored after cancelling too. A list
    // without a choice stores an empty text, the paper list -1.
    MainSettingKeys keys(m_settings);
    keys.write(SettingId::Setting_Print_FontSize, m_size->currentText());
    keys.write(SettingId::Setting_Print_Font, m_font->currentText());
    keys.writeInt(SettingId::Setting_Print_PrintM, m_mode->checkedId() == 0 ? 0 : 1);
    keys.write(SettingId::Setting_Print_PrintMSize, m_wrap->currentText());
    keys.writeInt(SettingId::Setting_Print_PageSize, m_paper->currentIndex());
    QDialog::done(result);
}
