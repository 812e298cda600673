// The draft log: its default season, the season choices and the players drafted in a season.
#include "app/draft/draft_log.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>

namespace {

constexpr int kHistoricalMode = 2;
constexpr int kOwnWorldMode = 1;

// Without a world state this gives 0, which equals neither mode constant, so callers take their
// ordinary branch.
int gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The first draft-history row of the player for the draft and year, -1 when none.
int draftRowOf(const CPlayer& player, int32_t draftId, int year)
{
    // Column 0 of a history row is matched against the draft's id and column 1 against the year;
    // both must agree in the same row.
    for (int row = 0; row < player.GetDraftHistoryCount(); ++row)
        if (player.GetDraftHistoryValue(row, 0) == draftId && player.GetDraftHistoryValue(row, 1) == year)
            return row;
    return -1;
}

// Appends in the order of the career walk and adds a player at most once per call, since only his
// first matching row is taken. Entries already in the list stay, so calls for several drafts add
// up.
void collect(QList<DraftLogEntry>& entries, int32_t draftId, int year)
{
    forEachCareer([&](CPlayer* player, bool archived) {
        const int row = draftRowOf(*player, draftId, year);
        if (row >= 0)
            entries.append({player, row, archived});
    });
}

}  // namespace

int draftLogDefaultSeason(const Draft* draft, const CLeague* league)
{
    // A null draft or league makes this false, so a world of its own then falls through to the
    // calendar year.
    const bool ownDraft = draft && league && league->m_iDraftIndex == draft->m_iId;
    if (gameMode() == kHistoricalMode || (gameMode() == kOwnWorldMode && ownDraft))
        return seasonYear();
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

QList<DraftLogSeason> draftLogSeasons(const CLeague* league)
{
    QList<DraftLogSeason> seasons;
    const int current = seasonYear();
    const bool firstYear = gameMode() == kHistoricalMode;
    if (league) {
        // The set drops repeated years, and the counting loop below puts them in ascending order
        // whatever the order of the table's rows.
        QSet<int> years;
        for (int row = 0; row < league->m_nSeasonTableRows; ++row)
            years.insert(league->GetSeasonTableValue(row, 0));
        for (int y = 1900; y < current; ++y)
            if (years.contains(y))
                seasons.append({QStringLiteral("%1/%2").arg(y).arg(y + 1), firstYear ? y : y + 1});
    }
    // The loop stops before the current year, so this entry is not doubled, and the list is never
    // empty. With 1995 as current year the text is "1995/1996" and the value 1995 in historical
    // mode, 1996 otherwise.
    seasons.append({QStringLiteral("%1/%2").arg(current).arg(current + 1), firstYear ? current : current + 1});
    return seasons;
}

int draftLogSeasonIndex(const QList<DraftLogSeason>& seasons, int& season)
{
    for (int i = 0; i < seasons.size(); ++i)
        if (seasons.at(i).value == season)
            return i;
    // Runs only after no exact match was found in the whole list: with values 1995 and 1996, a
    // season of 1997 becomes 1996 and gives index 1.
    for (int i = 0; i < seasons.size(); ++i)
        if (seasons.at(i).value == season - 1) {
            season = season - 1;
            return i;
        }
    // Here the caller's season keeps its value, although the first entry is chosen.
    return 0;
}

QList<DraftLogEntry> draftLogPlayers(const Draft* draft, const CLeague* league, int season)
{
    QList<DraftLogEntry> entries;
    const bool ownPicksOnly = draft && (gameMode() != kHistoricalMode || draft->m_bInitialDraft || draft->m_bExpansionDraft);
    if (ownPicksOnly) {
        collect(entries, draft->m_iId, season);
        return entries;
    }
    if (!league)
        return entries;
    for (const Draft* each : qAsConst(g_DraftList)) {
        if (!each || each->m_bExpansionDraft)
            continue;
        // A draft belongs to the league if it names the league itself or if the league points to
        // it in one of its three draft indices.
        const bool ofLeague = each->GetLeagueIndex() == league->m_iId || league->m_iDraftIndex == each->m_iId ||
                              league->m_iSecondDraftIndex == each->m_iId || league->m_iInitialDraftIndex == each->m_iId;
        if (!ofLeague || (each->GetDate().year() == 1972 && each != draft))
            continue;
        collect(entries, each->m_iId, season);
    }
    return entries;
}

QList<CPlayer*> draftLogTablePlayers(const QList<DraftLogEntry>& entries)
{
    // Expects entries with non-null players, as collect() makes them. The rank is written on the
    // player himself, so it holds only until something sets it again.
    QList<CPlayer*> players;
    for (const DraftLogEntry& entry : entries) {
        players << entry.player;
        entry.player->listRank = entry.row;
    }
    return players;
}
