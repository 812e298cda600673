// The continue driver's stops for the manager to act: the last days of the season, the end of his career, his
// national team's games, and the checks of the human clubs with the computer's repairs, run through the driver.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "news/roster_letters.h"
#include "sim/club_stop_checks.h"
#include "engine/ice_time_targets.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "sim/manager_season_score.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Records, in order, every screen and dialog the driver asks of the window.
struct RecordingHooks : WindowContinueHooks {
    void openHomeScreen() override { calls << QStringLiteral("home"); }
    void openManagerNews() override { calls << QStringLiteral("news"); }
    void openEndOfSeasonDialog(int leagueId) override { calls << QStringLiteral("end of season %1").arg(leagueId); }
    void showMessage(const QString& title, const QString& text, const QString&) override
    {
        calls << title + QLatin1Char('|') + text;
    }
    void showLongMessage(const QString& title, const QString& text, const QString&) override
    {
        calls << QStringLiteral("long ") + title + QLatin1Char('|') + text;
    }
    void openEndOfCareerDialog() override { calls << QStringLiteral("end of career"); }
    void openLineupScreen() override { calls << QStringLiteral("lineup"); }
    void openRosterScreen(int roster) override { calls << QStringLiteral("roster %1").arg(roster); }
    void openPossibleFreeAgentsScreen() override { calls << QStringLiteral("free agents"); }
    void openRosterLimitDialog(int answer, int team) override
    {
        calls << QStringLiteral("roster limit %1 %2").arg(answer).arg(team);
    }
    void openProtectPlayersScreen() override { calls << QStringLiteral("protect"); }
    void openRemovePlayersScreen() override { calls << QStringLiteral("release"); }
    void openDraftScreen() override { calls << QStringLiteral("draft"); }
    void dayDone(const QDate&) override
    {
        ++days;
        if (afterDay)
            afterDay(days);
        if (stopAfter > 0 && days == stopAfter)
            requestContinueStop();
    }
    // The screens and dialogs, without the inbox or home screen that ends a run.
    QStringList stops() const
    {
        QStringList out = calls;
        out.removeAll(QStringLiteral("news"));
        out.removeAll(QStringLiteral("home"));
        return out;
    }
    QStringList calls;
    int days = 0;
    int stopAfter = 0;  // asks the run to stop after this many days (0: never)
    std::function<void(int)> afterDay;  // called with the days simulated so far
};

// A four-club league with full rosters and lines; the human manager runs club 0 and does every task himself.
class ClubStopsTest : public ::testing::Test
{
public:
    ClubStopsTest()
        : db(QStringLiteral("ClubStops.lg")), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        settings.autosave_frequency = 4;
        g_DATABASE = &db;
        setLeagueEventCalendar(&events);
        world.league->m_bPlayable = true;
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        world.generateRosters();
        world.readyForGames();
        // Every player wears a number, as in a new game's world: the manager gets no letter about missing ones.
        for (CTeam* team : world.teams)
            team->AssignTeamJerseyNumbers();
        club = world.teams.at(0);
        manager = new CPersonal;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->id = g_CurrentManagerIndex;
        manager->teamId = club->id;
        manager->humanManager = true;
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = false;
        manager->aiDraft = false;
        // His owner's review a week after the season could dismiss him and stop the run on its letter.
        manager->mayBeDismissed = false;
        club->generalManagerId = manager->id;
        club->headCoachId = manager->id;
        club->humanTeam = true;
        g_HumanManagerList.append(manager);
        for (CTeam* team : world.teams) {
            team->KiPrepareLineup();
            team->KiAssignCaptains(true, false);
        }
    }
    ~ClubStopsTest() override
    {
        g_HumanManagerList.clear();
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        qDeleteAll(events);
        g_DATABASE = nullptr;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    Game* addGameToday(int home, int away)
    {
        auto* game = new Game;
        game->m_iId = world.league->m_lGames.size();
        game->m_Date = g_WorldState->current_date;
        game->m_nHomeTeamId = uint16_t(home);
        game->m_nAwayTeamId = uint16_t(away);
        game->m_nType = GAME_REGULAR_SEASON;
        world.league->m_lGames.append(game);
        return game;
    }
    LeagueRules& rules() { return *world.rules; }
    QList<CPlayer*> players(const CTeam* team, int position = -1)
    {
        QList<CPlayer*> out;
        for (CPlayer* player : g_PlayerList)
            if (player && player->teamId == team->id && (position < 0 || player->Position == position))
                out << player;
        return out;
    }
    // One run that simulates at most one day: the stops of today show in the hooks.
    ContinueRun runOneDay(RecordingHooks& hooks, int mode = PROGRESS_DAY)
    {
        hooks.stopAfter = 1;
        return progressWorld(mode, hooks);
    }
    // Club 1 becomes the farm team of the manager's club.
    CTeam* makeFarm()
    {
        CTeam* farm = world.teams.at(1);
        farm->parentTeams[0] = club->id;
        return farm;
    }

public:
    rkv_test::ScopedProgramFolders folders;
    FixtureWorld world;
    DATABASE db;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
};

// The day advance opens the extensions on the club's date, a year before its league's free-agent filing date;
// the next day's check ends the continue run with the extensions' screen and message.
TEST_F(ClubStopsTest, TheExtensionDateEndsAContinueWithContractExtensions)
{
    world.league->m_FreeAgencyDate = FixtureWorld::kToday.addYears(1);
    rules().ExtensionWindow = -12;
    g_WorldState->current_date = FixtureWorld::kToday.addDays(-1);
    // One of his players is in the last year of his contract and waits for his extension.
    CPlayer* due = players(club).at(0);
    due->FranchiseId = club->id;
    due->Contracts.clear();
    due->AddContract();
    Contract& current = due->Contracts.last();
    current.TeamId = club->id;
    current.Status = CONTRACT_STATUS_CURRENT;
    current.Type = CONTRACT_TYPE_STANDARD;
    current.CurrentSeason = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        for (int kind = 0; kind < 2; ++kind)
            current.SetSalary(slot, kind, slot == 0 ? 900000 : -1);
    rules().MaxContractYearsOwn = std::max<int>(rules().MaxContractYearsOwn, 3);
    ASSERT_NE(club->GetMaxContractLength(due, true, true), 0);
    addGameToday(0, 1);
    // The day's game may bring letters of its own (the coach's on a player's progress at a new position, by the
    // game's draws): no letter stops this run, only the club's own check.
    settings.sim_break = 255;
    RecordingHooks hooks;
    hooks.stopAfter = 5;
    const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
    // With a contract due the run stops with the extensions by the date at the latest.
    EXPECT_LE(run.daysSimulated, 2) << "the day before and the date itself; the stop comes before the next day: "
                                    << qPrintable(hooks.stops().join(QLatin1Char('#')));
    EXPECT_TRUE(hooks.stops().contains(
        QStringLiteral("Contract Extensions!|It's now possible to extend expiring contracts.")))
        << qPrintable(hooks.calls.join(QLatin1Char('\n')));
    EXPECT_FALSE(club->extensionsOpen) << "read once";

    // A manager who leaves his transactions to the computer is not stopped: the computer extends.
    manager->aiTransactions = true;
    world.league->m_FreeAgencyDate = g_WorldState->current_date.addYears(1);
    RecordingHooks quiet;
    quiet.stopAfter = 2;
    progressWorld(PROGRESS_CONTINUE, quiet);
    EXPECT_FALSE(quiet.stops().contains(
        QStringLiteral("Contract Extensions!|It's now possible to extend expiring contracts.")));
}

// A player of the expiring list whom another club has claimed off waivers since is not the manager's to renew: the
// extensions' stop names the players still of his club only.
TEST_F(ClubStopsTest, TheExtensionsStopNamesOnlyThePlayersStillOfTheClub)
{
    const QDate today = g_WorldState->current_date;
    world.league->m_FreeAgencyDate = today.addDays(101);
    rules().ExtensionWindow = 100;  // the extensions open tomorrow, some three months before free agency
    rules().UsesWaivers = true;
    rules().ContractMaximum = 99;  // the claimant has room for him
    settings.sim_break = 255;
    const QList<CPlayer*> roster = world.rosterOf(club);
    CPlayer* stays = nullptr;
    CPlayer* goes = nullptr;
    for (CPlayer* player : roster) {
        if (!player->IsSkater())
            continue;
        if (!stays)
            stays = player;
        else if (!goes)
            goes = player;
    }
    ASSERT_TRUE(stays && goes && stays != goes);
    club->expiringContracts = {stays->id, goes->id};  // the list as the season's end drew it up
    CTeam* claimant = world.teams.at(1);
    world.league->MoveOnWaiver(goes, 0, -1);
    claimant->AddWaiverPick(goes->id);

    QStringList stops;
    for (int run = 0; run < 3 && !stops.join(QLatin1Char('\n')).contains(QStringLiteral("Contract Extensions!")); ++run) {
        RecordingHooks hooks;
        hooks.stopAfter = 3;
        progressWorld(PROGRESS_CONTINUE, hooks);
        stops += hooks.stops();
    }
    ASSERT_EQ(goes->GetFranchiseId(), claimant->id) << "claimed on the first day";
    const QStringList extensions = stops.filter(QStringLiteral("Contract Extensions!"));
    ASSERT_EQ(extensions.size(), 1) << qPrintable(stops.join(QLatin1Char('\n')));
    EXPECT_TRUE(extensions.first().contains(stays->GetFullName())) << qPrintable(extensions.first());
    EXPECT_FALSE(extensions.first().contains(goes->GetFullName())) << qPrintable(extensions.first());
}

// The extensions open on the club's date; a manager who has renewed every due player before it is not told that
// extensions are now possible, and the one still to renew is.
TEST_F(ClubStopsTest, TheExtensionsStopComesOnlyWhileAContractIsLeftToExtend)
{
    CPlayer* due = players(club).at(0);
    due->FranchiseId = club->id;
    due->Contracts.clear();
    due->AddContract();
    Contract& current = due->Contracts.last();
    current.TeamId = club->id;
    current.Status = CONTRACT_STATUS_CURRENT;
    current.Type = CONTRACT_TYPE_STANDARD;
    current.CurrentSeason = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        for (int kind = 0; kind < 2; ++kind)
            current.SetSalary(slot, kind, slot == 0 ? 900000 : -1);
    settings.sim_break = 255;
    const QString extensions = QStringLiteral("Contract Extensions!|It's now possible to extend expiring contracts.");
    for (const bool renewed : {true, false}) {
        SCOPED_TRACE(renewed ? "renewed before the window" : "still to renew");
        if (renewed) {
            Contract next = current;
            next.Status = CONTRACT_STATUS_NEXT;
            due->Contracts.append(next);
        } else {
            due->Contracts.removeLast();
        }
        club->expiringContracts = {due->id};
        club->extensionsOpen = true;
        RecordingHooks hooks;
        runOneDay(hooks);
        bool stopped = false;
        for (const QString& stop : hooks.stops())
            stopped = stopped || stop.startsWith(extensions);
        EXPECT_EQ(stopped, !renewed) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_FALSE(club->extensionsOpen) << "read once";
    }
}

// On the day its league's regular season ends the manager is told whose contracts run out with the season: when
// he keeps the transactions the run stops on the list of expiring contracts naming them, and a letter lists them
// with links; when his assistant has them the letter says so and the run goes on.
TEST_F(ClubStopsTest, TheRegularSeasonsEndNamesTheExpiringContractsAndWhoRenewsThem)
{
    // One of his players is in the last year of his contract with the club.
    CPlayer* expiring = players(club).at(0);
    expiring->FranchiseId = club->id;
    expiring->Contracts.clear();
    expiring->AddContract();
    Contract& current = expiring->Contracts.last();
    current.TeamId = club->id;
    current.Status = CONTRACT_STATUS_CURRENT;
    current.Type = CONTRACT_TYPE_STANDARD;
    current.CurrentSeason = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        for (int kind = 0; kind < 2; ++kind)
            current.SetSalary(slot, kind, slot == 0 ? 900000 : -1);
    rules().MaxContractYearsOwn = std::max<int>(rules().MaxContractYearsOwn, 3);
    ASSERT_NE(club->GetMaxContractLength(expiring, true, true), 0);
    ASSERT_NE(expiring, nullptr);
    world.league->m_FreeAgencyDate = FixtureWorld::kToday.addMonths(2);
    const auto lettersTitled = [&](const QString& title, int from) {
        QList<const Message*> out;
        for (int i = from; i < db.m_lMessages.size(); ++i)
            if (const Message* m = db.m_lMessages.at(i); m && m->GetTitle() == title)
                out << m;
        return out;
    };
    struct Case {
        const char* who;
        bool assistant;
        const char* letterSays;
    };
    for (const Case& c : {Case{"the manager", false, "expiring contracts</a> list"},
                          Case{"the assistant", true, "handed the club's transactions to your assistant"}}) {
        SCOPED_TRACE(c.who);
        manager->aiTransactions = c.assistant;
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        const int before = db.m_lMessages.size();
        g_WorldState->current_date = FixtureWorld::kToday.addDays(-1);
        addGameToday(2, 3)->m_Date = FixtureWorld::kToday;  // the season's last regular game
        settings.sim_break = 255;
        RecordingHooks hooks;
        hooks.stopAfter = 3;
        progressWorld(PROGRESS_CONTINUE, hooks);
        const QList<const Message*> letters = lettersTitled(QStringLiteral("Expiring Contracts"), before);
        ASSERT_EQ(letters.size(), 1) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_TRUE(letters.first()->GetBody().contains(expiring->GetFullName()));
        EXPECT_TRUE(letters.first()->GetBody().contains(QLatin1String(c.letterSays)))
            << qPrintable(letters.first()->GetBody());
        bool stopped = false;
        for (const QString& stop : hooks.stops())
            if (stop.startsWith(QStringLiteral("Contract Extensions!|It's now possible to extend expiring contracts."))) {
                stopped = true;
                EXPECT_TRUE(stop.contains(expiring->GetFullName())) << qPrintable(stop);
            }
        EXPECT_EQ(stopped, !c.assistant) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_FALSE(club->extensionsOpen);
    }
}

TEST_F(ClubStopsTest, AReadyClubDoesNotStopTheRun)
{
    addGameToday(0, 1);
    RecordingHooks hooks;
    const ContinueRun run = runOneDay(hooks);
    EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
    EXPECT_TRUE(hooks.stops().isEmpty()) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
}

// ---- the season's last days

TEST_F(ClubStopsTest, AContinueFromMayStopsOnThirtiethOfJuneWithItsDialogOnce)
{
    g_WorldState->current_date = QDate(2021, 5, 25);
    g_WorldState->current_year = 2021;
    // The computer clubs, whose empty general manager's posts the day fills, would otherwise stop the run with
    // their trade proposals.
    world.rules->Trading = false;
    RecordingHooks hooks;
    const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
    EXPECT_EQ(g_WorldState->current_date, QDate(2021, 6, 30));
    EXPECT_EQ(run.daysSimulated, 36);
    EXPECT_EQ(hooks.calls.count(QStringLiteral("end of season %1").arg(world.league->m_iId)), 1);

    // The next run goes on from the last day of the season: the stop held once.
    RecordingHooks next;
    const ContinueRun again = runOneDay(next);
    EXPECT_EQ(again.daysSimulated, 1);
    EXPECT_EQ(g_WorldState->current_date, QDate(2021, 7, 1));
    EXPECT_FALSE(next.calls.contains(QStringLiteral("end of season %1").arg(world.league->m_iId)));
}

// Two human managers: the first to reach the last day sees his summary; the second, taking control on that day,
// is stopped at once for his own, and is not shown it twice.
TEST_F(ClubStopsTest, InAGameOfTwoManagersEachSeesHisOwnSeasonsSummaryOnce)
{
    g_WorldState->current_date = QDate(2021, 6, 28);
    g_WorldState->current_year = 2021;
    world.rules->Trading = false;
    CTeam* secondClub = world.teams.at(1);
    auto* second = new CPersonal;
    g_PersonalList.append(second);
    second->id = g_PersonalList.size() - 1;
    second->teamId = secondClub->id;
    second->humanManager = true;
    second->coachGames = false;
    second->mayBeDismissed = false;
    secondClub->generalManagerId = secondClub->headCoachId = second->id;
    secondClub->humanTeam = true;
    g_HumanManagerList.append(second);
    const int32_t first = g_CurrentManagerIndex;
    const QString summary = QStringLiteral("end of season %1").arg(world.league->m_iId);

    RecordingHooks firstRun;
    progressWorld(PROGRESS_CONTINUE, firstRun);
    ASSERT_EQ(g_WorldState->current_date, QDate(2021, 6, 30));
    EXPECT_EQ(firstRun.calls.count(summary), 1);

    g_CurrentManagerIndex = second->id;
    RecordingHooks secondRun;
    const ContinueRun run = progressWorld(PROGRESS_CONTINUE, secondRun);
    EXPECT_EQ(run.daysSimulated, 0) << "his summary waits on the last day";
    EXPECT_EQ(secondRun.calls.count(summary), 1) << qPrintable(secondRun.calls.join(QLatin1Char('\n')));

    // Seen once: his next run goes on into the new season.
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1);
    EXPECT_FALSE(again.calls.contains(summary));
    g_CurrentManagerIndex = first;
}

// Two human managers, the second not in control on the season's last day. Played on by the first into the new
// season, the second would take control only after it had changed and never see the summary of the season he managed
// nor spend its points: the world waits on that day, the first is told whose turn it is, and once the second has seen
// his summary the first goes on. A second manager who asked not to be disturbed, or who has no club, holds nothing up.
TEST_F(ClubStopsTest, TheSeasonsLastDayWaitsUntilEveryHumanManagerHasSeenHisSummary)
{
    struct Case {
        const char* what;
        bool doNotDisturb;
        bool hasClub;
        bool waits;
    };
    const Case cases[] = {
        {"a manager with a club", false, true, true},
        {"a manager who asked not to be disturbed", true, true, false},
        {"a manager without a club", false, false, false},
    };
    world.rules->Trading = false;
    const int32_t first = g_CurrentManagerIndex;
    const QString summary = QStringLiteral("end of season %1").arg(world.league->m_iId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_WorldState->current_date = QDate(2021, 6, 28);
        g_WorldState->current_year = 2021;
        manager->seasonSummaryYear = -1;
        clearManagerSeasonScores();
        CTeam* secondClub = world.teams.at(1);
        auto* second = new CPersonal;
        g_PersonalList.append(second);
        second->id = g_PersonalList.size() - 1;
        second->teamId = c.hasClub ? secondClub->id : -1;
        second->humanManager = true;
        second->doNotDisturb = c.doNotDisturb;
        second->coachGames = false;
        second->mayBeDismissed = false;
        const int32_t clubGm = secondClub->generalManagerId;
        const int32_t clubCoach = secondClub->headCoachId;
        if (c.hasClub) {
            secondClub->generalManagerId = secondClub->headCoachId = second->id;
            secondClub->humanTeam = true;
        }
        g_HumanManagerList.append(second);

        g_CurrentManagerIndex = first;
        RecordingHooks firstRun;
        progressWorld(PROGRESS_CONTINUE, firstRun);
        ASSERT_EQ(g_WorldState->current_date, QDate(2021, 6, 30));
        EXPECT_EQ(firstRun.calls.count(summary), 1);

        RecordingHooks firstAgain;
        const ContinueRun held = runOneDay(firstAgain);
        EXPECT_EQ(held.daysSimulated, c.waits ? 0 : 1);
        EXPECT_FALSE(firstAgain.calls.contains(summary)) << "his own summary is not shown twice";
        const QString told = QStringLiteral("Season Summary|%1 has not seen his summary of the season yet. The new season "
                                            "starts once he has taken control and seen it.")
                                 .arg(second->GetFullName());
        EXPECT_EQ(firstAgain.calls.contains(told), c.waits) << qPrintable(firstAgain.calls.join(QLatin1Char('\n')));
        if (c.waits) {
            g_CurrentManagerIndex = second->id;
            RecordingHooks secondRun;
            EXPECT_EQ(progressWorld(PROGRESS_CONTINUE, secondRun).daysSimulated, 0);
            EXPECT_EQ(secondRun.calls.count(summary), 1) << qPrintable(secondRun.calls.join(QLatin1Char('\n')));
            EXPECT_NE(managerSeasonScore(second->id), nullptr) << "the season's score and its points are his";

            g_CurrentManagerIndex = first;
            RecordingHooks onIntoJuly;
            EXPECT_EQ(runOneDay(onIntoJuly).daysSimulated, 1);
            EXPECT_FALSE(onIntoJuly.calls.contains(told));
        }

        // The next case starts without him.
        second->humanManager = false;
        second->teamId = -1;
        secondClub->generalManagerId = clubGm;
        secondClub->headCoachId = clubCoach;
        secondClub->humanTeam = false;
        g_HumanManagerList.removeAll(second);
    }
    g_CurrentManagerIndex = first;
}

TEST_F(ClubStopsTest, DoNotDisturbSkipsTheMailAndTheSeasonsEndButNotTheFailedChallenge)
{
    CHistChallenges challenge;
    challenge.last_season = 2021;
    settings.hist_challenge = &challenge;
    manager->doNotDisturb = true;
    manager->breakOnPersonalMessage = false;  // the club's letter reminder is a stop of its own
    g_WorldState->current_date = QDate(2021, 6, 27);
    g_WorldState->current_year = 2021;
    auto* letter = new Message;
    letter->delivery = DeliverToRecipient;
    letter->recipientId = manager->GetId();
    letter->action = -10;  // waits for an answer
    letter->date = g_WorldState->current_date;
    db.DeliverMessage(letter, 1);

    RecordingHooks hooks;
    const ContinueRun run = progressWorld(PROGRESS_SEASON, hooks);
    EXPECT_EQ(run.daysSimulated, 2);
    EXPECT_EQ(g_WorldState->current_date, QDate(2021, 6, 29));
    EXPECT_EQ(hooks.stops(),
              QStringList{QStringLiteral("Historical Challenge Failed|You have not fulfilled the hostorical challenge.")});

    // 29 and 30 June then pass: neither the letter nor the season's end stops a manager not to be disturbed.
    RecordingHooks later;
    later.stopAfter = 3;
    EXPECT_EQ(progressWorld(PROGRESS_SEASON, later).daysSimulated, 3);
    EXPECT_EQ(g_WorldState->current_date, QDate(2021, 7, 2));
    EXPECT_TRUE(later.stops().isEmpty()) << qPrintable(later.stops().join(QLatin1Char('\n')));
    settings.hist_challenge = nullptr;
}

// ---- the end of a career

TEST_F(ClubStopsTest, FirstOfJulyEndsAThirtyFiveYearCareerNeverAFifteenYearOne)
{
    struct Case {
        int years;
        bool ends;
    };
    for (const Case c : {Case{35, true}, Case{15, false}}) {
        SCOPED_TRACE(c.years);
        g_WorldState->current_date = QDate(2021, 7, 1);
        g_WorldState->current_year = 2021;
        manager->careerDrawYear = -1;
        qDeleteAll(manager->seasonRecords);
        manager->seasonRecords.clear();
        auto* first = new StaffSeasonRecord;
        first->year = uint16_t(2021 - c.years);
        manager->seasonRecords << first;

        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks);
        EXPECT_EQ(run.daysSimulated, c.ends ? 0 : 1);
        EXPECT_EQ(hooks.stops().contains(QStringLiteral("end of career")), c.ends);

        // The career is drawn once a year: a second run of the day goes on.
        if (c.ends) {
            RecordingHooks again;
            EXPECT_EQ(runOneDay(again).daysSimulated, 1);
            EXPECT_FALSE(again.stops().contains(QStringLiteral("end of career")));
        }
    }
}

TEST_F(ClubStopsTest, ACareerInItsDrawYearsIsDrawnOnceOnFirstOfJuly)
{
    g_WorldState->current_date = QDate(2021, 7, 1);
    g_WorldState->current_year = 2021;
    auto* first = new StaffSeasonRecord;
    first->year = 2021 - 25;  // a half chance
    manager->seasonRecords << first;
    int endings = 0;
    for (int run = 0; run < 6; ++run) {
        g_WorldState->current_date = QDate(2021, 7, 1);
        RecordingHooks hooks;
        runOneDay(hooks);
        endings += hooks.stops().count(QStringLiteral("end of career"));
    }
    EXPECT_LE(endings, 1);
    EXPECT_EQ(manager->careerDrawYear, 2021);
}

// ---- the national team

TEST_F(ClubStopsTest, TheNationalTeamsGameDayStopsEveryMode)
{
    auto* national = new CTeam;
    national->id = 0;
    national->teamType = TEAM_TYPE_NATIONAL;
    g_NationalTeamList << national;
    auto* tournament = new CTournament;
    tournament->m_iId = 0;
    tournament->m_iType = TOURNAMENT_FIRST_NATIONAL;
    tournament->m_iLeagueId = -1;
    g_TournamentList << tournament;
    auto* game = new Game;
    game->m_Date = g_WorldState->current_date;
    game->m_nHomeTeamId = 0;
    game->m_nAwayTeamId = 1;
    tournament->m_lGames << game;
    manager->nationalTeamId = 0;
    for (const int mode : {int(PROGRESS_CONTINUE), int(PROGRESS_WEEK), int(PROGRESS_YEAR), int(PROGRESS_DAY),
                           int(PROGRESS_SEASON), int(PROGRESS_TO_GAME), 5}) {
        SCOPED_TRACE(mode);
        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks, mode);
        EXPECT_EQ(run.daysSimulated, 0);
        EXPECT_EQ(hooks.calls.count(QStringLiteral("news")), 1) << "the stop opens the inbox, the end nothing more";
    }
    // Without the national team the same day is simulated.
    manager->nationalTeamId = -1;
    RecordingHooks hooks;
    EXPECT_EQ(runOneDay(hooks).daysSimulated, 1);
}

// ---- the club checks' table: each stops with its message and screen; the computer's repair does not stop

struct TableRow {
    const char* name;
    bool gameToday;
    std::function<void(ClubStopsTest&)> breakIt;
    QStringList stops;   // the screens and dialogs when the manager runs the club
    bool lines;          // the computer sets the lineups for the repair
    bool roster;         // the computer runs the roster for the repair
    std::function<bool(ClubStopsTest&)> repaired;  // the rule holds again after the repair
};

class ClubTableTest : public ClubStopsTest, public ::testing::WithParamInterface<int>
{
};

// What a manager who sets his own lines is told of them.
const QString kInjuredDressedToHim = QStringLiteral(
    "An injured player is dressed!<br><br>Scratch him on the roster screen, or continue and your assistant dresses a "
    "healthy player in his place.");
// ... with what his lines leave open, place by place.
QString checkLineupToHim(const QString& faults)
{
    return QStringLiteral("Please check your lineup!<br><br>") + faults +
           QStringLiteral("<br><br>Set them on the lines screen, or continue and your assistant fills in what is "
                          "missing, keeping the places and roles you set.");
}

const QList<TableRow>& tableRows()
{
    static const QList<TableRow> rows = {
        {"lineup size", true,
         [](ClubStopsTest& t) {
             for (CPlayer* p : t.players(t.club))
                 if (p->Position >= POSITION_LEFT_WING)
                     p->RosterStatus = 3;
         },
         {QStringLiteral("lineup"),
          QStringLiteral("Attention!|Not enough players to create a proper lineup. Please review your lineup.")},
         false, false, nullptr},
        {"injured player dressed", true,
         [](ClubStopsTest& t) {
             for (CPlayer* p : t.players(t.club, POSITION_CENTRE))
                 if (p->Dressed) {
                     p->InjuryId = 0;
                     p->InjuryDaysLeft = 10;
                     break;
                 }
         },
         {QStringLiteral("roster -1"), QStringLiteral("long Attention!|") + kInjuredDressedToHim}, true, false,
         [](ClubStopsTest& t) { return t.club->HasNoInjuredPlayerDressed(); }},
        {"active roster", false,
         [](ClubStopsTest& t) { t.rules().ActiveRoster = 20; },
         {QStringLiteral("roster -1"),
          QStringLiteral("long Attention!|Too many players on the Active Roster<br><br>Move players to the reserve list on "
                         "the roster screen, or continue and your assistant sets the active roster.")},
         false, false, nullptr},
        {"lines complete", true,
         [](ClubStopsTest& t) {
             for (CPlayer* p : t.players(t.club, POSITION_CENTRE))
                 t.club->RemoveFromLines(p->id);
         },
         {QStringLiteral("lineup"),
          // Every line lost its centre: those the game uses (the fixture's first two) are told, the special
          // units after them.
          QStringLiteral("long Attention!|Please check your lineup!<br><br>- Forward line 1 has an empty place<br>- "
                         "Forward line 2 has an empty place<br>- Power play 5 on 4, unit 1 has an empty place<br>*")},
         true, false, [](ClubStopsTest& t) { return !t.club->HasIncompleteLines(); }},
        {"second forward line without ice time", true,
         [](ClubStopsTest& t) {
             ASSERT_TRUE(t.club->IsLineupComplete());
             t.club->tacticSettings[CTeam::kFirstIceTimeTarget + TARGET_FORWARD_LINES + 1] = 0;
             ASSERT_FALSE(t.club->IsLineupComplete());
         },
         {QStringLiteral("lineup"),
          QStringLiteral("long Attention!|") +
              checkLineupToHim(QStringLiteral("- The first two forward lines and defence pairs need ice time"))},
         true, false, [](ClubStopsTest& t) { return t.club->IsLineupComplete(); }},
        {"cleared waivers", false, [](ClubStopsTest& t) { t.club->storedPlayerList4 << t.players(t.club).first(); },
         {QStringLiteral("roster -1"), QStringLiteral("roster limit 20 -1")}, false, true,
         [](ClubStopsTest& t) { return t.club->storedPlayerList4.isEmpty(); }},
        {"healthy player on the injury list", false,
         [](ClubStopsTest& t) { t.players(t.club).last()->RosterStatus = 1; },
         {QStringLiteral("roster -3"), QStringLiteral("Attention!|Healthy Player on Injury List of %1")},
         false, false, nullptr},
        {"contract maximum", false, [](ClubStopsTest& t) { t.rules().ContractMaximum = 20; },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|Contract Maximum limit exceeded")}, false, true,
         [](ClubStopsTest& t) { return t.club->HasContractRoom(0, false); }},
        {"protected list", false,
         [](ClubStopsTest& t) {
             // Three players whose rights alone the club holds, over a list of the 22 under contract.
             for (CPlayer* p : t.players(t.club))
                 p->SetLeagueRightsTeam(t.world.league->m_iId, t.club->id);
             for (int i = 0; i < 3; ++i) {
                 CPlayer* rights = t.world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 19);
                 rights->SetLeagueRightsTeam(t.world.league->m_iId, t.club->id);
             }
             t.rules().PlayerProtectedList = 22;
         },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|Too many players on the Protected List")}, false, true,
         [](ClubStopsTest& t) { return t.club->CountProtectedList() <= 22; }},
        {"salary cap", false,
         [](ClubStopsTest& t) {
             t.rules().SalaryCap = 1;
             t.club->capPenalties[0] = 1000000;
         },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|Your Payroll exceeds the Salary Cap")}, false, false,
         nullptr},
        {"salary floor", false, [](ClubStopsTest& t) { t.rules().SalaryFloor = 999999999; },
         {QStringLiteral("roster -1"), QStringLiteral("long Attention!|Your payroll is below the salary floor.*")},
         false, false, nullptr},
        {"prospects", false,
         [](ClubStopsTest& t) {
             t.rules().MinProspects = 30;
             t.rules().ProspectsAge = 18;
         },
         {QStringLiteral("roster -1"),
          QStringLiteral("Insufficient number of prospects!|You need a least 30 player(s) under the age of 18")},
         false, false, nullptr},
        {"captains", true, [](ClubStopsTest& t) { t.club->captain = -1; },
         {QStringLiteral("long Attention!|Please select your captains by right-clicking their names on the roster "
                         "screen.  You need to have one captain and two alternates.")},
         false, true, [](ClubStopsTest& t) { return t.club->captain >= 0; }},
    };
    return rows;
}

TEST_P(ClubTableTest, TheRuleStopsWithItsMessageAndScreen)
{
    const TableRow& row = tableRows().at(GetParam());
    SCOPED_TRACE(row.name);
    if (row.gameToday)
        addGameToday(0, 1);
    row.breakIt(*this);
    RecordingHooks hooks;
    const ContinueRun run = runOneDay(hooks);
    QStringList expected = row.stops;
    for (QString& text : expected)
        text = text.contains(QLatin1String("%1")) ? text.arg(club->GetFullName(-1)) : text;
    // A row's text that ends in '*' is the start of the stop's text, the rest the club's own figures.
    QStringList told = hooks.stops();
    for (int i = 0; i < expected.size() && i < told.size(); ++i)
        if (expected.at(i).endsWith(QLatin1Char('*')) && told.at(i).startsWith(expected.at(i).chopped(1)))
            told[i] = expected.at(i);
    EXPECT_EQ(run.daysSimulated, 0);
    EXPECT_EQ(told, expected) << qPrintable(told.join(QLatin1Char('\n')));
    EXPECT_EQ(g_CurrentTeam, club->id);
}

class ClubRepairTest : public ClubTableTest
{
};

TEST_P(ClubRepairTest, TheComputersRepairDoesNotStop)
{
    const TableRow& row = tableRows().at(GetParam());
    ASSERT_TRUE(row.repaired);
    SCOPED_TRACE(row.name);
    if (row.gameToday)
        addGameToday(0, 1);
    row.breakIt(*this);
    manager->aiLineups = row.lines;
    manager->aiRosterMoves = row.roster;
    RecordingHooks hooks;
    const ContinueRun run = runOneDay(hooks);
    EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(hooks.stops().isEmpty()) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(row.repaired(*this));
}

INSTANTIATE_TEST_SUITE_P(Rows, ClubTableTest, ::testing::Range(0, 13));

// The stops of a manager who sets his own lines and runs his own roster that he may mend in one step: each is told
// once a day; a second run of the day, when he has not mended it, goes on (the assistant mends what he can).
TEST_F(ClubStopsTest, TheLineupAndActiveRosterStopsAreToldOnceADayAndTheNextRunGoesOn)
{
    // The games' own injuries are news of another kind.
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    for (const char* name : {"injured player dressed", "active roster", "lines complete"}) {
        SCOPED_TRACE(name);
        const TableRow* row = nullptr;
        for (const TableRow& r : tableRows())
            if (QLatin1String(r.name) == QLatin1String(name))
                row = &r;
        ASSERT_NE(row, nullptr);
        if (row->gameToday)
            addGameToday(0, 1);
        row->breakIt(*this);
        RecordingHooks told;
        EXPECT_EQ(runOneDay(told).daysSimulated, 0);
        EXPECT_EQ(told.stops().size(), 2) << qPrintable(told.stops().join(QLatin1Char('\n')));
        RecordingHooks again;
        EXPECT_EQ(runOneDay(again).daysSimulated, 1) << qPrintable(again.stops().join(QLatin1Char('\n')));
        EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
        if (std::string(name) == "injured player dressed") {
            EXPECT_TRUE(club->HasNoInjuredPlayerDressed()) << "a healthy player took his place";
        }
        rules().ActiveRoster = 0;
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
    }
}

// His own lines without some tactical roles: the game day's stop names each player whose role is missing and opens
// the lines editor; the next run lets the assistant fill just those roles, every place and role he set kept.
TEST_F(ClubStopsTest, MissingRolesAreNamedAndTheAssistantFillsOnlyThem)
{
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    addGameToday(0, 1);
    ASSERT_TRUE(club->IsLineupComplete());
    CPlayer* centre = CPlayer::get(club->lines.lists[TeamLineSet::Forwards][1]);
    CPlayer* leftDefence = CPlayer::get(club->lines.lists[TeamLineSet::Defence][2]);
    ASSERT_TRUE(centre && leftDefence);
    club->lines.lists[TeamLineSet::ForwardOffensiveRoles][1] = -1;
    club->lines.lists[TeamLineSet::DefenceOffensiveRoles][2] = -1;
    club->lines.lists[TeamLineSet::DefenceDefensiveRoles][2] = -1;
    const TeamLineSet set = club->lines;

    RecordingHooks told;
    EXPECT_EQ(runOneDay(told).daysSimulated, 0);
    EXPECT_EQ(told.stops(),
              (QStringList{QStringLiteral("lineup"),
                           QStringLiteral("long Attention!|") +
                               checkLineupToHim(QStringLiteral("- %1 (Forward line 1 C) has no offensive role<br>- %2 "
                                                               "(Defence pair 2 LD) has no tactical roles")
                                                    .arg(centre->GetFullName(), leftDefence->GetFullName()))}));

    // He runs on without setting them: the day is played, with his places and the roles he set as they were.
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_GE(club->lines.lists[TeamLineSet::ForwardOffensiveRoles][1], 0);
    EXPECT_GE(club->lines.lists[TeamLineSet::DefenceOffensiveRoles][2], 0);
    EXPECT_GE(club->lines.lists[TeamLineSet::DefenceDefensiveRoles][2], 0);
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        for (int i = 0; i < set.lists[list].size(); ++i)
            if (set.lists[list].at(i) >= 0) {
                EXPECT_EQ(club->lines.lists[list].at(i), set.lists[list].at(i)) << "list " << list << " place " << i;
            }
}

// The roster moves are his assistant's, the lines his own: a move that takes a dressed player out of his lines
// leaves no place open on game day. The assistant dresses a stand-in and puts him in the place, without a stop,
// and the rest of the lines stay as he set them.
TEST_F(ClubStopsTest, TheAssistantWhoRunsTheRosterFillsThePlacesItsMovesEmptied)
{
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    manager->aiRosterMoves = true;
    addGameToday(0, 1);
    const int32_t backupId = club->lines.lists[TeamLineSet::Goalies][1];
    CPlayer* backup = CPlayer::get(backupId);
    CPlayer* winger = CPlayer::get(club->lines.lists[TeamLineSet::Forwards][3]);
    ASSERT_TRUE(backup && winger && backup->Dressed && winger->Dressed);
    // A third goalie and a spare winger wait undressed; the backup and the winger leave the club's lines (sent
    // down, as the assistant's moves do).
    CPlayer* spareGoalie = world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5);
    spareGoalie->Dressed = false;
    for (CPlayer* gone : {backup, winger}) {
        club->RemoveFromLines(gone->id);
        gone->Dressed = false;
        gone->RosterStatus = 3;
    }
    const TeamLineSet set = club->lines;
    ASSERT_TRUE(club->HasIncompleteLines());

    RecordingHooks hooks;
    EXPECT_EQ(runOneDay(hooks).daysSimulated, 1) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(hooks.stops().isEmpty()) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
    // The places stay filled for the game (the day's game may take a player out after it).
    const CPlayer* newBackup = CPlayer::get(club->lines.lists[TeamLineSet::Goalies][1]);
    ASSERT_NE(newBackup, nullptr) << "a backup goalie in the lines";
    EXPECT_TRUE(newBackup->Dressed);
    EXPECT_GE(club->lines.lists[TeamLineSet::Forwards][3], 0) << "the winger's place filled";
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        for (int i = 0; i < set.lists[list].size(); ++i)
            if (set.lists[list].at(i) >= 0 && list != TeamLineSet::Goalies) {
                EXPECT_EQ(club->lines.lists[list].at(i), set.lists[list].at(i)) << "list " << list << " place " << i;
            }
}

// His starting goalie out injured, a healthy goalie of his undressed: the second run of the day puts the healthy
// one in net in his place, so the club plays with a dressed goalie in the starter's slot.
TEST_F(ClubStopsTest, TheAssistantsMendingPutsAHealthyGoalieInNetForAnInjuredStarter)
{
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5);
    addGameToday(0, 1);
    CPlayer* starter = CPlayer::get(club->GetGoalieSlot(0));
    ASSERT_NE(starter, nullptr);
    ASSERT_TRUE(starter->Dressed);
    CPlayer* spare = nullptr;
    for (CPlayer* p : players(club, POSITION_GOALIE))
        if (!p->Dressed && p->RosterStatus == 0)
            spare = p;
    ASSERT_NE(spare, nullptr) << "a third goalie sits undressed";
    starter->InjuryId = 0;
    starter->InjuryDaysLeft = 20;

    RecordingHooks told;
    EXPECT_EQ(runOneDay(told).daysSimulated, 0);
    EXPECT_TRUE(told.stops().join(QLatin1Char('|')).contains(kInjuredDressedToHim))
        << qPrintable(told.stops().join(QLatin1Char('\n')));
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_FALSE(starter->Dressed);
    EXPECT_EQ(club->GetGoalieSlot(0), spare->id) << "the healthy goalie took the injured starter's place in net";
    int dressedGoalies = 0;
    for (CPlayer* p : players(club, POSITION_GOALIE))
        dressedGoalies += p->Dressed && p->IsGameAvailable();
    EXPECT_EQ(dressedGoalies, 2) << "two healthy goalies dressed";
    EXPECT_TRUE(spare->Dressed);
}

// Two of his dressed players out injured, one of them without a healthy player of his group to stand in (every
// undressed defenceman is hurt too): one stop names the day's reason; the run on dresses a stand-in where there is
// one, scratches the other and lets the assistant rebuild the lines, and the day is played without another stop.
TEST_F(ClubStopsTest, TwoInjuredDressedPlayersAreReportedOnceThenReplacedOrScratched)
{
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    addGameToday(0, 1);
    CPlayer* centre = nullptr;
    for (CPlayer* p : players(club, POSITION_CENTRE))
        if (p->Dressed && !centre)
            centre = p;
    CPlayer* defender = nullptr;
    for (CPlayer* p : players(club))
        if (p->Position <= POSITION_RIGHT_DEFENCE && p->Position != POSITION_GOALIE) {
            if (p->Dressed && !defender)
                defender = p;
            else if (!p->Dressed) {
                p->InjuryId = 0;
                p->InjuryDaysLeft = 30;
            }
        }
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(defender, nullptr);
    for (CPlayer* hurt : {centre, defender}) {
        hurt->InjuryId = 0;
        hurt->InjuryDaysLeft = 30;
    }

    RecordingHooks told;
    EXPECT_EQ(runOneDay(told).daysSimulated, 0);
    int injuredStops = 0;
    for (const QString& stop : told.stops())
        injuredStops += stop.contains(kInjuredDressedToHim) ? 1 : 0;
    EXPECT_EQ(injuredStops, 1) << qPrintable(told.stops().join(QLatin1Char('\n')));
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_FALSE(centre->Dressed);
    EXPECT_FALSE(defender->Dressed);
    EXPECT_TRUE(club->HasNoInjuredPlayerDressed());
}

// A run that stops for a letter waiting for his answer opens the inbox on that letter, where its answers are.
TEST_F(ClubStopsTest, AStopForALetterThatWaitsOpensTheInboxOnThatLetter)
{
    struct LetterHooks : RecordingHooks {
        void openLetter(int32_t messageId) override { letters << messageId; }
        QList<int32_t> letters;
    };
    PostNumbersNeededMessage(club, QStringLiteral("A player"));
    ASSERT_FALSE(db.m_lMessages.isEmpty());
    const int32_t letter = db.m_lMessages.last()->id;
    LetterHooks hooks;
    progressWorld(PROGRESS_MONTH, hooks);
    EXPECT_EQ(hooks.letters, QList<int32_t>{letter}) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
    EXPECT_TRUE(hooks.calls.contains(QStringLiteral("Attention!|You have unanswered mail that needs a response!")))
        << qPrintable(hooks.calls.join(QLatin1Char('\n')));
}

// The rows the computer repairs in this world: it has no players to sign for a short lineup, no club to take an
// active roster's surplus, no money to meet the salary rules, and the injury list is only ever the manager's.
std::vector<int> repairedRows()
{
    std::vector<int> rows;
    for (int i = 0; i < tableRows().size(); ++i)
        if (tableRows().at(i).repaired)
            rows.push_back(i);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, ClubRepairTest, ::testing::ValuesIn(repairedRows()));

// His lines and roster moves are his assistant's, and a goalie of his is hurt for a few days. His roster check
// cannot recall the organisation's spare goalie (he is paid less than the league's minimum salary, as a club at its
// cap cannot recall one either), so the assistant calls him up in an emergency from the farm club's reserve list,
// and never one of the farm club's own goalies, whom the club neither counts nor dresses. Every
// game day the club dresses two fit goalies within its active-roster limit, and once the regular is fit the
// stand-in goes back to the farm club: with a limit from the injury list the hurt goalie goes to, without one from
// the active roster he stayed on.
class GoalieStandInDays : public ClubStopsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GoalieStandInDays, TheOrganisationsSpareStandsInAndGoesBackWhenTheRegularIsFit)
{
    const bool rosterLimit = GetParam();
    manager->breakOnInjury = manager->breakOnDayToDayInjury = manager->breakOnInjuryListReturn = false;
    manager->aiLineups = manager->aiRosterMoves = true;
    CLeague* farmLeague = world.addLeague(1);
    farmLeague->m_bPlayable = true;
    farmLeague->m_nSeasonPhase = SEASON_REGULAR;
    CTeam* farm = world.teams.last();
    farm->parentTeams[0] = club->id;
    // The farm club's own goalies are the better ones; the organisation's spare waits on its reserve list.
    for (int i = 0; i < 2; ++i)
        world.addFictionalPlayer(farm, 0, POSITION_GOALIE, 7, 27);
    CPlayer* spare = world.addFictionalPlayer(farm, 0, POSITION_GOALIE, 3, 27);
    farm->franchiseRoster.removeOne(spare);
    farm->RemoveFromRosterLists(spare);
    spare->FranchiseId = club->id;
    club->franchiseRoster.append(spare);
    spare->RosterStatus = 3;
    rules().ActiveRoster = rosterLimit ? club->GetActiveRosterCount() : 0;
    rules().InjuryCounter = 2;
    rules().MinimumSalary = 1;
    const QDate first = g_WorldState->current_date;
    for (int day = 0; day < 6; ++day) {
        Game* game = addGameToday(day % 2 == 0 ? 0 : 2, day % 2 == 0 ? 2 : 0);
        game->m_Date = first.addDays(day);
    }
    CPlayer* hurt = CPlayer::get(club->GetGoalieSlot(1));
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryId = 0;
    hurt->InjuryStage = 5;
    hurt->InjuryDaysLeft = 3;
    hurt->InjuryRecovering = false;

    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        if (day == 2) {
            // Fit again, as the injury's last day leaves him.
            hurt->InjuryId = -1;
            hurt->InjuryDaysLeft = 0;
            hurt->InjuryStage = 0;
        }
        const int32_t spareClub = spare->teamId;
        RecordingHooks hooks;
        ASSERT_EQ(runOneDay(hooks).daysSimulated, 1) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
        int dressedGoalies = 0;
        int activeGoalies = 0;
        for (const CPlayer* p : players(club, POSITION_GOALIE)) {
            EXPECT_NE(p->FranchiseId, farm->id) << "a farm club's own goalie " << p->id << " plays for the club";
            activeGoalies += p->RosterStatus == 0;
            dressedGoalies += p->RosterStatus == 0 && p->Dressed && p->IsGameAvailable();
        }
        // The day the stand-in goes back, after its game, leaves the lines to the next game's preparation.
        if (spare->teamId == spareClub) {
            EXPECT_EQ(dressedGoalies, 2) << "two fit goalies dressed for the game";
        }
        if (rosterLimit) {
            EXPECT_LE(club->GetActiveRosterCount(), rules().ActiveRoster);
        }
        if (day < 2) {
            EXPECT_EQ(spare->teamId, club->id) << "the organisation's spare stands in";
            EXPECT_EQ(spare->RosterStatus, 0);
        }
        if (day == 5) {
            EXPECT_EQ(spare->teamId, farm->id) << "the stand-in went back to the farm club";
            EXPECT_EQ(hurt->teamId, club->id);
            EXPECT_EQ(hurt->RosterStatus, 0) << "the regular is back on the active roster";
            EXPECT_EQ(activeGoalies, 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutARosterLimit, GoalieStandInDays, ::testing::Bool());

TEST_F(ClubStopsTest, AFailedRepairStopsForTheManagersClubNotForHisFarmClub)
{
    // The farm club plays in a league of its own rules. A cap penalty above the salary cap is beyond any roster
    // check: the computer's repair fails whatever it does.
    CLeague* farmLeague = world.addLeague(2);
    farmLeague->m_bPlayable = true;
    farmLeague->m_nSeasonPhase = SEASON_REGULAR;
    CTeam* farm = world.teams.last();
    farm->parentTeams[0] = club->id;
    farm->humanTeam = true;
    LeagueRules* farmRules = LeagueRules::get(farmLeague->m_nRulesIndex);
    ASSERT_NE(farmRules, nullptr);
    ASSERT_NE(farmRules, world.rules);
    manager->aiRosterMoves = true;
    ASSERT_TRUE(farm->IsAiControlled(1));
    ASSERT_EQ(club->GetFarmTeams(false), QList<CTeam*>{farm});
    ASSERT_FALSE(farm->capPenalties.isEmpty());
    farmRules->SalaryCap = 1;
    farm->capPenalties[0] = 1000000;

    struct Case {
        const char* name;
        bool ownClubBreaks;
    };
    for (const Case c : {Case{"the farm club", false}, Case{"the manager's club", true}}) {
        SCOPED_TRACE(c.name);
        rules().SalaryCap = c.ownClubBreaks ? 1 : 0;
        club->capPenalties[0] = c.ownClubBreaks ? 1000000 : 0;
        RecordingHooks hooks;
        EXPECT_EQ(runOneDay(hooks).daysSimulated, c.ownClubBreaks ? 0 : 1);
        EXPECT_LT(farm->GetSalaryCapSpare(false), 0) << "the farm's repair fails";
        EXPECT_EQ(hooks.stops(),
                  c.ownClubBreaks ? (QStringList{QStringLiteral("roster -1"),
                                                 QStringLiteral("Attention!|Your Payroll exceeds the Salary Cap")})
                                  : QStringList());
    }
}

// "Next Month" for a manager who sets his own lines, with one of his dressed players out injured and a game every
// other day: the run stops once on the day with its reason; run on without mending it, the assistant dresses a
// healthy player in his place and the month runs to its end, however the games' own injuries stop it on the way.
TEST_F(ClubStopsTest, NextMonthWithHisOwnLinesStopsOnceForAnInjuredPlayerDressedAndRunsOnToTheMonthsEnd)
{
    const QDate today = g_WorldState->current_date;
    const QDate target = continueTargetDate(PROGRESS_MONTH, today, false, QDate());
    for (QDate day = today; day < target; day = day.addDays(2)) {
        Game* game = addGameToday(0, 1 + (day.day() % 3));
        game->m_Date = day;
    }
    CPlayer* hurt = nullptr;
    for (CPlayer* p : players(club, POSITION_CENTRE))
        if (p->Dressed && !hurt)
            hurt = p;
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryId = 0;
    hurt->InjuryDaysLeft = 40;
    ASSERT_FALSE(club->HasNoInjuredPlayerDressed());

    QStringList told;  // every stop's messages, by day
    QString previous;
    int runs = 0;
    while (g_WorldState->current_date < target && runs < 12) {
        ++runs;
        RecordingHooks hooks;
        const ContinueRun run = progressWorld(PROGRESS_MONTH, hooks);
        const QString stop = g_WorldState->current_date.toString(Qt::ISODate) + QLatin1Char(' ') +
                             hooks.stops().join(QLatin1Char('|'));
        told << stop;
        if (run.daysSimulated == 0) {
            EXPECT_NE(stop, previous) << "the same stop twice on one day: " << qPrintable(told.join(QLatin1Char('\n')));
        }
        previous = stop;
    }
    EXPECT_EQ(g_WorldState->current_date, target) << qPrintable(told.join(QLatin1Char('\n')));
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().contains(kInjuredDressedToHim)) << qPrintable(told.first());
    EXPECT_FALSE(hurt->Dressed) << "his stand-in took his place";
    EXPECT_LE(runs, 6) << qPrintable(told.join(QLatin1Char('\n')));
}

TEST_F(ClubStopsTest, TwoWaiverClaimsOnOneDayGiveTwoDialogs)
{
    CTeam* farm = makeFarm();
    // The manager runs his farm club's roster too.
    manager->delegation = {uint16_t(farm->id)};
    for (int task = 1; task < CPersonal::kDelegationRowLength; ++task)
        manager->delegation << 1;
    ASSERT_FALSE(farm->IsAiControlled(1));
    CPlayer* lost = players(club).first();
    CPlayer* farmLost = players(farm).first();
    club->waiverClaimedPlayer = lost->id;
    farm->waiverClaimedPlayer = farmLost->id;
    lost->FranchiseId = world.teams.at(2)->id;
    farmLost->FranchiseId = world.teams.at(3)->id;

    RecordingHooks hooks;
    EXPECT_EQ(runOneDay(hooks).daysSimulated, 0);
    EXPECT_EQ(hooks.stops(),
              (QStringList{QStringLiteral("roster -1"),
                           QStringLiteral("Waiver!|%1 is claimed by the %2")
                               .arg(lost->GetFullName(), world.teams.at(2)->GetFullName(-1)),
                           QStringLiteral("roster -1"),
                           QStringLiteral("Waiver!|%1 is claimed by the %2")
                               .arg(farmLost->GetFullName(), world.teams.at(3)->GetFullName(-1))}));
    EXPECT_EQ(club->waiverClaimedPlayer, -1);
    EXPECT_EQ(farm->waiverClaimedPlayer, -1);
}

// ---- injuries

TEST_F(ClubStopsTest, TheInjuryFilterOfAWeekStopsForSevenDaysOutNotForSix)
{
    manager->breakOnInjury = true;
    manager->injuryFilter = 3;  // "Out for at least 1 week"
    CPlayer* player = players(club).first();
    for (const int days : {6, 7}) {
        SCOPED_TRACE(days);
        player->InjuryId = 0;
        player->InjuryDaysLeft = uint16_t(days);
        player->Dressed = false;
        club->RemoveFromLines(player->id);
        club->injuredPlayerToReport = player->id;
        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks);
        const bool stops = days == 7;
        EXPECT_EQ(run.daysSimulated, stops ? 0 : 1);
        EXPECT_EQ(hooks.stops(),
                  stops ? (QStringList{QStringLiteral("lineup"),
                                       QStringLiteral("Attention!|%1 is injured! Please check your lineup.")
                                           .arg(player->GetFullName())})
                        : QStringList());
        if (stops) {
            EXPECT_EQ(club->injuredPlayerToReport, -1) << "told once";
        }
    }
}

TEST(InjuryFilters, DayToDayFiltersFiveAndSixNeverStop)
{
    CPlayer player;
    player.InjuryId = 0;
    player.InjuryRecovering = true;
    for (uint16_t level = 0; level <= 6; ++level) {
        player.InjuryStage = level;
        EXPECT_TRUE(dayToDayStopsAutoPlay(player, 0)) << level;
        EXPECT_FALSE(dayToDayStopsAutoPlay(player, 5)) << level;
        EXPECT_FALSE(dayToDayStopsAutoPlay(player, 6)) << level;
        for (int filter = 1; filter <= 4; ++filter)
            EXPECT_EQ(dayToDayStopsAutoPlay(player, filter), level == filter) << level << " " << filter;
    }
    player.InjuryId = -1;
    EXPECT_FALSE(dayToDayStopsAutoPlay(player, 0)) << "a healthy player is never reported";
    EXPECT_FALSE(injuryStopsAutoPlay(player, 0));
}

TEST_F(ClubStopsTest, ADayToDayInjuryStopsThroughTheDriverUnderItsFilter)
{
    manager->breakOnDayToDayInjury = true;
    manager->breakOnInjury = false;  // else every injury is told as one first
    CPlayer* player = players(club).first();
    player->InjuryId = 0;
    player->InjuryRecovering = true;
    player->InjuryStage = 2;
    for (const int filter : {5, 6, 2}) {
        SCOPED_TRACE(filter);
        manager->dayToDayFilter = filter;
        club->injuredPlayerToReport = player->id;
        g_WorldState->current_date = FixtureWorld::kToday;
        RecordingHooks hooks;
        EXPECT_EQ(runOneDay(hooks).daysSimulated, filter == 2 ? 0 : 1);
        EXPECT_EQ(hooks.stops().contains(
                      QStringLiteral("Attention!|%1 has a day-to-day injury! Please check your lineup.")
                          .arg(player->GetFullName())),
                  filter == 2);
    }
}

// An injury to a player of his first line, with no game today: the stop follows who sets the lines. A manager who
// sets his own is stopped on the lineup; when the assistant sets them, he takes the injured player out of the lines
// that day and the run goes on without a stop, whether the injury or the day-to-day break is the one asked for.
TEST_F(ClubStopsTest, TheInjuryStopFollowsWhoSetsTheLines)
{
    struct Case {
        const char* name;
        bool assistantLines;
        bool dayToDay;
    };
    for (const Case c : {Case{"his own lines", false, false}, Case{"the assistant's lines", true, false},
                         Case{"the assistant's lines, a day-to-day break", true, true}}) {
        SCOPED_TRACE(c.name);
        g_WorldState->current_date = FixtureWorld::kToday;
        manager->aiLineups = c.assistantLines;
        manager->breakOnInjury = !c.dayToDay;
        manager->breakOnDayToDayInjury = c.dayToDay;
        manager->injuryFilter = 0;
        manager->dayToDayFilter = 0;
        for (CTeam* team : world.teams)
            team->KiPrepareLineup();
        CPlayer* hurt = CPlayer::get(club->GetForwardSlot(0));
        ASSERT_NE(hurt, nullptr);
        ASSERT_TRUE(hurt->Dressed);
        hurt->InjuryId = 0;
        hurt->InjuryDaysLeft = c.dayToDay ? 0 : 20;
        hurt->InjuryRecovering = c.dayToDay;
        hurt->InjuryStage = c.dayToDay ? 2 : 0;
        club->injuredPlayerToReport = hurt->id;

        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks);
        if (!c.assistantLines) {
            EXPECT_EQ(run.daysSimulated, 0);
            EXPECT_EQ(hooks.stops(), (QStringList{QStringLiteral("lineup"),
                                                  QStringLiteral("Attention!|%1 is injured! Please check your lineup.")
                                                      .arg(hurt->GetFullName())}));
        } else {
            EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
            EXPECT_TRUE(hooks.stops().isEmpty()) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
            if (!c.dayToDay) {
                EXPECT_FALSE(hurt->Dressed) << "the assistant scratched him the day he was hurt";
                EXPECT_EQ(hurt->GetLineNumber(), 99) << "he left the lines";
                EXPECT_TRUE(club->HasNoInjuredPlayerDressed());
            }
        }
        EXPECT_EQ(club->injuredPlayerToReport, -1) << "the injury is dealt with once";
        hurt->InjuryId = -1;
        hurt->InjuryDaysLeft = 0;
        hurt->InjuryRecovering = false;
    }
}

// ---- the club's news: each stops once with its screen and message

TEST_F(ClubStopsTest, TheClubsNewsStopsOnceWithItsScreenAndMessage)
{
    CTeam* other = world.teams.at(2);
    CPlayer* player = players(club).first();
    struct Case {
        const char* name;
        int mode;
        std::function<void()> tell;
        QStringList stops;
    };
    const QString full = player->GetFullName();
    const QString shortName = player->GetShortName();
    const QDate freeAgencyBefore = world.league->m_FreeAgencyDate;
    const Case cases[] = {
        {"contract extensions", PROGRESS_DAY,
         [&] {
             club->extensionsOpen = true;
             club->expiringContracts = {player->id};  // a contract left to extend
             // Free agency a year ahead: the stop does not yet list the contracts that end.
             world.league->m_FreeAgencyDate = FixtureWorld::kToday.addYears(2);
         },
         {QStringLiteral("free agents"), QStringLiteral("Contract Extensions!|It's now possible to extend expiring contracts.")}},
        {"ready to return", PROGRESS_DAY,
         [&] {
             // Still on the injury list (his stay not quite over, so the list's own check holds back).
             player->RosterStatus = 1;
             player->InjuredReserveDaysLeft = 2;
             manager->breakOnInjuryListReturn = true;
             club->returnedPlayerToReport = player->id;
         },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|%1 is ready to return from the injury list!").arg(full)}},
        {"returned, the computer running the roster", PROGRESS_DAY,
         [&] {
             manager->breakOnInjuryListReturn = true;
             manager->aiRosterMoves = true;
             club->returnedPlayerToReport = player->id;
         },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|%1 has returned from the injury list!").arg(full)}},
        {"a letter, in a week run", PROGRESS_WEEK,
         [&] {
             manager->breakOnPersonalMessage = true;
             club->unreadMessageFlag = true;
         },
         {QStringLiteral("long Attention!|You have some unread messages. <br> <br> If you don't want to receive these "
                         "reminders, you can unselect the 'Exit Auto-Play...' options for them in the Manager "
                         "Options menu.")}},
        {"a letter, in a plain continue", PROGRESS_CONTINUE,
         [&] {
             manager->breakOnPersonalMessage = true;
             club->unreadMessageFlag = true;
         },
         {}},
        {"a trade offer", PROGRESS_WEEK,
         [&] {
             manager->breakOnTradeProposal = true;
             club->tradeOfferFlag = true;
         },
         {QStringLiteral("Attention!|You have received a trade offer. Please check your inbox!")}},
        {"called up", PROGRESS_DAY,
         [&] {
             player->FranchiseId = other->id;
             club->calledUpPlayer = player->id;
         },
         {QStringLiteral("roster -1"),
          QStringLiteral("Attention!|%1 was called up to %2! Please check your roster.").arg(shortName, other->GetName())}},
        {"sent down", PROGRESS_DAY,
         [&] {
             player->FranchiseId = other->id;
             club->sentDownPlayer = player->id;
         },
         {QStringLiteral("roster -1"),
          QStringLiteral("Attention!|%1 has sent down %2! Please check your roster.").arg(other->GetName(), shortName)}},
        {"released", PROGRESS_DAY, [&] { club->releasedPlayer = player->id; },
         {QStringLiteral("roster -1"), QStringLiteral("Attention!|%1 has been released! Please check your roster.").arg(shortName)}},
        {"expansion protection", PROGRESS_DAY,
         [&] {
             addLeagueEvent(events, g_WorldState->current_date, 7, world.league->m_iId, QStringLiteral("Protection"), -1);
         },
         {QStringLiteral("protect"), QStringLiteral("Expansion Draft!|Please select the players you want to protect.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_WorldState->current_date = FixtureWorld::kToday;
        world.league->m_FreeAgencyDate = freeAgencyBefore;
        manager->breakOnInjuryListReturn = manager->breakOnPersonalMessage = manager->breakOnTradeProposal = false;
        manager->aiRosterMoves = false;
        player->FranchiseId = club->id;
        player->RosterStatus = 0;
        player->InjuredReserveDaysLeft = 0;
        c.tell();
        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks, c.mode);
        EXPECT_EQ(run.daysSimulated, 0) << "the news stops before the day";
        EXPECT_EQ(hooks.stops(), c.stops) << qPrintable(hooks.stops().join(QLatin1Char('#')));
        if (c.mode != PROGRESS_CONTINUE) {
            EXPECT_EQ(hooks.calls.count(QStringLiteral("news")), c.stops.size() == 1 ? 1 : 0);
        }
        // Told once: the next run goes on.
        RecordingHooks again;
        EXPECT_EQ(runOneDay(again, c.mode).daysSimulated, 1);
        EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
        qDeleteAll(events);
        events.clear();
    }
}

TEST_F(ClubStopsTest, APlayerAlreadyTakenOffTheInjuryListIsNotReportedReadyToReturn)
{
    // The day's pass found him ready; the manager put him back on the active roster before running on.
    CPlayer* player = players(club).first();
    manager->breakOnInjuryListReturn = true;
    club->returnedPlayerToReport = player->id;
    ASSERT_EQ(player->RosterStatus, 0);
    RecordingHooks hooks;
    EXPECT_EQ(runOneDay(hooks, PROGRESS_DAY).daysSimulated, 1);
    EXPECT_TRUE(hooks.stops().isEmpty()) << qPrintable(hooks.stops().join(QLatin1Char('\n')));
    EXPECT_EQ(club->returnedPlayerToReport, -1);
}

TEST_F(ClubStopsTest, AReleasedManagerIsToldBeforeTheNextDay)
{
    RecordingHooks hooks;
    hooks.afterDay = [&](int days) {
        if (days == 1)
            manager->stopSimulation = 2;  // his club lets him go during the day
    };
    hooks.stopAfter = 3;
    const ContinueRun run = progressWorld(PROGRESS_DAY, hooks);
    EXPECT_EQ(run.daysSimulated, 1);
    EXPECT_EQ(hooks.stops(), QStringList{QStringLiteral("Attention!|You have been released!")});
    EXPECT_EQ(manager->stopSimulation, 0);
}

// The dismissal itself takes his club from him: the club checks no longer find him, and the run must still stop
// on the day after with the news and tell him once.
TEST_F(ClubStopsTest, AManagerHisClubDismissesIsToldOnceAndTheRunEnds)
{
    manager->mayBeDismissed = true;
    RecordingHooks hooks;
    hooks.afterDay = [&](int days) {
        if (days == 1)
            club->FireGeneralManager();
    };
    hooks.stopAfter = 5;
    const ContinueRun run = progressWorld(PROGRESS_DAY, hooks);
    ASSERT_EQ(manager->GetTeamId(), -1) << "the club let him go";
    EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
    EXPECT_EQ(hooks.stops(), QStringList{QStringLiteral("Attention!|You have been released!")});
    EXPECT_EQ(hooks.calls.count(QStringLiteral("news")), 1);
    EXPECT_EQ(manager->stopSimulation, 0);
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1);
    EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
}

// His contract runs out at the change of season and was not renewed: the club lets him go on the first day of the
// summer and the run stops on the next day, once, to tell him; one more season on his contract keeps him on.
TEST_F(ClubStopsTest, AManagersContractRunningOutAtTheChangeOfSeasonStopsTheRunToTellHim)
{
    struct Case {
        uint16_t years;
        bool leaves;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.years);
        g_WorldState->current_date = QDate(2021, 7, 1);
        g_WorldState->current_year = 2020;
        world.league->m_FreeAgencyDate = QDate(2021, 7, 1);
        world.rules->Trading = false;
        settings.sim_break = settings.offseason_sim_break = 255;  // the summer's letters do not end a plain continue
        manager->job = JOB_GM_HEAD_COACH;
        manager->teamId = club->id;
        club->generalManagerId = club->headCoachId = manager->id;
        club->humanTeam = true;
        manager->contractYears = c.years;

        RecordingHooks hooks;
        hooks.stopAfter = 3;
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        if (!c.leaves) {
            EXPECT_EQ(manager->GetTeamId(), club->id);
            EXPECT_EQ(run.daysSimulated, 3);
            EXPECT_FALSE(hooks.stops().contains(QStringLiteral("Attention!|You have been released!")));
            continue;
        }
        ASSERT_EQ(manager->GetTeamId(), -1) << "his contract ran out";
        EXPECT_FALSE(club->humanTeam);
        EXPECT_EQ(run.daysSimulated, 1) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_EQ(hooks.stops(), QStringList{QStringLiteral("Attention!|You have been released!")});
        RecordingHooks again;
        EXPECT_EQ(runOneDay(again).daysSimulated, 1) << "told once";
        EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
    }
}

// Played a day at a time, the day of the dismissal ends the run on its own: the next run tells him before its day.
TEST_F(ClubStopsTest, AManagerDismissedOnADayPlayedAloneIsToldByTheNextRun)
{
    manager->mayBeDismissed = true;
    settings.day_by_day = true;
    settings.sim_break = 255;  // the dismissal's letter does not end a plain continue by itself
    RecordingHooks day;
    day.afterDay = [&](int) { club->FireGeneralManager(); };
    ASSERT_EQ(progressWorld(PROGRESS_CONTINUE, day).daysSimulated, 1);
    ASSERT_EQ(manager->GetTeamId(), -1) << "the club let him go";
    EXPECT_TRUE(day.stops().isEmpty()) << "the day was the run's target";

    RecordingHooks next;
    EXPECT_EQ(progressWorld(PROGRESS_CONTINUE, next).daysSimulated, 0);
    EXPECT_EQ(next.stops(), QStringList{QStringLiteral("Attention!|You have been released!")});
    RecordingHooks after;
    EXPECT_EQ(progressWorld(PROGRESS_CONTINUE, after).daysSimulated, 1) << "told once";
}

// ---- the calendar stops the manager cannot clear: once a day each

TEST_F(ClubStopsTest, TheCalendarStopsHoldOneRunOfTheDay)
{
    auto* initial = new Draft;
    initial->m_iId = 0;
    initial->m_bInitialDraft = true;
    initial->m_Date = g_WorldState->current_date.addDays(30);
    auto* entry = new Draft;
    entry->m_iId = 1;
    entry->m_Date = g_WorldState->current_date.addDays(2);
    entry->m_nRounds = 2;
    g_DraftList << initial << entry;
    world.league->m_iInitialDraftIndex = 0;
    world.league->m_iDraftIndex = 1;
    const QDate today = g_WorldState->current_date;
    addLeagueEvent(events, today, 39, world.league->m_iId, QStringLiteral("Player releases"), -1);
    addLeagueEvent(events, today.addDays(1), 9, world.league->m_iId, QStringLiteral("Initial draft"), -1);

    struct Step {
        QDate date;
        QStringList stops;
    };
    const QString abbreviation = world.league->GetAbbreviation();
    const Step steps[] = {
        {today, {QStringLiteral("release"), QStringLiteral("Release Players!|Please select the players you want to release.")}},
        {today, {}},
        {today.addDays(1),
         {QStringLiteral("draft"), QStringLiteral("Initial Draft!|The Initial Draft is today. Please finish the draft.")}},
        {today.addDays(1), {}},
        {today.addDays(2),
         {QStringLiteral("draft"), QStringLiteral("Attention!|It's draft day in the %1. Please finish the draft.").arg(abbreviation)}},
        {today.addDays(2), {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(qPrintable(step.date.toString(Qt::ISODate)));
        ASSERT_EQ(g_WorldState->current_date, step.date);
        RecordingHooks hooks;
        const ContinueRun run = runOneDay(hooks);
        EXPECT_EQ(hooks.stops(), step.stops);
        EXPECT_EQ(run.daysSimulated, step.stops.isEmpty() ? 1 : 0);
    }
    EXPECT_EQ(g_SelectedDraftId, 1);

    // With the computer drafting for the club, the draft day passes without a stop.
    g_WorldState->current_date = today.addDays(2);
    manager->aiDraft = true;
    manager->eventStopsShown = 0;
    // The day he left the draft open ended it with the computer's picks and its letter; he has read it.
    club->unreadMessageFlag = false;
    RecordingHooks computer;
    EXPECT_EQ(runOneDay(computer).daysSimulated, 1);
    EXPECT_TRUE(computer.stops().isEmpty());
}

// The initial or expansion draft's day with a pick of his club still to come waits for him run after run: the day's
// end would make his picks for him. Once his picks are made, the day runs on and the computer finishes the draft.
class DraftDayStops : public ClubStopsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DraftDayStops, TheDayWaitsWhileAPickOfHisClubIsToComeAndRunsOnOnceItIsMade)
{
    const bool expansion = GetParam();
    auto* draft = new Draft;
    draft->m_iId = 0;
    draft->m_Date = g_WorldState->current_date;
    draft->m_nRounds = 1;
    draft->m_nPicksPerRound = uint16_t(world.teams.size());
    // Another club picks first, his club second.
    draft->m_vOrder << world.teams.at(1)->id << club->id;
    for (int i = 2; i < world.teams.size(); ++i)
        draft->m_vOrder << world.teams.at(i)->id;
    g_DraftList << draft;
    if (expansion) {
        draft->m_bExpansionDraft = true;
        draft->m_iExpansionLeagueId = world.league->m_iId;
        draft->m_nSeasonYear = uint16_t(g_WorldState->current_date.year());
    } else {
        draft->m_bInitialDraft = true;
        world.league->m_iInitialDraftIndex = 0;
    }
    addLeagueEvent(events, g_WorldState->current_date, expansion ? 8 : 9, world.league->m_iId,
                   QStringLiteral("The draft"), -1);
    const QString told = expansion
                             ? QStringLiteral("Expansion Draft!|The Expansion Draft is today. Please finish the draft.")
                             : QStringLiteral("Initial Draft!|The Initial Draft is today. Please finish the draft.");
    const QDate day = g_WorldState->current_date;
    for (const char* run : {"the first run of the day", "a second run, his pick still to come"}) {
        SCOPED_TRACE(run);
        RecordingHooks hooks;
        EXPECT_EQ(runOneDay(hooks).daysSimulated, 0);
        // The run ends on the draft's page, not on the simulation screen.
        EXPECT_EQ(hooks.stops(), (QStringList{QStringLiteral("draft"), told}));
        EXPECT_EQ(g_WorldState->current_date, day);
        EXPECT_FALSE(draft->m_bFinished);
        EXPECT_EQ(draft->m_nPick, 0);
    }
    EXPECT_EQ(g_SelectedDraftId, 0);

    // His pick is made (the draft screen moved past his slot): told already, the day runs on and the draft ends.
    draft->m_nPick = 2;
    RecordingHooks after;
    EXPECT_EQ(runOneDay(after).daysSimulated, 1);
    EXPECT_TRUE(after.stops().isEmpty()) << qPrintable(after.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(draft->m_bFinished);
}

INSTANTIATE_TEST_SUITE_P(InitialAndExpansion, DraftDayStops, ::testing::Bool());

}  // namespace

// A payroll under the salary floor stops the run with the figures and the ways to reach the floor, the money his
// open offers hold among them; told once, the next run of the day plays the day, and the next day tells him again.
TEST_F(ClubStopsTest, APayrollUnderTheFloorIsToldWithItsFiguresOnceADay)
{
    const int32_t payroll = club->GetPayroll(true, true, false);
    rules().SalaryFloor = payroll + 940000;
    club->offeredMoneySum = 1440000;
    const QString held = moneyToString(1440000);

    RecordingHooks first;
    EXPECT_EQ(runOneDay(first).daysSimulated, 0);
    ASSERT_EQ(first.stops().size(), 2) << qPrintable(first.stops().join(QLatin1Char('\n')));
    const QString text = first.stops().at(1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("long Attention!|Your payroll is below the salary floor.")));
    for (const QString& figure : {moneyToString(payroll), moneyToString(rules().SalaryFloor), moneyToString(940000),
                                  held, moneyToString(club->GetAvailableMoneyFas(true))})
        EXPECT_TRUE(text.contains(figure)) << qPrintable(figure + QStringLiteral(" in ") + text);
    EXPECT_TRUE(text.contains(QStringLiteral("Sign free agents")));
    EXPECT_TRUE(text.contains(QStringLiteral("held for your open contract offers")));

    const QDate today = g_WorldState->current_date;
    RecordingHooks again;
    EXPECT_EQ(runOneDay(again).daysSimulated, 1) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_TRUE(again.stops().isEmpty()) << qPrintable(again.stops().join(QLatin1Char('\n')));
    EXPECT_EQ(g_WorldState->current_date, today.addDays(1));

    RecordingHooks nextDay;
    EXPECT_EQ(runOneDay(nextDay).daysSimulated, 0);
    EXPECT_EQ(nextDay.stops().size(), 2) << "a new day tells him again";

    // Without money held by offers the text says nothing of it.
    club->offeredMoneySum = 0;
    RecordingHooks onward;
    EXPECT_EQ(runOneDay(onward).daysSimulated, 1);
    RecordingHooks plain;
    runOneDay(plain);
    ASSERT_EQ(plain.stops().size(), 2);
    EXPECT_FALSE(plain.stops().at(1).contains(QStringLiteral("open contract offers")));
}
