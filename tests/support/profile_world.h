// A small world for the player profile's tests: a skater traded within his league in mid-season, a goalie and a
// retired player, each with seasons, games, contracts, transactions and awards to show.
#pragma once

#include "support/fixture_world.h"

#include <QtCore/QDate>
#include <QtCore/QList>

class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Game;
class InjuryType;
class TradeHistoryEntry;

namespace rkv_test {

// On a FixtureWorld of four clubs with full rosters, the date is 20 January 2021 in the 2020 season
// (current_year 2020), and the human manager (g_CurrentManagerIndex) is general manager and head coach of club 0.
//
//   skater   a centre of club 0. Regular seasons 2018 and 2019 with club 1, the 2019 playoffs with club 1; in 2020
//            league games 0-2 with club 1, a trade to club 0 on 1 December 2020 (an entry of g_TradeHistoryList), then league
//            games 3-4 with club 0: two season lines of 2020 (club 1 with 3 games, club 0 with 2), and a game line
//            for each of the five games, home and away. A current contract with club 0 to the 2021 season, a signed
//            renewal for two more, an injury history entry ("Sprained Ankle", 12 days, 3 October 2020), and the
//            league's first award for 2019. The 2019 playoffs line is in `playoffs` (league 9999 as playoff lines are).
//   goalie   a goaltender of club 0: regular seasons 2019 and 2020 with club 0 and a game line in games 3 and 4.
//   retired  a right winger in g_RetiredPlayerList: regular seasons 2010 to 2012 with club 2, the league's first
//            award for 2011 (winner kind 1, the retired list).
//
// League games 0-4 are played (game i on 10 November 2020 plus 10 i days), club 2 against the skater's club.
// The program-wide selections are reset when the object goes away; the players and games are removed with it.
class ProfileWorld
{
public:
    ProfileWorld();
    ~ProfileWorld();
    ProfileWorld(const ProfileWorld&) = delete;
    ProfileWorld& operator=(const ProfileWorld&) = delete;

    static const QDate kToday;

    FixtureWorld world;
    CPersonal* manager = nullptr;
    CTeam* club0 = nullptr;
    CTeam* club1 = nullptr;
    CTeam* club2 = nullptr;
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    CPlayer* retired = nullptr;
    int skaterId = -1;   // in g_PlayerList
    int goalieId = -1;   // in g_PlayerList
    int retiredId = -1;  // in g_RetiredPlayerList
    QList<Game*> games;  // the five played league games, in the league's game list
    CTournament* playoffs = nullptr;  // the league's playoffs (type 17), with no games

private:
    QDate (*m_previousDate)() = nullptr;
    InjuryType* m_injuryType = nullptr;
    TradeHistoryEntry* m_trade = nullptr;
};

}  // namespace rkv_test
