// The news of a player's retirement and of his entry into the Hall of Fame, built from text categories. The
// player is tagged in the retired form, so the inbox finds him in the retired list.
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

void postRetirementNews(const char* generator, CPlayer* player, CTeam* club, const CLeague* league, int32_t title,
                        int32_t body, bool tagOrganisation)
{
    if (!player || !club) {
        traceNewsNotSent(generator, QStringLiteral("no player or club"));
        return;
    }
    if (!league)
        league = leagueOfClub(club);
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 2, SenderTeam, club->GetId());
    setCategoryTexts(*m, title, body,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE),
                     true);
    tagPlayer(*m, player);
    m->AddTeam(club->GetId());
    const int32_t organisation = player->GetFranchiseId();
    if (tagOrganisation && organisation >= 0 && organisation != club->GetId())
        m->AddTeam(organisation);
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

}  // namespace

void PostRetiredToStaffNews(CPlayer* player, CTeam* club, CLeague* league)
{
    postRetirementNews("PostRetiredToStaffNews", player, club, league, 319, 320, false);
}

void PostPlayerRetiredNews(CPlayer* player, CTeam* club, CLeague* league)
{
    postRetirementNews("PostPlayerRetiredNews", player, club, league, 58, 59, true);
}

void PostHallOfFameInductionNews(CPlayer* inductee)
{
    if (!inductee) {
        traceNewsNotSent("PostHallOfFameInductionNews", QStringLiteral("no inductee"));
        return;
    }
    // Goalies (position 0) have their own story.
    const int32_t body = inductee->Position == 0 ? 221 : 220;
    Message* m = newNewsItem(CategoryAccomplishment, DeliverToAll, 2, SenderWorld, -1);
    setCategoryTexts(*m, 219, body, TextObjects().add(inductee, TEXT_KIND_PERSON), true);
    tagPlayer(*m, inductee);
    DeliverMessage(m, false);
}
