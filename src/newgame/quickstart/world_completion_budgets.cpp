// The budgets, the players' rights, roles and draft records, the clubs' books and colours, the playoff lines and
// the staff ratings a built world starts its season with.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QHash>
#include <QtCore/QPair>

namespace master {

namespace {

// The game kind of a season line of playoff games.
constexpr uint16_t kPlayoffLineKind = 5;

// Without a world state the date is invalid, and contractDaysSoFar then counts no days, so no
// salaries are booked for it.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->leagueId) : nullptr;
}

// Team-season records by (league, season year): what a league's count of clubs in a season reads.
using SeasonCounts = QHash<QPair<int32_t, int32_t>, int>;

// Counted once over the clubs' season records, so that draftingClubs can look a number up instead
// of walking the clubs again for each draft row. Inactive clubs count as well, because their past
// seasons belong to the league's size in those years.
SeasonCounts countTeamSeasons()
{
    SeasonCounts counts;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            for (const TeamSeasonRecord* record : team->seasonRecords)
                if (record && record->leagueId >= 0)
                    ++counts[qMakePair(record->leagueId, record->seasonYear)];
    return counts;
}

// The clubs of the leagues in use that pick in the draft, in the season before the draft's year.
uint16_t draftingClubs(int32_t draftId, int32_t year, const SeasonCounts& counts)
{
    // A 2015 draft reads the records of season year 2014. A league that names the draft in both of
    // its slots is added once, and a league without records for that season adds 0.
    int clubs = 0;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive &&
            (league->GetDraftIndex() == draftId || league->GetSecondDraftIndex() == draftId))
            clubs += counts.value(qMakePair(league->m_iId, year - 1));
    return uint16_t(clubs);
}

// Fills in whichever of the two pick numbers is missing from the other one, with -1 marking the
// missing number. A row that has both, or neither, keeps them as they are.
void completeDraftRecords(CPlayer& player, const SeasonCounts& counts)
{
    enum Column { Draft = 0, Year = 1, Round = 2, PickInRound = 3, Team = 4, Overall = 5 };
    for (int row = 0; row < player.GetDraftHistoryCount(); ++row) {
        const int32_t draftId = player.GetDraftHistoryValue(row, Draft);
        // The enumerator Draft does not get in the way of the class here: a name before "::" is
        // looked up among types and namespaces only.
        if (draftId >= 0 && Draft::get(draftId)) {
            const int clubs = draftingClubs(draftId, player.GetDraftHistoryValue(row, Year), counts);
            const int32_t round = player.GetDraftHistoryValue(row, Round);
            const int32_t pick = player.GetDraftHistoryValue(row, PickInRound);
            const int32_t overall = player.GetDraftHistoryValue(row, Overall);
            // Round 0 adds nothing, so rounds count from zero. With 30 clubs, round 2 and overall
            // 65 the pick in the round is 65 - 60 = 5; the other branch turns 5 back into 65.
            if (pick == -1 && overall >= 0)
                player.SetDraftRecordValue(row, PickInRound, overall - round * clubs);
            else if (overall == -1 && pick >= 0)
                player.SetDraftRecordValue(row, Overall, pick + round * clubs);
        }
        // A club that drafted him and holds no rights of him now has given them up.
        const CTeam* drafting = CTeam::get(player.GetDraftHistoryValue(row, Team));
        // Only rights that nobody holds are marked as released. Rights held by a club stay,
        // whether by the drafting club or by another one.
        if (drafting && drafting->leagueId >= 0 && player.GetLeagueRightsTeam(drafting->leagueId) == RIGHTS_NOBODY)
            player.SetLeagueRightsTeam(drafting->leagueId, RIGHTS_RELEASED);
    }
}

// Black on black reads as white on black, white on white as black on white.
void makeTextReadable(CTeam& team)
{
    // QColor::name() gives "#rrggbb" without the alpha value, so transparency plays no part. Only
    // exact black and exact white pairs are changed; other colours that lie close together stay.
    const QString primary = team.GetPrimaryColor().name();
    const QString text = team.GetTextColor().name();
    if (primary == QLatin1String("#000000") && text == QLatin1String("#000000"))
        team.textColour = QColor(255, 255, 255, 255);
    else if (primary.compare(QLatin1String("#ffffff"), Qt::CaseInsensitive) == 0 &&
             text.compare(QLatin1String("#ffffff"), Qt::CaseInsensitive) == 0)
        team.textColour = QColor(0, 0, 0, 255);
}

void fixPlayoffLine(uint16_t teamId, uint16_t year, uint16_t gameKind, int32_t& tournament)
{
    // A tournament of 0 stands for none. A line that already names one is kept, as is a line of
    // any other game kind.
    if (tournament != 0 || gameKind != kPlayoffLineKind)
        return;
    const CTeam* team = CTeam::get(teamId);
    // The league is the one the club played in that year, not its league of today, so an old line
    // gets the right playoffs for a club that has moved. Without a club, league or playoff
    // tournament the line stays at 0.
    const CLeague* league = team ? CLeague::get(team->GetLeagueInSeason(year)) : nullptr;
    if (const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr)
        tournament = playoffs->m_iId;
}

// A role template of his own position group: centre 19, winger 33, defenceman 1, goalie 11.
void fitTemplateToPosition(CPlayer& player)
{
    // A player without a valid template is left without one; this replaces a wrong template and
    // does not hand out missing ones.
    const PlayerTemplate* shape = player.TemplateIndex >= 0 ? PlayerTemplate::get(player.TemplateIndex)
                                                            : nullptr;
    if (!shape)
        return;
    // Relies on the order of the position values: left wing and those after it are taken as
    // forwards. The choice between 19 and 33 follows his best position, not the one he holds.
    if (player.Position >= POSITION_LEFT_WING) {
        if (!shape->IsForward())
            player.TemplateIndex = player.GetBestPosition() == POSITION_CENTRE ? 19 : 33;
    } else if (player.IsDefenceman()) {
        if (!shape->IsDefence())
            player.TemplateIndex = 1;
    } else if (player.Position == POSITION_GOALIE && !shape->IsGoalie()) {
        player.TemplateIndex = 11;
    }
}

}  // namespace

// Lifts the poorest clubs towards their league and then sets the staff budget of each active club,
// raised or not.
void raiseTeamBudgets()
{
    // Each league's budget sum and club count, kept up to date as budgets are raised (a later club's average
    // counts the raises before it).
    QHash<int32_t, qint64> sums;
    QHash<int32_t, int> clubs;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team) {
            // Inactive clubs are part of the sum and the count, though their own budgets are not
            // raised below. The sum is 64-bit because many 32-bit budgets are added up.
            sums[team->leagueId] += team->playerBudget;
            ++clubs[team->leagueId];
        }
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        const uint16_t count = uint16_t(clubs.value(team->leagueId));
        if (count > 0) {
            // The average is a whole-number division. Budgets of 100, 20 and 60 give 180 / 3 = 60
            // and a half of 30, so the second club rises to 30. The third is then measured against
            // 190 / 3 = 63, a half of 31.5, and keeps its 60.
            const double half = 0.5 * double(sums.value(team->leagueId) / count);
            if (team->playerBudget < half) {
                const int32_t raised = int32_t(half);
                // The sum must be adjusted before the budget is overwritten, as the difference
                // needs the old value.
                sums[team->leagueId] += raised - team->playerBudget;
                team->playerBudget = raised;
            }
        }
        team->CalculateStaffBudget();
    }
}

void preparePlayersForSeason()
{
    const QDate date = today();
    const SeasonCounts counts = countTeamSeasons();
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        // Retired players get no rights, contract changes or team roles, but their draft records
        // are still completed below.
        if (!player->retired) {
            if (int32_t(player->FranchiseId) != -1) {
                // Either lookup may come back null, and the rules then stay null as well. So the
                // league and organisation are read in the rights call only when both exist.
                const CTeam* organisation = CTeam::get(player->FranchiseId);
                const CLeague* league = leagueOf(organisation);
                const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
                if (rules && rules->UsesPlayerRights())
                    player->SetLeagueRightsTeam(league->m_iId, organisation->id);
            } else {
                // A free agent's contract has run out.
                for (Contract& contract : player->Contracts)
                    if (contract.Status == CONTRACT_STATUS_CURRENT) {
                        contract.Status = CONTRACT_STATUS_ENDED;
                        contract.EndDate = date;
                    }
            }
            player->IniTeamRoles();
        }
        // Comes after the rights are given. A drafting club that is still the player's
        // organisation in a league with rights then holds them and is not marked as having
        // released him.
        completeDraftRecords(*player, counts);
    }
}

void prepareTeamsForSeason(bool historical)
{
    const QDate date = today();
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        if (team->active) {
            team->UpdateSecondaryRoles();
            if (team->displayAbbreviation.isEmpty())
                team->displayAbbreviation = team->GetAbbreviation();
            // Division 5 goes to conference 5 / 4 = 1, and the accepted range of 0 to 31 gives
            // conferences 0 to 7. A club without a league, or in a league without divisions, keeps
            // the conference it has.
            const CLeague* league = leagueOf(team);
            // Four divisions to a conference.
            if (league && league->GetNumberOfDivisions() != 0 && team->divisionIndex >= 0 && team->divisionIndex < 32)
                team->conferenceIndex = team->divisionIndex / 4;
            if (!historical && league) {
                // The contract year starts on the free-agency date one year back, and the loop
                // books once for each first of a month in it. With a start on 1 July and a current
                // date of 15 August there are two bookings, for 1 July and 1 August.
                const QDate first = league->m_FreeAgencyDate.addYears(-1);
                const int32_t days = contractDaysSoFar(league, date);
                for (int32_t k = 0; k < days; ++k)
                    if (first.addDays(k).day() == 1)
                        team->BookMonthlySalaries();
            }
        }
        // Stands outside the active test, so the colours of inactive clubs are made readable too.
        makeTextReadable(*team);
    }
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            tournament->m_iKey = tournament->m_iId;
}

void fixPlayoffStatLines()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        // The position decides which set of lines is mended; lines a player may have on the other
        // side are not visited.
        if (player->Position != POSITION_GOALIE) {
            for (SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines))
                if (line)
                    fixPlayoffLine(line->teamId, line->year, line->gameKind, line->competitionId);
        } else {
            for (GoalieSeasonLine* line : qAsConst(player->GoalieSeasonLines))
                if (line)
                    fixPlayoffLine(line->teamId, line->year, line->gameKind, line->competitionId);
        }
        // The role template is fitted in the same walk over the players, whether or not a line was
        // changed.
        fitTemplateToPosition(*player);
    }
}

void settleStaffRatings()
{
    for (CPersonal* staff : qAsConst(g_PersonalList))
        if (staff)
            staff->RandomizeDefaultRatings();
    // Not a staff matter, but done here so that the dates stand before the calendar step of
    // completeImportedWorld.
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bPlayable)
            league->SetPostseasonDates();
}

}  // namespace master
