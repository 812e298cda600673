// CTournament: the fields of the invitational national-team tournaments and the knockout rounds of three of them.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_national_draw.h"

using national_draw::pickSeeds;
using national_draw::releaseNationalTeam;
using national_draw::sortedByWorldRanking;
using national_draw::trace;

namespace {

// Fills the fields and series of the invitational tournaments one round at a time, with
// m_iCurrentRound deciding which step runs. At the group stage a routine picks teams out of
// g_NationalTeamList and writes the group lists and m_lParticipants. Later rounds read the group
// tables through GetGroupTable and write pairings into m_lRound2 or m_lRound1, so the group stage
// has to be played before they are called. When too few teams are found, the routine traces a
// message and returns before it changes those lists. Semi-finals of the U17 event and both medal
// rounds go to the shared national_draw helpers.
QString nationName(const CTeam* team)
{
    const Nation* nation = team ? team->GetNation() : nullptr;
    return nation ? nation->GetName() : QString();
}

// The name array must end with nullptr, since that entry is the only thing that stops the loop.
// The comparison is exact and case-sensitive, so an entry has to be spelled just as the nation's
// GetName returns it.
bool nameIn(const QString& name, const char* const* names)
{
    for (; *names; ++names)
        if (name == QLatin1String(*names))
            return true;
    return false;
}

TournamentSeries pairing(CTeam* team1, CTeam* team2)
{
    TournamentSeries series;
    series.m_pTeam1 = team1;
    series.m_pTeam2 = team2;
    return series;
}

const char* const kAsianNations[] = {"Japan", "China", "South Korea", "Kazakhstan", nullptr};
const char* const kTourNations[] = {"Russia", "Finland", "Czech Republic", "Sweden", nullptr};
// Teams of these nations enter the field directly; the remaining places are drawn from the eleven
// nations of the pool below.
const char* const kGermanCupHosts[] = {"Germany", "Slovakia", nullptr};
const char* const kGermanCupPool[] = {"Canada", "The United States", "Russia",  "Denmark",
                                      "Finland", "Italy",             "Latvia",  "Switzerland",
                                      "Czech Republic", "Sweden",     "Poland",  nullptr};

}  // namespace

// If more than four teams match, the first four in the order of g_NationalTeamList play, because
// no sorting takes place here. With fewer than four, the group and the participants keep their
// earlier contents.
void CTournament::FourNationCup(const char* const* nationNames, const char* routineName)
{
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    QList<CTeam*> candidates;
    // qAsConst keeps the range loop from detaching, and so copying, the shared Qt list.
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->GetNation() && nameIn(nationName(team), nationNames))
            candidates.append(team);
    if (candidates.size() < 4) {
        trace(QString::fromLatin1(routineName) + QStringLiteral(" -> TEAM MISSING"));
        return;
    }
    m_lGroup1 = candidates.mid(0, 4);
    m_lParticipants = m_lGroup1;
}

void CTournament::CalculateParticipants_AsianNationsCup()
{
    FourNationCup(kAsianNations, "CalculateParticipants_AsianNationsCup");
}

void CTournament::CalculateParticipants_FourNationTour() { FourNationCup(kTourNations, "CalculateParticipants_FourNationTour"); }

void CTournament::CalculateParticipants_HomeNationCup()
{
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    QList<CTeam*> fixed;
    QList<CTeam*> pool;
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        // Only teams with an ageLimit of 99 are considered; the youth cups below ask for 16 or 17
        // in the same field.
        if (!team || !team->GetNation() || team->ageLimit != 99)
            continue;
        const QString name = nationName(team);
        if (nameIn(name, kGermanCupHosts))
            fixed.append(team);
        else if (nameIn(name, kGermanCupPool))
            pool.append(team);
    }
    // Draws without replacement: takeAt removes the chosen team, so it can't come up twice. With
    // 11 teams in the pool and a random value of 0.5, the index is int(5.5) = 5, the sixth team.
    while (fixed.size() < 4 && !pool.isEmpty()) {
        // A draw of exactly 1 names no team and is drawn again.
        const int index = int(double(pool.size()) * g_Random.rand());
        if (index < pool.size())
            fixed.append(pool.takeAt(index));
    }
    // The loop above stops short of four teams only when the pool has run out.
    if (fixed.size() < 4) {
        trace(QStringLiteral("CalculateParticipants_HomeNationCup -> TEAM MISSING"));
        return;
    }
    m_lGroup1 = fixed.mid(0, 4);
    m_lParticipants = m_lGroup1;
}

// Seven nations are common to both youth cups and lastNation supplies the eighth. The age limit
// must match exactly, so a 17 team never enters a 16 cup.
void CTournament::YouthCupStart(uint16_t ageLimit, const char* lastNation, const char* routineName)
{
    const char* const names[] = {"The United States", "Canada", "Czech Republic", "Russia", "Slovakia",
                                 "Sweden", "Finland", lastNation, nullptr};
    QList<CTeam*> candidates;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->ageLimit == ageLimit && team->GetNation() && nameIn(nationName(team), names))
            candidates.append(team);
    candidates = sortedByWorldRanking(candidates, true);
    if (candidates.size() < 8) {
        trace(QString::fromLatin1(routineName) + QStringLiteral(" -> TEAM MISSING"));
        return;
    }
    // The seed numbers of each group add up to 18, which balances the two groups. Seed 8 is the
    // highest one used, hence the demand for eight candidates above.
    m_lGroup1 = pickSeeds(candidates, {1, 4, 5, 8});
    m_lGroup2 = pickSeeds(candidates, {2, 3, 6, 7});
    m_lParticipants = m_lGroup1 + m_lGroup2;
}

void CTournament::CalculateParticipants_U17Challenge()
{
    switch (m_iCurrentRound) {
    case ROUND_GROUP_STAGE:
        YouthCupStart(16, "Germany", "CalculateParticipants_U17Challenge");
        return;
    case ROUND_QUARTER_FINALS: {
        QList<CTeam*> a;
        QList<CTeam*> b;
        GetGroupTable(a, 1, 0);
        GetGroupTable(b, 2, 0);
        if (a.size() < 4 || b.size() < 4) {
            trace(QStringLiteral("CalculateParticipants_U17Challenge -> TEAM MISSING"));
            return;
        }
        // Emptying the lists first means that a second call for this round leaves four
        // quarter-finals rather than eight.
        m_lRound2.clear();
        m_lPlacementSeries.clear();
        // Each series crosses the groups, first against fourth and second against third, so no
        // quarter-final repeats a group game.
        m_lRound2 << pairing(a.at(0), b.at(3)) << pairing(b.at(1), a.at(2)) << pairing(b.at(0), a.at(3))
                  << pairing(a.at(1), b.at(2));
        return;
    }
    case ROUND_SEMI_FINALS:
        national_draw::drawSemiFinals(*this);
        return;
    case ROUND_FINAL:
        national_draw::drawMedalGames(*this, true);
        return;
    default:
        return;
    }
}

void CTournament::CalculateParticipants_U18SummerCup()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE) {
        YouthCupStart(17, "Switzerland", "CalculateParticipants_U18SummerCup");
        return;
    }
    // The only later step of this cup is the placement round; any other round leaves the
    // tournament unchanged.
    if (m_iCurrentRound != ROUND_QUARTER_FINALS)
        return;
    // One placement round across both groups by the overall table: 1 v 2, 3 v 4, 5 v 6, 7 v 8.
    QList<CTeam*> table;
    // Group number 0 asks for the table across both groups, where 1 and 2 elsewhere name a single
    // group.
    GetGroupTable(table, 0, 0);
    if (table.size() < 8) {
        trace(QStringLiteral("CalculateParticipants_U18SummerCup -> TEAM MISSING"));
        return;
    }
    m_lRound2.clear();
    m_lPlacementSeries.clear();
    for (int k = 0; k < 4; ++k)
        m_lRound2 << pairing(table.at(2 * k), table.at(2 * k + 1));
}

void CTournament::CalculateParticipants_WorldCup()
{
    switch (m_iCurrentRound) {
    case ROUND_GROUP_STAGE: {
        const QList<CTeam*>& list = g_NationalTeamList;
        if (list.size() < 8) {
            trace(QStringLiteral("CalculateParticipants_WorldCup -> TEAM MISSING"));
            return;
        }
        // The field comes purely from list positions: places 0 to 7 are each used once, so the
        // order of g_NationalTeamList decides who plays and in which group.
        m_lGroup1 = {list.at(0), list.at(1), list.at(5), list.at(6)};
        m_lGroup2 = {list.at(2), list.at(3), list.at(4), list.at(7)};
        m_lParticipants = m_lGroup1 + m_lGroup2;
        return;
    }
    // Two teams per group go on, straight to the semi-finals. There is no quarter-final case in
    // this routine.
    case ROUND_SEMI_FINALS: {
        QList<CTeam*> a;
        QList<CTeam*> b;
        GetGroupTable(a, 1, 0);
        GetGroupTable(b, 2, 0);
        if (a.size() < 2 || b.size() < 2) {
            trace(QStringLiteral("CalculateParticipants_WorldCup -> TEAM MISSING"));
            return;
        }
        m_lRound1 << pairing(a.at(0), b.at(1)) << pairing(b.at(0), a.at(1));
        // mid(2) yields everyone from third place down in each group, and nothing if a group has
        // just two teams. Those teams are out and are released.
        for (CTeam* team : a.mid(2) + b.mid(2))
            releaseNationalTeam(team);
        PostGroupStageNews();
        return;
    }
    case ROUND_FINAL:
        national_draw::drawMedalGames(*this, false);
        return;
    default:
        return;
    }
}
