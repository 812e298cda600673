// The trade offer screen's rules: the money boxes, the browse rows' menu, the side tables' rows, the texts of a sent
// offer and of the summary box, and the action entries.
#include "app/trades/trade_offer_view.h"

#include "ai/trade_completion.h"
#include "ai/trade_offer.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_trade_text.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Turns a TradeOffer into the rows, texts and entry states that the trade screen shows, and sets
// the rules for its money boxes. Nothing is kept between calls: each function reads the offer it
// is given and looks up players, clubs and staff by id. Side 0 is the proposer and every other
// value the partner. An id that leads to no live player or club costs its row, not the whole
// table. tradeSummaryText does more than read: it has one club's position strengths updated first.
QString tr(const char* text)
{
    return QCoreApplication::translate("TradeOfferScreen", text);
}

// Negative ids, ids past the end, null entries and freed slots all come back as nullptr, so
// callers need a single test. The range test has to come before at(), which must not be given an
// index outside the list.
CPlayer* playerAt(int32_t id)
{
    CPlayer* player = id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
    return player && !player->IsSlotFree() ? player : nullptr;
}

bool humanRun(const CTeam* team)
{
    return team && team->humanTeam;
}

const QVector<int32_t>& players(const TradeOffer& offer, int side)
{
    return side == 0 ? offer.proposerPlayers : offer.partnerPlayers;
}

const QVector<int32_t>& rights(const TradeOffer& offer, int side)
{
    return side == 0 ? offer.proposerRights : offer.partnerRights;
}

QString gmLine(const CTeam* club, const TradeOffer& offer)
{
    if (!club)
        return QString();
    // A general manager id without an entry gives nullptr here, and the line then opens with the
    // club's full name alone.
    const CPersonal* gm = g_PersonalList.value(club->GetGeneralManager(), nullptr);
    const QString head = gm ? tr("%1 GM %2: ").arg(club->GetName(true), gm->GetFullName())
                            : tr("%1 GM: ").arg(club->GetFullName());
    return head + offer.GetRejectionText(club);
}

}  // namespace

int32_t tradeMoneyLimitOne(const CTeam* managersClub)
{
    constexpr int32_t kLimit = 10000000;
    if (!managersClub)
        return kLimit;
    // A club in debt gets 0, not a negative limit: -200,000 gives 0, 3,500,000 stays as it is and
    // 25,000,000 is cut to 10,000,000.
    return qBound(0, managersClub->GetAvailableMoneyFas(true), kLimit);
}

int32_t roundTradeMoney(int32_t value, int32_t previous)
{
    // An unchanged value is not a rise, so it is rounded the same way as a fall.
    return roundMoney(value, value > previous);
}

bool tradeRowOpensMenu(int kind, int32_t personId)
{
    // The id matters only for player and rights rows; rows of other kinds open the menu whatever
    // personId holds.
    if (kind != TRADE_BROWSE_PLAYERS && kind != TRADE_BROWSE_RIGHTS)
        return true;
    CPlayer* player = playerAt(personId);
    return player && !player->GetTryoutContract();
}

QVector<TradeSideRow> tradeSideRows(const TradeOffer& offer, int side)
{
    QVector<TradeSideRow> rows;
    for (int32_t id : players(offer, side))
        if (const CPlayer* player = playerAt(id))
            rows.append({playerTradeListText(*player, false), id});
    for (int32_t id : rights(offer, side))
        if (const CPlayer* player = playerAt(id))
            rows.append({playerTradeListText(*player, true), id});
    const struct
    {
        const QVector<int32_t>& picks;
        int draftNumber;
    } tables[] = {{side == 0 ? offer.proposerPicks : offer.partnerPicks, 1},
                  {side == 0 ? offer.proposerSecondPicks : offer.partnerSecondPicks, 2}};
    // A pick list is flat: pick index, then the issuing club's id. {4, 12, 7, 3} means pick 4 of
    // club 12 and pick 7 of club 3. Testing i + 1 keeps an empty list or a half pair at the end
    // from being read out of range.
    for (const auto& table : tables)
        for (int i = 0; i + 1 < table.picks.size(); i += 2)
            if (const CTeam* issuer = CTeam::get(table.picks.at(i + 1))) {
                TradeSideRow row;
                row.text = issuer->GetDraftPickText(table.picks.at(i), table.draftNumber == 1);
                row.pickIndex = table.picks.at(i);
                row.draftNumber = table.draftNumber;
                row.issuerId = issuer->id;
                rows.append(row);
            }
    const int32_t money = side == 0 ? offer.moneyFromProposer : offer.moneyFromPartner;
    if (money > 0) {
        TradeSideRow row;
        row.text = tr("Money: %1").arg(moneyToString(money));
        // The marker goes into all three fields, so the money row can be told from a pick or a
        // person by whichever one is read; issuerId stays -1.
        row.personId = kTradeMoneyRowId;
        row.pickIndex = kTradeMoneyRowId;
        row.draftNumber = kTradeMoneyRowId;
        rows.append(row);
    }
    return rows;
}

QString tradeSideTitle(const CTeam* club)
{
    return tr("%1 OFFER:").arg(club ? club->GetFullName().toUpper() : QString());
}

QString tradeOfferSentText(const TradeOffer& offer, const CTeam& answering)
{
    // Delays of 0 or below read like 1, "within a day"; a delay of 3 reads "within 3 days".
    const int days = std::max(1, int(offer.answerDelay));
    const QString when = days == 1 ? tr("within a day") : tr("within %1 days").arg(days);
    return tr("Your offer has been sent to the %1. Their answer comes to your inbox %2; you can then complete the "
              "trade from the letter or from this screen.")
        .arg(answering.GetFullName(-1), when);
}

TradeOfferEntryStates tradeOfferEntryStates(const TradeOffer* offer, bool commissioner)
{
    TradeOfferEntryStates states;
    states.force = commissioner;
    if (!offer)
        return states;
    // Finalize and offer exclude each other, because offer is set only while finalize is false.
    // Force depends on the commissioner flag alone and holds even without an offer.
    states.finalize = offer->status == TRADE_STATUS_AGREED;
    states.offer = !states.finalize && tradeSideGives(*offer, 0);
    return states;
}

// The first matching case wins: nothing given by the proposer, refused, agreed, then an offer
// still open. An offer with an empty proposer side therefore shows the prompt whatever its status.
QString tradeSummaryText(const TradeOffer& offer)
{
    CTeam* one = CTeam::get(offer.proposerTeamId);
    CTeam* two = CTeam::get(offer.partnerTeamId);
    QString info;
    // The scout belongs to the human-run club and reports on the other one. If both are human-run
    // the proposer's scout writes; if neither is, the partner's does. When either club is missing,
    // info stays empty.
    const CTeam* writer = humanRun(one) ? one : two;
    CTeam* about = humanRun(one) ? two : one;
    if (writer && about) {
        // The scouts' "weakness at" reads the club's roster as it is today.
        about->UpdatePositionStrengths();
        info = about->GetTradeOfferInfoText(about, writer->GetBestScout(true), const_cast<TradeOffer*>(&offer));
    }
    const QString gap = QStringLiteral("<br><br>");
    if (!tradeSideGives(offer, 0) && offer.moneyFromProposer < 1)
        return tr("Please make your trade offer!") + gap + info;
    if (offer.status == TRADE_STATUS_REFUSED) {
        QString text = info + gap;
        // A negative reason means there is no rejection to quote. In this case the line is the
        // partner's, while an open offer below quotes whichever club is not the human proposer.
        if (offer.rejectionReason >= 0)
            text += gmLine(two, offer);
        return text;
    }
    if (offer.status == TRADE_STATUS_AGREED)
        return tr("This offer is accepted!");
    // Money does not count here: a pick with 500,000 added is still only picks and gets the
    // scout's view without an appraisal, while money alone goes through the appraisal branch.
    const bool onlyPicks = offer.proposerPlayers.isEmpty() && offer.proposerRights.isEmpty() &&
                           !(offer.proposerPicks.isEmpty() && offer.proposerSecondPicks.isEmpty());
    if (!onlyPicks) {
        QString text = info + gap;
        if (offer.isTrade)
            text += scoutAppraisalText(offer.id);
        text += gap;
        if (offer.rejectionReason >= 0)
            text += gmLine(humanRun(one) ? two : one, offer);
        return text;
    }
    return info;
}
