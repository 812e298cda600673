// The clubs' expansion-draft protected lists over simulated days: on the protection-list deadline every computer
// club protects its best players for the draft of tomorrow, the manager's club only when he leaves the draft to the
// computer (the continue driver builds it), and the 1967 draft's round advance lets a club that lost a player
// protect one more.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/name_table.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

struct DayHooks : WindowContinueHooks {
    void showMessage(const QString& title, const QString& text, const QString&) override
    {
        calls << title + QLatin1Char('|') + text;
    }
    void openProtectPlayersScreen() override { calls << QStringLiteral("protect"); }
    void dayDone(const QDate&) override { requestContinueStop(); }  // one day a run
    QStringList calls;
};

QDate stateDateExpansionProtection()
{
    return g_WorldState->current_date;
}

QStringList namesOf(const QList<CPlayer*>& players)
{
    QStringList out;
    for (const CPlayer* player : players)
        out << (player ? player->GetLastName() : QStringLiteral("-"));
    return out;
}

// Four clubs with full rosters; the human manager runs club 0 and leaves the draft to the computer. Nobody is
// protection-eligible until a test gives a player a no-trade clause.
class ExpansionProtectionTest : public ::testing::Test
{
protected:
    ExpansionProtectionTest()
        : db(QStringLiteral("Protection.lg")), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;
        g_DATABASE = &db;
        setLeagueEventCalendar(&events);
        m_previousDate = g_PersonWorldServices.currentDate;
        g_PersonWorldServices.currentDate = &stateDateExpansionProtection;  // ages on the world's date, as in a game
        world.league->m_bPlayable = true;
        world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        for (uint16_t& gap : world.league->m_nLevelGaps)
            gap = 0;  // the clubs see a player's ratings as they are
        world.generateRosters();
        // Every player wears a number, as in a new game's world: the manager gets no letter about missing ones.
        for (CTeam* team : world.teams)
            team->AssignTeamJerseyNumbers();
        world.readyForGames();
        club = world.teams.at(1);
        own = world.teams.at(0);
        manager = new CPersonal;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->id = g_CurrentManagerIndex;
        manager->teamId = own->id;
        manager->humanManager = true;
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = false;
        manager->aiDraft = true;
        manager->mayBeDismissed = false;
        own->generalManagerId = manager->id;
        own->headCoachId = manager->id;
        own->humanTeam = true;
        g_HumanManagerList.append(manager);
        for (CPlayer* player : g_PlayerList) {
            if (!player)
                continue;
            player->ScoutingError = 0;
            setEligible(player, false);
        }
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = world.league->m_iId;
        draft->m_nSeasonYear = uint16_t(FixtureWorld::kToday.year());
        g_DraftList << draft;
    }
    ~ExpansionProtectionTest() override
    {
        g_HumanManagerList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        g_PersonWorldServices.currentDate = m_previousDate;
        qDeleteAll(events);
        g_DATABASE = nullptr;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Eligible by a no-trade clause in his current contract (the world has no season lines to go by).
    static void setEligible(CPlayer* player, bool eligible)
    {
        if (!player->GetContract(false, false)) {
            Contract contract;
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            player->Contracts.append(contract);
        }
        Contract* contract = player->GetContract(false, false);
        contract->NoTradeClause = eligible;
        contract->NoMovementClause = false;
    }
    // A player of the club at a position (0 goalie, 1 defence, 4 centre) with the given ratings and age.
    CPlayer* add(CTeam* team, int position, double ability, int age, const char* lastName, bool eligible = true,
                 double potential = -1.0)
    {
        CPlayer* player = world.addFictionalPlayer(team, 0, position, 5, age);
        player->Ability = ability;
        player->PotentialRating = potential < 0 ? ability : potential;
        player->Aging = 40;  // still developing: his potential is seen as it is
        player->birthDate = QDate(g_WorldState->current_date.year() - age, 1, 1);
        EXPECT_EQ(int(player->GetAge()), age) << lastName;
        player->ScoutingError = 0;
        m_names.emplace_back();
        m_names.back().name = QString::fromLatin1(lastName);
        player->SetLastName(&m_names.back());
        setEligible(player, eligible);
        team->AssignTeamJerseyNumbers();  // he wears a number like his team-mates
        EXPECT_EQ(player->IsProtectionEligible(team, draft), eligible) << lastName;
        EXPECT_EQ(player->GetBestPosition() == 0, position == 0) << lastName;
        return player;
    }
    void setQuotas(int goalies, int skaters, int defencemen, int forwards)
    {
        draft->m_nProtectGoalies = uint16_t(goalies);
        draft->m_nProtectSkaters = uint16_t(skaters);
        draft->m_nProtectDefencemen = uint16_t(defencemen);
        draft->m_nProtectForwards = uint16_t(forwards);
    }
    // One run of the continue driver over today, the league's protection-list deadline, with the draft tomorrow.
    DayHooks runDeadlineDay()
    {
        const QDate today = g_WorldState->current_date;
        draft->m_Date = today.addDays(1);
        addLeagueEvent(events, today, 7, world.league->m_iId, QStringLiteral("Protection"), -1);
        DayHooks hooks;
        const ContinueRun run = progressWorld(PROGRESS_DAY, hooks);
        EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        return hooks;
    }

    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world;
    DATABASE db;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    CTeam* club = nullptr;
    CTeam* own = nullptr;
    CPersonal* manager = nullptr;
    Draft* draft = nullptr;

private:
    std::deque<NameEntry> m_names;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    QDate (*m_previousDate)() = nullptr;
};

TEST_F(ExpansionProtectionTest, EqualGoaliesGoByLastNameAndTheListIsBuiltOnlyOnTheDeadline)
{
    CPlayer* best = add(club, 0, 60.0, 30, "Carlsen");
    add(club, 0, 55.0, 30, "Berg");
    CPlayer* adams = add(club, 0, 55.0, 30, "Adams");
    setQuotas(2, 0, 0, 0);

    // A day that is not the deadline builds nothing.
    draft->m_Date = g_WorldState->current_date.addDays(1);
    DayHooks before;
    EXPECT_EQ(progressWorld(PROGRESS_DAY, before).daysSimulated, 1);
    EXPECT_TRUE(club->protectedList.isEmpty());

    runDeadlineDay();
    EXPECT_EQ(club->protectedList, (QList<CPlayer*>{best, adams}));
    EXPECT_TRUE(club->IsProtected(adams));
    EXPECT_FALSE(club->IsProtected(nullptr));

    // A deadline whose draft is not tomorrow leaves the list as it is.
    club->protectedList.clear();
    draft->m_Date = g_WorldState->current_date.addDays(5);
    addLeagueEvent(events, g_WorldState->current_date, 7, world.league->m_iId, QStringLiteral("Protection"), -1);
    DayHooks later;
    EXPECT_EQ(progressWorld(PROGRESS_DAY, later).daysSimulated, 1);
    EXPECT_TRUE(club->protectedList.isEmpty());
}

TEST_F(ExpansionProtectionTest, AYoungPlayersGrowthCountsAndAFullBuildReplacesTheList)
{
    CPlayer* young = add(club, 4, 50.0, 24, "Young", true, 70.0);
    CPlayer* veteran = add(club, 1, 65.0, 30, "Veteran");
    CPlayer* older = add(club, 4, 60.0, 26, "Older", true, 90.0);  // from 26 on the growth counts no more
    club->protectedList = {own->franchiseRoster.first()};          // last draft's list
    setQuotas(0, 3, 0, 0);

    runDeadlineDay();
    EXPECT_EQ(club->protectedList, (QList<CPlayer*>{young, veteran, older})) << qPrintable(namesOf(club->protectedList).join(", "));
    EXPECT_DOUBLE_EQ(young->sortValue, 69.0);
    EXPECT_DOUBLE_EQ(older->sortValue, 60.0);
}

TEST_F(ExpansionProtectionTest, WithoutASkaterQuotaTheForwardsComeFromTheFranchiseRosterEligibleOrNot)
{
    CPlayer* goalie = add(club, 0, 60.0, 30, "Goalie");
    CPlayer* d1 = add(club, 1, 40.0, 28, "Dman");
    CPlayer* d2 = add(club, 2, 45.0, 28, "Dee");
    QList<CPlayer*> forwards;
    for (int i = 0; i < 8; ++i)
        forwards << add(club, 3 + i % 3, 30.0 - i, 28, "Forward", i % 2 == 0);
    setQuotas(2, 0, 3, 7);

    runDeadlineDay();
    // One eligible goalie, the two eligible defencemen, the seven best forwards (four of them not eligible).
    QList<CPlayer*> expected{goalie, d2, d1};
    expected += forwards.mid(0, 7);
    EXPECT_EQ(club->protectedList, expected) << qPrintable(namesOf(club->protectedList).join(", "));
}

TEST_F(ExpansionProtectionTest, TheManagersClubIsBuiltByTheContinueDriverOnlyWhenTheComputerDrafts)
{
    CPlayer* goalie = add(own, 0, 60.0, 30, "Keeper");
    CPlayer* skater = add(own, 4, 50.0, 30, "Skater");
    add(club, 0, 40.0, 30, "Other");
    setQuotas(1, 1, 0, 0);

    // Drafting himself, he is asked to choose; the next run of the day goes on and leaves his list to him.
    manager->aiDraft = false;
    const QDate today = g_WorldState->current_date;
    draft->m_Date = today.addDays(1);
    addLeagueEvent(events, today, 7, world.league->m_iId, QStringLiteral("Protection"), -1);
    DayHooks asked;
    EXPECT_EQ(progressWorld(PROGRESS_DAY, asked).daysSimulated, 0);
    EXPECT_EQ(asked.calls, (QStringList{QStringLiteral("protect"),
                                        QStringLiteral("Expansion Draft!|Please select the players you want to protect.")}));
    DayHooks again;
    EXPECT_EQ(progressWorld(PROGRESS_DAY, again).daysSimulated, 1);
    EXPECT_TRUE(own->protectedList.isEmpty()) << "the day's club routines never build the manager's list";
    EXPECT_EQ(club->protectedList.size(), 1);

    // Left to the computer, the continue driver builds it on the deadline without a stop.
    g_WorldState->current_date = today;
    manager->aiDraft = true;
    const DayHooks computer = runDeadlineDay();
    EXPECT_TRUE(computer.calls.isEmpty()) << qPrintable(computer.calls.join(QLatin1Char('\n')));
    EXPECT_EQ(own->protectedList, (QList<CPlayer*>{goalie, skater}));
}

// The 1967 draft's round advance: a club that lost a player protects one more of its franchise roster.
TEST_F(ExpansionProtectionTest, ReprotectionAddsOnePlayerInItsRoundsOnlyAndTakesHimOutOfThePool)
{
    g_WorldState->current_date = QDate(1967, 6, 6);
    CPlayer* keptGoalie = add(club, 0, 60.0, 30, "Kept");
    CPlayer* goalie = add(club, 0, 50.0, 30, "Second", false);
    CPlayer* keptSkater = add(club, 4, 60.0, 30, "Skater");
    CPlayer* skater = add(club, 1, 58.0, 30, "Next", false);
    CPlayer* young = add(club, 3, 40.0, 17, "Junior", false, 99.0);
    struct Case {
        const char* name;
        int seasonYear;
        int round;  // the round the advance enters
        int goalieMaximum, skaterMaximum, minimumAge;
        CPlayer* added;
    };
    const Case cases[] = {
        {"round 1, one goalie below the maximum", 1967, 1, 2, 9, 0, goalie},
        {"round 1 at the goalie maximum", 1967, 1, 1, 9, 0, nullptr},
        {"round 2, the young skater's growth counts", 1967, 2, 1, 9, 0, young},
        {"round 19, the young skater is too young", 1967, 19, 1, 9, 18, skater},
        {"round 3", 1967, 3, 2, 9, 0, nullptr},
        {"round 5", 1967, 5, 2, 9, 0, nullptr},
        {"round 6 at the skater maximum", 1967, 6, 2, 1, 0, nullptr},
        {"another year", 1968, 1, 2, 9, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draft->m_nSeasonYear = uint16_t(c.seasonYear);
        draft->m_nRounds = 20;
        draft->m_nPicksPerRound = 1;
        draft->m_nPick = 0;
        draft->m_nRound = uint16_t(c.round - 1);
        draft->m_nRefillGoalies = uint16_t(c.goalieMaximum);
        draft->m_nRefillSkaters = uint16_t(c.skaterMaximum);
        draft->m_iMinimumAgeOne = c.minimumAge;
        draft->m_lPool = {world.rosterOf(world.teams.at(2)).first(), goalie, skater, young,
                          world.rosterOf(world.teams.at(3)).first()};
        const QList<CPlayer*> pool = draft->m_lPool;
        club->protectedList = {keptGoalie, keptSkater};
        club->workingFlag2 = true;  // the club has just lost a player

        draft->NextPick(false);
        ASSERT_EQ(draft->m_nRound, c.round);
        QList<CPlayer*> expectedList{keptGoalie, keptSkater};
        QList<CPlayer*> expectedPool = pool;
        if (c.added) {
            expectedList << c.added;
            expectedPool.removeOne(c.added);
        }
        EXPECT_EQ(club->protectedList, expectedList) << qPrintable(namesOf(club->protectedList).join(", "));
        EXPECT_EQ(draft->m_lPool, expectedPool) << "the other entries keep their order";
    }
}

}  // namespace
