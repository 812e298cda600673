// CTeam: retiring or honouring a player's jersey number when he ends his career, lifting an honour, and the
// one way every writer and reader names the player of a retired-number entry.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "news/text_category_news.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/world_state.h"

#include <QtCore/QDate>

// The person field names an active player by his id (0 or more) and a player of the retired list by the
// complement of his index there (-1 for index 0, -2 for index 1, ...). An entry is made while its player is
// still active; moving him to the retired list rewrites it (RetiredNumber::MovedToRetiredList).
int32_t RetiredNumber::PersonOfActivePlayer(int32_t playerId)
{
    return playerId;
}

int32_t RetiredNumber::PersonOfRetiredPlayer(int32_t retiredIndex)
{
    return -1 - retiredIndex;
}

CPlayer* RetiredNumber::Person() const
{
    return personId >= 0 ? CPlayer::get(personId) : CPlayer::getRetired(-1 - personId);
}

void RetiredNumber::MovedToRetiredList(QList<CTeam*>& teams, int32_t playerId, int32_t retiredIndex)
{
    for (CTeam* team : teams)
        if (team)
            for (RetiredNumber& entry : team->retiredNumbers)
                if (entry.personId == PersonOfActivePlayer(playerId))
                    entry.personId = PersonOfRetiredPlayer(retiredIndex);
}

namespace {

constexpr int32_t kRegularSeason = 1;

int todayYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

// How many criteria reach their bar, and how many of the others reach three quarters of it.
struct BarCount
{
    int met = 0;
    int near = 0;
    void add(double value, double bar, bool mayBeNear = true)
    {
        if (value >= bar)
            ++met;
        else if (mayBeNear && value >= 0.75 * bar)
            ++near;
    }
};

template <class Line>
bool hasLineWithTeamIn(const QList<Line*>& lines, int32_t teamId, int firstYear, int lastYear)
{
    for (const Line* line : lines)
        if (line && line->teamId == uint16_t(teamId) && line->year >= firstYear && line->year <= lastYear)
            return true;
    return false;
}

template <class Line>
bool hasLineWithTeam(const QList<Line*>& lines, int32_t teamId, int year)
{
    return hasLineWithTeamIn(lines, teamId, year, year);
}

}  // namespace

void CTeam::LiftNumberHonour(uint16_t number)
{
    for (int i = retiredNumbers.size() - 1; i >= 0; --i)
        if (retiredNumbers.at(i).kind == RetiredNumber::Honoured && retiredNumbers.at(i).number == number)
            retiredNumbers.removeAt(i);
}

BarCountResult CTeam::CountNumberHonourBars(CPlayer* player) const
{
    BarCountResult result;
    const CLeague* league = CLeague::get(leagueId);
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    if (!player || !rules)
        return result;
    const double g = rules->GetGamesPerTeam();
    const bool junior = rules->MaximumAge <= 20;
    BarCount count;
    if (player->IsSkater()) {
        player->SumCareerSkaterStats(leagueId, kRegularSeason, id, -1);
        const SkaterTotals& t = player->SkaterTotals();
        const bool defence = player->IsDefenceman();
        count.add(t.GamesPlayed, g * (junior ? 2.75 : 11));
        count.add(t.Points, g * (defence ? (junior ? 1.75 : 5) : (junior ? 3.75 : 12)));
        count.add(t.PlusMinus, g * (junior ? 1.35 : 3.5));
        count.add(t.PenaltyMinutes, g * (defence ? (junior ? 4.5 : 14) : (junior ? 3.75 : 14)));
        count.add(t.GamesPlayed, g * (junior ? 4.5 : 16));
        count.add(t.Points, g * (defence ? (junior ? 2.75 : 8) : (junior ? 5.5 : 15)));
    } else {
        player->SumCareerGoalieStats(leagueId, kRegularSeason, id, -1);
        const GoalieTotals& t = player->GoalieTotals();
        count.add(t.GamesPlayed, g * (junior ? 1.75 : 7));
        count.add(t.Shutouts, g * (junior ? 0.1 : 0.4));
        count.add(t.Wins, g * (junior ? 1.6 : 5));
        count.add(t.SavePercentage, junior ? 0.9 : 0.91, false);
        count.add(t.GamesPlayed, g * (junior ? 2.5 : 9));
        count.add(t.Shutouts, g * (junior ? 0.2 : 0.7));
    }
    result.met = count.met;
    result.near = count.near;
    result.valid = true;
    return result;
}

void CTeam::RetireOrHonourNumber(CPlayer* player, uint16_t number)
{
    const BarCountResult bars = CountNumberHonourBars(player);
    if (!bars.valid || number == 0)
        return;
    const int year = todayYear();
    bool retire = bars.met >= 3;
    if (!retire) {
        if (bars.met != 2 || bars.near < 1)
            return;
        const bool recent = player->IsSkater() ? hasLineWithTeamIn(player->SkaterSeasonLines, id, year - 1, year)
                                               : hasLineWithTeamIn(player->GoalieSeasonLines, id, year - 1, year);
        if (!recent)
            return;
        // An award won in a season he spent with this club.
        bool awarded = false;
        const CLeague* league = CLeague::get(leagueId);
        for (const Award* award : league->m_lAwards) {
            if (!award)
                continue;
            for (int row = 0; row < award->m_iWinnerRows && !awarded; ++row) {
                if (award->GetWinnerValue(uint16_t(row), 2) != player->id || award->GetWinnerValue(uint16_t(row), 3) != 1)
                    continue;
                const int season = award->GetWinnerValue(uint16_t(row), 1);
                awarded = player->IsSkater() ? hasLineWithTeam(player->SkaterSeasonLines, id, season)
                                             : hasLineWithTeam(player->GoalieSeasonLines, id, season);
            }
        }
        if (!awarded)
            return;
    }
    RetiredNumber entry;
    entry.year = uint16_t(year);
    entry.number = number;
    entry.kind = retire ? RetiredNumber::Retired : RetiredNumber::Honoured;
    // Archiving asks after the player has moved to the retired list; an entry must name him there.
    entry.personId = player->InRetiredList ? RetiredNumber::PersonOfRetiredPlayer(player->id)
                                           : RetiredNumber::PersonOfActivePlayer(player->id);
    retiredNumbers.append(entry);
    if (retire)
        PostNumberRetiredNews(this, player, number);
    else
        PostNumberHonouredNews(this, player, number);
    for (CPlayer* wearer : qAsConst(g_PlayerList))
        if (wearer && wearer != player && !wearer->retired && wearer->teamId == id && wearer->JerseyNumber == number)
            AssignJerseyNumber(wearer);
}
