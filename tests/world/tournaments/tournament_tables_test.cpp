// Tournament group tables and their tie-breaks, headers, third place, final placings, seeds, look-ups and summed records.
#include "world/tournaments/tournament_test_helpers.h"

#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::addCompetitionRecord;
using rkv_test::addPlayedGame;
using rkv_test::makeSeries;
using rkv_test::MiniWorld;
using rkv_test::NationalTeamWorld;
using rkv_test::TournamentWorld;

QList<int32_t> idsOfTournamentTables(const QList<CTeam*>& teams)
{
    QList<int32_t> ids;
    for (const CTeam* team : teams)
        ids << team->id;
    return ids;
}

// A rules record at the end of the rules list; its index is returned.
int32_t addRules(int32_t win = 2, int32_t tie = 1, int32_t overtimeLoss = 1, int32_t shootoutLoss = 1)
{
    auto* rules = new LeagueRules;
    rules->PointsWin = win;
    rules->PointsDraw = tie;
    rules->PointsLossOvertime = overtimeLoss;
    rules->PointsLossPenaltys = shootoutLoss;
    g_RulesList.append(rules);
    return g_RulesList.size() - 1;
}

TEST(TournamentGroupTable, OrdersByPointsWinsDifferenceAndGoals)
{
    TournamentWorld world;
    CTournament* t = TournamentWorld::addTournament(38, 5);
    for (int i = 0; i < 6; ++i)
        t->m_lGroup2 << TournamentWorld::club(i);
    // club: points, wins, goals, against
    addCompetitionRecord(TournamentWorld::club(0), 5, 2020, 6, 2, 9, 9);  // level with 1 and 2 on points and wins
    addCompetitionRecord(TournamentWorld::club(1), 5, 2020, 6, 2, 8, 6);  // better difference than 0
    addCompetitionRecord(TournamentWorld::club(2), 5, 2020, 6, 3, 1, 9);  // more wins than 0 and 1
    addCompetitionRecord(TournamentWorld::club(3), 5, 2020, 9, 0, 0, 0);  // most points
    addCompetitionRecord(TournamentWorld::club(4), 5, 2020, 6, 2, 10, 10);  // difference of 0, more goals than 0
    addCompetitionRecord(TournamentWorld::club(5), 5, 2019, 20, 9, 9, 0);  // last season's points do not count
    QList<CTeam*> table;
    t->GetGroupTable(table, 2, 0);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{3, 2, 1, 4, 0, 5}));
    EXPECT_EQ(TournamentWorld::club(5)->summaryStatLine.points, 0);
    t->GetGroupTable(table, 2, 2019);
    EXPECT_EQ(table.first()->id, 5);
    // Group 0 is the participant list; a group number past 8 gives nothing.
    t->m_lParticipants << TournamentWorld::club(0) << TournamentWorld::club(3);
    t->GetGroupTable(table, 0, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{3, 0}));
    t->GetGroupTable(table, 9, 2020);
    EXPECT_TRUE(table.isEmpty());
}

TEST(TournamentGroupTable, HeadToHeadReordersOnlyTeamsLevelOnPoints)
{
    TournamentWorld world(0, 5);
    CTournament* t = TournamentWorld::addTournament(45, 3);
    QList<CTeam*> teams;
    for (int i = 0; i < 5; ++i)
        teams << TournamentWorld::national(i);
    t->m_lGroup1 = teams;
    // 4 leads alone; 0, 1 and 2 are level on 6 points, 0 ahead on wins and difference in the plain order; 3 last.
    addCompetitionRecord(teams[4], 3, 2020, 12, 4, 20, 2);
    addCompetitionRecord(teams[0], 3, 2020, 6, 3, 15, 5);
    addCompetitionRecord(teams[1], 3, 2020, 6, 2, 10, 8);
    addCompetitionRecord(teams[2], 3, 2020, 6, 1, 9, 9);
    addCompetitionRecord(teams[3], 3, 2020, 0, 0, 1, 20);
    // Among the three: 1 beat 0 5-1 and 2 beat 0 2-1, 1 and 2 tied; 1 and 2 have 3 points each, 1 the better
    // difference (+4 to +1), and 0 none.
    addPlayedGame(*t, teams[2], teams[0], 2, 1);
    addPlayedGame(*t, teams[1], teams[0], 5, 1);
    addPlayedGame(*t, teams[1], teams[2], 1, 1);
    addPlayedGame(*t, teams[4], teams[0], 0, 9);  // involves a team outside the tie: not counted
    QList<CTeam*> table;

    // Without a rules record the plain order stands.
    t->GetGroupTable(table, 1, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{4, 0, 1, 2, 3}));

    t->m_iRulesId = addRules();
    t->GetGroupTable(table, 1, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{4, 1, 2, 0, 3}));

    // The same games in a type without the head-to-head step keep the plain order.
    t->m_iType = 51;
    t->GetGroupTable(table, 1, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{4, 0, 1, 2, 3}));
}

TEST(TournamentGroupTable, HeadToHeadOfTwoTeamsFollowsTheirGamesAndThenDifference)
{
    TournamentWorld world(0, 3);
    CTournament* t = TournamentWorld::addTournament(69, 4);
    t->m_iRulesId = addRules(3, 1);
    CTeam* a = TournamentWorld::national(0);
    CTeam* b = TournamentWorld::national(1);
    t->m_lGroup1 << a << b;
    addCompetitionRecord(a, 4, 2020, 3, 1, 6, 2);
    addCompetitionRecord(b, 4, 2020, 3, 1, 3, 3);
    QList<CTeam*> table;
    addPlayedGame(*t, a, b, 3, 4);
    t->GetGroupTable(table, 1, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{1, 0}));
    // A second game won 3-1 by a: 3 points each, a +1 to b -1.
    addPlayedGame(*t, b, a, 1, 3);
    t->GetGroupTable(table, 1, 2020);
    EXPECT_EQ(idsOfTournamentTables(table), (QList<int32_t>{0, 1}));

}

TEST(TournamentGroupTable, JuniorCupsBreakTiesByWorldRankingAndIgnoreWins)
{
    NationalTeamWorld world;
    CTeam* weak = world.addTeam(QStringLiteral("Weakland"), 100, 17);
    CTeam* strong = world.addTeam(QStringLiteral("Strongland"), 900, 17);
    CTeam* more = world.addTeam(QStringLiteral("Midland"), 500, 17);
    ASSERT_LT(strong->GetWorldRanking(), weak->GetWorldRanking());
    for (int32_t type : {63, 64}) {
        SCOPED_TRACE(type);
        CTournament* t = TournamentWorld::addTournament(type, type);
        t->m_lGroup1 << weak << more << strong;
        addCompetitionRecord(weak, type, 2020, 4, 2, 7, 5);
        addCompetitionRecord(strong, type, 2020, 4, 1, 7, 5);  // fewer wins, which these types do not count
        addCompetitionRecord(more, type, 2020, 4, 0, 8, 6);    // same difference, more goals
        QList<CTeam*> table;
        t->GetGroupTable(table, 1, 2020);
        EXPECT_EQ(table, (QList<CTeam*>{more, strong, weak}));
    }
}

TEST(TournamentGroupTable, HeaderNamesTheGroupAndTheLossColumnsOfTheRules)
{
    TournamentWorld world;
    CTournament* t = TournamentWorld::addTournament(45);
    t->m_sName = QStringLiteral("World Championship 2020");
    const int32_t withLosses = addRules(3, 1, 1, 0);
    // Level games after overtime go to a shoot-out: the table keeps a shoot-out record.
    g_RulesList.at(withLosses)->OvertimeDraw = false;
    g_RulesList.at(withLosses)->PenaltyShots = 3;
    const int32_t withoutLosses = addRules(2, 1, -1, -1);  // ties stand: no shoot-outs
    QList<QString> header;
    t->GetGroupTableHeader(header, withLosses, 2);
    EXPECT_EQ(header, (QList<QString>{"Pos", " ", "World Championship 2020 Group 2", "GP", "W", "L", "OT", "Loss PS",
                                      "PTS", "GF", "GA", "DIFF", "HOME", "AWAY", "S/O"}));
    t->GetGroupTableHeader(header, withoutLosses, 0);
    EXPECT_EQ(header, (QList<QString>{"Pos", " ", "World Championship 2020", "GP", "W", "L", "PTS", "GF", "GA",
                                      "DIFF", "HOME", "AWAY"}));
    t->GetGroupTableHeader(header, 99, 0);  // no such rules record
    EXPECT_EQ(header.size(), 13);
    EXPECT_EQ(header.last(), QStringLiteral("S/O"));
}

TEST(TournamentThirdPlace, BronzeSeriesOrTableOfARoundRobin)
{
    TournamentWorld world;
    CTeam* a = TournamentWorld::club(1);
    CTeam* b = TournamentWorld::club(2);
    struct Case {
        const char* name;
        int32_t type;
        uint8_t format;  // of round 0
        uint8_t wins1, wins2;
        int32_t third;
    };
    const Case cases[] = {
        {"league type, best of seven won by team 2", 2, 4, 2, 4, 2},
        {"league type, undecided", 2, 4, 3, 3, -1},
        {"league type, no games under format 0", 2, 0, 0, 0, -1},
        {"national type, more goals", 45, 1, 3, 2, 1},
        {"national type, level", 45, 1, 2, 2, -1},
        {"total-goals type", 33, 1, 1, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTournament* t = TournamentWorld::addTournament(c.type);
        t->m_iSeriesFormat[3] = c.format;
        t->m_lRound0 << makeSeries(a, b) << makeSeries(a, b, c.wins1, c.wins2);
        EXPECT_EQ(t->GetThirdPlaceTeamId(2020), c.third);
    }

    // Type 63: the second placement series of round 2.
    CTournament* cup = TournamentWorld::addTournament(63);
    cup->m_iSeriesFormat[1] = 1;
    cup->m_lRound2 << makeSeries(a, b, 1, 0);
    EXPECT_EQ(cup->GetThirdPlaceTeamId(2020), -1);
    cup->m_lRound2 << makeSeries(b, a, 0, 1);
    EXPECT_EQ(cup->GetThirdPlaceTeamId(2020), 1);

    // A round robin: the third of the table of the season.
    CTournament* robin = TournamentWorld::addTournament(31, 12);
    robin->m_iFirstRound = ROUND_GROUP_STAGE;
    for (int i = 0; i < 4; ++i) {
        robin->m_lParticipants << TournamentWorld::club(i);
        addCompetitionRecord(TournamentWorld::club(i), 12, 2019, uint16_t(10 * i));
    }
    EXPECT_EQ(robin->GetThirdPlaceTeamId(2019), 1);
    EXPECT_EQ(robin->GetThirdPlaceTeamId(2020), 2);  // nobody has points: list order stands, as the sort is stable
    robin->m_lGroup2 << a;
    EXPECT_EQ(robin->GetThirdPlaceTeamId(2019), -1);
    robin->m_lGroup2.clear();
    robin->m_iFirstRound = 2;
    EXPECT_EQ(robin->GetThirdPlaceTeamId(2019), -1);
}

TEST(TournamentFinalPlacing, MedalsQuarterFinalLosersAndTheRest)
{
    TournamentWorld world(0, 12);
    CTournament* t = TournamentWorld::addTournament(45);
    auto n = [](int i) { return TournamentWorld::national(i); };
    for (int i = 0; i < 12; ++i) {
        t->m_lParticipants << n(i);
        n(i)->summaryStatLine.points = uint16_t(i);  // as the last table left them
    }
    // Quarter-finals: losers 4, 5, 6, 7 (7 best by points); semi-finals lead to final 0-1 and bronze 2-3.
    t->m_lRound2 << makeSeries(n(0), n(4), 1, 0) << makeSeries(n(5), n(1), 0, 1) << makeSeries(n(2), n(6), 1, 0)
                 << makeSeries(n(7), n(3), 0, 1);
    t->m_lRound0 << makeSeries(n(0), n(1), 2, 3) << makeSeries(n(2), n(3), 4, 1);
    struct Case {
        int team;
        uint16_t placing;
    };
    const Case cases[] = {{1, 1}, {0, 2}, {2, 3}, {3, 4}, {7, 5}, {6, 6}, {5, 7}, {4, 8}, {11, 9}, {8, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(t->GetFinalPlacing(n(c.team)), c.placing) << c.team;
    EXPECT_EQ(t->GetFinalPlacing(nullptr), 9999);
    CTeam outsider;
    EXPECT_EQ(t->GetFinalPlacing(&outsider), 9999);
}

TEST(TournamentSeed, FirstRoundTableOfTheType)
{
    TournamentWorld world(24, 0);
    auto c = [](int i) { return TournamentWorld::club(i); };
    auto sixteen = [&](int32_t type) {
        CTournament* t = TournamentWorld::addTournament(type);
        t->m_iFirstRound = ROUND_EIGHTH_FINALS;
        for (int k = 0; k < 8; ++k)
            t->m_lRound3 << makeSeries(c(2 * k), c(2 * k + 1));
        return t;
    };
    CTournament* type4 = sixteen(4);
    EXPECT_EQ(type4->GetSeed(9), 12);  // second team of the fifth series
    EXPECT_EQ(type4->GetSeed(0), 1);
    CTournament* type18 = sixteen(18);
    EXPECT_EQ(type18->GetSeed(2), 2);
    EXPECT_EQ(type18->GetSeed(8), 1);  // series 1 and 5 both pair 1 with 8
    EXPECT_EQ(type18->GetSeed(9), 8);
    CTournament* type0 = sixteen(0);
    EXPECT_EQ(type0->GetSeed(4), 1);
    EXPECT_EQ(type0->GetSeed(7), 3);
    EXPECT_EQ(sixteen(11)->GetSeed(0), 99);  // no table for the type

    auto eight = [&](int32_t type, uint16_t firstRound) {
        CTournament* t = TournamentWorld::addTournament(type);
        t->m_iFirstRound = firstRound;
        for (int k = 0; k < 4; ++k)
            t->m_lRound2 << makeSeries(c(2 * k), c(2 * k + 1));
        return t;
    };
    EXPECT_EQ(eight(16, 2)->GetSeed(5), 6);
    EXPECT_EQ(eight(6, 2)->GetSeed(5), 4);
    EXPECT_EQ(eight(21, 5)->GetSeed(2), 3);  // reads the quarter-finals whatever its first round
    EXPECT_EQ(eight(21, 5)->GetSeed(7), 7);
    EXPECT_EQ(eight(5, 5)->GetSeed(0), 99);

    CTournament* semis = TournamentWorld::addTournament(30);
    semis->m_iFirstRound = ROUND_SEMI_FINALS;
    semis->m_lRound1 << makeSeries(c(0), c(1)) << makeSeries(c(2), c(3));
    EXPECT_EQ(semis->GetSeed(1), 4);
    EXPECT_EQ(semis->GetSeed(2), 2);
    EXPECT_EQ(semis->GetSeed(9), 99);  // in no series
    EXPECT_EQ(semis->GetSeed(-1), 99);
    EXPECT_EQ(semis->GetSeed(500), 99);
    CTournament* final = TournamentWorld::addTournament(30);
    EXPECT_EQ(final->GetSeed(0), 99);  // first round 0 with an empty final
    final->m_lRound0 << makeSeries(c(3), c(0));
    EXPECT_EQ(final->GetSeed(0), 2);
}

TEST(TournamentSeed, LabelIsTheSeedWithAHashOrEmpty)
{
    TournamentWorld world(4, 0);
    CTournament* semis = TournamentWorld::addTournament(30);
    semis->m_iFirstRound = ROUND_SEMI_FINALS;
    semis->m_lRound1 << makeSeries(TournamentWorld::club(0), TournamentWorld::club(1))
                     << makeSeries(TournamentWorld::club(2), TournamentWorld::club(3));
    EXPECT_EQ(semis->GetSeedLabel(0), QStringLiteral("#1"));
    EXPECT_EQ(semis->GetSeedLabel(1), QStringLiteral("#4"));
    EXPECT_EQ(semis->GetSeedLabel(3), QStringLiteral("#3"));
    EXPECT_TRUE(semis->GetSeedLabel(9).isEmpty());
    EXPECT_TRUE(semis->GetSeedLabel(-1).isEmpty());
}

TEST(TournamentLookups, NorthAmericanByTheContinentOfTheLeaguesNation)
{
    TournamentWorld world(0, 0);
    MiniWorld geography;
    auto* league = new CLeague;
    league->m_iId = 0;
    g_LeagueList.append(league);
    CTournament* t = TournamentWorld::addTournament(0);
    struct Case
    {
        int32_t leagueId;
        uint16_t nationIndex;
        bool expected;
    };
    const Case cases[] = {
        {0, 0, true},      // Canada
        {0, 1, true},      // the United States
        {0, 2, false},     // Sweden
        {0, 9999, false},  // a league without nation
        {0, 7, false},     // a nation index past the list
        {-1, 0, false},    // no league
        {5, 0, false},     // a league id past the list
    };
    for (const Case& c : cases) {
        t->m_iLeagueId = c.leagueId;
        league->m_nNationIndex = c.nationIndex;
        EXPECT_EQ(t->IsNorthAmerican(), c.expected) << c.leagueId << " " << c.nationIndex;
    }
    // A continent of another name, and a nation whose continent index names none.
    t->m_iLeagueId = 0;
    league->m_nNationIndex = 0;
    geography.northAmerica->name = QStringLiteral("Americas");
    EXPECT_FALSE(t->IsNorthAmerican());
    geography.northAmerica->name = QStringLiteral("North America");
    geography.canada->continentIndex = 40;
    EXPECT_FALSE(t->IsNorthAmerican());
    geography.canada->continentIndex = 0;
    EXPECT_TRUE(t->IsNorthAmerican());
    g_LeagueList.clear();
    delete league;
}

TEST(TournamentLookups, CurrentEditionHostNationsAndTodaysGame)
{
    NationalTeamWorld world;
    CTeam* home = world.addTeam(QStringLiteral("Homeland"), 10);
    CTeam* junior = world.addTeamOf(g_NationList.first(), 19, 8);
    CTeam* guest = world.addTeam(QStringLiteral("Guestland"), 20);
    (void)junior;
    CTournament* last = TournamentWorld::addTournament(45, 9, QDate(2019, 5, 1));
    CTournament* now = TournamentWorld::addTournament(45, 9, QDate(2020, 5, 1));
    TournamentWorld::addTournament(51, 8, QDate(2020, 12, 26));
    (void)last;
    EXPECT_EQ(CTournament::FindCurrentEdition(9), now);
    EXPECT_EQ(CTournament::FindCurrentEdition(10), nullptr);

    now->m_iHostCityId = 0;
    now->m_iSecondHostCityId = 1;
    EXPECT_EQ(now->GetHostNationalTeam(), home);  // the first team of the nation, not the junior one
    EXPECT_EQ(now->GetSecondHostNationalTeam(), guest);
    now->m_iSecondHostCityId = 7;
    EXPECT_EQ(now->GetSecondHostNationalTeam(), nullptr);
    now->m_iHostCityId = -1;
    EXPECT_EQ(now->GetHostNationalTeam(), nullptr);

    Game* played = addPlayedGame(*now, home, guest, 1, 0);
    played->m_Date = QDate(2020, 7, 1);
    EXPECT_EQ(now->GetTodaysGame(home->id), nullptr);
    Game* open = addPlayedGame(*now, guest, home, 0, 0);
    open->m_bPlayed = false;
    open->m_Date = QDate(2020, 7, 1);
    EXPECT_EQ(now->GetTodaysGame(home->id), open);
    EXPECT_EQ(now->GetTodaysGame(5), nullptr);
    EXPECT_EQ(now->GetGameCount(), 2);
    EXPECT_EQ(now->GetGame(1), open);
    EXPECT_EQ(now->GetStartDate(), QDate(2020, 5, 1));
}

TEST(TeamCompetitionRecords, SumsTheMatchingRecords)
{
    TournamentWorld world;
    CTeam* team = TournamentWorld::club(0);
    addCompetitionRecord(team, 4, 2019, 5, 2, 10, 3, 10);
    addCompetitionRecord(team, 4, 2020, 7, 3, 11, 4, 10);
    addCompetitionRecord(team, 4, 2020, 1, 0, 2, 2, 8);
    addCompetitionRecord(team, 6, 2020, 100, 50, 1, 1, 10);
    struct Case {
        const char* name;
        int32_t key;
        int kind;
        int season;
        uint16_t points, wins, goals;
    };
    const Case cases[] = {
        {"everything", -1, 0, -1, 113, 55, 24},
        {"one competition", 4, 0, -1, 13, 5, 23},
        {"one competition and season", 4, 0, 2020, 8, 3, 13},
        {"one kind", 4, 8, -1, 1, 0, 2},
        {"nothing matches", 5, 0, -1, 0, 0, 0},
    };
    team->summaryStatLine.kind = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team->SumCompetitionRecords(c.key, c.kind, c.season);
        EXPECT_EQ(team->summaryStatLine.points, c.points);
        EXPECT_EQ(team->summaryStatLine.regulationWins, c.wins);
        EXPECT_EQ(team->summaryStatLine.statCounters[0], c.goals);
        EXPECT_EQ(team->summaryStatLine.kind, 3);  // the summary line keeps its own kind
    }

    // A relegation round of type 92 adds the running season of the team's league.
    team->currentStatLine.points = 30;
    team->currentStatLine.regulationWins = 9;
    team->currentStatLine.ties = 4;
    team->currentStatLine.statCounters[0] = 40;
    TournamentWorld::addTournament(92, 4);
    team->SumCompetitionRecords(4, 0, 2020);
    EXPECT_EQ(team->summaryStatLine.points, 38);
    EXPECT_EQ(team->summaryStatLine.regulationWins, 12);
    EXPECT_EQ(team->summaryStatLine.statCounters[0], 53);
    EXPECT_EQ(team->summaryStatLine.ties, 0);  // ties are not added
}

}  // namespace
