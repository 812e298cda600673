// CTeam draft picks from the league's drafts: building, rolling and fitting the two tables, and the pick texts.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"

#include <QtCore/QCoreApplication>

namespace {

// Works out which draft feeds each of a club's two pick tables and words single picks for display.
// The table methods go from club to league to draft, then hand the draft's rounds, and mostly a
// year, to a Fill, Roll or Fit worker whose first argument chooses the second table. A club
// without a league or draft gets no such call, and its pick texts show an empty draft name.
const CLeague* leagueOf(const CTeam& team)
{
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

// The league's first draft, or with `second` its second draft; null when there is none.
const Draft* draftOf(const CTeam& team, bool second)
{
    const CLeague* league = leagueOf(team);
    if (!league)
        return nullptr;
    const int32_t index = second ? league->m_iSecondDraftIndex : league->m_iDraftIndex;
    return index >= 0 ? g_DraftList.value(index, nullptr) : nullptr;
}

// Rounds 1 to 3 have their own ending and the rest share one, so round 4 reads "4th".
QString ordinalSuffix(int round)
{
    switch (round) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

}  // namespace

void CTeam::InitDraftPicks(bool nextYear)
{
    // Clearing comes before the lookup, so a club whose league has no draft ends with an empty
    // table and a zero count, not with old picks.
    draftPicks.clear();
    pickCount = 0;
    const Draft* draft = draftOf(*this, false);
    if (!draft)
        return;
    // A draft dated 2025 starts the table at 2025, or at 2026 with nextYear.
    FillPickTable(false, draft->m_Date.year() + (nextYear ? 1 : 0), draft->m_nRounds);
}

void CTeam::InitDraftTwoPicks()
{
    // Unlike the first table, a filled second table is kept, so calling this again cannot
    // overwrite picks already there.
    if (!draftTwoPicks.isEmpty())
        return;
    if (const Draft* draft = draftOf(*this, true))
        FillPickTable(true, draft->m_Date.year(), draft->m_nRounds);
}

void CTeam::RollDraftPicks()
{
    // With four seasons in the table, a draft dated 2025 passes 2029 as the year.
    if (const Draft* draft = draftOf(*this, false))
        RollPickTable(false, draft->m_nRounds, draft->m_Date.year() + kPickTableSeasons);
}

void CTeam::RollDraftTwoPicks()
{
    // The second table starts at its draft's own year, so it moves on the same four seasons ahead.
    if (const Draft* draft = draftOf(*this, true))
        RollPickTable(true, draft->m_nRounds, draft->m_Date.year() + kPickTableSeasons);
}

void CTeam::FitDraftPicksToRounds()
{
    if (const Draft* draft = draftOf(*this, false))
        FitPickTable(false, draft->m_nRounds);
}

void CTeam::FitDraftTwoPicksToRounds()
{
    if (const Draft* draft = draftOf(*this, true))
        FitPickTable(true, draft->m_nRounds);
}

QString CTeam::GetDraftPickLongText(int pickNumber) const
{
    const DraftPick pick = DraftPick::At(draftPicks, pickNumber);
    const Draft* draft = draftOf(*this, false);
    // Each arg call fills the lowest places still open, so the order of the calls must follow the
    // numbers: round 2 gives "2", then "nd" and the club, then the year and the draft.
    return QCoreApplication::translate("QObject", "%1%2 Round Draft Pick (%3), %4 %5")
        .arg(pick.round)
        .arg(ordinalSuffix(pick.round), GetName())
        .arg(pick.year)
        .arg(draft ? draft->GetName() : QString());
}

QString CTeam::GetDraftPickText(int pickNumber, bool firstTable) const
{
    const DraftPick pick = DraftPick::At(firstTable ? draftPicks : draftTwoPicks, pickNumber);
    // The flag is turned round because draftOf asks for the second draft where this method asks
    // for the first table.
    const Draft* draft = draftOf(*this, !firstTable);
    return QCoreApplication::translate("QObject", "%1  -  %2  -  %3  -  Round: %4")
        .arg(draft ? draft->GetName() : QString())
        .arg(pick.year)
        .arg(GetName())
        .arg(pick.round);
}
