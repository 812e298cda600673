// GameFieldBox: the rink with the teams' faded logos, the puck's active zone and the game's shots as numbered markers.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QList>

#include <cstdint>

class GameFlagLabel;
class QLabel;

class GameFieldBox : public Module
{
    Q_OBJECT

public:
    // Builds the whole panel.
    explicit GameFieldBox(QWidget* parent);

    const QList<GameFlagLabel*>& markers() const { return m_markers; }
    QLabel* homeZoneMarker() const { return m_homeZone; }
    QLabel* awayZoneMarker() const { return m_awayZone; }
    QLabel* neutralZoneMarker() const { return m_neutralZone; }

public slots:
    void show_shot();
    void show_shots();
    void show_active_zone(uint16_t zone, bool neutral, bool end, bool breakaway, int game_state, int game_event,
                          bool puck_possession, bool start_possession);
    void hide_active_zone();
    void show_flags();
    bool check_flag(int play_index);

private:
    void addMarker(int index);

    QList<GameFlagLabel*> m_markers;
    QLabel* m_homeZone = nullptr;
    QLabel* m_awayZone = nullptr;
    QLabel* m_neutralZone = nullptr;
};
