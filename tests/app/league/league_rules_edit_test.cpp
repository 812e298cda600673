// The rules editor without widgets on a fixture league of four clubs: a stored value outside a field's range kept
// unless touched, an impossible trading deadline refused, a league without rules record, the cap and floor rules,
// lowered roster limits enforced on every club, a division then its conference removed at SAVE, the calendar
// events, every commissioner tool, the league settings' targets and a created player among the free agents.
#include "app/league/create_player.h"
#include "app/league/league_rules_form.h"
#include "newgame/rules_limits.h"
#include "app/league/league_settings.h"
#include "app/league/league_structure_edit.h"
#include "app/league/league_tools.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "database/player_lists.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/arena.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Runs every test against a four-club fixture world whose sim, settings, database and event
// calendar are installed in the program's globals for the length of one test. The constructor
// fills the rules record with known values, generates rosters and appends a commissioner, and the
// destructor takes all of this out again. Tests load a form from the league, change it, pass it to
// save() and then read the league, the rules, the clubs and the calendar directly. A structure
// edit travels separately, through the removals member that save() hands over with the form.
class LeagueRulesEdit : public ::testing::Test
{
protected:
    // The initializer list reads the old globals before the body overwrites them, so the
    // destructor can put back what was there.
    LeagueRulesEdit()
        : db(QStringLiteral("RulesEdit.lg")), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        setLeagueEventCalendar(&events);
        league = world.league;
        rules = world.rules;
        league->m_bPlayable = true;
        rules->MinimumSalary = 500000;
        rules->DressedList = 20;
        rules->ActiveRoster = 23;
        rules->ContractMaximum = 50;
        rules->PlayerProtectedList = 90;
        // 18 skaters and 2 goalies make the 20 of DressedList, and 20 times the minimum salary is
        // 10,000,000, well under the cap of 60,000,000.
        rules->EligibleSkater = 18;
        rules->EligibleGoalies = 2;
        rules->SalaryCap = 60000000;
        rules->SalaryFloor = 40000000;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = QDate(2021, 2, 28);
        world.generateRosters();
        manager = new CPersonal;
        g_PersonalList.append(manager);
        // The index must be taken after the append: the new manager is last in the list, so size
        // minus one points at him.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        manager->commissionerMode = true;
        manager->teamId = -1;
    }
    ~LeagueRulesEdit() override
    {
        // The manager leaves the global list before he is deleted, so the list never holds a
        // dangling pointer.
        g_PersonalList.removeAll(manager);
        delete manager;
        // The calendar global points at the events member, so it is turned back to the previous
        // list before the events are deleted and the member goes away.
        setLeagueEventCalendar(m_previousCalendar);
        qDeleteAll(events);
        // The schedules and arenas made here belong to no fixture.
        for (CLeague* each : qAsConst(g_LeagueList))
            if (each)
                each->ClearSchedule();
        // Only arenas beyond the count taken at construction are deleted, from the tail. This
        // relies on new arenas being appended, so the fixture's own stay untouched at the front.
        while (g_ArenaList.size() > m_arenas)
            delete g_ArenaList.takeLast();
        g_DATABASE = nullptr;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    QString save(const LeagueRulesForm& form)
    {
        // An empty string means the form was saved, any other text is the reason for refusal. The
        // removals go in by reference and come back emptied after a successful save.
        return saveLeagueRulesForm(*league, *rules, form, removals);
    }
    // The form as the editor would show it: every whole-number field clamped into its range.
    static LeagueRulesForm shownOf(const LeagueRulesForm& stored)
    {
        LeagueRulesForm shown = stored;
        // Each field description holds a pointer to a form member, so one loop reaches all
        // whole-number fields. A stored contract maximum of 30 with a minimum of 35 comes out as
        // 35.
        for (const LeagueRulesField& field : leagueRulesFields())
            shown.*field.member = qBound(field.minimum, stored.*field.member, field.maximum);
        return shown;
    }

    // Declared first, so it is built before and destroyed after the other members, which include
    // pointers into it.
    FixtureWorld world{4};
    DATABASE db;
    CSim sim;
    GameSettings settings;
    QList<LeagueEvent*> events;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CPersonal* manager = nullptr;
    LeagueStructureRemovals removals;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    // Evaluated after world is built, because members are initialized in declaration order. The
    // fixture's arenas are therefore inside the count and are not deleted by the destructor.
    int m_arenas = g_ArenaList.size();
};

TEST_F(LeagueRulesEdit, AnUntouchedValueOutsideItsRangeIsSavedAsStored)
{
    rules->ContractMaximum = 30;
    rules->ActiveRoster = 25;
    rules->PlayerProtectedList = 40;
    const LeagueRulesLoad load = loadLeagueRulesForm(league->GetId());
    ASSERT_TRUE(load.canSave());
    const LeagueRulesForm shown = shownOf(load.form);
    EXPECT_EQ(shown.contractMaximum, 35) << "the field shows the stored 30 at its minimum";
    // Three forms are compared from here on: the stored one (30), the shown one (35) and the
    // edited one. Where edited still equals shown, the stored value is written back, so 30
    // survives a save that only changes the name.
    LeagueRulesForm edited = shown;
    edited.name = QStringLiteral("Renamed League");
    ASSERT_TRUE(save(keepUntouchedValues(load.form, shown, edited)).isEmpty());
    EXPECT_EQ(rules->ContractMaximum, 30);
    EXPECT_EQ(league->GetName(), QStringLiteral("Renamed League"));
    // A value the user chose is saved, even the one the stored value was clamped to.
    edited.contractMaximum = 36;
    // The first save left the stored 30 in place, so the form loaded at the start still serves as
    // the base. 36 differs from the shown 35 and therefore counts as touched.
    ASSERT_TRUE(save(keepUntouchedValues(load.form, shown, edited)).isEmpty());
    EXPECT_EQ(rules->ContractMaximum, 36);
}

TEST_F(LeagueRulesEdit, AnImpossibleDeadlineIsRefusedAndNothingIsWritten)
{
    LeagueRulesLoad load = loadLeagueRulesForm(league->GetId());
    // The name is changed together with the bad date. It belongs to the league and the deadline to
    // the rules, so checking both shows that the refusal comes before either record is written.
    load.form.name = QStringLiteral("Never Saved");
    load.form.deadlineDay = 30;
    load.form.deadlineMonth = 2;
    const QString message = save(load.form);
    EXPECT_TRUE(message.contains(QStringLiteral("30/2"))) << message.toStdString();
    EXPECT_NE(league->GetName(), QStringLiteral("Never Saved"));
    EXPECT_EQ(rules->TradingDeadlineDate, QDate(2021, 2, 28));
    // The day limit depends on the year: February has 29 days in the leap year 2020 and 28 in
    // 2021. The 30th is impossible in both.
    EXPECT_EQ(daysInMonth(2020, 2), 29);
    EXPECT_EQ(daysInMonth(2021, 2), 28);
}

TEST_F(LeagueRulesEdit, ALeagueWithoutItsRulesRecordSaysSo)
{
    // An index three past the end of the rules list leaves the league itself findable but without
    // a record behind it. The id 4000 below covers the other case, where no league is found at
    // all.
    league->m_nRulesIndex = uint16_t(g_RulesList.size() + 3);
    const LeagueRulesLoad load = loadLeagueRulesForm(league->GetId());
    EXPECT_FALSE(load.canSave());
    EXPECT_TRUE(load.problem.contains(QStringLiteral("no rules record"))) << load.problem.toStdString();
    const LeagueRulesLoad none = loadLeagueRulesForm(4000);
    EXPECT_FALSE(none.canSave());
    EXPECT_FALSE(none.problem.isEmpty());
}

TEST_F(LeagueRulesEdit, CapAndFloorKeepRoomForADressedLineup)
{
    struct Case
    {
        // The first four are what the form and the rules record are given, the last two what must
        // be stored after the save.
        int cap, floor, dressed, minimum;
        int savedCap, savedFloor;
    };
    // First case: 60,000,000 less 12,500,000 gives the floor of 47,500,000, below the 55,000,000
    // asked for. Second case: 23 players at 1,000,000 need 23,000,000, so a cap of 20,000,000
    // cannot stand and becomes 28,000,000.
    const Case cases[] = {
        {60000000, 55000000, 20, 500000, 60000000, 47500000},  // the floor comes down to leave 12.5 million
        {20000000, 0, 23, 1000000, 28000000, 0},              // a cap below the line-up's minimum goes up
    };
    for (const Case& c : cases) {
        // Each case starts from a cap that neither case expects, so a result can only come from
        // this pass's save and not from the one before.
        rules->SalaryCap = 70000000;
        rules->SalaryFloor = 0;
        // Line-up size and minimum salary go into the record before the form is loaded, so the
        // form carries them into the save.
        rules->DressedList = uint16_t(c.dressed);
        rules->MinimumSalary = c.minimum;
        LeagueRulesForm form = loadLeagueRulesForm(league->GetId()).form;
        form.salaryCap = c.cap;
        form.salaryFloor = c.floor;
        form.salaryFloorActive = c.floor > 0;
        ASSERT_TRUE(save(form).isEmpty());
        EXPECT_EQ(rules->SalaryCap, c.savedCap);
        EXPECT_EQ(rules->SalaryFloor, c.savedFloor);
        // Integer division: 60,000,000 gives 5,000,000 and 28,000,000 gives 2,333,333.
        EXPECT_EQ(league->m_iSalaryAnchors[2], c.savedCap / 12) << "the salary scale follows the new cap";
        for (const CTeam* team : world.teams)
            EXPECT_EQ(team->regularSeasonSalaryCap, c.savedCap);
    }
    // Eligible 18 + 2: the dressed line-up of 20.
    EXPECT_EQ(league->m_nRosterGoalies, 2);
    // The second case left DressedList at 23, yet the positions still add up to 20: they follow
    // the eligible counts, with the 18 skaters split into 6 defencemen and 12 forwards.
    EXPECT_EQ(league->m_nRosterDefencemen, 6);
    EXPECT_EQ(league->m_nRosterForwards, 12);
}

TEST_F(LeagueRulesEdit, ALoweredContractMaximumIsEnforcedOnEveryClub)
{
    // Every club at 26 contracted players; the limit falls to 24 (fields are clamped at 35 in the editor, the
    // record's own rule is what is tested here).
    CPlayer* loaned = nullptr;
    for (CTeam* team : world.teams) {
        QList<CPlayer*> roster = world.rosterOf(team);
        // The local list grows along with the world, so the loop ends at 26. Falling to 24 then
        // means two releases per club.
        while (roster.size() < 26)
            roster << world.addFictionalPlayer(team, 0, 4, 1, 24);
        if (team == world.teams.first()) {
            loaned = world.rosterOf(team).last();
            // A rating of 1 puts him at the bottom of any ranking by Overall, so his staying at
            // the end shows that the loan protects him.
            loaned->Overall = 1;
            // teamId is the club he plays for and FranchiseId the club that holds his contract.
            // Only the first changes, and the two differing is what makes him loaned.
            loaned->teamId = world.teams.at(1)->id;  // playing for another club: on loan
        }
    }
    ASSERT_TRUE(loaned->IsLoaned());
    LeagueRulesForm form = loadLeagueRulesForm(league->GetId()).form;
    form.contractMaximum = 24;
    form.activeRoster = 23;
    ASSERT_TRUE(save(form).isEmpty());
    EXPECT_EQ(rules->ContractMaximum, 24);
    for (const CTeam* team : world.teams) {
        int contracted = 0;
        // Contracts are counted by FranchiseId over the whole player list, so the loaned player
        // counts for his first club and not for the one he plays for.
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->retired && player->FranchiseId == team->id)
                ++contracted;
        EXPECT_EQ(contracted, 24) << team->name.toStdString();
    }
    EXPECT_EQ(loaned->FranchiseId, world.teams.first()->id) << "a player on loan is skipped";

    // A league that is not playable releases nobody.
    league->m_bPlayable = false;
    // Counted after the first save, so the comparison covers only the second one. A limit of 20
    // would otherwise cost each club of 24 four players.
    const int before = leagueToolPlayers(*league).size();
    form.contractMaximum = 20;
    ASSERT_TRUE(save(form).isEmpty());
    EXPECT_EQ(leagueToolPlayers(*league).size(), before);
}

TEST_F(LeagueRulesEdit, ADivisionThenItsConferenceAreRemovedAtSave)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    league->SetDivisionName(0, QStringLiteral("North"));
    league->SetDivisionName(1, QStringLiteral("South"));
    league->SetDivisionName(4, QStringLiteral("Coast"));
    // Division indexes run through the whole league with four slots per conference, so index
    // divided by four gives the conference: 0 and 1 lie in the first, 4 is the first slot of the
    // second.
    const int divisions[] = {0, 1, 4, 4};
    for (int i = 0; i < 4; ++i) {
        world.teams.at(i)->conferenceIndex = divisions[i] / 4;
        world.teams.at(i)->divisionIndex = divisions[i];
    }
    LeagueStructureEdit edit;
    edit.load(*league);
    ASSERT_EQ(edit.conferenceNames.size(), 2);
    // North leaves slot 0 and South moves from 1 to 0. The club of the removed division gets -1,
    // and the club in South follows its division down.
    ASSERT_TRUE(edit.removeDivision(0));
    EXPECT_EQ(edit.divisionNames.at(0), QStringLiteral("South"));
    EXPECT_EQ(edit.teams.value(world.teams.at(0)->id).EditDivision, -1);
    EXPECT_EQ(edit.teams.value(world.teams.at(1)->id).EditDivision, 0) << "the later division moves up";
    // With the first conference gone West becomes conference 0, so its division block shifts by
    // four: Coast moves from slot 4 to 0 and its clubs follow.
    ASSERT_TRUE(edit.removeConference(0));
    EXPECT_EQ(edit.divisionNames.at(0), QStringLiteral("Coast"));
    EXPECT_EQ(edit.teams.value(world.teams.at(2)->id).EditConference, 0);
    EXPECT_EQ(edit.teams.value(world.teams.at(2)->id).EditDivision, 0);
    EXPECT_EQ(edit.conferenceNames, QStringList{QStringLiteral("West")});
    // Nothing reaches the league before SAVE.
    EXPECT_EQ(league->GetDivisionName(0), QStringLiteral("North"));

    // The edit works on its own copies. Only its recorded removals are handed to the save, which
    // repeats them on the league and its clubs.
    removals = edit.removals;
    ASSERT_TRUE(save(loadLeagueRulesForm(league->GetId()).form).isEmpty());
    // The lists are emptied once applied. Indexes have shifted by then, so applying them a second
    // time would hit a different division or conference.
    EXPECT_TRUE(removals.divisions.isEmpty() && removals.conferences.isEmpty());
    EXPECT_EQ(league->GetConferenceName(0), QStringLiteral("West"));
    EXPECT_EQ(league->GetDivisionName(0), QStringLiteral("Coast"));
    EXPECT_FALSE(world.teams.at(0)->active) << "the removed division's club is disbanded";
    EXPECT_FALSE(world.teams.at(1)->active) << "so is the removed conference's";
    EXPECT_EQ(world.teams.at(2)->GetConference(), 0);
    EXPECT_EQ(world.teams.at(3)->GetDivision(), 0);

    // Adding: a conference and a division in the first free slot.
    edit.load(*league);
    EXPECT_TRUE(edit.addConference());
    EXPECT_EQ(edit.conferenceNames.last(), QStringLiteral("New Conference"));
    EXPECT_TRUE(edit.addDivision(0));
    EXPECT_EQ(edit.divisionNames.at(1), QStringLiteral("New Division"));
}

TEST_F(LeagueRulesEdit, SaveKeepsTheCalendarInStepWithTheDeadline)
{
    addLeagueEvent(events, QDate(2021, 2, 28), 5, league->GetId(), QStringLiteral("Trading Deadline"), -1);
    LeagueRulesForm form = loadLeagueRulesForm(league->GetId()).form;
    form.deadlineDay = 15;
    form.deadlineMonth = 3;
    ASSERT_TRUE(save(form).isEmpty());
    // March lies before today's month (August): the stored deadline's year stays; September takes this year.
    EXPECT_EQ(rules->TradingDeadlineDate, QDate(2021, 3, 15));
    form.deadlineMonth = 9;
    ASSERT_TRUE(save(form).isEmpty());
    EXPECT_EQ(rules->TradingDeadlineDate, QDate(2020, 9, 15));
    // The existing event is moved along with the deadline. Switching the deadline off below marks
    // it done and leaves it in the list.
    EXPECT_EQ(events.first()->date, rules->TradingDeadlineDate);
    form.tradingDeadline = false;
    ASSERT_TRUE(save(form).isEmpty());
    EXPECT_TRUE(events.first()->done);
    // Switched on again without an event: one is added.
    qDeleteAll(events);
    // qDeleteAll frees the events but leaves their pointers in the list, so it must be cleared
    // before the next save walks it.
    events.clear();
    form.tradingDeadline = true;
    ASSERT_TRUE(save(form).isEmpty());
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first()->type, 5);
    EXPECT_EQ(events.first()->text, QStringLiteral("Trading Deadline"));
}

TEST_F(LeagueRulesEdit, EveryToolOnTheFixtureLeague)
{
    // This snapshot of pointers is used to the end of the test, even after the players have left
    // the league.
    const QList<CPlayer*> players = leagueToolPlayers(*league);
    ASSERT_FALSE(players.isEmpty());
    CPlayer* reserve = players.at(0);
    reserve->InjuryId = 3;
    reserve->InjuryDaysLeft = 20;
    reserve->RosterStatus = 3;
    CPlayer* injured = players.at(1);
    injured->InjuryId = 4;
    injured->InjuryDaysLeft = 9;
    injured->RosterStatus = 1;
    CPlayer* happy = players.at(2);
    happy->happiness = 90;
    CPlayer* retired = players.at(3);
    retired->retired = true;
    retired->InjuryId = 5;
    retired->happiness = 10;

    // The result counts the players handled, not the injuries healed: everyone in the snapshot
    // except the one who has since retired.
    EXPECT_EQ(resetLeagueInjuries(*league), players.size() - 1);
    EXPECT_EQ(reserve->InjuryId, -1);
    EXPECT_EQ(reserve->RosterStatus, 3) << "a player on the reserve stays there";
    EXPECT_EQ(injured->InjuryDaysLeft, 0);
    EXPECT_EQ(injured->RosterStatus, 0);
    EXPECT_EQ(retired->InjuryId, 5) << "retired players are never touched";

    resetLeagueHappiness(*league);
    EXPECT_EQ(happy->GetHappiness(), 50);
    EXPECT_EQ(retired->GetHappiness(), 10);

    EXPECT_EQ(runComputerManagerOnClubs(*league), 4);

    // The computer manager may have signed tryouts: the league's players are counted afresh.
    const int now = leagueToolPlayers(*league).size();
    EXPECT_EQ(giveRandomPlayerNames(*league), now);
    EXPECT_EQ(allocateRandomContracts(*league), now);

    const ScheduleToolResult schedule = generateLeagueSchedule(*league);
    // Either outcome is accepted. The test only requires that the result, its title and the
    // presence of games in the league agree.
    EXPECT_EQ(schedule.ok, !league->m_lGames.isEmpty());
    EXPECT_EQ(schedule.title, schedule.ok ? QStringLiteral("Attention") : QStringLiteral("Error"));

    CPlayer* cleared = players.at(6);
    // Names and contracts change no membership, so the count taken after the computer manager ran
    // still holds here.
    EXPECT_EQ(clearLeagueRosters(*league), now);
    EXPECT_EQ(cleared->FranchiseId, -1);
    EXPECT_EQ(cleared->teamId, -1);
    EXPECT_TRUE(leagueToolPlayers(*league).isEmpty());
    EXPECT_EQ(retired->FranchiseId, players.at(3)->FranchiseId);
}

TEST_F(LeagueRulesEdit, TheSettingsTargetsGoIntoTheRulesAndTheLeague)
{
    // The values sit on the edges of rounding to steps of 50: 24 falls to level 0, 25 rises to 1,
    // and 975, which is 19.5 steps, rises to 20.
    league->SetRatingLevel(0, 0, 24);
    league->SetRatingLevel(0, 1, 25);
    league->SetRatingLevel(0, 3, 975);
    EXPECT_EQ(leagueSettingsLevel(*league, 0, 0), 0);
    EXPECT_EQ(leagueSettingsLevel(*league, 0, 1), 1);
    EXPECT_EQ(leagueSettingsLevel(*league, 0, 3), 20);
    EXPECT_EQ(leagueSettingsLevelRows().size(), 24);
    LeagueEngineTargets targets;
    ASSERT_TRUE(leagueEngineTargets(league->GetId(), targets));
    targets.goalsPerGame = 6.5;
    targets.assistsPerGoal = 1.8;
    targets.penaltiesPerGame = 8.25;
    ASSERT_TRUE(saveLeagueEngineTargets(league->GetId(), targets));
    EXPECT_DOUBLE_EQ(rules->GoalsPerGame, 6.5);
    EXPECT_NEAR(league->GetGoalsPerGame(), 6.5, 1e-9);
    EXPECT_DOUBLE_EQ(league->GetAssistsPerGoal(), 1.8);
    EXPECT_DOUBLE_EQ(league->GetPenaltiesPerGame(), 8.25);
    EXPECT_FALSE(saveLeagueEngineTargets(4000, targets));
}

// Targets the match engine cannot play are refused with their reason and nothing is written: goals the saved
// shots cannot pay for, none beyond the fixed share, more than two assists a goal.
TEST_F(LeagueRulesEdit, TheSettingsRefuseTargetsTheEngineCannotPlay)
{
    double lowest = 0.0;
    double highest = 0.0;
    ASSERT_TRUE(league->GoalsPerGameRange(lowest, highest));
    // These bounds make sure that 6.0 goals lies inside the playable range, so the case with three
    // assists can be refused for its assists alone.
    ASSERT_LT(lowest, 5.5);
    ASSERT_GT(highest, 6.5);
    LeagueEngineTargets targets;
    ASSERT_TRUE(leagueEngineTargets(league->GetId(), targets));
    const LeagueEngineTargets before = targets;
    // A copy of the whole array, since a refused save must leave every engine target as it was and
    // not just the goals.
    double engineBefore[CLeague::kEngineTargetCount];
    std::copy(std::begin(league->m_dEngineTargets), std::end(league->m_dEngineTargets), engineBefore);
    struct Case {
        const char* what;
        double goals;
        double assists;
    } cases[] = {
        {"goals the saved shots cannot pay for", 100.0, 1.72},
        {"just past the highest", highest + 0.01, 1.72},
        {"no more than the fixed share", lowest - 0.01, 1.72},
        {"none", 0.0, 1.72},
        {"three assists a goal", 6.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are set in every case because the same targets object is reused, and nothing
        // of the previous case may remain.
        targets.goalsPerGame = c.goals;
        targets.assistsPerGoal = c.assists;
        const CommandResult r = saveLeagueEngineTargets(league->GetId(), targets);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.reason.endsWith(QStringLiteral("nothing was saved."))) << r.reason.toStdString();
        EXPECT_DOUBLE_EQ(rules->GoalsPerGame, before.goalsPerGame);
        EXPECT_DOUBLE_EQ(rules->AssistsPerGoal, before.assistsPerGoal);
        for (int i = 0; i < CLeague::kEngineTargetCount; ++i)
            EXPECT_DOUBLE_EQ(league->m_dEngineTargets[i], engineBefore[i]) << i;
    }
    // The highest value is played: every shot kind keeps saved shots.
    targets.goalsPerGame = highest;
    // Exactly two assists a goal is still accepted, so this save tests both upper limits at once.
    targets.assistsPerGoal = 2.0;
    ASSERT_TRUE(saveLeagueEngineTargets(league->GetId(), targets));
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_GT(league->m_dEngineTargets[kind], 0.0) << kind;
}

TEST_F(LeagueRulesEdit, ACreatedPlayerIsAFreeAgentWithARandomNameWhenNoneIsTyped)
{
    CreatePlayerChoice choice;
    choice.firstName = QStringLiteral("Ansel");
    choice.lastName = QString();  // one name missing: a random name
    choice.position = 4;
    choice.quality = 4;
    choice.age = 22;
    choice.nationIndex = FixtureWorld::nationIndex(world.sweden);
    CPlayer* player = createCommissionerPlayer(choice);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(g_SelectedPlayerId, player->id);
    EXPECT_FALSE(player->GetLastName().isEmpty());
    EXPECT_EQ(player->GetNationIndex(), choice.nationIndex);
    EXPECT_EQ(int(player->GetAge()), 22);
    // Fills the global unfiltered list with the free agents, which is where the next line looks
    // for the new player.
    collectPlayerList(PLAYER_LIST_FREE_AGENTS, nullptr, false);
    EXPECT_TRUE(g_UnfilteredPlayerList.contains(player));

    choice.firstName = QStringLiteral("Ansel");
    choice.lastName = QStringLiteral("Brookfield");
    // With both names typed they are kept as they are. The other choices carry over from the first
    // player.
    CPlayer* named = createCommissionerPlayer(choice);
    EXPECT_EQ(named->GetFirstName(), QStringLiteral("Ansel"));
    EXPECT_EQ(named->GetLastName(), QStringLiteral("Brookfield"));
    EXPECT_EQ(defaultCreatePlayerNation(), FixtureWorld::nationIndex(world.usa));
}

}  // namespace
