// Releasing a player from a club: the buyout, his release and his places on the club's lists.
#include "world/teams/team_roster_support.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "news/storyline.h"
#include "news/text_category_news.h"

using namespace roster;

void CTeam::ReleasePlayer(CPlayer* player, bool withBuyout)
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    // Missing rules are only traced; the release goes ahead without them.
    if (!rules && g_trace_mode)
        writeTraceLine(QStringLiteral("Release Player - League has no Rules!"));
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Release Player - Player -> NULL "));
        return;
    }
    const Contract* contract = player->GetContract(false, false);
    player->RemoveCaptaincy();
    // A junior contract is never bought out, even when the caller asks for a buyout.
    if (contract) {
        // The buyout is booked before the release ends the contract it is reckoned from.
        if (withBuyout && contract->Type != CONTRACT_TYPE_JUNIOR)
            PayPlayerCompensation(player);
    } else if (!player->HasTryoutContract() && g_trace_mode) {
        writeTraceLine(QStringLiteral("Release Player - %1 has no Contract!").arg(player->GetFullName()));
    }
    player->Release(true, false);
    if (g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(51, {{league, SOT_LEAGUE}, {player, SOT_PLAYER}, {this, SOT_TEAM}});
    // All three lists are searched by id whatever his position, so he is found even if he is
    // listed under another one.
    for (QList<CPlayer*>* list : {&rosterGoalies, &rosterDefencemen, &rosterForwards})
        for (int i = 0; i < list->size(); ++i)
            if (list->at(i) && list->at(i)->id == player->id) {
                list->removeAt(i);
                // This leaves only the inner loop: one entry goes from each list, and the
                // remaining lists are still searched.
                break;
            }
    expiringContracts.removeOne(player->id);
    player->ResetAbsences();
}

void CTeam::ReleaseFromRosterLimit(CPlayer* player, bool withBuyout)
{
    // ReleasePlayer does its own null check, but the news below needs a player too, so null stops
    // here. The news is posted after the release, when he has already left the club's lists.
    if (!player)
        return;
    ReleasePlayer(player, withBuyout);
    PostPlayerReleasedNews(this, player);
}
