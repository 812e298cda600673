// Tests of the league lookups: spending limit, rules tournament, tournament coefficients, average team value,
// the selected game and the notable-players text, on the fixture world.
#include "support/fixture_world.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using rkv_test::FixtureWorld;

namespace {

// Adds tournaments, team records, rules and games to a fixture world of four clubs, and takes down
// again what the fixture doesn't delete itself. The season is the fixture's 2020, on which the
// expected coefficients and ages rest.
class LeagueLookups : public ::testing::Test
{
protected:
    LeagueLookups() : world(4) {}

    // This body runs before the world member is destroyed, so the teams and the league can still
    // be reached. The lists are global or belong to the fixture's objects, so they are cleared
    // after the deletes to leave no dangling pointers for the fixture's own clean-up or the next
    // test.
    ~LeagueLookups() override
    {
        for (CTeam* team : world.teams) {
            qDeleteAll(team->competitionRecords);
            team->competitionRecords.clear();
        }
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        for (Game* game : world.league->m_lGames)
            delete game;
        world.league->m_lGames.clear();
        g_CurrentGameIndex = -1;
    }

    // The id is the position in the global list, so it can also serve as the tournament index in a
    // rules record. The key names the competition and is shared by its editions of different
    // seasons.
    static CTournament* addTournament(int32_t key)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = key;
        g_TournamentList.append(t);
        return t;
    }

    // The record points to one edition by id and carries its own season. The team's list holds the
    // pointer until the destructor above deletes it.
    static void addRecord(CTeam* team, const CTournament* edition, uint16_t season, uint16_t points)
    {
        auto* record = new TeamStatLine;
        record->tournamentId = edition->m_iId;
        record->season = season;
        record->points = points;
        team->competitionRecords.append(record);
    }

    LeagueRules* addRules(int32_t owner, uint16_t number, int32_t tournament)
    {
        auto* rules = new LeagueRules;
        rules->OwnerLeague = owner;
        rules->SubCompetitionNumber = number;
        rules->PlayoffsTournament = tournament;
        g_RulesList.append(rules);  // the fixture deletes the rules list
        return rules;
    }

    FixtureWorld world;
};

// The cap loses its last two digits first: 64300099 becomes 64300000, and 20 % of that is 12860000
// instead of 12860019. In the third row 250 % of 2000000000 would be 5000000000, so the result
// stops at the largest 32-bit value. A cap of zero or below gives the fixed 20000000.
TEST_F(LeagueLookups, SpendingLimitIsAShareOfTheCapInWholeHundreds)
{
    struct Case {
        int32_t cap;
        uint16_t percent;
        int32_t expected;
    };
    const Case cases[] = {
        {64300000, 20, 12860000},
        {64300099, 20, 12860000},  // the cap is cut to whole hundreds before the percentage
        {2000000000, 250, 2147483647},  // kept within 32 bits
        {0, 20, 20000000},              // no cap
        {-1, 20, 20000000},
    };
    for (const Case& c : cases) {
        world.rules->SalaryCap = c.cap;
        world.rules->MaxSalaryPercent = c.percent;
        EXPECT_EQ(world.league->GetTeamSpendingLimit(), c.expected) << c.cap;
    }
    // An index without a rules record is treated like a missing cap.
    world.league->m_nRulesIndex = 9;  // no rules record
    EXPECT_EQ(world.league->GetTeamSpendingLimit(), 20000000);
}

// The search goes by owner league and sub-competition number, takes the first match and turns its
// tournament index into a pointer. The result is null when no record matches, when the index is
// -1, or when it lies past the two tournaments of the list.
TEST_F(LeagueLookups, RulesTournamentOfASubCompetition)
{
    CTournament* first = addTournament(11);
    CTournament* second = addTournament(12);
    addRules(1, 1, first->m_iId);   // another league's
    addRules(0, 1, second->m_iId);  // the league's sub-competition 1 ...
    addRules(0, 1, first->m_iId);   // ... where a later record does not count
    addRules(0, 2, -1);             // no tournament
    addRules(0, 3, 7);              // an index outside the list
    // The field is unsigned, so -4 is stored as 65532. The key -4 must still find it, which works
    // only if both sides are compared in the same 16-bit form.
    addRules(0, uint16_t(-4), first->m_iId);
    struct Case {
        int16_t key;
        const CTournament* expected;
    };
    const Case cases[] = {{1, second}, {2, nullptr}, {3, nullptr}, {5, nullptr}, {-4, first}, {0, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(world.league->FindRulesTournament(c.key), c.expected) << c.key;
}

// The season before counts in full, the one before that at 66 % and the third at 33 %, each cut to
// a whole number before adding. The records' points are raised by a bonus for how far the team
// came in that edition.
TEST_F(LeagueLookups, TournamentCoefficientsWeighTheLastThreeSeasons)
{
    // Editions of competition 5 (the fixture's season is 2020) and one of another competition.
    CTournament* current = addTournament(5);
    CTournament* lastSeason = addTournament(5);
    CTournament* twoAgo = addTournament(5);
    CTournament* threeAgo = addTournament(5);
    CTournament* fourAgo = addTournament(5);
    CTournament* other = addTournament(6);
    CTeam* a = world.teams.at(0);
    CTeam* b = world.teams.at(1);
    CTeam* c = world.teams.at(2);
    CTeam* d = world.teams.at(3);
    // Round 0 is the final and round 1 the semi-finals. The four wins make a the champion; a
    // finalist gets 4 points on top, won or lost, and a team out in the semi-finals gets 3.
    TournamentSeries finalSeries;
    finalSeries.m_pTeam1 = a;
    finalSeries.m_pTeam2 = b;
    finalSeries.m_iWins1 = 4;
    twoAgo->m_lRound0.append(finalSeries);      // a champion two seasons ago
    lastSeason->m_lRound0.append(finalSeries);  // a champion and b runner-up last season
    TournamentSeries semi;
    semi.m_pTeam1 = c;
    // This team played the semi-final too but has no record in the competition, so its coefficient
    // stays 0.
    semi.m_pTeam2 = d;
    lastSeason->m_lRound1.append(semi);  // c out in the semi-finals

    addRecord(a, current, 2020, 50);     // this season: nothing
    addRecord(a, lastSeason, 2019, 10);  // 10 + 4
    addRecord(a, twoAgo, 2018, 20);      // (20 + 4) x 66 % = 15
    addRecord(a, threeAgo, 2017, 9);     // 9 x 33 % = 2
    addRecord(a, fourAgo, 2016, 90);     // too old
    addRecord(a, other, 2019, 70);       // another competition
    addRecord(b, lastSeason, 2019, 40);  // 40 + 4
    // The value is chosen close to the 16-bit limit: 65533 still fits, but the league's sum below
    // runs over it.
    addRecord(c, lastSeason, 2019, 65530);  // 65530 + 3

    struct Case {
        const CTeam* team;
        uint16_t expected;
    };
    // For team a, (20 + 4) x 0.66 = 15.84 counts as 15 and 9 x 0.33 = 2.97 as 2, which gives 31
    // with last season's 14.
    const Case cases[] = {{a, 14 + 15 + 2}, {b, 44}, {c, 65533}, {d, 0}};
    for (const Case& k : cases)
        EXPECT_EQ(k.team->GetTournamentCoefficient(current), k.expected) << k.team->id;
    // The same team is measured by another competition here: its 70 points of last season count
    // without a bonus, as that edition has no series.
    EXPECT_EQ(a->GetTournamentCoefficient(other), 70);
    EXPECT_EQ(a->GetTournamentCoefficient(nullptr), 0);

    // The league's sum keeps 16 bits; inactive clubs and clubs of other leagues add nothing.
    EXPECT_EQ(world.league->SumTeamTournamentValues(current), uint16_t(31 + 44 + 65533));
    // The changes build on each other. The full sum 65608 wraps to 72; without c it is 75, and
    // once b has left the league only the 31 of a remain.
    c->active = false;
    EXPECT_EQ(world.league->SumTeamTournamentValues(current), 31 + 44);
    b->leagueId = 3;
    EXPECT_EQ(world.league->SumTeamTournamentValues(current), 31);
}

// The mean of the clubs' local TV revenue, with the fraction dropped: 15000001 / 4 gives 3750000.
// Each step takes clubs out of the count as well as out of the sum, either as inactive or by
// moving them to another league.
TEST_F(LeagueLookups, AverageTeamValueOverActiveClubs)
{
    const int32_t revenue[] = {1000000, 2000000, 3000001, 9000000};
    for (int i = 0; i < 4; ++i)
        world.teams.at(i)->localTvRevenue = revenue[i];
    EXPECT_EQ(world.league->GetAverageTeamValue(), 3750000);
    world.teams.at(3)->active = false;
    EXPECT_EQ(world.league->GetAverageTeamValue(), 2000000);  // 6000001 / 3, integer part
    world.teams.at(2)->leagueId = 1;
    EXPECT_EQ(world.league->GetAverageTeamValue(), 1500000);
    // No club is left to count now, and the result is 0 instead of a division by zero.
    world.teams.at(0)->active = false;
    world.teams.at(1)->active = false;
    EXPECT_EQ(world.league->GetAverageTeamValue(), 0);
}

// Column 0 of a goal row tells the side, 1 for home and 0 for away, while the function's flag runs
// the other way: true asks for the away goals.
TEST_F(LeagueLookups, SelectedGameLinesAndGoalRows)
{
    for (int i = 0; i < 2; ++i) {
        auto* game = new Game;
        game->m_iId = i;
        game->m_lPlayByPlay = QStringList{QStringLiteral("game %1 line 1").arg(i), QStringLiteral("game %1 line 2").arg(i)};
        // Goal rows: game 0 has two home goals and one away goal, game 1 one away goal.
        const QVector<int32_t> sides = i == 0 ? QVector<int32_t>{1, 0, 1} : QVector<int32_t>{0};
        for (int32_t side : sides) {
            QVector<int32_t> row(Game::kTableColumns, 0);
            row[0] = side;
            // The goal table is one flat vector, so every goal adds a full row, and the row count
            // set below must agree with it.
            game->m_vGoalTable += row;
        }
        game->m_nGoalTableRows = uint16_t(sides.size());
        world.league->m_lGames.append(game);
    }
    struct Case {
        int32_t selected;
        QStringList lines;
        int homeRows;
        int awayRows;
    };
    const Case cases[] = {
        {0, {QStringLiteral("game 0 line 1"), QStringLiteral("game 0 line 2")}, 2, 1},
        {1, {QStringLiteral("game 1 line 1"), QStringLiteral("game 1 line 2")}, 0, 1},
        {2, {}, 0, 0},  // past the schedule's end
        {-1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The list starts with an old line to show that the call replaces its content, even when
        // the index selects no game and the list has to come back empty.
        QStringList lines = {QStringLiteral("left over")};
        world.league->GetSelectedGamePlayByPlay(c.selected, lines);
        EXPECT_EQ(lines, c.lines) << c.selected;
        EXPECT_EQ(world.league->CountSelectedGameGoalRows(c.selected, false), c.homeRows) << c.selected;
        EXPECT_EQ(world.league->CountSelectedGameGoalRows(c.selected, true), c.awayRows) << c.selected;
    }
}

// Five players of the fixture's season 2020 in a historical game; only the first two have a chance to be notable.
class NotablePlayers : public LeagueLookups
{
protected:
    // The base class has already built the world here, so the global state can be changed. The
    // global settings are pointed at the fixture's own object, and the old pointer is kept for the
    // destructor.
    NotablePlayers()
    {
        m_previousSettings = g_GameSettings;
        g_GameSettings = &m_settings;
        g_WorldState->game_mode = 2;
        struct Row {
            const char* first;
            const char* last;
            double potential;
            QDate birth;
            uint16_t created;
            bool retired;
            bool free;
        };
        // The last three rows would pass both the age and the creation test; only the low
        // potential, the retirement or the free slot keeps each of them out. A player's id is his
        // position in the list, so Ann is 0 and Bo is 1 in the expected links.
        const Row rows[] = {
            {"Ann", "Lee", 9.5, QDate(2003, 1, 1), 2019, false, false},   // 17, created last season
            {"Bo", "Kim", 9.5, QDate(2002, 1, 1), 2020, false, false},    // 18, created this season
            {"Cy", "Low", 3.0, QDate(2003, 1, 1), 2020, false, false},    // no potential
            {"Di", "Ray", 9.5, QDate(2003, 1, 1), 2020, true, false},     // retired
            {"Ed", "Fox", 9.5, QDate(2003, 1, 1), 2020, false, true},     // a free slot
        };
        for (const Row& row : rows) {
            auto* player = new CPlayer;
            player->id = g_PlayerList.size();
            player->firstName = name(row.first);
            player->lastName = name(row.last);
            player->PotentialRating = row.potential;
            player->Aging = 20;
            player->birthDate = row.birth;
            player->CreatedYear = row.created;
            player->retired = row.retired;
            player->SetSlotFree(row.free);
            g_PlayerList.append(player);  // deleted by the fixture
        }
    }

    // The name entries belong to this class and go before the base class deletes the players, so
    // the players must let go of them first. The settings pointer is put back because it would
    // otherwise point into a destroyed object.
    ~NotablePlayers() override
    {
        for (CPlayer* player : g_PlayerList)
            player->firstName = player->lastName = nullptr;
        g_GameSettings = m_previousSettings;
    }

    // The entries lie on the heap behind unique pointers, so the returned pointer stays valid when
    // the vector grows.
    NameEntry* name(const char* text)
    {
        m_names.emplace_back(new NameEntry);
        m_names.back()->name = QString::fromUtf8(text);
        return m_names.back().get();
    }

    static std::string link(int id, const char* name)
    {
        return "<a href=player#" + std::to_string(id) + " style=\"color: #3EC6EF;text-decoration:none\">" + name +
            "</a><br>";
    }

    GameSettings m_settings;
    GameSettings* m_previousSettings = nullptr;
    std::vector<std::unique_ptr<NameEntry>> m_names;
};

// In a historical game the setting picks the test: off, the player must be created in the current
// season, which only Bo meets; on, he must be 17, which fits Ann but not Bo at 18.
TEST_F(NotablePlayers, ProspectsOfTheSeasonInAHistoricalGame)
{
    // These two checks guard the test data: the potentials 9.5 and 3.0 must fall on different
    // sides of 7.5, or the expected texts would prove nothing.
    ASSERT_GT(g_PlayerList.at(0)->GetPerceivedPotential(nullptr, nullptr), 7.5);
    ASSERT_LE(g_PlayerList.at(2)->GetPerceivedPotential(nullptr, nullptr), 7.5);
    struct Case {
        uint16_t mode;
        bool youngProspects;
        std::string expected;
    };
    const Case cases[] = {
        {2, false, link(1, "Bo Kim")},   // created this season
        {2, true, link(0, "Ann Lee")},   // 17 years old
        {0, false, ""},                  // not a historical game
        {0, true, ""},
    };
    for (const Case& c : cases) {
        g_WorldState->game_mode = c.mode;
        m_settings.hist_draft_classes = c.youngProspects;
        EXPECT_EQ(getNotablePlayersText().toStdString(), c.expected) << c.mode << c.youngProspects;
    }
}

// The text needs a league, which the context reaches here through a team. Without one the token
// turns into a single blank, so two blanks follow the colon.
TEST_F(NotablePlayers, TheTokenNeedsALeagueAndGivesTheText)
{
    m_settings.hist_draft_classes = true;
    TextReplacementContext context;
    context.Clear();
    QString text = QStringLiteral("Watch: [%notable players]");
    fillReplacementTokens(&context, text);
    EXPECT_EQ(text.toStdString(), "Watch:  ");  // no league: a blank
    context.Set(0, world.teams.at(1), TEXT_KIND_TEAM);  // the league of the first team
    // The first call replaced the token inside the text, so it has to be written again.
    text = QStringLiteral("Watch: [%notable players]");
    fillReplacementTokens(&context, text);
    EXPECT_EQ(text.toStdString(), "Watch: " + link(0, "Ann Lee"));
}

}  // namespace
