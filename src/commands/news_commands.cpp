// The user's commands on the inbox.
#include "commands/news_commands.h"

#include "ai/trade_offer.h"
#include "commands/trade_commands.h"
#include "database/database.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "news/offer_sheet_letters.h"
#include "news/text_category_news.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace commands {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("NewsCommands", text);
}

}  // namespace

CommandResult answerUnreadMail(CTeam& club)
{
    club.unreadMessageFlag = false;
    return CommandResult::done();
}

CommandResult lowerUnreadCount(CPersonal& manager, int count)
{
    if (count <= 0)
        return CommandResult::refused(tr("No message was read."));
    manager.unreadMessages = uint16_t(std::max(0, int(manager.unreadMessages) - count));
    return CommandResult::done();
}

CommandResult answerInboxMessage(int32_t messageId, InboxAnswerCode code, InboxAnswerSubject* subject)
{
    using C = InboxAnswerChange;
    InboxAnswerPlan plan = planInboxAnswer(messageId, code);
    if (!plan.offered)
        return CommandResult::refused(tr("The letter no longer asks for this answer."));
    switch (plan.change) {
    case C::None: break;
    case C::CriticizePlayer: {
        CPlayer* player = CPlayer::get(plan.playerId);
        CTeam* club = CTeam::get(plan.clubId);
        // The plan names both only when both exist, and a criticism cannot be refused.
        if (player && club)
            (void)criticizePlayer(*player, *club, code == InboxAnswerCode::CriticizePublicly, &plan.reply);
        break;
    }
    case C::CarryOutOffer: {
        // A refusal is shown in the letter's reply, which keeps its answers while the offer still waits.
        const CommandResult trade = finalizeTrade(plan.tradeOfferId);
        settleCarriedOutOffer(plan, trade ? QString() : trade.reason);
        break;
    }
    case C::RejectOffer:
        // The plan names the offer only when it exists: nothing to refuse.
        (void)rejectTradeOffer(plan.tradeOfferId);
        break;
    case C::AnswerOfferSheet: {
        // Refused when the player or his accepted sheet is gone since the letter: the reply says so.
        const CommandResult sheet = answerOfferSheet(code, plan.playerId, CTeam::get(plan.clubId));
        settleOfferSheetAnswer(plan, sheet ? QString() : sheet.reason);
        break;
    }
    case C::TurnDownExtension:
        // Refused only for a club gone since its letter, which leaves no owner to tell and the letter answered all
        // the same: nothing to show.
        (void)turnDownContractExtension(plan.clubId);
        break;
    }
    // An offered answer's letter and link exist (the plan found them): neither can be refused.
    if (plan.markAnswered)
        (void)markLetterAnswered(messageId, plan.managerId);
    if (plan.appendReply)
        (void)appendLetterReply(messageId, plan.reply);
    if (subject)
        *subject = plan.subject;
    return CommandResult::done();
}

CommandResult markLetterAnswered(int32_t messageId, int32_t personId)
{
    MessageLink* link = g_DATABASE ? g_DATABASE->FindMessageLink(messageId, personId) : nullptr;
    if (!link)
        return CommandResult::refused(tr("The letter is not in the inbox."));
    link->done = true;
    return CommandResult::done();
}

CommandResult appendLetterReply(int32_t messageId, const QString& reply)
{
    Message* message = g_DATABASE ? g_DATABASE->GetMessage(messageId) : nullptr;
    if (!message)
        return CommandResult::refused(tr("The letter no longer exists."));
    message->AppendBody(reply);
    return CommandResult::done();
}

CommandResult rejectTradeOffer(int32_t offerId)
{
    TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer)
        return CommandResult::refused(tr("This trade offer no longer exists."));
    offer->status = TRADE_STATUS_REFUSED;
    return CommandResult::done();
}

CommandResult answerOfferSheet(InboxAnswerCode code, int32_t playerId, CTeam* club)
{
    if (!AnswerOfferSheetLetter(code, playerId, club))
        return CommandResult::refused(tr("The offer sheet no longer stands: there is nothing left to answer."));
    return CommandResult::done();
}

CommandResult criticizePlayer(CPlayer& player, CTeam& club, bool publicly, QString* reply)
{
    if (publicly)
        PostPublicCriticismNews(&player, &club);
    const CriticismReaction reaction = criticismReaction(publicly, g_Random.rand());
    if (reaction.shortenedDays > 0)
        player.ShortenAbsences(reaction.shortenedDays);
    if (reaction.happinessEvent >= 0)
        player.AddHappinessModifier(uint16_t(reaction.happinessEvent), reaction.happinessDays);
    if (reply)
        *reply += reaction.reply;
    return CommandResult::done();
}

CommandResult turnDownContractExtension(int32_t clubId)
{
    const CTeam* club = CTeam::get(clubId);
    if (!club)
        return CommandResult::refused(tr("The club no longer exists."));
    CPersonal* owner = CPersonal::get(club->GetOwner());
    if (owner && owner->confidence > 25)
        owner->confidence -= 25;
    return CommandResult::done();
}

}  // namespace commands

InboxAnswerSubject ProcessInboxAnswer(int32_t messageId, int32_t answer)
{
    InboxAnswerSubject subject;
    InboxAnswerCode code;
    // An answer the letter does not offer now is an old link: it does nothing, and there is nothing to show.
    if (inboxAnswerCode(answer, code))
        (void)commands::answerInboxMessage(messageId, code, &subject);
    return subject;
}
