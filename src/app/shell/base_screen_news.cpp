// BaseScreen: opening the inbox and the team and league news, and its connections to the top bar and the keys.
#include "app/shell/base_screen.h"

#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/object_slots.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "database/database.h"
#include "news/message.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/news/manager_news_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>



void BaseScreen::openInboxAnswerFollowUp(int messageId, int followUp)
{
    // The follow-ups call BaseScreen's own openers, so the sub-menu strip on view stays.
    const char* opener = inboxFollowUpOpener(InboxFollowUp(followUp));
    const InboxFollowUp kind = InboxFollowUp(followUp);
    const bool withMessage = kind == InboxFollowUp::ApplyForJob || kind == InboxFollowUp::SignStaff ||
                             kind == InboxFollowUp::NominateForHof || kind == InboxFollowUp::VoteForHof ||
                             kind == InboxFollowUp::AssignNumbers || kind == InboxFollowUp::ChangeNumbers;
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
    if (opener && hasSlot(this, opener)) {
        const QByteArray signature(opener);
        const QByteArray name = signature.left(signature.indexOf('('));
        if (withMessage)
            QMetaObject::invokeMethod(this, name.constData(), Q_ARG(int, messageId));
        else
            QMetaObject::invokeMethod(this, name.constData(), Q_ARG(bool, false));
        return;
    }
    // The answered message stays on view with its confirmation under it.
    openScreen(ScreenRequest::news(messageId, -1, -1));
}
