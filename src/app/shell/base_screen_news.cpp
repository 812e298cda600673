// BaseScreen: opening the inbox and the team and league news, and its connections to the top bar and the keys.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "news/message.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

void BaseScreen::openInboxAnswerFollowUp(int messageId, int followUp)
{
    // The follow-ups open their screens without a strip of their own, so the sub-menu strip on view stays.
    const InboxFollowUp kind = InboxFollowUp(followUp);
    if (kind == InboxFollowUp::TradeOffer) {
        // "Discuss Trade" opens the offer its letter was written about, which the answer itself made the current
        // offer (ProcessInboxAnswer); an answer that did not, or an offer closed meanwhile, opens nothing.
        const Message* message = g_DATABASE ? g_DATABASE->GetMessage(messageId) : nullptr;
        const TradeOffer* offer = message ? TradeOffer::get(message->action) : nullptr;
        if (!offer || offer->status == TRADE_STATUS_CLOSED || g_CurrentTradeOfferId != offer->id) {
            openMessageDialog(tr("Attention!"), tr("This trade offer is closed."), QString(), tr("CANCEL"), QString());
            return;
        }
    }
    switch (kind) {
    case InboxFollowUp::ContractOffer: openScreen(ScreenRequest::contractOffer()); return;
    case InboxFollowUp::TradeOffer: openScreen(ScreenRequest::tradeOffer()); return;
    case InboxFollowUp::ApplyForJob: openDialog(DialogRequest::applyForJob(messageId)); return;
    case InboxFollowUp::SignStaff: openDialog(DialogRequest::signStaff(messageId)); return;
    case InboxFollowUp::Scouting: openScreen(ScreenRequest::scouting()); return;
    case InboxFollowUp::NominateForHof: openDialog(DialogRequest::nominateForHof(messageId)); return;
    case InboxFollowUp::VoteForHof: openDialog(DialogRequest::voteForHof(messageId)); return;
    case InboxFollowUp::AssignNumbers: openDialog(DialogRequest::assignNumbers(messageId)); return;
    case InboxFollowUp::ChangeNumbers: openDialog(DialogRequest::changeNumbers(messageId)); return;
    case InboxFollowUp::Inbox: break;
    }
    // The answered message stays on view with its confirmation under it.
    openScreen(ScreenRequest::news(messageId, -1, -1));
}
