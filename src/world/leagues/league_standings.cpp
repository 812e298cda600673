// CLeague: standings positions, standings table headers, conference and division structure, team statistic rankings.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include "world/leagues/standings_columns.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>

namespace {

// The context "QObject" is part of the lookup key. A text filed under another context in the
// translation files is not found, and Qt then returns the source text unchanged.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The null test comes first, so loops over g_TeamList may use the team right after this check.
// With activeOnly false inactive teams match too, which RemoveDivision uses to renumber them as
// well.
bool isLeagueTeam(const CTeam* team, int32_t leagueId, bool activeOnly)
{
    return team && team->leagueId == leagueId && (!activeOnly || team->active);
}

// Per game: 0 for a team without games.
double perGame(uint16_t value, const CTeam& team)
{
    const uint16_t games = team.currentStatLine.GetGamesPlayed();
    return games == 0 ? 0.0 : double(value) / double(games);
}

// Both ends are inclusive, and the range may run past the vector: with 6 names, slots 4 to 7 look
// at 4 and 5. An empty vector gives last = -1 and so a count of 0.
uint16_t countNonEmpty(const QVector<QString>& names, int first, int last)
{
    uint16_t count = 0;
    for (int slot = first; slot <= last && slot < names.size(); ++slot)
        if (slot >= 0 && !names.at(slot).isEmpty())
            ++count;
    return count;
}

// The result is packed, so an index in it stops being a slot number once there is a gap: the slots
// "A", "", "B" give two entries, with "B" at 1 instead of 2.
void appendNonEmpty(const QVector<QString>& names, QList<QString>& list)
{
    list.clear();
    for (const QString& name : names)
        if (!name.isEmpty())
            list.append(name);
}

void takeOutOfLeague(CTeam* team)
{
    team->leagueId = -1;
    team->conferenceIndex = -1;
    team->divisionIndex = -1;
}

}  // namespace

// Writes the result into each ranked team's currentStatLine.standingsPosition, so a later call for
// another conference or division overwrites it. The lastSeason flag only selects the sort order;
// the positions go to the current stat line either way.
void CLeague::CalculateStandings(int32_t conference, int32_t division, uint16_t mode, bool lastSeason)
{
    const bool whole = conference == -1 && division == -1;
    QList<CTeam*> teams;
    // The conference and division tests are joined by "or": for conference 0 with division 2, all
    // of conference 0 is ranked, and GetStandings narrows the list afterwards.
    for (CTeam* team : g_TeamList)
        if (isLeagueTeam(team, m_iId, true) &&
            (whole || team->conferenceIndex == conference || team->divisionIndex == division)) {
            team->divisionRankWork = -1;
            teams.append(team);
        }
    // Stable, so teams the order treats as equal keep their g_TeamList order and repeated calls
    // give the same positions. The branches below rely on this order when they pick division
    // leaders.
    std::stable_sort(teams.begin(), teams.end(), GetStandingsOrder(*this, lastSeason));

    // Counts named divisions, not divisions that have teams. The modes below reserve leading
    // positions by this number, so a named division without teams leaves a gap in the numbering.
    const uint16_t divisionCount =
        conference == -1 ? GetNumberOfDivisions() : GetNumberOfDivisionsInConference(conference);
    // A running playoff of type 0 seeds by the plain table, whatever the mode.
    const CTournament* playoffs = GetPlayoffTournament();
    // A single division, or a league without divisions, has no leaders to move up, so the sorted
    // order is numbered straight through from 1.
    const bool plain = (conference == -1 && division >= 0) || GetNumberOfDivisions() == 0 ||
                       (playoffs && playoffs->m_iType == 0);

    if (plain) {
        for (int i = 0; i < teams.size(); ++i)
            teams[i]->currentStatLine.standingsPosition = uint16_t(i + 1);
        return;
    }
    // Only the overall first team is set apart. With 3 divisions the sorted teams get 1, 4, 5, 6
    // and so on; the order is unchanged, but 2 and 3 stay unused.
    if (mode == 0) {
        for (int i = 0; i < teams.size(); ++i)
            teams[i]->currentStatLine.standingsPosition = uint16_t(i == 0 ? 1 : divisionCount + i);
        return;
    }
    // The first team met from a division is its leader, because the list is already sorted. With 3
    // divisions, the order A1, A2, B1, C1, B2 gets the positions 1, 4, 2, 3, 5.
    if (mode == 1) {
        QHash<int32_t, bool> divisionSeen;
        uint16_t nextLeader = 1;
        uint16_t nextOther = uint16_t(divisionCount + 1);
        for (CTeam* team : teams) {
            const bool leader = !divisionSeen.contains(team->divisionIndex);
            divisionSeen.insert(team->divisionIndex, true);
            team->currentStatLine.standingsPosition = leader ? nextLeader++ : nextOther++;
        }
        return;
    }
    // Top `mode` of every division first, grouped by their place within the division.
    QHash<int32_t, int32_t> metInDivision;
    // A missing QHash entry starts at 0, so the best team of a division gets work rank 0, the next
    // one 1. This needs the sorted order from above.
    for (CTeam* team : teams)
        team->divisionRankWork = metInDivision[team->divisionIndex]++;
    uint16_t next = 1;
    // One pass per place: with mode 3 and 2 divisions, the two leaders get 1 and 2, the runners-up
    // 3 and 4, the third-placed teams 5 and 6. Within a place the overall order decides.
    for (int32_t place = 0; place < mode; ++place)
        for (CTeam* team : teams)
            if (team->divisionRankWork == place)
                team->currentStatLine.standingsPosition = next++;
    // The rest start behind all reserved places, in the example at 3 * 2 + 1 = 7, even if a
    // division has fewer than `mode` teams and some leading numbers were not given out.
    uint16_t nextOther = uint16_t(mode * divisionCount + 1);
    for (CTeam* team : teams)
        if (team->divisionRankWork >= int32_t(mode))
            team->currentStatLine.standingsPosition = nextOther++;
}

// Recalculates positions before it builds the list, so calling it changes the teams as well as the
// list. Without a playoff tournament it falls back to mode 1, division leaders first.
void CLeague::GetStandings(QList<CTeam*>& list, int32_t conference, int32_t division)
{
    list.clear();
    const CTournament* playoffs = GetPlayoffTournament();
    CalculateStandings(conference, division, playoffs ? playoffs->GetSeedingMode() : uint16_t(1), false);
    for (CTeam* team : g_TeamList) {
        if (!isLeagueTeam(team, m_iId, true))
            continue;
        // With both arguments given, a team must match both, which is stricter than the selection
        // in CalculateStandings. The positions in the list may then have gaps, since they count
        // the whole conference.
        bool wanted;
        if (conference >= 0 && division >= 0)
            wanted = team->conferenceIndex == conference && team->divisionIndex == division;
        else if (conference >= 0)
            wanted = team->conferenceIndex == conference;
        else
            wanted = division == -1 || team->divisionIndex == division;
        if (wanted)
            list.append(team);
    }
    // A league that is not playable is listed by name; its positions are calculated all the same
    // but do not affect this order.
    std::stable_sort(list.begin(), list.end(), m_bPlayable ? LessByStandingsPosition : LessByTeamFullName);
}

// Without rules the answer is yes, so a league whose rules index is out of range still shows the
// shoot-out column.
bool standingsHaveShootouts(const LeagueRules* rules)
{
    return !rules || (!rules->OvertimeDraw && rules->PenaltyShots != 0);
}

// Division comes before conference here, the reverse of GetStandings; both are int32_t, so swapped
// arguments compile without complaint. Neither list is cleared. When columns is given, it grows in
// step with list, so equal indexes match if both start empty.
void CLeague::GetStandingsHeaders(QList<QString>& list, int32_t division, int32_t conference,
                                  QVector<StandingsColumn>* columns) const
{
    const auto add = [&](const QString& label, StandingsColumn column) {
        list.append(label);
        if (columns)
            columns->append(column);
    };
    add(translated("POS"), StandingsColumn::Position);
    add(QStringLiteral(" "), StandingsColumn::Logo);

    QString title;
    if (division <= 0) {
        if (conference >= 0)
            title = GetConferenceName(conference);
        else if (division == 0)
            title = GetDivisionName(0);
        else
            title = m_sName;
    } else if (conference <= 0) {
        title = translated("%1").arg(GetDivisionName(division));
    } else {
        // The first half of the division slots belongs to conference 0, the second half to
        // conference 1. With 8 slots the limit is 8 / 2 - 1 = 3, so division 3 gives conference 0
        // and division 4 gives conference 1.
        const int conferenceSlot = division > m_vDivisionNames.size() / 2 - 1 ? 1 : 0;
        title = translated("%1 %2").arg(GetConferenceName(conferenceSlot), GetDivisionName(division));
    }
    add(title.toUpper(), StandingsColumn::Title);

    // Without rules all point values become 0. The overtime and shoot-out loss columns then drop
    // out, and wins, losses and ties remain.
    const LeagueRules* rules = m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(m_nRulesIndex) : nullptr;
    const int32_t pointsWin = rules ? rules->PointsWin : 0;
    const int32_t pointsOvertimeWin = rules ? rules->PointsWinOvertime : 0;
    const int32_t pointsOvertimeLoss = rules ? rules->PointsLossOvertime : 0;
    const int32_t pointsShootoutLoss = rules ? rules->PointsLossPenaltys : 0;
    const int32_t pointsTie = rules ? rules->PointsDraw : 0;
    const bool tiesAfterOvertime = rules && rules->OvertimeDraw;

    add(translated("GP"), StandingsColumn::GamesPlayed);
    add(translated("W"), StandingsColumn::Wins);
    bool resultColumn = false;
    // An own column for extra wins is needed only if they earn other points than a normal win.
    // With 3 for a win and 2 for an overtime win it appears; with 2 and 2 it does not.
    if (pointsOvertimeWin != pointsWin) {
        add(translated("W O/S"), StandingsColumn::ExtraWins);
        resultColumn = true;
    }
    add(translated("L"), StandingsColumn::Losses);
    if (pointsOvertimeLoss >= 1) {
        add(translated("OT"), StandingsColumn::OvertimeLosses);
        resultColumn = true;
    }
    // Shoot-out losses get a column only if they are worth something different from overtime
    // losses. With 1 point for each, the OT column is the only one added.
    if (pointsShootoutLoss > 0 && pointsShootoutLoss != pointsOvertimeLoss) {
        add(translated("LOSS PS"), StandingsColumn::ShootoutLosses);
        resultColumn = true;
    }
    // Ties also serve as the fallback when no extra result column was added, so a plain rule set
    // still shows W, L and T.
    if ((pointsTie > 0 && tiesAfterOvertime) || !resultColumn)
        add(translated("T"), StandingsColumn::Ties);
    if (StandingsByPercentage(*this))
        add(translated("PCT"), StandingsColumn::Percentage);
    else
        add(translated("PTS"), StandingsColumn::Points);
    add(translated("GF"), StandingsColumn::GoalsFor);
    add(translated("GA"), StandingsColumn::GoalsAgainst);
    add(translated("DIFF"), StandingsColumn::Difference);
    add(translated("HOME"), StandingsColumn::Home);
    add(translated("AWAY"), StandingsColumn::Away);
    // The shoot-out record only where the season's rules decide level games by one (not in an era of ties).
    if (standingsHaveShootouts(rules))
        add(translated("S/O"), StandingsColumn::Shootouts);
}

// -1 stands for any conference or division, and the two conditions are combined with "and".
// Inactive teams are not counted.
uint16_t CLeague::GetNumberOfTeams(int32_t conference, int32_t division) const
{
    uint16_t count = 0;
    for (const CTeam* team : g_TeamList)
        if (isLeagueTeam(team, m_iId, true) && (conference == -1 || team->conferenceIndex == conference) &&
            (division == -1 || team->divisionIndex == division))
            ++count;
    return count;
}

void CLeague::GetTeams(QList<CTeam*>& list) const
{
    list.clear();
    for (CTeam* team : g_TeamList)
        if (isLeagueTeam(team, m_iId, true))
            list.append(team);
}

uint16_t CLeague::GetNumberOfConferences() const
{
    return countNonEmpty(m_vConferenceNames, 0, m_vConferenceNames.size() - 1);
}

uint16_t CLeague::GetNumberOfDivisions() const
{
    return countNonEmpty(m_vDivisionNames, 0, m_vDivisionNames.size() - 1);
}

// Each conference owns four consecutive division slots: conference 1 covers slots 4 to 7. Division
// indexes therefore run across the league and do not restart per conference.
uint16_t CLeague::GetNumberOfDivisionsInConference(int32_t conference) const
{
    if (conference < 0 || conference >= kConferenceSlots)
        return 0;
    return countNonEmpty(m_vDivisionNames, 4 * conference, 4 * conference + 3);
}

void CLeague::GetConferenceNames(QList<QString>& list) const
{
    appendNonEmpty(m_vConferenceNames, list);
}

void CLeague::GetDivisionNames(QList<QString>& list) const
{
    appendNonEmpty(m_vDivisionNames, list);
}

// The division is given by its league-wide slot and must lie within the conference's four slots;
// otherwise nothing changes and a trace line is written if tracing is on.
void CLeague::RemoveDivision(int32_t conference, int32_t division)
{
    const int32_t lastSlot = 4 * conference + 3;
    if (conference < 0 || conference >= kConferenceSlots || division < 4 * conference || division > lastSlot) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("RemoveDivision - no such division"),
                           QStringLiteral("%1 %2").arg(conference).arg(division));
        return;
    }
    // Closes the gap inside the conference only. Removing division 5 of conference 1 moves names 6
    // and 7 to 5 and 6 and empties 7; the team loop below lowers the same indexes, so teams keep
    // their division.
    for (int32_t slot = division; slot < lastSlot; ++slot)
        SetDivisionName(uint16_t(slot), GetDivisionName(slot + 1));
    SetDivisionName(uint16_t(lastSlot), QString());

    for (CTeam* team : g_TeamList) {
        if (!isLeagueTeam(team, m_iId, false))
            continue;
        if (team->divisionIndex == division) {
            takeOutOfLeague(team);  // first, so that disbanding leaves the players' rights in this league alone
            team->DisbandTeam();
        }
        else if (team->conferenceIndex == conference && team->divisionIndex > division)
            --team->divisionIndex;
    }
}

// Names and team indexes must move together: a later conference shifts down by one slot and its
// divisions by four. Removing conference 0 turns conference 1, division 5 into conference 0,
// division 1.
void CLeague::RemoveConference(int32_t conference)
{
    if (conference < 0 || conference >= kConferenceSlots) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("RemoveConference - no such conference"), QString::number(conference));
        return;
    }
    // Needed for the last conference, where the loop below has nothing to copy over these four
    // slots.
    for (int slot = 4 * conference; slot < 4 * conference + 4; ++slot)
        SetDivisionName(uint16_t(slot), QString());
    // Runs upwards, so each name is copied before its own slot is overwritten. Emptying the source
    // slot leaves the last four slots blank at the end.
    for (int slot = 4 * conference + 4; slot < m_vDivisionNames.size(); ++slot) {
        SetDivisionName(uint16_t(slot - 4), GetDivisionName(slot));
        SetDivisionName(uint16_t(slot), QString());
    }

    for (CTeam* team : g_TeamList) {
        if (!isLeagueTeam(team, m_iId, true))
            continue;
        if (team->conferenceIndex == conference) {
            takeOutOfLeague(team);  // first, so that disbanding leaves the players' rights in this league alone
            team->DisbandTeam();
        } else if (team->conferenceIndex > conference) {
            --team->conferenceIndex;
            // A team without a division keeps none rather than pointing below slot 0.
            if (team->divisionIndex >= 4)
                team->divisionIndex -= 4;
        }
    }

    // Shifts the names after the removed one down by one. The last slot would then hold its name
    // twice, so it is emptied afterwards.
    for (int slot = conference; slot + 1 < m_vConferenceNames.size(); ++slot)
        SetConferenceName(uint16_t(slot), GetConferenceName(slot + 1));
    if (!m_vConferenceNames.isEmpty())
        SetConferenceName(uint16_t(m_vConferenceNames.size() - 1), QString());
}

// Although const, it writes sortValue on the teams, and GetTeamStatRank reads that value. Rank a
// list before another call with a different kind replaces the values.
void CLeague::RankTeamsByStat(QList<CTeam*>& list, uint16_t kind) const
{
    GetTeams(list);
    TeamOrder order = nullptr;
    for (CTeam* team : list) {
        const uint16_t* c = team->currentStatLine.statCounters;
        double value = 0.0;
        switch (kind) {
        case 0: value = c[TeamCounter::Goals]; order = LessByTeamSortValueDesc; break;
        case 1: value = c[TeamCounter::PowerPlayGoals]; order = LessByTeamSortValueDesc; break;
        case 2: value = c[TeamCounter::ShorthandedGoals]; order = LessByTeamSortValueDesc; break;
        case 3: value = c[TeamCounter::GoalsAgainst]; order = LessByTeamSortValueAsc; break;
        case 4: value = c[TeamCounter::PowerPlayGoalsAgainst]; order = LessByTeamSortValueAsc; break;
        case 5: value = c[TeamCounter::ShorthandedGoalsAgainst]; order = LessByTeamSortValueAsc; break;
        case 6: value = c[TeamCounter::PowerPlayChances]; order = LessByTeamSortValueDesc; break;
        case 7: value = c[TeamCounter::TimesShorthanded]; order = LessByTeamSortValueAsc; break;
        case 8: {
            const uint16_t chances = c[TeamCounter::PowerPlayChances];
            // 10 goals from 50 chances give 20.0. The zero test avoids a division by zero for a
            // team without a power play.
            value = chances == 0 ? 0.0 : double(c[TeamCounter::PowerPlayGoals]) / chances * 100.0;
            order = LessByTeamSortValueDesc;
            break;
        }
        case 9: {
            const uint16_t times = c[TeamCounter::TimesShorthanded];
            // The share of shorthanded situations survived: 8 goals against in 40 give (40 - 8) /
            // 40 * 100 = 80.0.
            value = times == 0 ? 0.0
                               : double(int32_t(times) - int32_t(c[TeamCounter::PowerPlayGoalsAgainst])) / times * 100.0;
            order = LessByTeamSortValueDesc;
            break;
        }
        case 11: value = perGame(c[TeamCounter::Shots], *team); order = LessByTeamSortValueDesc; break;
        case 12: value = perGame(c[TeamCounter::GoalsAgainst], *team); order = LessByTeamSortValueAsc; break;
        case 13: value = perGame(c[TeamCounter::ShotsAgainst], *team); order = LessByTeamSortValueAsc; break;
        case 14: value = perGame(c[TeamCounter::PenaltyMinutes], *team); order = LessByTeamSortValueAsc; break;
        case 16: value = perGame(c[TeamCounter::Goals], *team); order = LessByTeamSortValueDesc; break;
        default: return;  // no statistic: the list stays in team-list order
        }
        team->sortValue = value;
    }
    if (order)
        std::stable_sort(list.begin(), list.end(), order);
}

// Expects the list as RankTeamsByStat left it, since only neighbours are compared. The values 30,
// 25, 25, 20 give the ranks 1, 2, 2, 4. A team that is not in the list gets 0.
int32_t GetTeamStatRank(const QList<CTeam*>& list, int32_t teamId, bool& tie)
{
    tie = false;
    int32_t rank = 0;
    for (int i = 0; i < list.size(); ++i) {
        const double value = list.at(i)->sortValue;
        const bool samePrevious = i > 0 && list.at(i - 1)->sortValue == value;
        if (!samePrevious)
            rank = i + 1;
        if (list.at(i)->id == teamId) {
            // Looks both ways, so the first team of a tied group is reported as tied too, not only
            // those after it.
            tie = samePrevious || (i + 1 < list.size() && list.at(i + 1)->sortValue == value);
            return rank;
        }
    }
    return 0;
}
