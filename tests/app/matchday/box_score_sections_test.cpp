// The box score's sections: the scoring columns for overtime and shoot-out, goal situations, power plays, goalie
// figures and the fallbacks for a selection that names nothing, on hand-built games and on a game really played.
#include "app/matchday/box_score_sections.h"

#include "app/tables/team_table_columns.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// These values go straight into an event's m_nKind. A saved shot counts as a shot on goal but not
// as a goal, and in the shoot-out it is listed as a miss.
constexpr uint16_t kSaved = 1;
constexpr uint16_t kGoal = 2;
constexpr uint16_t kPenalty = 3;
// Both sides index two-element arrays, in the box score and in the fixture, so they have to be 0
// and 1; expressions such as 1 - side turn one into the other.
constexpr int kAway = kBoxScoreAway;
constexpr int kHome = kBoxScoreHome;

// A short form of a game event. The defaults let most cases give just kind, side and period.
// Braces fill the members in order, so a new member belongs at the end.
struct EventDef
{
    uint16_t kind;
    int side;
    uint16_t period;
    uint16_t subKind = 1;   // goal situation or penalty type index
    // Which overtime a period 4 event belongs to; handBuilt writes it to the event's m_nSituation.
    uint16_t overtime = 0;
};

// Holds a generated league and builds finished games from short event lists, so that the expected
// figures can be worked out by hand. The games stay in the league's list until the destructor, so
// several games in one test form a season.
class BoxScoreSectionsTest : public ::testing::Test
{
protected:
    BoxScoreSectionsTest()
    {
        world.generateRosters();
        world.readyForGames();
        for (int side : {kAway, kHome})
            for (CPlayer* player : world.rosterOf(team(side)))
                (player->GetBestPosition() == POSITION_GOALIE ? goalies : skaters)[side].append(player);
    }
    // The games were made with new. The list is cleared after the deletion so that the world,
    // destroyed after this body, holds no dangling pointers.
    ~BoxScoreSectionsTest() override
    {
        qDeleteAll(world.league->m_lGames);
        world.league->m_lGames.clear();
    }

    CTeam* team(int side) const { return world.teams.at(side == kAway ? 0 : 1); }

    // A regular-season game, club 0 away at club 1, with these events: each event's player is the side's first
    // skater (assisted by the next two on goals); the first three skaters of each side get a line for the game.
    Game* handBuilt(const QVector<EventDef>& events, int awayGoals, int homeGoals)
    {
        auto* game = new Game;
        // The id is taken before the game is appended, so it equals the game's place in the list;
        // boxOf relies on this when it passes the id as the index.
        game->m_iId = world.league->m_lGames.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = g_WorldState->current_date;
        game->m_nAwayTeamId = uint16_t(team(kAway)->GetId());
        game->m_nHomeTeamId = uint16_t(team(kHome)->GetId());
        game->m_nType = GAME_REGULAR_SEASON;
        game->m_nAwayGoals = uint16_t(awayGoals);
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_bPlayed = true;
        for (const EventDef& def : events) {
            GameEvent event;
            event.m_nKind = def.kind;
            event.m_nSubKind = def.subKind;
            event.m_nPeriod = def.period;
            event.m_nSituation = def.overtime;
            // All events share one clock time, so penalties to both sides in the same period count
            // as coincident.
            event.m_nTime = 125;
            event.m_nTeamId = uint16_t(team(def.side)->GetId());
            event.m_iPlayer1 = skaters[def.side].at(0)->GetId();
            if (def.kind == kGoal) {
                event.m_iPlayer2 = skaters[def.side].at(1)->GetId();
                event.m_iPlayer3 = skaters[def.side].at(2)->GetId();
            }
            game->AppendEvent(event);
        }
        for (int side : {kAway, kHome})
            for (int i = 0; i < 3; ++i) {
                game->m_lPlayers.append(skaters[side].at(i));
                auto* line = new SkaterGameLine;
                // The sequence repeats the game's id, which ties the line to this game among those
                // the player collects when a test builds several.
                line->sequence = uint16_t(game->m_iId);
                line->leagueId = uint16_t(world.league->m_iId);
                // Kind 1 goes with a regular-season game; the test on earlier games changes it to
                // 4 for a preseason one.
                line->gameKind = 1;
                line->teamId = uint16_t(team(side)->GetId());
                skaters[side].at(i)->SkaterStatLines.append(line);
            }
        world.league->m_lGames.append(game);
        return game;
    }

    // Selects league 0, the game by its index, no tournament (-1) and no all-star game.
    BoxScore boxOf(const Game& game) { return boxScore(0, game.m_iId, -1, false); }

    FixtureWorld world{4};
    QList<CPlayer*> skaters[2];
    QList<CPlayer*> goalies[2];
};

// The expected tables for one list of events. Headings have one text more than the cells have
// numbers, because the first heading stands over the team names.
struct ScoringCase
{
    const char* name;
    QVector<EventDef> events;
    int awayGoals;
    int homeGoals;
    QStringList scoringHeadings;
    QVector<int> awayScoring;
    QVector<int> homeScoring;
    QStringList shotHeadings;
    QVector<int> awayShots;
    QVector<int> homeShots;
    int overtimeBoxesShown;
    bool shootoutShown;
};

TEST_F(BoxScoreSectionsTest, ScoringAndShotColumnsFollowOvertimeAndShootout)
{
    const QStringList regulation{"TEAM", "1", "2", "3", "T"};
    // In the shoot-out case the away side wins the attempts 2-1 but gets a single goal under SO,
    // so its total is 1 + 1 = 2. Attempts are not shots on goal: the home side's 2 are its
    // first-period goal and the overtime save. Without a shoot-out goal the scoring table still
    // has OT and SO, filled with zeros, while the shot table drops OT because no overtime shot
    // exists.
    const ScoringCase cases[] = {
        {"regulation", {{kGoal, kAway, 1}, {kSaved, kHome, 2}, {kGoal, kHome, 3}, {kGoal, kAway, 3}}, 2, 1,
         regulation, {1, 0, 1, 2}, {0, 0, 1, 1}, {"", "1", "2", "3", "T"}, {1, 0, 1, 2}, {0, 1, 1, 2}, 0, false},
        {"overtime goal", {{kGoal, kAway, 1}, {kGoal, kHome, 2}, {kSaved, kAway, 4}, {kGoal, kHome, 4}}, 1, 2,
         {"TEAM", "1", "2", "3", "OT", "T"}, {1, 0, 0, 0, 1}, {0, 1, 0, 1, 2}, {"", "1", "2", "3", "OT", "T"},
         {1, 0, 0, 1, 2}, {0, 1, 0, 1, 2}, 1, false},
        {"second overtime", {{kGoal, kAway, 4, 1, 1}}, 1, 0, {"TEAM", "1", "2", "3", "OT", "T"}, {0, 0, 0, 1, 1},
         {0, 0, 0, 0, 0}, {"", "1", "2", "3", "OT", "T"}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0}, 1, false},
        {"shoot-out", {{kGoal, kAway, 1}, {kGoal, kHome, 1}, {kSaved, kHome, 4}, {kGoal, kAway, 5},
                       {kSaved, kHome, 5}, {kGoal, kAway, 5}, {kGoal, kHome, 5}},
         2, 1, {"TEAM", "1", "2", "3", "OT", "SO", "T"}, {1, 0, 0, 0, 1, 2}, {1, 0, 0, 0, 0, 1},
         {"", "1", "2", "3", "OT", "T"}, {1, 0, 0, 0, 1}, {1, 0, 0, 1, 2}, 0, true},
        {"shoot-out without a goal", {{kGoal, kAway, 1}, {kGoal, kHome, 2}, {kSaved, kAway, 5}, {kSaved, kHome, 5}},
         1, 1, {"TEAM", "1", "2", "3", "OT", "SO", "T"}, {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1},
         {"", "1", "2", "3", "T"}, {1, 0, 0, 1}, {0, 1, 0, 1}, 0, false},
    };
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxScore box = boxOf(*handBuilt(c.events, c.awayGoals, c.homeGoals));
        ASSERT_TRUE(box.found);
        EXPECT_EQ(box.scoring.headings, c.scoringHeadings);
        EXPECT_EQ(box.scoring.cells[kAway], c.awayScoring);
        EXPECT_EQ(box.scoring.cells[kHome], c.homeScoring);
        EXPECT_EQ(box.shotsOnGoal.headings, c.shotHeadings);
        EXPECT_EQ(box.shotsOnGoal.cells[kAway], c.awayShots);
        EXPECT_EQ(box.shotsOnGoal.cells[kHome], c.homeShots);
        // Three regular periods and six overtime boxes exist even when nothing happened in them;
        // the shown flag decides what is displayed.
        ASSERT_EQ(box.periods.size(), 9);
        int overtimeShown = 0;
        for (int j = 0; j < 9; ++j) {
            if (j < 3)
                EXPECT_TRUE(box.periods.at(j).shown) << "regular periods are always shown";
            else
                overtimeShown += box.periods.at(j).shown ? 1 : 0;
        }
        EXPECT_EQ(overtimeShown, c.overtimeBoxesShown);
        EXPECT_EQ(box.shootoutShown, c.shootoutShown);
    }
}

// A row's score counts the attempts up to and including that row, apart from the game's own score.
// The five attempts here run 1-0, 1-0, 1-0, 1-1 and 2-1.
TEST_F(BoxScoreSectionsTest, ShootoutRowsKeepTheRunningShootoutScore)
{
    const BoxScore box = boxOf(*handBuilt(
        {{kGoal, kAway, 5}, {kSaved, kHome, 5}, {kSaved, kAway, 5}, {kGoal, kHome, 5}, {kGoal, kAway, 5}}, 1, 0));
    ASSERT_EQ(box.shootoutRows.size(), 5);
    const QStringList results{"GOAL", "MISS", "MISS", "GOAL", "GOAL"};
    const int away[] = {1, 1, 1, 1, 2};
    const int home[] = {0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box.shootoutRows.at(i).result, results.at(i));
        EXPECT_EQ(box.shootoutRows.at(i).awayGoals, away[i]);
        EXPECT_EQ(box.shootoutRows.at(i).homeGoals, home[i]);
        EXPECT_EQ(box.shootoutRows.at(i).playerId, skaters[box.shootoutRows.at(i).side].at(0)->GetId());
    }
    // Cell 4 follows periods 1 to 3 and OT. Two shoot-out goals against one still add a single
    // goal for the winner.
    EXPECT_EQ(box.scoring.cells[kAway].at(4), 1) << "the shoot-out winner gets 1 in SO";
    EXPECT_EQ(box.scoring.cells[kHome].at(4), 0);
}

TEST_F(BoxScoreSectionsTest, GoalSituationsAndRunningNumbers)
{
    // Codes 5, 6 and 7 are 1, 2 and 3 with four added for an empty net, so 6 is a power-play goal
    // into an empty net. Code 0 is read as even strength.
    const uint16_t codes[] = {1, 2, 3, 5, 6, 7, 0};
    const QStringList marks{", ES", ", PP", ", SH", ", ES, ENG", ", PP, ENG", ", SH, ENG", ", ES"};
    QVector<EventDef> events;
    for (uint16_t code : codes)
        events.append({kGoal, kHome, 2, code});
    const BoxScore box = boxOf(*handBuilt(events, 0, 7));
    const QVector<BoxScoreGoalRow>& goals = box.periods.at(1).goals;
    ASSERT_EQ(goals.size(), 7);
    const QString scorer = skaters[kHome].at(0)->GetFullName();
    // One skater scores all seven, so the number in brackets, his running goal count, rises with
    // the score: the third goal is marked (3) and ", SH".
    for (int i = 0; i < goals.size(); ++i) {
        EXPECT_EQ(goals.at(i).scorer, QStringLiteral("%1 (%2)").arg(scorer).arg(i + 1) + marks.at(i));
        EXPECT_EQ(goals.at(i).homeScore, i + 1);
        EXPECT_EQ(goals.at(i).awayScore, 0);
        EXPECT_EQ(goals.at(i).playerId, skaters[kHome].at(0)->GetId());
    }
    // One counter per player serves both assist columns.
    EXPECT_EQ(goals.at(6).assists[0], QStringLiteral("%1 (7)").arg(skaters[kHome].at(1)->GetFullName()));
    EXPECT_EQ(goals.at(6).assists[1], QStringLiteral("%1 (7)").arg(skaters[kHome].at(2)->GetFullName()));
}

// The number after a scorer's name is his goals from earlier games of this kind plus those so far
// in this one. Ten regular-season goals make the new ones 11 and 12; adding the five from
// preseason would give 16 and 17.
TEST_F(BoxScoreSectionsTest, GoalNumbersGoOnFromEarlierGamesOfTheSameKind)
{
    Game* earlier = handBuilt({}, 0, 0);
    earlier->m_Date = g_WorldState->current_date.addDays(-3);
    // handBuilt has just appended this line, so last() belongs to the earlier game. It has to be
    // fetched before the next game is built.
    SkaterGameLine* earlierLine = skaters[kHome].at(0)->SkaterStatLines.last();
    earlierLine->goals = 10;
    earlierLine->assists = 4;
    Game* preseason = handBuilt({}, 0, 0);
    preseason->m_Date = g_WorldState->current_date.addDays(-2);
    preseason->m_nType = GAME_PRESEASON;
    skaters[kHome].at(0)->SkaterStatLines.last()->gameKind = 4;
    skaters[kHome].at(0)->SkaterStatLines.last()->goals = 5;

    const BoxScore box = boxOf(*handBuilt({{kGoal, kHome, 1}, {kGoal, kHome, 3}}, 0, 2));
    const QString scorer = skaters[kHome].at(0)->GetFullName();
    ASSERT_EQ(box.periods.at(0).goals.size(), 1);
    ASSERT_EQ(box.periods.at(2).goals.size(), 1);
    EXPECT_EQ(box.periods.at(0).goals.at(0).scorer, scorer + " (11), ES");
    EXPECT_EQ(box.periods.at(2).goals.at(0).scorer, scorer + " (12), ES");
    // The four earlier assists are on the scorer's own line, so this helper starts at one.
    EXPECT_EQ(box.periods.at(0).goals.at(0).assists[0], skaters[kHome].at(1)->GetFullName() + " (1)");
}

// The penalty list names the minutes the call adds to the player's and the team's PIM (the engine credits
// PenaltyType::CreditedMinutes), however long the call keeps him in the box: the shipped list's misconduct is a
// five-minute call that counts ten.
TEST_F(BoxScoreSectionsTest, APenaltysListedMinutesAreThePenaltyMinutesItCredits)
{
    struct Case {
        int type;  // the fixture's types: 0 minor, 6 major, 7 misconduct, 8 game misconduct, 10 double minor
        uint16_t callMinutes;
        // The type's own credited minutes; 9999 means that the standard of its kind applies.
        uint16_t pim;
        const char* listed;
    };
    // A misconduct with 9999 lists ten minutes although its call lasts five, while an explicit 20
    // is listed as 20. For the minor, the major and the double minor the call's minutes and the
    // listed ones agree: 2, 5 and 4.
    const Case cases[] = {
        {7, 5, 9999, " (Misconduct, 10 Minutes)"},    {8, 5, 9999, " (Game Misconduct, 10 Minutes)"},
        {0, 2, 9999, " (Hooking, 2 Minutes)"},        {6, 5, 9999, " (Boarding, 5 Minutes)"},
        {10, 4, 9999, " (High-sticking, 4 Minutes)"}, {7, 5, 20, " (Misconduct, 20 Minutes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        // This changes the league's own type in place. Each case sets both values again, so type 7
        // can be used twice without the earlier case reaching the later one.
        PenaltyType* type = world.league->m_lPenaltyTypes.at(c.type);
        type->minutes = c.callMinutes;
        type->pim = c.pim;
        const BoxScore box = boxOf(*handBuilt({{kPenalty, kHome, 1, uint16_t(c.type)}}, 0, 0));
        ASSERT_EQ(box.periods.at(0).penalties.size(), 1);
        EXPECT_EQ(box.periods.at(0).penalties.at(0).penalty, skaters[kHome].at(0)->GetFullName() + c.listed);
    }
}

TEST_F(BoxScoreSectionsTest, EachSidesOpportunitiesAreTheOtherSidesPowerPlayPenalties)
{
    // Fixture types: 0 minor, 6 major, 7 misconduct, 9 fighting, 10 double minor, 9999 none.
    const BoxScore box = boxOf(*handBuilt({{kPenalty, kHome, 1, 0},
                                           {kPenalty, kHome, 2, 6},
                                           {kPenalty, kHome, 2, 7},
                                           {kPenalty, kHome, 3, 9},
                                           {kPenalty, kAway, 3, 9},
                                           {kPenalty, kAway, 3, 10},
                                           {kPenalty, kAway, 4, 9999}},
                                          0, 0));
    EXPECT_EQ(box.penalties[kHome], 4);
    EXPECT_EQ(box.penalties[kAway], 3);
    // The misconduct gives no chance, and the fights to both sides give none either, which leaves
    // two of the four home penalties.
    EXPECT_EQ(box.powerPlayOpportunities[kAway], 2) << "the home minor and major";
    EXPECT_EQ(box.powerPlayOpportunities[kHome], 1) << "the away double minor";
    const QString name = skaters[kHome].at(0)->GetFullName();
    EXPECT_EQ(box.periods.at(0).penalties.at(0).penalty, name + " (Hooking, 2 Minutes)");
    // Index 3 is the first overtime. The type 9999 is not in the league's list, so there is no
    // name or length to add.
    EXPECT_EQ(box.periods.at(3).penalties.at(0).penalty, skaters[kAway].at(0)->GetFullName())
        << "no type: the name alone";
    EXPECT_TRUE(box.periods.at(3).shown) << "an overtime with a penalty is shown";
}

// Roughing minors to both sides at one stoppage put nobody on a power play: three penalty rows, one chance.
TEST_F(BoxScoreSectionsTest, CoincidentPenaltiesGiveNoPowerPlay)
{
    // Fixture types: 0 hooking, 5 roughing; the hand-built events of one period share the clock.
    const BoxScore box = boxOf(*handBuilt({{kPenalty, kHome, 1, 0}, {kPenalty, kHome, 2, 5}, {kPenalty, kAway, 2, 5}},
                                          0, 0));
    EXPECT_EQ(box.penalties[kHome], 2);
    EXPECT_EQ(box.penalties[kAway], 1);
    // The row's mark tells what sort of penalty it is, not whether a chance came of it; summing
    // the marks would also count the two roughing minors.
    EXPECT_TRUE(box.periods.at(1).penalties.at(0).powerPlay) << "a minor, offset or not";
    EXPECT_EQ(box.powerPlayOpportunities[kAway], 1) << "the hooking minor";
    EXPECT_EQ(box.powerPlayOpportunities[kHome], 0);
}

TEST_F(BoxScoreSectionsTest, GoalieWithoutShotsShowsZeroSavePercentage)
{
    Game* game = handBuilt({}, 0, 0);
    CPlayer* goalie = goalies[kHome].at(0);
    game->m_lPlayers.append(goalie);
    auto* line = new GoalieGameLine;
    line->sequence = uint16_t(game->m_iId);
    line->leagueId = uint16_t(world.league->m_iId);
    line->gameKind = 1;
    line->teamId = uint16_t(team(kHome)->GetId());
    line->gamesPlayed = 1;
    line->timePlayed = 3600;
    goalie->GoalieStatLines.append(line);
    // The star accessors return references that can be assigned to; -1 stands for no star and
    // gives an empty text.
    game->FirstStar() = goalie->GetId();
    game->SecondStar() = -1;
    game->ThirdStar() = skaters[kAway].at(0)->GetId();

    const BoxScore box = boxOf(*game);
    ASSERT_EQ(box.goalies[kHome].rows.size(), 1);
    EXPECT_EQ(box.goalies[kHome].playerIds.at(0), goalie->GetId());
    // No shots means nothing to divide by, and the text has to be ".000" in the table and in the
    // star's line alike.
    EXPECT_EQ(box.goalies[kHome].rows.at(0).at(6).text, ".000");
    EXPECT_EQ(box.goalies[kHome].rows.at(0).at(7).text, "60:00");
    EXPECT_TRUE(box.goalies[kAway].rows.isEmpty());
    EXPECT_TRUE(box.stars[0].text.endsWith("SV: 0, SV%: .000")) << box.stars[0].text.toStdString();
    EXPECT_TRUE(box.stars[1].text.isEmpty());
    EXPECT_EQ(box.stars[1].playerId, -1);
    EXPECT_TRUE(box.stars[2].text.endsWith("G: 0,  A: 0")) << box.stars[2].text.toStdString();
    EXPECT_EQ(boxScoreSavePercentage(27, 30), ".900");

    // The player's list still holds this line, so the next boxScore call sees the change. With no
    // game played the goalie gets no row although he is among the game's players.
    line->gamesPlayed = 0;
    EXPECT_TRUE(boxOf(*game).goalies[kHome].rows.isEmpty()) << "dressed but did not play";
}

TEST_F(BoxScoreSectionsTest, SelectionsThatNameNothing)
{
    // Game 0 has to exist, so that each refusal below comes from the one selection value that is
    // wrong.
    handBuilt({{kGoal, kAway, 1}}, 1, 0);
    EXPECT_FALSE(boxScore(0, 99, -1, false).found) << "a game index beyond the list";
    EXPECT_FALSE(boxScore(0, -1, -1, false).found);
    EXPECT_FALSE(boxScore(57, 0, -1, false).found) << "no league";
    EXPECT_FALSE(boxScore(0, 0, -1, true).found) << "no all-star game";
    EXPECT_TRUE(boxScore(0, 0, 40, false).found) << "an unknown tournament falls back to the league";

    // No club has the ids 999 and 998. The record is still found, and the parts that need a club
    // show their empty form.
    Game* lost = handBuilt({{kGoal, kAway, 1}, {kPenalty, kHome, 2, 0}}, 1, 0);
    lost->m_nAwayTeamId = 999;
    lost->m_nHomeTeamId = 998;
    const BoxScore box = boxOf(*lost);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.teams[kAway].teamId, -1);
    EXPECT_TRUE(box.teams[kAway].nameLink.isEmpty());
    EXPECT_EQ(boxScoreTeam(box, kAway), nullptr);
    EXPECT_EQ(box.arena, "-");
    EXPECT_TRUE(box.skaters[kAway].rows.isEmpty()) << "no line carries the unknown team's id";
}

// Plays a whole game through the engine and compares the box score with what the engine recorded,
// so both ways of counting have to agree. Seeding inside the loop gives both passes the same
// random numbers.
TEST_F(BoxScoreSectionsTest, PlayedGameAgreesWithItsRecord)
{
    // The same seeded game as a league game and as a playoff game: the box score's power plays are the ones the
    // recording adds to the season's counters or to the playoff record the Team Stats page reads.
    for (const bool playoffs : {false, true}) {
        SCOPED_TRACE(playoffs ? "playoff game" : "league game");
        for (int side : {kAway, kHome}) {
            // Counters add up over games: without this reset the league pass would still be in the
            // figures checked after the playoff pass.
            team(side)->currentStatLine = TeamStatLine();
            qDeleteAll(team(side)->competitionRecords);
            team(side)->competitionRecords.clear();
        }
        CTournament* playoff = nullptr;
        if (playoffs) {
            playoff = new CTournament;
            // The id is the edition's place in the global list, while the game refers to its
            // competition by m_iKey; the box score is asked by id.
            playoff->m_iId = g_TournamentList.size();
            playoff->m_iType = 26;
            playoff->m_iKey = 5;
            playoff->m_iLeagueId = world.league->m_iId;
            playoff->m_dateStart = g_WorldState->current_date;
            playoff->m_iFirstRound = ROUND_SEMI_FINALS;
            playoff->m_iCurrentRound = ROUND_SEMI_FINALS;
            playoff->m_iSeriesFormat[3 - ROUND_SEMI_FINALS] = 4;
            playoff->m_lRound1 = {TournamentSeries{team(kHome), team(kAway)}};
            g_TournamentList.append(playoff);
        }
        CSim sim;
        GameSettings settings;
        CSim* previousSim = g_CSim;
        GameSettings* previousSettings = g_GameSettings;
        // The globals point at locals for the length of the game and are put back right after it,
        // since both locals end with this pass of the loop.
        g_CSim = &sim;
        g_GameSettings = &settings;
        auto* game = new Game;
        QList<Game*>& games = playoff ? playoff->m_lGames : world.league->m_lGames;
        game->m_iId = games.size();
        game->m_iLeagueId = world.league->m_iId;
        game->m_Date = g_WorldState->current_date;
        game->m_nHomeTeamId = uint16_t(team(kHome)->GetId());
        game->m_nAwayTeamId = uint16_t(team(kAway)->GetId());
        game->m_nType = playoff ? GAME_PLAYOFFS : GAME_REGULAR_SEASON;
        if (playoff) {
            game->m_iTournamentId = playoff->m_iKey;
            game->m_iRound = ROUND_SEMI_FINALS;
        }
        games.append(game);
        g_Random.seed(7);
        g_Random.reload();
        sim.playGame(world.league, game, playoff, false, true);
        g_CSim = previousSim;
        g_GameSettings = previousSettings;

        const BoxScore box = boxScore(0, game->m_iId, playoff ? playoff->m_iId : -1, false);
        ASSERT_TRUE(box.found);
        int powerPlayPenalties[2] = {};
        int listedGoals = 0;
        for (const BoxScorePeriodSummary& period : box.periods) {
            listedGoals += period.goals.size();
            for (const BoxScorePenaltyRow& row : period.penalties)
                powerPlayPenalties[row.side] += row.powerPlay ? 1 : 0;
        }
        for (int side : {kAway, kHome}) {
            const TeamStatLine* record = playoff ? teamTableStatLine(*team(side), playoff) : &team(side)->currentStatLine;
            ASSERT_NE(record, nullptr);
            const uint16_t* counters = record->statCounters;
            EXPECT_EQ(box.powerPlayOpportunities[side], counters[TeamCounter::PowerPlayChances]);
            EXPECT_EQ(box.powerPlayOpportunities[1 - side], counters[TeamCounter::TimesShorthanded]);
            // Not an equality: coincident penalties have rows marked as power play but give no
            // chance.
            EXPECT_LE(box.powerPlayOpportunities[side], powerPlayPenalties[1 - side]);
            // The Team Stats page's power-play columns ("PP Ch", "SH Ch") of the league or the playoffs.
            TeamTableCells cells;
            ASSERT_TRUE(teamTableCells(*team(side), 1, playoff, cells));
            EXPECT_EQ(cells.texts.at(3), QString::number(box.powerPlayOpportunities[side]));
            EXPECT_EQ(cells.texts.at(7), QString::number(box.powerPlayOpportunities[1 - side]));
            if (playoff) {
                EXPECT_EQ(team(side)->currentStatLine.statCounters[TeamCounter::PowerPlayChances], 0)
                    << "a playoff game leaves the season's counters alone";
            }
        }
        // Equal zeros would satisfy the counter comparisons above, so the seeded game has to yield
        // at least one chance.
        EXPECT_GT(box.powerPlayOpportunities[kAway] + box.powerPlayOpportunities[kHome], 0) << "the seed's game has some";
        // The winner of a shoot-out is credited with one goal in the final score that has no row
        // in a period box, so it is added before comparing.
        const int shootoutWinner = box.shootoutShown ? 1 : 0;
        EXPECT_EQ(listedGoals + shootoutWinner, game->m_nAwayGoals + game->m_nHomeGoals);
        EXPECT_EQ(box.scoring.cells[kAway].last(), game->m_nAwayGoals);
        for (int side : {kAway, kHome}) {
            EXPECT_FALSE(box.skaters[side].rows.isEmpty());
            EXPECT_FALSE(box.goalies[side].rows.isEmpty());
            int shotsAgainst = 0;
            for (const QVector<ProfileTableCell>& row : box.goalies[1 - side].rows)
                shotsAgainst += row.at(3).value.toInt();
            EXPECT_EQ(box.shotsOnGoal.cells[side].last(), shotsAgainst) << "shots on goal are the other side's shots against";
            EXPECT_EQ(box.teamStatistics[side].size(), 6);
            EXPECT_TRUE(box.teamStatistics[side].at(0).startsWith(team(side)->GetAbbreviation() + ": "));
        }
        if (playoff) {
            // The edition leaves the global list before it is deleted, so that no later lookup
            // meets a freed object.
            g_TournamentList.removeOne(playoff);
            playoff->ClearGames();
            delete playoff;
        }
    }
}

}  // namespace

TEST_F(BoxScoreSectionsTest, ATournamentSelectionShowsTheNewestEditionBegunByToday)
{
    // Three editions of one competition: the selected old one, one begun yesterday and one that begins tomorrow.
    CTournament* editions[3] = {};
    // Start days relative to today: the first two editions have begun, and of these the second is
    // the newer.
    const int days[3] = {-400, -1, 1};
    for (int i = 0; i < 3; ++i) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = 77;
        t->m_dateStart = g_WorldState->current_date.addDays(days[i]);
        auto* game = new Game;
        game->m_iId = 0;
        game->m_nAwayTeamId = uint16_t(team(kAway)->GetId());
        game->m_nHomeTeamId = uint16_t(team(kHome)->GetId());
        game->m_nType = GAME_PLAYOFFS;
        // The away goals 1, 2 and 3 tell which edition's game was shown, since each edition holds
        // a game with id 0.
        game->m_nAwayGoals = uint16_t(i + 1);
        game->m_bPlayed = true;
        t->m_lGames.append(game);
        g_TournamentList.append(t);
        editions[i] = t;
    }
    // The oldest edition is asked for, but the key it shares leads to the one begun yesterday;
    // tomorrow's has not started and is passed over.
    const BoxScore box = boxScore(0, 0, editions[0]->m_iId, false);
    EXPECT_TRUE(box.found);
    EXPECT_EQ(box.resolvedTournament, editions[1]->m_iId);
    EXPECT_EQ(box.teams[kAway].score, 2) << "the game of the edition begun yesterday";

    handBuilt({{kGoal, kAway, 1}}, 1, 0);
    EXPECT_EQ(boxScore(0, 0, -1, false).resolvedTournament, -1) << "a league game";
    for (CTournament* t : editions) {
        g_TournamentList.removeOne(t);
        t->ClearGames();
        delete t;
    }
}

TEST_F(BoxScoreSectionsTest, ATraceLineForAMissingLeagueAndForAMissingGame)
{
    handBuilt({{kGoal, kAway, 1}}, 1, 0);
    const bool tracing = g_trace_mode;
    g_trace_mode = false;
    int before = pendingTraceLineCount();
    boxScore(57, 0, -1, false);
    EXPECT_EQ(pendingTraceLineCount(), before) << "nothing while tracing is off";
    g_trace_mode = true;
    boxScore(57, 0, -1, false);
    // The missing league does not end the reporting: the missing game that follows from it gets a
    // line as well.
    EXPECT_EQ(pendingTraceLineCount(), before + 2) << "no league, then no game";
    before = pendingTraceLineCount();
    boxScore(0, 99, -1, false);
    EXPECT_EQ(pendingTraceLineCount(), before + 1) << "no game";
    before = pendingTraceLineCount();
    EXPECT_TRUE(boxScore(0, 0, -1, false).found);
    EXPECT_EQ(pendingTraceLineCount(), before) << "a game found writes nothing";
    g_trace_mode = tracing;
}

TEST_F(BoxScoreSectionsTest, OvertimeBoxesFollowTheEnginesOvertimeNumbers)
{
    // The engine writes 1 into the events of the first overtime, 2 into those of the second; 0 counts as the first.
    const struct
    {
        uint16_t number;
        int box;
    } cases[] = {{0, 3}, {1, 3}, {2, 4}, {6, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const BoxScore box = boxOf(*handBuilt({{kPenalty, kHome, 4, 9999, c.number}, {kGoal, kAway, 4, 1, c.number}}, 1, 0));
        for (int j = 3; j < 9; ++j) {
            EXPECT_EQ(box.periods.at(j).shown, j == c.box) << box.periods.at(j).title.toStdString();
            EXPECT_EQ(box.periods.at(j).goals.size(), j == c.box ? 1 : 0);
        }
        EXPECT_EQ(box.periods.at(c.box).title, QStringLiteral("OT %1 SUMMARY").arg(c.box - 2));
    }
}

namespace {

// The game report's sheet of the match engine's game against the post-game box score of the same record.
struct RunningGame
{
    // Makes the given game the one the engine is running for as long as the object lives. The
    // former global is kept first, so such objects may be nested if they end in reverse order. A
    // null game stands for an engine without one.
    explicit RunningGame(Game* game) : previous(g_CSim)
    {
        sim.game = game;
        g_CSim = &sim;
    }
    ~RunningGame()
    {
        // Detaches the game, which belongs to the league, before sim is destroyed. The global then
        // gets its former value back, as it would otherwise point to a destroyed simulation.
        sim.game = nullptr;
        g_CSim = previous;
    }
    CSim sim;
    CSim* previous;
};

struct SheetCase
{
    const char* name;
    QVector<EventDef> events;
    int awayGoals;
    int homeGoals;
    QVector<int> awayScoring;  // the line score, T last
    QVector<int> homeScoring;
    QStringList goalMarks;     // the situation ending of every goal row, in order
};

}  // namespace

TEST_F(BoxScoreSectionsTest, TheGameReportSheetShowsTheSameFiguresAsThePostGameBoxScore)
{
    // Two overtimes share one column: the penalty in the first and the goal in the second leave a
    // single 1 under OT. Shoot-out goals have no situation mark, so the shoot-out case lists two
    // marks for its five goals and saves it counts in periods 1 to 5.
    const SheetCase cases[] = {
        {"regulation", {{kGoal, kAway, 1}, {kPenalty, kAway, 2, 0}, {kGoal, kHome, 2, 2}, {kGoal, kAway, 3}}, 2, 1,
         {1, 0, 1, 2}, {0, 1, 0, 1}, {", ES", ", PP", ", ES"}},
        {"overtime", {{kGoal, kAway, 1}, {kGoal, kHome, 2}, {kSaved, kAway, 4, 1, 1}, {kGoal, kHome, 4, 1, 1}}, 1, 2,
         {1, 0, 0, 0, 1}, {0, 1, 0, 1, 2}, {", ES", ", ES", ", ES"}},
        {"two overtimes", {{kPenalty, kHome, 4, 0, 1}, {kGoal, kAway, 4, 6, 2}}, 1, 0, {0, 0, 0, 1, 1},
         {0, 0, 0, 0, 0}, {", PP, ENG"}},
        {"shoot-out won 2-1 in attempts",
         {{kGoal, kAway, 1}, {kGoal, kHome, 3}, {kGoal, kAway, 5}, {kSaved, kHome, 5}, {kGoal, kAway, 5},
          {kGoal, kHome, 5}},
         2, 1, {1, 0, 0, 0, 1, 2}, {0, 0, 1, 0, 0, 1}, {", ES", ", ES"}},
        {"empty-net power-play goal", {{kPenalty, kHome, 3, 0}, {kGoal, kAway, 3, 6}}, 1, 0, {0, 0, 1, 1},
         {0, 0, 0, 0}, {", PP, ENG"}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game* game = handBuilt(c.events, c.awayGoals, c.homeGoals);
        // The post-game box score is made from the same record before the game becomes the running
        // one, so the two results differ just in how the game is reached.
        const BoxScore after = boxOf(*game);
        RunningGame running(game);
        const BoxScore sheet = runningGameBoxScore(0);
        ASSERT_TRUE(sheet.found);
        EXPECT_EQ(sheet.scoring.headings, after.scoring.headings);
        EXPECT_EQ(sheet.scoring.cells[kAway], c.awayScoring);
        EXPECT_EQ(sheet.scoring.cells[kHome], c.homeScoring);
        EXPECT_EQ(sheet.scoring.cells[kAway], after.scoring.cells[kAway]);
        EXPECT_EQ(sheet.scoring.cells[kHome], after.scoring.cells[kHome]);
        EXPECT_EQ(sheet.shotsOnGoal.cells[kAway], after.shotsOnGoal.cells[kAway]);
        EXPECT_EQ(sheet.shotsOnGoal.cells[kHome], after.shotsOnGoal.cells[kHome]);
        EXPECT_EQ(sheet.teams[kAway].score, game->m_nAwayGoals);
        EXPECT_EQ(sheet.teams[kHome].score, game->m_nHomeGoals);
        QStringList marks;
        int penaltyRows[2] = {};
        for (int p = 0; p < sheet.periods.size(); ++p) {
            ASSERT_LT(p, after.periods.size());
            EXPECT_EQ(sheet.periods.at(p).shown, after.periods.at(p).shown) << p;
            // Cuts off the name and the number: "Name (1), ES" leaves ", ES".
            for (const BoxScoreGoalRow& row : sheet.periods.at(p).goals)
                marks << row.scorer.mid(row.scorer.indexOf(QLatin1Char(')')) + 1);
            for (const BoxScorePenaltyRow& row : sheet.periods.at(p).penalties)
                ++penaltyRows[row.side];
        }
        EXPECT_EQ(marks, c.goalMarks);
        // Every penalty of the fixture's type 0 is a minor: each side's chances are the other side's penalty rows.
        EXPECT_EQ(sheet.powerPlayOpportunities[kAway], penaltyRows[kHome]);
        EXPECT_EQ(sheet.powerPlayOpportunities[kHome], penaltyRows[kAway]);
        EXPECT_EQ(sheet.powerPlayOpportunities[kAway], after.powerPlayOpportunities[kAway]);
        EXPECT_EQ(sheet.skaters[kAway].playerIds, after.skaters[kAway].playerIds);
        EXPECT_EQ(sheet.skaters[kHome].playerIds, after.skaters[kHome].playerIds);
        EXPECT_EQ(sheet.shootoutRows.size(), after.shootoutRows.size());
        // On the sheet one attempt is enough to show the shoot-out. The post-game box score hides
        // a goalless one, so the two flags are not compared.
        EXPECT_EQ(sheet.shootoutShown, !sheet.shootoutRows.isEmpty());
    }
}

TEST_F(BoxScoreSectionsTest, TheGameReportSheetReadsTheRunningLinesOfThePlayers)
{
    Game* game = handBuilt({{kGoal, kHome, 1}}, 0, 1);
    // The game is still going on, so the figures have to come from the lines the players carry
    // during play.
    game->m_bPlayed = false;
    CPlayer* scorer = skaters[kHome].at(0);
    SkaterGameLine running;
    running.teamId = uint16_t(team(kHome)->GetId());
    running.goals = 1;
    // Four shots against a single goal event prove that the sheet reads this line and does not
    // count events.
    running.shotsOnGoal = 4;
    running.hits = 3;
    scorer->GameSkaterLine = &running;
    RunningGame engine(game);
    const BoxScore sheet = runningGameBoxScore(0);
    // The line is a local, so the player must not keep its address. The sheet already has its
    // figures and can be checked afterwards.
    scorer->GameSkaterLine = nullptr;
    ASSERT_TRUE(sheet.found);
    const int row = sheet.skaters[kHome].playerIds.indexOf(scorer->GetId());
    ASSERT_GE(row, 0);
    EXPECT_EQ(sheet.skaters[kHome].rows.at(row).at(5).value.toInt(), 1) << "goals of the running line";
    EXPECT_EQ(sheet.sums[kHome].shots, 4);
    EXPECT_EQ(sheet.sums[kHome].hits, 3);
    EXPECT_TRUE(sheet.teamStatistics[kHome].at(0).endsWith(": 4"));
}

TEST_F(BoxScoreSectionsTest, EveryOvertimeWithEventsGetsItsSummaryAndAGoallessShootoutIsShownOnTheSheet)
{
    // The engine numbers overtimes from 1: 7 and 9 are the seventh and the ninth.
    Game* game = handBuilt({{kPenalty, kHome, 4, 0, 7}, {kGoal, kAway, 4, 1, 9}}, 1, 0);
    // Both ways of building the box score go through the same checks. The lambda limits the
    // running game to its own call, so the global is back in place afterwards.
    for (const BoxScore& box : {boxOf(*game), [game] {
                                    RunningGame running(game);
                                    return runningGameBoxScore(0);
                                }()}) {
        // The list grows with the highest overtime that has events: 3 regular periods and 9
        // overtimes make 12, against the usual 9. Overtime 7 is then at index 2 + 7 = 9.
        ASSERT_EQ(box.periods.size(), 12);
        EXPECT_EQ(box.periods.at(9).title, "OT 7 SUMMARY");
        EXPECT_TRUE(box.periods.at(9).shown);
        EXPECT_EQ(box.periods.at(9).penalties.size(), 1);
        EXPECT_FALSE(box.periods.at(10).shown) << "the eighth had no events";
        EXPECT_EQ(box.periods.at(11).title, "OT 9 SUMMARY");
        ASSERT_EQ(box.periods.at(11).goals.size(), 1);
        EXPECT_EQ(box.periods.at(11).goals.at(0).awayScore, 1);
    }

    Game* goalless = handBuilt({{kGoal, kAway, 1}, {kGoal, kHome, 2}, {kSaved, kAway, 5}, {kSaved, kHome, 5}}, 1, 1);
    EXPECT_FALSE(boxOf(*goalless).shootoutShown) << "the post-game box score keeps its rule";
    RunningGame running(goalless);
    const BoxScore sheet = runningGameBoxScore(0);
    EXPECT_TRUE(sheet.shootoutShown) << "the shoot-out took place";
    EXPECT_EQ(sheet.shootoutRows.size(), 2);
}

TEST_F(BoxScoreSectionsTest, TheGameReportWithoutAGameOrLeagueAndItsTeam)
{
    {
        RunningGame nothing(nullptr);
        EXPECT_FALSE(runningGameBoxScore(0).found);
        EXPECT_EQ(runningGameLeagueIndex(), -1);
        EXPECT_EQ(runningGameReportTeamId(), -1);
    }
    Game* game = handBuilt({{kPenalty, kHome, 1, 0}}, 0, 0);
    RunningGame running(game);
    EXPECT_EQ(runningGameLeagueIndex(), world.league->m_iId);
    const BoxScore noLeague = runningGameBoxScore(-1);
    ASSERT_TRUE(noLeague.found) << "the game's own league names the penalties";
    EXPECT_EQ(noLeague.periods.at(0).penalties.at(0).penalty,
              skaters[kHome].at(0)->GetFullName() + " (Hooking, 2 Minutes)");

    // A tournament game: the league of its edition, none for an edition that does not exist.
    game->m_iLeagueId = -1;
    // With the league id gone, the league has to be found through the tournament's key, and no
    // edition carries 4711 yet.
    game->m_iTournamentId = 4711;
    EXPECT_EQ(runningGameLeagueIndex(), -1);
    auto* edition = new CTournament;
    edition->m_iId = g_TournamentList.size();
    edition->m_iKey = 4711;
    edition->m_iLeagueId = world.league->m_iId;
    // Begun yesterday, so that it counts as the current edition of its competition.
    edition->m_dateStart = g_WorldState->current_date.addDays(-1);
    g_TournamentList.append(edition);
    EXPECT_EQ(runningGameLeagueIndex(), world.league->m_iId);
    edition->m_iLeagueId = 57;
    EXPECT_EQ(runningGameLeagueIndex(), -1) << "a league past the list";
    // Neither the index passed nor the edition leads to a league, so the report is still built but
    // the penalty loses its name and minutes.
    const BoxScore penalties = runningGameBoxScore(57);
    ASSERT_TRUE(penalties.found);
    EXPECT_EQ(penalties.periods.at(0).penalties.at(0).penalty, skaters[kHome].at(0)->GetFullName())
        << "no league for the penalty's name: the name alone";
    g_TournamentList.removeOne(edition);
    delete edition;

    // With no club of the manager's in the game, the report falls back to the home side.
    EXPECT_EQ(runningGameReportTeamId(), int(game->GetHomeTeamId())) << "the manager's club does not play";
}
