// CTournament: the fields and knockout rounds of the men's, junior and U18 world championships and their lower divisions.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_national_draw.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <algorithm>

using national_draw::pickSeeds;
using national_draw::releaseNationalTeam;
using national_draw::sortedByWorldRanking;
using national_draw::trace;

namespace {

// The result keeps the order of g_NationalTeamList and leaves out null entries. DivisionStart
// depends on that order whenever it does not rank the teams.
QList<CTeam*> teamsOfDivision(int32_t division)
{
    QList<CTeam*> teams;
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team && team->nationalTeamCategory == division)
            teams.append(team);
    return teams;
}

// Last year's edition of the competition that had a field; null when there is none.
const CTournament* lastYearsEdition(const CTournament& tournament)
{
    for (const CTournament* other : qAsConst(g_TournamentList))
        if (other && other->m_iKey == tournament.m_iKey &&
            other->m_dateStart.year() == tournament.m_dateStart.year() - 1 && !other->m_lParticipants.isEmpty())
            return other;
    return nullptr;
}

// Sets just the two teams; everything else in the series keeps its default value.
TournamentSeries pairing(CTeam* team1, CTeam* team2)
{
    TournamentSeries series;
    series.m_pTeam1 = team1;
    series.m_pTeam2 = team2;
    return series;
}

}  // namespace

// Division 0 is the men's top division. Passing false means no placement series: teams from fifth
// place down are released as soon as the quarter-finals are drawn.
void CTournament::CalculateParticipants_WorldChampionship()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE)
        WorldChampionshipStart(0, "CalculateParticipants_WorldChampionship");
    else
        WorldChampionshipKnockout(false);
}

// The juniors are division 8. Passing true adds a series between the two fifth-placed teams, which
// are released one round later.
void CTournament::CalculateParticipants_WorldChampionshipJunior()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE)
        WorldChampionshipStart(8, "CalculateParticipants_WorldChampionshipJunior");
    else
        WorldChampionshipKnockout(true);
}

// The U18 teams are division 14 and follow the junior format, placement series included.
void CTournament::CalculateParticipants_WorldChampionshipU18()
{
    if (m_iCurrentRound == ROUND_GROUP_STAGE)
        WorldChampionshipStart(14, "CalculateParticipants_WorldChampionshipU18");
    else
        WorldChampionshipKnockout(true);
}

// Orders the division's teams into a seed list and deals them into two groups: 16 teams for the
// men, 10 for the others. Groups and participants are assigned rather than appended, and stay
// untouched when teams are missing.
void CTournament::WorldChampionshipStart(int32_t division, const char* routineName)
{
    QList<CTeam*> seeds = teamsOfDivision(division);
    const bool men = division == 0;
    if (men) {
        seeds = sortedByWorldRanking(seeds, false);
    } else if (const CTournament* last = lastYearsEdition(*this)) {
        // Ordered by last year's final placing, the highest number first: teams new to the division (9999)
        // head the order and last year's champion ends it.
        QVector<QPair<uint16_t, CTeam*>> placed;
        // Each placing is read once, so the sort compares stored numbers. Placings 3, 9999 and 1
        // come out as 9999, 3, 1.
        for (CTeam* team : qAsConst(seeds))
            placed.append(qMakePair(last->GetFinalPlacing(team), team));
        // The sort must be stable: several newcomers sharing 9999 then keep their order from the
        // national team list.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const QPair<uint16_t, CTeam*>& a, const QPair<uint16_t, CTeam*>& b) { return a.first > b.first; });
        seeds.clear();
        for (const auto& entry : placed)
            seeds.append(entry.second);
    } else {
        // Without an edition last year that had participants there are no placings to read, so the
        // world ranking decides.
        seeds = sortedByWorldRanking(seeds, false);
    }
    if (seeds.size() < (men ? 16 : 10)) {
        trace(QString::fromLatin1(routineName) + QStringLiteral(" -> TEAM MISSING"));
        return;
    }
    if (men) {
        // Seed positions count from 1. The two lists together use each position from 1 to 16
        // exactly once, so a change in one needs the matching change in the other.
        m_lGroup1 = pickSeeds(seeds, {2, 4, 5, 8, 10, 12, 13, 16});
        m_lGroup2 = pickSeeds(seeds, {1, 3, 6, 7, 9, 11, 14, 15});
    } else {
        // Positions 1 to 10 are likewise split without overlap, five to a group.
        m_lGroup1 = pickSeeds(seeds, {1, 4, 5, 8, 9});
        m_lGroup2 = pickSeeds(seeds, {2, 3, 6, 7, 10});
    }
    m_lParticipants = m_lGroup1 + m_lGroup2;
}

// Called for the rounds after the groups. The quarter-finals are paired here from the group
// tables, while semi-finals and medal games are left to national_draw.
void CTournament::WorldChampionshipKnockout(bool junior)
{
    switch (m_iCurrentRound) {
    case ROUND_QUARTER_FINALS: {
        QList<CTeam*> a;
        QList<CTeam*> b;
        GetGroupTable(a, 1, 0);
        GetGroupTable(b, 2, 0);
        // The juniors need a fifth team in both tables for the placement series; the men's
        // pairings reach no further than fourth place.
        const int needed = junior ? 5 : 4;
        if (a.size() < needed || b.size() < needed) {
            trace(QStringLiteral("World championship quarter-finals -> TEAM MISSING"));
            return;
        }
        m_lRound2.clear();
        // Crosses the groups so that the two places add up to five: A1-B4, B2-A3, B1-A4, A2-B3.
        // The better-placed team is named first.
        m_lRound2 << pairing(a.at(0), b.at(3)) << pairing(b.at(1), a.at(2)) << pairing(b.at(0), a.at(3))
                  << pairing(a.at(1), b.at(2));
        if (junior) {
            m_lPlacementSeries.clear();
            m_lPlacementSeries << pairing(a.at(4), b.at(4));
        } else {
            // With groups of eight this releases places five to eight of both, eight teams in all.
            for (CTeam* team : a.mid(4) + b.mid(4))
                releaseNationalTeam(team);
        }
        PostGroupStageNews();
        return;
    }
    case ROUND_SEMI_FINALS:
        if (!national_draw::drawSemiFinals(*this))
            return;
        // The fifth-placed teams still had their series during the quarter-final round, so they
        // are released only now. The emptiness check must come first, because first() needs an
        // element.
        if (junior && !m_lPlacementSeries.isEmpty()) {
            releaseNationalTeam(m_lPlacementSeries.first().m_pTeam1);
            releaseNationalTeam(m_lPlacementSeries.first().m_pTeam2);
        }
        return;
    case ROUND_FINAL:
        national_draw::drawMedalGames(*this, true);
        return;
    default:
        return;
    }
}

// Fills one group of six for a lower division and does nothing in later rounds. With byRanking
// false the first six in national team list order are taken.
void CTournament::DivisionStart(int32_t division, bool byRanking, const char* routineName)
{
    if (m_iCurrentRound != ROUND_GROUP_STAGE)
        return;
    QList<CTeam*> candidates = teamsOfDivision(division);
    if (byRanking)
        candidates = sortedByWorldRanking(candidates, false);
    if (candidates.size() < 6) {
        trace(QString::fromLatin1(routineName) + QStringLiteral(" -> TEAM MISSING"));
        return;
    }
    // Both lists are appended to, unlike in WorldChampionshipStart, so the field is exactly these
    // six only if both were empty on entry.
    m_lGroup1 += candidates.mid(0, 6);
    m_lParticipants += m_lGroup1;
}

// The men's lower divisions are numbers 1 to 5, seeded by world ranking.
void CTournament::CalculateParticipants_WC_Div1A() { DivisionStart(1, true, "CalculateParticipants_WC_Div1A"); }
void CTournament::CalculateParticipants_WC_Div1B() { DivisionStart(2, true, "CalculateParticipants_WC_Div1B"); }
void CTournament::CalculateParticipants_WC_Div2A() { DivisionStart(3, true, "CalculateParticipants_WC_Div2A"); }
void CTournament::CalculateParticipants_WC_Div2B() { DivisionStart(4, true, "CalculateParticipants_WC_Div2B"); }
void CTournament::CalculateParticipants_WC_Div3() { DivisionStart(5, true, "CalculateParticipants_WC_Div3"); }

// The junior lower divisions are numbers 9 to 13 and keep the list order instead of being ranked.
void CTournament::CalculateParticipants_WC_Div1A_Junior()
{
    DivisionStart(9, false, "CalculateParticipants_WC_Div1A Junior");
}
void CTournament::CalculateParticipants_WC_Div1B_Junior()
{
    DivisionStart(10, false, "CalculateParticipants_WC_Div1B Junior");
}
void CTournament::CalculateParticipants_WC_Div2A_Junior()
{
    DivisionStart(11, false, "CalculateParticipants_WC_Div2A Junior");
}
void CTournament::CalculateParticipants_WC_Div2B_Junior()
{
    DivisionStart(12, false, "CalculateParticipants_WC_Div2B Junior");
}
void CTournament::CalculateParticipants_WC_Div3_Junior()
{
    DivisionStart(13, false, "CalculateParticipants_WC_Div3 Junior");
}

// The U18 lower divisions, numbers 15 to 19, are also taken in list order.
void CTournament::CalculateParticipants_WC_Div1A_U18() { DivisionStart(15, false, "CalculateParticipants_WC_Div1A U18"); }
void CTournament::CalculateParticipants_WC_Div1B_U18() { DivisionStart(16, false, "CalculateParticipants_WC_Div1B U18"); }
void CTournament::CalculateParticipants_WC_Div2A_U18() { DivisionStart(17, false, "CalculateParticipants_WC_Div2A U18"); }
void CTournament::CalculateParticipants_WC_Div2B_U18() { DivisionStart(18, false, "CalculateParticipants_WC_Div2B U18"); }
void CTournament::CalculateParticipants_WC_Div3_U18() { DivisionStart(19, false, "CalculateParticipants_WC_Div3 U18"); }
