// The player profile's test world: a traded skater, a goalie and a retired player with their seasons and games.
#include "support/profile_world.h"

#include "ai/trade_history.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/injury_type.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace rkv_test {

// Builds one linked set of sample careers in the program's global lists and takes it apart again.
// The constructor lets the fixture world make clubs and rosters, replaces the date source, then
// adds the manager, injury type and tournament whose ids later records refer to. Two helpers
// create season lines and played games, while the game-by-game lines go through the players' own
// Start and Add methods. The games come first with the skater's trade in their midst, and the
// goalie's lines then reuse the last two. The destructor unhooks the added objects from the shared
// lists before `world` itself is destroyed.
const QDate ProfileWorld::kToday(2021, 1, 20);

namespace {

constexpr int kSeason = 2020;
constexpr uint16_t kTournamentLeague = 9999;  // the league of a playoff line

// A plain function because the currentDate hook is a bare function pointer, which cannot carry an
// object or a captured value.
QDate profileToday()
{
    return ProfileWorld::kToday;
}

// Derives the minor figures from games, goals and assists, so a test can work out each expected
// value. For 78 games, 19 goals and 27 assists it gives 39 penalty minutes, 6 power-play goals, 19
// * 7 + 78 = 211 shots and a plus-minus of 19 - 13 = 6. Integer division drops the remainders. Ice
// time is in seconds, 17 minutes a game, and the rating is a sum over the games, not an average.
// The player's list receives the line, and the returned pointer lets the caller adjust it.
SkaterSeasonLine* skaterSeason(CPlayer* player, int year, int team, int league, int kind, int sequence, int games,
                               int goals, int assists)
{
    auto* line = new SkaterSeasonLine;
    line->year = uint16_t(year);
    line->teamId = uint16_t(team);
    line->leagueId = uint16_t(league);
    line->gameKind = uint16_t(kind);
    line->sequence = uint16_t(sequence);
    line->competitionId = -1;
    line->gamesPlayed = uint16_t(games);
    line->goals = uint16_t(goals);
    line->assists = uint16_t(assists);
    line->penaltyMinutes = uint16_t(games / 2);
    line->powerPlayGoals = uint16_t(goals / 3);
    line->shotsOnGoal = uint16_t(goals * 7 + games);
    line->plusMinus = int16_t(goals - assists / 2);
    line->faceoffs = uint16_t(games * 12);
    line->faceoffsWon = uint16_t(games * 6);
    line->hits = uint16_t(games);
    line->timeOnIce = games * 17 * 60;
    line->gameRating = games * 5.5;
    player->SkaterSeasonLines.append(line);
    return line;
}

// The id is the list's size before the append, so it equals the game's position in m_lGames. Dates
// run ten days apart: index 0 is 10 November, index 2 is 30 November and index 3 is 10 December,
// which leaves room for a trade on 1 December.
Game* playedGame(CLeague* league, int index, int home, int away, int homeGoals, int awayGoals)
{
    auto* game = new Game;
    game->m_Date = QDate(2020, 11, 10).addDays(10 * index);
    game->m_iId = league->m_lGames.size();
    game->m_iLeagueId = league->m_iId;
    game->m_iTournamentId = -1;
    game->m_nHomeTeamId = uint16_t(home);
    game->m_nAwayTeamId = uint16_t(away);
    game->m_nType = GAME_REGULAR_SEASON;
    game->m_bPlayed = true;
    game->m_nHomeGoals = uint16_t(homeGoals);
    game->m_nAwayGoals = uint16_t(awayGoals);
    league->m_lGames.append(game);
    return game;
}

// Works for forwards only, since the new club lists him in rosterForwards. The old club's lists
// are cleared before teamId and FranchiseId change, so he is never listed by both clubs.
void moveToClub(CPlayer* player, CTeam* from, CTeam* to)
{
    from->RemoveFromRosterLists(player);
    from->franchiseRoster.removeOne(player);
    player->teamId = to->id;
    player->FranchiseId = to->id;
    to->franchiseRoster.append(player);
    to->rosterForwards.append(player);
}

}  // namespace

ProfileWorld::ProfileWorld() : world(4, 20210120)
{
    world.generateRosters(6);
    world.readyForGames();
    // The earlier date function is kept for the destructor to put back. The hook and g_WorldState
    // must name the same day, or code reading one would disagree with code reading the other.
    m_previousDate = g_PersonWorldServices.currentDate;
    g_PersonWorldServices.currentDate = &profileToday;
    g_WorldState->current_date = kToday;
    g_WorldState->current_year = kSeason;

    CLeague* league = world.league;
    club0 = world.teams.at(0);
    club1 = world.teams.at(1);
    club2 = world.teams.at(2);

    manager = new CPersonal;
    // The list's size before the append becomes the id, so id and index agree;
    // g_CurrentManagerIndex relies on that just below.
    manager->id = g_PersonalList.size();
    manager->job = JOB_GM_HEAD_COACH;
    manager->teamId = club0->id;
    manager->humanManager = true;
    manager->coachGames = true;
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = manager->id;

    auto* sprain = new InjuryType;
    sprain->id = g_InjuryTypeList.size();
    sprain->name = QStringLiteral("Sprained Ankle");
    sprain->body_part = 2;
    sprain->min_days = 5;
    sprain->max_days = 20;
    g_InjuryTypeList.append(sprain);
    m_injuryType = sprain;

    // Created before the skater because his 2019 playoff line stores this tournament's id.
    playoffs = new CTournament;
    playoffs->m_iId = g_TournamentList.size();
    playoffs->m_iKey = 4;
    playoffs->m_iType = 17;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_iSecondLeagueId = -1;
    playoffs->m_sName = QStringLiteral("Borealis Cup Final Series");
    g_TournamentList.append(playoffs);

    // The skater: two seasons with club 1, then three games with it, a trade and two games with club 0.
    skater = world.addFictionalPlayer(club1, 0, POSITION_CENTRE, 7, 26, league);
    skaterId = skater->id;
    skaterSeason(skater, 2018, club1->id, league->m_iId, 1, 0, 78, 19, 27);
    skaterSeason(skater, 2019, club1->id, league->m_iId, 1, 0, 80, 24, 31);
    SkaterSeasonLine* playoffLine = skaterSeason(skater, 2019, club1->id, kTournamentLeague, 5, 0, 9, 3, 4);
    // Replaces the -1 that skaterSeason writes for a line without a competition.
    playoffLine->competitionId = playoffs->m_iId;

    // Each pair is home goals, then away goals, whichever side the skater's club is on. In game 1
    // his club is away, so {1, 4} is a win for it; in game 3, also away, {5, 1} is a loss.
    static const int kScores[5][2] = {{3, 2}, {1, 4}, {2, 2}, {5, 1}, {0, 3}};
    for (int i = 0; i < 5; ++i) {
        CTeam* own = i < 3 ? club1 : club0;
        // The move has to precede game 3's lines, so that he already belongs to club 0 when they
        // are started. Games 0 to 2 are recorded while he is still with club 1.
        if (i == 3) {
            moveToClub(skater, club1, club0);
            auto* trade = new TradeHistoryEntry;
            trade->id = g_TradeHistoryList.size();
            trade->date = QDate(2020, 12, 1);
            trade->teamA = club1->id;
            trade->teamB = club0->id;
            trade->playersToB.append(skaterId);
            g_TradeHistoryList.append(trade);
            m_trade = trade;
        }
        const bool home = i % 2 == 0;
        Game* game = playedGame(league, i, home ? own->id : club2->id, home ? club2->id : own->id, kScores[i][0],
                                kScores[i][1]);
        games.append(game);
        skater->StartSkaterGameLines(game);
        // The figures vary with the game's index so that rows can be told apart: shots run from 2
        // to 6, ice time from 1020 to 1140 seconds and the rating from 5.0 to 9.0.
        SkaterGameLine delta;
        delta.goals = uint16_t(i % 2);
        delta.assists = uint16_t(i == 2 ? 2 : 1);
        delta.penaltyMinutes = uint16_t(i == 1 ? 2 : 0);
        delta.shotsOnGoal = uint16_t(2 + i);
        delta.plusMinus = int16_t(i % 3 - 1);
        delta.faceoffs = 14;
        delta.faceoffsWon = uint16_t(6 + i);
        delta.hits = uint16_t(i);
        delta.timeOnIce = 1020 + 30 * i;
        delta.gameRating = 5.0 + i;
        skater->AddSkaterGameStats(delta, game);
    }

    // His contract with club 0 to the 2021 season and the signed renewal for two more.
    skater->Contracts.clear();
    // The list was emptied first, so last() is the contract just added. The reference stays inside
    // its block because adding the next contract may move the list's elements.
    skater->AddContract();
    {
        Contract& c = skater->Contracts.last();
        c.Status = CONTRACT_STATUS_CURRENT;
        c.Type = CONTRACT_TYPE_STANDARD;
        c.TeamId = club0->id;
        c.CreatedDate = QDate(2019, 7, 2);
        c.CurrentSeason = 1;
        // Three slots from 2019 cover the seasons 2019 to 2021, and CurrentSeason 1 points at
        // 2020, with 1,900,000 in the first column.
        for (int slot = 0; slot < 3; ++slot) {
            c.SetSalary(slot, 0, 1'800'000 + 100'000 * slot);
            c.SetSalary(slot, 1, 250'000);
        }
    }
    skater->AddContract();
    {
        Contract& c = skater->Contracts.last();
        c.Status = CONTRACT_STATUS_NEXT;
        c.Type = CONTRACT_TYPE_STANDARD;
        c.TeamId = club0->id;
        c.CreatedDate = QDate(2021, 1, 5);
        c.NoTradeClause = true;
        for (int slot = 0; slot < 2; ++slot) {
            c.SetSalary(slot, 0, 2'400'000);
            c.SetSalary(slot, 1, 2'400'000);
        }
    }
    // Refers to the injury type by id, so the type must already be in g_InjuryTypeList.
    skater->AddInjuryHistoryEntry(QDate(2020, 10, 3), sprain->id, 12);

    // The goalie of club 0: a season before, and the two games after the trade.
    goalie = world.addFictionalPlayer(club0, 2, POSITION_GOALIE, 7, 29, league);
    goalieId = goalie->id;
    {
        // The totals agree with each other: 27 wins, 18 losses and 5 ties or overtime losses make
        // the 50 starts, and the time played is 50 full games of 3600 seconds.
        auto* line = new GoalieSeasonLine;
        line->year = 2019;
        line->teamId = uint16_t(club0->id);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->competitionId = -1;
        line->gamesPlayed = 52;
        line->gamesStarted = 50;
        line->timePlayed = 50 * 3600;
        line->wins = 27;
        line->losses = 18;
        line->tiesOvertimeLosses = 5;
        line->shutouts = 3;
        line->goalsAgainst = 131;
        line->shotsAgainst = 1480;
        line->gameRating = 52 * 5.2;
        goalie->GoalieSeasonLines.append(line);
    }
    for (int i = 3; i < 5; ++i) {
        Game* game = games.at(i);
        goalie->StartGoalieGameLines(game, true);
        GoalieGameLine delta;
        const bool clubHome = game->m_nHomeTeamId == club0->id;
        // Goals against are the opponent's side of the score. Game 3 is away at 5-1, giving 5
        // against and 1 scored; game 4 is at home at 0-3, giving 3 against and none scored. Both
        // count as losses.
        const int against = clubHome ? game->m_nAwayGoals : game->m_nHomeGoals;
        const int scored = clubHome ? game->m_nHomeGoals : game->m_nAwayGoals;
        delta.timePlayed = 3600;
        delta.goalsAgainst = uint16_t(against);
        delta.shotsAgainst = uint16_t(28 + i);
        delta.wins = uint16_t(scored > against ? 1 : 0);
        delta.losses = uint16_t(scored < against ? 1 : 0);
        delta.gameRating = 6.0;
        goalie->AddGoalieGameStats(delta, game, false);
    }

    // The retired right winger: three seasons with club 2 long ago.
    retired = world.addFictionalPlayer(nullptr, 1, POSITION_RIGHT_WING, 6, 30, league);
    // He leaves the active list before his id is reassigned as his index in the retired list. That
    // id may equal an active player's, so an id alone does not identify him.
    g_PlayerList.removeOne(retired);
    retired->id = g_RetiredPlayerList.size();
    retired->InRetiredList = 1;
    retired->teamId = -1;
    retired->FranchiseId = -1;
    retired->Contracts.clear();
    retired->RetirementDate = QDate(2013, 6, 30);
    g_RetiredPlayerList.append(retired);
    retiredId = retired->id;
    for (int year = 2010; year <= 2012; ++year)
        skaterSeason(retired, year, club2->id, league->m_iId, 1, 0, 70 + year - 2010, 20 + year - 2010, 25);

    // The league's first award: the skater for 2019, the retired player for 2011.
    if (league->m_lAwards.isEmpty())
        league->m_lAwards = createStandardLeagueAwards();
    Award* first = league->m_lAwards.first();
    first->AddWinner(2019, skaterId);
    first->AddWinner(2011, retiredId);
    // Overwrites the last number stored by the AddWinner call just above, so no other winner may
    // be added in between. Without it, the id would be looked up among the active players.
    first->m_lWinners[first->m_lWinners.size() - 1] = 1;  // the retired list

    g_SelectedPlayerId = skaterId;
    g_CurrentTeam = club0->id;
    g_CurrentLeagueId = uint16_t(league->m_iId);
}

// The selections are cleared first so that they do not outlast what they point to. Each added
// object is taken out of its shared list before it is deleted, which keeps dangling pointers out
// of those lists. The league is still alive here, because members are destroyed after this body;
// the skater and the goalie are not deleted here.
ProfileWorld::~ProfileWorld()
{
    g_SelectedPlayerId = -1;
    g_CurrentTeam = -1;
    g_CurrentLeagueId = 0xFFFF;
    g_BrowseList.clear();
    g_BrowseIndex = -1;
    CLeague* league = world.league;
    for (Game* game : qAsConst(games))
        league->m_lGames.removeOne(game);
    qDeleteAll(games);
    g_RetiredPlayerList.removeOne(retired);
    delete retired;
    g_TradeHistoryList.removeOne(m_trade);
    delete m_trade;
    g_TournamentList.removeOne(playoffs);
    delete playoffs;
    g_InjuryTypeList.removeOne(m_injuryType);
    delete m_injuryType;
    g_PersonalList.removeOne(manager);
    delete manager;
    g_CurrentManagerIndex = -1;
    g_PersonWorldServices.currentDate = m_previousDate;
}

}  // namespace rkv_test
