// Retirement: a veteran's decision by age and top-level games, the transaction and the places a retirement
// clears on small worlds, and the archive's move to the retired list with its references, its recycling of
// players who never played in a playable league, and its care with ids that name nobody.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_slots.h"
#include "world/players/retired_players_file.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <QtCore/QDataStream>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using rkv_test::LeagueWorld;

SkaterSeasonLine* addSkaterLine(CPlayer* player, uint16_t year, int32_t team, int32_t league, uint16_t games,
                                uint16_t number = 0, int32_t competition = -1, uint16_t sequence = 0)
{
    auto* line = new SkaterSeasonLine;
    line->year = year;
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = 1;
    line->sequence = sequence;
    line->competitionId = competition;
    line->gamesPlayed = games;
    line->tailValues[0] = number;
    player->SkaterSeasonLines.append(line);
    return line;
}

GoalieSeasonLine* addGoalieLine(CPlayer* player, uint16_t year, int32_t team, int32_t league, uint16_t games)
{
    auto* line = new GoalieSeasonLine;
    line->year = year;
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = games;
    player->GoalieSeasonLines.append(line);
    return line;
}

// Empties the world lists a retirement writes to that the league world does not own.
struct RetirementLists
{
    ~RetirementLists()
    {
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        StaffFromRetiredPlayers = 0;
    }
};

// The number of draws the generator took since `before`.
int drawsSince(const RandomGenerator& before)
{
    RandomGenerator probe = before;
    RandomGenerator now = g_Random;
    for (int taken = 0; taken < 8; ++taken) {
        RandomGenerator a = probe;
        RandomGenerator b = now;
        if (a.randInt() == b.randInt() && a.randInt() == b.randInt())
            return taken;
        probe.randInt();
    }
    return -1;
}

struct LineSpec
{
    int league;  // 0 top level 1.0, 1 below it (0.8), 2 above it (1.2)
    uint16_t games;
    int32_t competition;
};

struct DecisionCase
{
    const char* name;
    bool goalie;
    int age;
    uint16_t ambition;
    std::vector<LineSpec> lines;  // the first line of the list never counts
    bool expected;
    int draws;
};

TEST(PlayerRetirementDecision, AgeAndTopLevelGamesDecideBeforeTheOneDraw)
{
    const LineSpec ignoredFirst = {0, 3000, -1};
    // Age 40 and ambition 20: any roll of 1 to 20 is at most 30, so the draw always says yes.
    const DecisionCase cases[] = {
        {"a 33-year-old never", false, 33, 20, {ignoredFirst, {0, 5000, -1}}, false, 0},
        {"a skater with 900 games passes", false, 40, 20, {ignoredFirst, {0, 450, -1}, {0, 450, -1}}, true, 1},
        {"a skater with 899 games does not", false, 40, 20, {ignoredFirst, {0, 450, -1}, {0, 449, -1}}, false, 0},
        {"a goalie with 500 games passes", true, 40, 20, {ignoredFirst, {0, 500, -1}}, true, 1},
        {"a goalie with 499 games does not", true, 40, 20, {ignoredFirst, {0, 499, -1}}, false, 0},
        {"the first line never counts", false, 40, 20, {{0, 900, -1}, {0, 10, -1}}, false, 0},
        {"a single line gives no games", false, 40, 20, {{0, 5000, -1}}, false, 0},
        {"tournament lines do not count", false, 40, 20, {ignoredFirst, {0, 450, -1}, {0, 450, 7}}, false, 0},
        {"lines below the top level do not count", false, 40, 20, {ignoredFirst, {0, 450, -1}, {1, 450, -1}},
         false, 0},
        {"a skater's stronger league does not count", false, 40, 20, {ignoredFirst, {0, 450, -1}, {2, 450, -1}},
         false, 0},
        {"a goalie's stronger league counts", true, 40, 20, {ignoredFirst, {0, 250, -1}, {2, 250, -1}}, true, 1},
        {"lines of a league that is gone do not count", false, 40, 20, {ignoredFirst, {0, 450, -1}, {9, 450, -1}},
         false, 0},
    };
    for (const DecisionCase& k : cases) {
        SCOPED_TRACE(k.name);
        LeagueWorld world;
        rkv_test::WorldDateHook hook;
        const double levels[3] = {1.0, 0.8, 1.2};
        for (double level : levels)
            world.addLeague()->m_dLevel = level;
        CPlayer* player = world.addPlayer();
        player->Position = k.goalie ? POSITION_GOALIE : POSITION_CENTRE;
        player->birthDate = QDate(2020 - k.age, 1, 1);
        player->Ambition = k.ambition;
        uint16_t year = 2000;
        for (const LineSpec& line : k.lines) {
            if (k.goalie)
                addGoalieLine(player, year++, -1, line.league, line.games);
            else
                addSkaterLine(player, year++, -1, line.league, line.games, 0, line.competition);
        }
        const RandomGenerator before = g_Random;
        EXPECT_EQ(player->DecidesToRetire(), k.expected);
        EXPECT_EQ(drawsSince(before), k.draws);
    }
}

// The daily pass holds the retirement draws on the first of January and on 30 June and on no other day: at 75,
// unattached and with no "Aging", every draw retires him, so the day he retires is the day a draw was held.
TEST(PlayerRetirementDay, TheDailyPassRetiresAnUnattachedVeteranOnNewYearsDayAndOnThirtiethJuneOnly)
{
    for (const QDate& first : {QDate(2019, 12, 27), QDate(2020, 6, 27)}) {
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        LeagueWorld world;
        rkv_test::WorldDateHook hook;
        RetirementLists lists;
        world.addLeague();
        CPlayer* player = world.addPlayer();
        player->Position = POSITION_CENTRE;
        player->birthDate = QDate(first.year() - 75, 3, 1);
        player->Aging = 0;
        player->FranchiseId = -1;
        for (QDate day = first; day <= first.addDays(6); day = day.addDays(1)) {
            world.state.current_date = day;
            const bool before = player->retired;
            player->RunDailyRoutines(day, false);
            const bool drawDay = (day.month() == 1 && day.day() == 1) || (day.month() == 6 && day.day() == 30);
            EXPECT_EQ(player->retired, before || drawDay) << day.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(PlayerRetirementDecision, TheRollOfOneToTwentyMeetsAgePlusAmbitionLessThirty)
{
    LeagueWorld world;
    rkv_test::WorldDateHook hook;
    world.addLeague()->m_dLevel = 1.0;
    CPlayer* player = world.addPlayer();
    player->Position = POSITION_CENTRE;
    player->birthDate = QDate(1985, 6, 1);  // 34
    player->Ambition = 1;                   // retires on a roll of 1 to 5
    addSkaterLine(player, 2000, -1, 0, 0);
    addSkaterLine(player, 2001, -1, 0, 900);
    int yes = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        g_Random.seed(seed);
        g_Random.reload();
        RandomGenerator copy = g_Random;
        const int roll = 1 + int(20.0 * double(copy.randInt()) / 4294967296.0);
        const bool retires = player->DecidesToRetire();
        EXPECT_EQ(retires, roll <= 5) << "seed " << seed;
        yes += retires ? 1 : 0;
    }
    // One chance in four.
    EXPECT_GT(yes, 30);
    EXPECT_LT(yes, 70);
}

struct TransactionCase
{
    const char* name;
    QDate date;
    bool organisation;
    int lines;  // 0 none; 2: two lines of the same newest year, the later stint with the second club
    bool lineClubExists;
    int expectedToTeam;  // -1: no retirement transaction; -2: the organisation; else the index of the club
};

TEST(PlayerRetirement, TheRetirementTransactionNamesHisOrganisationOrHisNewestClub)
{
    const TransactionCase cases[] = {
        {"29 June: his organisation", QDate(2020, 6, 29), true, 2, true, -2},
        {"1 July: his organisation", QDate(2020, 7, 1), true, 2, true, -2},
        {"a free agent: the club of his later stint in the newest season", QDate(2020, 7, 1), false, 2, true, 1},
        {"a free agent whose newest club is gone: none", QDate(2020, 7, 1), false, 2, false, -1},
        {"a free agent with no season line: none", QDate(2020, 7, 1), false, 0, true, -1},
    };
    for (const TransactionCase& k : cases) {
        SCOPED_TRACE(k.name);
        LeagueWorld world;
        rkv_test::WorldDateHook hook;
        RetirementLists lists;
        world.state.current_date = k.date;
        CLeague* league = world.addLeague();
        CTeam* clubs[2] = {world.addTeam(league->m_iId), world.addTeam(league->m_iId)};
        CPlayer* player = world.addPlayer(k.organisation ? clubs[0]->id : -1);
        player->Position = POSITION_CENTRE;
        player->FranchiseId = k.organisation ? clubs[0]->id : -1;
        if (k.organisation)
            clubs[0]->franchiseRoster.append(player);
        if (k.lines) {
            addSkaterLine(player, 2018, clubs[0]->id, league->m_iId, 70);
            addSkaterLine(player, 2019, k.lineClubExists ? clubs[1]->id : 77, league->m_iId, 40, 0, -1, 2);
            addSkaterLine(player, 2019, clubs[0]->id, league->m_iId, 30, 0, -1, 1);
        }
        const int before = player->Transactions.size();

        player->Retire();

        EXPECT_TRUE(player->retired);
        EXPECT_FALSE(player->IsSlotFree());
        EXPECT_EQ(player->RetirementDate, k.date);
        EXPECT_FALSE(player->InRetiredList);  // archived only at the season rollover
        EXPECT_EQ(g_PlayerList.at(player->id), player);
        if (k.expectedToTeam == -1) {
            EXPECT_EQ(player->Transactions.size(), before);
            continue;
        }
        ASSERT_EQ(player->Transactions.size(), before + 1);
        const PlayerTransaction& t = player->Transactions.last();
        EXPECT_EQ(t.Kind, TRANSACTION_RETIREMENT);
        EXPECT_EQ(t.PersonId, player->id);
        EXPECT_EQ(t.FromTeamId, -1);
        EXPECT_EQ(t.ToTeamId, k.expectedToTeam == -2 ? clubs[0]->id : clubs[k.expectedToTeam]->id);
        EXPECT_FALSE(clubs[0]->franchiseRoster.contains(player));
    }
}

TEST(PlayerRetirement, MissingClubsLeaguesAndContractsSkipTheirStepsAndASecondRetirementDoesNothing)
{
    LeagueWorld world;
    rkv_test::WorldDateHook hook;
    RetirementLists lists;
    world.state.current_date = QDate(2020, 7, 1);
    CLeague* league = world.addLeague();
    CTeam* leagueless = world.addTeam(-1);
    CTeam* offering = world.addTeam(league->m_iId);
    CPlayer* player = world.addPlayer(leagueless->id);
    player->FranchiseId = 55;  // an organisation that does not exist
    leagueless->rosterForwards.append(player);
    leagueless->captain = player->id;
    player->AddContract();
    Contract& gone = player->Contracts.last();
    gone.TeamId = 77;  // an offer of a club that is gone
    gone.Status = CONTRACT_STATUS_OFFER;
    gone.SetSalary(0, 0, 500000);
    player->AddContract();
    Contract& open = player->Contracts.last();
    open.TeamId = offering->id;
    open.Status = CONTRACT_STATUS_OFFER;
    open.SetSalary(0, 0, 900000);
    offering->offeredMoneySum = 900000;
    // A club's report on him goes with him, texts and all (the leak check sees a report freed half).
    auto* report = new ScoutReport;
    report->teamId = offering->id;
    report->texts[0] = QStringLiteral("The strongest part of his game is his skating").repeated(4);
    player->ScoutReports.append(report);

    player->Retire();

    EXPECT_TRUE(player->retired);
    EXPECT_EQ(player->teamId, -1);
    EXPECT_EQ(player->FranchiseId, -1);
    EXPECT_TRUE(leagueless->rosterForwards.isEmpty());
    EXPECT_EQ(leagueless->captain, -1);
    EXPECT_EQ(player->Contracts.at(0).Status, CONTRACT_STATUS_WITHDRAWN);
    EXPECT_EQ(player->Contracts.at(1).Status, CONTRACT_STATUS_WITHDRAWN);
    EXPECT_EQ(offering->offeredMoneySum, 0);
    EXPECT_TRUE(player->ScoutReports.isEmpty());
    // Neither an organisation nor a season line names an existing club.
    EXPECT_TRUE(player->Transactions.isEmpty());

    // Retiring him again (a storyline, the editor) changes nothing more.
    player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, offering->id, QString(), -1);
    player->Retire();
    EXPECT_EQ(player->Transactions.size(), 1);
}

// A small world for the archive: a playable league of ten games a season with two clubs, a player of the
// first club with his lines, and the lists that name players.
struct ArchiveWorld
{
    LeagueWorld world;
    rkv_test::WorldDateHook hook;
    RetirementLists lists;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CPlayer* player = nullptr;

    ArchiveWorld()
    {
        world.state.current_date = QDate(2020, 6, 30);
        league = world.addLeague(10);
        league->m_bPlayable = true;
        league->m_dLevel = 1.0;
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
        world.addPlayer(club->id);  // he is not the first player of the world
        player = world.addPlayer(-1);
        player->birthDate = QDate(1999, 1, 1);  // 21: never a staff member
        player->Position = POSITION_CENTRE;
        player->retired = true;
    }
};

TEST(PlayerRetirementArchive, EveryReferenceToHisOldIdMovesToHisRetiredId)
{
    ArchiveWorld w;
    CPlayer* teammate = g_PlayerList.first();
    const int32_t oldId = w.player->id;
    g_RetiredPlayerList.append(new CPlayer);  // somebody retired before him
    addSkaterLine(w.player, 2019, w.club->id, w.league->m_iId, 10);
    w.player->AddTransaction(TRANSACTION_SIGNING, oldId, -1, w.club->id, QString(), -1);
    w.player->AddTransaction(TRANSACTION_TRANSFER, teammate->id, -1, w.club->id, QString(), -1);

    auto* trade = new TradeHistoryEntry;
    trade->playersToB = {teammate->id, oldId};
    trade->rightsToA = {oldId};
    auto* damaged = new TradeHistoryEntry;
    damaged->playersToA = {4711};  // names nobody
    g_TradeHistoryList << trade << damaged;

    auto* mvp = new Award;
    mvp->m_nType = AWARDS_TYPE_MVP;
    mvp->AddWinner(2018, oldId);
    mvp->AddWinner(2019, teammate->id);
    mvp->AddNominee(2019, oldId);
    mvp->AddWinner(2017, oldId);
    mvp->m_lWinners[2 * Award::kRowValues + 3] = 1;  // already a retired-list id
    mvp->AddWinner(2016, 4711);                    // names nobody
    auto* manager = new Award;
    manager->m_nType = AWARDS_TYPE_BEST_GM;
    manager->AddWinner(2019, oldId);
    auto* coach = new Award;
    coach->m_nType = AWARDS_TYPE_BEST_COACH;
    coach->AddNominee(2019, oldId);
    w.league->m_lAwards << mvp << manager << coach;
    RetiredNumber honour;
    honour.number = 8;
    honour.kind = RetiredNumber::Honoured;
    honour.personId = RetiredNumber::PersonOfActivePlayer(oldId);
    w.other->retiredNumbers.append(honour);

    w.player->ArchiveRetiredPlayer(w.club, true);

    const int32_t newId = 1;
    ASSERT_EQ(g_RetiredPlayerList.size(), 2);
    EXPECT_EQ(g_RetiredPlayerList.at(newId), w.player);
    EXPECT_EQ(w.player->id, newId);
    EXPECT_EQ(w.player->CareerFirstSeason, oldId);
    EXPECT_TRUE(w.player->InRetiredList);
    const CPlayer* placeholder = g_PlayerList.at(oldId);
    ASSERT_NE(placeholder, w.player);
    EXPECT_TRUE(placeholder->IsSlotFree());
    EXPECT_TRUE(placeholder->retired);
    EXPECT_EQ(placeholder->id, oldId);

    EXPECT_EQ(trade->playersToB, QList<int32_t>{teammate->id});
    EXPECT_EQ(trade->retiredToB, QList<int32_t>{newId});
    // One list gives up his id per entry: his rights in the same deal stay as they were.
    EXPECT_EQ(trade->rightsToA, QList<int32_t>{oldId});
    EXPECT_EQ(damaged->playersToA, QList<int32_t>{4711});
    EXPECT_TRUE(damaged->retiredToA.isEmpty());

    EXPECT_EQ(w.player->Transactions.at(0).PersonId, newId);
    EXPECT_EQ(w.player->Transactions.at(1).PersonId, teammate->id);
    const PlayerTransaction& archived = w.player->Transactions.last();
    EXPECT_EQ(archived.Kind, TRANSACTION_RETIREMENT_ARCHIVED);
    EXPECT_EQ(archived.PersonId, newId);
    EXPECT_EQ(archived.FromTeamId, -1);
    EXPECT_EQ(archived.ToTeamId, w.club->id);

    const QList<int32_t> expectedWinners = {-1, 2018, newId, 1,  -1, 2019, teammate->id, 0,
                                            -1, 2017, oldId, 1,  -1, 2016, 4711, 0};
    EXPECT_EQ(mvp->m_lWinners, expectedWinners);
    EXPECT_EQ(mvp->m_lNominees, (QList<int32_t>{-1, 2019, newId, 1}));
    EXPECT_EQ(manager->m_lWinners, (QList<int32_t>{-1, 2019, oldId, 0}));
    EXPECT_EQ(coach->m_lNominees, (QList<int32_t>{-1, 2019, oldId, 0}));
    EXPECT_EQ(w.other->retiredNumbers.first().Person(), w.player);
}

// The archived record takes no new contracts, transactions or streaks: its lists give up the room they grew into,
// and keep every entry.
TEST(PlayerRetirementArchive, TheArchivedRecordKeepsItsHistoryAtItsLength)
{
    ArchiveWorld w;
    const int32_t oldId = w.player->id;
    addSkaterLine(w.player, 2019, w.club->id, w.league->m_iId, 10);  // he played where he is kept
    for (int i = 0; i < 5; ++i) {
        w.player->AddContract();
        w.player->Contracts.last().TeamId = w.club->id;
        w.player->Contracts.last().SetSalary(0, 0, i < 2 ? 500000 : 600000 + i);
        w.player->AddTransaction(TRANSACTION_SIGNING, oldId, -1, w.club->id, QStringLiteral("Signing"), i);
        w.player->UpdateStreak(STREAK_GOALS, 30 + i, true);
    }

    w.player->ArchiveRetiredPlayer(w.club, true);

    ASSERT_FALSE(g_RetiredPlayerList.isEmpty());
    ASSERT_EQ(g_RetiredPlayerList.last(), w.player);
    EXPECT_EQ(w.player->Contracts.size(), 5);
    EXPECT_EQ(w.player->Contracts.capacity(), 5);
    // Equal salary tables are kept once; the others stay as they were.
    EXPECT_TRUE(w.player->Contracts.at(0).Salaries.isSharedWith(w.player->Contracts.at(1).Salaries));
    EXPECT_FALSE(w.player->Contracts.at(1).Salaries.isSharedWith(w.player->Contracts.at(2).Salaries));
    EXPECT_EQ(w.player->Contracts.at(1).GetSalary(0, 0), 500000);
    EXPECT_EQ(w.player->Contracts.at(4).GetSalary(0, 0), 600004);
    ASSERT_EQ(w.player->Transactions.size(), 6);  // the archive's own last
    EXPECT_EQ(w.player->Transactions.capacity(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.player->Transactions.at(i).PersonId, w.player->id);
        EXPECT_EQ(w.player->Transactions.at(i).ExtraValue, i);
        EXPECT_EQ(w.player->Transactions.at(i).Text, QStringLiteral("Signing"));
    }
    EXPECT_EQ(w.player->Transactions.last().Kind, TRANSACTION_RETIREMENT_ARCHIVED);
    ASSERT_EQ(w.player->StatusEntries.size(), 5);
    EXPECT_EQ(w.player->StatusEntries.capacity(), 5);
    EXPECT_EQ(w.player->StatusEntries.last().LeagueId, 34);
}

TEST(PlayerRetirementArchive, EveryListOfTheArchivedRecordKeepsItsValuesAtItsLength)
{
    ArchiveWorld w;
    // His career's lists grew item by item, as the days grow them, to room for more than they hold.
    std::vector<const SkaterSeasonLine*> lines;
    for (int i = 0; i < 9; ++i)
        lines.push_back(addSkaterLine(w.player, uint16_t(2011 + i), w.club->id, w.league->m_iId, uint16_t(10 + i)));
    for (int i = 0; i < 3; ++i)
        w.player->AddInjuryHistoryEntry(QDate(2015 + i, 2, 3), 4 + i, 10 * (i + 1));
    for (uint16_t value : {3, 7, 5, 9, 2, 8, 6})
        w.player->HappinessModifiers.append(value);
    w.player->HappinessModifierCount = 3;
    for (uint16_t value : {12, 1, 14, 0, 9, 1})
        w.player->PositionRatings.append(value);
    for (int32_t value : {7, 2018, 1, 4, 2, 13, 2})
        w.player->DraftHistory.append(value);
    for (int32_t salary : {0, 750000, 0, 1200000, 900000})
        w.player->AskingSalaries.append(salary);
    w.player->ResetLineChemistry();
    w.player->LineChemistry[2].LineMate = g_PlayerList.first();
    w.player->LineChemistry[2].Value = 61;
    w.player->MonthlyAttributeGains.append(4);
    w.player->MonthlyAttributeGains.removeLast();  // an emptied list that kept its block

    const QVector<int32_t> injuries = w.player->InjuryHistory;
    const QVector<uint16_t> happiness = w.player->HappinessModifiers;
    const QVector<uint16_t> ratings = w.player->PositionRatings;
    const QVector<int32_t> draft = w.player->DraftHistory;
    const QList<int32_t> asking = w.player->AskingSalaries;
    ASSERT_GT(w.player->InjuryHistory.capacity(), w.player->InjuryHistory.size());
    ASSERT_GT(w.player->HappinessModifiers.capacity(), w.player->HappinessModifiers.size());

    w.player->ArchiveRetiredPlayer(w.club, true);

    ASSERT_FALSE(g_RetiredPlayerList.isEmpty());
    ASSERT_EQ(g_RetiredPlayerList.last(), w.player);
    // The same values, in the same order, and the same season lines: a profile, a history page or the record
    // books read what they read before.
    ASSERT_EQ(w.player->SkaterSeasonLines.size(), int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(w.player->SkaterSeasonLines.at(int(i)), lines[i]);
        EXPECT_EQ(w.player->SkaterSeasonLines.at(int(i))->gamesPlayed, 10 + i);
    }
    EXPECT_EQ(w.player->InjuryHistory, injuries);
    EXPECT_EQ(w.player->HappinessModifiers, happiness);
    EXPECT_EQ(w.player->HappinessModifierCount, 3);
    EXPECT_EQ(w.player->PositionRatings, ratings);
    EXPECT_EQ(w.player->DraftHistory, draft);
    EXPECT_EQ(w.player->AskingSalaries, asking);
    ASSERT_EQ(w.player->LineChemistry.size(), 10);
    EXPECT_EQ(w.player->LineChemistry.at(2).LineMate, g_PlayerList.first());
    EXPECT_EQ(w.player->LineChemistry.at(2).Value, 61);
    EXPECT_EQ(w.player->GetLineChemistry(g_PlayerList.first()), 61);
    // Held at their length: no room kept for items an archived record never takes.
    EXPECT_EQ(w.player->InjuryHistory.capacity(), w.player->InjuryHistory.size());
    EXPECT_EQ(w.player->HappinessModifiers.capacity(), w.player->HappinessModifiers.size());
    EXPECT_EQ(w.player->PositionRatings.capacity(), w.player->PositionRatings.size());
    EXPECT_EQ(w.player->DraftHistory.capacity(), w.player->DraftHistory.size());
    EXPECT_EQ(w.player->LineChemistry.capacity(), w.player->LineChemistry.size());
    EXPECT_TRUE(w.player->MonthlyAttributeGains.isEmpty());
}

// A retired player develops no more: his development's rates and balances go, while his ratings, which his pages
// show, stay; his record in the retired file is the smaller for it.
TEST(PlayerRetirementArchive, TheArchivedRecordKeepsNoDevelopmentButItsRatings)
{
    ArchiveWorld w;
    addSkaterLine(w.player, 2019, w.club->id, w.league->m_iId, 10);
    for (int i = 0; i < 5; ++i) {
        w.player->GrowthRates[i] = 0.0137 * (i + 1);
        w.player->BaseGrowthRates[i] = 0.0211 * (i + 1);
        w.player->DeclineBalances[i] = -0.73 * i;
        w.player->DevelopmentPoints[i] = 1.0 / (i + 3);
    }
    for (double& rate : w.player->DevelopmentRates)
        rate = 0.318;
    w.player->Ability = 6.4375;
    w.player->PotentialRating = 7.03;
    const auto recordSize = [](const CPlayer& player) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_TRUE(writeRetiredPlayersFile(out, {const_cast<CPlayer*>(&player)}));
        return bytes.size();
    };
    const int before = recordSize(*w.player);

    w.player->ArchiveRetiredPlayer(w.club, true);

    ASSERT_EQ(g_RetiredPlayerList.last(), w.player);
    for (const double* values :
         {w.player->GrowthRates, w.player->BaseGrowthRates, w.player->DeclineBalances, w.player->DevelopmentPoints})
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(values[i], 0.0) << i;
    for (double rate : w.player->DevelopmentRates)
        EXPECT_EQ(rate, 0.0);
    EXPECT_EQ(w.player->Ability, 6.4375);
    EXPECT_EQ(w.player->PotentialRating, 7.03);
    EXPECT_LT(recordSize(*w.player), before - 150);
}

TEST(PlayerRetirementArchive, APlayerWhoseIdNamesAnotherRecordIsNotArchived)
{
    ArchiveWorld w;
    CPlayer* teammate = g_PlayerList.first();
    auto* stray = new CPlayer;  // not in the active list, with the id of the teammate
    stray->id = teammate->id;
    stray->retired = true;
    auto* trade = new TradeHistoryEntry;
    trade->playersToB = {teammate->id};
    g_TradeHistoryList << trade;

    stray->ArchiveRetiredPlayer(w.club, true);

    EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
    EXPECT_EQ(g_PlayerList.first(), teammate);
    EXPECT_EQ(trade->playersToB, QList<int32_t>{teammate->id});
    EXPECT_TRUE(stray->Transactions.isEmpty());
    delete stray;
}

struct ModeCase
{
    const char* name;
    uint16_t mode;
    bool playableLine;
    bool archived;
};

TEST(PlayerRetirementArchive, TheStandardModeRecyclesAPlayerWhoNeverPlayedInAPlayableLeague)
{
    const ModeCase cases[] = {
        {"standard mode, a playable line: archived", 0, true, true},
        {"standard mode, no playable line: recycled", 0, false, false},
        {"mode 1, no playable line: archived", 1, false, true},
        {"historical mode, no playable line: archived", 2, false, true},
    };
    for (const ModeCase& k : cases) {
        SCOPED_TRACE(k.name);
        ArchiveWorld w;
        w.world.state.game_mode = k.mode;
        CLeague* minor = w.world.addLeague(10);
        minor->m_bPlayable = false;
        CTeam* minorClub = w.world.addTeam(minor->m_iId);
        addSkaterLine(w.player, 2018, minorClub->id, minor->m_iId, 30, 12);
        if (k.playableLine)
            addSkaterLine(w.player, 2019, w.club->id, w.league->m_iId, 3);
        const int32_t oldId = w.player->id;

        w.player->ArchiveRetiredPlayer(nullptr, true);

        if (k.archived) {
            ASSERT_EQ(g_RetiredPlayerList.size(), 1);
            EXPECT_EQ(g_RetiredPlayerList.first(), w.player);
            EXPECT_NE(g_PlayerList.at(oldId), w.player);
            // Without a team given, the club of his latest line stands in.
            ASSERT_FALSE(w.player->Transactions.isEmpty());
            EXPECT_EQ(w.player->Transactions.last().ToTeamId, k.playableLine ? w.club->id : minorClub->id);
        } else {
            EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
            EXPECT_EQ(g_PlayerList.at(oldId), w.player);
            EXPECT_TRUE(w.player->IsSlotFree());
            EXPECT_TRUE(w.player->SkaterSeasonLines.isEmpty());
            EXPECT_TRUE(w.player->Transactions.isEmpty());
        }
        EXPECT_TRUE(minorClub->retiredNumbers.isEmpty());  // numbers of leagues that are not playable never count
    }
}

// A retirement on 30 June moves him to the retired list and leaves an empty record at his place: the lists by
// rights holder and by contract club keep what they hold without a walk over every player, and a caller reading
// them finds what a walk finds; the place's next player, his rights and contract made, is in them at once.
TEST(PlayerRetirementArchive, ARetiredPlayersPlaceLeftEmptyKeepsTheListsByRightsAndContract)
{
    ArchiveWorld w;
    w.player->retired = false;
    addSkaterLine(w.player, 2019, w.club->id, w.league->m_iId, 10);  // archived, not recycled
    w.player->SetLeagueRightsTeam(w.league->m_iId, w.other->id);
    w.player->AddContract();
    w.player->Contracts.last().TeamId = w.club->id;
    CPlayer* mate = g_PlayerList.first();
    mate->SetLeagueRightsTeam(w.league->m_iId, w.other->id);
    mate->AddContract();
    mate->Contracts.last().TeamId = w.club->id;
    const int32_t place = w.player->id;
    const auto rightsOf = [&](const CPlayer* p) {
        return p && !p->retired && !p->IsSlotFree() && p->GetLeagueRightsTeam(w.league->m_iId) == w.other->id;
    };
    const auto contractWith = [&](const CPlayer* p) {
        if (!p || p->retired || p->IsSlotFree())
            return false;
        for (const Contract& contract : p->LiveContracts())
            if (contract.TeamId == w.club->id)
                return true;
        return false;
    };
    // The places of the list holding what `holds` asks, and those a walk over every player finds.
    const auto readAndWalked = [](const ClubPlaces& list, const std::function<bool(const CPlayer*)>& holds) {
        std::vector<int32_t> read, walked;
        for (const int32_t at : list)
            if (holds(g_PlayerList.value(at)))
                read.push_back(at);
        for (int at = 0; at < g_PlayerList.size(); ++at)
            if (holds(g_PlayerList.at(at)))
                walked.push_back(at);
        return std::make_pair(read, walked);
    };
    const auto expectAsWalked = [&](const char* when, size_t rights, size_t contracts) {
        const auto [byRights, rightsWalked] = readAndWalked(playerPlacesWithRightsOf(w.other->id), rightsOf);
        EXPECT_EQ(byRights, rightsWalked) << when;
        EXPECT_EQ(byRights.size(), rights) << when;
        const auto [inLeague, leagueWalked] =
            readAndWalked(playerPlacesWithRightsOf(w.other->id, w.league->m_iId), rightsOf);
        EXPECT_EQ(inLeague, leagueWalked) << when;
        const auto [byContract, contractsWalked] = readAndWalked(playerPlacesWithContractOf(w.club->id), contractWith);
        EXPECT_EQ(byContract, contractsWalked) << when;
        EXPECT_EQ(byContract.size(), contracts) << when;
    };
    expectAsWalked("before", 2, 2);
    const PlayerLinesWorld lines = playerLinesWorldStamp();

    w.player->Retire();

    ASSERT_TRUE(w.player->InRetiredList);
    ASSERT_NE(g_PlayerList.at(place), w.player);
    expectAsWalked("after the archive", 1, 1);
    // What was known of the lines at his place is not the new record's.
    EXPECT_NE(playerLinesWorldStamp(), lines);

    // The place's next player is listed with his new rights and contract.
    CPlayer* next = takePlayerSlot();
    ASSERT_EQ(next->id, place);
    next->SetLeagueRightsTeam(w.league->m_iId, w.other->id);
    next->AddContract();
    next->Contracts.last().TeamId = w.club->id;
    expectAsWalked("the place taken again", 2, 2);
}

TEST(PlayerRetirementArchive, EachClubIsAskedOnceWithTheFirstNumberHeWoreThere)
{
    ArchiveWorld w;
    // Ten games a season: a senior forward's bars are 110 games, 120 points and 35 plus/minus.
    const uint16_t numbers[3] = {0, 17, 9};
    for (int season = 0; season < 3; ++season) {
        SkaterSeasonLine* line = addSkaterLine(w.player, uint16_t(2017 + season), w.club->id, w.league->m_iId, 40,
                                               numbers[season]);
        line->goals = 50;
        line->plusMinus = 15;
    }
    SkaterSeasonLine* visit = addSkaterLine(w.player, 2020, w.other->id, w.league->m_iId, 120, 44);
    visit->goals = 130;
    visit->plusMinus = 40;
    addSkaterLine(w.player, 2020, w.other->id, w.league->m_iId, 1, 45, -1, 1);

    w.player->ArchiveRetiredPlayer(nullptr, false);

    ASSERT_EQ(w.club->retiredNumbers.size(), 1);
    EXPECT_EQ(w.club->retiredNumbers.first().number, 17);
    EXPECT_EQ(w.club->retiredNumbers.first().kind, RetiredNumber::Retired);
    EXPECT_EQ(w.club->retiredNumbers.first().Person(), w.player);
    ASSERT_EQ(w.other->retiredNumbers.size(), 1);
    EXPECT_EQ(w.other->retiredNumbers.first().number, 44);
    EXPECT_EQ(w.other->retiredNumbers.first().Person(), w.player);
    // No transaction without the flag.
    EXPECT_TRUE(w.player->Transactions.isEmpty());
}

}  // namespace
