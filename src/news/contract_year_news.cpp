// News of the clubs' contract year: a national player injured during a tournament.
#include "news/contract_year_news.h"

#include "news/message.h"
#include "news/news_frame.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Looks the text up in the "QObject" translation context and gives back the English source when
// there is no translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

}  // namespace

void PostNationalPlayerInjuredNews(CTournament*, CTeam* nationalTeam, CPlayer* player)
{
    CPersonal* manager = managerOfClub(nationalTeam);
    if (!nationalTeam || !player || !manager) {
        traceNewsNotSent("PostNationalPlayerInjuredNews", QStringLiteral("no player, team or manager"));
        return;
    }
    // The sender is the national team itself. The action is a plain -1, with no answer kind.
    Message* m = newLetter(*manager, CategoryTransactions, SenderTeam, nationalTeam->GetId(), -1);
    // The title and body are written here instead of being taken from a text category, so no text
    // id is set.
    m->textId = -1;
    m->SetTitle(tr("%1's %2 Injured").arg(nationalTeam->GetFullName(-1), player->GetFullName()));
    // The body uses the player's link, the title his plain name.
    m->SetBody(tr("%1 can no longer take part in the tournament; please choose a replacement for the %2.")
                   .arg(player->GetLinkHtml(LINK_FULL_NAME), nationalTeam->GetFullName(-1)));
    DeliverMessage(m, false);
}
