// The world-data tool's people: every club's staff and players, its payroll and coaching slots, the entry-draft
// picks, and the All-Star and national teams.
#include "world_data.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/season_change.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/region.h"
#include "engine/tactic.h"
#include "world/teams/team.h"

#include <QtCore/QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace world_data {

namespace {

bool isFarmLeague(const CTeam& club)
{
    return club.leagueId == 1;
}

// The clubs the people are made for, in list order.
QList<CTeam*> activeClubs()
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active)
            clubs.append(team);
    return clubs;
}

// The staff of a club know their club: the general manager and head coach become the club's own.
void appointLeaders()
{
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        CTeam* club = person ? g_TeamList.value(person->teamId, nullptr) : nullptr;
        if (!club)
            continue;
        if (person->job == JOB_GENERAL_MANAGER || person->job == JOB_GM_HEAD_COACH)
            club->generalManagerId = person->id;
        if (person->job == JOB_HEAD_COACH || person->job == JOB_GM_HEAD_COACH)
            club->headCoachId = person->id;
    }
}

// Players of the top league's organisations who were old enough for an entry draft of the past carry the pick
// that brought them in: the year they turned 18, a round of the league's draft and the organisation as the team.
void recordPastDraftPicks()
{
    const CLeague* top = g_LeagueList.value(0, nullptr);
    const Draft* draft = top ? g_DraftList.value(top->m_iDraftIndex, nullptr) : nullptr;
    if (!draft)
        return;
    const int rounds = std::max<int>(1, draft->m_nRounds);
    const int perRound = std::max<int>(1, top->GetNumberOfTeams(-1, -1));
    const int lastDraftYear = openingDate().year();
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* organisation = player ? g_TeamList.value(player->FranchiseId, nullptr) : nullptr;
        if (!organisation || organisation->leagueId != 0)
            continue;
        const int year = player->birthDate.year() + 18;
        if (year > lastDraftYear || player->GetDraftHistoryCount() > 0)
            continue;
        const int round = std::min(rounds - 1, int(std::trunc(rounds * g_Random.rand())));
        const int pick = std::min(perRound - 1, int(std::trunc(perRound * g_Random.rand())));
        player->AddDraftHistoryRow();
        const int row = player->GetDraftHistoryCount() - 1;
        const int32_t values[CPlayer::kDraftHistoryColumns] = {draft->m_iId,          year, round, pick,
                                                               organisation->id,      round * perRound + pick,
                                                               organisation->id};
        for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
            player->SetDraftRecordValue(row, column, values[column]);
    }
}

void setColours(CTeam& team, const char* primary, const char* secondary, const char* text,
                const std::array<const char*, 5>& uniform)
{
    team.primaryColour = QColor(QLatin1String(primary));
    team.secondaryColour = QColor(QLatin1String(secondary));
    team.textColour = QColor(QLatin1String(text));
    for (int k = 0; k < 5; ++k)
        team.defaultUniformColours[k] = QColor(QLatin1String(uniform[k]));
}

void createAllStarTeams()
{
    struct Side {
        const char* name;
        const char* abbreviation;
        const char* primary;
        const char* secondary;
        const char* text;
        std::array<const char*, 5> uniform;
    };
    static const Side sides[] = {
        {"Team Blue", "BLUE", "#117fc3", "#ffffff", "#ffffff", {"#117fc3", "#326a8f", "#117fc3", "#ffffff", "#326a8f"}},
        {"Team Red", "RED", "#ff0000", "#ffffff", "#ffffff", {"#403aff", "#403aff", "#403aff", "#ff0000", "#eeee00"}}};
    for (const Side& side : sides) {
        auto* team = new CTeam;
        team->id = g_AllStarTeamList.size();
        g_AllStarTeamList.append(team);
        team->teamType = TEAM_TYPE_ALL_STAR;
        team->leagueId = 0;
        team->name = QLatin1String(side.name);
        team->abbreviation = QLatin1String(side.abbreviation);
        team->abbreviationKey = team->abbreviation;
        team->displayAbbreviation = team->abbreviation;
        setColours(*team, side.primary, side.secondary, side.text, side.uniform);
    }
}

// The nations that field a national team: the hockey nations (members of the "IIHF Members" region) and the
// nations a new game names on its own.
bool fieldsNationalTeam(const Nation& nation)
{
    static const QSet<QString> named = {
        QStringLiteral("Canada"),      QStringLiteral("The United States"), QStringLiteral("Russia"),
        QStringLiteral("Sweden"),      QStringLiteral("Finland"),           QStringLiteral("Czech Republic"),
        QStringLiteral("Slovakia"),    QStringLiteral("Switzerland"),       QStringLiteral("Germany"),
        QStringLiteral("Latvia"),      QStringLiteral("Denmark"),           QStringLiteral("Kazakhstan"),
        QStringLiteral("Japan"),       QStringLiteral("China"),             QStringLiteral("South Korea"),
        QStringLiteral("Italy"),       QStringLiteral("Poland"),            QStringLiteral("Scotland"),
        QStringLiteral("Wales"),       QStringLiteral("Ireland"),           QStringLiteral("Northern Ireland")};
    return named.contains(nation.name) || nation.IsIihfMember();
}

// A junior club's players come to the talent of the yearly intake that follows them. Invented on the ladder of
// quality every club's roster is made on, the junior clubs would hold a third of the world's skaters of skill
// potential 1380 or more (331 of 988, the top league 276) and carry them into the top league as they grow up;
// the intake's prospects keep a share of the potentials a draft prospect is invented with, and so do they, their
// group levels with them.
void matchJuniorsToIntake(CTeam& club)
{
    const CLeague* league = CLeague::get(club.leagueId);
    if (!league || league->m_iLeagueType < 0)
        return;
    for (CPlayer* player : club.franchiseRoster) {
        if (!player)
            continue;
        cutToJuniorProspectShare(*player);
        for (uint16_t* level : {&player->OffenceLevel, &player->DefenceLevel, &player->PhysicalLevel,
                                &player->MentalLevel, &player->GoalieLevel})
            *level = uint16_t(std::max(1.0, *level * kJuniorProspectPotentialShare));
        player->FitAttributesToLevels();
        player->CalculateOverallRating(true);
        player->UpdateAbilityRating(true);
        player->UpdateAbilityRating(false);
    }
}

}  // namespace

int nationalTeamCategory(int rank)
{
    // Sixteen nations play the top championship, then twelve in each division below; the rest in the last.
    if (rank < 16)
        return 0;
    return std::min(5, 1 + (rank - 16) / 12);
}

void createNationalTeams()
{
    QList<const Nation*> nations;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation && fieldsNationalTeam(*nation))
            nations.append(nation);
    // The category follows the nation's depth of talent (its second talent share), the list order breaking ties.
    QList<const Nation*> ranked = nations;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Nation* a, const Nation* b) {
        return a->GetTalentShare(2) > b->GetTalentShare(2);
    });
    static const std::array<const char*, 5> kUniform = {"#ffffff", "#1a1a1a", "#ffffff", "#1a1a1a", "#ffffff"};
    for (const Nation* nation : qAsConst(nations)) {
        auto* team = new CTeam;
        team->id = g_NationalTeamList.size();
        g_NationalTeamList.append(team);
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->index);
        team->name = nation->name;
        team->abbreviation = nation->abbreviation;
        team->abbreviationKey = nation->abbreviation;
        team->displayAbbreviation = nation->abbreviation;
        team->leagueId = -1;
        team->cityId = nation->cities.isEmpty() ? -1 : int32_t(g_CityList.indexOf(nation->cities.first()));
        team->nationalTeamCategory = nationalTeamCategory(int(ranked.indexOf(nation)));
        setColours(*team, "#c8102e", "#ffffff", "#ffffff", kUniform);
    }
}

void fillClubs()
{
    const QList<CTeam*> clubs = activeClubs();
    // Staff first: every club's ten, its leaders and its staff budget.
    for (CTeam* club : clubs)
        club->CreateFictionalTeamStaff();
    appointLeaders();
    for (CTeam* club : clubs)
        club->CalculateStaffBudget();

    // Players: a top-league club's roster holds its farm club's players too, so farm clubs get none of their own.
    for (CTeam* club : clubs)
        if (!isFarmLeague(*club)) {
            club->FillFictionalRoster(false, false);
            matchJuniorsToIntake(*club);
        }
    // Draft prospects of every league with an entry draft, from the first third of its clubs.
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league->m_iDraftIndex < 0 || league->m_iId == 1)
            continue;
        const int n = league->GetNumberOfTeams(-1, -1);
        int left = (n + 2) / 3;
        for (CTeam* club : clubs)
            if (left > 0 && club->leagueId == league->m_iId) {
                club->FillFictionalRoster(false, true);
                --left;
            }
    }
    recordPastDraftPicks();

    // Money, then the rosters the rules allow (send-downs to the farm clubs, tryouts where players are missing). The
    // payroll is fitted under the cap, so each club knows its cap first.
    for (CTeam* club : clubs) {
        const CLeague* league = CLeague::get(club->leagueId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (rules)
            club->regularSeasonSalaryCap = rules->GetSalaryCap();
        club->FitFictionalPayroll();
    }
    for (CTeam* club : clubs)
        if (!isFarmLeague(*club))
            club->KiCheckRoster(false);
    for (CTeam* club : clubs)
        club->AssignCoachingStaff();
    // Each slot's tactic is one of its kind, as the computer chooses it for the club's players and head coach;
    // the first of the kind where none rates.
    for (CTeam* club : clubs) {
        CTactic** tactic[4] = {&club->offenceTactic, &club->defenceTactic, &club->powerPlayTactic,
                               &club->penaltyKillTactic};
        for (int slot = 0; slot < 4; ++slot) {
            // A new club holds the first four tactics of the list, whatever their kinds.
            *tactic[slot] = CTactic::get(club->KiChooseTactic(slot));
            for (int t = 0; t < g_TacticList.size() && !*tactic[slot]; ++t)
                if (g_TacticList.at(t) && g_TacticList.at(t)->tacticType == slot)
                    *tactic[slot] = g_TacticList.at(t);
        }
    }
    // Every player wears a number of the club he plays for.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (CTeam* club = player && player->JerseyNumber == 0 ? g_TeamList.value(player->teamId, nullptr) : nullptr)
            club->AssignJerseyNumber(player);

    // Each club of a league with an entry draft holds its picks.
    for (CTeam* club : clubs) {
        const CLeague* league = CLeague::get(club->leagueId);
        if (league && league->m_iDraftIndex >= 0)
            club->InitDraftPicks(false);
    }
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->IniTeamRoles();
    for (CTeam* club : clubs)
        if (club->leagueId == 0)
            club->UpdateSecondaryRoles();
    // Every club comes to its first game ready, as the computer readies its own clubs: the players it dresses,
    // its lines with their ice-time targets, its captains and its trading block.
    for (CTeam* club : clubs) {
        club->KiDressPlayers(nullptr);
        if (club->HasEnoughPlayers(false) && club->HasEnoughDressedPlayers())
            club->KiPrepareLineup();
        club->KiAssignCaptains(false, false);
        club->KiUpdateTradingBlock();
    }
    createAllStarTeams();
}

}  // namespace world_data
