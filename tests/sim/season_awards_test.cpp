// The season's end played day by day: finalists two days after the regular season, the winners at the playoff
// final (or a week after the season in a league without playoffs), the champion's titles and the off-season.
#include "commands/roster_move.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/date_text.h"
#include "news/all_star_news.h"
#include "news/message.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "world/leagues/league_day_calls.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kSeasonAwardsClubs = 6;
// A double round robin gives each club two games against each of the other five, so 2 * (6 - 1) =
// 10 rounds with one game per club in each. The fixture uses the same figure for the rules' season
// length, and the two must agree.
constexpr int kSeasonAwardsRounds = 2 * (kSeasonAwardsClubs - 1);
// The start must lie after the finalists' day of the first league: its season ends on day 9, the
// finalists come on day 11, and the bracket opens on day 12.
constexpr int kPlayoffStartDay = 12;  // the first league plays on days 0-9, the second every other day to 18
// A limit on the number of days played while waiting for the final, not a calendar day. A playoff
// that does not finish ends the loop and fails the assertion after it instead of running forever.
constexpr int kLastDay = 80;

// The playoff's participant service, called through g_TournamentTableServices. The first round is
// seeded from the league table, a later one from the winners of the round before. It reads
// clubs.at(3), so the league needs at least four clubs.
void awardsBracket(CTournament& playoff)
{
    QList<TournamentSeries>* round = playoff.GetRoundSeries(playoff.m_iCurrentRound);
    if (!round)
        return;
    // Emptied first, so that filling the same round again replaces its series and does not double
    // them.
    round->clear();
    if (playoff.m_iCurrentRound == playoff.m_iFirstRound) {
        QList<CTeam*> clubs;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == playoff.m_iLeagueId)
                clubs.append(team);
        // The sort is stable, so clubs level on points keep their order in g_TeamList and the same
        // results give the same seeding.
        std::stable_sort(clubs.begin(), clubs.end(), [](const CTeam* a, const CTeam* b) {
            return a->currentStatLine.points > b->currentStatLine.points;
        });
        // The top four enter, paired first against fourth and second against third.
        // simulateOneDay() takes a filled participant list as the sign that the playoff is under
        // way.
        playoff.m_lParticipants = clubs.mid(0, 4);
        round->append(TournamentSeries{clubs.at(0), clubs.at(3)});
        round->append(TournamentSeries{clubs.at(1), clubs.at(2)});
        return;
    }
    // Round numbers fall towards the final, so the round before has the number one higher. Its
    // series are taken in pairs: two semi-finals give one pass with i = 0, and the final is winner
    // 0 against winner 1.
    const QList<TournamentSeries>* previous = playoff.GetRoundSeries(uint16_t(playoff.m_iCurrentRound + 1));
    for (int i = 0; previous && i + 1 < previous->size(); i += 2)
        round->append(TournamentSeries{previous->at(i).Winner(), previous->at(i + 1).Winner()});
}

// The award tables are flat lists of four values a row with the season in column 1, so row 2 is
// read at index 9. value() gives 0 past the end of the list, so a table shorter than its row count
// adds nothing for a real year.
int rowsOfSeason(const QList<int32_t>& table, int rows, int32_t season)
{
    int n = 0;
    for (int row = 0; row < rows; ++row)
        n += table.value(row * 4 + 1) == season;
    return n;
}

// A world of two leagues of six clubs, the first with a playoff and the second without, installed
// in the program's globals for one test. Tests move it on with simulateOneDay() and read the
// results from the awards' tables and the inbox.
class SeasonAwardsTest : public ::testing::Test
{
protected:
    // The earlier globals are stored in the initialiser list, before the body overwrites them, so
    // that the destructor can put them back. The members are already built when the body runs, so
    // their addresses can be handed out here.
    SeasonAwardsTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("Awards.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        // The calendar list is a member of the database object, so it lasts only as long as m_db.
        // The destructor therefore hands the previous calendar back.
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);

        // A world some seasons old: its players' careers before this season are on record (a new world's first
        // season counts its established players as no rookies).
        g_WorldState->start_year = uint16_t(g_WorldState->current_year - 5);
        world.addLeague(kSeasonAwardsClubs);
        for (LeagueRules* rules : qAsConst(g_RulesList)) {
            rules->RegSeasonGames = kSeasonAwardsRounds;
            rules->PointsWin = 2;
            rules->PointsWinOvertime = rules->PointsWinPenaltys = 2;
            rules->PointsLossOvertime = rules->PointsLossPenaltys = 1;
        }
        world.generateRosters(QList<int>{4, 5, 6});
        world.readyForGames();
        // The spacings put the season ends on different days: ten rounds end on day 9 with one
        // round a day and on day 18 with one every other day. The first test can then follow each
        // league's awards separately.
        schedule(*g_LeagueList.at(0), 1);
        schedule(*g_LeagueList.at(1), 2);
        // Every league gets the twelve standard awards and the all-star and all-rookie slots.
        for (CLeague* league : qAsConst(g_LeagueList)) {
            // The league holds plain pointers to its awards, so the old ones are deleted before
            // the list is replaced.
            qDeleteAll(league->m_lAwards);
            league->m_lAwards = createStandardLeagueAwards();
            // These go behind the standard awards, which keep their places at the front. The first
            // test reads two of them by position: 0 for the MVP and AWARDS_TYPE_POINTS for the
            // points award.
            for (uint16_t type : {AWARDS_TYPE_SPORTSMANSHIP, AWARDS_TYPE_DEDICATION, AWARDS_TYPE_LEADERSHIP,
                                  AWARDS_TYPE_PLAYERS_MVP}) {
                auto* award = new Award;
                award->m_nType = type;
                award->m_sName = QStringLiteral("Award %1").arg(type);
                league->m_lAwards.append(award);
            }
            // The loop relies on the team slot types being consecutive numbers, from the first
            // all-star goalie up to and including the rookie right wing.
            for (uint16_t type = AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1; type <= AWARDS_TYPE_POSTSEASON_ROOKIE_RW; ++type) {
                auto* award = new Award;
                award->m_nType = type;
                award->m_sName = QStringLiteral("Team slot %1").arg(type);
                league->m_lAwards.append(award);
            }
        }

        auto* playoff = new CTournament;
        playoff->m_iId = 0;
        playoff->m_iKey = 5;
        playoff->m_iType = 26;
        playoff->m_iLeagueId = 0;
        playoff->m_lLeagues.append(g_LeagueList.at(0));
        playoff->m_iFirstRound = ROUND_SEMI_FINALS;
        // A round's format is stored at 3 minus its number. Both rounds played here need an entry,
        // the semi-finals and the final.
        playoff->m_iSeriesFormat[3 - ROUND_SEMI_FINALS] = 2;
        playoff->m_iSeriesFormat[3 - ROUND_FINAL] = 2;
        playoff->m_dateStart = day(kPlayoffStartDay);
        playoff->m_bActive = true;
        g_TournamentList.append(playoff);
        // The service is a global function pointer. The destructor clears it, otherwise a later
        // test's tournament would still draw its rounds through awardsBracket().
        g_TournamentTableServices.participants = awardsBracket;
    }
    // The body runs before the members are destroyed, so world, sim and settings still exist while
    // the game is closed. By its end the globals no longer point at this fixture's objects, nor at
    // the database deleted here by hand.
    ~SeasonAwardsTest() override
    {
        g_TournamentTableServices.participants = nullptr;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    static QDate day(int n) { return FixtureWorld::kToday.addDays(n); }
    static CTournament* playoff() { return g_TournamentList.value(0); }

    // Circle method: the first club stays in place, the others move round by one each round, and
    // the list is paired from both ends. With six clubs round 0 pairs places 0-5, 1-4 and 2-3, and
    // round 1 pairs 0-1, 2-5 and 3-4. After n - 1 rounds each pair has met once; this needs an
    // even number of clubs.
    static void schedule(CLeague& league, int spacing)
    {
        QList<int> ids;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league.m_iId)
                ids.append(team->id);
        const int n = ids.size();
        for (int round = 0; round < 2 * (n - 1); ++round) {
            const int r = round % (n - 1);
            QList<int> order{ids.first()};
            for (int i = 0; i < n - 1; ++i)
                order.append(ids.at(1 + (i + r) % (n - 1)));
            for (int i = 0; i < n / 2; ++i) {
                int home = order.at(i), away = order.at(n - 1 - i);
                // The second half repeats the pairings with home and away exchanged: with six
                // clubs, round 5 is round 0 turned round.
                if (round >= n - 1)
                    std::swap(home, away);
                auto* game = new Game;
                // Taken before the append, so a game's id equals its index in the league's list.
                game->m_iId = league.m_lGames.size();
                game->m_iLeagueId = league.m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = day(round * spacing);
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_nType = GAME_REGULAR_SEASON;
                league.m_lGames.append(game);
            }
        }
    }

    // Plays the current date and then moves the world to the next one, so after a call
    // current_date is a day not yet played. Tests that loop up to a date and then call this once
    // more are playing that date itself.
    void simulateOneDay()
    {
        // The state is read before the day is played, so the end of the playoff shows as a change
        // from running to inactive. A playoff still without participants does not count as
        // running.
        const bool running = playoff()->m_bActive && !playoff()->m_lParticipants.isEmpty();
        const QDate today = g_WorldState->current_date;
        sim.simulateDay(false);
        sortRecordBoards();
        // The date was saved before the advance, so playoffEnded is the day of the last game and
        // not the day after it.
        if (running && !playoff()->m_bActive)
            playoffEnded = today;
        AdvanceWorldDate();
    }

    // Counts the whole inbox, including letters from earlier days. A test that wants one day's
    // letters takes the count before and after and compares the difference.
    int messagesTitled(const QString& part) const
    {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->GetTitle().contains(part);
        return n;
    }

    int messagesOfText(int32_t textId) const
    {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->textId == textId;
        return n;
    }

    int messagesWith(const QString& part) const
    {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->GetBody().contains(part);
        return n;
    }

    // Returns the first award of the type, or null when the league has none, so callers assert the
    // result before they read it.
    static Award* awardOf(const CLeague& league, uint16_t type)
    {
        for (Award* award : league.m_lAwards)
            if (award->m_nType == type)
                return award;
        return nullptr;
    }

    // Rows of this season in each award of the league: winners, nominees.
    static QList<int> winnerCounts(const CLeague& league, int32_t season)
    {
        // One number per award in the order of m_lAwards. Entry i therefore belongs to award i,
        // and two lists taken at different times can be compared as a whole.
        QList<int> counts;
        for (const Award* award : league.m_lAwards)
            counts << rowsOfSeason(award->m_lWinners, award->m_iWinnerRows, season);
        return counts;
    }
    static QList<int> nomineeCounts(const CLeague& league, int32_t season)
    {
        QList<int> counts;
        for (const Award* award : league.m_lAwards)
            counts << rowsOfSeason(award->m_lNominees, award->m_iNomineeRows, season);
        return counts;
    }

    // Members are destroyed in reverse order of declaration, so the world, declared first,
    // outlives the simulation, the settings and the scoped folders.
    FixtureWorld world{kSeasonAwardsClubs};
    CSim sim;
    GameSettings settings;
    // Null until the day the playoff turns inactive; the first test's loop uses that as its
    // condition for playing on.
    QDate playoffEnded;

    const QList<Message*>& messages() const { return m_db->m_lMessages; }

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    DATABASE* m_db = nullptr;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
};

TEST_F(SeasonAwardsTest, FinalistsAtTheSeasonsEndWinnersAtTheFinalOrAWeekLaterAndNothingTwice)
{
    g_Random.seed(58);
    g_Random.reload();
    // Kept from before the first day is played, so every later count asks for the season played
    // here, whatever the world's date has become.
    const int32_t season = g_WorldState->current_year;
    CLeague& withPlayoffs = *g_LeagueList.at(0);
    CLeague& without = *g_LeagueList.at(1);
    const QDate firstEnd = withPlayoffs.GetRegularSeasonEnd();
    const QDate secondEnd = without.GetRegularSeasonEnd();
    ASSERT_EQ(firstEnd, day(kSeasonAwardsRounds - 1));
    ASSERT_EQ(secondEnd, day(2 * (kSeasonAwardsRounds - 1)));

    // Up to the eve of the finalists' day nobody is nominated.
    while (g_WorldState->current_date < firstEnd.addDays(2))
        simulateOneDay();
    for (int n : nomineeCounts(withPlayoffs, season))
        EXPECT_EQ(n, 0);
    // The loop stopped with day 11 as the current date but not yet played. The letters above this
    // count are therefore those of the finalists' day.
    const int lettersBefore = messagesTitled(QStringLiteral("Nominees Announced"));
    simulateOneDay();  // end + 2

    // Each nominee kind names three finalists, best first; the staff kinds need staff season records.
    for (uint16_t type : {AWARDS_TYPE_MVP, AWARDS_TYPE_BEST_GOALIE, AWARDS_TYPE_BEST_DEF, AWARDS_TYPE_BEST_DEF_FORWARD,
                          AWARDS_TYPE_PLAYERS_MVP}) {
        const Award* award = awardOf(withPlayoffs, type);
        ASSERT_TRUE(award);
        EXPECT_EQ(rowsOfSeason(award->m_lNominees, award->m_iNomineeRows, season), 3) << awardTypeName(type).toStdString();
    }
    const Award* mvp = awardOf(withPlayoffs, AWARDS_TYPE_MVP);
    // Starts above any score expected here, so the first finalist passes and each later one is
    // compared with the one before.
    double previous = 1e9;
    for (int row = 0; row < 3; ++row) {
        // Column 2 of a nominee row holds the id of the person named: a player here, a manager for
        // the GM award.
        const CPlayer* p = CPlayer::get(mvp->GetNomineeValue(uint16_t(row), 2));
        ASSERT_TRUE(p);
        const double score = p->GetAllStarScore(&withPlayoffs);
        EXPECT_LE(score, previous) << "finalists best first";
        previous = score;
    }
    EXPECT_GE(messagesTitled(QStringLiteral("Nominees Announced")) - lettersBefore, 5) << "the finalists' letters";
    for (int n : winnerCounts(withPlayoffs, season))
        EXPECT_EQ(n, 0) << "no winner before the final";

    // An award the league does not decide at its playoff end stays undecided there.
    for (Award* award : qAsConst(withPlayoffs.m_lAwards))
        if (award->m_nType == AWARDS_TYPE_BEST_GOALIE)
            award->m_bDecideAtPlayoffEnd = false;

    // The playoff runs to its final; at its last game the playoff-end awards are recorded once.
    for (int n = 0; n < kLastDay && playoffEnded.isNull(); ++n)
        simulateOneDay();
    ASSERT_FALSE(playoffEnded.isNull());
    const CTeam* champion = CTeam::get(playoff()->GetChampion());
    ASSERT_TRUE(champion);
    // Taken straight after the day of the final. It is checked award by award below and used again
    // at the end of the test to show that no row was added later.
    const QList<int> atFinal = winnerCounts(withPlayoffs, season);
    for (int i = 0; i < withPlayoffs.m_lAwards.size(); ++i) {
        const uint16_t type = withPlayoffs.m_lAwards.at(i)->m_nType;
        if (type == AWARDS_TYPE_BEST_GOALIE) {
            EXPECT_EQ(atFinal.at(i), 0) << "not decided at the playoff end";
            continue;
        }
        // The defence slots name a pair, so they expect two rows where every other award expects
        // one.
        const int expected = type == AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1 || type == AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2 ||
                                     type == AWARDS_TYPE_POSTSEASON_ROOKIE_DEF ? 2 : 1;
        // These awards may find fewer candidates than places, so only the upper limit is checked.
        // The comparison relies on the rookie slots having the highest type numbers in the list.
        if (type == AWARDS_TYPE_BEST_GM || type >= AWARDS_TYPE_POSTSEASON_ROOKIE_G)
            EXPECT_LE(atFinal.at(i), expected) << awardTypeName(type).toStdString();  // staff records, rookies
        else
            EXPECT_EQ(atFinal.at(i), expected) << awardTypeName(type).toStdString();
    }
    EXPECT_EQ(messagesWith(QStringLiteral("First Team<br>")), 1) << "the all-league teams";
    EXPECT_EQ(withPlayoffs.m_nSeasonPhase, SEASON_OFFSEASON) << "the league's season is over";
    int titles = 0;
    for (const CPlayer* p : qAsConst(champion->franchiseRoster))
        for (const auto& t : p->Transactions)
            titles += t.Kind == 16;
    EXPECT_GT(titles, 0) << "the champion's players hold the title";

    // The league without playoffs gets its winners a week after its season, not before.
    while (g_WorldState->current_date < secondEnd.addDays(7)) {
        for (int n : winnerCounts(without, season))
            EXPECT_EQ(n, 0) << "on " << g_WorldState->current_date.toString().toStdString();
        simulateOneDay();
    }
    // The loop checked that there was no winner before each day up to day 24. This call plays day
    // 25, which is the season's end on day 18 plus seven.
    simulateOneDay();  // end + 7
    const QList<int> withoutWinners = winnerCounts(without, season);
    EXPECT_EQ(withoutWinners.at(0), 1) << "the MVP";
    EXPECT_EQ(withoutWinners.at(AWARDS_TYPE_POINTS), 1);

    // A second run of the season's end records and nominates nothing more.
    const QList<int> nominees = nomineeCounts(withPlayoffs, season);
    for (CLeague* league : qAsConst(g_LeagueList))
        for (Award* award : qAsConst(league->m_lAwards)) {
            // The best goalie was deliberately left without a winner at the final. Computing it
            // here would add a row and break the comparison with atFinal.
            if (!award->m_bDecideAtPlayoffEnd)
                continue;  // the award left undecided above
            computeAwardNominees(award, league);
            computeAwardWinners(award, league, nullptr);
        }
    // The repeat is tried in two ways: by the direct calls above, and by letting three more days
    // run through the normal simulation.
    for (int n = 0; n < 3; ++n)
        simulateOneDay();
    EXPECT_EQ(winnerCounts(withPlayoffs, season), atFinal);
    EXPECT_EQ(winnerCounts(without, season), withoutWinners);
    EXPECT_EQ(nomineeCounts(withPlayoffs, season), nominees);
}

// The MVP reads as a hockey fan judges it: the season's scoring leader over a defenceman of half his points whose
// game ratings ran high; the ratings weigh by their mean, not by their season's total, which counted the games twice
// and outweighed every point.
TEST_F(SeasonAwardsTest, TheMvpGoesToTheScoringLeaderOverADefencemanOfHighRatings)
{
    g_Random.seed(58);
    g_Random.reload();
    const int32_t season = g_WorldState->current_year;
    CLeague& league = *g_LeagueList.at(0);
    const QDate end = league.GetRegularSeasonEnd();
    while (g_WorldState->current_date < end.addDays(2))
        simulateOneDay();
    // Finds the line the case rewrites: this season, this league, gameKind 1 and at least one game
    // played. A null result leaves the player out of the choice below.
    const auto lineOf = [&](CPlayer* p) -> SkaterSeasonLine* {
        for (SkaterSeasonLine* line : p->SkaterSeasonLines)
            if (line->year == season && line->leagueId == league.m_iId && line->gameKind == 1 && line->gamesPlayed > 0)
                return line;
        return nullptr;
    };
    // The forward and the defenceman of the highest ability who played the season.
    CPlayer* forward = nullptr;
    CPlayer* defenceman = nullptr;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || !lineOf(p) || p->Position == POSITION_GOALIE)
            continue;
        // best is a reference to one of the two pointers, so assigning to it stores the player as
        // the forward or as the defenceman. Equal ability keeps the player who comes earlier in
        // the list.
        CPlayer*& best = p->IsDefenceman() ? defenceman : forward;
        if (!best || p->Ability > best->Ability)
            best = p;
    }
    ASSERT_TRUE(forward && defenceman);
    SkaterSeasonLine* f = lineOf(forward);
    SkaterSeasonLine* d = lineOf(defenceman);
    // The figures of the complaint: a 120-point leader, a 77-point defenceman whose nights rated higher.
    f->goals = 50, f->assists = 70, f->gameRating = 55.0 * f->gamesPlayed;
    // gameRating is a sum over the season, so the wanted mean is multiplied by the player's own
    // games: 75 a night here against 55 for the forward.
    d->goals = 17, d->assists = 60, d->gameRating = 75.0 * d->gamesPlayed;
    // Read by the season's total of the ratings, the defenceman came first.
    const auto totalRead = [&](const CPlayer* p, const SkaterSeasonLine* line) {
        // The games enter twice here, in the summed rating and in the share of games played. With
        // ten games each and equal ability A, the defenceman gets 37.5 * A + 96.25 and the forward
        // 27.5 * A + 120, so the defenceman leads once A passes 2.375.
        return line->gameRating / 20.0 * (line->gamesPlayed / double(kSeasonAwardsRounds)) * p->Ability +
               (line->goals + line->assists) * (p->IsDefenceman() ? 1.25 : 1.0);
    };
    // A precondition of the case: if the forward also led by the summed reading, the checks below
    // would pass under either reading and prove nothing.
    ASSERT_GT(totalRead(defenceman, d), totalRead(forward, f)) << "the case tells the two readings apart";

    simulateOneDay();  // the finalists

    const Award* mvp = awardOf(league, AWARDS_TYPE_MVP);
    ASSERT_TRUE(mvp);
    ASSERT_EQ(rowsOfSeason(mvp->m_lNominees, mvp->m_iNomineeRows, season), 3);
    EXPECT_EQ(mvp->GetNomineeValue(0, 2), forward->GetId()) << "the scoring leader first";
    EXPECT_GT(forward->GetAllStarScore(&league), defenceman->GetAllStarScore(&league));
}

// A new world's first season has no season before it to improve on, and its computer managers may hold no
// reputation: the GM of the Year still has his finalists, the managers of the clubs with the most points.
TEST_F(SeasonAwardsTest, InAWorldsFirstSeasonTheGmOfTheYearGoesByTheSeasonsPoints)
{
    g_WorldState->start_year = uint16_t(g_WorldState->current_year);
    g_Random.seed(58);
    g_Random.reload();
    const int32_t season = g_WorldState->current_year;
    CLeague& league = *g_LeagueList.at(0);
    QList<CPersonal*> managers;
    // Cleans up even when a failed assertion leaves the test early. It holds a reference, so it
    // sees managers appended later, and it takes each one off the global list before deleting it,
    // ahead of the fixture's own clean-up.
    struct Release
    {
        QList<CPersonal*>& staff;
        ~Release()
        {
            for (CPersonal* m : qAsConst(staff))
                g_PersonalList.removeOne(m);
            qDeleteAll(staff);
        }
    } release{managers};
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (team->leagueId != league.m_iId)
            continue;
        auto* gm = new CPersonal;
        gm->id = g_PersonalList.size();
        gm->job = JOB_GENERAL_MANAGER;
        gm->teamId = team->id;
        // With equal reputations of zero, reputation cannot decide the order of the finalists.
        gm->reputation = 0;
        g_PersonalList.append(gm);
        // The link is set on both sides: the manager names his club and the club names its
        // manager.
        team->generalManagerId = gm->id;
        managers.append(gm);
    }
    const QDate end = league.GetRegularSeasonEnd();
    // The comparison includes the finalists' day, so the loop plays it as well and no further call
    // is needed.
    while (g_WorldState->current_date <= end.addDays(2))
        simulateOneDay();
    const Award* gm = awardOf(league, AWARDS_TYPE_BEST_GM);
    ASSERT_TRUE(gm);
    ASSERT_EQ(rowsOfSeason(gm->m_lNominees, gm->m_iNomineeRows, season), 3);
    // Starts below zero so that a record with no points still counts. The final check compares
    // points and not clubs, so either of two clubs level at the top may come first.
    int best = -1;
    for (const CPersonal* m : qAsConst(managers))
        if (const StaffSeasonRecord* r = m->FindSeasonRecord(league.m_iId, -1, m->teamId, season, 1))
            best = std::max(best, int(r->points));
    const CPersonal* first = CPersonal::get(gm->GetNomineeValue(0, 2));
    ASSERT_TRUE(first);
    const StaffSeasonRecord* record = first->FindSeasonRecord(league.m_iId, -1, first->teamId, season, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(int(record->points), best) << "the manager of the club with the most points first";
}

TEST_F(SeasonAwardsTest, ComplianceBuyoutsComeToTopLeaguesWithACapOnTheirDateAndTenYearsOn)
{
    g_Random.seed(59);
    g_Random.reload();
    CLeague& top = *g_LeagueList.at(0);
    CLeague& lower = *g_LeagueList.at(1);
    top.m_dLevel = 1.0;
    lower.m_dLevel = 0.9;
    // Both leagues get the cap and the same buyout date, so their level is the only difference set
    // up between them here.
    for (LeagueRules* rules : qAsConst(g_RulesList))
        rules->SalaryCap = 60000000;
    top.m_Date2 = lower.m_Date2 = day(1);
    CTeam* human = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == top.m_iId && !human)
            human = team;
    ASSERT_TRUE(human);
    human->humanTeam = true;
    const int humanRoster = human->franchiseRoster.size();

    const int eveBefore = messagesOfText(520);
    simulateOneDay();  // the eve
    EXPECT_EQ(messagesOfText(520) - eveBefore, 1) << "the top league's release-day eve only";
    EXPECT_EQ(top.m_Date2, day(1));
    simulateOneDay();  // the buyout day
    // The next date is the first of July ten years after the year of this one, not the same day
    // ten years on.
    EXPECT_EQ(top.m_Date2, QDate(day(1).year() + 10, 7, 1)) << "the next buyouts ten years on";
    EXPECT_EQ(lower.m_Date2, day(1)) << "a league below level 1.0 has none";
    EXPECT_EQ(human->franchiseRoster.size(), humanRoster) << "a human club buys out nobody through this step";
    EXPECT_EQ(messagesOfText(520) - eveBefore, 1);
}

// The human club's compliance buyout, used on the day through the roster-move dialog, moves the day back by one:
// the day's run still gives the computer clubs theirs and sets the next buyouts ten years on.
TEST_F(SeasonAwardsTest, AHumanClubsBuyoutOnTheDayLeavesTheComputerClubsTheirs)
{
    g_Random.seed(59);
    g_Random.reload();
    CLeague& top = *g_LeagueList.at(0);
    top.m_dLevel = 1.0;
    for (LeagueRules* rules : qAsConst(g_RulesList))
        rules->SalaryCap = 60000000;
    top.m_Date2 = day(1);
    CTeam* human = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == top.m_iId && !human)
            human = team;
    ASSERT_TRUE(human);
    human->humanTeam = true;
    CPersonal manager;
    manager.teamId = human->id;
    manager.job = 0;
    g_PersonalList.append(&manager);
    const int managerIndex = g_PersonalList.size() - 1;
    // The manager lives on the stack while the global list holds his address. This object is
    // declared after him and so is destroyed first, taking him off the list while he still exists.
    struct Leave
    {
        CPersonal* who;
        ~Leave() { g_PersonalList.removeAll(who); }
    } leave{&manager};
    ASSERT_FALSE(human->franchiseRoster.isEmpty());
    CPlayer* released = human->franchiseRoster.first();
    ASSERT_TRUE(released);

    simulateOneDay();  // the eve
    ASSERT_EQ(g_WorldState->current_date, day(1));
    EXPECT_TRUE(carryOutRosterMove(27, -1, released->id, managerIndex).changed);
    EXPECT_EQ(released->GetFranchiseId(), -1);
    // The date is now day 0, already past, while the world still stands on day 1. The following
    // call shows that the computer clubs' buyouts run even so.
    EXPECT_EQ(top.m_Date2, day(1).addDays(-1)) << "no second buyout for the human club today";
    simulateOneDay();  // the buyout day
    EXPECT_EQ(top.m_Date2, QDate(day(1).year() + 10, 7, 1)) << "the computer clubs had theirs";
}

TEST_F(SeasonAwardsTest, TheDayAdvanceMovesTheInSeasonCapAndClosesSigningWindows)
{
    CLeague& league = *g_LeagueList.at(0);
    league.m_nSeasonPhase = SEASON_REGULAR;
    for (LeagueRules* rules : qAsConst(g_RulesList))
        rules->SalaryCap = 60000000;
    CTeam* club = nullptr;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->leagueId == league.m_iId && !club)
            club = team;
    ASSERT_TRUE(club);
    club->regularSeasonSalaryCap = 60000000;
    club->AddTransferAgreement(3, 100000);
    const QDate end = league.GetRegularSeasonEnd();
    // daysTo() counts the steps between two dates, so a season from day 0 to day 9 has a length of
    // 9, not 10.
    const int32_t length = int32_t(league.GetRegularSeasonStart().daysTo(end));
    const int32_t charges = club->GetPayroll(true, true, false) + club->CurrentCapPenalty();
    // Computed before the advance, with two separate whole-number divisions. For a length of 9 the
    // cap gains 6666666 and loses charges / 9; dividing the difference once could give a result
    // one off.
    const int32_t expected = 60000000 + 60000000 / length - charges / length;
    AdvanceWorldDate();
    EXPECT_EQ(club->regularSeasonSalaryCap, expected);
    // One advance has already been made for the cap, so these twelve bring the total to thirteen.
    for (int n = 1; n < 13; ++n)
        AdvanceWorldDate();
    EXPECT_TRUE(club->HasTransferAgreement(3)) << "open for thirteen advances";
    AdvanceWorldDate();
    EXPECT_FALSE(club->HasTransferAgreement(3)) << "closed on the fourteenth";
}

TEST_F(SeasonAwardsTest, TheAllStarSkillsCompetitionIsOneNewsItemOnlyWithTwoTeams)
{
    CLeague& league = *g_LeagueList.at(0);
    // Builds a team from the league's players whose id has the given parity, so the two teams
    // share nobody. It takes up to 22 players in list order and leaves out those without a club.
    const auto addAllStarTeam = [&league](int parity) {
        auto* team = new CTeam;
        team->id = g_AllStarTeamList.size();
        team->teamType = TEAM_TYPE_ALL_STAR;
        team->leagueId = league.m_iId;
        team->name = QStringLiteral("All-Stars %1").arg(parity);
        int goalies = 0;
        for (CPlayer* p : qAsConst(g_PlayerList)) {
            const CTeam* club = CTeam::get(p->GetTeamId());
            if (!club || club->leagueId != league.m_iId || p->GetId() % 2 != parity || team->nationalRoster.size() >= 22)
                continue;
            // The counter goes up only for goalies: the first two see 0 and 1 and stay, the third
            // sees 2 and is passed over.
            if (p->Position == POSITION_GOALIE && goalies++ >= 2)
                continue;
            team->nationalRoster.append(p);
        }
        g_AllStarTeamList.append(team);
    };
    addAllStarTeam(0);
    g_Random.seed(150);
    g_Random.reload();
    const int before = messagesWith(QStringLiteral("All-Star Skills Competition with"));
    simulateAllStarSkills(league);
    EXPECT_EQ(messagesWith(QStringLiteral("All-Star Skills Competition with")), before) << "one all-star team: none";

    addAllStarTeam(1);
    simulateAllStarSkills(league);
    ASSERT_EQ(messagesWith(QStringLiteral("All-Star Skills Competition with")), before + 1);
    const Message* news = nullptr;
    for (const Message* m : messages())
        if (m->GetBody().contains(QStringLiteral("All-Star Skills Competition with")))
            news = m;
    ASSERT_TRUE(news);
    EXPECT_TRUE(news->GetTitle().endsWith(QStringLiteral("Wins All-Star Skills Competition")));
    for (const char* part : {"The Fastest Skater competition was won by", "The Breakaway Challenge was won by",
                             "The Shooting Accuracy competition was won by", "Heat 1 of the Skills Relay was won by",
                             "The Hardest Shot competition was won by", "had the hardest shot overall"})
        EXPECT_TRUE(news->GetBody().contains(QString::fromLatin1(part))) << part;
    // The words occur thirteen times in all: once in the opening sentence and twelve times for the
    // heats, hence the subtraction.
    EXPECT_EQ(news->GetBody().count(QStringLiteral(" defeated ")) - 1, 12) << "four heats in each of three events, besides the opening sentence";
    EXPECT_TRUE(news->GetBody().endsWith(QStringLiteral("<br><br>"))) << "the sixth block is empty";

    // The rosters' news is dated by the game, not by today; a game without an arena says no "at ... in ...".
    Game allStarGame;
    // Dated tomorrow so that the game's date and today's differ in the text; the checks below look
    // for the one and rule out the other.
    allStarGame.m_Date = g_WorldState->current_date.addDays(1);
    allStarGame.m_iArenaId = -1;
    PostAllStarRosters(&league, &allStarGame);
    const Message* rosters = messages().last();
    EXPECT_TRUE(rosters->GetTitle().startsWith(QStringLiteral("Rosters announced for")));
    EXPECT_TRUE(rosters->GetBody().contains(QStringLiteral("scheduled for ") + dateText(allStarGame.m_Date, false) +
                                            QStringLiteral("<br><br>")))
        << rosters->GetBody().left(300).toStdString();
    EXPECT_FALSE(rosters->GetBody().contains(dateText(g_WorldState->current_date, false)));
    EXPECT_EQ(rosters->GetBody().count(QStringLiteral("Goalies:")), 2);

    // The same seed gives the same competition.
    const QString body = news->GetBody();
    // The first competition ran after the call with only one team, without a new seed in between.
    // Equal texts therefore also depend on that earlier call drawing no random numbers.
    g_Random.seed(150);
    g_Random.reload();
    simulateAllStarSkills(league);
    EXPECT_EQ(messages().last()->GetBody(), body);
}

TEST_F(SeasonAwardsTest, RatingLevelsAreCountedAfreshOnTheFirstOfJanuary)
{
    CLeague& league = *g_LeagueList.at(0);
    league.m_bPlayable = true;
    // Every level gets the same marker value, so a fresh count shows as a change. The last check
    // relies on the real count at level 1 not being 1 itself.
    for (uint16_t& level : league.m_nRatingLevels)
        level = 1;
    g_WorldState->current_date = QDate(g_WorldState->current_date.year(), 12, 31);
    // An advance handles the date it starts from: this one deals with 31 December and leaves the
    // world on 1 January, which the second one then handles.
    AdvanceWorldDate();
    EXPECT_EQ(league.m_nRatingLevels[1], 1) << "31 December counts nothing";
    AdvanceWorldDate();  // 1 January
    EXPECT_NE(league.m_nRatingLevels[1], 1) << "the levels are the players' again";
}

}  // namespace
