// The personal letters of an offer sheet, written in code: the sheet accepted, the compensation due, paid and
// received.
#include "news/offer_sheet_letters.h"

#include "database/database.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

// Writes the letters sent while an offer sheet is settled, with their wording in the code instead
// of in text categories. Each poster checks its inputs, traces a reason and returns if one is
// missing, then creates a letter, sets an HTML title and body and hands it to DeliverMessage,
// which takes ownership. The accepted sheet and the compensation due ask the manager for an
// answer; the other two only inform and take the compensation as finished text. teamLink gives
// empty text for a null club.
QString teamLink(const CTeam* club)
{
    return club ? club->GetLinkText(true, false, false, false) : QString();
}

int currentYear()
{
    // Without a world state the year is 0, so the salary lines would count 0, 1, 2 instead of
    // calendar years.
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

}  // namespace

void PostOfferSheetAcceptedMessage(CTeam* offeringClub, CPlayer* player, const Contract* offer)
{
    // The lookup accepts a null club, so it can run before the check below, which then covers club
    // and league together.
    const CLeague* league = leagueOfClub(offeringClub);
    if (!offeringClub || !player || !offer || !league) {
        traceNewsNotSent("PostOfferSheetAcceptedMessage", QStringLiteral("no offering club, league, player or offer"));
        return;
    }
    // Rights are held per league, so the holder is looked up in the offering club's league. A null
    // club passes through managerOfClub as null, so a missing holder and a holder without a
    // manager both end in the check below.
    CPersonal* manager = managerOfClub(CTeam::get(player->GetLeagueRightsTeam(league->GetId())));
    if (!manager) {
        traceNewsNotSent("PostOfferSheetAcceptedMessage", QStringLiteral("nobody manages the holder of his rights"));
        return;
    }
    // The player is the sender, which is why the body speaks in the first person.
    Message* m = newLetter(*manager, CategoryContracts, SenderPlayer, player->GetId(),
                           letterAction(InboxAnswerKind::OfferSheetReceived));
    m->SetTitle(QStringLiteral("%1 %2: Offer Sheets Update").arg(player->GetPositionShort(false), player->GetFullName()));
    const int years = offer->GetYearsLeft();
    QString body = QStringLiteral("I have decided to accept an offer sheet from the %1!<br>").arg(teamLink(offeringClub));
    body += QStringLiteral("The terms of the %1-year %2 contract are:<br><br>")
                .arg(years)
                .arg(moneyToString(offer->GetTotalValue()));
    const QString abbreviation = league->GetAbbreviation();
    for (int i = 0; i < years; ++i) {
        // Salaries are stored by contract season, so the loop starts at the current one. With
        // CurrentSeason 1, two years left and the year 2025, slot 1 is printed as 2025 and slot 2
        // as 2026.
        const int slot = offer->CurrentSeason + i;
        // The second argument picks the salary: 0 is the league salary, 1 the minor one. A minor
        // salary below 1 counts as none, and its part of the line is left out.
        const int32_t minor = offer->GetSalary(slot, 1);
        if (minor < 1)
            body += QStringLiteral("%1: %2 Salary: %3<br>")
                        .arg(currentYear() + i)
                        .arg(abbreviation, moneyToString(offer->GetSalary(slot, 0)));
        else
            body += QStringLiteral("%1: %2 Salary: %3, Minor Salary: %4 <br>")
                        .arg(currentYear() + i)
                        .arg(abbreviation, moneyToString(offer->GetSalary(slot, 0)), moneyToString(minor));
    }
    body += QStringLiteral("<br><br>") + playerLinkText(player);
    m->SetBody(body);
    // Flagged as needing an answer. The letter keeps no pointer to the contract;
    // AnswerOfferSheetLetter searches the player's contracts again for the accepted sheet, so that
    // sheet must still be on offer by then.
    DeliverMessage(m, true);
}

// The recipient is the manager of the club that lost the player, and the signing club appears as
// the sender. The compensation text goes into the HTML body unchanged, so the caller supplies it
// ready to show.
void PostSigningCompensationNews(CTeam* signingClub, CPlayer* player, CPersonal* recipient,
                                 const QString& compensation)
{
    if (!signingClub || !player || !recipient) {
        traceNewsNotSent("PostSigningCompensationNews", QStringLiteral("no signing club, player or recipient"));
        return;
    }
    Message* m = newLetter(*recipient, CategoryTransactions, SenderTeam, signingClub->GetId(),
                           letterAction(InboxAnswerKind::None));
    m->SetTitle(QStringLiteral("Compensation For Signing of ") + player->GetShortName() + QStringLiteral(" Received!"));
    m->SetBody(QStringLiteral("You have just been informed by the Office of the Commissioner that your player ") +
               playerLinkText(player) + QStringLiteral(" has signed with the ") + teamLink(signingClub) +
               QStringLiteral(".<br><br>You are eligible to get a compensation, which in this case is: <br>") +
               compensation);
    DeliverMessage(m, false);
}

// The counterpart of PostSigningCompensationNews: here the signing club's manager reads what his
// club has paid, and the former club is the sender.
void PostCompensationPaidMessage(CPlayer* player, CTeam* formerClub, CPersonal* recipient,
                                 const QString& compensation)
{
    if (!player || !formerClub || !recipient) {
        traceNewsNotSent("PostCompensationPaidMessage", QStringLiteral("no player, former club or recipient"));
        return;
    }
    Message* m = newLetter(*recipient, CategoryTransactions, SenderTeam, formerClub->GetId(),
                           letterAction(InboxAnswerKind::None));
    m->SetTitle(QStringLiteral("Compensation For Signing of ") + player->GetShortName());
    m->SetBody(QStringLiteral("You have just been informed by the Office of the Commissioner that the signing of ") +
               playerLinkText(player) + QStringLiteral(" results in a compensation for his former team, the ") +
               teamLink(formerClub) +
               QStringLiteral(". They received the following compensation from your team: <br>") + compensation);
    DeliverMessage(m, false);
}

void PostCompensationDueMessage(CPlayer* player, CPersonal* recipient, CTeam* formerClub)
{
    // The signing club is not a parameter but the club the recipient manages at the time of the
    // call. This runs before the null checks, hence the test on the recipient.
    CTeam* signingClub = recipient ? CTeam::get(recipient->teamId) : nullptr;
    if (!player || !recipient || !formerClub || !signingClub) {
        traceNewsNotSent("PostCompensationDueMessage", QStringLiteral("no player, manager, signing club or former club"));
        return;
    }
    Message* m = newLetter(*recipient, CategoryGeneralNews, SenderPlayer, player->GetId(),
                           letterAction(InboxAnswerKind::CompensationDue));
    m->SetTitle(QStringLiteral("Offer Sheet Compensation for ") + player->GetShortName());
    // The compensation is worked out for the signing club found above, so a recipient from another
    // club would be shown the wrong terms.
    m->SetBody(QStringLiteral("You have to pay an compensation for ") + playerLinkText(player) +
               QStringLiteral(" to his former team, the ") + teamLink(formerClub) + QStringLiteral(" of: ") +
               QStringLiteral("<br>") + player->GetOfferSheetCompensationText(signingClub));
    m->AddLeague(signingClub->GetLeagueId());
    // Needs an answer, since the signing club can still pay or withdraw the sheet;
    // AnswerOfferSheetLetter carries out either choice.
    DeliverMessage(m, true);
}
