// CTournament: the end check after a day's last game, the change to the next round and the end of an edition.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "news/achievements.h"
#include "world/game_settings.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/standings_order.h"
#include "world/orders/tournament_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_national_draw.h"
#include "world/world_state.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Decides by competition type whether a round is over, and moves a competition on to its next
// round or closes it. A round change sets m_iCurrentRound, refills the participants and then calls
// one of three schedule builders, which read that round. Closing an edition clears m_bActive,
// releases teams and, depending on the type, posts news, records ranking points and grants medal
// achievements. Round numbers count down towards the final, whose series are in m_lRound0. The
// helpers that take a team accept null, since a series may lack a side.
bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// A club leaves with its players free of tournament duty once it plays in no running tournament; a national
// team leaves with its players' call-ups ended, an empty national roster and no lines.
void releaseTeam(CTeam* team, bool nationalTeam)
{
    if (!team)
        return;
    if (!nationalTeam) {
        team->ResetTournamentStatus(true, false);
        return;
    }
    national_draw::releaseNationalTeam(team);
}

// A round with fewer series than count is released as far as it goes, so callers may ask for two
// where no second one was made. With count 1, a second series in the list keeps its teams as they
// are.
void releaseSeries(const QList<TournamentSeries>& round, int count, bool nationalTeams)
{
    for (int i = 0; i < qMin(count, round.size()); ++i) {
        releaseTeam(round.at(i).m_pTeam1, nationalTeams);
        releaseTeam(round.at(i).m_pTeam2, nationalTeams);
    }
}

// The national team of the human manager, for the medal achievements: -1 unless he runs one in a normal game
// played in challenge mode.
int32_t medalCandidateTeam()
{
    if (!g_GameSettings || !g_GameSettings->challenge_mode || !g_WorldState || g_WorldState->game_mode != 0)
        return -1;
    const CPersonal* manager = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                                   ? g_PersonalList.at(g_CurrentManagerIndex)
                                   : nullptr;
    return manager && manager->humanManager ? manager->nationalTeamId : -1;
}

// Without the test for a negative managersTeam, a winner id of -1 would match a manager who has no
// national team and grant him the medal.
void grantIfManagersTeam(int32_t teamId, int32_t managersTeam, int32_t slot, const char* key)
{
    if (managersTeam >= 0 && teamId == managersTeam)
        GrantAchievement(slot, QString::fromLatin1(key));
}

// Appends to the nation's results and replaces nothing, so a second call for the same place adds
// another entry. A missing team or nation is passed over, which lets callers hand in Winner() or
// Loser() unchecked. Points are stored in 16 unsigned bits, so they must not be negative.
void addRankingPoints(CTeam* team, int32_t points, uint16_t year)
{
    Nation* nation = team ? team->GetNation() : nullptr;
    if (!nation)
        return;
    NationResult result;
    result.points = uint16_t(points);
    result.year = year;
    result.flag = false;
    result.value = -1;
    nation->results.append(result);
}

// The people who run Canada's and the United States' national teams give up the post after a World Cup or a
// world championship.
void releaseNorthAmericanManagers(const QList<CTeam*>& participants)
{
    for (CTeam* team : participants) {
        if (!team || team->teamType != TEAM_TYPE_NATIONAL)
            continue;
        // The team's nation says who it plays for, whatever its display name (the nation is "The United States").
        const Nation* nation = team->GetNation();
        if (!nation || !nation->IsNorthAmerican())
            continue;
        team->ReleaseNationalTeamManager();
    }
}

// Ranks the field in bands. The finalists and the bronze teams get 1200, 1160, 1120 and 1100, the
// losing quarter-finalists 1060, 1040, 1020 and 1000 in table order, and the others 960 and down
// in steps of 20. With 16 teams the last of the eight others gets 960 - 140 = 820. m_lRound0 must
// not be empty, as first() is called unchecked; advanceTournament returns earlier when it is.
void worldChampionshipRanking(const CTournament& tournament)
{
    const uint16_t year = uint16_t(tournament.m_dateStart.year());
    const TournamentSeries& final = tournament.m_lRound0.first();
    addRankingPoints(final.Winner(), 1200, year);
    addRankingPoints(final.Loser(), 1160, year);
    if (tournament.m_lRound0.size() > 1) {
        const TournamentSeries& bronze = tournament.m_lRound0.at(1);
        addRankingPoints(bronze.Winner(), 1120, year);
        addRankingPoints(bronze.Loser(), 1100, year);
    }
    QList<CTeam*> quarterFinalLosers;
    // Holds both sides of the quarter-finals, winners too, so that the semi-finalists stay out of
    // the last band.
    QList<const CTeam*> quarterFinalists;
    for (int i = 0; i < qMin(4, tournament.m_lRound2.size()); ++i) {
        const TournamentSeries& series = tournament.m_lRound2.at(i);
        if (series.Loser())
            quarterFinalLosers.append(series.Loser());
        quarterFinalists << series.m_pTeam1 << series.m_pTeam2;
    }
    std::stable_sort(quarterFinalLosers.begin(), quarterFinalLosers.end(), LessByGroupTable);
    for (int i = 0; i < quarterFinalLosers.size(); ++i)
        addRankingPoints(quarterFinalLosers.at(i), 1060 - 20 * i, year);
    QList<CTeam*> others;
    for (CTeam* team : tournament.m_lParticipants)
        if (team && !quarterFinalists.contains(team))
            others.append(team);
    std::stable_sort(others.begin(), others.end(), LessByGroupTable);
    for (int i = 0; i < others.size(); ++i)
        addRankingPoints(others.at(i), 960 - 20 * i, year);
}

}  // namespace

bool CTournament::CheckRoundEnd()
{
    // These types are settled from the table and report the end at once, so CheckRoundComplete is
    // not reached for them.
    if (typeIn(m_iType, {25, 27, 32, 39, 85, 92, 94})) {
        DecideRelegationByTable();
        return true;
    }
    if (m_iType == 37)
        return DecideRelegationSemiFinals();
    if (typeIn(m_iType, {30, 34}))
        return DecideRelegationSeries();
    // No result is looked at here: the group stage of these types is reported as over whenever
    // this is asked, so the question must come after the last group game. Their knockout rounds go
    // on to CheckRoundComplete.
    if (typeIn(m_iType, {1, 31, 38, 40, 41, 42, 43, 44, 45, 63, 64, 81, 96}) && m_iCurrentRound == ROUND_GROUP_STAGE)
        return true;
    return CheckRoundComplete();
}

// Picks the next round and its builder from the type, or ends the edition. Series makes knockout
// games, Group a round robin and Club the fixed calendar; End goes to the closing block and None
// leaves the competition untouched. A type 21 competition in round 5 goes to round 2, then to 1
// and 0, and the call after the final closes it.
void CTournament::advanceTournament()
{
    const uint16_t r = m_iCurrentRound;
    const uint16_t down = uint16_t(r - 1);

    // Type 31 is let in even at the final because a group stage follows it. With r = 0 the value
    // of down wraps to 65535, which does not matter there, as type 31 sets next itself.
    if (r != ROUND_FINAL || m_iType == 31) {
        enum Builder { None, Series, Group, Club, End };
        Builder builder = Series;
        uint16_t next = down;
        if (typeIn(m_iType, {21, 22, 28, 29, 82, 87}))
            next = r == 5 ? 2 : down;
        else if (m_iType == 24)
            next = r == 6 ? 2 : down;
        else if (m_iType == 93)
            next = r == 5 ? 1 : down;
        else if (m_iType == 27)
            next = 0;
        else if (m_iType == 31) {
            builder = r == ROUND_FINAL ? Group : None;
            next = ROUND_GROUP_STAGE;
        } else if (m_iType == 38 || m_iType == 40)
            next = r == ROUND_GROUP_STAGE ? 1 : down;
        else if (m_iType == 41)
            next = r == ROUND_GROUP_STAGE ? 3 : down;
        else if (typeIn(m_iType, {45, 51, 57, 64}))
            next = r == ROUND_GROUP_STAGE ? 2 : down;
        else if (m_iType == 81) {
            next = r == ROUND_GROUP_STAGE ? 3 : down;
            builder = Club;
        } else if (m_iType == 96) {
            builder = r == ROUND_GROUP_STAGE ? None : Group;
            next = ROUND_GROUP_STAGE;
        } else if (m_iType == 63) {
            // Type 63 goes from its groups to round 2, and the call after that round closes the
            // edition. The value of next has no effect when the builder is End.
            builder = r == ROUND_GROUP_STAGE ? Series : End;
            next = 2;
        } else if (typeIn(m_iType, {42, 43, 44, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 58, 59, 60, 61, 62,
                                    65, 66, 67, 68, 69, 70}))
            builder = End;
        else if ((m_iType >= 0 && m_iType <= 20) ||
                 typeIn(m_iType, {23, 26, 33, 35, 36, 72, 73, 74, 75, 77, 79, 80, 83, 84, 86, 88, 89, 90, 91, 95, 98}))
            next = down;
        else
            builder = None;  // relegation formats and the finals of 71, 76, 78 and 97 stay as they are

        if (builder == None)
            return;
        if (builder != End) {
            // The round is set first because the builders take it from m_iCurrentRound and AddGame
            // stamps it on the games. The participants are filled next, before games are made from
            // them. A participants service, when set, replaces CalculateParticipants.
            m_iCurrentRound = next;
            if (g_TournamentTableServices.participants)
                g_TournamentTableServices.participants(*this);
            else
                CalculateParticipants();
            if (builder == Series)
                CreateSeriesSchedule();
            else if (builder == Group)
                CreateRoundRobinSchedule();
            else
                CreateSchedule_ClubChampionsCup();
            return;
        }

        // The edition ends with its group stage or placement round.
        if (m_iType >= 42 && m_iType <= 44) {
            // Qualification: each group in its final order names its winner.
            const uint16_t year = uint16_t(g_WorldState ? g_WorldState->current_date.year() : 0);
            // The groups are sorted in place, so code that reads them afterwards finds the winner
            // at position 0. The news goes out after the sort and before the teams are released.
            for (QList<CTeam*>* group : {&m_lGroup1, &m_lGroup2, &m_lGroup3}) {
                for (CTeam* team : qAsConst(*group))
                    if (team)
                        team->SumCompetitionRecords(m_iKey, 0, year);
                std::stable_sort(group->begin(), group->end(), LessByGroupTable);
            }
            PostTournamentOverNews();
            for (CTeam* team : qAsConst(m_lParticipants))
                releaseTeam(team, true);
            m_bActive = false;
            return;
        }
        PostWinnerNews();
        const int32_t managersTeam = medalCandidateTeam();
        for (CTeam* team : qAsConst(m_lParticipants))
            releaseTeam(team, true);
        if (m_iType >= 46 && m_iType <= 50) {
            QList<CTeam*> table;
            const uint16_t season = uint16_t(g_WorldState ? g_WorldState->current_date.year() : 0);
            GetGroupTable(table, 1, season);
            // The five divisions start 120 points apart: type 46 at 800, 47 at 680, down to 50 at
            // 320, with 20 less per place. Sixth place in type 47 gets 680 - 100 = 580.
            const int32_t top = 800 - 120 * (m_iType - 46);
            for (int i = 0; i < table.size(); ++i)
                addRankingPoints(table.at(i), top - 20 * i, uint16_t(m_dateStart.year()));
            if (m_iType == 46)
                grantIfManagersTeam(GetChampion(false), managersTeam, 42, "ACHI_MOVING_UP_IN_THE_WORLD");
        }
        m_bActive = false;
        return;
    }

    // After the final: the competition's own awards go to the players of this edition.
    m_bActive = false;
    // Runs before the check for an empty final round, so an edition without a final series still
    // gets its awards, and before the teams are released.
    for (Award* award : qAsConst(m_lAwards))
        if (award && award->m_bEnabled)
            computeAwardWinners(award, nullptr, this);
    if (m_lRound0.isEmpty())
        return;
    // Read before the switch because case 45 makes North American managers give up their post
    // before it grants the achievement; a later read could find the manager without his team.
    const int32_t managersTeam = medalCandidateTeam();
    switch (m_iType) {
    case 40:
        releaseSeries(m_lRound0, 1, true);
        releaseNorthAmericanManagers(m_lParticipants);
        PostWinnerNews();
        break;
    case 41:
        releaseSeries(m_lRound0, 2, true);
        PostWinnerNews();
        grantIfManagersTeam(GetChampion(false), managersTeam, 39, "ACHI_GOLD");
        grantIfManagersTeam(GetChampion(true), managersTeam, 40, "ACHI_SILVER");
        grantIfManagersTeam(GetThirdPlaceTeamId(0), managersTeam, 41, "ACHI_BRONZE");
        break;
    case 45:
        releaseSeries(m_lRound0, 2, true);
        worldChampionshipRanking(*this);
        releaseNorthAmericanManagers(m_lParticipants);
        PostWinnerNews();
        grantIfManagersTeam(GetChampion(false), managersTeam, 38, "ACHI_WOLD_CHAMPIONS");
        break;
    case 51:
    case 57:
    case 64:
        releaseSeries(m_lRound0, 2, true);
        PostWinnerNews();
        break;
    // The remaining types are handled as club competitions: the two finalists are released here,
    // and clubs beaten in earlier rounds are not touched.
    default:
        releaseSeries(m_lRound0, 1, false);
        break;
    }
}
