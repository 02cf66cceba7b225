#include "StoredPlace.h"

#include "CommonSettings.h"
#include "Twips.h"

namespace {
const QString IniName = QStringLiteral("Quorvo");
}

StoredPlace::StoredPlace(QString section, QString leftKey, QString topKey, int defaultTwips)
    : m_section(std::move(section)), m_leftKey(std::move(leftKey)), m_topKey(std::move(topKey)),
      m_default(defaultTwips)
{}

int StoredPlace::twips(const QString &key) const
{
    bool ok = false;
    const int value =
        CommonSettings().GetINI(IniName, m_section, key, QString::number(m_default)).trimmed().toInt(&ok);
    return ok ? value : m_default;
}

QPoint StoredPlace::read() const
{
    return QPoint(Twips::toPixels(twips(m_leftKey)), Twips::toPixels(twips(m_topKey)));
}

void StoredPlace::write(const QPoint &pixels) const
{
    const CommonSettings settings;
    settings.SetINI(IniName, m_section, m_leftKey, QString::number(Twips::fromPixels(pixels.x())));
    settings.SetINI(IniName, m_section, m_topKey, QString::number(Twips::fromPixels(pixels.y())));
}
