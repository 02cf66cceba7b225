/*
 * Provides a tool window around one text box that keeps a menu item's tick in step with its own
 * life. Pasted and dropped data both reach the box's insertFromMimeData(), which passes a local
 * file to the window's loadFile() and appends text itself.
 */
#include "SubTextFrm.h"

#include "AnyTextFile.h"
#include "AppVersion.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QVBoxLayout>

// The box handles drops itself: a file replaces the content, text goes to
// the end.
class SubTextFrm::Box : public QTextEdit
{
public:
    Box(SubTextFrm *owner) : QTextEdit(owner), m_owner(owner) {}

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        // Without the URL test, a dragged file that carries no text could be turned away before
        // insertFromMimeData() sees it.
        return source->hasUrls() || source->hasText();
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        QString file;
        // Only the first local file counts. A web link is passed over here and is inserted as text
        // if the source offers any.
        for (const QUrl &url : source->urls()) {
            if (url.isLocalFile()) {
                file = url.toLocalFile();
                break;
            }
        }
        if (!file.isEmpty()) {
            m_owner->loadFile(file);
        } else if (source->hasText()) {
            // Applies to pasting too, so pasted text lands at the end and not at the cursor.
            moveCursor(QTextCursor::End);
            insertPlainText(source->text());
        }
    }

private:
    SubTextFrm *m_owner;
};

SubTextFrm::SubTextFrm(QAction *item, const QString &instanceMark, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_box(new Box(this)), m_item(item)
{
    setObjectName(QStringLiteral("SubTextFrm"));
    // Closing must destroy the window, since the destructor is what clears the tick.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SubTextWindow for ") + AppVersion::title() + QStringLiteral(" (") +
                   instanceMark + QLatin1Char(')'));
    m_box->setObjectName(QStringLiteral("SubText"));
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setStyleHint(QFont::TypeWriter);
    m_box->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    resize(400, 300);
    if (m_item) {
        m_item->setCheckable(true);
        m_item->setChecked(true);
    }
}

SubTextFrm::~SubTextFrm()
{
    // The QPointer is null if the menu item was destroyed first.
    if (m_item)
        m_item->setChecked(false);
}

bool SubTextFrm::loadFile(const QString &path)
{
    // A file that is not text (NUL bytes, or neither CP932 nor UTF-8) is
    // refused.
    const std::optional<QString> read = AnyTextFile::read(path);
    // Checked before the box is touched, so a refused file leaves the old content in place.
    if (!read) {
        QApplication::beep();
        return false;
    }
    const QString &text = *read;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        m_box->setHtml(text);
    else
        m_box->setPlainText(text);
    return true;
}
