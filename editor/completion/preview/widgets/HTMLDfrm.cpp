/*
 * Lets the user edit a local page in the web engine and gives the changed text back to the editor
 * box it came from. LoadDocument starts the load, and pageLoaded switches editing on and keeps the
 * markup for later comparison. Menus and strip send scripts to the page, and refreshStrip reads
 * the selection's values back. The engine answers later, so each callback first asks isGone.
 * Closing therefore takes two passes: closeEvent refuses the first and asks for the markup,
 * finishClosing settles what is given back and closes again.
 */
#include "HTMLDfrm.h"

#include "ClassColor.h"
#include "ClassOpenPath.h"
#include "DhtmlArt00Frm.h"
#include "EditControl.h"
#include "ImageDetailsDlg.h"
#include "PageText.h"
#include "ProductName.h"
#include "SettingsFile.h"
#include "SettingValues.h"
#include "ShownInPlace.h"
#include "WebEngineStart.h"
#include "WysiwygCommandTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

using Table = WysiwygCommandTable;

namespace {

// Only what sits on this machine may load; the page is edited, not visited.
class LocalOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Called for what the page itself asks for as well, such as images and style sheets: a picture
    // with an http address is not fetched, one beside the page file is. QUrl gives the scheme in
    // lower case, so plain comparison is enough.
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String("file") && scheme != QLatin1String("data") &&
            scheme != QLatin1String("blob"))
            info.block(true);
    }
};

// Our table code: the engine has no command for rows, columns and cells.
const char *const TableHelpers = R"JS(
var quorvoTable = (function () {
  function cell() {
    var s = window.getSelection();
    var n = s && s.rangeCount ? s.getRangeAt(0).startContainer : null;
    while (n && n.nodeName !== 'TD' && n.nodeName !== 'TH') n = n.parentNode;
    return n;
  }
  function newCell() { var c = document.createElement('td'); c.innerHTML = '&nbsp;'; return c; }
  var ops = {
    insertTable: function () {
      var t = document.createElement('table'); t.border = 1;
      t.insertRow(-1).appendChild(newCell());
      var s = window.getSelection();
      if (s && s.rangeCount) { var r = s.getRangeAt(0); r.collapse(false); r.insertNode(t); }
      else document.body.appendChild(t);
      return true;
    },
    insertRow: function (c) {
      var row = c.parentNode, r = row.parentNode.insertBefore(document.createElement('tr'), row.nextSibling);
      for (var i = 0; i < row.cells.length; ++i) r.appendChild(newCell());
      return true;
    },
    insertColumn: function (c) {
      var t = c.closest('table'), at = c.cellIndex;
      for (var i = 0; i < t.rows.length; ++i) {
        var row = t.rows[i]; row.insertBefore(newCell(), row.cells[at + 1] || null);
      }
      return true;
    },
    deleteRow: function (c) { c.parentNode.remove(); return true; },
    deleteColumn: function (c) {
      var t = c.closest('table'), at = c.cellIndex;
      for (var i = 0; i < t.rows.length; ++i) if (t.rows[i].cells[at]) t.rows[i].cells[at].remove();
      return true;
    },
    insertCell: function (c) { c.parentNode.insertBefore(newCell(), c); return true; },
    splitCell: function (c) {
      if (c.colSpan > 1) c.colSpan -= 1;
      c.parentNode.insertBefore(newCell(), c.nextSibling); return true;
    },
    mergeCells: function (c) {
      var next = c.nextElementSibling;
      if (!next) return false;
      c.innerHTML += next.innerHTML; c.colSpan += next.colSpan; next.remove(); return true;
    },
    deleteCells: function (c) { c.remove(); return true; }
  };
  return { run: function (name) {
    if (name === 'insertTable') return ops.insertTable();
    var c = cell();
    return c ? ops[name](c) : false;
  } };
})();
)JS";

// The values the tool strip shows for the selection: font name, size (1 to
// 7) and fore colour, each "" when the selected text does not share one.
const char *const StripQuery = R"JS(
(function () {
  var s = window.getSelection();
  function same(property) {
    if (!s || !s.rangeCount || s.isCollapsed) return true;
    var r = s.getRangeAt(0), root = r.commonAncestorContainer, seen = null;
    if (root.nodeType !== 1) root = root.parentNode;
    var walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (var n = walk.nextNode(); n; n = walk.nextNode()) {
      if (!n.data.trim() || !r.intersectsNode(n)) continue;
      if (n === r.startContainer && r.startOffset >= n.length) continue;
      if (n === r.endContainer && r.endOffset === 0) continue;
      var v = getComputedStyle(n.parentNode)[property];
      if (seen === null) seen = v;
      else if (v !== seen) return false;
    }
    return true;
  }
  return [same('fontFamily') ? String(document.queryCommandValue('fontName')) : '',
          same('fontSize') ? String(document.queryCommandValue('fontSize')) : '',
          same('color') ? String(document.queryCommandValue('foreColor')) : ''];
})()
)JS";

// A page comes in without a selection, which leaves the strip nothing to
// show: the caret goes where editing starts, before the first text that
// shows, so that the strip tells that place's values at once.
const char *const PlaceCaret = R"JS(
(function () {
  var s = window.getSelection();
  if (!s || s.rangeCount || !document.body) return;
  var walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, function (n) {
    var tag = n.parentNode.nodeName;
    return n.data.trim() && tag !== 'SCRIPT' && tag !== 'STYLE' ? NodeFilter.FILTER_ACCEPT
                                                                : NodeFilter.FILTER_SKIP;
  });
  var first = walk.nextNode();
  if (first) s.collapse(first, first.data.search(/\S/));
  else s.collapse(document.body, 0);
})();
)JS";

// Marks for what the page does not show by itself: table and form edges,
// named anchors, scripts and style sheets (shown as a label, never to be
// typed into). The sheet is adopted by the document, never part of its
// markup, so it cannot reach the text.
const char *const DetailMarks = R"CSS(
table, td, th { outline: 1px dotted #808080; outline-offset: -1px; }
form { outline: 1px dashed #808080; }
a[name]:not([href])::before { content: "\2693"; color: #808080; }
script, style {
  display: inline !important; font-size: 0 !important;
  -webkit-user-modify: read-only !important; user-select: none !important;
}
script::before, style::before {
  font: 9px sans-serif; color: #808080; border: 1px solid #808080; padding: 0 1px;
}
script::before { content: "script"; }
style::before { content: "style"; }
)CSS";

// Whether [Setting] DHTML_ShowDetails asks for the marks; the key holds "1"
// or "0", an older file "True" or "False".
bool showDetailsSetting()
{
    const QString stored = SettingsFile::editor().readAtStart(SettingId::DHTML_ShowDetails).trimmed();
    return stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           SettingValues::switchOn(stored, false);
}

// One profile serves all editing windows. It is made on first use, which must come after the
// application object exists, and belongs to that object, so it outlives the windows' pages as the
// engine requires.
QWebEngineProfile *editingProfile()
{
    static QWebEngineProfile *profile = [] {
        auto *p = new QWebEngineProfile(qApp);
        p->setUrlRequestInterceptor(new LocalOnly(p));
        QWebEngineScript helpers;
        helpers.setName(QStringLiteral("quorvoTable"));
        helpers.setSourceCode(QString::fromUtf8(TableHelpers));
        // The helpers live in the same script world that this window's runJavaScript calls use; in
        // another world those calls would not find quorvoTable. DocumentReady puts them in once
        // the document has been parsed.
        helpers.setWorldId(QWebEngineScript::ApplicationWorld);
        helpers.setInjectionPoint(QWebEngineScript::DocumentReady);
        helpers.setRunsOnSubFrames(false);
        p->scripts()->insert(helpers);
        return p;
    }();
    return profile;
}

// finishClosing reads the answer: Yes replaces the editor's text, No closes without replacing it,
// and Cancel keeps the window open. Escape counts as Cancel.
int defaultAsk(QWidget *parent)
{
    const QString text =
        QStringLiteral("ﾃｷｽﾄが変更されています\r\n\r\n・変更点を記憶すると ﾃｷｽﾄが乱れます\r\n"
                       "・特殊文字は正しく変換されない場合があります ( ? に変換されます)\r\n\r\n"
                       "記憶して戻りますか?");
    return QMessageBox::warning(parent, ProductName::title(), text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

} // namespace

// The order matters: the strip must exist before it goes into the layout, and buildMenus must have
// made m_edit before the context menu can open it. The setting for the detail marks is read once
// here, so a change of it shows only in a window opened later.
HTMLDfrm::HTMLDfrm(QWidget *main, EditControl *box, const QString &caption, bool readOnly)
    : QMainWindow(main, Qt::Window), m_main(main), m_box(box), m_readOnly(readOnly),
      m_showDetails(showDetailsSetting())
{
    WebEngineStart::prepare();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption + QStringLiteral(" [ WYSIWYGｴﾃﾞｨﾀ ]"));
    // Both questions to the user go through replaceable functions; these are the defaults. An
    // empty colour text means that nothing was chosen.
    askReturn = defaultAsk;
    pickColour = [](const QString &title, const QString &start, QWidget *owner) {
        ClassColor picker;
        return picker.SettingColor(title, start, owner);
    };

    m_view = new QWebEngineView(this);
    // The view does not own a page handed to setPage, so the page is made a child of the view and
    // goes with it.
    auto *page = new QWebEnginePage(editingProfile(), m_view);
    QWebEngineSettings *settings = page->settings();
    // This stops the page's own scripts only. Scripts in the application world still run, and the
    // window's editing commands depend on that.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    m_view->setPage(page);

    buildStrip();
    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_view, 1);
    setCentralWidget(centre);
    m_status = new QLabel(statusBar());
    statusBar()->addWidget(m_status, 1);
    buildMenus();

    // The strip is hidden but still built, because refreshStrip writes to its boxes in a read-only
    // window too.
    if (m_readOnly) {
        m_strip->setFixedHeight(0);
        m_strip->setEnabled(false);
        m_strip->hide();
    }

    connect(m_view, &QWebEngineView::loadFinished, this, &HTMLDfrm::pageLoaded);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_edit->popup(m_view->mapToGlobal(at)); });
}

HTMLDfrm::~HTMLDfrm()
{
    // The engine answers every request still open, with nothing, while its
    // page goes. The page goes first, while this window still knows that it
    // is ending and can ignore those answers.
    m_ending = true;
    delete m_view;
}

// The pointer alone is not enough: it is cleared only after this class's destructor has run, while
// answers can already arrive during it. m_ending covers that time.
bool HTMLDfrm::isGone(const QPointer<HTMLDfrm> &window)
{
    return !window || window->m_ending;
}

// Sends one script that sets the editing mode, adds the marks if wanted, places the caret and
// returns title and markup. The array must stay the last expression, since its value is the
// answer. Until that answer is here m_loaded stays false, and closing gives nothing back.
void HTMLDfrm::pageLoaded(bool ok)
{
    if (!ok) {
        m_status->setText(QStringLiteral("ﾀｲﾄﾙ：(不明)"));
        emit loadFailed();
        return;
    }
    // Editing is switched on and the page's markup kept in the same step, so
    // that closing can tell whether the page was changed since.
    QString script =
        QStringLiteral("document.designMode = '%1';").arg(QLatin1String(m_readOnly ? "off" : "on"));
    if (m_showDetails)
        script +=
            QStringLiteral("var marks = new CSSStyleSheet(); marks.replaceSync(%1);"
                           " document.adoptedStyleSheets = document.adoptedStyleSheets.concat([marks]);")
                .arg(Table::jsString(QString::fromUtf8(DetailMarks)));
    script += QString::fromUtf8(PlaceCaret);
    script += QStringLiteral("[document.title, document.documentElement.outerHTML]");
    QPointer<HTMLDfrm> self(this);
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self](const QVariant &v) {
        if (isGone(self))
            return;
        const QVariantList answer = v.toList();
        // A two-element list with a text in front is the only answer taken as read. With any other
        // the kept markup stays empty, which isPageAsLoaded never takes for an unchanged page, so
        // closing then fetches the text and compares it.
        const bool read = answer.size() == 2 && answer[0].typeId() == QMetaType::QString;
        self->m_status->setText(read ? QStringLiteral("ﾀｲﾄﾙ：\"%1\"").arg(answer[0].toString())
                                     : QStringLiteral("ﾀｲﾄﾙ：(不明)"));
        self->m_loadedMarkup = read ? answer[1].toString() : QString();
        self->m_loaded = true;
        self->refreshStrip();
    });
}

QString HTMLDfrm::statusText() const
{
    return m_status->text();
}

// Builds three rows: labels, the boxes and buttons under them, and the hot buttons. The two combo
// boxes hold an entry for an unknown value at index 0, which refreshStrip selects when the
// selection has no single known value.
void HTMLDfrm::buildStrip()
{
    m_strip = new QWidget(this);
    // The window lies on the main window's rectangle, however narrow: the
    // strip is then cut at the right edge rather than widening the window.
    m_strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *grid = new QGridLayout(m_strip);
    const QFont gothic(QStringLiteral("ＭＳ ゴシック"));
    m_fontC = new QComboBox(m_strip);
    m_fontC->setFont(gothic);
    m_fontC->addItem(QStringLiteral("(不明)"));
    m_fontC->addItems(QFontDatabase::families());
    // The longest family name must not set the window's least width: the
    // window takes the main window's rectangle, which may be narrower.
    m_fontC->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fontC->setMinimumContentsLength(12);
    m_fontS = new QComboBox(m_strip);
    m_fontS->setFont(gothic);
    // The backslashes keep the question marks and the bracket from being read as a trigraph. With
    // this entry at index 0, the sizes 1 to 7 have their own number as index, so the index can be
    // sent to the page as the size.
    m_fontS->addItem(QStringLiteral("(?\?\?)"));
    for (int i = 1; i <= 7; ++i)
        m_fontS->addItem(QString::number(i));
    m_fontCol = new QLineEdit(QStringLiteral("#000000"), m_strip);
    m_fontCol->setFont(gothic);
    auto *colour = new QPushButton(QStringLiteral("..."), m_strip);
    auto *image = new QPushButton(QStringLiteral("▼"), m_strip);
    auto *link = new QPushButton(QStringLiteral("..."), m_strip);
    // The buttons need no more room than their captions.
    for (QPushButton *button : {colour, image, link})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                button->sizeHint().height());
    const QStringList labels = {QStringLiteral("Font："), QStringLiteral("FontSize："),
                                QStringLiteral("ForeColor："), QStringLiteral("Image："),
                                QStringLiteral("HyperLink：")};
    // The colour button in column 3 has no label, so the labels after ForeColor move one column
    // on: label 2 stays in column 2, label 3 goes to column 4 and label 4 to column 5.
    for (int i = 0; i < labels.size(); ++i)
        grid->addWidget(new QLabel(labels[i], m_strip), 0, i == 2 ? 2 : i > 2 ? i + 1 : i);
    grid->addWidget(m_fontC, 1, 0);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_fontS, 1, 1);
    grid->addWidget(m_fontCol, 1, 2);
    grid->addWidget(colour, 1, 3);
    grid->addWidget(image, 1, 4);
    grid->addWidget(link, 1, 5);
    for (int i = 0; i < 3; ++i) {
        // The row is used without a check, so the command table must hold HotButton1 rows 0 to 2.
        const Table::Row *row = Table::find(QStringLiteral("HotButton1"), i);
        auto *button = new QToolButton(m_strip);
        button->setText(row->caption);
        button->setAutoRaise(true);
        button->setObjectName(QStringLiteral("HotButton1_%1").arg(i));
        connect(button, &QToolButton::clicked, this,
                [this, i] { runCommand(QStringLiteral("HotButton1"), i); });
        grid->addWidget(button, 2, i);
    }
    // activated comes from the user's choice, not from setCurrentIndex, and m_fontStateSet is a
    // second bar against sending a value just read from the page back to it. Index 0 is the
    // unknown entry and is never applied.
    connect(m_fontC, &QComboBox::activated, this, [this](int index) {
        if (!m_fontStateSet && index > 0)
            runScript(QStringLiteral("document.execCommand('fontName', false, %1)")
                          .arg(Table::jsString(m_fontC->currentText())));
    });
    connect(m_fontS, &QComboBox::activated, this, [this](int index) {
        if (!m_fontStateSet && index > 0)
            runScript(QStringLiteral("document.execCommand('fontSize', false, '%1')").arg(index));
    });
    // The picker starts from the colour shown in the strip. Afterwards the strip is read again
    // even when nothing was chosen, so that it shows the page's own value.
    connect(colour, &QPushButton::clicked, this, [this] {
        const QString code = pickColour(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), m_fontCol->text(), this);
        if (!code.isEmpty()) {
            m_fontCol->setText(code);
            runScript(
                QStringLiteral("document.execCommand('foreColor', false, %1)").arg(Table::jsString(code)));
        }
        refreshStrip();
    });
    // The first item goes through insertImage with its notice and takes just a file; the second
    // opens the details dialog, which supplies a whole tag.
    auto *images = new QMenu(image);
    images->setObjectName(QStringLiteral("DHtmlEdit_Link"));
    QAction *plain = images->addAction(QStringLiteral("ｲﾒｰｼﾞ挿入..."), this, [this] { insertImage(); });
    plain->setObjectName(QStringLiteral("menDHtmlEditLink_0"));
    QAction *detailed = images->addAction(QStringLiteral("ｲﾒｰｼﾞ挿入 [ 詳細 ]..."), this,
                                          [this] { runDialog(QStringLiteral("image")); });
    detailed->setObjectName(QStringLiteral("menDHtmlEditLink_1"));
    connect(image, &QPushButton::clicked, this,
            [image, images] { images->popup(image->mapToGlobal(QPoint(0, image->height()))); });
    connect(link, &QPushButton::clicked, this, [this] {
        ClassOpenPath picker;
        const QString path = picker.SettingFilePath(documentPath, this, QStringLiteral("ﾛｰｶﾙﾘﾝｸ"));
        if (!path.isEmpty())
            runScript(
                QStringLiteral("document.execCommand('createLink', false, %1)").arg(Table::jsString(path)));
        refreshStrip();
    });
}

// Builds the menus from the command table in one pass. Each item goes into the menu registered
// under its row's control, and its action carries only control and index, so runCommand looks the
// row up again when it is chosen.
void HTMLDfrm::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    // This goes through closeEvent like the title bar's button, so the question about changed text
    // is asked here too.
    QAction *back = file->addAction(QStringLiteral("戻る"), this, &QWidget::close);
    back->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    m_edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QHash<QString, QMenu *> menus{{QStringLiteral("Edit"), m_edit}};
    for (const Table::Row &row : Table::rows()) {
        // Rows of controls that have no menu, such as HotButton1, are passed over here.
        QMenu *menu = menus.value(row.control);
        if (!menu)
            continue;
        if (row.kind == Table::Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        if (row.kind == Table::Kind::SubMenu) {
            QMenu *sub = menu->addMenu(row.caption);
            sub->setEnabled(Table::isEnabled(row, m_readOnly));
            // The sub-menu is registered under the row's name, and its items name it as their
            // control. The head must therefore come before its items in the table, or they would
            // be skipped.
            menus.insert(row.name, sub);
            continue;
        }
        QAction *action = menu->addAction(row.caption);
        action->setObjectName(QStringLiteral("%1_%2").arg(row.control).arg(row.index));
        if (!row.shortcut.isEmpty())
            action->setShortcut(QKeySequence(row.shortcut));
        action->setEnabled(Table::isEnabled(row, m_readOnly));
        const QString control = row.control;
        const int index = row.index;
        connect(action, &QAction::triggered, this, [this, control, index] { runCommand(control, index); });
    }
    m_edit->setEnabled(true);
    QMenu *about = menuBar()->addMenu(QStringLiteral("&About"));
    // showVersion is looked at when the item is chosen, not now: this runs in the constructor,
    // before the creator of the window can set it.
    about->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), this, [this] {
        if (showVersion)
            showVersion();
        else
            QMessageBox::about(this, windowTitle(), ProductName::title());
    });
}

// m_loaded is cleared first, so that closing during the load does not take a half-read page for
// the user's text. Set documentPath separately; path is only where the page is read from.
void HTMLDfrm::LoadDocument(const QString &path)
{
    m_loaded = false;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // Page files are CP932; a page that does not say so would be guessed
    // otherwise. The engine takes content handed over directly only up to
    // 2 MB; a larger page is loaded from its file.
    QFile file(path);
    constexpr qint64 DirectLimit = 2 * 1000 * 1000 - 1024;
    // The limit comes to 1998976 bytes; a file of that size or more, or one that cannot be opened,
    // goes to setUrl. The URL is handed over with the content too, so that relative links and
    // images resolve from the page's folder.
    if (file.open(QIODevice::ReadOnly) && file.size() < DirectLimit)
        m_view->setContent(file.readAll(), QStringLiteral("text/html;charset=Shift_JIS"), url);
    else
        m_view->setUrl(url);
    // Mouse and keys reach the view's focus proxy rather than the view, so both are watched.
    // Installing the same filter again on a later load does not make it run twice.
    m_view->installEventFilter(this);
    if (m_view->focusProxy())
        m_view->focusProxy()->installEventFilter(this);
}

void HTMLDfrm::runScript(const QString &script)
{
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

// Menu items and hot buttons meet here. The read-only check is repeated, because a hot button does
// not depend on the enabled state of the menu items.
void HTMLDfrm::runCommand(const QString &control, int index)
{
    const Table::Row *row = Table::find(control, index);
    if (!row || !Table::isEnabled(*row, m_readOnly))
        return;
    if (row->kind == Table::Kind::Dialog)
        runDialog(row->name);
    else if (row->kind == Table::Kind::Exec || row->kind == Table::Kind::Table)
        m_view->page()->runJavaScript(
            Table::script(*row), QWebEngineScript::ApplicationWorld,
            [self = QPointer<HTMLDfrm>(this), table = row->kind == Table::Kind::Table](const QVariant &ok) {
                if (isGone(self))
                    return;
                // A table operation answers false when the caret is in no cell, or when there is
                // no next cell to merge. Only these beep; the answer of an execCommand row is not
                // looked at.
                if (table && !ok.toBool()) {
                    QApplication::beep();
                    return;
                }
                self->refreshStrip();
            });
    else
        refreshStrip();
}

// Carries out the rows that need an answer from the user first. An empty or cancelled entry
// changes nothing. The strip is read again at the end, except after the two colour commands, which
// return early because their picker opens only later.
void HTMLDfrm::runDialog(const QString &name)
{
    // Both values go into one arg call, which fills the places in a single pass: a %1 or %2 inside
    // the user's text stays as it is. jsString supplies the quotes around the value.
    const auto exec = [this](const char *command, const QString &value) {
        runScript(QStringLiteral("document.execCommand('%1', false, %2)")
                      .arg(QLatin1String(command), Table::jsString(value)));
    };
    if (name == QLatin1String("find")) {
        const QString text =
            QInputDialog::getText(this, QStringLiteral("検索"), QStringLiteral("検索する文字列："));
        if (!text.isEmpty())
            m_view->page()->findText(text);
    } else if (name == QLatin1String("link")) {
        const QString url = QInputDialog::getText(this, QStringLiteral("ﾛｰｶﾙﾘﾝｸ"), QStringLiteral("URL："));
        if (!url.isEmpty())
            exec("createLink", url);
    } else if (name == QLatin1String("image")) {
        ImageDetailsDlg details(documentPath, this);
        // An accepted dialog whose tag is not complete inserts nothing.
        if (details.exec() == QDialog::Accepted && details.tag().isComplete())
            exec("insertHTML", details.tag().markup());
    } else if (name == QLatin1String("font")) {
        m_fontC->showPopup();
    } else if (name == QLatin1String("backColor") || name == QLatin1String("foreColor")) {
        const bool back = name == QLatin1String("backColor");
        pickTextColour(name, back ? QStringLiteral("文字の背景色") : QStringLiteral("文字色"));
        return;
    }
    refreshStrip();
}

// Asks the page for the colour at the selection, opens the picker with it and applies the choice.
// command is both the name queried and the name executed. The flag set here is cleared just before
// the picker opens, when the modal picker itself keeps further clicks away.
void HTMLDfrm::pickTextColour(const QString &command, const QString &title)
{
    // The engine answers later; a second click meanwhile would stack pickers.
    if (m_colourAsked)
        return;
    m_colourAsked = true;
    QPointer<HTMLDfrm> self(this);
    m_view->page()->runJavaScript(
        QStringLiteral("String(document.queryCommandValue(%1))").arg(Table::jsString(command)),
        QWebEngineScript::ApplicationWorld, [self, command, title](const QVariant &value) {
            if (isGone(self))
                return;
            // The picker is modal: it runs from the event loop, not inside
            // the engine's answer, and never once closing has begun.
            QMetaObject::invokeMethod(
                self,
                [self, command, title, start = PageText::colourText(value.toString())] {
                    self->m_colourAsked = false;
                    // Closing may have begun between the click and this call; a picker now would
                    // stand in the way of the question about the text.
                    if (self->m_waitingForText || self->m_textTaken)
                        return;
                    const QString code = self->pickColour(title, start, self);
                    // The picker ran its own event loop, in which the window may have been
                    // destroyed or closing begun, so everything is checked again before the page
                    // is touched.
                    if (!self || code.isEmpty() || self->m_waitingForText || self->m_textTaken)
                        return;
                    self->runScript(QStringLiteral("document.execCommand(%1, false, %2)")
                                        .arg(Table::jsString(command), Table::jsString(code)));
                    self->refreshStrip();
                },
                Qt::QueuedConnection);
        });
}

// The file is chosen after the notice is closed. The path goes into the page as the picker returns
// it, and an empty one means that nothing was chosen.
void HTMLDfrm::insertImage()
{
    // The notice never stops the insertion.
    DhtmlArt00Frm::notify(this);
    ClassOpenPath picker;
    const QString source = picker.SettingFilePath(documentPath, this, QStringLiteral("ｲﾒｰｼﾞ挿入"));
    if (source.isEmpty())
        return;
    runScript(QStringLiteral("document.execCommand('insertImage', false, %1)").arg(Table::jsString(source)));
    refreshStrip();
}

// Asks the page for the values at the selection and fills the strip when the answer comes. It is
// called after commands and after each mouse or key release, so it must not change the page
// itself.
void HTMLDfrm::refreshStrip()
{
    QPointer<HTMLDfrm> self(this);
    m_view->page()->runJavaScript(
        QString::fromUtf8(StripQuery), QWebEngineScript::ApplicationWorld, [self](const QVariant &v) {
            if (isGone(self))
                return;
            const QVariantList values = v.toList();
            // An answer without three values, such as an empty one, leaves the strip as it was.
            if (values.size() != 3)
                return;
            self->m_fontStateSet = true;
            // The engine puts quotes around some names: "Courier New" must lose them to match the
            // list. A name that is not found gives -1, and a list such as Arial, sans-serif is no
            // single family; both end at index 0, the unknown entry.
            const QString font = values[0].toString().remove(QLatin1Char('"'));
            const int fontIndex = font.isEmpty() ? -1 : self->m_fontC->findText(font);
            self->m_fontC->setCurrentIndex(fontIndex > 0 ? fontIndex : 0);
            self->m_fontS->setCurrentIndex(PageText::fontSizeIndex(values[1].toString()));
            self->m_fontCol->setText(PageText::colourText(values[2].toString()));
            self->m_fontStateSet = false;
        });
}

// Releases, not presses, trigger the reading, because the selection or text has changed by then.
// Nothing is swallowed: every event goes on to its receiver.
bool HTMLDfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        refreshStrip();
    // The engine can give the view a new inner widget, for instance with a new page process. The
    // filter has to follow it, or the strip would stop reacting to mouse and keys.
    if (event->type() == QEvent::ChildAdded && watched == m_view && m_view->focusProxy())
        m_view->focusProxy()->installEventFilter(this);
    return QMainWindow::eventFilter(watched, event);
}

// Reached twice for a loaded page. The first pass refuses to close and asks for the markup; the
// second comes from finishClosing with m_textTaken set, gives the main window its place back and
// lets the window go, which also deletes it.
void HTMLDfrm::closeEvent(QCloseEvent *event)
{
    if (m_textTaken || !m_loaded) {
        // A page that never loaded gives nothing back.
        if (!m_textTaken)
            emit returned(false);
        giveBackPlace();
        event->accept();
        return;
    }
    // The engine hands the markup over later: the window stays until it
    // is here, and the question is asked from the answer. A page whose
    // markup is still the one it loaded with gives nothing back.
    event->ignore();
    // A second close request while the engine is still answering must not start a second question.
    if (m_waitingForText)
        return;
    m_waitingForText = true;
    QPointer<HTMLDfrm> self(this);
    m_view->page()->runJavaScript(QStringLiteral("document.documentElement.outerHTML"),
                                  QWebEngineScript::ApplicationWorld, [self](const QVariant &markup) {
                                      if (isGone(self))
                                          return;
                                      if (self->isPageAsLoaded(markup.toString()))
                                          self->finishClosing(QString());
                                      else
                                          self->takeMarkup();
                                  });
}

// Compares with the markup kept by pageLoaded, taken from the same outerHTML expression, so an
// untouched page is equal character by character. Empty kept markup means it was never read, and
// counts as changed.
bool HTMLDfrm::isPageAsLoaded(const QString &markup) const
{
    return !m_loadedMarkup.isEmpty() && markup == m_loadedMarkup;
}

// The comparison needed only the root element's markup, which leaves out what stands before it,
// such as the doctype. The text to give back is therefore asked for separately with toHtml, at the
// cost of a second wait.
void HTMLDfrm::takeMarkup()
{
    QPointer<HTMLDfrm> self(this);
    m_view->page()->toHtml([self](const QString &html) {
        if (!isGone(self))
            self->finishClosing(html);
    });
}

void HTMLDfrm::giveBackPlace()
{
    if (!m_main)
        return;
    // The main window keeps the state it had when we took its place: a
    // maximised or minimised one keeps its own rectangle, a normal one takes
    // the rectangle this window last had in normal state, even when the user
    // maximised this window meanwhile. The own rectangle is given again
    // explicitly: a window shown anew without one is placed where the window
    // manager likes once the user restores it.
    const Qt::WindowStates state = m_main->windowState();
    // Example: a main window that was normal at 800 by 600 takes this window's last normal size,
    // say 1000 by 700, whereas one that was maximised keeps its own rectangle and comes back
    // maximised.
    if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        ShownInPlace::show(m_main, normalGeometry());
        return;
    }
    if (const QRect own = m_main->normalGeometry(); own.isValid()) {
        // The state is put aside while the rectangle is set, so that it counts as the normal one,
        // and is restored before the window shows.
        m_main->setWindowState(Qt::WindowNoState);
        m_main->setGeometry(own);
        m_main->setWindowState(state);
    }
    m_main->show();
}

// Settles the close with the page's markup, or with an empty text when nothing is to be given
// back. The question comes up only when the converted text differs from the editor's, so a page
// whose changes cancel out closes silently.
void HTMLDfrm::finishClosing(const QString &html)
{
    // Cleared before the question, so that after Cancel a later close request starts the whole
    // course again.
    m_waitingForText = false;
    bool replaced = false;
    // No markup is nothing to give back, never an empty page: the engine
    // answers so when its page is gone.
    const QString text = html.isEmpty() ? QString() : PageText::returnedText(html);
    if (!html.isEmpty() && PageText::differs(text, m_box->text())) {
        const int answer = askReturn(this);
        if (answer == QMessageBox::Cancel)
            return;
        // A document opened read-only is shown, never changed.
        if (answer == QMessageBox::Yes && !m_readOnly) {
            // Selecting the whole text first makes the new text replace it instead of being added
            // at the caret.
            m_box->select(0, m_box->textLength());
            m_box->setSelText(text);
            replaced = true;
        }
    }
    // Must be set before close(), because closeEvent would otherwise ask for the markup again. The
    // editor has its new text before returned is sent, so a receiver already finds it there.
    m_textTaken = true;
    emit returned(replaced);
    close();
}
