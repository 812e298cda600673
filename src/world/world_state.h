// WorldState: the world's calendar and world-wide values, kept in "world.dat".
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <cstdint>

class QDataStream;

class WorldState
{
public:
    WorldState();

    // Its part of "world.dat": the current date, the online-league flag, the year, the game mode, the
    // three jersey pools, the season score value and list and the start year, in that order. The world
    // file's version, the items around this part and `created_time` (at the end of the file) belong to
    // the world file's reader and writer. Loading replaces the lists. Both always true: a part cut short
    // reads as zero, false or empty and the stream's status tells the caller.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    bool online_league;
    QDate sim_date;        // target of the sim-to-date dialog; not stored
    int64_t created_time;  // milliseconds since the epoch at which the user's manager was created
    int32_t current_year;
    uint16_t start_year;
    uint16_t game_mode;  // 0 a standard game, 1 a world on its own (fictional; historical past its imports), 2 historical
    QList<int32_t> season_score_list;
    uint16_t season_score_value;
    QList<uint16_t> jersey_pool_goalies;
    QList<uint16_t> jersey_pool_defence;
    QList<uint16_t> jersey_pool_forwards;
    QDate current_date;
    // The month's queue of computer club turns for in-season signings (club ids, in turn order) and the turns
    // taken from it a day; stored in world.dat from its version 15.
    QList<int32_t> signing_queue;
    uint16_t signing_quota = 0;
    // Drops the queue's entries that name no club of a list of clubCount (a damaged or foreign save).
    void DropUnknownSigningClubs(int clubCount);
    // Set when a world is created and cleared by its first day's advance; while set, letters raise no stop of
    // the simulation. Not stored: a loaded game has passed its first day.
    bool new_game = false;
};

// The world of the running program; created by the main window at start-up.
extern WorldState* g_WorldState;

// Appends the typical jersey numbers of goaltenders, defencemen and forwards to the pools of
// g_WorldState, without emptying them first (a new world starts from empty pools). Nothing without
// a world state.
void InitJerseyNumberPools();
