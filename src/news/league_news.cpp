// The league's monthly honours and the calendar letters of the league's season, built and delivered as messages.
#include "news/league_news.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/text_engine.h"
#include "news/message.h"
#include "news/news_tags.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// A letter from a club to its manager whose title and body are text categories about two objects; null
// without a manager. The caller adds its links and delivers it.
Message* categoryLetter(CPersonal* manager, const CTeam* sender, int32_t titleCategory, int32_t bodyCategory,
                        const void* o1, int32_t k1, const void* o2, int32_t k2)
{
    if (!manager)
        return nullptr;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = SenderTeam;
    m->senderId = sender ? sender->GetId() : -1;
    m->textId = bodyCategory;
    m->SetTitle(categoryText(titleCategory, o1, k1, o2, k2));
    m->SetBody(categoryText(bodyCategory, o1, k1, o2, k2));
    return m;
}

// A personal letter from the club (or the world) to its manager, texts built in code.
void postClubLetter(CTeam* team, CPersonal* manager, int32_t senderKind, const QString& title,
                    const QString& body)
{
    if (!manager)
        return;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = senderKind;
    m->senderId = senderKind == SenderTeam && team ? team->GetId() : -1;
    m->SetTitle(title);
    m->SetBody(body);
    DeliverMessage(m, false);
}

}  // namespace

void PostPlayersOfTheMonthNews(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam,
                               CLeague* league)
{
    auto* m = new Message;
    m->StampNews(CategoryMinorAwards, DeliverToSubscribers, 1);
    m->senderKind = SenderLeague;
    m->senderId = league ? league->m_iId : -1;
    m->textId = 446;
    m->SetTitle(categoryText(445, skater, TEXT_KIND_PERSON, goalie, TEXT_KIND_PERSON, skaterTeam, TEXT_KIND_TEAM,
                             goalieTeam, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE));
    m->SetBody(categoryText(446, skater, TEXT_KIND_PERSON, goalie, TEXT_KIND_PERSON, skaterTeam, TEXT_KIND_TEAM,
                            goalieTeam, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE));
    if (league)
        m->AddLeague(league->m_iId);
    tagPlayerWithClubs(*m, skater, skaterTeam);
    tagPlayerWithClubs(*m, goalie, goalieTeam);
    DeliverMessage(m, false);
}

void PostOffIceIncidentMessage(CPersonal* manager, CPlayer* player, CTeam* team)
{
    if (Message* m = categoryLetter(manager, team, 521, 522, team, TEXT_KIND_TEAM, player, TEXT_KIND_PLAYER)) {
        if (player)
            m->AddPlayer(player->GetId());
        DeliverMessage(m, true);
    }
}

void PostCapReminderMessage(CTeam* team, CPersonal* manager, int32_t salaryCap, const QDate& seasonStart)
{
    const int32_t cushioned = int32_t(double(salaryCap) * 1.1);
    postClubLetter(team, manager, SenderTeam, QStringLiteral("Salary Cap Reminder"),
                   QStringLiteral("Reminder - as the start of the season approaches, the 10% offseason cushion to "
                                  "your cap space will end soon. Your cap is going to change from %1 to %2. If "
                                  "your payroll is above %2, you will need to lower it by %3")
                       .arg(moneyToString(cushioned), moneyToString(salaryCap), dateText(seasonStart, false)));
}

void PostCapExpandedMessage(CTeam* team, CPersonal* manager)
{
    postClubLetter(team, manager, SenderTeam, QStringLiteral("Salary Cap Expanded"),
                   QStringLiteral("The salary cap has been temporarily expanded by 10 % during the offseason to "
                                  "allow teams some flexibility in acquiring new players. This is not a permanent "
                                  "change, the extra 10 % allowance will be removed at the regular season start so "
                                  "plan accordingly."));
}

void PostFarmWaiversWarningMessage(CTeam* team, CPersonal* manager, const QList<CPlayer*>& players)
{
    QStringList links;
    for (const CPlayer* player : players)
        if (player)
            links << player->GetLinkHtml(0);
    postClubLetter(team, manager, SenderWorld,
                   QStringLiteral("Warning! Players on your Farm Team Need to Clear Waivers"),
                   QStringLiteral("All of your players who are not waiver-exempt and are currently on your farm team "
                                  "will be placed on waivers tomorrow so their minor league assignment can be "
                                  "finalized. Other teams may claim them, so if there are any players on the list "
                                  "below who you do not wish to waive, you need to move them to your active roster "
                                  "now. <br> Players about to be waived: ") +
                       QStringLiteral("<br><br>") + links.join(QStringLiteral("<br>")));
}
