// CLeague: the day routines of a league: season-phase switches, off-ice injuries, players of the month, the
// round share, the size cap of generic organisations and dissolving.
#include "world/leagues/league.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/league_news.h"
#include "news/storyline.h"
#include "world/club_members.h"
#include "world/leagues/league_day_calls.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QHash>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace league_calendar;

namespace {

// The largest organisation a team of a generic league keeps.
constexpr int kGenericOrganisationCap = 600;
// Chance for each player of the league at the start of pre-season: 0.005 is one in 200.
constexpr double kOffIceIncidentChance = 0.005;

// Ids come from records that use -1 for no team, so a negative id or one past the end gives null.
// A slot inside the list may be null as well.
CTeam* teamAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

bool isLivePlayer(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->retired;
}

// The team the player plays for when it plays in the league; null otherwise.
CTeam* teamInLeague(const CPlayer* player, int32_t leagueId)
{
    if (!isLivePlayer(player))
        return nullptr;
    // Goes by the club the player plays for, not by the franchise that holds him.
    CTeam* team = teamAt(player->GetTeamId());
    return team && team->GetLeagueId() == leagueId ? team : nullptr;
}

CPersonal* staffAt(int32_t index)
{
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

// Null for a club whose general manager is run by the computer, so callers can use the result to
// decide whether a message is needed.
CPersonal* humanManagerOf(const CTeam* team)
{
    CPersonal* manager = team ? staffAt(team->GetGeneralManager()) : nullptr;
    return manager && manager->humanManager ? manager : nullptr;
}

}  // namespace

// Does not look at the storylines setting; raiseStoryline below does that first. Without a player
// the event carries the league alone.
bool triggerLeagueStoryline(int32_t event, CLeague* league, CPlayer* player)
{
    if (!g_DATABASE)
        return false;
    if (player)
        return g_DATABASE->TriggerStorylineEvent(event, {{league, SOT_LEAGUE}, {player, SOT_PLAYER}});
    return g_DATABASE->TriggerStorylineEvent(event, {{league, SOT_LEAGUE}});
}

namespace {

// Raises a storyline event when storylines are on; a started story's article takes effect with its message.
void raiseStoryline(int32_t event, CLeague* league, CPlayer* player = nullptr)
{
    if (!g_DATABASE || !g_DATABASE->m_bStorylinesOn)
        return;
    triggerLeagueStoryline(event, league, player);
}

// The sixteen contexts of an off-ice injury that is not a training mishap (context 6).
constexpr uint16_t kOffIceContexts[16] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 4, 4, 4, 4, 4, 5};

}  // namespace

// Opens pre-season: the league's players are freed from tournament absence, a few get an off-ice
// incident, and the goalie rotations are chosen. The storyline is raised last, when phase and
// players are already in their new state.
void CLeague::StartPreseason()
{
    m_nSeasonPhase = SEASON_PRESEASON;
    const bool historical = gameMode() == 2;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        CTeam* team = teamInLeague(player, m_iId);
        if (!team) {
            // A historical world's first league frees the players of league 3 from tournament duty too.
            if (historical && m_iId == 0 && teamInLeague(player, 3))
                player->RemoveAbsence(ABSENCE_VACATION);
            continue;
        }
        // Goalies lose one step of the counter each pre-season, never going below 0.
        if (player->Position == POSITION_GOALIE && player->StreakCounter > 0)
            --player->StreakCounter;
        player->RemoveAbsence(ABSENCE_VACATION);
        if (g_Random.rand() < kOffIceIncidentChance) {
            player->AddAbsence(ABSENCE_UNFIT);
            // The absence applies at every club; only a human manager is told of it.
            if (CPersonal* manager = humanManagerOf(team))
                PostOffIceIncidentMessage(manager, player, team);
        }
    }
    const bool computerForAll = g_GameSettings && g_GameSettings->goalie_start;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->GetLeagueId() != m_iId)
            continue;
        // The computer picks the goalies of its own clubs and of human clubs handed over to it.
        // With goalie_start set it does so for every active club of the league.
        if (!team->IsHumanControlled() || team->IsAiControlled(0) || computerForAll)
            team->KiChooseGoalieRotation();
    }
    raiseStoryline(20, this);
}

// Opens the playoffs: players' postseason counters go back to 0, and the clubs' players come off
// tournament duty.
void CLeague::StartPostseason()
{
    m_nSeasonPhase = SEASON_PLAYOFFS;
    m_bPostseasonStarted = true;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (teamInLeague(player, m_iId))
            player->PostseasonCounter = 0;
    // The second argument asks for the running-tournament check, so a club still playing in one
    // keeps its players on duty.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetLeagueId() == m_iId)
            resetTeamTournamentStatus(*team, true, false);
}

// Opens the off-season: clears the clubs' injury days and two happiness modifiers of the players,
// then informs the human managers and raises two storylines.
void CLeague::StartOffseason()
{
    m_nSeasonPhase = SEASON_OFFSEASON;
    // The clubs' injury days are a season's total: the off-season starts them again.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetLeagueId() == m_iId)
            team->injuryDays = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!teamInLeague(player, m_iId))
            continue;
        player->RemoveHappinessModifier(3);
        player->RemoveHappinessModifier(4);
    }
    const LeagueRules* rules = rulesOf(*this);
    // Only a league with a salary cap sends the message. The walk goes over people and not clubs,
    // so it reaches each human manager whose team plays here.
    if (rules && rules->GetSalaryCap() > 0) {
        for (CPersonal* person : qAsConst(g_PersonalList)) {
            if (!person || !person->humanManager)
                continue;
            CTeam* team = teamAt(person->GetTeamId());
            if (team && team->GetLeagueId() == m_iId)
                PostCapExpandedMessage(team, person);
        }
    }
    raiseStoryline(12, this);
    raiseStoryline(29, this);
}

// Averages the goals of both sides over played games outside tournaments. Games of 7, 5 and 6
// goals give 18 / 3 = 6.0. No such games give 0.0.
void CLeague::UpdateSeasonGameAverage()
{
    int64_t goals = 0;
    int played = 0;
    for (const Game* game : qAsConst(m_lGames)) {
        if (!game || !game->m_bPlayed || game->m_iTournamentId != -1)
            continue;
        goals += game->m_nHomeGoals + game->m_nAwayGoals;
        ++played;
    }
    m_dSeasonGoalsPerGame = played > 0 ? double(goals) / played : 0.0;
}

// One daily chance of an injury away from games. A draw for the league, a random club, a random
// player of that club and his proneness must all let it through before anyone is hurt.
void CLeague::RollNonGameInjury()
{
    QList<CTeam*> teams;
    GetTeams(teams);
    const int n = teams.size();
    const double scale = m_bGeneric ? 50.0 : 100.0;
    const int r = int(scale * g_Random.rand() + 1);
    // r runs from 1 to 100, or to 50 in a generic league, and the bound is cut to a whole number.
    // With 30 clubs it is 9600 / 360 = 26, so 75 of 100 draws go on, or 25 of 50 in a generic
    // league.
    if (r < 320 * n / 360)
        return;
    // value() gives null for a place outside the list, which also covers a league without clubs.
    // The player draw below relies on the same for an empty squad.
    CTeam* team = teams.value(int(g_Random.rand() * n), nullptr);
    if (!team)
        return;
    // The club's players in list order, as the draw below picks by place.
    QList<CPlayer*> players;
    for (const int32_t place : playerPlacesOfClub(team->GetId()))
        if (CPlayer* player = g_PlayerList.at(place); isLivePlayer(player) && player->GetTeamId() == team->GetId())
            players.append(player);
    CPlayer* player = players.value(int(g_Random.rand() * players.size()), nullptr);
    if (!player)
        return;
    const int x = int(20 * g_Random.rand() + 1);
    // x runs from 1 to 20, so a proneness of 15 lets three draws in four through and 0 lets none.
    if (x > player->InjuryProneness)
        return;
    uint16_t context = 6;
    if (g_Random.rand() <= 0.5)
        context = kOffIceContexts[std::min(15, int(16 * g_Random.rand()))];
    bool minorOnly = true;
    if (context != 6) {
        const double c = std::ceil(player->InjuryProneness / 5.0);
        const double y = 20 * g_Random.rand() + 1;
        // Only an injury that is no training mishap can be more than minor. Proneness 12 gives c =
        // ceil(2.4) = 3, and y, spread from 1 to 21 and not rounded, is at most 3 in 2 of 20
        // cases, or 10%.
        minorOnly = !(y <= c);
    }
    player->Injure(context, nullptr, minorOnly);
}

// Picks the best skater and the best goalie since the date, by their statistics plus a random
// bonus. Either result stays null when nobody of that kind has played three games.
void CLeague::FindPlayersOfTheMonth(const QDate& since, CPlayer*& skater, CPlayer*& goalie)
{
    skater = nullptr;
    goalie = nullptr;
    double bestSkater = 0.0;
    double bestGoalie = 0.0;
    // The players of the league's clubs, from the lists by club, in the player list's order: each is drawn for in
    // turn and the first of equal scores stays the best, as in a walk of every player, which would read the whole
    // world (the free agents and the players of every other league) for the few hundred that play here.
    std::vector<int32_t> places;
    for (int32_t club = 0; club < g_TeamList.size(); ++club)
        if (const CTeam* team = g_TeamList.at(club); team && team->GetLeagueId() == m_iId)
            for (const int32_t place : playerPlacesOfClub(club))
                places.push_back(place);
    // Sorting brings the places collected club by club back into player-list order. Removing
    // repeats then keeps a player listed under two clubs from drawing twice.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const int32_t place : places) {
        CPlayer* player = place >= 0 && place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        if (!teamInLeague(player, m_iId))
            continue;
        if (player->Position == POSITION_GOALIE) {
            // The sum has to run before the totals are read, as they are kept on the player.
            player->SumRecentGoalieStats(since, m_iId);
            const GoalieTotals& t = player->GoalieTotals();
            // Three games are the minimum, which also keeps the division below away from zero. A
            // player skipped here uses no random draw.
            if (t.GamesPlayed < 3)
                continue;
            // Two shutouts, six wins and a rating sum of 800 over 10 games give 6 + 6 + 8 = 20,
            // plus a bonus between 1 and 6.
            const double score = 3.0 * t.Shutouts + t.Wins + t.GameRatingSum / t.GamesPlayed / 10.0 +
                                 (5.0 * g_Random.rand() + 1.0);
            if (!goalie || score > bestGoalie) {
                goalie = player;
                bestGoalie = score;
            }
        } else {
            player->SumRecentSkaterStats(since, m_iId);
            const SkaterTotals& t = player->SkaterTotals();
            if (t.GamesPlayed < 3)
                continue;
            // Eight goals, ten assists, +5 and a rating sum of 900 over 12 games give 23 + 7.5 =
            // 30.5, plus the same bonus.
            const double score = double(t.Goals) + t.Assists + t.PlusMinus + t.GameRatingSum / t.GamesPlayed / 10.0 +
                                 (5.0 * g_Random.rand() + 1.0);
            // The first qualifying skater is taken whatever his score, since a poor plus-minus can
            // push it below the starting 0.0.
            if (!skater || score > bestSkater) {
                skater = player;
                bestSkater = score;
            }
        }
    }
}

// Looks back 30 days from today. News and storyline need both winners, so a month without a
// qualifying goalie or skater passes in silence.
void CLeague::NamePlayersOfTheMonth()
{
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    FindPlayersOfTheMonth(today().addDays(-30), skater, goalie);
    if (!skater || !goalie)
        return;
    PostPlayersOfTheMonthNews(skater, goalie, teamAt(skater->GetTeamId()), teamAt(goalie->GetTeamId()), this);
    raiseStoryline(4, this, skater);
}

// Collects the players above the cap in the organisations of all generic leagues, not just this
// one. It changes nobody; CapGenericOrganisations acts on the result.
QList<CPlayer*> CLeague::GenericOrganisationSurplus()
{
    QHash<int32_t, int> counts;
    auto generic = [](const CTeam* team) {
        if (!team || team->GetLeagueId() < 0 || team->GetLeagueId() >= g_LeagueList.size())
            return false;
        const CLeague* league = g_LeagueList.at(team->GetLeagueId());
        return league && league->m_bGeneric;
    };
    // Counts live players by franchise, so those playing for another club still count for the
    // organisation that holds them.
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (isLivePlayer(player) && generic(teamAt(player->GetFranchiseId())))
            ++counts[player->GetFranchiseId()];
    QList<CPlayer*> surplus;
    for (CTeam* team : qAsConst(g_TeamList)) {
        const int count = team ? counts.value(team->GetId(), 0) : 0;
        if (count < kGenericOrganisationCap || !generic(team))
            continue;
        QList<CPlayer*> contracted;
        team->GetContractedPlayers(contracted);
        const CLeague* league = g_LeagueList.at(team->GetLeagueId());
        // Lowest perceived potential comes first, so the weakest prospects go first. Names settle
        // ties, which keeps the choice the same from run to run.
        std::stable_sort(contracted.begin(), contracted.end(), [league](const CPlayer* a, const CPlayer* b) {
            const double pa = a->GetPerceivedPotential(nullptr, league);
            const double pb = b->GetPerceivedPotential(nullptr, league);
            if (pa != pb)
                return pa < pb;
            return a->GetFullName() < b->GetFullName();
        });
        // With 612 players counted, the first 12 of the sorted list are surplus. Exactly 600 adds
        // none, and a shorter contract list gives just what it has.
        surplus += contracted.mid(0, count - kGenericOrganisationCap);
    }
    return surplus;
}

// The surplus is worked out in full before the first player retires, so retirements cannot shift
// the counts. One call covers every generic league.
void CLeague::CapGenericOrganisations()
{
    for (CPlayer* player : GenericOrganisationSurplus())
        player->Retire();
}

double CLeague::GetDailyRoundShare() const
{
    const LeagueRules* rules = rulesOf(*this);
    // The cast keeps the fraction: 82 games per team give 82 / 210, about 0.39. A league without
    // rules gets 0.0.
    return rules ? double(rules->GetGamesPerTeam()) / 210.0 : 0.0;
}

// Empties the league and takes it out of play, but the league object itself remains.
void CLeague::Dissolve()
{
    m_lTradingBlock.clear();
    m_lLeagueRelations.clear();
    m_vWaivers.clear();
    m_nWaiverCount = 0;
    // The league owns its games, so they are deleted before the list is cleared; clearing alone
    // would leak them. Pointers to these games held elsewhere are invalid afterwards.
    qDeleteAll(m_lGames);
    m_lGames.clear();
    m_bPlayable = false;
    m_bActive = false;
}
