// The TEAM + LEAGUE CONTROLS and MANAGER panels' contents for a world state: selector lists and their order, the
// arrows' steps, which entries show, and which draft each draft entry stands for (never a missing one).
#include "app/navigation/app_globals.h"
#include "app/navigation/manager_menu_entries.h"
#include "app/navigation/team_league_menu_entries.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

class TeamLeagueMenuEntries : public ::testing::Test
{
protected:
    TeamLeagueMenuEntries()
        : previousCalendar(leagueEventCalendar()), previousTeam(g_CurrentTeam), previousLeague(g_CurrentLeagueId),
          previousNation(g_SelectedNationIndex), previousManager(g_CurrentManagerIndex)
    {
        setLeagueEventCalendar(&events);
        g_SelectedNationIndex = 0xFFFF;
        today = g_WorldState->current_date;
    }
    ~TeamLeagueMenuEntries() override
    {
        setLeagueEventCalendar(previousCalendar);
        qDeleteAll(events);
        for (Draft* draft : drafts)
            g_DraftList.removeOne(draft);
        qDeleteAll(drafts);
        if (manager)
            g_PersonalList.removeOne(manager);
        delete manager;
        g_CurrentTeam = previousTeam;
        g_CurrentLeagueId = previousLeague;
        g_SelectedNationIndex = previousNation;
        g_CurrentManagerIndex = previousManager;
    }

    // The human manager, with a club (or -1) and a national team (or -1).
    CPersonal* hire(int32_t teamId, int32_t nationalTeamId = -1)
    {
        manager = new CPersonal;
        manager->teamId = teamId;
        manager->nationalTeamId = nationalTeamId;
        manager->commissionerMode = false;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return manager;
    }

    Draft* addDraft(const QString& name, const QDate& date, bool expansion = false, int32_t league = -1)
    {
        auto* draft = new Draft;
        draft->m_iId = g_DraftList.size();
        draft->m_sName = name;
        draft->m_Date = date;
        draft->m_bExpansionDraft = expansion;
        draft->m_iExpansionLeagueId = league;
        draft->m_nSeasonYear = uint16_t(date.year());
        g_DraftList.append(draft);
        drafts.append(draft);
        return draft;
    }

    void addEvent(int32_t type, int32_t league, const QDate& date, const QString& text = QString())
    {
        addLeagueEvent(events, date, type, league, text, -1);
    }

    rkv_test::FixtureWorld world{4};
    QList<LeagueEvent*> events;
    QList<Draft*> drafts;
    CPersonal* manager = nullptr;
    QDate today;

private:
    QList<LeagueEvent*>* previousCalendar;
    int32_t previousTeam;
    uint16_t previousLeague;
    uint16_t previousNation;
    int32_t previousManager;
};

// --- Selector lists

TEST_F(TeamLeagueMenuEntries, LeagueListFollowsTheGameModeAndTheReferenceNation)
{
    CLeague* top = world.league;  // level 1.0, the United States
    CLeague* minor = world.addLeague(2);
    CLeague* canadian = world.addLeague(2);
    CLeague* dormant = world.addLeague(2);
    top->m_nNationIndex = 1;
    minor->m_nNationIndex = 1;
    minor->m_dLevel = 0.5;
    canadian->m_nNationIndex = 0;
    dormant->m_nNationIndex = 1;
    dormant->m_bActive = false;
    // The minor league stands first in the world list: the selector still shows the top level first.
    g_LeagueList.swapItemsAt(0, 1);

    struct Case
    {
        uint16_t mode;
        uint16_t nation;
        QList<CLeague*> expected;
    };
    const Case cases[] = {
        {0, 0xFFFF, {top, minor}},            // no nation chosen: the United States
        {0, 0, {canadian}},                   // the chosen nation
        {0, 77, {top, minor}},                // an index past the nations falls back as well
        {2, 0xFFFF, {top, canadian, dormant, minor}},  // a historical game: every league, by level
    };
    for (const Case& c : cases) {
        g_WorldState->game_mode = c.mode;
        g_SelectedNationIndex = c.nation;
        EXPECT_EQ(teamMenuLeagues(), c.expected) << "mode " << c.mode << " nation " << c.nation;
    }
    g_LeagueList.swapItemsAt(0, 1);

    // Without "The United States" a standard game with no nation chosen lists nothing.
    g_WorldState->game_mode = 0;
    g_SelectedNationIndex = 0xFFFF;
    world.usa->name = QStringLiteral("Elsewhere");
    EXPECT_TRUE(teamMenuLeagues().isEmpty());

    EXPECT_EQ(teamMenuLeagueText(*top, QStringLiteral(" (inactive)")), QStringLiteral("FIXTURE HOCKEY LEAGUE"));
    dormant->m_bPlayable = false;
    EXPECT_EQ(teamMenuLeagueText(*dormant, QStringLiteral(" (inactive)")), dormant->GetName() + " (inactive)");
}

TEST_F(TeamLeagueMenuEntries, ClubListsAreSortedAndFindTheSelection)
{
    QList<CTeam*> teams = world.teams;
    teams[0]->name = QStringLiteral("Zeta");
    teams[1]->name = QStringLiteral("Alpha");
    teams[2]->name = QStringLiteral("Mid");
    teams[3]->name = QStringLiteral("Gone");
    teams[3]->active = false;
    const QList<CTeam*> clubs = teamMenuClubs(world.league->GetId());
    EXPECT_EQ(clubs, (QList<CTeam*>{teams[1], teams[2], teams[0]}));
    EXPECT_EQ(teamMenuClubPosition(clubs, teams[0]->GetId()), 2);
    EXPECT_EQ(teamMenuClubPosition(clubs, teams[3]->GetId()), 0);  // not listed: the first
    EXPECT_TRUE(teamMenuClubs(42).isEmpty());

    // Farm clubs: the higher league level first, then by name.
    CLeague* farmLeague = world.addLeague(2);
    farmLeague->m_dLevel = 0.5;
    CLeague* secondLeague = world.addLeague(1);
    secondLeague->m_dLevel = 0.8;
    CTeam* lowFarmB = g_TeamList.at(4);
    CTeam* lowFarmA = g_TeamList.at(5);
    CTeam* highFarm = g_TeamList.at(6);
    lowFarmB->name = QStringLiteral("Bravo");
    lowFarmA->name = QStringLiteral("Able");
    for (CTeam* farm : {lowFarmB, lowFarmA, highFarm})
        farm->parentTeams[0] = teams[0]->GetId();
    EXPECT_EQ(teamMenuFarmTeams(teams[0]), (QList<CTeam*>{highFarm, lowFarmA, lowFarmB}));
    EXPECT_TRUE(teamMenuFarmTeams(nullptr).isEmpty());
    EXPECT_EQ(teamMenuFarmHeader(teams[0]), QStringLiteral("ZETA TEAM 1 FARM TEAMS"));
    EXPECT_EQ(teamMenuFarmHeader(nullptr), QStringLiteral("FARM TEAMS"));
}

TEST_F(TeamLeagueMenuEntries, ArrowsWrapAtBothEnds)
{
    struct Case
    {
        int position;
        int size;
        int next;
        int back;
    };
    const Case cases[] = {
        {0, 3, 1, 2},   // back from the first: the last
        {2, 3, 0, 1},   // next from the last: the first
        {1, 3, 2, 0},
        {0, 1, 0, 0},
        {0, 0, -1, -1},  // an empty list: no step
        {7, 3, 0, 2},   // a stale position past the end restarts at an end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextMenuPosition(c.position, c.size), c.next) << c.position << "/" << c.size;
        EXPECT_EQ(previousMenuPosition(c.position, c.size), c.back) << c.position << "/" << c.size;
    }
    const QList<CLeague*> leagues = {world.league, world.addLeague(1)};
    EXPECT_EQ(teamMenuLeaguePosition(leagues, 1), 1);
    EXPECT_EQ(teamMenuLeaguePosition(leagues, 0xFFFF), 0);
}

TEST_F(TeamLeagueMenuEntries, ANationalTeamGivesWayToAClubWhenThePanelOpens)
{
    world.teams[2]->name = QStringLiteral("Aardvark");
    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    CTeam* club = world.teams[1];
    EXPECT_EQ(teamMenuOpeningTeam(club, world.teams[0], world.league), club);       // a club stays
    EXPECT_EQ(teamMenuOpeningTeam(&national, world.teams[3], world.league), world.teams[3]);  // the manager's club
    EXPECT_EQ(teamMenuOpeningTeam(&national, nullptr, world.league), world.teams[2]);  // first by name
    EXPECT_EQ(teamMenuOpeningTeam(&national, nullptr, nullptr), world.teams[0]);        // the first club
    EXPECT_EQ(teamMenuOpeningTeam(nullptr, world.teams[3], world.league), nullptr);
}

// --- Entries

TEST_F(TeamLeagueMenuEntries, TradeOfferFollowsTheManagersTradingRules)
{
    EXPECT_FALSE(tradeOfferEntryEnabled());  // no manager
    hire(-1);
    EXPECT_FALSE(tradeOfferEntryEnabled());  // no club
    manager->teamId = world.teams[0]->GetId();
    LeagueRules* rules = world.rules;

    struct Case
    {
        bool trading;
        bool deadline;
        int deadlineOffset;
        bool enabled;
    };
    const Case cases[] = {
        {false, false, 0, false},
        {true, false, -30, true},
        {true, true, -1, false},  // deadline yesterday
        {true, true, 0, true},    // deadline today
    };
    for (const Case& c : cases) {
        rules->Trading = c.trading;
        rules->TradingDeadline = c.deadline;
        rules->TradingDeadlineDate = today.addDays(c.deadlineOffset);
        EXPECT_EQ(tradeOfferEntryEnabled(), c.enabled) << c.trading << c.deadline << c.deadlineOffset;
    }

    // A historical game on 1 July while the league's expansion draft is still ahead.
    rules->TradingDeadline = false;
    g_WorldState->current_date = QDate(2021, 7, 1);
    addEvent(8, world.league->GetId(), QDate(2021, 7, 3));
    g_WorldState->game_mode = 0;
    EXPECT_TRUE(tradeOfferEntryEnabled());
    g_WorldState->game_mode = 2;
    EXPECT_FALSE(tradeOfferEntryEnabled());
    g_WorldState->current_date = QDate(2021, 7, 3);
    EXPECT_TRUE(tradeOfferEntryEnabled());  // the 3rd is no longer closed
}

TEST_F(TeamLeagueMenuEntries, DraftLogsNameTheDraftTheirEntryOpens)
{
    CLeague* league = world.league;
    const int year = today.year();
    Draft* first = addDraft(QStringLiteral("Entry Draft"), QDate(year, 6, 25));
    Draft* second = addDraft(QStringLiteral("Second Draft"), QDate(year, 6, 28));
    Draft* current = addDraft(QStringLiteral("Expansion Draft"), QDate(year, 6, 20), true, league->GetId());
    Draft* initialOld = addDraft(QStringLiteral("Initial Draft"), QDate(year - 3, 6, 1));

    struct Case
    {
        const char* name;
        int32_t first, second, initial;
        bool withCurrent;
        Draft* shown[3];
    };
    const Case cases[] = {
        {"first, second, current", first->m_iId, second->m_iId, -1, true, {first, second, current}},
        {"first, second, initial", first->m_iId, second->m_iId, initialOld->m_iId, false, {first, second, initialOld}},
        {"first and an old initial", first->m_iId, -1, initialOld->m_iId, false, {first, nullptr, nullptr}},
        {"first and current", first->m_iId, -1, -1, true, {first, current, nullptr}},
        {"only the initial", -1, -1, initialOld->m_iId, false, {initialOld, nullptr, nullptr}},
        {"a stale id", 99, -1, -1, false, {nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        league->m_iDraftIndex = c.first;
        league->m_iSecondDraftIndex = c.second;
        league->m_iInitialDraftIndex = c.initial;
        current->m_bExpansionDraft = c.withCurrent;
        const DraftLogColumn column = draftLogColumn(league);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(column.entries[i], c.shown[i]) << c.name << " entry " << i + 1;
    }
    EXPECT_EQ(draftLogColumn(nullptr).entries[0], nullptr);

    // Entries' commands: with first and second only, the third entry has no draft (and so opens nothing).
    league->m_iDraftIndex = first->m_iId;
    league->m_iSecondDraftIndex = second->m_iId;
    league->m_iInitialDraftIndex = -1;
    current->m_bExpansionDraft = false;
    EXPECT_EQ(draftLogCommandDraft(league, 0), first);
    EXPECT_EQ(draftLogCommandDraft(league, 1), second);
    EXPECT_EQ(draftLogCommandDraft(league, 2), nullptr);
    // Only an initial draft: all three open it.
    league->m_iDraftIndex = -1;
    league->m_iSecondDraftIndex = -1;
    league->m_iInitialDraftIndex = initialOld->m_iId;
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_EQ(draftLogCommandDraft(league, entry), initialOld);
}

TEST_F(TeamLeagueMenuEntries, TodaysDraftEntryNeverStandsForAMissingDraft)
{
    CLeague* league = world.league;
    const int32_t id = league->GetId();
    Draft* first = addDraft(QStringLiteral("Entry Draft"), today);
    Draft* initial = addDraft(QStringLiteral("Initial Draft"), today);
    Draft* expansion = addDraft(QStringLiteral("Expansion Draft"), today, true, id);

    // No event: the first draft; the league has none yet, so nothing.
    EXPECT_EQ(todaysDraftEntryDraft(id), -1);
    league->m_iDraftIndex = first->m_iId;
    EXPECT_EQ(todaysDraftEntryDraft(id), first->m_iId);
    // A second-draft day without a second draft: nothing, not -1 stored into the selection.
    addEvent(23, id, today);
    EXPECT_EQ(todaysDraftEntryDraft(id), -1);
    // An expansion-draft day: the season's expansion draft.
    addEvent(8, id, today);
    EXPECT_EQ(todaysDraftEntryDraft(id), expansion->m_iId);
    // Also the initial draft's day: the initial draft wins.
    league->m_iInitialDraftIndex = initial->m_iId;
    addEvent(9, id, today);
    EXPECT_EQ(todaysDraftEntryDraft(id), initial->m_iId);
    // A league that is not there: nothing.
    EXPECT_EQ(todaysDraftEntryDraft(0xFFFF), -1);

    // The protection list only looks at expansion drafts after today.
    EXPECT_EQ(protectionEntryDraft(id), -1);
    Draft* later = addDraft(QStringLiteral("Later Expansion"), today.addDays(10), true, id);
    EXPECT_EQ(protectionEntryDraft(id), later->m_iId);
}

TEST_F(TeamLeagueMenuEntries, TodaysEventShowsTheEntriesOfTheLeaguesDay)
{
    CLeague* league = world.league;
    const int32_t id = league->GetId();
    Draft* first = addDraft(QStringLiteral("Entry Draft"), today);
    league->m_iDraftIndex = first->m_iId;

    // No manager: no draft entries, and the selection stays.
    addEvent(2, id, today);
    TodaysEventView view = todaysLeagueEvent(id, nullptr, 5);
    EXPECT_FALSE(view.header);
    EXPECT_FALSE(view.draftShown);
    EXPECT_EQ(view.selectedDraft, 5);

    hire(world.teams[0]->GetId());
    view = todaysLeagueEvent(id, world.teams[0], 5);
    EXPECT_TRUE(view.header);
    EXPECT_TRUE(view.draftShown);
    EXPECT_EQ(view.draftText, QStringLiteral("Entry Draft"));
    EXPECT_EQ(view.selectedDraft, first->m_iId);

    // A protection-list day: an expansion club neither protects nor drafts, and the header stays hidden.
    qDeleteAll(events);
    events.clear();
    addEvent(7, id, today, QStringLiteral("Submit Protection Lists"));
    world.teams[1]->SetExpansionTeam(true);
    view = todaysLeagueEvent(id, world.teams[1], 5);
    EXPECT_FALSE(view.header);
    EXPECT_FALSE(view.protectionShown);
    EXPECT_FALSE(view.draftShown);
    view = todaysLeagueEvent(id, world.teams[0], 5);
    EXPECT_TRUE(view.protectionShown);
    EXPECT_EQ(view.protectionText, QStringLiteral("Submit Protection Lists"));

    // An expansion-draft day with neither an expansion draft nor a first draft: no draft entry.
    qDeleteAll(events);
    events.clear();
    addEvent(8, id, today);
    league->m_iDraftIndex = -1;
    view = todaysLeagueEvent(id, world.teams[0], 5);
    EXPECT_FALSE(view.draftShown);

    // The release day shows with or without a manager's club.
    addEvent(39, id, today, QStringLiteral("Release Day"));
    view = todaysLeagueEvent(id, world.teams[0], 5);
    EXPECT_TRUE(view.header);
    EXPECT_TRUE(view.releaseShown);
    EXPECT_EQ(view.releaseText, QStringLiteral("Release Day"));

    // A league that is not there shows nothing.
    view = todaysLeagueEvent(0xFFFF, world.teams[0], 5);
    EXPECT_FALSE(view.header);
    EXPECT_FALSE(view.draftShown || view.protectionShown || view.releaseShown);

    // The clubs' header on an initial-draft day carries the league's abbreviation.
    EXPECT_EQ(teamMenuClubsHeader(league), QStringLiteral("TEAMS"));
    addEvent(9, id, today);
    EXPECT_EQ(teamMenuClubsHeader(league), QStringLiteral("FHL TEAMS"));
}

TEST_F(TeamLeagueMenuEntries, StandingsOpenOnThePlayoffsWhileTheyRun)
{
    world.league->m_nSeasonPhase = SEASON_PLAYOFFS;
    EXPECT_EQ(standingsEntryView(world.league->GetId()), 3);
    world.league->m_nSeasonPhase = SEASON_REGULAR;
    EXPECT_EQ(standingsEntryView(world.league->GetId()), 0);
    EXPECT_EQ(standingsEntryView(0xFFFF), 0);
}

// --- The manager's panel

TEST_F(TeamLeagueMenuEntries, ManagerEntriesFollowTheManagerAndTheGame)
{
    struct Case
    {
        const char* name;
        bool hired;
        int32_t club;
        int32_t nationalTeam;
        bool commissioner;
        uint16_t mode;
        bool confidenceAndResign;
        bool nationalResign;
        bool hallOfFame;
        int retireY;
        bool humanGms;
    };
    const Case cases[] = {
        // The Hall of Fame in every game, a standard one's too; the achievements and Retire below it.
        {"no manager", false, -1, -1, false, 0, false, false, true, 75, false},
        {"a club in a standard game", true, 0, -1, false, 0, true, false, true, 75, false},
        {"a national team, no club", true, -1, 3, false, 0, false, true, true, 75, false},
        {"a club that is gone", true, 99, -1, false, 0, false, false, true, 75, false},
        {"a historical game", true, 0, -1, true, 2, true, false, true, 75, true},
    };
    for (const Case& c : cases) {
        if (manager) {
            g_PersonalList.removeOne(manager);
            delete manager;
            manager = nullptr;
        }
        g_CurrentManagerIndex = 0;
        if (c.hired) {
            hire(c.club, c.nationalTeam);
            manager->commissionerMode = c.commissioner;
        }
        g_WorldState->game_mode = c.mode;
        const ManagerMenuEntries entries = managerMenuEntries();
        EXPECT_EQ(entries.ownerConfidence, c.confidenceAndResign) << c.name;
        EXPECT_EQ(entries.resignFromTeam, c.confidenceAndResign) << c.name;
        EXPECT_EQ(entries.resignFromNationalTeam, c.nationalResign) << c.name;
        EXPECT_EQ(entries.hallOfFame, c.hallOfFame) << c.name;
        EXPECT_EQ(entries.achievementsY, c.retireY - 15) << c.name;  // right above Retire
        EXPECT_EQ(entries.retireY, c.retireY) << c.name;
        EXPECT_TRUE(entries.retire) << c.name;
        EXPECT_EQ(entries.manageHumanGmsEnabled, c.humanGms) << c.name;
        EXPECT_TRUE(entries.csvExport) << c.name;
    }
}

}  // namespace
