/*
 * Shows a script's collected output read-only, with a line below it on how the script ended. The
 * window reports nothing back and closes by its one button, which also has the focus at the start.
 */
#include "ComplOutputFrm.h"

#include "HotButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

ComplOutputFrm::ComplOutputFrm(const QString &output, int exitCode, QWidget *parent)
    : QDialog(parent), m_output(new QPlainTextEdit(this)), m_status(new QLabel(statusText(exitCode), this)),
      m_close(new HotButton(this))
{
    setWindowTitle(QStringLiteral("実行結果 [単一ｺﾝﾊﾟｲﾙ]"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_output->setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setReadOnly(true);
    m_output->setPlainText(output.isEmpty() ? QStringLiteral("(出力はありません)") : output);
    m_close->setCaption(QStringLiteral("閉じる(&C)"));
    m_close->setDefault2(true);
    m_close->setCancel2(true);
    connect(m_close, &HotButton::Click, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_output, 0, 0, 1, 2);
    layout->addWidget(m_status, 1, 0);
    layout->addWidget(m_close, 1, 1);
    layout->setColumnStretch(0, 1);
    // Room for about 80 letters by 20 lines in the output font; the status row and the margins are
    // taken out of that.
    resize(m_output->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 80,
           m_output->fontMetrics().lineSpacing() * 20);
    m_close->setFocus();
}

QString ComplOutputFrm::statusText(int exitCode)
{
    // Any negative code reads as an abnormal end, while 0 and above are shown as numbers.
    return exitCode < 0 ? QStringLiteral("ｽｸﾘﾌﾟﾄは異常終了しました")
                        : QStringLiteral("ｽｸﾘﾌﾟﾄの終了ｺｰﾄﾞ：%1").arg(exitCode);
}
