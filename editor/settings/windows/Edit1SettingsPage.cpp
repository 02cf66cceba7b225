/*
 * Builds the first editor page and ties its controls to settings keys or to the host, which owns
 * the editing box. The constructor adds the controls from top to bottom and registers getter and
 * setter lambdas that carry values as text. The font sample and its labels hold the font being
 * edited: showFont fills them, sampleFont reads them back, and chooseFont runs both around the
 * font dialog. Choosing a colour scheme recolours the sample and the line below it, while the
 * editing box changes through the bound setters.
 */
#include "Edit1SettingsPage.h"

#include "ClassFontDialog.h"
#include "ColorScheme.h"
#include "EditorSettings.h"
#include "CommonShell.h"
#include "SettingsHost.h"
#include "SettingValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The systems whose menus can animate on their own.
bool menuAnimationOffered(qint32 osType)
{
    return osType == 2 || osType == 3;
}

QString fontText(const QFont &font)
{
    return QStringList{font.family(), SettingValues::fontSizeText(font.pointSizeF()),
                       QString::number(font.bold()), QString::number(font.italic())}
        .join(QLatin1Char('\n'));
}

QFont fontFromText(const QString &text)
{
    // Missing lines come back from value() as empty texts, so a short record gives a font that is
    // neither bold nor italic.
    const QStringList parts = text.split(QLatin1Char('\n'));
    QFont font(parts.value(0));
    // A size that is no number converts to 0 and leaves the font's default size in place.
    const double size = parts.value(1).toDouble();
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(parts.value(2) == u"1");
    font.setItalic(parts.value(3) == u"1");
    return font;
}

QColor colour(const ColorScheme::Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

Edit1SettingsPage::Edit1SettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    addCheckE(20);
    addCheckE(0);
    addCheckE(28);
    buildListGroup();
    addCheckE(16);

    auto *statusRow = new QHBoxLayout;
    m_statusBar = addCheckE(3, statusRow);
    m_statusHeight = addText(QStringLiteral("STH"), statusRow);
    // Three characters limit the height to 999.
    m_statusHeight->setMaxLength(3);
    m_statusHeight->setAlignment(Qt::AlignRight);
    m_statusHeight->setText(QStringLiteral("000"));
    statusRow->addStretch();
    // A height that is no number keeps the stored one.
    bindKey(
        SettingId::Bar_StatusBarHeight, [this] { return m_statusHeight->text(); },
        [this](const QString &text) { m_statusHeight->setText(text); }, std::nullopt, true,
        [](const QString &text) -> std::optional<QString> {
            return SettingValues::isNumeric(text) ? std::optional<QString>(text) : std::nullopt;
        });
    // The height can be edited only while the status bar is switched on. This signal needs a
    // change of state, so loadFinished repeats the step for the loaded value.
    connect(m_statusBar, &QCheckBox::stateChanged, this,
            [this] { m_statusHeight->setEnabled(m_statusBar->isChecked()); });
    column()->addLayout(statusRow);

    QCheckBox *animation = addCheck(QStringLiteral("CheckE_18"), QStringLiteral("ﾒﾆｭｰをｱﾆﾒｰｼｮﾝ表示する"));
    // Where the system does not qualify, the box is shown disabled with another caption and the
    // setting is not bound, so its value is not tied to a box the user cannot change.
    if (menuAnimationOffered(CommonShell().GetOSType())) {
        bindValue(SettingId::MenuAnimation, checkGetter(animation), checkSetter(animation),
                  SettingKeys::key(SettingId::MenuAnimation).def);
    } else {
        animation->setText(QStringLiteral("(Win98.Me 用設定項目)"));
        animation->setEnabled(false);
    }

    addCheckE(14);
    addCheckE(13);
    QCheckBox *topMost = addCheck(QStringLiteral("CheckE_7"), QStringLiteral("常に手前に表示する"));
    // A session choice of the window, never written to the file.
    SettingsHost &host = context.host;
    // The arguments read the host, write the host, read the box and set the box, then give the
    // default. The lambdas refer to the host object itself, not to the local name, so they stay
    // valid after the constructor as long as the host lives. Text other than "1" switches the
    // choice off.
    bindRecord([&host] { return QString::number(host.topMost() ? 1 : 0); },
               [&host](const QString &value) { host.setTopMost(value.toInt() == 1); }, checkGetter(topMost),
               checkSetter(topMost), QStringLiteral("0"));

    buildFontGroup();
    addValueCheck(QStringLiteral("CheckE_1"), QStringLiteral("改行時にﾀﾌﾞ．ｽﾍﾟｰｽを自動調整する"),
                  SettingId::TabASeT, true);
    addCheckE(2);
    if (values().isOn(SettingId::Bar_Dkg)) {
        // The floating tool bar is always shown.
        QCheckBox *toolBar = addCheck(QStringLiteral("CheckE_5"), QStringLiteral("ﾂｰﾙﾊﾞｰを表示する"));
        // This box only displays a fixed state; no binding is made for it here, unlike in the
        // other branch.
        toolBar->setChecked(true);
        toolBar->setEnabled(false);
    } else {
        addCheckE(5);
    }
    column()->addStretch();
}

void Edit1SettingsPage::buildListGroup()
{
    auto *group = new QGroupBox(QStringLiteral("一覧自動表示"), this);
    group->setObjectName(QStringLiteral("Frame14"));
    auto *inner = new QVBoxLayout(group);
    addValueCheck(QStringLiteral("CheckE_17"), QStringLiteral("ﾀｸﾞ一覧の自動表示はTHMLﾌｧｲﾙのみ"),
                  SettingId::htmlNAV, true, inner);
    addCheckE(19, inner);
    m_keyboardLists = addValueCheck(QStringLiteral("CheckE_22"),
                                    QStringLiteral("ｷｰﾎﾞｰﾄﾞからの ﾀｸﾞ一覧 の自動表示を行わない"),
                                    SettingId::htmlNAVkeyB, false, inner);
    addValueCheck(QStringLiteral("CheckE_23"), QStringLiteral("ﾀｸﾞのﾂｰﾙﾁｯﾌﾟﾋﾝﾄを自動表示する"),
                  SettingId::htmlNAVkeyB_AUTO, true, inner);
    addCheckE(25, inner);

    // The case choice stands in the gap of its label.
    auto *caseRow = new QWidget(group);
    caseRow->setObjectName(QStringLiteral("Label10"));
    auto *caseLayout = new QHBoxLayout(caseRow);
    caseLayout->setContentsMargins(0, 0, 0, 0);
    caseLayout->addWidget(new QLabel(QStringLiteral("・HTMLﾀｸﾞを"), caseRow));
    QComboBox *letterCase =
        addList(QStringLiteral("ULCom"), {QStringLiteral("大文字"), QStringLiteral("小文字")}, caseLayout);
    // No letter case is chosen until a stored value sets one.
    letterCase->setCurrentIndex(-1);
    caseLayout->addWidget(new QLabel(QStringLiteral("で入力"), caseRow));
    caseLayout->addStretch();
    inner->addWidget(caseRow);
    // The list position is the stored value: 0 for upper case, 1 for lower case, and an empty text
    // for no choice. When loading, " 1 " is trimmed and selects the second entry, while "2" or a
    // word clears the choice.
    bindKey(
        SettingId::InputUL,
        [letterCase] {
            return letterCase->currentIndex() < 0 ? QString() : QString::number(letterCase->currentIndex());
        },
        [letterCase](const QString &text) {
            bool ok = false;
            const int position = text.trimmed().toInt(&ok);
            letterCase->setCurrentIndex(ok && (position == 0 || position == 1) ? position : -1);
        });
    connect(m_keyboardLists, &QCheckBox::stateChanged, this, &Edit1SettingsPage::keyboardListsClicked);
    column()->addWidget(group);
}

void Edit1SettingsPage::buildFontGroup()
{
    auto *group = new QGroupBox(QStringLiteral("作業ﾌｫﾝﾄ"), this);
    group->setObjectName(QStringLiteral("Frame2_0"));
    auto *grid = new QGridLayout(group);
    auto *choose = new QPushButton(QStringLiteral("ﾌｫﾝﾄの選択(&F)..."), group);
    choose->setObjectName(QStringLiteral("FontSelectCommand"));
    connect(choose, &QPushButton::clicked, this, &Edit1SettingsPage::chooseFont);

    m_sample = new QLabel(QStringLiteral("あいう ABC abc"), group);
    m_sample->setObjectName(QStringLiteral("FontLabel"));
    // A label does not paint its own background by default, so without this the scheme's
    // background colour would not show.
    m_sample->setAutoFillBackground(true);
    m_sample->setMinimumHeight(40);
    // A plain frame two pixels high serves as a coloured line; schemeChosen paints it in the
    // scheme's marker colour.
    m_rule = new QFrame(group);
    m_rule->setObjectName(QStringLiteral("Line1"));
    m_rule->setFixedHeight(2);
    m_rule->setAutoFillBackground(true);
    m_fontName = new QLabel(QStringLiteral("ああああ"), group);
    m_fontName->setObjectName(QStringLiteral("FLabel"));
    m_fontSize = new QLabel(QStringLiteral("1234"), group);
    m_fontSize->setObjectName(QStringLiteral("FSLabel"));
    m_style = new QLabel(QStringLiteral("(標準)"), group);
    m_style->setObjectName(QStringLiteral("FStLabel"));
    m_scheme = new QComboBox(group);
    m_scheme->setObjectName(QStringLiteral("ColorCombo"));
    // These captions are data too: the selected one is stored, looked up again by its exact text
    // on loading, and passed to ColorScheme::fromLabel. Rewording an entry would stop stored
    // values from matching it.
    m_scheme->addItems(
        {QStringLiteral("00. ﾃﾞﾌｫﾙﾄ"), QStringLiteral("01. 白．黒"), QStringLiteral("02. 青．黒"),
         QStringLiteral("03. 緑．黒"), QStringLiteral("04. 黄．灰"), QStringLiteral("05. 黒．白"),
         QStringLiteral("06. 青．白"), QStringLiteral("07. 白．青"), QStringLiteral("08. 灰．青")});
    // Adding entries selects the first one, so the choice is cleared again; schemeChosen does
    // nothing while no entry is selected.
    m_scheme->setCurrentIndex(-1);

    grid->addWidget(new QLabel(QStringLiteral("ﾌｫﾝﾄ："), group), 0, 0);
    grid->addWidget(m_fontName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ："), group), 1, 0);
    grid->addWidget(m_fontSize, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ﾌｫﾝﾄｽﾀｲﾙ(変更のみ)："), group), 2, 0);
    grid->addWidget(m_style, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ﾌｫﾝﾄｶﾗｰ．ﾊﾞｯｸｶﾗｰ"), group), 3, 0);
    grid->addWidget(m_scheme, 3, 1);
    grid->addWidget(m_sample, 4, 0, 1, 2);
    grid->addWidget(m_rule, 5, 0, 1, 2);
    grid->addWidget(choose, 6, 0, 1, 2);
    column()->addWidget(group);

    SettingsHost &host = context().host;
    // The sample starts in the editing box's colours; a stored scheme then
    // gives its own.
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, host.editorTextColor());
    palette.setColor(QPalette::Window, host.editorBackColor());
    m_sample->setPalette(palette);
    // The scheme stored is the one the editing box took.
    bindKey(
        SettingId::ColorLabel, [this] { return m_scheme->currentText(); },
        [this](const QString &text) { m_scheme->setCurrentIndex(m_scheme->findText(text)); }, std::nullopt,
        true, [&host](const QString &text) -> std::optional<QString> { return host.applyColorScheme(text); });
    // A stored scheme sets the list's index, which reaches schemeChosen through this connection
    // and replaces the starting colours. An unknown scheme gives index -1 and leaves them.
    connect(m_scheme, &QComboBox::currentIndexChanged, this, &Edit1SettingsPage::schemeChosen);
    // The font goes to the editing box, and its name and size to the file
    // as the main window stores them when it closes.
    const SettingsFile &settings = file();
    bindRecord([&host] { return fontText(host.editorFont()); },
               [&host, &settings](const QString &text) {
                   // The font is read back after it is set, so the file gets the family and size
                   // the editing box really holds. Bold and italic go to the host but are not
                   // written here.
                   host.setEditorFont(fontFromText(text));
                   const QFont taken = host.editorFont();
                   settings.write(SettingId::FontName, taken.family());
                   settings.write(SettingId::FontSize, SettingValues::fontSizeText(taken.pointSizeF()));
               },
               [this] { return fontText(sampleFont()); },
               [this](const QString &text) { showFont(fontFromText(text)); },
               QStringLiteral("ＭＳ ゴシック\n12\n0\n0"));
}

void Edit1SettingsPage::loadFinished()
{
    // Loading an unchecked state into a box that is already unchecked sends no signal, which would
    // leave the height box enabled.
    m_statusHeight->setEnabled(m_statusBar->isChecked());
}

// Takes family and size from the label texts and the remaining traits, such as bold and italic,
// from the sample. showFont must have run before, or the labels' initial texts would be read as a
// font name and a size.
QFont Edit1SettingsPage::sampleFont() const
{
    QFont font = m_sample->font();
    font.setFamily(m_fontName->text());
    // A size text that is not a positive number keeps the sample's own size.
    font.setPointSizeF(m_fontSize->text().toDouble() > 0 ? m_fontSize->text().toDouble() : font.pointSizeF());
    return font;
}

// Keeps the sample and its labels in step; changing one without the others would make sampleFont
// return a mixture.
void Edit1SettingsPage::showFont(const QFont &font)
{
    m_sample->setFont(font);
    m_fontName->setText(font.family());
    m_fontSize->setText(SettingValues::fontSizeText(font.pointSizeF()));
    m_style->setText(SettingValues::fontStyleText(font.bold(), font.italic()));
}

void Edit1SettingsPage::chooseFont()
{
    const QFont start = sampleFont();
    ClassFontDialog picker;
    picker.setDialogTitle(QStringLiteral("作業ﾌｫﾝﾄの選択"));
    picker.setFontName(start.family());
    picker.setFontSize(SettingValues::fontDialogSize(start.pointSizeF()));
    picker.setFontBold(start.bold());
    picker.setFontItalic(start.italic());
    // Cancelling leaves the sample and its labels as they were.
    if (!picker.ShowFont(window()))
        return;
    // Starting from a copy keeps the traits the dialog does not return.
    QFont shown = start;
    shown.setFamily(picker.FontName());
    shown.setPointSize(picker.FontSize());
    shown.setBold(picker.FontBold());
    shown.setItalic(picker.FontItalic());
    showFont(shown);
    // The selected scheme's colours are applied to the sample again. The editing box is not
    // touched here; it gets the font through the bound record.
    schemeChosen();
}

void Edit1SettingsPage::keyboardListsClicked()
{
    // While values are being loaded, the forced check marks below would overwrite the stored
    // choices of CheckE_17 and CheckE_25.
    if (context().loading)
        return;
    // The caption is a negative, so a check mark means that lists are not opened from the
    // keyboard.
    const bool keyboard = !m_keyboardLists->isChecked();
    // Label10 is the whole row of the letter-case choice, so disabling it also disables the list
    // inside.
    for (const char *name : {"Label10", "CheckE_17", "CheckE_19", "CheckE_25"}) {
        if (QWidget *widget = control<QWidget>(QString::fromLatin1(name)))
            widget->setEnabled(keyboard);
    }
    // These two also change their check marks: checking the keyboard box clears them, and
    // unchecking it sets both, whatever they were before. CheckE_19 keeps its mark.
    for (const char *name : {"CheckE_17", "CheckE_25"}) {
        if (auto *box = control<QCheckBox>(QString::fromLatin1(name)))
            box->setChecked(keyboard);
    }
}

void Edit1SettingsPage::schemeChosen()
{
    // Without a selected scheme the sample keeps its current colours, at first those of the
    // editing box.
    if (m_scheme->currentIndex() < 0)
        return;
    const ColorScheme scheme = ColorScheme::fromLabel(m_scheme->currentText());
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, colour(scheme.text));
    palette.setColor(QPalette::Window, colour(scheme.background));
    m_sample->setPalette(palette);
    QPalette rule = m_rule->palette();
    rule.setColor(QPalette::Window, colour(scheme.marker));
    m_rule->setPalette(rule);
}
