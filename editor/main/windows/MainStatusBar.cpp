/*
 * Builds five labels into the status bar and sends reads and writes of their text through one
 * range-checked lookup. Callers number the panels from 1, while the label and width arrays count
 * from 0. Each text written is followed by a refit of its panel, and the first panel's upper limit
 * comes separately from the client width passed to fitToWidth.
 */
#include "MainStatusBar.h"

#include "Twips.h"

#include <QDateTime>
#include <QLabel>
#include <QStatusBar>

namespace {

// The fixed widths of the panels, in twips.
constexpr int PanelWidths[5] = {3000, 900, 600, 600, 1200};

} // namespace

MainStatusBar::MainStatusBar(QStatusBar *bar) : m_bar(bar)
{
    for (int i = 0; i < 5; ++i) {
        m_panels[std::size_t(i)] = new QLabel(bar);
        m_panels[std::size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Stretch 1 gives the first panel the spare width; stretch 0 leaves the others at the size
        // they need.
        bar->addPermanentWidget(m_panels[std::size_t(i)], i == 0 ? 1 : 0);
        fit(i + 1);
    }
    bar->setSizeGripEnabled(false);
}

QLabel *MainStatusBar::panel(int panel) const
{
    return (panel >= 1 && panel <= 5) ? m_panels[std::size_t(panel - 1)] : nullptr;
}

QString MainStatusBar::text(int panel) const
{
    const QLabel *label = this->panel(panel);
    return label ? label->text() : QString();
}

void MainStatusBar::setText(int panel, const QString &text)
{
    QLabel *label = this->panel(panel);
    if (!label)
        return;
    label->setText(text);
    fit(panel);
}

void MainStatusBar::notice(const QString &text)
{
    if (text.isEmpty()) {
        setText(1, QString());
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss(AP)"));
    setText(1, text + QStringLiteral(" [ ") + stamp + QStringLiteral(" ]"));
}

void MainStatusBar::fitToWidth(int clientWidth)
{
    // At 96 dpi, 15 twips make a pixel, so 3600 twips reserve 240 pixels: the other panels' 3300
    // twips and 300 for gaps. The limit stays at 1 or more in a very narrow window.
    m_panels[0]->setMaximumWidth(qMax(1, clientWidth - Twips::toPixels(3600)));
}

// Indexes without a check, so callers pass 1 to 5 only. Panel 1 gets a minimum of 1, which lets it
// shrink below the length of its text.
void MainStatusBar::fit(int panel)
{
    QLabel *label = m_panels[std::size_t(panel - 1)];
    const int width = Twips::toPixels(PanelWidths[panel - 1]);
    // Panels 2 to 5 widen for a text the desktop font draws wider than the
    // fixed width allows, so line ends and the clock are never cut off.
    label->setMinimumWidth(panel == 1 ? 1 : qMax(width, label->sizeHint().width()));
}
