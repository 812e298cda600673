// LocationBox: the skin's rink picture under the picture of the active zone, swapped as the puck moves.
#include "ui/screens/match/panels/location_box.h"

#include "app/match/on_ice_panels.h"
#include "engine/sim.h"
#include "foundation/skin_paths.h"

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

LocationBox::LocationBox(QWidget* parent)
    : Module(parent)
{
}

void LocationBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    m_pictures = QDir(skinPath() + QStringLiteral("game"));
    auto* rink = new QLabel(this);
    rink->setObjectName(QStringLiteral("rink"));
    rink->setGeometry(40, 55, 540, 270);
    rink->setPixmap(QPixmap(m_pictures.filePath(QStringLiteral("zone_rink.png"))));
    auto* zone = new QLabel(this);
    zone->setObjectName(QStringLiteral("zone"));
    zone->setGeometry(40, 55, 540, 270);
    zone->setProperty("overlay", true);  // the active zone is drawn over the rink
    auto* carrier = new QLabel(this);
    carrier->setObjectName(QStringLiteral("game_puck_player"));
    carrier->setGeometry(100, 20, 250, 20);
    updateLocation();
}

void LocationBox::showZone(int zone)
{
    auto* label = findChild<QLabel*>(QStringLiteral("zone"));
    // The picture is read from the skin only when the zone changes.
    if (!label || zone == m_shownZone)
        return;
    m_shownZone = zone;
    const QString picture = puckLocationPicture(zone);
    // A zone outside the rink or a missing picture leaves the label empty.
    const QPixmap pixmap = picture.isEmpty() ? QPixmap() : QPixmap(m_pictures.filePath(picture));
    if (pixmap.isNull())
        label->clear();
    else
        label->setPixmap(pixmap);
}

void LocationBox::updateLocation()
{
    showZone(g_CSim ? g_CSim->currentZone : 0);
    if (auto* carrier = findChild<QLabel*>(QStringLiteral("game_puck_player")))
        carrier->setText(puckCarrierText(g_CSim ? g_CSim->puckCarrier : nullptr));
}

void LocationBox::show_active_zone(uint16_t zone, bool neutral, bool end, bool breakaway)
{
    Q_UNUSED(neutral)
    const bool homeHasPuck = g_CSim && g_CSim->possessionSide == SIDE_HOME;
    const bool homeHadPuck = g_CSim && g_CSim->stepPossession == SIDE_HOME;
    showZone(puckLocationZone(zone, end, breakaway, homeHasPuck, homeHadPuck));
}
