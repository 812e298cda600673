// The league's monthly honours and the calendar letters of the league's season, built and delivered as messages.
#include "news/league_news.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "news/news_tags.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// A letter from a club to its manager whose title and body are text categories about two objects; null
// without a manager. The caller adds its links and delivers it.
Message* categoryLetter(CPersonal* manager, const CTeam* sender, int32_t titleCategory, int32_t bodyCategory,
                        const void* o1, int32_t k1, const void* o2, int32_t k2)
{
    // Without a manager nothing is allocated, so a caller that gets null has nothing to deliver or
    // free.
    if (!manager)
        return nullptr;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = SenderTeam;
    m->senderId = sender ? sender->GetId() : -1;
    // The text id is the body's category, not the title's, as in the other category messages here.
    m->textId = bodyCategory;
    m->SetTitle(categoryText(titleCategory, o1, k1, o2, k2));
    m->SetBody(categoryText(bodyCategory, o1, k1, o2, k2));
    return m;
}

// A personal letter from the club (or the world) to its manager, texts built in code.
void postClubLetter(CTeam* team, CPersonal* manager, int32_t senderKind, const QString& title,
                    const QString& body)
{
    // A missing manager ends the call silently, so the posters that pass theirs straight on need
    // no check of their own.
    if (!manager)
        return;
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = senderKind;
    // The club's id goes with SenderTeam only. The farm waivers warning passes SenderWorld along
    // with a club, and its sender id is therefore -1; a SenderTeam letter without a club gets -1
    // as well.
    m->senderId = senderKind == SenderTeam && team ? team->GetId() : -1;
    m->SetTitle(title);
    m->SetBody(body);
    DeliverMessage(m, false);
}

}  // namespace

// The news is built whether or not a league is given: without one the sender id is -1 and the
// league tag is left out. The category texts take both players, both clubs and the league, in that
// order.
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
    // Each winner is tagged together with his own club, so the skater's and the goalie's teams
    // must not be swapped in the call.
    tagPlayerWithClubs(*m, skater, skaterTeam);
    tagPlayerWithClubs(*m, goalie, goalieTeam);
    DeliverMessage(m, false);
}

// The letter needs only the manager. Without a player it is still sent, just without the player's
// tag, and without a team its sender id is -1.
void PostOffIceIncidentMessage(CPersonal* manager, CPlayer* player, CTeam* team)
{
    if (Message* m = categoryLetter(manager, team, 521, 522, team, TEXT_KIND_TEAM, player, TEXT_KIND_PLAYER)) {
        if (player)
            m->AddPlayer(player->GetId());
        // This is the one delivery among these messages that passes true; the others pass false.
        DeliverMessage(m, true);
    }
}

// The letter names two caps, the cushioned one that still holds and the plain one that follows, so
// salaryCap must be the league's cap without the offseason cushion.
void PostCapReminderMessage(CTeam* team, CPersonal* manager, int32_t salaryCap, const QDate& seasonStart)
{
    // The product is worked out in double and cut to whole units: a cap of 50,000,000 gives
    // 55,000,000.
    const int32_t cushioned = int32_t(double(salaryCap) * 1.1);
    // The third argument is a date, so "lower it by" names the day the season starts and not an
    // amount. The new cap fills both places marked %2.
    postClubLetter(team, manager, SenderTeam, QStringLiteral("Salary Cap Reminder"),
                   QStringLiteral("Reminder - as the start of the season approaches, the 10% offseason cushion to "
                                  "your cap space will end soon. Your cap is going to change from %1 to %2. If "
                                  "your payroll is above %2, you will need to lower it by %3.")
                       .arg(moneyToString(cushioned), moneyToString(salaryCap), dateText(seasonStart, false)));
}

void PostCapExpandedMessage(CTeam* team, CPersonal* manager)
{
    // The 10 % is fixed wording here, while PostCapReminderMessage calculates it with the factor
    // 1.1, so a different cushion has to be changed in both letters.
    postClubLetter(team, manager, SenderTeam, QStringLiteral("Salary Cap Expanded"),
                   QStringLiteral("The salary cap has been temporarily expanded by 10 % during the offseason to "
                                  "allow teams some flexibility in acquiring new players. This is not a permanent "
                                  "change, the extra 10 % allowance will be removed at the regular season start so "
                                  "plan accordingly."));
}

void PostFarmWaiversWarningMessage(CTeam* team, CPersonal* manager, const QList<CPlayer*>& players)
{
    // Links are gathered before the empty check, so a list holding nothing but null players counts
    // as empty too.
    QStringList links;
    for (const CPlayer* player : players)
        if (player)
            links << player->GetLinkHtml(LINK_FULL_NAME);
    // A warning about nobody would only alarm the manager.
    if (links.isEmpty()) {
        traceNewsNotSent("PostFarmWaiversWarningMessage", QStringLiteral("no player to waive"));
        return;
    }
    // The links are joined with breaks between them, so a single player stands alone and the list
    // has no trailing break.
    postClubLetter(team, manager, SenderWorld,
                   QStringLiteral("Warning! Players on your Farm Team Need to Clear Waivers"),
                   QStringLiteral("All of your players who are not waiver-exempt and are currently on your farm team "
                                  "will be placed on waivers tomorrow so their minor league assignment can be "
                                  "finalized. Other teams may claim them, so if there are any players on the list "
                                  "below who you do not wish to waive, you need to move them to your active roster "
                                  "now. <br> Players about to be waived: ") +
                       QStringLiteral("<br><br>") + links.join(QStringLiteral("<br>")));
}

// The letter joins a category text with one sentence about the league's deadline, salary cap and
// salary floor, put together from its rules. League, club and manager are all required, because
// each is used without a further check.
void PostLeagueRulesNews(CLeague* league, CTeam* club, CPersonal* manager)
{
    if (!league || !club || !manager) {
        traceNewsNotSent("PostLeagueRulesNews", QStringLiteral("no league, club or manager"));
        return;
    }
    const CPersonal* owner = CPersonal::get(club->GetOwner());
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = SenderTeam;
    m->senderId = club->GetId();
    m->textId = 249;
    m->SetTitle(categoryText(248, club, TEXT_KIND_TEAM, static_cast<const CPerson*>(owner), TEXT_KIND_PERSON, league, TEXT_KIND_LEAGUE));
    QString body = categoryText(249, club, TEXT_KIND_TEAM, static_cast<const CPerson*>(manager), TEXT_KIND_PERSON,
                                static_cast<const CPerson*>(owner), TEXT_KIND_PERSON, league,
                                TEXT_KIND_LEAGUE);
    const QString abbreviation = league->GetAbbreviation();
    QString sentence;
    // The sentence grows in three parts that must stay in this order: the deadline part ends with
    // a comma, the cap part with a space and the floor part with the full stop. With no deadline,
    // no cap and no floor they read the same as the fixed sentence used for a league without
    // rules.
    if (const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex())) {
        // A trading deadline takes precedence: if both flags are set, the transfer deadline is not
        // mentioned.
        if (rules->TradingDeadline)
            sentence = QStringLiteral("The %1 trading deadline is on %2, ")
                           .arg(abbreviation, dateText(rules->TradingDeadlineDate, false));
        else if (rules->TransferDeadline)
            sentence = QStringLiteral("The %1 transfer deadline is on %2, ")
                           .arg(abbreviation, dateText(rules->TransferDeadlineDate, false));
        else
            sentence = QStringLiteral("The %1 has no trading deadline, ").arg(abbreviation);
        // A cap below 1 means there is none, so 0 gives "has no salary cap" while 1 would already
        // be printed as an amount. The floor follows the same rule.
        sentence += rules->GetSalaryCap() < 1
                        ? QStringLiteral("has no salary cap ")
                        : QStringLiteral("the salary cap is %1 ").arg(moneyToString(rules->GetSalaryCap()));
        sentence += rules->GetSalaryFloor() < 1
                        ? QStringLiteral("and has no salary floor.")
                        : QStringLiteral("and the salary floor is %1.").arg(moneyToString(rules->GetSalaryFloor()));
    } else {
        // Without rules the league has no deadline, cap or floor to name.
        sentence = QStringLiteral("The %1 has no trading deadline, has no salary cap and has no salary floor.")
                       .arg(abbreviation);
    }
    body += QStringLiteral("<br><br>") + sentence;
    m->SetBody(body);
    DeliverMessage(m, false);
}

namespace {

// A letter from the league to the current human manager about one of its deadlines, tagged with the league.
void postDeadlineLetter(const char* generator, CLeague* league, const QString& title, const QString& body)
{
    // The recipient is looked up here from the current manager index, not handed in by the caller.
    // A computer manager at that index gets no letter, and the trace then carries the name given
    // in generator.
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!league || !manager || !manager->humanManager) {
        traceNewsNotSent(generator, QStringLiteral("no league or no current human manager"));
        return;
    }
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = SenderLeague;
    m->senderId = league->m_iId;
    m->SetTitle(title);
    m->SetBody(body);
    m->AddLeague(league->m_iId);
    DeliverMessage(m, false);
}

}  // namespace

// The rules are only tested for existence, since the text says "today" and prints no date. Whether
// the deadline really falls on this day is for the caller to know.
void PostDeadlineTodayMessage(CLeague* league, bool trades)
{
    if (!league || !LeagueRules::get(league->GetRulesIndex())) {
        traceNewsNotSent("PostDeadlineTodayMessage", QStringLiteral("no league rules"));
        return;
    }
    const QString abbreviation = league->GetAbbreviation();
    if (trades)
        postDeadlineLetter("PostDeadlineTodayMessage", league, QStringLiteral("Trading Deadline"),
                           QStringLiteral("The %1 trading deadline is today. It's your last chance to initiate trades "
                                          "in this league.")
                               .arg(abbreviation));
    else
        postDeadlineLetter("PostDeadlineTodayMessage", league, QStringLiteral("Transfer Deadline"),
                           QStringLiteral("The %1 transfer deadline is today. It's your last chance to initiate "
                                          "transfers in this league.")
                               .arg(abbreviation));
}

// The trades argument alone picks the wording and the date. The rules' own TradingDeadline and
// TransferDeadline flags are not read, so the caller must pass the kind of deadline the league
// has.
void PostDeadlineNearingMessage(CLeague* league, bool trades)
{
    // A missing league and a league without rules both end up as null rules, so the one check
    // below also covers the use of league after it.
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    if (!rules) {
        traceNewsNotSent("PostDeadlineNearingMessage", QStringLiteral("no league rules"));
        return;
    }
    const QString abbreviation = league->GetAbbreviation();
    if (trades)
        postDeadlineLetter("PostDeadlineNearingMessage", league, QStringLiteral("The trading deadline is nearing"),
                           QStringLiteral("The %1 trading deadline is on %2. You have only a few days left to initiate "
                                          "trades in this league.")
                               .arg(abbreviation, dateText(rules->TradingDeadlineDate, false)));
    else
        postDeadlineLetter("PostDeadlineNearingMessage", league, QStringLiteral("The transfer deadline is nearing"),
                           QStringLiteral("The %1 transfer deadline is on %2. You have only a few days left to "
                                          "initiate transfers in this league.")
                               .arg(abbreviation, dateText(rules->TransferDeadlineDate, false)));
}

// This method decides for itself whether the letter is due, so it can be called for a club that is
// above the floor. It then returns without a message or a trace.
void PostSalaryFloorWarningMessage(CPersonal* manager, CTeam* club, const LeagueRules* rules)
{
    if (!manager || !club || !rules || rules->GetSalaryFloor() < 1)
        return;
    // The cap penalty counts towards the payroll. The sum is made in 64 bits so that adding the
    // two cannot overflow: 30,000,000 in salaries and 2,000,000 in penalty compare as 32,000,000.
    const int64_t payroll = int64_t(club->GetPayroll(true, true, false)) + club->CurrentCapPenalty();
    // Meeting the floor exactly is enough: with a floor of 40,000,000 a payroll of 40,000,000
    // brings no letter, while 39,999,999 does.
    if (payroll >= rules->GetSalaryFloor())
        return;
    postClubLetter(club, manager, SenderTeam, QStringLiteral("Salary Floor Warning"),
                   QStringLiteral("Your current payroll is %1, which is lower than the league's cap floor of %2. You "
                                  "must add enough salary via signing free agents or making trades to get above the "
                                  "floor by the beginning of the season.")
                       .arg(moneyToString(int32_t(payroll)), moneyToString(rules->GetSalaryFloor())));
}
