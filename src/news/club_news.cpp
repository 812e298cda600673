// A club's news built from text categories: releases, honoured numbers, its revenue deal, unhappy one-year
// signings, public criticism, released draft rights and waivers.
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// A null league gives -1, which then becomes the sender id of a league item, so a club without a
// league can still have its news posted.
int32_t idOf(const CLeague* league)
{
    return league ? league->GetId() : -1;
}

// A club's honour for a former player's number: "#<number>" is the text object.
void postNumberNews(const char* generator, CTeam* club, CPlayer* player, int number, int32_t title,
                    int32_t body)
{
    // The club is needed as sender, and both are text objects and tags. The generator string
    // serves only to name the calling function in the trace.
    if (!player || !club) {
        traceNewsNotSent(generator, QStringLiteral("no player or club"));
        return;
    }
    // Number 9 gives "#9". The string is a named local because its address goes into the text
    // objects, so it must live until setCategoryTexts has returned.
    const QString numberText = QStringLiteral("#%1").arg(number);
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 2, SenderTeam, club->GetId());
    setCategoryTexts(*m, title, body,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(&numberText, TEXT_KIND_STRING),
                     false);
    tagPlayerWithClubs(*m, player, club);
    // The league is tagged whenever the club has one, without the newsworthiness condition that
    // postPlayerClubNews applies.
    if (const CLeague* league = leagueOfClub(club))
        m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

// News about a player of the club with (player, club, league) as the text objects, tagged with the player,
// the club, his organisation and, when he is newsworthy there, the league. The sender is the club or the league.
void postPlayerClubNews(const char* generator, CPlayer* player, CTeam* club, const CLeague* league,
                        int32_t category, uint8_t level, int32_t senderKind, int32_t title, int32_t body)
{
    if (!player || !club) {
        traceNewsNotSent(generator, QStringLiteral("no player or club"));
        return;
    }
    // Any kind other than SenderTeam takes the league's id, so a further sender kind would need a
    // branch of its own here.
    const int32_t sender = senderKind == SenderTeam ? club->GetId() : idOf(league);
    Message* m = newNewsItem(category, DeliverToSubscribers, level, senderKind, sender);
    setCategoryTexts(*m, title, body,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE),
                     true);
    tagPlayerWithClubs(*m, player, club);
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

}  // namespace

void PostPlayerReleasedNews(CTeam* club, CPlayer* player)
{
    if (!club || !player) {
        traceNewsNotSent("PostPlayerReleasedNews", QStringLiteral("no club or player"));
        return;
    }
    // May be null. The item is still posted then, with sender id -1 and no league tag.
    const CLeague* league = leagueOfClub(club);
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 3, SenderLeague, idOf(league));
    // The club comes first and the player second, the reverse of postPlayerClubNews, so categories
    // 517 and 518 cannot simply be passed to that helper.
    setCategoryTexts(*m, 517, 518, TextObjects().add(club, TEXT_KIND_TEAM).add(player, TEXT_KIND_PERSON), true);
    if (league)
        m->AddLeague(league->GetId());
    m->AddTeam(club->GetId());
    DeliverMessage(m, false);
}

void PostNumberRetiredNews(CTeam* club, CPlayer* player, int number)
{
    // Differs from PostNumberHonouredNews in the text categories alone: 573 and 574 here, 575 and
    // 576 there.
    postNumberNews("PostNumberRetiredNews", club, player, number, 573, 574);
}

void PostNumberHonouredNews(CTeam* club, CPlayer* player, int number)
{
    postNumberNews("PostNumberHonouredNews", club, player, number, 575, 576);
}

void PostClubFinanceNews(CTeam* club)
{
    if (!club) {
        traceNewsNotSent("PostClubFinanceNews", QStringLiteral("no club"));
        return;
    }
    const CLeague* league = leagueOfClub(club);
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 2, SenderLeague, idOf(league));
    // The league is the first object and the club the second. No player is involved, so the tags
    // below are set directly and the league tag depends only on the club having a league.
    setCategoryTexts(*m, 232, 233, TextObjects().add(league, TEXT_KIND_LEAGUE).add(club, TEXT_KIND_TEAM), true);
    if (league)
        m->AddLeague(league->GetId());
    m->AddTeam(club->GetId());
    DeliverMessage(m, false);
}

void PostKeyContractNews(CPlayer* player, CTeam* club)
{
    // leagueOfClub(club) is evaluated before the helper tests the club, so it has to accept a null
    // club. The same holds for the criticism and buyout items below.
    postPlayerClubNews("PostKeyContractNews", player, club, leagueOfClub(club), CategoryContracts, 2, SenderLeague,
                       228, 229);
}

void PostPublicCriticismNews(CPlayer* player, CTeam* club)
{
    // The club itself is the sender here, unlike in the other items that go through
    // postPlayerClubNews. The arguments are title, then body, so the title is 524 and the body
    // 523, while the other numbered pairs in these functions ascend.
    postPlayerClubNews("PostPublicCriticismNews", player, club, leagueOfClub(club), CategoryGeneralNews, 2, SenderTeam,
                       524, 523);
}

void PostComplianceBuyoutNews(CPlayer* player, CTeam* club)
{
    postPlayerClubNews("PostComplianceBuyoutNews", player, club, leagueOfClub(club), CategoryGeneralNews, 2,
                       SenderLeague, kComplianceBuyoutTitle, kComplianceBuyoutBody);
}

void PostDraftRightsReleasedNews(CPlayer* player, CTeam* club)
{
    if (!player || !club) {
        traceNewsNotSent("PostDraftRightsReleasedNews", QStringLiteral("no player or club"));
        return;
    }
    const CLeague* league = leagueOfClub(club);
    // The message is built here because postPlayerClubNews would call tagPlayerWithClubs and so
    // bring in his organisation. Text objects and the league condition are the same as in that
    // helper.
    Message* m = newNewsItem(CategoryContracts, DeliverToSubscribers, 2, SenderLeague, idOf(league));
    setCategoryTexts(*m, 222, 223,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(club, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE),
                     true);
    // The rights are the news: his organisation, when another club, is not.
    m->AddPlayer(player->GetId());
    m->AddTeam(club->GetId());
    tagLeagueIfNewsworthy(*m, player, league);
    DeliverMessage(m, false);
}

void PostWaiverClaimNews(CPlayer* player, CTeam* claimingClub, CTeam* formerClub, CLeague* league)
{
    // Only the player and the claiming club are required. The former club and the league may be
    // null: the sender id is then -1 for the league, and a missing former club is not tagged.
    if (!player || !claimingClub) {
        traceNewsNotSent("PostWaiverClaimNews", QStringLiteral("no player or claiming club"));
        return;
    }
    Message* m = newNewsItem(CategoryTransactions, DeliverToSubscribers, 2, SenderLeague, idOf(league));
    // The claiming club goes in before the former one. Both have the same kind, so their order is
    // what tells them apart.
    setCategoryTexts(*m, 311, 312,
                     TextObjects()
                         .add(player, TEXT_KIND_PERSON)
                         .add(claimingClub, TEXT_KIND_TEAM)
                         .add(formerClub, TEXT_KIND_TEAM)
                         .add(league, TEXT_KIND_LEAGUE),
                     true);
    tagPlayerWithClubs(*m, player, claimingClub);
    tagLeagueIfNewsworthy(*m, player, league);
    if (formerClub)
        m->AddTeam(formerClub->GetId());
    DeliverMessage(m, false);
}

// The league comes from the caller instead of being looked up through the club. The level is 1,
// below the 2 or 3 of the other items here.
void PostPlacedOnWaiversNews(CPlayer* player, CTeam* club, CLeague* league)
{
    postPlayerClubNews("PostPlacedOnWaiversNews", player, club, league, CategoryTransactions, 1, SenderLeague, 313,
                       314);
}
