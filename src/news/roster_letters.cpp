// The manager's roster letters: jersey numbers, newly arrived players, development, cleared waivers and captains.
#include "news/roster_letters.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Writes a club's roster letters to its manager and answers questions about those still waiting.
// The Post functions compose a title and body and pass them to postLetter, which creates and
// delivers the message. The functions that lapse, settle or look up letters go through
// forWaitingClubLetters, which walks the message links in g_DATABASE. The state they share is a
// link's done flag: a letter waits until its link is done or deleted. Letters are found again by
// answer code and sending club, so both must be the same when posting and when searching.
QString tr(const char* text)
{
    // Translations are looked up under the "QObject" context; texts filed under another context
    // would not be found.
    return QCoreApplication::translate("QObject", text);
}

}  // namespace

namespace {

// The links of the club's letters with that answer code that still wait for an answer.
template <typename Visit>
void forWaitingClubLetters(const CTeam* club, int32_t action, Visit visit)
{
    // Without a club or a database nothing is visited, so the lookups built on this walk answer
    // false.
    if (!club || !g_DATABASE)
        return;
    // qAsConst keeps the loop from detaching the shared container. The links are pointers, so the
    // visitor can still change them.
    for (MessageLink* link : qAsConst(g_DATABASE->m_lMessageLinks)) {
        if (!link || link->done || link->deleted)
            continue;
        const Message* m = g_DATABASE->GetMessage(link->messageId);
        // The visitor stands last in the condition, so it runs only for a letter with this answer
        // code sent by this very club. When it returns false the whole walk ends; true moves on to
        // the next link.
        if (m && m->action == action && m->senderKind == SenderTeam && m->senderId == club->GetId() &&
            !visit(*link))
            return;
    }
}

}  // namespace

void LapseNumberRequestsLetters(const CTeam* club)
{
    // Returning true keeps the walk going, so every waiting letter of this kind is closed and not
    // just the first.
    forWaitingClubLetters(club, letterAction(InboxAnswerKind::NumberRequests), [](MessageLink& link) {
        link.done = true;
        return true;
    });
}

bool NumbersNeededLetterWaits(const CTeam* club)
{
    bool waits = false;
    forWaitingClubLetters(club, letterAction(InboxAnswerKind::AssignNumbers), [&waits](MessageLink&) {
        waits = true;
        // One waiting letter settles the question, so the walk stops here.
        return false;
    });
    return waits;
}

bool NumbersNeededLetterNamesAll(const CTeam* club, const QList<CPlayer*>& players)
{
    // Stays false when no letter waits, even for an empty player list. With a waiting letter an
    // empty list gives true, because all_of holds for an empty range.
    bool named = false;
    forWaitingClubLetters(club, letterAction(InboxAnswerKind::AssignNumbers), [&](MessageLink& link) {
        const Message* m = g_DATABASE->GetMessage(link.messageId);
        const QString body = m ? m->GetBody() : QString();
        // The result is worked out afresh for each letter, so a single letter must name all the
        // players. If one letter names player 5 and another player 8, the list 5 and 8 is not
        // covered.
        named = std::all_of(players.cbegin(), players.cend(), [&body](const CPlayer* player) {
            // The space after the id is part of the search: without it, player 12 would be found
            // in a link to player 123. The letter's player list must write its links in exactly
            // this form. Null entries count as named.
            return !player || body.contains(QStringLiteral("<a href=player#%1 ").arg(player->id));
        });
        return !named;  // one letter that names them all is enough
    });
    return named;
}

void SettleNumbersNeededLetters(const CTeam* club)
{
    // Closes the club's waiting letters of this kind together. From then on
    // NumbersNeededLetterWaits answers false until another such letter is posted.
    forWaitingClubLetters(club, letterAction(InboxAnswerKind::AssignNumbers), [](MessageLink& link) {
        link.done = true;
        return true;
    });
}

namespace {

// A personal letter (category, sender, answer code) with its texts; nothing without a recipient.
void postLetter(const char* generator, CPersonal* recipient, int32_t category, int32_t senderKind, int32_t senderId,
                int32_t action, const QString& title, const QString& body)
{
    // A club without a manager ends up here: the letter is dropped and only a trace is left, under
    // the name of the calling function.
    if (!recipient) {
        traceNewsNotSent(generator, QStringLiteral("no recipient"));
        return;
    }
    auto* m = newLetter(*recipient, category, senderKind, senderId, action);
    m->textId = -1;
    m->SetTitle(title);
    m->SetBody(body);
    // Callers pass -1 as the action for letters that only inform; the flag is true just for those
    // carrying an answer code.
    DeliverMessage(m, action != -1);
}

QString fullLink(const CPlayer* player)
{
    return player->GetLinkHtml(LINK_FULL_NAME);
}

}  // namespace

void PostNumbersNeededMessage(CTeam* club, const QString& playerList)
{
    if (!club)
        return;
    // The AssignNumbers code and the club as sender are what the waiting-letter functions match
    // on. The caller's list goes into the body unchanged, and NumbersNeededLetterNamesAll later
    // searches that body for player links, so the format of the list matters beyond display.
    postLetter("PostNumbersNeededMessage", managerOfClub(club), CategoryGeneralNews, SenderTeam, club->GetId(),
               letterAction(InboxAnswerKind::AssignNumbers), tr("Players Need to be Assigned Numbers"),
               tr("The following players do not have uniform numbers assigned to them; please choose a number for "
                  "them. <br><br>They'll indicate which number they prefer (which may include numbers already "
                  "assigned to one of your players, or honoured numbers that you don't normally give to active "
                  "players.) <br><br> If you can't or won't give their preference, they may become upset; however, "
                  "if you take away one of your current players' numbers to give to a new player, that may hurt the "
                  "morale of the player who has that number now, particularly if the player views the new recipient "
                  "of the number as having less seniority in the league than he has.") +
                   QStringLiteral("<br><br>") + playerList);
}

void PostNumberRequestsMessage(CTeam* club, const QList<CPlayer*>& players)
{
    if (!club)
        return;
    QString body = tr("Some of your players have asked to change their numbers. It's up to you to deny or allow the "
                      "requests; allowing them may make the player a little happier, denying them may hurt their "
                      "morale slightly. <br><br> Granting these requests to your younger players also runs the slight "
                      "risk that it will encourage more demanding behaviour from them in the future.") +
                   QStringLiteral("<br><br>");
    // Each line pairs the player's link with NumberProposal, the number he asks for. Null entries
    // are skipped.
    for (const CPlayer* player : players)
        if (player)
            body += QStringLiteral("<br>") +
                    QStringLiteral("%1 %2").arg(player->GetLinkHtml(0)).arg(player->NumberProposal);
    // Posted with the NumberRequests code, which is how LapseNumberRequestsLetters finds the
    // letter later.
    postLetter("PostNumberRequestsMessage", managerOfClub(club), CategoryGeneralNews, SenderTeam, club->GetId(),
               letterAction(InboxAnswerKind::NumberRequests), tr("Players Ask to Change Their Numbers"), body);
}

void PostNewPlayersReportMessage(CTeam* club, const QList<CPlayer*>& serious, const QList<CPlayer*>& adjusting,
                                 const QList<CPlayer*>& rapid)
{
    if (!club)
        return;
    QString body = tr("Your staff has informed you that the following players are having some difficulty adjusting "
                      "to the team:") +
                   QStringLiteral("<br><br>");
    // The order of the rows is the order of the sections in the letter. The rows only point to the
    // caller's lists, and each heading is translated when it is written out.
    const struct {
        const QList<CPlayer*>* players;
        const char* heading;
    } groups[] = {
        {&serious, "Serious adjustment issues, may require several more months to adjust:"},
        {&adjusting, "Still getting used to the new team, will probably be fully adjusted in a few more months:"},
        {&rapid, "Rapidly adjusting, should be comfortable very soon:"},
    };
    for (const auto& group : groups) {
        // Skipping here leaves out the heading and the closing blank line too, so an empty group
        // leaves no gap.
        if (group.players->isEmpty())
            continue;
        body += tr(group.heading) + QStringLiteral("<br>");
        for (const CPlayer* player : *group.players)
            if (player)
                body += QStringLiteral("%1 %2").arg(player->GetPositionName(), fullLink(player)) +
                        QStringLiteral("<br>");
        body += QStringLiteral("<br>");
    }
    body += tr("Until the players have fully adjusted, their happiness and training effectiveness will be lowered.");
    postLetter("PostNewPlayersReportMessage", managerOfClub(club), CategoryGeneralNews, SenderTeam, club->GetId(), -1,
               tr("Coach Reports on New Players"), body);
}

void PostDevelopmentReportMessage(CTeam* club, const QStringList& first, const QStringList& second,
                                  bool trainingCamp)
{
    if (!club)
        return;
    // Only the monthly form names a month, taken from the current date at the time of posting.
    const QString opening =
        trainingCamp ? tr("As your team approaches the end of its training camp, your staff has prepared a summary of "
                          "the significant changes they've noticed in your players:")
                     : tr("The following development has happened in %1:").arg(monthName(GetCurrentDate().month()));
    // Each list gets one entry per line, with a blank line between the two: a, b and then c become
    // a<br>b<br><br>c.
    const QString body = opening + QStringLiteral("<br><br>") + first.join(QStringLiteral("<br>")) +
                         QStringLiteral("<br><br>") + second.join(QStringLiteral("<br>"));
    postLetter("PostDevelopmentReportMessage", managerOfClub(club), CategoryGeneralNews, SenderTeam, club->GetId(),
               -1, trainingCamp ? tr("Training Camp Development Report") : tr("Development Report"), body);
}

void PostClearedWaiversMessage(CTeam* club, const QList<CPlayer*>& players)
{
    if (!club)
        return;
    // Links are collected first so that join puts breaks only between players, with none left over
    // for skipped null entries.
    QStringList links;
    for (const CPlayer* player : players)
        if (player)
            links << fullLink(player);
    // The league sends it, but no league in particular: the inbox shows no sender name.
    postLetter("PostClearedWaiversMessage", managerOfClub(club), CategoryGeneralNews, SenderLeague, -1, -1,
               tr("Players cleared Unconditional Waivers"),
               tr("The following players have cleared unconditional waivers and it's now possible to release them.") +
                   QStringLiteral("<br><br>") + links.join(QStringLiteral("<br>")));
}

void PostExpiringContractsMessage(CTeam* club, const QList<CPlayer*>& players, bool assistantRenews)
{
    const CLeague* league = leagueOfClub(club);
    // The league is needed for the free-agency date, and an empty list sends no letter at all.
    if (!club || !league || players.isEmpty())
        return;
    // The list of the players whose contracts end (the screen the continue driver's stop opens too).
    constexpr int kExpiringContractsScreen = 43;
    const QString ends = dateText(league->m_FreeAgencyDate, true);
    // The placeholders differ between the two forms: %1 is the date for one player, but the count
    // for several. With three players the text begins "These 3 players' contracts end on",
    // followed by the date as %2.
    QString body = players.size() == 1
                       ? tr("This player's contract ends on %1; he becomes a free agent on the next day unless his "
                            "contract is renewed:").arg(ends)
                       : tr("These %1 players' contracts end on %2; they become free agents on the next day unless "
                            "their contracts are renewed:").arg(players.size()).arg(ends);
    body += QStringLiteral("<br><br>");
    // The list must hold no null entries, because each player is used directly.
    for (const CPlayer* player : players) {
        const Contract* current = player->GetContract(false, false);
        body += QStringLiteral("%1 %2").arg(player->GetPositionShort(false), fullLink(player));
        // The salary is the one for the contract's own CurrentSeason. A player without a current
        // contract is still listed, just without an amount.
        if (current)
            body += QStringLiteral(" (%1)").arg(moneyToString(current->GetSalary(current->CurrentSeason, 0)));
        body += QStringLiteral("<br>");
    }
    body += QStringLiteral("<br>");
    // The flag only chooses the wording; no contract is renewed here. In the manager's own form
    // the screen number fills the link, giving page#43.
    if (assistantRenews)
        body += tr("You have handed the club's transactions to your assistant: he renews the players he wants to "
                   "keep and the club can afford before then, and signs free agents in July to fill the roster "
                   "and reach the salary floor. To renew them yourself, take the transactions back in your "
                   "manager options.");
    else
        body += tr("Renew a player from his profile (Renew Contract) or from the <a href=page#%1 style=\"color: "
                   "#3EC6EF;text-decoration:none;\">expiring contracts</a> list. Those you let go leave the "
                   "roster, and the payroll, on 1 July.")
                    .arg(kExpiringContractsScreen);
    postLetter("PostExpiringContractsMessage", managerOfClub(club), CategoryContracts, SenderTeam, club->GetId(), -1,
               tr("Expiring Contracts"), body);
}

void PostSetCaptainsMessage(CTeam* club, CLeague* league)
{
    if (!club || !league)
        return;
    // The league comes from the caller and only supplies the abbreviation in the text. The letter
    // asks for action but carries no answer code, so the waiting-letter functions do not track it.
    postLetter("PostSetCaptainsMessage", managerOfClub(club), CategoryTransactions, SenderTeam, club->GetId(), -1,
               tr("Please set your Captains"),
               tr("The %1 Pre-Season starts today, please set your captains and make sure your roster and lines are "
                  "ready.")
                   .arg(league->GetAbbreviation()));
}
