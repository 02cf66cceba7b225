/*
 * Chooses a background picture, whether it is stretched, and the scroll position it is shown at.
 * Path and stretch live in controls tied to their settings, whereas the position lives only in the
 * preview and is read and written here by hand. Every change of picture goes through
 * ShowWallPicture; load() then records the position the preview holds, and store() writes a
 * position only when it has moved away from that record.
 */
#include "WallSettingsPage.h"

#include "ScrollPictureView.h"
#include "SettingsPickers.h"
#include "VbRuntime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The horizontal position pairs with the preview's WidthValue, the vertical one with its
// HeightValue.
constexpr SettingId kHScroll = SettingId::Wall_WallHScroll;
constexpr SettingId kVScroll = SettingId::Wall_WallVScroll;

// A stored position that is no number counts as 0.
int storedPosition(const SettingsFile &file, SettingId id)
{
    const auto value = VbRuntime::CDbl(file.read(id));
    return value ? int(VbRuntime::Round(*value)) : 0;
}

} // namespace

WallSettingsPage::WallSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context), m_preview(new ScrollPictureView(this))
{
    m_preview->setObjectName(QStringLiteral("ScrollPictureView2"));
    column()->addWidget(m_preview, 1);
    auto *row = new QHBoxLayout;
    auto *cls = new QPushButton(QStringLiteral("Cls"), this);
    cls->setObjectName(QStringLiteral("WallPicClsCommand"));
    row->addWidget(cls);
    m_stretch = addKeyCheck(QStringLiteral("WallResizeCheck"),
                            QStringLiteral("ｲﾒｰｼﾞをｳｨﾝﾄﾞｳの大きさに合わせ強制調整し表示する"),
                            SettingId::Wall_WinResize, row);
    column()->addLayout(row);
    auto *pathRow = new QHBoxLayout;
    m_path = addKeyText(QStringLiteral("WallPath"), SettingId::Wall_Picture, pathRow);
    m_path->setReadOnly(true);
    auto *pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("WallPisSelectCommand"));
    pathRow->addWidget(pick);
    column()->addLayout(pathRow);

    connect(cls, &QPushButton::clicked, this, &WallSettingsPage::WallPicClsCommand_Click);
    connect(pick, &QPushButton::clicked, this, &WallSettingsPage::WallPisSelectCommand_Click);
    // The clicked signal comes from the user alone, so a check state set by code does not redraw
    // the preview at 0, 0 and lose the stored position.
    connect(m_stretch, &QCheckBox::clicked, this, [this] { ShowWallPicture(m_path->text(), 0, 0); });
}

void WallSettingsPage::load()
{
    SettingsPage::load();
    // This needs the base load done before it, because the path box and the stretch box are both
    // read here.
    ShowWallPicture(m_path->text(), storedPosition(file(), kHScroll), storedPosition(file(), kVScroll));
    // What the view takes is what OK compares against.
    m_loadedH = m_preview->WidthValue();
    m_loadedV = m_preview->HeightValue();
}

void WallSettingsPage::store()
{
    SettingsPage::store();
    // Comparing with the loaded value keeps a stored position untouched when the view merely
    // adjusted it while loading. Each direction is judged on its own.
    if (m_preview->WidthValue() != m_loadedH)
        file().write(kHScroll, QString::number(m_preview->WidthValue()));
    if (m_preview->HeightValue() != m_loadedV)
        file().write(kVScroll, QString::number(m_preview->HeightValue()));
}

void WallSettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    // The loaded positions are kept, so a later store() still sees the move to 0 as a change.
    ShowWallPicture(m_path->text(), 0, 0);
}

void WallSettingsPage::ShowWallPicture(const QString &path, int h, int v)
{
    const bool stretch = m_stretch->isChecked();
    if (path.isEmpty()) {
        m_preview->setStretch(stretch);
        m_preview->setPicture(QImage());
    } else {
        // A picture that cannot be read ("(なし)" included) ends it here.
        const QImage picture = QImageReader(path).read();
        // Returning before any setter runs leaves picture, stretch and position together as they
        // were, rather than moving the old picture to the new position.
        if (picture.isNull())
            return;
        m_preview->setStretch(stretch);
        m_preview->setPicture(picture);
    }
    // The position is given last, once the view has the picture and stretch mode it applies to.
    m_preview->setDefaultCenter(false);
    m_preview->setWidthValue(h);
    m_preview->setHeightValue(v);
}

void WallSettingsPage::WallPisSelectCommand_Click()
{
    const auto chosen = SettingsPickers::file(
        window(), QStringLiteral("ｲﾒｰｼﾞ(*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp|すべてのﾌｧｲﾙ (*.*)|*.*"),
        QStringLiteral("起動背景の選択"), SettingsPickers::startFolder(m_path->text(), 2), 1);
    if (!chosen)
        return;
    m_path->setText(*chosen);
    // A newly chosen picture starts at the origin, since the old position belonged to another
    // picture.
    ShowWallPicture(*chosen, 0, 0);
}

void WallSettingsPage::WallPicClsCommand_Click()
{
    // The preview is emptied through the empty path, as the text put in the box next is no
    // readable file and would leave the old picture standing.
    ShowWallPicture(QString(), 0, 0);
    m_path->setText(QStringLiteral("(なし)"));
}
