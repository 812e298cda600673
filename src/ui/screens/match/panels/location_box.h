// LocationBox: the puck's zone on a small rink of whole-rink pictures, and who carries the puck.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QDir>

class LocationBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel; no screen places one.
    explicit LocationBox(QWidget* parent);

public slots:
    void createBox();
    // The engine's puck zone as it is (not mirrored) and the puck carrier.
    void updateLocation();
    // The zone of a play-by-play line: 20 on a breakaway, mirrored as the rink panel mirrors it. neutral has no
    // effect here.
    void show_active_zone(uint16_t zone, bool neutral, bool end, bool breakaway);

private:
    void showZone(int zone);

    QDir m_pictures;
    int m_shownZone = -1;  // the zone whose picture the label holds; -1 none yet
};
