// The league's announcements built from text categories: a league folding, the eve of the release day, the
// historical mode's letter and the All-Star skills report.
#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/text_category_news.h"
#include "foundation/globals.h"
#include "world/teams/team.h"
#include "world/leagues/league.h"
#include "world/personal.h"

// The league is only the text's object here: the news goes out in the world's name with sender id
// -1 and gets no league tag.
void PostLeagueFoldedNews(const CLeague* league)
{
    if (!league) {
        traceNewsNotSent("PostLeagueFoldedNews", QStringLiteral("no league"));
        return;
    }
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToAll, 3, SenderWorld, -1);
    setCategoryTexts(*m, 236, 237, TextObjects().add(league, TEXT_KIND_LEAGUE), true);
    DeliverMessage(m, false);
}

void PostLeagueCompositionNews(const CLeague* league)
{
    if (!league) {
        traceNewsNotSent("PostLeagueCompositionNews", QStringLiteral("no league"));
        return;
    }
    const TextObjects objects = TextObjects().add(league, TEXT_KIND_LEAGUE);
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToAll, 3, SenderWorld, -1);
    setCategoryTexts(*m, 234, 235, objects, true);
    // The body is read back only after setCategoryTexts has filled it, extended in a local copy
    // and then stored whole; an earlier read would miss the category text.
    QString body = m->GetBody();
    body += QStringLiteral("<br><br>");
    body += QStringLiteral("The %1 is composed of the following teams: ").arg(league->m_sAbbreviation);
    body += QStringLiteral("<br><br>");
    // Null entries are skipped. A league without teams keeps the sentence with nothing after it.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->leagueId == league->GetId())
            body += team->GetLinkText(true, false, false, false) + QStringLiteral("<br>");
    m->SetBody(body);
    DeliverMessage(m, false);
}

// Unlike the folding news, this one is sent by the league itself and tagged with it, so a null
// league has to be turned away before its id is read.
void PostReleaseDayEveNews(const CLeague* league)
{
    if (!league) {
        traceNewsNotSent("PostReleaseDayEveNews", QStringLiteral("no league"));
        return;
    }
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 3, SenderLeague, league->GetId());
    setCategoryTexts(*m, 519, 520, TextObjects().add(league, TEXT_KIND_LEAGUE), true);
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

void PostHistoricalModeNews(const CLeague* league, CPersonal* manager)
{
    if (!manager) {
        traceNewsNotSent("PostHistoricalModeNews", QStringLiteral("no manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderWorld, -1, -1);
    // Only the manager is required: a call without a league writes about the one at index 0.
    if (!league)
        league = CLeague::get(0);
    setCategoryTexts(*m, 322, 321, TextObjects().add(league, TEXT_KIND_LEAGUE), true);
    DeliverMessage(m, false);
}

// Title and body arrive finished from the caller and are stored unchanged, empty ones included; no
// text category is involved.
void PostAllStarSkillsNews(const CLeague* league, const QString& title, const QString& body)
{
    if (!league) {
        traceNewsNotSent("PostAllStarSkillsNews", QStringLiteral("no league"));
        return;
    }
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 3, SenderLeague, league->GetId());
    m->SetTitle(title);
    m->SetBody(body);
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}
