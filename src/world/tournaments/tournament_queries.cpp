// CTournament: the read-only questions about type groups, leagues, participants, brackets, duration and name.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <initializer_list>

namespace {

bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes)
        if (code == type)
            return true;
    return false;
}

// An empty side of a pairing is reported as -1, which is not a valid list position.
int32_t idOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

// Checks the range before the access and may still return null for an empty entry, so callers test
// the result.
const CTournament* tournamentAt(int32_t id)
{
    return id >= 0 && id < g_TournamentList.size() ? g_TournamentList.at(id) : nullptr;
}

const CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// A conference or division exists where its slot holds a name.
bool hasNamedSlot(const CLeague& league, bool divisions)
{
    const int slotCount = divisions ? CLeague::kDivisionSlots : CLeague::kConferenceSlots;
    for (int slot = 0; slot < slotCount; ++slot)
        if (!(divisions ? league.GetDivisionName(slot) : league.GetConferenceName(slot)).isEmpty())
            return true;
    return false;
}

// A league's id is its position in the league list, so the league an id names is found there.
bool listsHoldLeague(const QList<CLeague*>& first, const QList<CLeague*>& second, int32_t leagueId)
{
    const CLeague* league = leagueAt(leagueId);
    // The null test comes first, so that an unknown id cannot match a null entry in one of the
    // lists.
    return league && (first.contains(const_cast<CLeague*>(league)) || second.contains(const_cast<CLeague*>(league)));
}

// A null list is accepted because GetRoundSeries may have none for a round; it then holds no team.
bool seriesListHolds(const QList<TournamentSeries>* list, const CTeam* team)
{
    if (!list || !team)
        return false;
    for (const TournamentSeries& series : *list)
        if (series.HasTeam(team))
            return true;
    return false;
}

// Searches the tournament and, recursively, its sub-tournaments. Each one is entered in visited
// before its children are followed, so two tournaments that list each other, or one reachable by
// two paths, do not cause endless recursion.
bool involvesLeague(const CTournament& tournament, int32_t leagueId, QSet<const CTournament*>& visited)
{
    visited.insert(&tournament);
    if (leagueId == tournament.m_iLeagueId || leagueId == tournament.m_iSecondLeagueId)
        return true;
    if (listsHoldLeague(tournament.m_lLeagues, tournament.m_lSecondLeagues, leagueId))
        return true;
    for (int32_t subId : tournament.m_lSubTournaments) {
        const CTournament* sub = tournamentAt(subId);
        if (sub && !visited.contains(sub) && involvesLeague(*sub, leagueId, visited))
            return true;
    }
    return false;
}

}  // namespace

bool CTournament::IsSeniorNationalTournament() const
{
    return (m_iType >= 40 && m_iType <= 50) || (m_iType >= 65 && m_iType <= 70);
}

bool CTournament::IsClubTournament() const
{
    return typeIn(m_iType, {38, 78, 81, 97});
}

// The same codes stand in IsRelegationType; both lists must change together or the two questions
// will disagree.
bool CTournament::IsRelegationTournament() const
{
    return typeIn(m_iType, {25, 27, 30, 32, 34, 37, 39, 85, 92, 94, 96});
}

// Works by exclusion: the relegation codes, the club codes of IsClubTournament and 31 are out. A
// new type therefore counts as a playoff until it is added here.
bool CTournament::IsPlayoffType() const
{
    return !typeIn(m_iType, {25, 27, 30, 31, 32, 34, 37, 38, 39, 78, 81, 85, 92, 94, 96, 97});
}

bool CTournament::HasPlayInRounds() const
{
    return typeIn(m_iType, {21, 22, 24, 28, 29, 82, 87, 93});
}

bool CTournament::HasGroupStage() const
{
    return m_iFirstRound > ROUND_LAST_KNOCKOUT && m_iType != 27 && m_iType != 30;
}

// Answers 0 for no grouping, 1 for conferences and 2 for divisions. The type must ask for the
// grouping and the league must name at least one such slot: type 6 in a league without division
// names gives 0. The two type lists share no code, so the second test cannot overwrite the first.
uint16_t CTournament::GetBracketGrouping() const
{
    const CLeague* league = leagueAt(m_iLeagueId);
    if (!league)
        return 0;
    uint16_t grouping = 0;
    if (typeIn(m_iType, {0, 1, 16, 18}) && hasNamedSlot(*league, false))
        grouping = 1;
    if (typeIn(m_iType, {2, 3, 6, 7, 15, 17, 19, 79, 80, 90, 91}) && hasNamedSlot(*league, true))
        grouping = 2;
    return grouping;
}

bool CTournament::HasGroupAndBracket() const
{
    return typeIn(m_iType, {27, 31, 38, 81, 96});
}

bool CTournament::IsTwoConferenceBracket() const
{
    const CLeague* league = leagueAt(m_iLeagueId);
    return league && league->GetNumberOfConferences() == 2 && typeIn(m_iType, {0, 18, 19});
}

uint16_t CTournament::GetFirstRoundTeamCount() const
{
    // Type 31 is settled before its first round is looked at.
    if (m_iType == 31)
        return 8;
    switch (m_iFirstRound) {
    case ROUND_GROUP_STAGE:
        if (m_iType == 39)
            return 8;
        if (m_iType == 32)
            return 6;
        return typeIn(m_iType, {25, 85, 92, 94}) ? 4 : 0;
    case ROUND_EIGHTH_FINALS: return 16;
    case ROUND_QUARTER_FINALS: return 8;
    case ROUND_SEMI_FINALS: return 4;
    case ROUND_FINAL: return 2;
    case ROUND_NO_KNOCKOUT_START: return 0;
    // Any other first round leaves the switch, and the type alone decides below; 0 means that no
    // count is known for it.
    default: break;
    }
    if (typeIn(m_iType, {5, 24}))
        return 4;
    return typeIn(m_iType, {21, 28, 87}) ? 6 : 0;
}

// Clubs and national teams are numbered separately, so the same id names different teams depending
// on the kind of tournament.
CTeam* CTournament::FindTeam(int32_t teamId) const
{
    const QList<CTeam*>& teams = IsNationalTeamTournament() ? g_NationalTeamList : g_TeamList;
    return teamId >= 0 && teamId < teams.size() ? teams.at(teamId) : nullptr;
}

// Looks only one level down and does not compare this tournament's own league id; InvolvesLeague
// covers that id, the second league and deeper levels.
bool CTournament::IncludesLeague(int32_t leagueId) const
{
    for (int32_t subId : m_lSubTournaments) {
        const CTournament* sub = tournamentAt(subId);
        if (sub && sub->m_iLeagueId == leagueId)
            return true;
    }
    if (listsHoldLeague(m_lLeagues, m_lSecondLeagues, leagueId))
        return true;
    // For type 81 the leagues of the participating clubs count as well.
    if (m_iType == 81)
        for (const CTeam* team : m_lParticipants)
            if (team && team->GetLeagueId() == leagueId)
                return true;
    return false;
}

bool CTournament::InvolvesLeague(int32_t leagueId) const
{
    QSet<const CTournament*> visited;
    return involvesLeague(*this, leagueId, visited);
}

bool CTournament::IsTeamParticipating(int32_t teamId) const
{
    const CTeam* team = FindTeam(teamId);
    if (!team)
        return false;
    if (m_lParticipants.contains(const_cast<CTeam*>(team)))
        return true;
    // A team missing from the participant list still takes part if it stands in a pairing of the
    // first round.
    return seriesListHolds(GetRoundSeries(m_iFirstRound), team);
}

bool CTournament::IsTeamInCurrentStage(int32_t teamId) const
{
    const CTeam* team = FindTeam(teamId);
    if (!team)
        return false;
    // The participant list counts only for a tournament that opened with a group stage; otherwise
    // the team must be in a series of the current round.
    if (m_iFirstRound == ROUND_GROUP_STAGE && m_lParticipants.contains(const_cast<CTeam*>(team)))
        return true;
    return seriesListHolds(GetRoundSeries(m_iCurrentRound), team);
}

// Gives 0 for the winner, 1 for the other finalist, 2 to 4 for teams last seen in rounds 1 to 3,
// and -1 for anyone else. The search starts at the final because an advancing team stands in
// several lists: a finalist is also in round 1 and must not be given 2.
int32_t CTournament::GetFinishingRound(int32_t teamId) const
{
    const CTeam* team = teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
    if (!team)
        return -1;
    if (!m_lRound0.isEmpty() && m_lRound0.first().HasTeam(team))
        return m_lRound0.first().Winner() == team ? 0 : 1;
    if (seriesListHolds(&m_lRound1, team))
        return 2;
    if (seriesListHolds(&m_lRound2, team))
        return 3;
    if (seriesListHolds(&m_lRound3, team))
        return 4;
    return -1;
}

QVector<int32_t> CTournament::GetBracketRound(uint16_t round) const
{
    QVector<int32_t> values;
    const QList<TournamentSeries>* list = GetRoundSeries(round);
    if (!list)
        return values;
    // Round 4 is a single pairing, whatever the list holds beyond it.
    const int count = round == 4 ? qMin(list->size(), 1) : list->size();
    // Each series takes four values: first id, its wins, second id, its wins. Series i starts at
    // index 4 * i, so eight series give 32 values.
    values.reserve(count * 4);
    for (int i = 0; i < count; ++i) {
        const TournamentSeries& series = list->at(i);
        values << idOf(series.m_pTeam1) << series.m_iWins1 << idOf(series.m_pTeam2) << series.m_iWins2;
    }
    return values;
}

int32_t CTournament::GetDurationDays() const
{
    int32_t days = 0;
    if (m_iFirstRound == ROUND_GROUP_STAGE || m_iType == 31) {
        // A format without groups adds no group days rather than a negative count.
        const int32_t groupSize = GetGroupSize();
        if (groupSize > 0) {
            // A group of 5 gives 2 * 4 = 8 days, or 16 with home and away games.
            int32_t groupDays = 2 * (groupSize - 1);
            if (m_bHomeAndAway)
                groupDays *= 2;
            days += groupDays;
        }
    }
    for (uint16_t round : {7, 6, 5, 4, 3, 2, 1, 0}) {
        const int32_t format = GetRoundFormat(round);
        // A round with format 0 is not played, so it adds neither games nor its break.
        if (format == 0)
            continue;
        // The format is the number of wins needed, and the longest possible series is planned.
        // Format 4 gives 7 games; with 1 rest day between games and a break of 2 the round takes 7
        // + 6 + 2 = 15 days.
        const int32_t games = 2 * format - 1;
        days += games + (games - 1) * GetRoundRestDays(round) + GetRoundBreakDays(round);
    }
    return days + 6;
}

// Drops every word that reads as a whole number, not just a year. The result keeps a space after
// its last word, which is why GetLinkText trims it.
QString CTournament::GetNameWithoutYear() const
{
    QString result;
    const QStringList words = m_sName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        bool isNumber = false;
        word.toInt(&isNumber);
        if (isNumber)
            continue;
        // Season spans are caught by removing the hyphen: "2023-24" becomes 202324 and is dropped,
        // while "U-20" becomes "U20" and stays.
        if (word.contains(QLatin1Char('-'))) {
            QString joined = word;
            joined.remove(QLatin1Char('-'));
            joined.toInt(&isNumber);
            if (isNumber)
                continue;
        }
        result += word + QLatin1Char(' ');
    }
    return result;
}

QString CTournament::GetLinkText(int32_t number) const
{
    QString text = QStringLiteral("<a href=league#%1 style=\"color: #FEFEF4; font-family: Roboto; font-size: 30px; "
                                  "text-decoration:none;\">%2")
                       .arg(m_iId)
                       .arg(GetNameWithoutYear().trimmed());
    // Zero and negative numbers are left out, so the link then shows the bare name.
    if (number > 0)
        text += QStringLiteral(" %1").arg(number);
    return text + QStringLiteral("</a>");
}
