// The trade offer screen's browse list: content entries, players and rights, and the picks still to trade.
#include "app/trades/trade_browse_list.h"

#include "ai/trade_offer.h"
#include "commands/trade_offer_rules.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Feeds the browse list in two steps: tradeContentEntries labels what can be browsed for both
// clubs, and the chosen entry's club id and kind then select the players, rights or picks to list.
// Both listing functions leave out what the offer already contains, so they must run again after
// the offer changes. The drafts behind the pick entries and the pick rows come from the same
// lookup, draftOf.
QString tr(const char* text)
{
    return QCoreApplication::translate("TradeOfferScreen", text);
}

// A missing club or league, a negative index and an index outside the draft list all end in null,
// which callers take as no picks to show.
const Draft* draftOf(const CTeam* team, bool second)
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    const int32_t index = league ? (second ? league->GetSecondDraftIndex() : league->GetDraftIndex()) : -1;
    return index >= 0 ? g_DraftList.value(index, nullptr) : nullptr;
}

void appendClub(QVector<TradeContentEntry>& entries, const CTeam* club)
{
    if (!club)
        return;
    const QString nick = club->GetNickname();
    entries.append({tr("%1 Players").arg(nick), club->id, TRADE_BROWSE_PLAYERS});
    entries.append({tr("%1 Rights").arg(nick), club->id, TRADE_BROWSE_RIGHTS});
    if (const Draft* first = draftOf(club, false))
        entries.append({tr("%1 %2 Picks").arg(nick, first->GetName()), club->id, TRADE_BROWSE_PICKS});
    if (const Draft* second = draftOf(club, true))
        entries.append({tr("%1 %2 Picks").arg(nick, second->GetName()), club->id, TRADE_BROWSE_SECOND_PICKS});
}

}  // namespace

QVector<TradeContentEntry> tradeContentEntries(const CTeam* one, const CTeam* two)
{
    QVector<TradeContentEntry> entries;
    appendClub(entries, one);
    appendClub(entries, two);
    return entries;
}

int tradeContentIndexOf(const QVector<TradeContentEntry>& entries, int32_t teamId, int kind)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).teamId == teamId && entries.at(i).kind == kind)
            return i;
    return -1;
}

QList<CPlayer*> tradeBrowsePlayers(const TradeOffer& offer, int32_t browseTeamId, int kind)
{
    QList<CPlayer*> players;
    if (kind != TRADE_BROWSE_PLAYERS && kind != TRADE_BROWSE_RIGHTS)
        return players;
    const bool rights = kind == TRADE_BROWSE_RIGHTS;
    // The ids serve directly as positions in g_PlayerList, so they must lie within it. The offer
    // is asked with the same rights flag, so a player is compared only with entries of the kind
    // being listed.
    for (int32_t id : listTeamPlayerIds(rights ? PLAYER_LIST_RIGHTS_OUTSIDE : PLAYER_LIST_ORGANISATION, browseTeamId))
        if (!offer.ContainsPerson(id, rights))
            players.append(g_PlayerList.at(id));
    return players;
}

QVector<TradePickRow> tradeBrowsePicks(const TradeOffer& offer, int32_t browseTeamId, bool second)
{
    QVector<TradePickRow> rows;
    const CTeam* browse = CTeam::get(browseTeamId);
    const Draft* draft = draftOf(browse, second);
    if (!browse || !draft)
        return rows;
    // Seven rounds allow 21 picks; a draft with no rounds still counts as one, giving 3. A shorter
    // table lowers the count further, so reading stays within it.
    const int limit = 3 * qMax(1, int(draft->m_nRounds));
    for (const CTeam* issuer : qAsConst(g_TeamList)) {
        if (!issuer || issuer->GetLeagueId() != browse->GetLeagueId() || !issuer->IsActive())
            continue;
        const QVector<int16_t>& table = second ? issuer->draftTwoPicks : issuer->draftPicks;
        const int count = qMin(limit, table.size() / DraftPick::kValuesPerPick);
        for (int index = 0; index < count; ++index) {
            // The pick's position in the issuer's table identifies it in the offer, so it is kept
            // in the row. The draft is asked with rounds counted from zero: round 1 becomes 0, and
            // the lower bound keeps round 0 from wrapping to 65535.
            const DraftPick pick = DraftPick::At(table, index);
            if (pick.owner != browse->id || offer.ContainsPick(index, issuer->id, !second) ||
                draft->IsPickUsed(uint16_t(std::max(0, pick.round - 1)), issuer->id, uint16_t(pick.year)))
                continue;
            rows.append({pick.year, pick.round, issuer->GetFullName(), index, issuer->id});
        }
    }
    // Rows were gathered club by club; sorting puts index 0 of the clubs first, then index 1, with
    // ties in team list order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TradePickRow& a, const TradePickRow& b) { return a.pickIndex < b.pickIndex; });
    return rows;
}
