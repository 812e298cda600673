// The last steps of completing an imported world: each playable league's calendar, fresh jersey numbers, the
// scouts' home states and the major-junior rights of young prospects, on small worlds made here and on the
// world the quick-start builder's road completes from the smaller master database.
#include "app/start/quick_start_builder.h"
#include "database/database.h"
#include "database/name_table_import.h"
#include "world/players/player_template.h"
#include "world/players/player_role.h"
#include "world/injury_type.h"
#include "engine/tactic_template.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/world_completion.h"
#include "support/mini_world.h"
#include "support/new_game_workplace.h"
#include "support/saved_game_folder.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#ifndef RKV_MASTER_DIR
#error "RKV_MASTER_DIR names the folder the world-data tool writes the master databases into"
#endif

namespace {

// One calendar entry as a line of text: type, league, date, text, parameter. The text is trimmed,
// so blanks around the stored text don't count in a comparison.
QString eventRow(const LeagueEvent& e)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(e.type)
        .arg(e.league)
        .arg(e.date.toString(Qt::ISODate), e.text.trimmed())
        .arg(e.parameter);
}

// A world of hand-made leagues, rules, tournaments, drafts, clubs, players and staff on an open game, emptied
// again at the end.
class LastStepsWorld : public ::testing::Test
{
protected:
    // The workplace is a member and so exists before this body runs, which is why its state can be
    // dated here. The calendar under test lives in g_DATABASE, so a fresh one must be there before
    // a test adds entries.
    LastStepsWorld()
    {
        workplace.state.current_year = 2016;
        workplace.state.current_date = QDate(2016, 8, 15);
        g_DATABASE = new DATABASE(QString());
    }
    // This body runs before the members are destroyed. The players must go here, since they hold
    // pointers to the entries in names, and those are freed right afterwards.
    ~LastStepsWorld() override
    {
        // The games go first, while their leagues can still be reached, and the lists are emptied
        // so that no league holds pointers to deleted games when it is deleted itself.
        for (CLeague* league : qAsConst(g_LeagueList)) {
            qDeleteAll(league->m_lGames);
            qDeleteAll(league->m_lAllStarGames);
            league->m_lGames.clear();
            league->m_lAllStarGames.clear();
        }
        for (auto* list : {&g_LeagueList})
            qDeleteAll(*list), list->clear();
        qDeleteAll(g_RulesList), g_RulesList.clear();
        qDeleteAll(g_TournamentList), g_TournamentList.clear();
        qDeleteAll(g_DraftList), g_DraftList.clear();
        qDeleteAll(g_TeamList), g_TeamList.clear();
        qDeleteAll(g_PlayerList), g_PlayerList.clear();
        qDeleteAll(g_PersonalList), g_PersonalList.clear();
    }

    // Adds a league and its rules in step. Every dated rule starts switched off and both drafts at
    // -1, so a test gets just the calendar entries it asks for.
    CLeague* addLeague(const char* abbreviation, bool playable)
    {
        auto* league = new CLeague;
        league->m_iId = g_LeagueList.size();
        league->m_sAbbreviation = QLatin1String(abbreviation);
        league->m_bPlayable = playable;
        league->m_bActive = true;
        // Taken before the rules are appended, so the size is the position they are about to get:
        // the first league gets 0, the second 1.
        league->m_nRulesIndex = uint16_t(g_RulesList.size());
        league->m_iDraftIndex = -1;
        league->m_iSecondDraftIndex = -1;
        g_LeagueList.append(league);
        auto* rules = new LeagueRules;
        rules->AllStarDates = false;
        rules->TradingDeadline = false;
        rules->TransferDeadline = false;
        rules->RestrictedFas = false;
        rules->PlayoffsTournament = -1;
        g_RulesList.append(rules);
        return league;
    }

    static LeagueRules* rulesOf(const CLeague* league) { return g_RulesList.at(league->m_nRulesIndex); }

    static void addGame(QList<Game*>& games, const QDate& date)
    {
        auto* game = new Game;
        game->m_Date = date;
        games.append(game);
    }

    // The id is the tournament's position in the list, so the order in which a test adds its
    // tournaments decides their ids. Without a second league the field stays at -1.
    static CTournament* addTournament(int32_t type, int32_t league, const char* name, const QDate& start)
    {
        auto* tournament = new CTournament;
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iLeagueId = league;
        tournament->m_iSecondLeagueId = -1;
        tournament->m_sName = QLatin1String(name);
        tournament->m_dateStart = start;
        g_TournamentList.append(tournament);
        return tournament;
    }

    // Returns the draft's position in g_DraftList, the value a league keeps as its draft index;
    // one position may be given to several leagues.
    static int32_t addDraft(const char* name, const QDate& date)
    {
        auto* draft = new Draft;
        draft->SetName(QLatin1String(name));
        draft->SetDateFromInts(date.year(), date.month(), date.day());
        g_DraftList.append(draft);
        return g_DraftList.size() - 1;
    }

    // The entries are sorted as text, so "10 ..." comes before "2 ...". That order means nothing
    // by itself; it frees the comparison from the order in which the step adds entries, provided
    // the expected rows are sorted the same way.
    static QStringList calendar()
    {
        QStringList rows;
        for (const LeagueEvent* e : qAsConst(g_DATABASE->m_lLeagueEvents))
            rows << eventRow(*e);
        rows.sort();
        return rows;
    }

    // Declared first, so it is destroyed last, after the names.
    rkv_test::NewGameWorkplace workplace;
    // Owns the last names that players point to. Holding them by unique_ptr keeps an entry's
    // address when the vector grows.
    std::vector<std::unique_ptr<NameEntry>> names;
};

TEST_F(LastStepsWorld, EachPlayableLeagueGetsItsSeasonEntriesOnceAndALeagueWithoutGamesOnlyItsDatedRules)
{
    CLeague* top = addLeague("TOP", true);
    CLeague* lower = addLeague("LOW", true);
    CLeague* idle = addLeague("IDL", false);
    // The pre-season start is counted from this game: 10 October less 14 days is 26 September. The
    // all-star game below gives two entries, one on its own day, 29 January, and the announcement
    // on the day before.
    addGame(top->m_lGames, QDate(2016, 10, 10));
    addGame(top->m_lGames, QDate(2017, 4, 8));
    addGame(top->m_lAllStarGames, QDate(2017, 1, 29));
    LeagueRules* rules = rulesOf(top);
    rules->AllStarDates = true;
    rules->TradingDeadline = true;
    rules->TradingDeadlineDate = QDate(2017, 2, 27);
    rules->TransferDeadline = true;
    rules->TransferDeadlineDate = QDate(2017, 1, 31);
    rules->RestrictedFas = true;
    rules->OfferSheetDate = QDate(2017, 6, 24);
    rules->PlayoffsTournament = 1;
    top->m_FreeAgencyDate = QDate(2017, 6, 30);
    top->m_iDraftIndex = addDraft("Entry Draft", QDate(2017, 6, 23));
    top->m_iSecondDraftIndex = addDraft("Supplemental Draft", QDate(2017, 7, 2));
    // The lower league plays no games yet; its rules still date a trading deadline and offer sheets.
    rulesOf(lower)->TradingDeadline = true;
    rulesOf(lower)->TradingDeadlineDate = QDate(2017, 2, 20);
    rulesOf(lower)->RestrictedFas = true;
    rulesOf(lower)->OfferSheetDate = QDate(2017, 6, 20);
    rulesOf(lower)->PlayoffsTournament = 0;
    lower->m_FreeAgencyDate = QDate(2017, 7, 1);
    // Both leagues share one draft, and each must get its own entry for it on 23 June 2017.
    lower->m_iDraftIndex = top->m_iDraftIndex;
    // A rule is switched on in the league that isn't playable; no row for it may appear in the
    // calendar.
    rulesOf(idle)->TradingDeadline = true;

    // The year at the end of a tournament's name does not reach the calendar: "World Series 2017"
    // is expected as "World Series". This entry belongs to no league (-1) and carries parameter 0,
    // where the others have -1.
    addTournament(40, -1, "World Series 2017", QDate(2017, 5, 1));
    addTournament(0, top->m_iId, "Crown Cup 2017", QDate(2017, 4, 12));
    addTournament(0, lower->m_iId, "Frontier Final 2017", QDate(2017, 4, 10));
    // One tournament with two leagues makes two entries: type 19 for the first league and type 20
    // for the second. The lower league gets its entry although it plays no games itself.
    CTournament* relegation = addTournament(25, top->m_iId, "Promotion Series 2017", QDate(2017, 4, 20));
    relegation->m_iSecondLeagueId = lower->m_iId;
    addTournament(31, top->m_iId, "Qualifying Round 2017", QDate(2017, 4, 14));
    // The cup names no league in its own field; the top league gets the entry because it stands in
    // the cup's list of leagues.
    CTournament* cup = addTournament(38, -1, "Champions Trophy 2016", QDate(2016, 9, 1));
    cup->m_lLeagues.append(top);
    addTournament(40, -1, "Second World Series 2018", QDate(2018, 5, 1));

    // What the schedule routine left: its regular-season start (kept, dated by its own schedule) and a free
    // agency and an entry draft of the calendar it had then (moved to today's dates, not doubled).
    g_DATABASE->AddLeagueEvent(QDate(2016, 10, 9), 14, top->m_iId, "Regular Season Start", -1);
    // These two entries carry last summer's dates. The expected calendar has one of each type for
    // the league, on 30 June and 23 June 2017, so an added second entry would fail the comparison
    // as surely as an old date.
    g_DATABASE->AddLeagueEvent(QDate(2016, 6, 30), 25, top->m_iId, "Free Agents File", -1);
    g_DATABASE->AddLeagueEvent(QDate(2016, 6, 24), 2, top->m_iId, "Entry Draft", -1);

    master::addLeagueCalendars(false);

    const QString t = QString::number(top->m_iId);
    const QString l = QString::number(lower->m_iId);
    // The regular-season row keeps 9 October although the first game is on the 10th. The
    // pre-season row shows which of them counts: 26 September is 14 days before the game, while
    // the entry would give the 25th. The Frontier Final and the 2018 series have no row.
    QStringList expected = {
        QStringLiteral("40 -1 2017-05-01 World Series 0"),
        QStringLiteral("28 %1 2017-01-29 All-Star Game -1").arg(t),
        QStringLiteral("16 %1 2017-01-28 All-Star Announcement -1").arg(t),
        QStringLiteral("14 %1 2016-10-09 Regular Season Start -1").arg(t),
        QStringLiteral("12 %1 2016-09-26 Preseason Start -1").arg(t),
        QStringLiteral("5 %1 2017-02-27 Trading Deadline -1").arg(t),
        QStringLiteral("6 %1 2017-01-31 Transfer Deadline -1").arg(t),
        QStringLiteral("17 %1 2017-04-12 Crown Cup -1").arg(t),
        QStringLiteral("19 %1 2017-04-20 Promotion Series -1").arg(t),
        QStringLiteral("20 %1 2017-04-20 Promotion Series -1").arg(l),
        QStringLiteral("21 %1 2017-04-14 Qualifying Round -1").arg(t),
        QStringLiteral("22 %1 2016-09-01 Champions Trophy -1").arg(t),
        QStringLiteral("25 %1 2017-06-30 Free Agents File -1").arg(t),
        QStringLiteral("2 %1 2017-06-23 Entry Draft -1").arg(t),
        QStringLiteral("23 %1 2017-07-02 Supplemental Draft -1").arg(t),
        QStringLiteral("10 %1 2017-06-24 Offer Sheets -1").arg(t),
        // Without games: no season start, pre-season or post-season entries, the dated rules all the same.
        QStringLiteral("5 %1 2017-02-20 Trading Deadline -1").arg(l),
        QStringLiteral("25 %1 2017-07-01 Free Agents File -1").arg(l),
        QStringLiteral("2 %1 2017-06-23 Entry Draft -1").arg(l),
        QStringLiteral("10 %1 2017-06-20 Offer Sheets -1").arg(l),
    };
    expected.sort();
    // Joined into one string, so that a failure shows the calendars line by line instead of two
    // list objects.
    EXPECT_EQ(calendar().join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    // The pre-season reference day: two days after the pre-season start, from the first game's date.
    EXPECT_EQ(rules->SeasonCalendarDate, QDate(2016, 9, 28));
    // The lower league has no first game to count from, so its rules must not pick up the top
    // league's day.
    EXPECT_FALSE(rulesOf(lower)->SeasonCalendarDate == QDate(2016, 9, 28));

    // The historical start makes no calendar.
    qDeleteAll(g_DATABASE->m_lLeagueEvents);
    // qDeleteAll frees the entries but leaves their pointers in the list. It has to be emptied
    // before the next call reads it, and the check after that call starts from nothing.
    g_DATABASE->m_lLeagueEvents.clear();
    master::addLeagueCalendars(true);
    EXPECT_TRUE(g_DATABASE->m_lLeagueEvents.isEmpty());
}

// The players are added in an order that differs from the expected order of choice: Young, Baker,
// Adams, Older against Older, Adams, Baker, Young. A step that simply walked the list would give 9
// to Young.
TEST_F(LastStepsWorld, TheOlderPlayerChoosesHisNumberFirstAndOfTwoOfAnAgeTheFirstByLastName)
{
    auto* club = new CTeam;
    club->id = 0;
    club->leagueId = -1;
    g_TeamList.append(club);
    struct Row
    {
        const char* last;
        int born;
        uint16_t preferred;
        uint16_t expected;
    };
    // All want 9; the pool's typical forward numbers follow once it is taken.
    const Row rows[] = {
        {"Young", 1998, 9, 0}, {"Baker", 1990, 9, 0}, {"Adams", 1990, 9, 9}, {"Older", 1985, 9, 0},
    };
    for (const Row& row : rows) {
        auto* player = new CPlayer;
        player->id = g_PlayerList.size();
        // The name entry is stored in the fixture before the player gets its address, because the
        // player only points to it.
        names.push_back(std::make_unique<NameEntry>());
        names.back()->name = QLatin1String(row.last);
        player->SetLastName(names.back().get());
        player->SetBirthDate(uint16_t(row.born), 3, 1);
        player->teamId = 0;
        player->FranchiseId = 0;
        player->Position = POSITION_CENTRE;
        player->PreferredNumber = row.preferred;
        // All four begin with the same number, so the step has to hand out new ones and cannot
        // pass by leaving the old.
        player->JerseyNumber = 9;
        g_PlayerList.append(player);
    }
    master::assignFreshJerseyNumbers();
    // The oldest takes 9; of the two born in 1990 Adams chooses before Baker; the youngest comes last.
    CPlayer* young = g_PlayerList.at(0);
    CPlayer* baker = g_PlayerList.at(1);
    CPlayer* adams = g_PlayerList.at(2);
    CPlayer* older = g_PlayerList.at(3);
    EXPECT_EQ(older->JerseyNumber, 9);
    QSet<uint16_t> numbers;
    for (const CPlayer* player : {young, baker, adams, older}) {
        // Number 1 is ruled out for these four, who are all centres; the test of the built world
        // below holds skaters to the same rule.
        EXPECT_GT(player->JerseyNumber, 1) << qPrintable(player->GetLastName());
        EXPECT_LE(player->JerseyNumber, 99);
        numbers.insert(player->JerseyNumber);
    }
    EXPECT_EQ(numbers.size(), 4) << "one number each";
    // The pools hold one copy each, however often the step runs.
    const int forwards = workplace.state.jersey_pool_forwards.size();
    // The lookup below may read the second entry of the pool, so a pool of one number has to stop
    // the test here.
    ASSERT_GT(forwards, 0);
    ASSERT_GE(forwards, 2);
    // The first number of the pool that isn't 9, since Older already wears that one. Were the pool
    // to begin 9, 21 or 21, 9, Adams would get 21 either way.
    const uint16_t firstTypical = workplace.state.jersey_pool_forwards.at(0) == 9
                                      ? workplace.state.jersey_pool_forwards.at(1)
                                      : workplace.state.jersey_pool_forwards.at(0);
    EXPECT_EQ(adams->JerseyNumber, firstTypical) << "Adams picks before Baker";
    // A second run must replace the pool, not append to it; a pool that doubled would show in its
    // size.
    master::assignFreshJerseyNumbers();
    EXPECT_EQ(workplace.state.jersey_pool_forwards.size(), forwards);
    // The club's numbers handed out in one go are those it gives one player after the other.
    const QList<CPlayer*> order = {older, adams, baker, young};
    // The numbers of the second run, read in the order of choice, so that they can be set against
    // the single assignments position by position.
    QList<uint16_t> together;
    for (const CPlayer* player : order)
        together << player->JerseyNumber;
    // All four are set to 0 before the first one chooses again. Clearing them one at a time would
    // leave the others' old numbers on the club and change what is free.
    for (CPlayer* player : order)
        player->JerseyNumber = 0;
    QList<uint16_t> oneByOne;
    for (CPlayer* player : order) {
        club->AssignJerseyNumber(player);
        oneByOne << player->JerseyNumber;
    }
    EXPECT_EQ(oneByOne, together);
}

TEST_F(LastStepsWorld, AScoutWithoutAScoutingAreaScoutsTheStateHeWasBornIn)
{
    // Fills the global lists of cities and states that the birth cities below are looked up in, so
    // it has to live until the checks are done.
    rkv_test::MiniWorld geography;
    struct Row
    {
        // The expected state is an id, not a position in the state list, and -1 means that the
        // step leaves the field as it was.
        int32_t job;
        int32_t region;
        int32_t city;
        int32_t expectedState;
    };
    const Row rows[] = {
        {JOB_SCOUT, -1, 2, 101},   // born in Toronto: Ontario, by its id
        {JOB_SCOUT, 1, 2, -1},     // a scout with a scouting region keeps his empty state
        {JOB_HEAD_COACH, -1, 2, -1},
        {JOB_SCOUT, -1, -1, -1},   // no birth city
        {JOB_SCOUT, -1, 99, -1},   // a city that is not in the world
    };
    // Members are appended in the order of the rows, which lets the check below use one index for
    // both lists.
    for (const Row& row : rows) {
        auto* member = new CPersonal;
        member->job = row.job;
        member->scoutingRegionId = row.region;
        member->scoutingStateId = -1;
        member->birthCity = row.city;
        g_PersonalList.append(member);
    }
    master::giveScoutsTheirHomeState();
    for (int i = 0; i < g_PersonalList.size(); ++i)
        EXPECT_EQ(g_PersonalList.at(i)->scoutingStateId, rows[i].expectedState) << "row " << i;
}

// The outcome for a player depends on his age, junior status, origin, birth city and the rights
// already held. Each row that expects no release differs in one of these from a player who would
// be released.
TEST_F(LastStepsWorld, AYoungMajorJuniorProspectIsReleasedInTheLeagueOfHisHomeRegionOnlyWithAllThreeLeagues)
{
    rkv_test::MiniWorld geography;
    // Regions of the three major-junior leagues: New York state (west), Ontario (central), Quebec (east).
    auto* west = new Region;
    west->id = 50;
    west->name = QStringLiteral("West");
    west->states.append(geography.newYork);
    g_RegionList.append(west);
    auto* central = new Region;
    central->id = 51;
    central->name = QStringLiteral("Central");
    central->states.append(geography.ontario);
    g_RegionList.append(central);
    addLeague("NCHL", true);
    // The abbreviations come from leagueOfRule, the same source the step uses to find its leagues;
    // renaming one further down is enough to make it count as absent.
    CLeague* leagueWest = addLeague(qPrintable(master::leagueOfRule(master::LeagueRule::MajorJuniorWest)), false);
    CLeague* leagueCentral = addLeague(qPrintable(master::leagueOfRule(master::LeagueRule::MajorJuniorCentral)), false);
    CLeague* leagueEast = addLeague(qPrintable(master::leagueOfRule(master::LeagueRule::MajorJuniorEast)), false);
    // The league refers to its region by position in g_RegionList, not by the region's id, so 50
    // and 51 would be wrong here. The eastern region is one the small world already has.
    leagueWest->m_iRegionId = g_RegionList.indexOf(west);
    leagueCentral->m_iRegionId = g_RegionList.indexOf(central);
    leagueEast->m_iRegionId = g_RegionList.indexOf(geography.quebecRegion);
    auto* club = new CTeam;
    club->id = 0;
    club->leagueId = leagueEast->m_iId;
    g_TeamList.append(club);

    const int32_t none = RIGHTS_NOBODY;
    struct Row
    {
        int age;
        uint16_t status;
        bool prospect;
        int32_t city;
        bool heldInEast;
        // The league in which the player's rights are expected to be released, or null if none of
        // the three releases him.
        const CLeague* released;
    };
    // The rows mark the edges of the age range: 16 and 20 are released, 15 and 21 are not.
    const Row rows[] = {
        {17, JUNIOR_STATUS_MAJOR_JUNIOR, true, 2, false, leagueCentral},  // Toronto
        {21, JUNIOR_STATUS_MAJOR_JUNIOR, true, 2, false, nullptr},        // too old
        {16, JUNIOR_STATUS_MAJOR_JUNIOR, true, 0, false, leagueEast},     // Montréal
        {20, JUNIOR_STATUS_MAJOR_JUNIOR, true, 3, false, leagueWest},     // Buffalo
        {15, JUNIOR_STATUS_MAJOR_JUNIOR, true, 3, false, nullptr},        // too young
        {17, JUNIOR_STATUS_COLLEGE, true, 2, false, nullptr},             // bound for college
        {17, JUNIOR_STATUS_MAJOR_JUNIOR, false, 2, false, nullptr},       // read from the master data
        {17, JUNIOR_STATUS_MAJOR_JUNIOR, true, 2, true, nullptr},         // a club holds his rights already
        {17, JUNIOR_STATUS_MAJOR_JUNIOR, true, 5, false, nullptr},        // Stockholm: no league's region
    };
    for (const Row& row : rows) {
        auto* player = new CPlayer;
        player->id = g_PlayerList.size();
        // Born on 1 January, a player has had his birthday by the world's date of 15 August, so
        // the difference of the years is his exact age: 17 in 2016 means born in 1999.
        player->SetBirthDate(uint16_t(worldCurrentDate().year() - row.age), 1, 1);
        player->JuniorStatus = row.status;
        player->MadeAsProspect = row.prospect;
        player->birthCity = row.city;
        // Puts club 0 in as the holder of the eastern rights. The player comes from Toronto, so
        // the rights held in one league also keep him from being released in another.
        if (row.heldInEast)
            player->SetLeagueRightsTeam(leagueEast->m_iId, 0);
        g_PlayerList.append(player);
    }
    // Reads the three leagues' rights west, central, east into one string, so that a release in
    // the wrong league fails as clearly as a missing one.
    auto rightsOf = [&](const CPlayer* player) {
        QStringList held;
        for (const CLeague* league : {leagueWest, leagueCentral, leagueEast})
            held << QString::number(player->GetLeagueRightsTeam(league->m_iId));
        return held.join(QLatin1Char(' '));
    };
    // Builds the string to compare with rightsOf, league by league: the released mark where the
    // row names the league, 0 for the club that holds the eastern rights, otherwise nobody. The
    // row with held rights gives "-1 -1 0".
    auto expectedOf = [&](const Row& row) {
        QStringList held;
        for (const CLeague* league : {leagueWest, leagueCentral, leagueEast})
            held << QString::number(league == row.released                        ? RIGHTS_RELEASED
                                    : row.heldInEast && league == leagueEast ? 0
                                                                             : none);
        return held.join(QLatin1Char(' '));
    };
    g_Random.seed(5);
    master::releaseMajorJuniorRights(false);
    for (int i = 0; i < g_PlayerList.size(); ++i)
        EXPECT_EQ(rightsOf(g_PlayerList.at(i)), expectedOf(rows[i])) << "row " << i;

    // Without one of the three leagues nobody is released; the prospects still get their junior preference.
    for (CPlayer* player : qAsConst(g_PlayerList))
        player->ClearLeagueRights();
    // The league itself stays, with its region and club; just its abbreviation no longer matches,
    // and that alone must stop the releases in the other two leagues as well.
    leagueEast->m_sAbbreviation = QStringLiteral("XYZ");
    // Without this the check further down would say nothing, because the player already had a
    // junior status from his row.
    g_PlayerList.at(0)->JuniorStatus = JUNIOR_STATUS_NONE;
    master::releaseMajorJuniorRights(false);
    for (const CPlayer* player : qAsConst(g_PlayerList))
        EXPECT_EQ(rightsOf(player), QStringLiteral("-1 -1 -1"));
    EXPECT_NE(g_PlayerList.at(0)->JuniorStatus, JUNIOR_STATUS_NONE);
    // Nor on the historical start.
    leagueEast->m_sAbbreviation = master::leagueOfRule(master::LeagueRule::MajorJuniorEast);
    // All three leagues can be found again, so the historical flag is the one thing left to hold
    // the releases back.
    master::releaseMajorJuniorRights(true);
    EXPECT_EQ(rightsOf(g_PlayerList.at(0)), QStringLiteral("-1 -1 -1"));
}

// The builder's road on the smaller master database, as the opening day.
TEST(QuickStartBuiltCalendar, EveryPlayableLeagueHasOneOfEachSeasonEntryOnItsDateAndEveryClubNumbersItsPlayersOnce)
{
    rkv_test::NewGameWorkplace workplace;
    workplace.state.current_year = 2016;
    workplace.state.current_date = QDate(2016, 8, 15);
    workplace.state.start_year = 2016;
    // The database files must lie in the user-data folder before the build begins; a failed copy
    // ends the test here rather than inside the build.
    ASSERT_TRUE(rkv_test::copyTestTree(
        rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"),
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"))));
    // Seeded before the build, so that its random draws are the same in every run and a failure
    // can be repeated.
    g_Random.seed(86);
    master::MasterImport import;
    NullProgressSink progress;
    RecordingUserMessages messages;
    QuickStartBuildRequest request;
    request.kind = master::QuickStartKind::OpeningDay;
    // The macro is a string literal, and the compiler joins it with the path that follows.
    request.infoPath = QStringLiteral(RKV_MASTER_DIR "/master_2014/master_info.dat");
    QString error;
    ASSERT_TRUE(buildQuickStart(request, import, progress, messages, &error)) << qPrintable(error);
    const QDate today = workplace.state.current_date;

    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(g_LeagueList.isEmpty());
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league->m_bPlayable)
            continue;
        const QString name = league->GetAbbreviation();
        // Entries of this league by type: how many there are, and the date of the last one read.
        // That date can be relied on only together with a count of 1, which is why both are
        // checked.
        QHash<int32_t, int> count;
        QHash<int32_t, QDate> on;
        for (const LeagueEvent* e : qAsConst(g_DATABASE->m_lLeagueEvents))
            if (e->league == league->m_iId)
                ++count[e->type], on[e->type] = e->date;
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        ASSERT_NE(rules, nullptr) << qPrintable(name);
        ASSERT_FALSE(league->m_lGames.isEmpty()) << qPrintable(name);
        // The first game in the list stands for the start of the season; the expected pre-season
        // start and reference day are counted back from it.
        const QDate first = league->m_lGames.first()->m_Date;
        struct Entry
        {
            int32_t type;
            bool expected;
            QDate date;
        };
        // value() returns null for a position outside the list, so a draft index that leads
        // nowhere is treated like a league without a draft.
        const Draft* draft = league->m_iDraftIndex >= 0 ? g_DraftList.value(league->m_iDraftIndex) : nullptr;
        // A rule that is switched off expects a count of 0 and its date is not looked at. A season
        // opening on 12 October would need type 14 on that day and type 12 on 28 September.
        const Entry entries[] = {
            {14, true, first},
            {12, true, first.addDays(-14)},
            {25, true, league->m_FreeAgencyDate},
            {2, draft != nullptr, draft ? draft->GetDate() : QDate()},
            {5, rules->TradingDeadline, rules->TradingDeadlineDate},
            {6, rules->TransferDeadline, rules->TransferDeadlineDate},
            {10, rules->RestrictedFas, rules->OfferSheetDate},
        };
        for (const Entry& entry : entries) {
            EXPECT_EQ(count.value(entry.type), entry.expected ? 1 : 0) << qPrintable(name) << " type " << entry.type;
            if (entry.expected) {
                EXPECT_EQ(on.value(entry.type), entry.date) << qPrintable(name) << " type " << entry.type;
            }
        }
        // The entry draft lies ahead, in the season the drafts were moved to.
        if (draft) {
            EXPECT_GT(on.value(2), today) << qPrintable(name);
        }
        // The exact number is left open, since a league may have no such entry; two would mean
        // that it was added twice.
        EXPECT_LE(count.value(17), 1) << qPrintable(name);
        // Two days after the pre-season start: 14 days back and 2 forward make 12 days before the
        // first game.
        EXPECT_EQ(rules->SeasonCalendarDate, first.addDays(-12)) << qPrintable(name);
    }

    // Every club's players wear numbers of their own.
    QHash<int32_t, QSet<uint16_t>> worn;
    int numbered = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // The cast makes this a signed comparison; an id below zero means no club, and such a
        // player has no number to check.
        if (int32_t(player->teamId) < 0)
            continue;
        const CTeam* club = CTeam::get(player->teamId);
        ASSERT_NE(club, nullptr);
        EXPECT_GE(player->JerseyNumber, 1);
        EXPECT_LE(player->JerseyNumber, 99);
        // Number 1 is kept from skaters, so the range check above has to begin at 1 for the
        // goalkeepers.
        if (player->IsSkater()) {
            EXPECT_NE(player->JerseyNumber, 1) << qPrintable(player->GetFullName());
        }
        // The lookup creates an empty set for a club met for the first time, so its first player
        // passes. The number is entered after the check; the other way round each player would
        // clash with himself.
        EXPECT_FALSE(worn[player->teamId].contains(player->JerseyNumber))
            << qPrintable(player->GetFullName()) << " " << player->JerseyNumber << " at " << qPrintable(club->name);
        worn[player->teamId].insert(player->JerseyNumber);
        ++numbered;
    }
    // Guards the loop above, which would also pass if nearly no player had a club.
    EXPECT_GT(numbered, 100);

    // Every scout has a scouting area: a region, or a state the staff pages find by its id.
    int scouts = 0;
    // Scouts with a region are done and are passed over; those left must have been given a state,
    // but just where the birth city leads to one.
    for (const CPersonal* member : qAsConst(g_PersonalList)) {
        if (member->job != JOB_SCOUT || member->scoutingRegionId != -1)
            continue;
        ++scouts;
        const City* city = City::get(member->birthCity);
        if (city && State::get(city->stateIndex)) {
            // The two lookups differ: get() takes the position a city stores, find() takes the id
            // a scout stores. A position written into the scout's field by mistake could fail
            // here.
            EXPECT_NE(State::find(member->scoutingStateId), nullptr) << qPrintable(member->GetFullName());
        }
    }
    // At least one scout without a region must have come by, or the state check was never reached.
    EXPECT_GT(scouts, 0);
    import.clear();
    rkv_test::closeOpenGame();
    rkv_test::clearGeography();
    // These lists are globals that outlive the test, so they are emptied here; entries left behind
    // would still be there when the next test in the process starts.
    qDeleteAll(g_PlayerTemplateList), g_PlayerTemplateList.clear();
    qDeleteAll(g_TacticTemplateList), g_TacticTemplateList.clear();
    qDeleteAll(g_TacticList), g_TacticList.clear();
    qDeleteAll(g_PlayerRoleList), g_PlayerRoleList.clear();
    qDeleteAll(g_InjuryTypeList), g_InjuryTypeList.clear();
    qDeleteAll(g_DraftList), g_DraftList.clear();
    clearNameTable();
}

}  // namespace
