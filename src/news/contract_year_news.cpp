// News of the clubs' contract year: a star's contract runs out, a renewed offer, a national player injured.
#include "news/contract_year_news.h"

#include "news/message.h"
#include "news/news_frame.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

}  // namespace

void PostExpiringStarNews(CTeam* club, CPlayer* player)
{
    if (!club || !player) {
        traceNewsNotSent("PostExpiringStarNews", QStringLiteral("no player or club"));
        return;
    }
    Message* m = newNewsItem(CategoryContracts, DeliverToSubscribers, 2, SenderTeam, club->GetId());
    m->textId = -1;
    m->SetTitle(tr("%1 Heads for Free Agency").arg(player->GetFullName()));
    m->SetBody(tr("The %1 have not extended the contract of %2, which runs out after this season.")
                   .arg(club->GetFullName(-1), player->GetLinkHtml(LINK_FULL_NAME)));
    DeliverMessage(m, false);
}

void PostOfferRenewedNews(CTeam* club, CPlayer* player)
{
    CPersonal* manager = managerOfClub(club);
    if (!club || !player || !manager) {
        traceNewsNotSent("PostOfferRenewedNews", QStringLiteral("no player, club or general manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryContracts, SenderTeam, club->GetId(), -1);
    m->textId = -1;
    m->SetTitle(tr("Contract Offer Renewed"));
    m->SetBody(tr("Your contract offer to %1 is open again.").arg(player->GetLinkHtml(LINK_FULL_NAME)));
    DeliverMessage(m, false);
}

void PostNationalPlayerInjuredNews(CTournament*, CTeam* nationalTeam, CPlayer* player)
{
    CPersonal* manager = managerOfClub(nationalTeam);
    if (!nationalTeam || !player || !manager) {
        traceNewsNotSent("PostNationalPlayerInjuredNews", QStringLiteral("no player, team or manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryTransactions, SenderTeam, nationalTeam->GetId(), -1);
    m->textId = -1;
    m->SetTitle(tr("%1's %2 Injured").arg(nationalTeam->GetFullName(-1), player->GetFullName()));
    m->SetBody(tr("%1 can no longer take part in the tournament; please choose a replacement for the %2.")
                   .arg(player->GetLinkHtml(LINK_FULL_NAME), nationalTeam->GetFullName(-1)));
    DeliverMessage(m, false);
}
