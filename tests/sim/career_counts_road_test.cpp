// A league season played day by day as the continue driver plays it, with past seasons behind every player and past
// playoff editions behind the league, a trade in mid-season and a save and load: the milestone check's kept career
// counts and the club's walks of its league's games answer every day what the plain walks over everything answer.
#include "ai/trade_completion.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"
#include "world/teams/team_recent_games.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace career_counts_road {

using rkv_test::FixtureWorld;

// Drives a small league through its regular season and playoff and compares fast answers with slow
// ones. The fixture builds the clubs, a schedule, the live playoff and a made-up past, and points
// the program's globals at its own objects. Each simulated day runs through simulateOneDay, which
// checks the clubs' game queries before and after the games and the career counts after them, and
// only then moves the date. The plain walks share the visiting order of the league schedule first
// and the tournaments next, because ties between games of one date are settled by who comes first.
constexpr int kClubs = 6;
// A double round robin gives each club one game a round: 2 * (6 - 1) = 10 rounds, which is also
// the RegSeasonGames set on the rules.
constexpr int kRounds = 2 * (kClubs - 1);
constexpr int kPlayoffStartDay = 22;  // the league plays every other day, days 0-18
// Rounds fall on even days, so four rounds (days 0, 2, 4 and 6) come before the trade and six
// (days 8 to 18) after it. That lets a traded player collect a line with each club.
constexpr int kTradeDay = 7;
// The first loop stops before this day is played, so six rounds lie behind the save, and the
// rounds of days 12 to 18 and the playoff run on the loaded game.
constexpr int kSaveDay = 12;
constexpr int kLastDay = 90;

// The league's playoff: the four best of its standings meet first against fourth and second against third; the
// winners meet in the final.
void playoffBracket(CTournament& playoff)
{
    QList<TournamentSeries>* round = playoff.GetRoundSeries(playoff.m_iCurrentRound);
    if (!round)
        return;
    // Clearing first means a second call for the same round rebuilds its pairings instead of
    // doubling them.
    round->clear();
    if (playoff.m_iCurrentRound == playoff.m_iFirstRound) {
        QList<CTeam*> clubs;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == playoff.m_iLeagueId)
                clubs.append(team);
        // The sort is stable, so clubs level on points keep their order in g_TeamList and the
        // pairings are the same on every run.
        std::stable_sort(clubs.begin(), clubs.end(), [](const CTeam* a, const CTeam* b) {
            return a->currentStatLine.points > b->currentStatLine.points;
        });
        // The pairings below read places 0 to 3, so the league needs at least four clubs; the
        // fixture has six.
        playoff.m_lParticipants = clubs.mid(0, 4);
        round->append(TournamentSeries{clubs.at(0), clubs.at(3)});
        round->append(TournamentSeries{clubs.at(1), clubs.at(2)});
        return;
    }
    // Round numbers count down towards the final, so the round before the current one has the
    // number one higher.
    const QList<TournamentSeries>* previous = playoff.GetRoundSeries(uint16_t(playoff.m_iCurrentRound + 1));
    // Winners are taken two series at a time: the two first-round series (i = 0) give one final. A
    // missing previous round adds nothing.
    for (int i = 0; previous && i + 1 < previous->size(); i += 2)
        round->append(TournamentSeries{previous->at(i).Winner(), previous->at(i + 1).Winner()});
}

class CareerCountsRoadTest : public ::testing::Test
{
protected:
    // The old global pointers are read in the initialiser list, before the body overwrites them,
    // so that the destructor can put them back.
    CareerCountsRoadTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;  // never: this test saves by itself
        g_SimScreenShown = false;
        open();
        for (LeagueRules* rules : qAsConst(g_RulesList))
            rules->RegSeasonGames = kRounds;
        world.generateRosters(QList<int>{4, 5, 6});
        world.readyForGames();
        // With a spacing of 2 the rounds land on days 0, 2 and so on up to 18, clear of the
        // playoff's start on day 22.
        scheduleDoubleRoundRobin(*world.league, 2);

        auto* playoff = new CTournament;
        // The id matches the playoff's place in g_TournamentList, which playoff() reads at index
        // 0. The past editions are appended after it and take ids 1 to 3.
        playoff->m_iId = 0;
        playoff->m_iKey = 5;
        playoff->m_iType = 26;  // a league playoff
        playoff->m_iLeagueId = 0;
        playoff->m_lLeagues.append(world.league);
        playoff->m_iFirstRound = ROUND_SEMI_FINALS;
        // The format array is indexed by 3 minus the round number, so a later round, having a
        // lower number, sits further along.
        playoff->m_iSeriesFormat[3 - ROUND_SEMI_FINALS] = 3;
        playoff->m_iSeriesFormat[3 - ROUND_FINAL] = 4;
        playoff->m_dateStart = day(kPlayoffStartDay);
        playoff->m_bActive = true;
        g_TournamentList.append(playoff);
        // This hook is global and outlives the fixture unless it is cleared, which the destructor
        // does first.
        g_TournamentTableServices.participants = playoffBracket;
        addPastEditions();
        // This loops over g_PlayerList, so it has to come after the rosters are generated.
        addPastSeasons();
    }
    // The game is closed while its DATABASE still exists, and the pointer is cleared once that
    // object is gone. The globals go back to their old targets here in the body, before the
    // members sim, settings and m_index that they point to are destroyed.
    ~CareerCountsRoadTest() override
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

    // Used at the start and again after the save. The file name has to stay the same for LoadGame
    // to find what SaveGame wrote, and the calendar has to be set each time because it points into
    // the DATABASE object just created.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("Counts.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    static QDate day(int n) { return FixtureWorld::kToday.addDays(n); }
    // Looked up afresh on each call, so the test holds no playoff pointer across the save and
    // load. An empty list gives null.
    static CTournament* playoff() { return g_TournamentList.value(0); }

    // Circle method: the first club stays put while the others rotate one place a round, and place
    // i meets place n - 1 - i. With ids 0 to 5, round 0 pairs 0-5, 1-4, 2-3 and round 1 pairs 0-1,
    // 2-5, 3-4. It needs an even number of clubs.
    static void scheduleDoubleRoundRobin(CLeague& league, int spacing)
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
                // The second half repeats the pairings with the venues turned round. The extra
                // term alternates the fixed club's venue: in round 1 it is swapped to away, and in
                // round 6, the same pairing, both sides are true, so it stays at home.
                if ((round >= n - 1) != (r % 2 == 1 && i == 0))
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

    // Three past playoff editions of the league, every game played: two from earlier years, and one whose last
    // game was yesterday, so that a walk over the last days must still read it.
    void addPastEditions()
    {
        const int32_t first = world.teams.at(0)->id;
        const int32_t second = world.teams.at(1)->id;
        const int starts[] = {-730, -365, -20};
        for (int e = 0; e < 3; ++e) {
            auto* edition = new CTournament;
            edition->m_iId = 1 + e;
            edition->m_iKey = 5;
            edition->m_iType = 26;
            edition->m_iLeagueId = 0;
            edition->m_dateStart = day(starts[e]);
            edition->m_bArchived = true;
            const int games = e == 2 ? 19 : 5;
            for (int g = 0; g < games; ++g) {
                auto* game = new Game;
                game->m_iId = g;
                game->m_iLeagueId = 0;
                // Games carry the tournament's key, 5, which the past editions share with the live
                // playoff, and not the edition's own id.
                game->m_iTournamentId = 5;
                game->m_Date = day(starts[e] + g);
                // The two clubs take turns at home: the second club hosts the even games, the
                // first the odd ones.
                game->m_nHomeTeamId = uint16_t(g % 2 ? first : second);
                game->m_nAwayTeamId = uint16_t(g % 2 ? second : first);
                game->m_nType = GAME_PLAYOFFS;
                game->m_bPlayed = true;
                game->m_nHomeGoals = 3;
                game->m_nAwayGoals = 2;
                edition->m_lGames.append(game);
            }
            g_TournamentList.append(edition);
        }
    }

    // Every player's past: regular-season lines of the league in each of three past years, one of no kind, a
    // playoff line and a line of another league; one skater and one goalie stand a few games short of a count
    // that wraps.
    void addPastSeasons()
    {
        const uint16_t year = uint16_t(g_WorldState->current_year);
        bool wrapSkater = true;
        bool wrapGoalie = true;
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player)
                continue;
            QList<SkaterSeasonLine*> skaterPast;
            QList<GoalieSeasonLine*> goaliePast;
            for (int back = 3; back >= 1; --back) {
                // The parameter is generic because skater and goalie lines are separate types with
                // the same identifying fields.
                const auto key = [&](auto& line, uint16_t league, uint16_t kind) {
                    line.year = uint16_t(year - back);
                    line.teamId = uint16_t(player->teamId);
                    line.leagueId = league;
                    line.gameKind = kind;
                    line.competitionId = kind == 5 ? 5 : -1;
                };
                // Four lines a year over three years make twelve past lines of each sort for a
                // player; tradeForwards relies on that number. Kind 1 is listed twice, so a year
                // can hold two lines that have to be added together.
                for (const uint16_t kind : {uint16_t(1), uint16_t(0), uint16_t(5), uint16_t(1)}) {
                    // In the middle year the list holds 4 lines at the first kind 1 and 7 at the
                    // second, so only the second goes to league 1. A count that ignored the league
                    // would pick it up and differ.
                    const uint16_t league = kind == 5 ? 9999 : (back == 2 && kind == 1 && skaterPast.size() % 2 ? 1 : 0);
                    auto* skater = new SkaterSeasonLine;
                    key(*skater, league, kind);
                    // The values change with the year, so a line left out or taken from the wrong
                    // year shows in the sum: 42 games three years back for kind 1, 35 two years
                    // back, 28 last year.
                    skater->gamesPlayed = uint16_t(20 + back * 7 + kind);
                    skater->goals = uint16_t(back * 3 + kind);
                    skater->assists = uint16_t(back * 5 + kind);
                    skaterPast.append(skater);
                    auto* goalie = new GoalieSeasonLine;
                    key(*goalie, league, kind);
                    goalie->gamesPlayed = uint16_t(15 + back * 4 + kind);
                    goalie->wins = uint16_t(back * 4 + kind);
                    goalie->shutouts = uint16_t(back + kind);
                    goaliePast.append(goalie);
                }
            }
            if (player->Position != 0 && wrapSkater) {
                // The first line is a kind 1 line of league 0, so it belongs to the compared sum.
                // Adding the 42 games of that year's other such line gives 65572, which 16 bits
                // hold as 36.
                skaterPast.first()->gamesPlayed = 65530;
                skaterPast.first()->goals = 65534;
                skaterPast.first()->assists = 65533;
                wrapSkater = false;
                wrapping.append(player->id);
            } else if (player->Position == 0 && wrapGoalie) {
                goaliePast.first()->gamesPlayed = 65533;
                goaliePast.first()->wins = 65534;
                goaliePast.first()->shutouts = 65535;
                wrapGoalie = false;
                wrapping.append(player->id);
            }
            // The past goes in front, so lines run from oldest to newest and those the player
            // already had stay at the end.
            player->SkaterSeasonLines = skaterPast + player->SkaterSeasonLines;
            player->GoalieSeasonLines = goaliePast + player->GoalieSeasonLines;
        }
    }

    // One day as the continue driver runs it, with the checks of the day's games before it is played.
    void simulateOneDay()
    {
        // Before the games are played, a club with a game today still has it unplayed; the same
        // check after simulateDay covers the state once the day has been simulated.
        expectTeamGamesAsThePlainWalks();
        sim.simulateDay(false);
        sortRecordBoards();
        expectCareerCountsAsThePlainWalk();
        expectTeamGamesAsThePlainWalks();
        // The date moves last, because the checks above have to see the day that was just
        // simulated.
        AdvanceWorldDate();
    }

    // The counts the milestone check reads, against SumCareerSkaterStats / SumCareerGoalieStats over every line.
    void expectCareerCountsAsThePlainWalk()
    {
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            // A player without a club in the team list has no league to ask about and is skipped.
            const CTeam* team = player ? g_TeamList.value(player->teamId, nullptr) : nullptr;
            if (!team)
                continue;
            const int32_t league = team->leagueId;
            ++compared;
            if (player->Position != 0) {
                // The kept counts are copied before the walk runs, so the walk cannot alter what
                // is compared.
                const CareerLeagueCounts kept = player->GetCareerLeagueCounts(league, false);
                // The walk leaves its result in the player's SkaterTotals, which the next line
                // reads, so the two belong together.
                player->SumCareerSkaterStats(league, 1, -1, -1);
                const SkaterTotals& walk = player->SkaterTotals();
                ASSERT_EQ(kept.games, walk.GamesPlayed) << "player " << player->id << " on " << today();
                ASSERT_EQ(kept.second, walk.Goals) << "player " << player->id << " on " << today();
                ASSERT_EQ(kept.third, walk.Assists) << "player " << player->id << " on " << today();
                // The sum is made as int and has to be cut back to 16 bits to match: 65534 goals
                // and 65533 assists make 131067, which becomes 65531.
                ASSERT_EQ(uint16_t(kept.second + kept.third), walk.Points);
                // One past line alone holds 65530 games, so a total below that can only come from
                // wrapping. The flag proves that such a case was really compared.
                wrapped = wrapped || (wrapping.contains(player->id) && kept.games < 65530);
            } else {
                const CareerLeagueCounts kept = player->GetCareerLeagueCounts(league, true);
                player->SumCareerGoalieStats(league, 1, -1, -1);
                const GoalieTotals& walk = player->GoalieTotals();
                ASSERT_EQ(kept.games, walk.GamesPlayed) << "goalie " << player->id << " on " << today();
                ASSERT_EQ(kept.second, walk.Wins) << "goalie " << player->id << " on " << today();
                ASSERT_EQ(kept.third, walk.Shutouts) << "goalie " << player->id << " on " << today();
                goalieWrapped = goalieWrapped || (wrapping.contains(player->id) && kept.games < 65533);
            }
        }
    }

    static std::string today() { return g_WorldState->current_date.toString(Qt::ISODate).toStdString(); }

    static bool playsIn(const Game* game, int32_t id)
    {
        // Accepts a null game, so the walks can hand over list entries unchecked.
        return game && (game->GetHomeTeamId() == id || game->GetAwayTeamId() == id);
    }

    // Every game of the club's league schedule and of every edition of its league, in list order.
    template <class Visit>
    static void everyGameOfLeague(const CTeam& team, Visit visit)
    {
        const CLeague* league = g_LeagueList.value(team.leagueId, nullptr);
        if (!league)
            return;
        // The schedule comes before the tournaments. Callers that keep the first of several games
        // on one date depend on this order.
        for (const Game* game : league->m_lGames)
            visit(game);
        for (const CTournament* tournament : qAsConst(g_TournamentList))
            if (tournament && tournament->m_iLeagueId == team.leagueId)
                for (const Game* game : tournament->m_lGames)
                    visit(game);
    }

    // The club's walks of its games against the same questions asked of every game there is.
    void expectTeamGamesAsThePlainWalks()
    {
        // The walks take today as the club routines do (the world's date service) and today's game by the world
        // state's date.
        const QDate now = worldCurrentDate();
        // Kept apart from the service's date because the expected values use both: only today's
        // game is matched against this one.
        const QDate stateToday = g_WorldState->current_date;
        for (const CTeam* team : qAsConst(world.teams)) {
            const int32_t id = team->id;
            // The windows run from one that holds no day to one that, at the season's start,
            // reaches the edition of a year before but not the one of two years before.
            for (const int back : {1, 3, 7, 30, 400}) {
                const QDate since = now.addDays(-back);
                uint16_t count = 0;
                everyGameOfLeague(*team, [&](const Game* game) {
                    // Both ends are left out: one day back leaves no date between and the count is
                    // 0, while three days back leaves the two days before today.
                    if (playsIn(game, id) && game->GetDate() > since && game->GetDate() < now)
                        ++count;
                });
                ASSERT_EQ(team->CountGamesSince(since), count) << "club " << id << " on " << today() << " back " << back;
                uint16_t keptCount = 0;
                Game* keptLast = nullptr;
                // One call answers both questions, and its last game must not depend on the
                // window, so it is compared again for each length.
                teamGamesSinceAndLastGame(*team, since, keptCount, keptLast);
                ASSERT_EQ(keptCount, count);
                ASSERT_EQ(keptLast, team->GetLastGame());
            }
            const Game* last = nullptr;
            everyGameOfLeague(*team, [&](const Game* game) {
                // A strictly later date is required, so of several played games on the latest date
                // the first one visited stays.
                if (playsIn(game, id) && game->m_bPlayed && (!last || game->GetDate() > last->GetDate()))
                    last = game;
            });
            ASSERT_EQ(team->GetLastGame(), last) << "club " << id << " on " << today();
            const Game* todays = nullptr;
            QList<Game*> coming;
            everyGameOfLeague(*team, [&](const Game* game) {
                if (!todays && playsIn(game, id) && !game->m_bPlayed && game->GetDate() == stateToday)
                    todays = game;
                // Today's game counts as coming until it is played. The cast is needed only
                // because the list to compare with holds non-const pointers.
                if (playsIn(game, id) && !game->m_bPlayed && game->GetDate() >= now)
                    coming.append(const_cast<Game*>(game));
            });
            ASSERT_EQ(team->GetTodaysGame(), todays) << "club " << id << " on " << today();
            // Stable, so games of one date keep the visiting order; the lists are compared element
            // by element and would differ otherwise.
            std::stable_sort(coming.begin(), coming.end(),
                             [](const Game* a, const Game* b) { return a->GetDate() < b->GetDate(); });
            ASSERT_EQ(teamComingGames(team, -1), coming) << "club " << id << " on " << today();
            const Game* next = nullptr;
            // The next game has no lower date limit: the earliest unplayed one wins, and the first
            // seen on equal dates.
            const auto take = [&](const Game* game) {
                if (playsIn(game, id) && !game->m_bPlayed && (!next || game->GetDate() < next->GetDate()))
                    next = game;
            };
            for (const Game* game : g_LeagueList.value(team->leagueId)->m_lGames)
                take(game);
            // Unlike everyGameOfLeague, this takes tournaments of any league and leaves out those
            // of national teams, so the shared walk cannot be used here.
            for (const CTournament* tournament : qAsConst(g_TournamentList))
                if (tournament && !tournament->IsNationalTeamTournament())
                    for (const Game* game : tournament->m_lGames)
                        take(game);
            ASSERT_EQ(team->GetNextGame(), next) << "club " << id << " on " << today();
            ++teamChecks;
        }
    }

    // A trade of a forward for a forward between the first two clubs, carried out as the trade screen does.
    void tradeForwards()
    {
        CTeam* proposer = world.teams.at(0);
        CTeam* partner = world.teams.at(1);
        CPlayer* mine = nullptr;
        CPlayer* theirs = nullptr;
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            // Twelve lines come from addPastSeasons, so a shorter list than 13 means nothing was
            // added for this season. The test later expects a line with each club, so such a
            // player will not do.
            if (!player || player->Position == 0 || player->SkaterSeasonLines.size() < 13)
                continue;
            if (!mine && player->FranchiseId == proposer->id)
                mine = player;
            else if (!theirs && player->FranchiseId == partner->id)
                theirs = player;
        }
        ASSERT_TRUE(mine && theirs);
        // The fixture's players play without contracts; a trade moves players under contract with their clubs.
        for (CPlayer* player : {mine, theirs}) {
            if (player->GetContract(false, false))
                continue;
            // The new contract is reached as the last in the list, so it is filled in straight
            // after it is added.
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.Type = CONTRACT_TYPE_STANDARD;
            contract.CreatedDate = g_WorldState->current_date.addDays(-100);
            for (int season = 0; season < 2; ++season)
                contract.SetSalary(contract.CurrentSeason + season, 0, 900000);
        }
        TradeOffer* offer = DATABASE::NewTradeOffer();
        offer->date = g_WorldState->current_date;
        offer->proposerTeamId = proposer->id;
        offer->partnerTeamId = partner->id;
        offer->proposerPlayers = {mine->id};
        offer->partnerPlayers = {theirs->id};
        // The offer is marked as agreed before it is completed; completeTradeOffer gets only the
        // id and finds the rest through it.
        offer->status = TRADE_STATUS_AGREED;
        const TradeCompletion done = completeTradeOffer(offer->id);
        ASSERT_TRUE(done.done) << done.message.toStdString();
        ASSERT_EQ(mine->FranchiseId, partner->id);
        ASSERT_EQ(theirs->FranchiseId, proposer->id);
        // Ids are kept instead of pointers, since the players are looked up again after the save
        // and load.
        traded = {mine->id, theirs->id};
    }

    // The old DATABASE is closed and deleted before open() makes the next one, and the fixture's
    // world is relinked after the close and again after the load. If the save fails, the function
    // returns with the game still open and the destructor closes it.
    void saveCloseAndLoad()
    {
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
    }

    FixtureWorld world{kClubs};
    CSim sim;
    GameSettings settings;
    int compared = 0;
    int teamChecks = 0;
    bool wrapped = false;
    bool goalieWrapped = false;
    QList<int32_t> wrapping;  // the players whose counts wrap
    QList<int32_t> traded;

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

TEST_F(CareerCountsRoadTest, KeptCountsAndGameWalksAnswerAsThePlainWalksThroughATradeASaveAndAPlayoff)
{
    // A fixed seed makes the random draws, and with them the results and the playoff's course,
    // repeat from run to run.
    g_Random.seed(2027);
    g_Random.reload();
    int n = 0;
    for (; n < kSaveDay; ++n) {
        if (n == kTradeDay) {
            tradeForwards();
            // A failed ASSERT in a helper only leaves that helper, so the test has to stop itself
            // here and after the other calls.
            if (HasFatalFailure())
                return;
        }
        simulateOneDay();
        if (HasFatalFailure())
            return;
    }
    saveCloseAndLoad();
    if (HasFatalFailure())
        return;
    // The day count carries on from the save. An inactive playoff ends the loop only once it has
    // games, so one that has not been drawn up yet is not taken for a finished one; kLastDay
    // bounds the wait.
    for (; n < kLastDay && (playoff()->m_bActive || playoff()->m_lGames.isEmpty()); ++n) {
        simulateOneDay();
        if (HasFatalFailure())
            return;
    }
    ASSERT_FALSE(playoff()->m_bActive) << "the playoff ends within " << kLastDay << " days";
    EXPECT_GT(playoff()->m_lGames.size(), 4);

    // The traded skaters played for both clubs in the season: a line for each, both counted.
    for (const int32_t id : traded) {
        const CPlayer* player = CPlayer::get(id);
        ASSERT_NE(player, nullptr);
        int linesThisSeason = 0;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            linesThisSeason += line->year == g_WorldState->current_year && line->gameKind == 1;
        EXPECT_EQ(linesThisSeason, 2) << "player " << id;
    }
    EXPECT_TRUE(wrapped) << "a skater's counts that wrap were compared";
    EXPECT_TRUE(goalieWrapped) << "a goalie's counts that wrap were compared";
    // Players and clubs can be skipped in the checks, so these minimums make sure that the
    // comparisons were really made.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(teamChecks, 100);

    // A new season closes the last one's lines: they join the kept part, and the counts still hold.
    g_WorldState->current_year += 1;
    // No game is played in between; only the year has changed, so a difference here would come
    // from how the lines are split between past and present.
    expectCareerCountsAsThePlainWalk();
}

}  // namespace career_counts_road
