// CPlayer: recording a club's pick of him in a draft and what the kind of draft gives the club.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/storyline.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/players/player_contract_support.h"

#include <QtCore/QString>

namespace {

// Storyline event of a drafted player.
constexpr int32_t kPlayerDraftedEvent = 47;
// Columns of a draft history row.
enum DraftRowColumn { RowDraft = 0, RowYear, RowRound, RowPick, RowTeam, RowOverall, RowOrganisation };
// The initial draft dates a new club's players back to the start of the role year.
constexpr int kInitialDraftRoleDays = 121;

}  // namespace

void CPlayer::ApplyDraftSelection(Draft* draft, CTeam* club)
{
    if (!draft || !club) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ApplyDraftSelection - %1 -> NULL ").arg(draft ? "Team" : "Draft"));
        return;
    }
    CLeague* league = contracts::leagueOfTeam(club);
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ApplyDraftSelection - League -> NULL "));
        return;
    }
    const bool initial = draft->m_bInitialDraft;
    // An expansion pick is completed by its caller.
    if (!initial && draft->m_bExpansionDraft)
        return;

    AddDraftHistoryRow();
    const int row = DraftHistoryCount - 1;
    SetDraftRecordValue(row, RowDraft, draft->m_iId);
    SetDraftRecordValue(row, RowYear, contracts::today().year());
    SetDraftRecordValue(row, RowRound, draft->m_nRound);
    SetDraftRecordValue(row, RowPick, draft->m_nPick);
    SetDraftRecordValue(row, RowTeam, club->id);
    SetDraftRecordValue(row, RowOverall, int32_t(draft->m_nRound) * draft->m_nPicksPerRound + draft->m_nPick);
    SetDraftRecordValue(row, RowOrganisation, initial ? -1 : FranchiseId);

    if (initial) {
        FranchiseId = club->id;
        teamId = club->id;
        SetLeagueRightsTeam(league->GetId(), club->id);
        RoleDate = contracts::today().addDays(-kInitialDraftRoleDays);
        Dressed = false;
        // The pick goes to the drafting club, as every other kind of draft writes it.
        AddTransaction(TRANSACTION_DRAFTED, id, -1, club->id, QString(), -1);
        if (club->IsHumanControlled())
            club->CompleteScoutReport(this);
        return;
    }

    SetLeagueRightsTeam(league->GetId(), club->id);
    club->storedPlayerList2.append(this);  // drafted, not signed yet
    club->storedPlayerList3.append(this);  // drafted this season
    for (int i = 0; i < draft->m_lPool.size(); ++i) {
        const CPlayer* entry = draft->m_lPool.at(i);
        if (entry && entry->id == id) {
            draft->m_lPool.removeAt(i);
            break;
        }
    }
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->RemoveFromDraftList(this, draft);
    LeaveDraftPoolsOfHeldRights(draft);
    if (g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(kPlayerDraftedEvent,
                                          {{league, SOT_LEAGUE}, {club, SOT_TEAM}, {this, SOT_PLAYER}});
}

void CPlayer::LeaveDraftPoolsOfHeldRights(const Draft* drafted)
{
    // The pools of a league's entry drafts are all drawn up at the change of season, each of players whose rights
    // nobody holds in the draft's leagues; a pick in one of them gives a club his rights, and another draft of those
    // leagues (a league's second entry draft) must not take him again.
    for (Draft* other : qAsConst(g_DraftList)) {
        if (!other || other == drafted || other->m_bInitialDraft || other->m_bExpansionDraft ||
            !other->m_lPool.contains(this))
            continue;
        bool held = false;
        for (const CLeague* league : qAsConst(g_LeagueList))
            held = held || (league && league->m_bActive &&
                            (league->m_iDraftIndex == other->m_iId || league->m_iSecondDraftIndex == other->m_iId) &&
                            GetLeagueRightsTeam(league->m_iId) != RIGHTS_NOBODY);
        if (!held)
            continue;
        other->m_lPool.removeAll(this);
        for (CTeam* team : qAsConst(g_TeamList))
            if (team)
                team->RemoveFromDraftList(this, other);
    }
}
