// News and letters about a player's moves between the clubs of an organisation.
#include "news/player_news.h"

#include "database/database.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

// Tells the human general manager of a club that a player has joined it by being sent down, or
// left it by being called up. In both functions the club argument picks the recipient, while the
// sender is the player's organisation, found through GetFranchiseId. Each fills a new Message and
// hands it to DeliverMessage. Nothing is sent when the player, the club or its manager is missing,
// or when that manager is not human.
void PostSendDownNews(CPlayer* player, CTeam* joined)
{
    if (!player || !joined)
        return;
    CPersonal* manager = CPersonal::get(joined->GetGeneralManager());
    if (!manager || !manager->humanManager)
        return;
    const CTeam* organisation = CTeam::get(player->GetFranchiseId());
    const CPersonal* organisationManager =
        organisation ? CPersonal::get(organisation->GetGeneralManager()) : nullptr;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->category = CategoryTransactions;
    m->senderKind = SenderTeam;
    // A missing organisation does not stop the letter: it goes out with sender id -1 and the
    // shorter body below.
    m->senderId = organisation ? organisation->GetId() : -1;
    m->SetTitle(QCoreApplication::translate("QObject", "%1 sent to %2").arg(player->GetFullName(), joined->GetName()));
    // organisationManager can only be set when organisation is, so this one test covers both
    // pointers used in the long text.
    if (organisationManager)
        m->SetBody(QCoreApplication::translate(
                       "QObject",
                       "You have just been informed by the %1 General Manager %2 that %3 %4 is sent down and added "
                       "to your roster.")
                       .arg(organisation->GetFullName(), organisationManager->GetFullName(),
                            player->GetPositionName(), player->GetFullName()));
    else
        m->SetBody(QCoreApplication::translate("QObject", "You have just been informed that %1 %2 is sent down.")
                       .arg(player->GetPositionName(), player->GetFullName()));
    m->AddPlayer(player->GetId());
    DeliverMessage(m, false);
}

void PostCallUpNews(CPlayer* player, CTeam* left)
{
    if (!player || !left)
        return;
    // The reader is the manager of the club losing the player, so the lookup starts from `left`
    // and not from the organisation that calls him up.
    CPersonal* manager = CPersonal::get(left->GetGeneralManager());
    if (!manager || !manager->humanManager)
        return;
    const CTeam* organisation = CTeam::get(player->GetFranchiseId());
    const CPersonal* organisationManager =
        organisation ? CPersonal::get(organisation->GetGeneralManager()) : nullptr;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->category = CategoryTransactions;
    m->senderKind = SenderTeam;
    m->senderId = organisation ? organisation->GetId() : -1;
    // The title names the organisation as the destination.
    m->SetTitle(QCoreApplication::translate("QObject", "%1 called up to %2")
                    .arg(player->GetFullName(), organisation ? organisation->GetName() : QString()));
    if (organisationManager)
        m->SetBody(QCoreApplication::translate("QObject",
                                               "You have just been informed by the %1 General Manager %2 that %3 %4 is "
                                               "called up.")
                       .arg(organisation->GetFullName(), organisationManager->GetFullName(), player->GetPositionName(),
                            player->GetFullName()));
    else
        m->SetBody(QCoreApplication::translate("QObject", "You have just been informed that %1 %2 is called up.")
                       .arg(player->GetPositionName(), player->GetFullName()));
    DeliverMessage(m, false);
}
