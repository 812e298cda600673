// Leagues not simulated game by game: statistical rounds, the season-end moves and roster limits (never
// touching a human-run club), the computer's roster completion on August 31 and the split-season schedule.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QMap>
#include <QtCore/QSet>

namespace {

using rkv_test::FixtureWorld;

// Builds a general manager in human hands for the club and links the two both ways. The id is the
// list size before the append, so it equals the manager's index in g_PersonalList. The list keeps
// the pointer; the fixture's destructor deletes it, so callers must not.
CPersonal* makeHuman(CTeam* club)
{
    auto* manager = new CPersonal;
    manager->id = g_PersonalList.size();
    manager->teamId = club->id;
    manager->job = JOB_GENERAL_MANAGER;
    manager->humanManager = true;
    manager->aiTransactions = false;
    manager->aiRosterMoves = false;
    g_PersonalList.append(manager);
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    return manager;
}

// Shared fixture for leagues played without game records. A test sets the rules and the clubs in
// `world`, calls one league method, and then reads the players, stat lines and tournaments back
// from the global lists. Whatever a test appends to those lists stays there until the destructor
// empties them, so nothing reaches the next test.
class NonPlayable : public ::testing::Test
{
protected:
    // TEST_F constructs the fixture without arguments and so gets four clubs; SplitSeason passes
    // 14 through this parameter.
    explicit NonPlayable(int teams = 4) : world(teams, 31337) {}
    ~NonPlayable() override
    {
        // This body runs before the member `world` is destroyed, so the leagues in g_LeagueList
        // still exist here. Each list is cleared after its deletes, so that no dangling pointer is
        // left for the teardown of `world`.
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }

    // Goes by teamId, where the player plays, and not by FranchiseId, so a player assigned here by
    // another organisation is counted too. The result follows the order of g_PlayerList, which
    // lets two calls be compared list against list to show that nothing changed.
    QList<CPlayer*> playersOf(const CTeam* team) const
    {
        QList<CPlayer*> players;
        for (CPlayer* player : g_PlayerList)
            if (player && !player->retired && player->teamId == team->id)
                players.append(player);
        return players;
    }

    FixtureWorld world;
};

// ---- Statistical rounds

TEST_F(NonPlayable, EachRoundWritesOneLinePerPlayerAndTheSeasonTotalsAddUp)
{
    world.generateRosters(5);
    world.league->m_bPlayable = false;
    world.rules->EligibleSkater = 18;
    constexpr int kRounds = 20;
    // Rounds are numbered from 1, and the number comes back as the `sequence` of every line
    // written, which is how the checks below tie a line to its round.
    for (uint16_t round = 1; round <= kRounds; ++round)
        world.league->SimulateNonPlayableRound(round);

    EXPECT_TRUE(world.league->m_lGames.isEmpty()) << "no game records";
    int goals = 0;
    for (CTeam* team : world.teams) {
        QMap<int, int> goaliesPerRound;
        QMap<const CPlayer*, int> goalieGames;
        for (CPlayer* player : playersOf(team)) {
            // Goalies are checked and left by `continue`, so the goal total at the end is made of
            // skaters' goals only.
            if (player->Position == POSITION_GOALIE) {
                for (const GoalieGameLine* line : player->GoalieStatLines) {
                    ++goaliesPerRound[line->sequence];
                    ++goalieGames[player];
                    EXPECT_EQ(line->timePlayed, 3600);
                    EXPECT_LE(line->goalsAgainst, line->shotsAgainst);
                    // A goalie's line carries exactly one decision: a win, a loss, or the shared
                    // count for ties and overtime losses.
                    EXPECT_EQ(line->wins + line->losses + line->tiesOvertimeLosses, 1);
                }
                const GoalieSeasonLine* season = player->FindGoalieSeasonLine(world.league->m_iId, -1, team->id, 1);
                // A goalie who never played may have no season line at all. The null case counts
                // as 0 games and must then match an empty list of game lines.
                EXPECT_EQ(season ? int(season->gamesPlayed) : 0, player->GoalieStatLines.size());
                continue;
            }
            SkaterGameLine sum;
            // The set catches a second line for the same round, which the sums alone would not
            // show: the season line would simply add up to the same doubled total.
            QSet<int> rounds;
            for (const SkaterGameLine* line : player->SkaterStatLines) {
                EXPECT_GE(line->sequence, 1);
                EXPECT_LE(line->sequence, kRounds);
                EXPECT_FALSE(rounds.contains(line->sequence)) << "one line per round";
                rounds.insert(line->sequence);
                EXPECT_GT(line->timeOnIce, 0);
                sum.Add(*line);
            }
            const SkaterSeasonLine* season = player->FindSkaterSeasonLine(world.league->m_iId, -1, team->id, 1);
            // A skater who sat out every round has nothing to compare. For the others the season
            // line must exist, hence the ASSERT before it is dereferenced.
            if (player->SkaterStatLines.isEmpty())
                continue;
            ASSERT_NE(season, nullptr);
            EXPECT_EQ(season->gamesPlayed, player->SkaterStatLines.size());
            EXPECT_EQ(season->goals, sum.goals);
            EXPECT_EQ(season->assists, sum.assists);
            EXPECT_EQ(season->penaltyMinutes, sum.penaltyMinutes);
            EXPECT_EQ(season->timeOnIce, sum.timeOnIce);
            EXPECT_EQ(season->powerPlayTimeOnIce, sum.powerPlayTimeOnIce);
            goals += season->goals;
        }
        // A round gets a key in the map only when some goalie has a line for it, so 20 keys mean
        // that no round went without a goalie. The loop that follows then rules out two goalies in
        // one round.
        EXPECT_EQ(goaliesPerRound.size(), kRounds);
        for (int count : goaliesPerRound)
            EXPECT_EQ(count, 1) << "one goalie plays a round in a league that is not generic";
        int most = 0;
        for (int games : goalieGames)
            most = std::max(most, games);
        // With 20 rounds the busiest goalie needs at least 11. A plain even rotation of two
        // goalies would give 10 each and fail.
        EXPECT_GT(most, kRounds / 2) << "the best goalie carries the bonus and plays most rounds";
    }
    EXPECT_GT(goals, 0);
}

// A round finds each club's players as they stand when it is played: a skater who changed clubs since the last
// round plays for his new club, one who retired since plays no more.
TEST_F(NonPlayable, ARoundTakesTheClubsAsTheyStandAfterAMoveAndARetirementSinceTheLastRound)
{
    world.generateRosters(5);
    world.league->m_bPlayable = false;
    world.rules->EligibleSkater = 18;
    world.league->SimulateNonPlayableRound(1);
    CTeam* from = world.teams.at(0);
    CTeam* to = world.teams.at(1);
    // Picks the first skater in g_PlayerList order. The cast in the last return is needed because
    // the lambda's return type is deduced: a bare nullptr would have a type other than CPlayer*
    // and would not compile.
    auto firstSkater = [this](const CTeam* team) {
        for (CPlayer* player : playersOf(team))
            if (player->Position != POSITION_GOALIE)
                return player;
        return static_cast<CPlayer*>(nullptr);
    };
    CPlayer* moved = firstSkater(from);
    CPlayer* retired = firstSkater(to);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(retired, nullptr);
    const SkaterSeasonLine* oldLine = moved->FindSkaterSeasonLine(world.league->m_iId, -1, from->id, 1);
    // He may have sat out round 1, so a missing line counts as 0 games. The number is copied now
    // because the same line is compared again after the later rounds.
    const int oldGames = oldLine ? int(oldLine->gamesPlayed) : 0;
    const int retiredLines = retired->SkaterStatLines.size();
    // Only teamId is written and FranchiseId stays as it was, so the later rounds have to go by
    // the club he plays for.
    moved->teamId = to->id;
    retired->retired = true;

    constexpr int kRounds = 12;
    for (uint16_t round = 2; round <= kRounds; ++round)
        world.league->SimulateNonPlayableRound(round);

    const SkaterSeasonLine* newLine = moved->FindSkaterSeasonLine(world.league->m_iId, -1, to->id, 1);
    ASSERT_NE(newLine, nullptr) << "the moved skater plays for his new club";
    // Rounds 2 to 12 are 11 rounds, and more than 12 / 2 = 6 of them, so at least 7, must be his.
    // The margin leaves room for rounds in which he is not picked.
    EXPECT_GT(int(newLine->gamesPlayed), kRounds / 2);
    oldLine = moved->FindSkaterSeasonLine(world.league->m_iId, -1, from->id, 1);
    EXPECT_EQ(oldLine ? int(oldLine->gamesPlayed) : 0, oldGames) << "and no more for his old one";
    EXPECT_EQ(retired->SkaterStatLines.size(), retiredLines) << "a retired skater plays no round";
}

TEST_F(NonPlayable, InAGenericLeagueSeveralGoaliesOfAClubMayPlayARound)
{
    world.generateRosters(5);
    world.league->m_bPlayable = false;
    world.league->m_bGeneric = true;
    world.rules->EligibleSkater = 18;
    for (uint16_t round = 1; round <= 10; ++round)
        world.league->SimulateNonPlayableRound(round);
    int doubled = 0;
    for (CTeam* team : world.teams) {
        QMap<int, int> perRound;
        for (CPlayer* player : playersOf(team))
            for (const GoalieGameLine* line : player->GoalieStatLines)
                ++perRound[line->sequence];
        // Counts the club rounds with more than one goalie line. Four clubs over 10 rounds give 40
        // chances, and one is enough, since several goalies may share a round but need not.
        for (int count : perRound)
            doubled += count > 1 ? 1 : 0;
    }
    EXPECT_GT(doubled, 0);
}

// ---- Season-end moves and roster limits

class NonPlayableMoves : public NonPlayable
{
protected:
    void SetUp() override
    {
        world.generateRosters(5);
        world.league->m_bPlayable = false;
        // With limits of 0 and 99 in both leagues, age does not decide who may move, and the tests
        // can look at strength and ownership alone.
        world.rules->MaximumAge = 99;
        world.rules->MinimumAge = 0;
        target = world.addLeague(3);
        target->m_bPlayable = false;
        target->m_nEntryRating = 0;
        LeagueRules* targetRules = g_RulesList.at(target->m_nRulesIndex);
        targetRules->MaximumAge = 99;
        targetRules->MinimumAge = 0;
        // Every club gets the same destinations in all four of its lists, the human one included.
        // The human club therefore stays whole because it is skipped, not because its players have
        // nowhere to go.
        for (int i = 0; i < 4; ++i)
            for (int list = 0; list < 4; ++list) {
                // A list is ten pairs of league id and weight, 20 numbers in all. An unused pair
                // is -1 and 0; the first pair is then set to the target league with weight 10,
                // which makes it the only possible destination.
                QVector<int32_t> rows(20, -1);
                for (int r = 0; r < 10; ++r)
                    rows[2 * r + 1] = 0;
                rows[0] = target->m_iId;
                rows[1] = 10;
                world.teams.at(i)->weightedLeagueLists[list] = rows;
            }
        human = world.teams.at(0);
        makeHuman(human);
        // Taken last, after the rosters exist and the club is marked human. This is the state
        // expectHumanClubUntouched compares with, so no test may change the club's roster itself
        // before that check.
        humanPlayers = playersOf(human);
    }

    // The club's players, the weakest first, as the roster limit ranks them.
    QList<CPlayer*> weakestFirst(const CTeam* team) const
    {
        QList<CPlayer*> players = playersOf(team);
        // Sorts by Overall and then by last name. The stable sort keeps g_PlayerList order for
        // players equal in both, so the indices the tests use stay the same from run to run.
        std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
            if (a->Overall != b->Overall)
                return a->Overall < b->Overall;
            return a->GetLastName() < b->GetLastName();
        });
        return players;
    }

    // The list comparison covers members and order alike. FranchiseId is checked as well, because
    // a player could keep his teamId and still have changed owner.
    void expectHumanClubUntouched() const
    {
        EXPECT_EQ(playersOf(human), humanPlayers);
        for (const CPlayer* player : humanPlayers)
            EXPECT_EQ(player->FranchiseId, human->id);
    }

    CLeague* target = nullptr;
    CTeam* human = nullptr;
    QList<CPlayer*> humanPlayers;
};

TEST_F(NonPlayableMoves, SeasonEndMovesSendPlayersToTheWeightedLeaguesButNeverTouchAHumanClub)
{
    world.league->m_nTradeFrequency = 100;
    world.league->KiSeasonEndMoves();

    expectHumanClubUntouched();
    int moved = 0;
    for (CPlayer* player : g_PlayerList) {
        // Players without a club give null here and are passed over, as are those in any league
        // but the target.
        const CTeam* team = CTeam::get(player->teamId);
        if (!team || team->leagueId != target->m_iId)
            continue;
        ++moved;
        EXPECT_EQ(player->FranchiseId, team->id);
        EXPECT_EQ(player->MoveReluctance, 120);
        EXPECT_EQ(player->PendingCount, 999) << "a moved player is locked";
        // QList::last() must not be called on an empty list, so the test stops here when a move
        // left no transaction behind.
        ASSERT_FALSE(player->Transactions.isEmpty());
        EXPECT_EQ(player->Transactions.last().Text, QStringLiteral("Move"));
    }
    // Without this check the test would pass when no player moved at all, since the loop above
    // would then have checked nothing.
    EXPECT_GT(moved, 0);
}

TEST_F(NonPlayableMoves, RosterLimitsSendAwayTheWeakestOwnPlayersAndSkipAssignedOnes)
{
    // Rosters of 22 against a limit of 20 put each club two over. The high foreigner limit keeps
    // that rule from sending anyone away, so the roster size alone decides.
    world.rules->ActiveRoster = 20;
    world.rules->MaxForeignPlayers = 99;
    CTeam* club = world.teams.at(1);
    const QList<CPlayer*> players = weakestFirst(club);
    ASSERT_EQ(players.size(), 22);
    // The weakest is only assigned here by another organisation: he stays, and the next two go.
    CPlayer* assigned = players.at(0);
    // Only the owner changes; his teamId still names this club, so he goes on counting towards the
    // 22 without being the club's to send away.
    assigned->FranchiseId = world.teams.at(2)->id;

    world.league->EnforceRosterLimits();

    const QList<CPlayer*> after = playersOf(club);
    EXPECT_EQ(after.size(), 20);
    EXPECT_TRUE(after.contains(assigned));
    // Two must go, and index 0 is passed over as another club's player, so the cut falls on
    // indices 1 and 2 instead of 0 and 1.
    EXPECT_FALSE(after.contains(players.at(1)));
    EXPECT_FALSE(after.contains(players.at(2)));
    expectHumanClubUntouched();
    EXPECT_EQ(playersOf(human).size(), 22) << "the human club keeps its roster over the limit";
}

// The roster limit's retirements run as a batch: the clubs' lists a retirement cleans (the unsigned draftees and
// the draft lists) lose the retired players once the run is over, every other entry in its place, and a retirement
// outside a run cleans them at once.
TEST_F(NonPlayableMoves, PlayersTheRosterLimitRetiresLeaveTheClubsDrafteeAndDraftListsWithTheOthersInOrder)
{
    world.rules->ActiveRoster = 20;
    world.rules->MaxForeignPlayers = 99;
    CTeam* club = world.teams.at(1);
    // No league of the club's lists takes anyone, and its two weakest, of no promise, retire.
    club->weightedLeagueLists[1] = QVector<int32_t>(20, -1);
    // The ranking is read before the ratings below are lowered, so the indices mean the order by
    // Overall at this point. With 22 players and a limit of 20, exactly indices 0 and 1 are over.
    const QList<CPlayer*> players = weakestFirst(club);
    ASSERT_EQ(players.size(), 22);
    CPlayer* first = players.at(0);
    CPlayer* second = players.at(1);
    for (CPlayer* weak : {first, second}) {
        weak->Ability = 1.0;
        weak->PotentialRating = 1.0;
    }
    // The survivor is mixed in among the retired ones, at the front, in the middle and at the end
    // of the three lists, to show that removal neither drops nor reorders him.
    CPlayer* kept = players.at(5);
    CTeam* drafter = world.teams.at(2);
    drafter->storedPlayerList2 = {first, kept, second};
    drafter->storedPlayerList3 = {second, kept};
    // He is in this list twice on purpose. Removing the two retired players must leave both of his
    // entries, so {kept, first, second, kept} becomes {kept, kept}.
    world.teams.at(3)->draftList = {kept, first, second, kept};

    world.league->EnforceRosterLimits();

    // The list checks below mean something only if both players really retired, so the test stops
    // here if the limit dealt with them in some other way.
    ASSERT_TRUE(first->retired && second->retired);
    EXPECT_FALSE(kept->retired);
    EXPECT_EQ(drafter->storedPlayerList2, QList<CPlayer*>{kept});
    EXPECT_EQ(drafter->storedPlayerList3, QList<CPlayer*>{kept});
    EXPECT_EQ(world.teams.at(3)->draftList, (QList<CPlayer*>{kept, kept}));

    // Alone, a retirement takes him out at once.
    drafter->storedPlayerList2 = {players.at(7), kept};
    players.at(7)->Retire();
    EXPECT_EQ(drafter->storedPlayerList2, QList<CPlayer*>{kept});
}

// ---- Roster completion on August 31

struct TargetCase
{
    // Also becomes the suffix of the test's name through the generator lambda below, so it must be
    // unique and made of letters, digits and underscores only.
    const char* name;
    uint16_t contractMaximum;
    uint16_t activeRoster;
    // The number of contracts the club must hold after the run, worked out by hand: 50 - 1 = 49 in
    // the first case and 2 x 23 = 46 in the second, although the contract maximum there is 30.
    // With an active roster of 99 it is 25.
    int target;
};

// Adds the parameter to the NonPlayable fixture, so each TargetCase runs the same test in a world
// of its own.
class RosterCompletion : public NonPlayable, public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(RosterCompletion, ComputerClubsSignUpToTheContractTarget)
{
    const TargetCase& c = GetParam();
    world.rules->ContractMaximum = c.contractMaximum;
    world.rules->ActiveRoster = c.activeRoster;
    world.rules->SalaryCap = 0;
    world.rules->LeagueRights = true;
    CTeam* club = world.teams.at(1);
    club->playerBudget = 100000000;
    // Fills the club to two short of the target: 47, 44 or 23 contracts. Since these players are
    // injured and not released, the only way to the target is to sign exactly two more.
    for (int i = 0; i < c.target - 2; ++i)
        world.addFictionalPlayer(club, 0, 4, 5, 27)->InjuryId = 0;  // injured: never released here
    ASSERT_EQ(int(club->CountContracts(true)), c.target - 2);
    QList<CPlayer*> candidates;
    for (int i = 0; i < 4; ++i) {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, 4, 9, 25);
        // Belongs to no club and to no organisation, but his rights in this league are the club's.
        // Four such players compete for the two open places, so the run must also stop in time.
        player->teamId = -1;
        player->FranchiseId = -1;
        player->SetLeagueRightsTeam(world.league->m_iId, club->id);
        candidates.append(player);
    }
    CTeam* human = world.teams.at(0);
    makeHuman(human);
    CTeam* farm = world.teams.at(2);
    farm->parentTeams[0] = world.teams.at(3)->id;

    world.league->KiCompleteRosters();

    int signedHere = 0;
    for (const CPlayer* player : candidates)
        signedHere += player->FranchiseId == club->id ? 1 : 0;
    EXPECT_GE(signedHere, 2) << "the strong players whose rights it holds are signed";
    EXPECT_EQ(int(club->CountContracts(true)), c.target) << "and the club ends at its contract target";
}

// The three cases reach their targets by different routes, so a change to how the target is worked
// out should break one case without the others.
INSTANTIATE_TEST_SUITE_P(Targets, RosterCompletion,
                         ::testing::Values(TargetCase{"OneBelowTheMaximum", 50, 23, 49},
                                           TargetCase{"TwiceTheActiveRoster", 30, 23, 46},
                                           TargetCase{"NoRosterLimit", 50, 99, 25}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(NonPlayable, RosterCompletionReleasesWeakProspectsButLeavesFarmAndHumanClubsAlone)
{
    world.rules->ContractMaximum = 30;
    world.rules->ActiveRoster = 23;
    CTeam* club = world.teams.at(1);
    CTeam* farm = world.teams.at(2);
    farm->parentTeams[0] = world.teams.at(3)->id;
    CTeam* human = world.teams.at(0);
    makeHuman(human);
    QList<CPlayer*> weak;
    // The same weak player goes to each of the three clubs, so a different outcome can come only
    // from the kind of club. `weak` keeps this order: 0 the computer club, 1 the farm, 2 the human
    // club.
    for (CTeam* team : {club, farm, human}) {
        CPlayer* player = world.addFictionalPlayer(team, 0, 4, 1, 19);
        // Healthy on purpose: an injured player is not released here, and the test would then see
        // no release for the wrong reason.
        player->InjuryId = -1;
        weak.append(player);
    }
    // States the premise of the release. If the rating formula changes and he no longer looks this
    // weak, the test fails here and not at the release check.
    ASSERT_LE(weak.at(0)->GetPerceivedPotential(club, world.league), 4.0);

    world.league->KiCompleteRosters();

    EXPECT_EQ(weak.at(0)->FranchiseId, -1) << "released";
    EXPECT_EQ(weak.at(1)->FranchiseId, farm->id);
    EXPECT_EQ(weak.at(2)->FranchiseId, human->id);
}

// A weak goalie goes only while the club keeps two others: the signings that follow go by ability and potential,
// so a club that let its last goalies go could not dress a game.
TEST_F(NonPlayable, RosterCompletionKeepsTheTwoGoaliesAClubDresses)
{
    world.rules->ContractMaximum = 30;
    world.rules->ActiveRoster = 23;
    CTeam* club = world.teams.at(1);
    QList<CPlayer*> weak;
    // One goalie more than the two that must stay, and all three weak enough to go, so only the
    // limit of two can stop the releases after the first.
    for (int i = 0; i < 3; ++i) {
        CPlayer* goalie = world.addFictionalPlayer(club, 0, POSITION_GOALIE, 1, 36);
        goalie->InjuryId = -1;
        goalie->Ability = goalie->PotentialRating = 3.0;
        weak.append(goalie);
    }
    for (const CPlayer* goalie : qAsConst(weak))
        ASSERT_LE(goalie->GetPerceivedPotential(club, world.league), 4.0);

    world.league->KiCompleteRosters();

    int kept = 0;
    for (const CPlayer* goalie : qAsConst(weak))
        kept += goalie->FranchiseId == club->id;
    EXPECT_EQ(kept, 2) << "the first weak goalie goes, the two the club dresses stay";
    EXPECT_EQ(weak.at(0)->FranchiseId, -1);
}

// ---- The split season

class SplitSeason : public NonPlayable
{
protected:
    SplitSeason() : NonPlayable(14) {}

    void SetUp() override
    {
        for (int i = 0; i < 14; ++i) {
            // Points run 100, 98, 96 and so on down to 74, so the table order equals the index
            // order: with groups of 8 and 6, clubs 0 to 7 form the first and 8 to 13 the second.
            world.teams.at(i)->currentStatLine.points = uint16_t(100 - 2 * i);
            // A value neither group uses, so a 0 or 1 afterwards shows that the schedule placed
            // the club, and a 2 that it left the club alone.
            world.teams.at(i)->conferenceIndex = 2;
        }
        world.rules->SplitSeason = true;
        world.rules->FirstGroupName = QStringLiteral("Masters");
        world.rules->SecondGroupName = QStringLiteral("Qualifiers");
        world.rules->FirstGroupTeams = 8;
        world.rules->SecondGroupTeams = 6;
        world.rules->FirstGroupGames = 2;
        world.rules->SecondGroupGames = 1;
        world.rules->GroupStandingsCarried = false;
        setDays(true, true, true);
        playoffs = new CTournament;
        // Stands for the league's playoffs, whose start the schedule has to move. The date given
        // here is only a starting value; the tests compare it with the new end of the season.
        playoffs->m_iType = 0;
        playoffs->m_iLeagueId = world.league->m_iId;
        playoffs->m_dateStart = QDate(2021, 4, 1);
        g_TournamentList.append(playoffs);
    }
    void setDays(bool friday, bool saturday, bool sunday)
    {
        world.rules->GroupGamesFriday = friday;
        world.rules->GroupGamesSaturday = saturday;
        world.rules->GroupGamesSunday = sunday;
    }
    // Games by date for the clubs of one conference.
    QMap<QDate, QList<const Game*>> gamesOf(int conference) const
    {
        QMap<QDate, QList<const Game*>> byDate;
        // A game is assigned by its home club's conference, which is enough because the two groups
        // never meet. Call it after the schedule is made; before that every club is in conference
        // 2. QMap sorts by date, so firstKey is the first game day.
        for (const Game* game : world.league->m_lGames)
            if (CTeam::get(game->GetHomeTeamId())->conferenceIndex == conference)
                byDate[game->GetDate()].append(game);
        return byDate;
    }

    CTournament* playoffs = nullptr;
};

TEST_F(SplitSeason, TheTwoGroupsPlayTheirRoundRobinsFromTomorrow)
{
    world.league->CreateSplitSeasonSchedule();

    EXPECT_EQ(world.league->GetConferenceName(0), QStringLiteral("Masters"));
    EXPECT_EQ(world.league->GetConferenceName(1), QStringLiteral("Qualifiers"));
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(world.teams.at(i)->conferenceIndex, i < 8 ? 0 : 1) << "club " << i;
        EXPECT_EQ(world.teams.at(i)->currentStatLine.points, 0) << "the table restarts";
    }
    const QDate tomorrow = FixtureWorld::kToday.addDays(1);
    const auto groupOne = gamesOf(0);
    const auto groupTwo = gamesOf(1);
    // Eight clubs need 7 rounds to meet once, and FirstGroupGames = 2 doubles that to 14 days. The
    // second group has six clubs and one game per pair, which takes 5 rounds.
    ASSERT_EQ(groupOne.size(), 14) << "7 rounds, then 7 game days of the swapped pairs";
    ASSERT_EQ(groupTwo.size(), 5);
    EXPECT_EQ(groupOne.firstKey(), tomorrow);
    EXPECT_EQ(groupTwo.firstKey(), tomorrow);
    QMap<QPair<int, int>, int> meetings;
    for (const auto& day : groupOne) {
        EXPECT_EQ(day.size(), 4);
        QSet<int> playing;
        for (const Game* game : day) {
            // Qt numbers the days from Monday = 1 to Sunday = 7, so 5 and above means Friday,
            // Saturday or Sunday, the days allowed in SetUp.
            EXPECT_GE(game->GetDate().dayOfWeek(), int(Qt::Friday));
            EXPECT_FALSE(playing.contains(game->GetHomeTeamId()) || playing.contains(game->GetAwayTeamId()));
            playing << game->GetHomeTeamId() << game->GetAwayTeamId();
            // The key is ordered, home club first, so A at B and B at A count apart. 14 days of 4
            // games make 56 games, and 8 x 7 = 56 ordered pairs, so with 56 keys each pairing
            // occurs exactly once.
            ++meetings[qMakePair(int(game->GetHomeTeamId()), int(game->GetAwayTeamId()))];
        }
    }
    EXPECT_EQ(meetings.size(), 56) << "each pair meets once at each club";
    for (const auto& day : groupTwo)
        EXPECT_EQ(day.size(), 3);
    EXPECT_EQ(playoffs->m_dateStart, world.league->GetRegularSeasonEnd().addDays(2));
}

TEST_F(SplitSeason, AGroupOfFiveRestsOneClubEachRoundAndOnlySaturdaysCanBeUsed)
{
    world.rules->SecondGroupTeams = 5;
    setDays(false, true, false);
    world.league->CreateSplitSeasonSchedule();

    const auto groupTwo = gamesOf(1);
    ASSERT_EQ(groupTwo.size(), 5);
    QMap<int, int> games;
    QDate previous;
    for (auto it = groupTwo.cbegin(); it != groupTwo.cend(); ++it) {
        EXPECT_EQ(it.key().dayOfWeek(), int(Qt::Saturday));
        // The first date has no predecessor. From then on the gap must be exactly 7 days, so no
        // usable Saturday is skipped.
        if (previous.isValid()) {
            EXPECT_EQ(previous.daysTo(it.key()), 7);
        }
        previous = it.key();
        EXPECT_EQ(it.value().size(), 2);
        for (const Game* game : it.value()) {
            ++games[game->GetHomeTeamId()];
            ++games[game->GetAwayTeamId()];
        }
    }
    // Five rounds of two games fill 5 x 2 x 2 = 20 places, which is 4 for each of the five clubs.
    for (int count : games)
        EXPECT_EQ(count, 4) << "each club rests in one of the five rounds";
    // The groups take 8 + 5 = 13 clubs, indices 0 to 12, so index 13 belongs to neither.
    EXPECT_EQ(world.teams.at(13)->conferenceIndex, 2) << "a club below both groups keeps its conference";
}

// A running club tournament with a game of a club from each group a week after the event day: the league games
// around that date move out of its way, every game is kept, no club plays twice on a day, and the playoffs
// start after the new end.
TEST_F(SplitSeason, LeagueGamesMakeWayForAClubTournamentGame)
{
    world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
    CTeam* master = world.teams.at(0);      // group one: plays on every game day
    CTeam* qualifier = world.teams.at(9);  // group two
    auto* cup = new CTournament;
    cup->m_iType = 81;
    cup->m_iLeagueId = -1;
    cup->m_lParticipants << master << qualifier;
    g_TournamentList.append(cup);
    const QDate cupDay = FixtureWorld::kToday.addDays(8);  // a Sunday, a game day of both groups
    // Lives on the stack while the cup only holds a pointer to it. That pointer is taken out again
    // right after the schedule is made, because the cup itself stays in g_TournamentList until the
    // fixture's destructor, when this game is long gone.
    Game cupGame;
    cupGame.m_nType = GAME_REGULAR_SEASON;
    cupGame.m_Date = cupDay;
    cupGame.m_nHomeTeamId = uint16_t(master->id);
    cupGame.m_nAwayTeamId = uint16_t(qualifier->id);
    cup->m_lGames.append(&cupGame);

    world.league->CreateSplitSeasonSchedule();
    cup->m_lGames.clear();

    int groupOneGames = 0;
    int groupTwoGames = 0;
    QMap<int32_t, QList<QDate>> datesOf;
    QDate last;
    for (const Game* game : world.league->m_lGames) {
        const int conference = CTeam::get(game->GetHomeTeamId())->conferenceIndex;
        // The conditional yields the counter itself and not a copy, so the increment reaches the
        // chosen variable.
        ++(conference == 0 ? groupOneGames : groupTwoGames);
        for (int32_t id : {int32_t(game->GetHomeTeamId()), int32_t(game->GetAwayTeamId())})
            datesOf[id].append(game->GetDate());
        // The latest date is found by hand from the games, so the check on GetRegularSeasonEnd
        // below does not rest on the league's own calculation.
        if (!last.isValid() || game->GetDate() > last)
            last = game->GetDate();
    }
    EXPECT_EQ(groupOneGames, 56) << "no game is lost";
    EXPECT_EQ(groupTwoGames, 15);
    // More than one day apart means that the cup day, the day before and the day after are all
    // free of league games for these two clubs.
    for (const CTeam* club : {master, qualifier})
        for (const QDate& date : datesOf.value(club->id))
            EXPECT_GT(qAbs(date.daysTo(cupDay)), 1)
                << "club " << club->id << " plays a league game on " << date.toString().toStdString();
    for (auto it = datesOf.cbegin(); it != datesOf.cend(); ++it) {
        QList<QDate> dates = it.value();
        // Once sorted, two games on one day stand side by side, so adjacent_find finds any
        // repeated date.
        std::sort(dates.begin(), dates.end());
        EXPECT_TRUE(std::adjacent_find(dates.begin(), dates.end()) == dates.end())
            << "club " << it.key() << " plays twice on a day";
    }
    EXPECT_EQ(world.league->GetRegularSeasonEnd(), last);
    EXPECT_EQ(playoffs->m_dateStart, last.addDays(2));
}

TEST_F(SplitSeason, WithoutGameDaysTheGroupsAreStillFormedAndThePlayoffsMoved)
{
    setDays(false, false, false);
    world.league->CreateSplitSeasonSchedule();
    EXPECT_TRUE(world.league->m_lGames.isEmpty());
    EXPECT_EQ(world.league->GetConferenceName(0), QStringLiteral("Masters"));
    // He started in conference 2, so the 0 proves that grouping does not depend on there being any
    // day to play.
    EXPECT_EQ(world.teams.at(0)->conferenceIndex, 0);
    EXPECT_EQ(playoffs->m_dateStart, world.league->GetRegularSeasonEnd().addDays(2));
}

}  // namespace
