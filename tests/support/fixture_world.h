// A small, complete hockey world in the global lists, with generated rosters, for tests and benchmarks.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <memory>

class CLeague;
class CPlayer;
class CTactic;
class CTeam;
class City;
class Continent;
class LeagueRules;
class QCoreApplication;
class Nation;
class Region;
class State;
class WorldState;

namespace rkv_test {

// The application object a program without one (a benchmark) needs before it builds a FixtureWorld: nations
// carry a flag pixmap, and a pixmap cannot be made without it. Does nothing when an application exists.
class FixtureApplication
{
public:
    FixtureApplication(int& argc, char** argv);
    ~FixtureApplication();
    FixtureApplication(const FixtureApplication&) = delete;
    FixtureApplication& operator=(const FixtureApplication&) = delete;

private:
    std::unique_ptr<QCoreApplication> m_app;
};

// Builds, in the global lists (which must be empty), a world that player generation can work in:
//
//   continents  0 North America, 1 Europe, 2 Asia
//   nations     0 Canada  1 The United States  2 Sweden  3 Finland  4 Japan; each with one state and two
//               cities, its own name kind (ethnicity) with a few first and last names, and talent weights
//   regions     0 "IIHF Members" (all five nations), 1 "Scandinavia" (Sweden, Finland)
//   templates   every archetype name the generator draws (goaltenders, defencemen, centres, wingers)
//   roles       32 tactical roles (0-19 forwards, 20-31 defence)
//   league      0: an active senior top league (Level 1.0, no age limits) with `teamCount` clubs, each in a
//               city of its own, cycling through the nations (addLeague adds further leagues)
//
// The world date is 15 August 2020; the program-wide generator is seeded with `seed`. Everything is removed
// again, and the previous world state restored, when the object goes away.
class FixtureWorld
{
public:
    explicit FixtureWorld(int teamCount = 4, uint32_t seed = 20200815);
    ~FixtureWorld();
    FixtureWorld(const FixtureWorld&) = delete;
    FixtureWorld& operator=(const FixtureWorld&) = delete;

    static const QDate kToday;

    // Appends a fresh player to g_PlayerList (his id is his index) and generates him as a fictional player
    // of the league (null league: none) from the nation; position -1 draws one, age 0 draws one. With a team
    // he joins its roster and organisation.
    CPlayer* addFictionalPlayer(CTeam* team, int nationIndex, int position, int quality, int age = 0,
                                CLeague* league = nullptr);
    // Gives every club a full roster: the league's goalie, defence and forward targets (2, 7 and 13 by
    // default), defencemen alternating left and right, forwards cycling centre, left and right wing. Four
    // players in five come from the club's own nation, the others from the other nations in turn.
    void generateRosters(int quality = 5);
    // The same with a quality per club: club i gets qualities[i % size], so clubs differ in strength.
    void generateRosters(const QList<int>& qualities);

    // Readies every league for whole games: three 20-minute periods, 18 skaters and 2 goalies dressed, and every
    // club one tactic of each kind. The tactics sit in g_TacticList, as a game's own do, so that a saved game
    // keeps the clubs' tactics; the fixture removes them again.
    void readyForGames();

    // Adds a further active senior league (the next id) with rules of its own and `teamCount` clubs, each in a
    // city of the fixture; its clubs are appended to `teams`, so generateRosters and readyForGames cover them.
    CLeague* addLeague(int teamCount);

    // After the world lists were emptied and filled again (a saved game closed, then loaded): points every
    // handle of the fixture at the objects now in the lists. After a close alone the handles are empty.
    void relinkWorld();

    // A day that passes for every player of the world, as the day advance gives it: each gets back a day's
    // condition and each goalie a day's freshness. Programs that play game after game with no day between call it
    // after each game, so that their clubs do not tire from game to game as no club of a season does.
    static void restADay();

    // Convenience: the nation list index, and all generated players of a club.
    static int nationIndex(const Nation* nation);
    QList<CPlayer*> rosterOf(const CTeam* team) const;

    QList<Continent*> continents;
    QList<Nation*> nations;  // in list order: canada, usa, sweden, finland, japan
    Nation* canada = nullptr;
    Nation* usa = nullptr;
    Nation* sweden = nullptr;
    Nation* finland = nullptr;
    Nation* japan = nullptr;
    QList<State*> states;  // one per nation, same order
    QList<City*> cities;   // two per nation, same order
    Region* iihf = nullptr;
    Region* scandinavia = nullptr;
    LeagueRules* rules = nullptr;  // the first league's
    CLeague* league = nullptr;     // the first league
    QList<CTeam*> teams;           // the clubs of every league, in g_TeamList order
    QList<CTactic*> tactics;       // the four of readyForGames, shared by every club

private:
    WorldState* m_state;
    WorldState* m_previousState;
};

}  // namespace rkv_test
