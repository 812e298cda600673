// The historical world's season: each league's rules of the season, new schedules, playoff dates and rating bands,
// then every active player's ratings, contract, nationality and birthplace.
#include "database/historical_world.h"

#include "database/database.h"
#include "foundation/date_in_year.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_lookups.h"
#include "world/world_state.h"
#include "world/tournaments/tournaments_by_league.h"

#include <algorithm>

namespace historical_world {

namespace {

constexpr uint16_t kNoNation = 9999;

double draw()
{
    return g_Random.rand();
}

// The rating bands of the three played historical leagues, by their position: skater groups, then goalies.
struct Bands
{
    uint16_t skaters[4];
    uint16_t goalies[4];
};
constexpr Bands kBands[3] = {
    {{500, 600, 800, 950}, {500, 600, 800, 950}},
    {{375, 500, 650, 950}, {400, 600, 800, 950}},
    {{400, 525, 675, 950}, {425, 600, 800, 950}},
};

// The quality level 1-10 of a player of the league's club: the smallest level whose bound exceeds the draw.
int qualityLevel(int32_t leagueId)
{
    static const double kTop[10] = {0.0, 0.0, 0.0, 0.3, 0.6, 0.75, 0.85, 0.9, 0.95, 2.0};
    static const double kSeventies[10] = {0.1, 0.2, 0.3, 0.4, 0.6, 0.75, 0.85, 0.9, 0.95, 2.0};
    static const double kOther[10] = {0.08, 0.18, 0.28, 0.38, 0.58, 0.73, 0.83, 0.88, 0.93, 2.0};
    const double* bounds = leagueId == kTopLeague ? kTop : leagueId == kSeventiesLeague ? kSeventies : kOther;
    const double r = draw();
    for (int q = 0; q < 10; ++q)
        if (r < bounds[q])
            return q + 1;
    return 10;
}

const CLeague* leagueOfTeam(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? CLeague::get(team->leagueId) : nullptr;
}

// A random state of the nation, -1 when it has none.
int32_t randomStateOf(int nation)
{
    QList<int32_t> states;
    for (int s = 0; s < g_StateList.size(); ++s)
        if (g_StateList.at(s) && g_StateList.at(s)->nationIndex == nation)
            states.append(s);
    if (states.isEmpty())
        return -1;
    const int pick = std::min(int(draw() * states.size()), int(states.size()) - 1);
    return states.at(pick);
}

// A season's clubs too few for its conferences and divisions (a league of a handful of clubs in a season of two
// conferences of two divisions) leave the generator without a balanced schedule: the whole league then plays one
// round of games, and the season's names stay for the standings.
void scheduleWithoutStructure(CLeague& league)
{
    const QVector<QString> conferences = league.m_vConferenceNames;
    const QVector<QString> divisions = league.m_vDivisionNames;
    for (QString& name : league.m_vConferenceNames)
        name.clear();
    for (QString& name : league.m_vDivisionNames)
        name.clear();
    league.ClearSchedule();
    league.createSchedule(true, true);
    league.m_vConferenceNames = conferences;
    league.m_vDivisionNames = divisions;
}

}  // namespace

// A player's nationality when the data gives none (his league's nation, else a drawn one) and a birth city in a
// random state of it. Also run again at the end of the set-up.
void assignNationAndBirthplace(CPlayer& player)
{
    if (player.nation == kNoNation) {
        const CLeague* league = leagueOfTeam(player.teamId);
        if (league && league->m_nNationIndex != kNoNation) {
            player.nation = league->m_nNationIndex;
        } else {
            const double r = draw();
            const char* name = r < 0.4    ? "Canada"
                               : r < 0.6  ? "The United States"
                               : r < 0.75 ? "Russia"
                               : r < 0.85 ? "Sweden"
                               : r < 0.9  ? "Finland"
                                          : "Germany";
            const int nation = findNationByName(QLatin1String(name));
            if (nation >= 0)
                player.nation = uint16_t(nation);
        }
    }
    if (player.nation < kNoNation) {
        const int32_t state = randomStateOf(player.nation);
        if (state >= 0) {
            const int32_t city = g_StateList.at(state)->PickRandomCity(false);
            if (city >= 0)
                player.birthCity = city;
        }
    }
}

void linkSeasonRules(const Work& work)
{
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        for (int i = 0; i < g_RulesList.size(); ++i) {
            const LeagueRules* rules = g_RulesList.at(i);
            if (!rules || rules->HistSeasonYear != work.year || rules->HistLeagueId != league->m_iId)
                continue;
            league->m_nRulesIndex = uint16_t(i);
            league->SetGoalsPerGame(rules->GoalsPerGame);
            league->SetPenaltiesPerGame(rules->PenaltiesPerGame);
            league->SetAssistsPerGoal(rules->AssistsPerGoal);
            league->SetFightsPerGame(rules->FightsPerGame);
            break;
        }
    }
}

void buildSchedules(const Work& work)
{
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            tournaments_by_league::setLeague(*tournament, -1);

    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        if (league->m_bActive && league->m_bPlayable) {
            league->ClearSchedule();
            if (!league->createSchedule(false, true))
                scheduleWithoutStructure(*league);
            LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
            const CTeam* first = nullptr;
            for (const CTeam* team : qAsConst(g_TeamList))
                if (team && team->leagueId == league->m_iId && team->active) {
                    first = team;
                    break;
                }
            int games = 0;
            if (first)
                for (int g = 0; g < league->GetGameCount(); ++g)
                    if (league->GetGameHomeTeam(g) == first->id || league->GetGameAwayTeam(g) == first->id)
                        ++games;
            if (rules) {
                rules->RegSeasonGames = uint16_t(games);
                if (rules->EntryLevelContracts && rules->EntryLevelMax == 0)
                    rules->EntryLevelContracts = false;
                if (CTournament* playoffs = CTournament::get(rules->PlayoffsTournament)) {
                    tournaments_by_league::setLeague(*playoffs, league->m_iId);
                    playoffs->m_dateStart = dateInYear(playoffs->m_dateStart, work.year + 1);
                }
            }
        }
        for (int g = 0; g < league->GetGameCount(); ++g) {
            const CTeam* home = CTeam::get(league->GetGameHomeTeam(g));
            if (home && home->arenaId >= 0)
                league->SetGameArena(g, home->arenaId);
        }
    }
    stepProgress(4 + (g_PlayerList.size() + 99) / 100 + (g_RetiredPlayerList.size() + 99) / 100, tr("Create World"));

    for (int position = 0; position < g_LeagueList.size(); ++position) {
        CLeague* league = g_LeagueList.at(position);
        if (!league)
            continue;
        league->ApplyHistoricalFinancialAdjustments(true);
        // The bands belong to the league's place in the historical data, whatever its abbreviation reads.
        if (position > kWesternLeague)
            continue;
        const Bands& bands = kBands[position];
        for (int group = 0; group < 5; ++group)
            for (int column = 0; column < 4; ++column)
                league->SetRatingLevel(group, column, group == 4 ? bands.goalies[column] : bands.skaters[column]);
    }
}

void generateAttributes(const Work& work)
{
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        CPlayer& player = *g_PlayerList.at(i);
        stepProgress(i, tr("Generate Attributes"));
        const CTeam* team = CTeam::get(player.teamId);
        if (team)
            player.SetLeagueRightsTeam(team->leagueId, team->id);
        if (player.Shoots == SHOOTS_NOT_SET)
            player.Shoots = SHOOTS_RIGHT;
        const int best = player.GetBestPosition();
        if (best < 0 || best > 5) {
            if (draw() > 0.5)
                player.SetPositionRating(3, 0, 15);
            else
                player.SetPositionRating(5, 0, 15);
        }
        player.Position = player.GetBestPosition();
        const int32_t league = team ? team->leagueId : -1;
        const int quality = qualityLevel(league == kTopLeague || league == kSeventiesLeague ? league : -1);
        if (player.TemplateIndex >= 0)
            player.ApplyHistoricalTemplate(true);
        else
            player.GenerateBaseProfile(quality, player.Position);
        player.CalculateOverallRating(true);
        player.UpdateAbilityRating(true);
        player.UpdateAbilityRating(false);
        if (player.JuniorStatus == JUNIOR_STATUS_NONE)
            player.AssignJuniorStatus();
        player.ClearContracts();
        for (int row = player.DraftHistoryCount - 1; row >= 0; --row)
            if (player.GetDraftHistoryValue(row, 1) >= work.year)
                player.RemoveDraftHistoryRow(row);
    }
}

void createContracts(const Work& work)
{
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        CPlayer& player = *g_PlayerList.at(i);
        stepProgress(i, tr("Create Contracts"));
        if (player.FranchiseId >= 0)
            player.CreateNewContract(true, 0, false, false);
        assignNationAndBirthplace(player);
    }
    // A player sent down to a farm club is paid at least his organisation's league minimum.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (player->retired || player->FranchiseId < 0 || player->teamId == player->FranchiseId)
            continue;
        const CLeague* league = leagueOfTeam(player->FranchiseId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        Contract* contract = player->GetContract(false, false);
        if (!rules || !contract || player->GetCurrentSalary(false, false) >= rules->MinimumSalary)
            continue;
        const int years = contract->GetYearsLeft();
        for (int slot = contract->CurrentSeason; slot < contract->CurrentSeason + years; ++slot)
            contract->SetSalary(slot, 0, rules->MinimumSalary);
    }

    // The drafts are held on 3 July, after the change of season; a league's own draft is the one that closes
    // this season, in the next year.
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft)
            draft->m_Date = QDate(work.year, 7, 3);
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league)
            for (int32_t index : {league->m_iDraftIndex, league->m_iSecondDraftIndex})
                if (Draft* draft = Draft::get(index))
                    draft->m_Date = QDate(work.year + 1, 7, 3);
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive)
            if (CTournament* playoffs = league->GetPlayoffTournament())
                playoffs->m_dateStart = league->GetRegularSeasonEnd().addDays(3);
    // The top league's final tournament over its playoff rounds starts after the last of them ends.
    const CLeague* top = CLeague::get(kTopLeague);
    if (top && top->m_bActive)
        if (const CTournament* playoffs = top->GetPlayoffTournament()) {
            CTournament* parent = nullptr;
            for (CTournament* tournament : qAsConst(g_TournamentList))
                if (tournament && tournament->m_lSubTournaments.contains(playoffs->m_iId))
                    parent = tournament;
            if (parent) {
                QDate latest(1900, 1, 1);
                for (int32_t sub : qAsConst(parent->m_lSubTournaments))
                    if (const CTournament* part = CTournament::get(sub)) {
                        const QDate end = part->m_dateStart.addDays(part->GetDurationDays());
                        if (end > latest)
                            latest = end;
                    }
                parent->m_dateStart = latest.addDays(4);
            }
        }
    for (LeagueRules* rules : qAsConst(g_RulesList))
        if (rules) {
            rules->SuddenDeath = true;
            rules->SuddenDeathPO = true;
        }
}

}  // namespace historical_world
