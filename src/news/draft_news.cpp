// The draft's news and letters, written in code: preview, evaluation, pick order and end of the draft.
#include "news/draft_news.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/screen_id.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDate>

namespace {

// The screen that lists the unsigned draftees.
constexpr uint8_t kLeagueNewsLevel = 3;
constexpr uint8_t kPreviewNewsLevel = 2;

// Without a world state this is a null date, so callers that read its year must run while a world
// is loaded.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// A missing team gives an empty string, so a line can be built without a test at the call.
QString teamLink(const CTeam* team)
{
    return team ? QString(team->GetLinkText(true, false, false, false)) : QString();
}

// Unlike teamLink this does not accept null; the loops below skip null players before they reach
// it.
QString playerLink(const CPlayer* player)
{
    return QString(player->GetLinkHtml(LINK_FULL_NAME));
}

// "1. Name (C), Age: 18, Team: Club (ABC)" or "..., Free Agent" when his club or its league is unknown.
QString prospectLine(int number, const CPlayer* player)
{
    // The club is the one he plays for now. Both it and its league must be found, because the line
    // ends with the league's abbreviation; a club without a league is therefore shown as "Free
    // Agent" too.
    const CTeam* team = CTeam::get(player->teamId);
    const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
    const QString head = QStringLiteral("%1. %2 (%3), Age: %4")
                             .arg(number)
                             .arg(playerLink(player), player->GetPositionShort(false))
                             .arg(player->GetAge());
    if (team && league)
        return head + QStringLiteral(", Team: %1 (%2)").arg(teamLink(team), league->GetAbbreviation());
    return head + QStringLiteral(", Free Agent");
}

// Builds the frame shared by the preview and the pick order: stamped as general news, with the
// league as sender and as tag. The caller still has to set the title and body and deliver it.
Message* leagueNews(const CLeague& league, uint8_t level)
{
    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToSubscribers, level);
    m->senderKind = SenderLeague;
    m->senderId = league.m_iId;
    m->AddLeague(league.m_iId);
    return m;
}

// Writes the trace line itself when the id names no draft. Callers therefore report their other
// missing arguments and stay quiet about the draft, which would otherwise be traced twice.
const Draft* draftOf(const char* generator, int32_t draftId)
{
    const Draft* draft = Draft::get(draftId);
    if (!draft)
        traceNewsNotSent(generator, QStringLiteral("no draft %1").arg(draftId));
    return draft;
}

// The draft of the year by name: "2020 Entry Draft" for the "Entry Draft"; a name that carries its year already
// ("1991 Entry Draft") is not given it twice.
QString draftOfYear(const Draft& draft, int year)
{
    // The test looks for the digits of the given year anywhere in the name. A name carrying a
    // different year does not match and gets the given year in front: "1991 Entry Draft" asked for
    // 2020 becomes "2020 1991 Entry Draft".
    const QString name = draft.GetName();
    return name.contains(QString::number(year)) ? name : QStringLiteral("%1 %2").arg(year).arg(name);
}

}  // namespace

void PostDraftPreviewNews(CLeague* league, int32_t draftId, const QList<CPlayer*>& prospects)
{
    const Draft* draft = draftOf("PostDraftPreviewNews", draftId);
    if (!league || !draft) {
        // Reached when either is missing, but a missing draft was traced by draftOf, so the league
        // alone is reported here.
        if (!league)
            traceNewsNotSent("PostDraftPreviewNews", QStringLiteral("no league"));
        return;
    }
    // The preview looks ahead to the next calendar year: published during 2020, it is titled for
    // the 2021 draft. The pick-order news below uses the current year instead.
    const int year = today().year() + 1;
    Message* m = leagueNews(*league, kPreviewNewsLevel);
    m->SetTitle(QStringLiteral("%1 %2 Preview").arg(year).arg(draft->GetName()));
    QString body = QStringLiteral("%1 %2 Top 25 - Ranking!").arg(year).arg(draft->GetName()) + QStringLiteral("<br><br>");
    // Counts the printed players, not the list positions. A null entry is skipped before the
    // increment, so the ranking runs 1, 2, 3 without gaps.
    int number = 0;
    for (const CPlayer* player : prospects)
        if (player)
            body += prospectLine(++number, player) + QStringLiteral("<br>");
    m->SetBody(body);
    DeliverMessage(m, false);
}

void PostDraftRankingNews(CTeam* club, CPersonal* evaluator, int32_t draftId, const QList<CPlayer*>& prospects)
{
    const Draft* draft = draftOf("PostDraftRankingNews", draftId);
    CPersonal* manager = managerOfClub(club);
    if (!draft || !evaluator || !manager) {
        if (draft)
            traceNewsNotSent("PostDraftRankingNews", QStringLiteral("no evaluator or manager"));
        return;
    }
    const QDate day = today();
    // From 30 June on the evaluation is for the next year's class. On 29 June 2020 the title says
    // 2020, on 30 June 2020 it says 2021.
    const int year = day.year() + (day >= QDate(day.year(), 6, 30) ? 1 : 0);
    const QString evaluatorName = evaluator->GetFullName();
    auto* m = new Message;
    // A personal letter to the manager, with the evaluator as staff sender, in contrast to the
    // league news above that goes to subscribers.
    m->StampPersonal(manager);
    m->senderKind = SenderStaff;
    m->senderId = evaluator->GetId();
    m->AddTeam(club->id);
    m->SetTitle(QStringLiteral("%1 %2 %3 Evaluation").arg(year).arg(draft->GetName(), evaluatorName));
    QString body = QStringLiteral("%1 %2 Top %3 - %4 Ranking!")
                       .arg(year)
                       .arg(draft->GetName())
                       .arg(prospects.size())
                       .arg(evaluatorName) +
                   QStringLiteral("<br><br>");
    int number = 0;
    for (const CPlayer* player : prospects) {
        if (!player)
            continue;
        // Both ratings are requested for this club, so the stars give the abilities as the club
        // perceives them. Another club's letter about the same prospects can show different
        // values.
        body += prospectLine(++number, player) +
                QStringLiteral("<br>Ability: %1, Potential: %2")
                    .arg(starRatingText(player, club, player->GetPerceivedAbility(club, nullptr)),
                         starRatingText(player, club, player->GetPerceivedPotential(club, nullptr))) +
                QStringLiteral("<br>");
    }
    m->SetBody(body);
    DeliverMessage(m, false);
}

void PostDraftOrderNews(CLeague* league, int32_t draftId, int32_t winner1, int32_t winner2, int32_t winner3)
{
    const Draft* draft = draftOf("PostDraftOrderNews", draftId);
    if (!league || !draft) {
        if (!league)
            traceNewsNotSent("PostDraftOrderNews", QStringLiteral("no league"));
        return;
    }
    const int year = today().year();
    Message* m = leagueNews(*league, kLeagueNewsLevel);
    const QString named = draftOfYear(*draft, year);
    // Avoids a doubled word: "2020 Entry Draft" becomes "2020 Entry Draft Order", while a name
    // that does not end in "Draft", in any letter case, gets " Draft Order" after it.
    m->SetTitle(named + (named.endsWith(QStringLiteral("Draft"), Qt::CaseInsensitive) ? QStringLiteral(" Order")
                                                                                       : QStringLiteral(" Draft Order")));
    QString body = QStringLiteral("The %1 is on %2!").arg(draft->GetName(), dateText(draft->GetDate(), true));
    const CTeam* first = CTeam::get(winner1);
    const CTeam* second = CTeam::get(winner2);
    const CTeam* third = CTeam::get(winner3);
    // The lottery sentence needs at least a valid first winner; with -1 there it is left out
    // altogether.
    if (winner1 != -1 && first) {
        // All three must be given and found to be named together. If the second or third is
        // missing, the first alone is named and tagged, even when one of the others is valid.
        if (winner2 != -1 && winner3 != -1 && second && third) {
            body += QStringLiteral("<br><br>") + QStringLiteral("The %1, %2 and %3 have won the %4 lottery!")
                                                     .arg(teamLink(first), teamLink(second), teamLink(third), named);
            for (const CTeam* team : {first, second, third})
                m->AddTeam(team->id);
        } else {
            body += QStringLiteral("<br><br>") +
                    QStringLiteral("The %1 have won the %2 lottery!").arg(teamLink(first)).arg(named);
            m->AddTeam(first->id);
        }
    }
    // The order is one flat list, so the round of an entry follows from its index. With 30 picks
    // per round, indexes 0 to 29 are the first round, 30 to 59 the second, and the loop stops at
    // 60.
    const int n = draft->m_nPicksPerRound;
    const int size = draft->m_vOrder.size();
    for (int i = 0; i < size; ++i) {
        // The headings are written before the team is looked up, so an open slot at the start of a
        // round does not swallow its heading.
        if (i == 0)
            body += QStringLiteral("<br><br>First Round:<br><br>");
        else if (i == n)
            body += QStringLiteral("<br><br>Following Rounds:<br><br>");
        else if (i >= 2 * n)
            break;
        // An open slot (an undecided champion) or a damaged entry names no club: it is left out.
        const CTeam* team = CTeam::get(draft->m_vOrder.at(i));
        if (!team)
            continue;
        // The number is the slot's place in the whole order. It runs on into the second round, and
        // a slot left out leaves a gap: with the fifth open, 4 is followed by 6.
        body += QString::number(i + 1) + QStringLiteral(". ") + teamLink(team);
        // The break is dropped after the very last entry of the order. A list cut off after two
        // rounds keeps its final one.
        if (i != size - 1)
            body += QStringLiteral("<br>");
    }
    m->SetBody(body);
    DeliverMessage(m, false);
}

void PostDraftConcludedNews(CTeam* club, int32_t draftId)
{
    const Draft* draft = draftOf("PostDraftConcludedNews", draftId);
    CPersonal* manager = managerOfClub(club);
    if (!draft || !manager)
        return;
    auto* m = new Message;
    // Stamped for the manager personally, with his own club as the sender.
    m->StampPersonal(manager);
    m->senderKind = SenderTeam;
    m->senderId = club->id;
    m->SetTitle(QStringLiteral("The %1 is concluded, Negotiations Begin").arg(draft->GetName()));
    // The link target is filled in from ScreenId, so it follows the enumeration if the screens are
    // renumbered. That number is the one place marker in the text.
    m->SetBody(QStringLiteral("Congratulations on finishing the draft. You can now try to sign the drafted players, "
                              "please go to the team menu and open the <a href=page#%1 style=\"color: "
                              "#3EC6EF;text-decoration:none;\">unsigned draftees</a> screen. <br><br> Good luck!")
                   .arg(screenNumber(ScreenId::UnsignedDraftees)));
    DeliverMessage(m, false);
}
