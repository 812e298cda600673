// CTeam's draft list and its pick from it: the club's ranking of the prospects it wants, and what taking one
// gives the club in an entry, initial or expansion draft.
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "database/world_queries.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace {

constexpr uint8_t kDraftedTransaction = 3;

void clearCaptaincy(CTeam& team, int32_t playerId)
{
    for (int32_t* slot : {&team.captain, &team.firstAlternateCaptain, &team.secondAlternateCaptain})
        if (*slot == playerId)
            *slot = -1;
}

// He joins the club at once: organisation, team, number, rights and franchise roster.
void joinClub(CTeam& club, CPlayer& player)
{
    player.FranchiseId = club.id;
    player.teamId = club.id;
    club.AssignJerseyNumber(&player);
    player.SetLeagueRightsTeam(club.leagueId, club.id);
    if (!club.franchiseRoster.contains(&player))
        club.AddToFranchiseRoster(&player);
}

void addHistoryRow(CPlayer& player, const Draft& draft, const CTeam& club)
{
    player.AddDraftHistoryRow();
    const int row = player.GetDraftHistoryCount() - 1;
    const int32_t values[CPlayer::kDraftHistoryColumns] = {
        draft.m_iId,
        g_WorldState ? g_WorldState->current_date.year() : 0,
        draft.m_nRound,
        draft.m_nPick,
        club.id,
        int32_t(draft.m_nRound) * draft.m_nPicksPerRound + draft.m_nPick,
        player.FranchiseId};
    for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
        player.SetDraftRecordValue(row, column, values[column]);
}

void endOpenBusiness(CTeam& club, CPlayer& player)
{
    if (!club.storedPlayerList2.contains(&player))
        club.storedPlayerList2.append(&player);
    if (!club.storedPlayerList3.contains(&player))
        club.storedPlayerList3.append(&player);
    player.WithdrawContractOffers();
    player.CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has been drafted by the %2.")
                                   .arg(player.GetFullName(), club.GetFullName()),
                            false);
}

}  // namespace

bool CTeam::IsInDraftList(const CPlayer* player) const
{
    return player && draftList.contains(const_cast<CPlayer*>(player));
}

void CTeam::SetDraftListRank(CPlayer* player, int32_t rank)
{
    if (!player)
        return;
    draftList.removeOne(player);
    const int index = rank < 1 ? 0 : std::min(int(rank) - 1, int(draftList.size()));
    draftList.insert(index, player);
}

bool CTeam::DraftFromList(Draft* draft)
{
    if (!draft)
        return false;
    CPlayer* chosen = nullptr;
    for (CPlayer* listed : qAsConst(draftList))
        if (listed && draft->m_lPool.contains(listed)) {
            chosen = listed;
            break;
        }
    return DraftPlayer(draft, chosen);
}

bool CTeam::DraftPlayer(Draft* draft, CPlayer* chosen)
{
    if (!draft || !chosen || !draft->m_lPool.contains(chosen))
        return false;
    if (draft->m_bInitialDraft) {
        // The player side records the pick and makes him the club's; the club side adds his contract.
        chosen->ApplyDraftSelection(draft, this);
        joinClub(*this, *chosen);
        chosen->CreateNewContract(true, 0, true, false, false);
        const int32_t salary =
            roundMoney(chosen->CalculateSalaryValue(CLeague::get(leagueId), this, true, false, false), true);
        if (Contract* contract = chosen->GetContract(false, false)) {
            const int years = contract->GetYearsLeft();
            for (int slot = 0; slot < contract->SlotCount; ++slot) {
                const int32_t value = slot < years ? salary : -1;
                contract->SetSalary(slot, 0, value);
                contract->SetSalary(slot, 1, value);
            }
        }
        endOpenBusiness(*this, *chosen);
    } else if (draft->m_bExpansionDraft) {
        CTeam* owner = CTeam::get(chosen->FranchiseId);
        // A player whose club plays in another league (a junior, say) and whose rights a club of this league holds
        // stays with his club: the pick takes his rights only, as the computer's pick does.
        if (!owner || owner->leagueId != leagueId) {
            const int32_t holder = chosen->GetLeagueRightsTeam(leagueId);
            if (holder < 0)
                return false;  // nothing of his to take in this league
            addHistoryRow(*chosen, *draft, *this);
            chosen->SetDraftRecordValue(chosen->GetDraftHistoryCount() - 1, CPlayer::kDraftHistoryColumns - 1, holder);
            chosen->SetLeagueRightsTeam(leagueId, id);
            for (CTeam* team : qAsConst(g_TeamList))
                if (team)
                    team->RemoveFromDraftList(chosen, draft);
            draft->m_lPool.removeAll(chosen);
            return true;
        }
        addHistoryRow(*chosen, *draft, *this);
        if (CTeam* playedFor = CTeam::get(chosen->teamId)) {
            playedFor->RemoveFromLines(chosen->id);
            clearCaptaincy(*playedFor, chosen->id);
        }
        if (owner) {
            owner->workingFlag2 = true;
            clearCaptaincy(*owner, chosen->id);
        }
        if (owner)
            owner->franchiseRoster.removeAll(chosen);
        // The club that offered him on the league's trading block has lost him: the block does not carry him over
        // to his new club, and no other club keeps him on its draft list.
        if (CLeague* league = owner ? CLeague::get(owner->leagueId) : nullptr)
            league->RemoveFromTradingBlock(chosen);
        for (CTeam* team : qAsConst(g_TeamList))
            if (team)
                team->RemoveFromDraftList(chosen, draft);
        if (CTeam* playedFor = CTeam::get(chosen->teamId))
            playedFor->RemoveFromRosterLists(chosen);
        joinClub(*this, *chosen);
        chosen->CarryContractTo(id, g_WorldState ? g_WorldState->current_date : QDate());
        chosen->RosterStatus = 0;
        chosen->AddTransaction(kDraftedTransaction, chosen->id, owner ? owner->id : -1, id, QString(), -1);
        endOpenBusiness(*this, *chosen);
    } else {
        chosen->ApplyDraftSelection(draft, this);
    }
    draft->m_lPool.removeAll(chosen);
    return true;
}
