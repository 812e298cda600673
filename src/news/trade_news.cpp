// The trade and transfer news (text categories) and the trade letters to the human manager (written in code).
#include "news/trade_news.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {

// The numbers are text categories and must match the templates. Mind the order: for transfers and
// plain trades the title has the lower number, but for star trades the body is 23 and the title
// 24.
constexpr int32_t kTransferTitle = 239;
constexpr int32_t kTransferBody = 240;
constexpr int32_t kStarTradeBody = 23;
constexpr int32_t kStarTradeTitle = 24;
constexpr int32_t kTradeTitle = 25;
constexpr int32_t kTradeBody = 26;

// The context "TradeNews" is part of the lookup key, so changing it would detach every text in
// this file from its translation. Placeholders are filled after translation, which lets a
// translator move them.
QString tr(const char* text)
{
    return QCoreApplication::translate("TradeNews", text);
}

// The id is the index in the club list. A stale or negative id gives null, so an offer that names
// a club no longer there is caught by the callers' checks.
CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// The same lookup for players. The lists below skip ids that give null instead of printing an
// empty entry.
CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

// Ability is judged relative to the given league, so the same player can be newsworthy in a weak
// league and not in a strong one. Exactly 6.0 counts. The result decides whether a deal is tagged
// with its leagues.
bool newsworthyIn(const CPlayer& player, const CLeague* league)
{
    return player.GetPerceivedAbility(nullptr, league) >= 6.0;
}

// Picks are stored flat in pairs: the pick at i and the club that holds it at i + 1. In {4, 12, 7,
// 3}, pick 4 belongs to club 12 and pick 7 to club 3. Callers must step by two and make sure that
// i + 1 is still inside the vector.
QString firstTablePickText(const QVector<int32_t>& picks, int i)
{
    const CTeam* holder = clubAt(picks.at(i + 1));
    return holder ? holder->GetDraftPickLongText(picks.at(i)) : QString();
}

// Same pair layout as the first table, but the pick number refers to the second table, and another
// method of the holder words it. Mixing up the two vectors would describe the wrong pick.
QString secondTablePickText(const QVector<int32_t>& picks, int i)
{
    const CTeam* holder = clubAt(picks.at(i + 1));
    return holder ? holder->GetDraftPickText(picks.at(i), false) : QString();
}

// One half of an offer, so that the list builders need not know whether they describe the proposer
// or the partner. The vectors are references into the offer: a Side must not outlive it, and a
// change to the offer shows through. Nothing is copied except the money.
struct Side
{
    const QVector<int32_t>& players;
    const QVector<int32_t>& picks;
    const QVector<int32_t>& secondPicks;
    const QVector<int32_t>& rights;
    int32_t money;
};

// The values are matched to the members by position. Three of the four vectors could be swapped
// without a compile error, so keep this order in step with the struct and with partnerSide.
Side proposerSide(const TradeOffer& offer)
{
    return {offer.proposerPlayers, offer.proposerPicks, offer.proposerSecondPicks, offer.proposerRights,
            offer.moneyFromProposer};
}

Side partnerSide(const TradeOffer& offer)
{
    return {offer.partnerPlayers, offer.partnerPicks, offer.partnerSecondPicks, offer.partnerRights,
            offer.moneyFromPartner};
}

// The first arg() call fills %1 and %2 with strings, and the second fills the remaining %3 with
// the age as a number.
QString newsEntry(const CPlayer& player)
{
    return QStringLiteral("%1, %2, %3").arg(playerLinkText(&player), player.GetPositionShort(false)).arg(player.GetAge());
}

// The side's list for the news; notes newsworthy players (in league) of the player list.
QString newsList(const Side& side, const CLeague* league, bool& newsworthy)
{
    QStringList entries;
    for (int32_t id : side.players)
        if (const CPlayer* player = playerAt(id)) {
            // The flag is only ever raised, never cleared, so one variable can collect the answer
            // over both sides of a trade. The caller has to start it at false. Players whose
            // rights alone are traded do not raise it.
            entries << newsEntry(*player);
            newsworthy = newsworthy || newsworthyIn(*player, league);
        }
    // Testing i + 1 keeps the holder's index inside the vector and ignores an unpaired last value.
    for (int i = 0; i + 1 < side.picks.size(); i += 2)
        entries << firstTablePickText(side.picks, i);
    for (int i = 0; i + 1 < side.secondPicks.size(); i += 2)
        entries << secondTablePickText(side.secondPicks, i);
    for (int32_t id : side.rights)
        if (const CPlayer* player = playerAt(id))
            entries << tr("Rights to %1").arg(newsEntry(*player));
    if (side.money > 0)
        entries << moneyToString(side.money);
    return entries.isEmpty() ? tr("nothing") : entries.join(QStringLiteral("<br>"));
}

// A side's part of the headline: its key player, then what else it gives, so that a pick in the trade is in the
// headline as it is in the story below ("Ann Lee and a draft pick"); empty when the side gives nothing a headline
// can name.
QString headlineSide(const CPlayer* key, const Side& side)
{
    // Example: a key player, two more players, the rights to one and one pick give "Ann Lee, 3
    // other players and a draft pick". Money is not counted, so a side that pays only cash returns
    // an empty string, and PostTradeNews then uses a title with just the club names.
    QStringList parts;
    if (key)
        parts << key->GetFirstName() + QLatin1Char(' ') + key->GetLastName();
    // The key player is himself one of the side's players, so he is subtracted to avoid counting
    // him twice. Rights count as players here.
    const int others = int(side.players.size()) - (key ? 1 : 0) + int(side.rights.size());
    // Each pick takes two numbers in its vector, hence the halves: four numbers are two picks.
    const int picks = int(side.picks.size() / 2 + side.secondPicks.size() / 2);
    if (others == 1)
        parts << (key ? tr("another player") : tr("a player"));
    else if (others > 1)
        parts << (key ? tr("%1 other players") : tr("%1 players")).arg(others);
    if (picks == 1)
        parts << tr("a draft pick");
    else if (picks > 1)
        parts << tr("%1 draft picks").arg(picks);
    // value(0) returns an empty string when nothing was collected, so this one line covers both
    // the empty and the single-part case.
    if (parts.size() <= 1)
        return parts.value(0);
    // The last part is taken off first so that commas join only the others and "and" stands before
    // the final one.
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + tr(" and ") + last;
}

QString letterEntry(const CPlayer& player)
{
    return tr("%1-year-old %2 %3").arg(player.GetAge()).arg(player.GetPositionName(), playerLinkText(&player));
}

// The side's list for the letters; rightsBreak follows each right with "<br><br>" (the proposal letter).
QString letterList(const Side& side, bool withMoney, bool rightsBreak)
{
    QString text;
    // Does two jobs: it suppresses the separator before the first entry, and at the end it tells
    // whether anything was written. Every new kind of entry therefore has to call separate()
    // before it adds text, or the list would come out as "nothing".
    bool first = true;
    auto separate = [&]() {
        if (!first)
            text += QStringLiteral(", <br>");
        first = false;
    };
    for (int32_t id : side.players)
        if (const CPlayer* player = playerAt(id)) {
            separate();
            text += letterEntry(*player);
        }
    for (int i = 0; i + 1 < side.picks.size(); i += 2) {
        separate();
        text += tr("the %1 pick").arg(firstTablePickText(side.picks, i));
    }
    for (int i = 0; i + 1 < side.secondPicks.size(); i += 2) {
        separate();
        text += tr("the %1 pick").arg(secondTablePickText(side.secondPicks, i));
    }
    // All rights share one heading, opened by the first player that can be found, so unknown ids
    // never produce a heading with nothing under it. Later rights add their own separator: a
    // player and two rights read "A, <br>the rights of <br>B, <br>C".
    bool rightsOpened = false;
    for (int32_t id : side.rights) {
        const CPlayer* player = playerAt(id);
        if (!player)
            continue;
        if (!rightsOpened) {
            separate();
            text += tr("the rights of ") + QStringLiteral("<br>");
            rightsOpened = true;
        } else {
            text += QStringLiteral(", <br>");
        }
        text += letterEntry(*player);
        if (rightsBreak)
            text += QStringLiteral("<br><br>");
    }
    if (withMoney && side.money > 0) {
        separate();
        text += moneyToString(side.money) + tr(" cash") + QStringLiteral("<br>");
    }
    return first ? tr("nothing") : text;
}

// Short form of the club link, used inside sentences; fullLink differs only in the first argument.
// Both give an empty string for a missing club.
QString nameLink(const CTeam* club)
{
    return club ? club->GetLinkText(false, false, false, false) : QString();
}

QString fullLink(const CTeam* club)
{
    return club ? club->GetLinkText(true, false, false, false) : QString();
}

// The player must not be null; PostTradeNews tests both key players first. The position is checked
// before the cast because a negative value would turn into a large unsigned number. A rating equal
// to the league's level is not enough.
bool isStar(const CPlayer* player, const CLeague& league)
{
    const int32_t best = player->GetBestPosition();
    return best >= 0 && player->Overall > league.GetGoodRatingLevel(uint16_t(best), false);
}

// Takes the first player that exists, not the best one. The order of the ids in the offer
// therefore decides who is named in the headline and whether the trade can count as one between
// stars.
const CPlayer* keyPlayer(const QVector<int32_t>& ids)
{
    for (int32_t id : ids)
        if (const CPlayer* player = playerAt(id))
            return player;
    return nullptr;
}

// Grades from 6 up are worded as acceptance and must stay in line with the limit in
// PostTradeReactionMessage. Grade 0 quotes the offer's recorded reason if it has one; without a
// reason it shares the closing refusal with grade 1.
QString reactionQuote(const TradeOffer& offer, const CTeam* answering, uint16_t grade)
{
    if (grade >= 9)
        return tr("That is a great offer. I'm accepting immediately!");
    switch (grade) {
    case 8:
        return tr("That is a good offer. Let's do this trade right now, ok?");
    case 7:
        return tr("OK, that doesn't sound too bad. I agree to execute this trade now.");
    case 6:
        return tr("This is barely fair, so let's trade now before I reconsider.");
    case 5:
        return tr("I cannot agree to this trade, but it's close to being alright.");
    case 4:
        return tr("That's not a fair deal, you have to offer us some more.");
    case 3:
        return tr("That's not a fair offer, don't bother me with talks like that.");
    case 2:
        return tr("That's a bad deal for us, I don't bother discussing this.!");
    case 0:
        if (offer.rejectionReason != TRADE_REASON_NONE)
            return offer.GetRejectionText(answering);
        break;
    default:
        break;
    }
    return tr("You are kidding, right? I'd never accept this deal!");
}

}  // namespace

void PostTransferNews(const TradeOffer* offer)
{
    // In a transfer the proposer is the buyer and pays the fee, and the partner sells the player.
    // The news belongs to the buyer's league, which is also the one the player is measured
    // against.
    CTeam* buyer = offer ? clubAt(offer->proposerTeamId) : nullptr;
    CTeam* seller = offer ? clubAt(offer->partnerTeamId) : nullptr;
    CLeague* league = leagueOfClub(buyer);
    if (!buyer || !seller || !league) {
        traceNewsNotSent("PostTransferNews", QStringLiteral("no buying or selling club or league"));
        return;
    }
    Message* m = newNewsItem(CategoryTransactions, 1, 3, SenderTeam, buyer->GetId());
    const QString fee = moneyToString(offer->moneyFromProposer);
    const CPlayer* player = playerAt(offer->mainPlayerId);
    // The player is added even when he is null, so the fee keeps its fifth place among the objects
    // whether or not he is found.
    TextObjects objects;
    objects.add(buyer, TEXT_KIND_TEAM)
        .add(seller, TEXT_KIND_TEAM)
        .add(league, TEXT_KIND_LEAGUE)
        .add(player, TEXT_KIND_PLAYER)
        .add(&fee, TEXT_KIND_STRING)
        .add(nullptr, TEXT_KIND_NONE);
    setCategoryTexts(*m, kTransferTitle, kTransferBody, objects, true);
    if (player)
        m->AddPlayer(player->GetId());
    m->AddTeam(buyer->GetId());
    m->AddTeam(seller->GetId());
    // League tags are reserved for players of note. The seller's league is added only if it is a
    // different one, so that a deal within a league does not tag it twice.
    if (player && newsworthyIn(*player, league)) {
        m->AddLeague(league->GetId());
        if (seller->GetLeagueId() != league->GetId())
            m->AddLeague(seller->GetLeagueId());
    }
    DeliverMessage(m, false);
}

void PostTradeNews(const TradeOffer* offer)
{
    CTeam* a = offer ? clubAt(offer->proposerTeamId) : nullptr;
    CTeam* b = offer ? clubAt(offer->partnerTeamId) : nullptr;
    CLeague* league = leagueOfClub(a);
    if (!a || !b || !league) {
        traceNewsNotSent("PostTradeNews", QStringLiteral("no proposing or partner club or league"));
        return;
    }
    Message* m = newNewsItem(CategoryTransactions, 1, 3, SenderLeague, league->GetId());
    // Both newsList calls write to this flag, so it is final only after the second one. One
    // newsworthy player on either side is enough.
    bool newsworthy = false;
    const QString proposerList = newsList(proposerSide(*offer), league, newsworthy);
    const QString partnerList = newsList(partnerSide(*offer), league, newsworthy);
    const CPlayer* k0 = keyPlayer(offer->proposerPlayers);
    const CPlayer* k1 = keyPlayer(offer->partnerPlayers);
    TextObjects body;
    body.add(a, TEXT_KIND_TEAM)
        .add(b, TEXT_KIND_TEAM)
        .add(league, TEXT_KIND_LEAGUE)
        .add(&proposerList, TEXT_KIND_STRING)
        .add(&partnerList, TEXT_KIND_STRING)
        .add(nullptr, TEXT_KIND_NONE);
    // The headline names each side's key player with what else that side gives (the strings); the players stay
    // among the objects for a template that names them alone. A side of picks alone is named by its picks.
    const QString proposerHeadline = headlineSide(k0, proposerSide(*offer));
    const QString partnerHeadline = headlineSide(k1, partnerSide(*offer));
    // Both key players must be stars, so a star traded for picks or for an ordinary player gets
    // the plain texts. The null tests come first because isStar reads the player directly.
    const bool stars = k0 && k1 && isStar(k0, *league) && isStar(k1, *league);
    m->textId = stars ? kStarTradeBody : kTradeBody;
    // Happens when a side gives only money or nothing at all, since a headline has no words for
    // those. The body still lists the sum.
    if (proposerHeadline.isEmpty() || partnerHeadline.isEmpty()) {
        m->SetTitle(tr("Trade between %1 and %2").arg(a->GetName(), b->GetName()));
    } else {
        TextObjects title;
        title.add(a, TEXT_KIND_TEAM)
            .add(b, TEXT_KIND_TEAM)
            .add(k0, k0 ? TEXT_KIND_PERSON : TEXT_KIND_NONE)
            .add(k1, k1 ? TEXT_KIND_PERSON : TEXT_KIND_NONE)
            .add(&proposerHeadline, TEXT_KIND_STRING)
            .add(&partnerHeadline, TEXT_KIND_STRING);
        m->SetTitle(title.text(stars ? kStarTradeTitle : kTradeTitle));
    }
    // Title and body must be picked by the same flag, because the star and plain categories form
    // pairs.
    m->SetBody(body.text(stars ? kStarTradeBody : kTradeBody));
    for (int32_t id : offer->proposerPlayers)
        m->AddPlayer(id);
    for (int32_t id : offer->partnerPlayers)
        m->AddPlayer(id);
    m->AddTeam(a->GetId());
    m->AddTeam(b->GetId());
    if (newsworthy) {
        m->AddLeague(league->GetId());
        if (b->GetLeagueId() != league->GetId())
            m->AddLeague(b->GetLeagueId());
    }
    DeliverMessage(m, false);
}

void PostTransferProposalMessage(CTeam* buyer, CTeam* seller, const TradeOffer* offer)
{
    // The seller's manager receives the letter, and without one there is nobody to answer, so only
    // a trace line is written.
    CPersonal* recipient = managerOfClub(seller);
    if (!buyer || !offer || !recipient) {
        traceNewsNotSent("PostTransferProposalMessage", QStringLiteral("no buyer, offer or manager of the seller"));
        return;
    }
    // The offer's id travels with the letter as its answer code, which ties the manager's reply to
    // this offer. PostTradeOfferGoneMessage passes -1 instead because nothing is left to answer.
    Message* m = newLetter(*recipient, CategoryGeneralNews, SenderTeam, buyer->GetId(), offer->id);
    m->SetTitle(tr("Transfer Proposal from ") + buyer->GetFullName());
    const CPersonal* buyersManager = managerOfClub(buyer);
    // The plus binds more tightly than the conditional, so the club link is added only to the
    // fallback text and never to a manager's name.
    QString body = buyersManager ? buyersManager->GetFullName() : tr("The general manager of ") + nameLink(buyer);
    body += tr(" proposes the following transfer:") + QStringLiteral("<br><br>");
    body += tr("The ") + fullLink(clubAt(offer->proposerTeamId)) + tr(" would offer:") + QStringLiteral("<br><br>");
    body += moneyToString(offer->moneyFromProposer) + QStringLiteral("<br><br>");
    body += tr("to the %2, getting:").arg(seller->GetFullName()) + QStringLiteral("<br><br>");
    if (const CPlayer* player = playerAt(offer->mainPlayerId))
        body += letterEntry(*player);
    else
        traceNewsNotSent("Trade Proposal", QStringLiteral("KeyPlayer -> NULL "));
    body += tr(" in return.");
    m->SetBody(body);
    DeliverMessage(m, true);
}

void PostTradeProposalMessage(CTeam* proposer, CTeam* receiver, const TradeOffer* offer)
{
    CPersonal* recipient = managerOfClub(receiver);
    if (!proposer || !offer || !recipient) {
        traceNewsNotSent("PostTradeProposalMessage", QStringLiteral("no proposer, offer or manager of the receiver"));
        return;
    }
    // As in the transfer letter, the offer's id is the answer code, here for the manager of the
    // receiving club.
    Message* m = newLetter(*recipient, CategoryGeneralNews, SenderTeam, proposer->GetId(), offer->id);
    m->SetTitle(tr("Trade Proposal from ") + proposer->GetFullName());
    const CPersonal* proposersManager = managerOfClub(proposer);
    QString body = proposersManager ? proposersManager->GetFullName() : tr("The general manager of ") + nameLink(proposer);
    body += tr(" proposes the following trade:") + QStringLiteral("<br><br>");
    body += tr("The ") + fullLink(clubAt(offer->proposerTeamId)) + tr(" would send:") + QStringLiteral("<br><br>");
    body += letterList(proposerSide(*offer), false, false);
    body += QStringLiteral("<br><br>") + tr(" to the ") + fullLink(clubAt(offer->partnerTeamId)) + tr(", getting: ") +
            QStringLiteral("<br><br>");
    // Only this call asks for a blank line after each right.
    body += letterList(partnerSide(*offer), false, true);
    body += tr(" in return.") + tr("<br><br>You have 14 days to complete or reject the trade. Use the links below.");
    m->SetBody(body);
    DeliverMessage(m, true);
}

void PostTradeReactionMessage(CTeam* answering, CTeam* proposer, const TradeOffer* offer, uint16_t grade)
{
    CPersonal* recipient = managerOfClub(proposer);
    if (!answering || !offer || !recipient) {
        traceNewsNotSent("PostTradeReactionMessage", QStringLiteral("no answering club, offer or manager"));
        return;
    }
    // This one limit drives the headline, the opening sentence and the closing deadline, while the
    // quote has its own cases by grade. Grade 5 thus reads "REJECTED, BUT CLOSE", says he cannot
    // accept, and quotes that it is close to being alright.
    const bool accepted = grade >= 6;
    Message* m = newLetter(*recipient, CategoryGeneralNews, SenderTeam, answering->GetId(), offer->id);
    // The headline says what the quote below it says: a near miss is no flat refusal.
    const QString verdict = accepted ? tr("ACCEPTED!") : grade == 5 ? tr("REJECTED, BUT CLOSE") : grade == 4 ? tr("REJECTED")
                                                                                                          : tr("NO WAY!");
    m->SetTitle(tr("Reaction to Trade Proposal from ") + answering->GetFullName() + QStringLiteral(": ") + verdict);
    const CPersonal* answeringManager = managerOfClub(answering);
    QString body = tr("You have just been informed by ");
    body += answeringManager ? answeringManager->GetFullName() : tr("the general manager of the ") + nameLink(answering);
    body += accepted ? tr(" that he accepts your trade proposal.") : tr(" that he cannot accept your trade proposal.");
    body += tr(" He said: ") + QLatin1Char('"') + reactionQuote(*offer, answering, grade) + QLatin1Char('"') +
            QStringLiteral("<br><br>");
    body += tr("The ") + fullLink(clubAt(offer->proposerTeamId)) + tr(" would send:") + QStringLiteral("<br><br>");
    // Unlike in the proposal letter, cash is listed here for both sides.
    body += letterList(proposerSide(*offer), true, false);
    body += QStringLiteral("<br><br>") + tr(" to the ") + fullLink(clubAt(offer->partnerTeamId)) + tr(", getting: ") +
            QStringLiteral("<br><br>");
    body += letterList(partnerSide(*offer), true, false);
    body += tr(" in return.");
    // Only an accepted offer has a deadline. For a trade the 14 days are for completing it; for a
    // transfer they also cover agreeing a contract with the player.
    if (accepted)
        body += offer->isTrade
                    ? tr("<br><br> You have 14 days to complete or reject the trade.")
                    : tr("<br><br> You have 14 days to negotiate a new contract and sign the player after finalizing "
                         "this offer.");
    m->SetBody(body);
    DeliverMessage(m, true);
}

// Reads the offer's status to find out who was waiting, so it must be called before the offer is
// marked as closed. With any status not named below, no letter is sent.
void PostTradeOfferGoneMessage(const TradeOffer* offer, const QString& reason)
{
    if (!offer)
        return;
    CTeam* proposer = clubAt(offer->proposerTeamId);
    CTeam* partner = clubAt(offer->partnerTeamId);
    if (!proposer || !partner)
        return;
    // Whose offer waits for whom: his own, sent or agreed by the other club and waiting for his confirmation; or
    // a computer club's proposal (a trade agreed on its side, a bid for his player) waiting for his answer.
    const bool sent = proposer->IsHumanControlled() &&
                      (offer->status == TRADE_STATUS_BY_HUMAN || offer->status == TRADE_STATUS_AGREED);
    const bool received = !sent && !proposer->IsHumanControlled() && partner->IsHumanControlled() &&
                          (offer->status == TRADE_STATUS_AGREED || offer->status == TRADE_STATUS_PROPOSED);
    if (!sent && !received)
        return;
    // The letter goes to the side that was waiting: the human proposer for his own offer,
    // otherwise the human partner. The other club then appears as the sender.
    CPersonal* recipient = managerOfClub(sent ? proposer : partner);
    if (!recipient) {
        traceNewsNotSent("PostTradeOfferGoneMessage", QStringLiteral("no manager of the waiting club"));
        return;
    }
    const CTeam* other = sent ? partner : proposer;
    // No answer code: the offer is closed and its slot may soon hold another one.
    Message* m = newLetter(*recipient, CategoryGeneralNews, SenderTeam, other->GetId(), -1);
    QString body;
    if (sent) {
        m->SetTitle(tr("Trade Proposal to ") + partner->GetFullName() + QStringLiteral(": ") + tr("CANCELED!"));
        // An agreed offer only lacked the manager's confirmation, so it can no longer be
        // "completed"; one still open at the other club can no longer be "answered".
        body = tr("Your trade proposal to the ") + nameLink(partner) +
               (offer->status == TRADE_STATUS_AGREED ? tr(" cannot be completed any more: ")
                                                     : tr(" cannot be answered any more: "));
    } else {
        m->SetTitle((offer->isTrade ? tr("Trade Proposal from ") : tr("Transfer Proposal from ")) +
                    proposer->GetFullName() + QStringLiteral(": ") + tr("CANCELED!"));
        body = (offer->isTrade ? tr("The trade proposal of the ") : tr("The transfer proposal of the ")) +
               nameLink(proposer) + tr(" cannot be answered any more: ");
    }
    // The reason is inserted as it stands, right after a colon, so the caller must pass a
    // finished, translated sentence.
    body += reason + QStringLiteral("<br><br>");
    body += tr("The ") + fullLink(proposer) + tr(" would send:") + QStringLiteral("<br><br>");
    body += letterList(proposerSide(*offer), true, false);
    body += QStringLiteral("<br><br>") + tr(" to the ") + fullLink(partner) + tr(", getting: ") +
            QStringLiteral("<br><br>");
    body += letterList(partnerSide(*offer), true, false);
    // The closing sentence is looked up in the "TradeOffer" context, not in this file's own, so
    // tr() would not find its translation.
    body += tr(" in return.") + QStringLiteral("<br><br>") +
            QCoreApplication::translate("TradeOffer", "This trade offer is canceled!");
    m->SetBody(body);
    // A closed offer leaves nothing to answer: the letter tells, it never holds up a run.
    DeliverMessage(m, false);
}
