/*
 * Builds the editor's main window, starts it, and takes it down again. The constructor creates the
 * parts and hands each one references to those made before it; Form_Load must then run to read the
 * settings, claim an instance number, and restore fonts, bars and position, and it answers false
 * when the start has to stop. Closing goes through closeEvent, which asks about unsaved text and
 * then calls Form_Unload to store the state and release the number. The parts share the command
 * table, the settings and the instance log, so the order of building, loading and unloading
 * matters throughout.
 */
#include "HTMLfrm.h"

#include "AppVersion.h"
#include "BusyPointer.h"
#include "ClickMenH.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "CompletionController.h"
#include "DateTimeMenu.h"
#include "DocumentPresenter.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderPane.h"
#include "FolderPaneCommands.h"
#include "Folders.h"
#include "HintLabel.h"
#include "InstanceLog.h"
#include "LineNumberGutter.h"
#include "MainArchiveCommands.h"
#include "MainAsciiArtCommands.h"
#include "MainAssistCommands.h"
#include "MainBatchCommands.h"
#include "MainBoxAids.h"
#include "MainCompletionHost.h"
#include "MainCssCommands.h"
#include "MainDictionaryCommands.h"
#include "MainDocumentHost.h"
#include "MainFileMenu.h"
#include "MainFormKeys.h"
#include "MainImeCommands.h"
#include "MainInsertTools.h"
#include "MainLayout.h"
#include "MainMenuHints.h"
#include "MainMenuPreparation.h"
#include "MainMenus.h"
#include "MainPickerCommands.h"
#include "MainPictureCommands.h"
#include "MainPreviewCommands.h"
#include "MainSearchCommands.h"
#include "MainSettings.h"
#include "MainSettingsCommands.h"
#include "MainSoundCommands.h"
#include "MainStatusBar.h"
#include "MainSwitcherCommands.h"
#include "MainTagHints.h"
#include "MainTextEvents.h"
#include "MainTextProc.h"
#include "MainToolBar.h"
#include "MainToolCommands.h"
#include "MainViewSwitches.h"
#include "MenuItems.h"
#include "MenuPictures.h"
#include "TextCommands.h"
#include "Toolbar1.h"
#include "ToolBarCommands.h"
#include "TopMostWindows.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <optional>

// m_parts starts with its members empty and is filled in as the parts come into being, so a part
// reading it early finds nothing for those not yet built. The settings object is given the path of
// Quorvo.ini in the program folder; the file's contents are read later, in Form_Load.
HTMLfrm::HTMLfrm(IniFiles &ini, ClickMenH *menus, QWidget *parent)
    : QMainWindow(parent), m_ini(ini), m_parts{},
      m_settings(ini, Folders::programFolder() + QStringLiteral("/Quorvo.ini"), Folders::programFolder()),
      m_clickMenH(menus)
{
    // The window's pictures live in this library's resources; a program that
    // links it need not register them itself.
    Q_INIT_RESOURCE(quorvo);
    setWindowIcon(QIcon(QStringLiteral(":/quorvo/quorvo.svg")));

    m_client = new QWidget(this);
    setCentralWidget(m_client);
    m_folderPane = new FolderPane(Twips::toPixels(MainLayout::SplitterTwips), m_client);
    m_mainText = new EditControl(m_client);
    m_mainText->setObjectName(QStringLiteral("MainText"));
    m_gutter = new LineNumberGutter(m_mainText, m_client);
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_instanceLog = std::make_unique<InstanceLog>(m_ini, Folders::windowsFolder());
    m_parts.instanceLog = m_instanceLog.get();
    // The log gets its way of counting editors as a function, set here so that it is in place
    // before Form_Load calls claim().
    m_instanceLog->countRunningEditors = [] {
        return EditBoxUtilities::CountRunningInstances(QCoreApplication::applicationFilePath());
    };
    m_layout = new MainLayout(this, m_client, m_folderPane, m_mainText, m_gutter, m_settings, *m_instanceLog);
    // The function looks up m_topMost when the signal arrives, not now; that object is created
    // further down, so the signal must not fire before then.
    connect(m_layout, &MainLayout::floatingBarActivated, this, [this] { m_topMost->apply(); });
    m_labelText = new HintLabel(m_client);
    m_layout->setHintLabel(m_labelText);
    m_statusBar = std::make_unique<MainStatusBar>(statusBar());
    m_parts.statusBar = m_statusBar.get();
    m_tagHints = new MainTagHints(*this, m_mainText, m_labelText, *m_statusBar);
    m_menus = MainMenus::build(menuBar());
    m_commands = new Commands(this);
    Commands &commands = *m_commands;
    // The items of the menu bar and of the pop-up menus are adopted before the parts are built,
    // because the parts bind handlers to command ids and also ask for the actions behind them, as
    // FolderPaneCommands does for its switch.
    commands.adopt(m_menus.items);
    commands.adopt(m_clickMenH->items());

    // Each part is built from the parts it uses, so the order below is the
    // order in which they depend on each other.
    EditControl *box = m_mainText;
    FolderPane *pane = m_folderPane;
    MainStatusBar &bar = *m_statusBar;
    m_host = std::make_unique<MainDocumentHost>(this, box, commands, pane, bar, *m_instanceLog, *m_tagHints);
    m_parts.documentHost = m_host.get();
    m_documents = std::make_unique<Documents>(*m_host);
    m_parts.documents = m_documents.get();
    m_proc = std::make_unique<MainTextProc>(m_gutter, m_clickMenH, m_labelText);
    m_proc->tabToSpace = [this](const QString &text) { return m_documents->TabToSpace(text); };
    buildCompletion();
    CompletionController &completion = *m_completion;
    connect(box, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
        // A dy other than zero means the text was scrolled vertically. Plain repaints, such as the
        // blinking cursor, arrive with dy 0 and are passed over while the text stands at its left
        // edge; once it is scrolled sideways, each request drops the cached line numbers and
        // redraws the gutter and ruler.
        if (dy != 0 || m_mainText->horizontalScrollOffset() != 0) {
            m_gutter->ResetLineNumberCache();
            m_gutter->update();
            m_gutter->ruler()->update();
        }
    });
    // The gutter's width takes part in the arrangement of the client area, so a change of it lays
    // out the window again.
    connect(m_gutter, &LineNumberGutter::widthChanged, m_layout, &MainLayout::resize);
    connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, m_gutter->ruler(),
            qOverload<>(&QWidget::update));
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, m_gutter, qOverload<>(&QWidget::update));

    m_toolBar = std::make_unique<MainToolBar>(this, commands);
    m_gutter->setLineBox(m_toolBar->lineBox());
    m_topMost = std::make_unique<TopMostWindows>(*this, m_toolBar->topButton());
    MainLayout &layout = *m_layout;
    m_boxAids = new MainBoxAids(box, m_gutter, *m_proc, *m_toolBar, layout, this);
    MainBoxAids &boxAids = *m_boxAids;
    layout.setBars(m_toolBar->bar(), m_toolBar->lineBoxAction(), m_toolBar->lineBox(), m_statusBar.get());
    m_menuHints = new MainMenuHints(*this, m_menus.top, box, bar);
    m_viewSwitches =
        new MainViewSwitches(this, *m_instanceLog, *m_host, bar, commands, layout, m_settings, box);
    // Leaving by the menu uses close(), so it passes through closeEvent and its save question just
    // like the window's own close button.
    commands.bind(CommandId::FileExit, this, [this] { close(); });
    m_fileMenu = new MainFileMenu(*this, commands, m_clickMenH, *m_documents, *m_host, box, m_settings,
                                  *m_instanceLog, bar, completion);
    new DateTimeMenu(this, box, m_clickMenH, commands, *m_documents, bar.panel(5));
    MainAssistCommands::wire(this, box, m_host->document(), commands, bar, completion, *m_tagHints);
    new MainInsertTools(this, box, commands, *m_toolBar, m_settings, *m_host, *m_completionHost, *m_topMost);
    MainCssCommands::wire(this, box, commands, *m_documents, *m_host);
    new MainPickerCommands(this, box, commands, bar, *m_instanceLog, *m_documents, *m_host, boxAids);
    MainPictureCommands::wire(this, commands, pane, *m_host);
    MainSoundCommands::wire(this, commands, pane);
    MainArchiveCommands::wire(this, commands, pane);
    MainDictionaryCommands::install(this, commands, bar, *m_instanceLog, completion, *m_topMost);
    MainSearchCommands::install(this, box, commands, pane, bar, m_settings, *m_instanceLog, *m_documents,
                                *m_tagHints, boxAids);
    MainSettingsCommands::install(this, box, commands, layout, bar, m_settings, *m_instanceLog, completion,
                                  *m_topMost, *m_tagHints, *m_viewSwitches, boxAids);
    // The preview part is kept in a local because the batch and ASCII-art commands below are given
    // a reference to it; both must therefore be installed after it.
    MainPreviewCommands *preview = MainPreviewCommands::install(
        this, box, commands, layout, m_settings, *m_documents, *m_host, completion, *m_tagHints, boxAids);
    MainToolCommands::install(this, box, commands, layout, *m_documents, *m_host, completion, *m_tagHints);
    MainBatchCommands::install(this, commands, m_settings, *preview);
    MainImeCommands::install(this, box, m_host->document(), m_clickMenH, commands);
    MainAsciiArtCommands::install(this, box, commands, *preview);
    // The switcher is kept as a member since Form_Load calls listen() on it once an instance
    // number has been claimed.
    m_switcher = MainSwitcherCommands::install(this, commands, m_settings, *m_instanceLog, *m_topMost);
    m_menuPreparation = new MainMenuPreparation(commands, m_menus.items, m_menus.top, m_clickMenH, box,
                                                m_settings, *m_host, *m_fileMenu, *m_topMost, *m_viewSwitches,
                                                *m_toolBar, statusBar(), pane, this);
    // The host is built long before the menu preparation, which itself needs the host. Handing
    // over a function afterwards closes this circle without either constructor needing the other's
    // finished object.
    m_host->setNavigationRefresh([this] { m_menuPreparation->HtmlNavigationRefresh(); });
    new MainFormKeys(this, box, m_clickMenH, m_menus.items, *m_menuPreparation);
    setAcceptDrops(true);
    // The window watches three objects: the box's viewport, the tool bar and the client area. The
    // destructor takes the same three filters off again, so a filter added here needs its
    // counterpart there.
    box->viewport()->installEventFilter(this);
    m_toolBar->bar()->installEventFilter(this);
    // The client area also changes size when a bar appears or goes, after
    // the window's own resize has been handled.
    m_client->installEventFilter(this);
    const MenuItems &items = m_menus.items;
    m_textCommands = std::make_unique<TextCommands>(this, box, commands, bar, m_settings, *m_documents,
                                                    *m_host, *m_events, items.part(MenuPart::LineEnds));
    // These menus bring their state up to date at the moment they open, so their marks follow the
    // text and need no upkeep while it is being edited.
    connect(items.menu(MenuPart::Advanced1), &QMenu::aboutToShow, m_textCommands.get(),
            &TextCommands::markBracketWidth);
    connect(items.menu(MenuPart::Advanced2), &QMenu::aboutToShow, m_textCommands.get(),
            &TextCommands::markLineEnd);
    connect(items.menu(MenuPart::SlotMenu), &QMenu::aboutToShow, m_textCommands.get(),
            &TextCommands::SlotSaveEdit_Click);
    m_toolBarCommands = new ToolBarCommands(this, box, m_clickMenH, commands, *m_toolBar, m_settings,
                                            *m_documents, *m_host, *m_topMost, *m_viewSwitches);
    // The object is a QObject child of the window, so Qt deletes it with the window's other
    // children and no delete is needed here.
    m_folderCommands = new FolderPaneCommands(this, box, m_clickMenH, commands, pane, m_settings,
                                              *m_documents, *m_host, *m_fileMenu);
}

HTMLfrm::~HTMLfrm()
{
    // The smart-pointer members go after this body has run, and the child widgets only later, in
    // the base class. Events and signals from the widgets in between would reach a window whose
    // parts are already gone, so the ties are cut first.
    m_mainText->viewport()->removeEventFilter(this);
    m_toolBar->bar()->removeEventFilter(this);
    m_client->removeEventFilter(this);
    m_mainText->setHandler(nullptr);
    // The box outlives the members its signals reach.
    disconnect(m_mainText, nullptr, this, nullptr);
}

bool HTMLfrm::Form_Load(const Progress &reportStep)
{
    const auto progress = [&reportStep](const QString &text) {
        // The caller may pass no progress function; calling an empty std::function would throw.
        if (reportStep)
            reportStep(text);
    };
    progress(QStringLiteral("ﾒﾓﾘ初期化中..."));
    // A settings file that exists but cannot be read is what is left of a
    // broken one: the start stops rather than run on defaults and later
    // overwrite the user's file.
    const QFileInfo settingsFile(m_settings.path());
    if (settingsFile.exists() && !settingsFile.isReadable())
        return false;
    EditorSettings &switches = EditorSettings::program();

    progress(QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ設定中..."));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The image-hint numbers are reset first and then read with the rest.
    m_tagHints->TipCommentsReset(true);
    const std::optional<MainSettings::Window> stored =
        m_settings.load(switches, Folders::normalForm(documents));
    if (!stored)
        return false;
    m_window = *stored;
    m_host->setWorkingFolder(m_window.WorkingFolder);
    // A result of 0 or less means that no instance number was obtained. The caption and the menu
    // hints below use the number, so this has to come before them, and after the settings have
    // been read.
    if (m_instanceLog->claim() <= 0)
        return false;
    m_switcher->listen();
    m_host->setCaptionSuffix(AppVersion::captionSuffix(m_instanceLog->number()));
    setWindowTitle(m_host->captionSuffix() + QStringLiteral(" ＮＯＷ　ＬＯＡＤＩＮＧ"));

    QFont font(m_window.FontName);
    // Qt does not accept a point size of zero or less, so such a stored value becomes 14, while
    // 10.5 is kept as it is. The style hint makes Qt look for a typewriter face when the stored
    // family is not installed.
    font.setPointSizeF(m_window.FontSize > 0 ? m_window.FontSize : 14);
    font.setStyleHint(QFont::TypeWriter);
    m_mainText->setFont(font);
    m_boxAids->ApplyColorScheme(m_window.ColorLabel);
    m_documents->SetEditorText(QString(), true);
    for (int panel = 1; panel <= 5; ++panel)
        m_statusBar->setText(panel, QString());

    decorateMenus(progress);

    progress(QStringLiteral("ﾒﾆｭｰﾋﾝﾄ設定中..."));
    m_menuHints->build(AppVersion::instanceMark(m_instanceLog->number()));

    EditBoxUtilities::SetImeMode(m_mainText, 0);

    progress(QStringLiteral("ﾂｰﾙﾊﾞｰ復元中..."));
    m_folderCommands->setFileInfoOn(m_window.FileInfoOn);
    m_layout->restoreDirWidth();
    m_viewSwitches->BarSet(switches.number(SettingId::Bar_ToolBarShow0),
                           switches.number(SettingId::Bar_StatusBar0), switches.isOn(SettingId::Bar_Dkg),
                           switches.number(SettingId::Bar_DirTree));

    progress(QStringLiteral("ｳｨﾝﾄﾞｳｻｲｽﾞ復元中..."));
    // The bars have been restored by now, so the resize that this causes lays out the client area
    // with the bars that will really be there.
    placeWindow(m_window);

    progress(QStringLiteral("ｻﾌﾞｸﾗｽ化設定中..."));
    m_boxAids->SubClassSwitch(switches.number(SettingId::SubClass));

    progress(QStringLiteral("初期ﾌｧｲﾙ設定中..."));
    // When NewText answers false, the document is still given a state of its own, under a name
    // made from the working folder, 無題 and .htm.
    if (!m_documents->NewText(2, false))
        m_documents->SetOpenedFileState(CommonPaths().SameFileName(m_host->workingFolder(),
                                                                   QStringLiteral("無題"),
                                                                   QStringLiteral(".htm")),
                                        -1);
    if (!m_settings.countStart()) {
        // A refused start gives the box back without the program's handling.
        m_boxAids->SubClassSwitch(0);
        return false;
    }
    // From here on the window follows the switches the settings dialog
    // changes.
    connect(&switches, &EditorSettings::changed, this, [this](SettingId id) {
        // These two switches have an effect outside the parts that follow the settings themselves:
        // one refreshes the navigation, the other shows the document's presentation again, as the
        // path in the caption may come or go.
        if (id == SettingId::htmlNAV)
            m_menuPreparation->HtmlNavigationRefresh();
        else if (id == SettingId::CaptionFilePath)
            m_documents->presenter().show();
    });
    m_viewSwitches->follow(switches);
    m_boxAids->follow(switches);
    m_toolBarCommands->follow(switches);
    m_tagHints->follow(switches);
    m_tagHints->timer()->start();
    // A last layout run takes in whatever the steps above changed after the window got its size.
    m_layout->resize();
    return true;
}

void HTMLfrm::placeWindow(const MainSettings::Window &w)
{
    // Sizes are kept in twips, 1440 to the inch. At 15 twips to a pixel this default is 640 by
    // 480.
    const QSize defaultSize(Twips::toPixels(9600), Twips::toPixels(7200));
    switch (MainSettings::startPlacement(w.StartUpWindow)) {
    case MainSettings::Placement::DefaultSize:
        resize(defaultSize);
        break;
    case MainSettings::Placement::Maximised:
        // The default size is set before maximising so that the window has a sensible size to
        // return to when it is restored. The flag is added to the present state, which keeps other
        // state flags.
        resize(defaultSize);
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case MainSettings::Placement::StoredRect:
        // The stored values are turned from twips into pixels, and width and height are raised to
        // at least 100 pixels, so a stored size of 0 still gives a window that can be seen and
        // dragged larger.
        setGeometry(Twips::toPixels(int(w.HTMLfrmLeft)), Twips::toPixels(int(w.HTMLfrmTop)),
                    qMax(100, Twips::toPixels(int(w.HTMLfrmWidth))),
                    qMax(100, Twips::toPixels(int(w.HTMLfrmHeight))));
        break;
    }
}

void HTMLfrm::decorateMenus(const Progress &progress)
{
    progress(QStringLiteral("ﾘｿｰｽ中からｱｲｺﾝ抽出中..."));
    // Pictures are attached only for the value 1, to the menu bar's items and the pop-up menus'
    // items alike. The layout of the pop-up menus at the end is applied either way.
    if (m_window.MenIcon == 1) {
        progress(QStringLiteral("ﾒﾆｭｰｱｲｺﾝ設定中..."));
        MenuPictures::attach(m_menus.items);
        MenuPictures::attach(m_clickMenH->items());
    }
    // Menu animation is a system-wide desktop setting: never touched here.
    m_menus.items.part(MenuPart::MenuAnimation)->setEnabled(false);
    MenuPictures::applyLayout(m_clickMenH);
}

void HTMLfrm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a change of activation matters here, and only while the box is under the program's
    // handling, which SubClassSwitch turns on and off. On gaining activation the focus goes to the
    // text; on losing it the cached line numbers are dropped.
    if (event->type() != QEvent::ActivationChange || !m_mainText->isSubclassed())
        return;
    if (isActiveWindow())
        m_boxAids->FocusMainText();
    else
        m_gutter->ResetLineNumberCache();
}

void HTMLfrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_layout->resize();
}

void HTMLfrm::closeEvent(QCloseEvent *event)
{
    // Once unloading has begun, a further close event is accepted at once, without a second save
    // question and without storing the state twice.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // This runs ahead of the save question, so it has already happened when the answer keeps the
    // editor open. In that case the event is ignored and nothing else is undone or stored.
    m_completion->unloadAssistantWindows();
    if (!m_documents->FileReEditReturn(QStringLiteral("終了"))) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void HTMLfrm::Form_Unload()
{
    // The flag is set before anything else because the steps below process events and close
    // windows, and a close event arriving meanwhile must not start the unloading again.
    m_unloaded = true;
    // Up while the settings are stored; the windows closed afterwards may ask.
    std::optional<BusyPointer> busy(std::in_place);
    // The timer is stopped before events are processed, so it cannot call into the tag hints
    // during the shutdown.
    m_tagHints->timer()->stop();
    m_labelText->drawBanner(QLatin1Char(' ') + AppVersion::title() +
                                QStringLiteral("閉じています...\r\n しばらく待ちください..."),
                            QRect(3000, 1000, 2400, 450));
    // This gives the banner a chance to be painted before the slower work starts. User input is
    // held back so that no key or click can change the document after the save question has been
    // answered.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    MainSettings::ExitState exit;
    exit.FontName = m_mainText->font().family();
    exit.FontSize = m_mainText->font().pointSizeF();
    // isHidden looks at the pane's own state. isVisible would also answer false when merely the
    // main window is not on the screen, and the pane would then be stored as closed.
    exit.DirPaneVisible = !m_folderPane->isHidden();
    exit.WorkingFolder = m_host->workingFolder();
    exit.FileInfoOn = m_folderCommands->fileInfoOn();
    exit.DirectoryTreeWidth = Twips::fromPixels(m_layout->dirWidth());
    // A window can carry the minimised and the maximised flag at once, so minimised is tested
    // first and wins.
    exit.State = isMinimized()   ? MainSettings::WindowState::Minimised
                 : isMaximized() ? MainSettings::WindowState::Maximised
                                 : MainSettings::WindowState::Normal;
    // geometry() leaves out the window frame, which matches the setGeometry call in placeWindow;
    // using frameGeometry here would make the window move and grow from one start to the next.
    const QRect g = geometry();
    exit.RectTwips = QRectF(Twips::fromPixels(g.x()), Twips::fromPixels(g.y()), Twips::fromPixels(g.width()),
                            Twips::fromPixels(g.height()));
    // The state is stored before the handling of the box is switched off and the instance number
    // released, while the parts it was gathered from are still working.
    m_settings.store(EditorSettings::program(), exit);
    // The favourites palette writes its list while a failure can still be told.
    m_completion->unloadAssistantWindows();
    m_boxAids->SubClassSwitch(0);
    // Slot locks rather than a process count decide whether this editor is
    // the last one, so the log is never deleted under a starting editor.
    m_instanceLog->release();
    busy.reset();
    if (Toolbar1 *floating = m_layout->toolbar1()) {
        // The floating bar is told about its owner's closing before its close event arrives, and
        // it is dealt with ahead of the loop below, which passes over windows that are no longer
        // visible.
        floating->setOwnerClosing(true);
        floating->close();
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // This window is left out because its own close event is still being handled; closeEvent
        // accepts it after the return.
        if (w != this && w->isVisible())
            w->close();
    }
}
