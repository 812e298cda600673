// ContractOfferTalks: the negotiation's changes (meet demand, ask, submit, match another club's offer sheet).
#include "commands/contract_offer.h"

#include "database/database.h"
#include "foundation/number_text.h"
#include "news/offer_sheet_letters.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/contract_talks.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

// Turns the terms of the offer box into a contract offer and takes it through asking, submitting
// or matching. askForResponse and submit first consult their refusal text, then fix m_length, and
// writeTerms puts the terms into the contract that offer() finds. The club's offeredMoneySum is
// shared by these steps: m_addFirstYearOnSubmit tells whether the offer's first-season salary has
// still to be added to it. So an old salary must be taken out before new terms are written, and
// the new one added after.
void ContractOfferTalks::writeTerms(const ContractOfferTerms& terms)
{
    Contract& c = *offer();
    const bool minorBoxes = m_farmRules != nullptr;
    for (int k = 1; k <= kOfferSeasonSlots; ++k) {
        // Seasons of the offer count from the contract's current season: with CurrentSeason 2, the
        // offer's third season (k = 3) goes to slot 4.
        const int slot = c.CurrentSeason + k - 1;
        // Seasons beyond m_length are emptied with -1, so a shortened offer keeps no salary of its
        // longer form. Callers therefore set m_length before they write.
        if (k > m_length) {
            c.SetSalary(slot, 0, -1);
            c.SetSalary(slot, 1, -1);
            continue;
        }
        const int32_t major = terms.major[size_t(k - 1)];
        c.SetSalary(slot, 0, major < 1 ? -1 : major);
        // A two-way offer without farm rules pays the major salary in the minors too; with farm
        // rules the minor box counts, and an empty one means no salary. With major 500000 and
        // minor 0 the slot gets 500000 without farm rules and -1 with them.
        int32_t minor = major < 1 ? -1 : major;
        if (!terms.twoWay)
            minor = -1;
        else if (minorBoxes)
            minor = terms.minor[size_t(k - 1)] > 0 ? terms.minor[size_t(k - 1)] : -1;
        c.SetSalary(slot, 1, minor);
    }
    c.Status = CONTRACT_STATUS_OFFER;
    c.TeamId = m_team->id;
    c.TwoWay = terms.twoWay;
    c.NoTradeClause = terms.noTrade;
    c.NoMovementClause = terms.noMovement;
    // The roles are stored unsigned: a negative one would wrap (-1 to 65535), so it becomes 0.
    c.MajorRole = uint16_t(std::max(0, terms.role));
    c.SupplementaryRole = uint16_t(std::max(0, terms.supplementaryRole));
    c.TerminationLeague = terms.terminationLeague;
    c.TwoWayOffered = terms.minorOption;
}

// Starts from the offer's present terms and lays his demands over them, so whatever he does not
// ask for stays as it is. Without an offer, or in a match, the present terms come back unchanged.
// Nothing is submitted here; the caller gets the terms to show or ask with.
ContractOfferTalks::Demand ContractOfferTalks::meetDemand() const
{
    Demand d;
    d.terms = termsFromOffer();
    const Contract* c = offer();
    if (!c || matchMode())
        return d;
    const int32_t money = budget();
    // The demanded years are held between the two limits, the minimum winning if they conflict: 5
    // demanded years with limits 1 and 3 give 3, and a maximum of 0 counts as 1.
    d.terms.length = std::max(m_minLength, std::min<int>(std::max<int>(1, c->DemandedYears), std::max(1, m_maxLength)));
    d.terms.noTrade = c->WantsNoTradeClause;
    d.terms.noMovement = c->WantsNoMovementClause;
    if (c->DemandedRole >= 0)
        d.terms.role = c->DemandedRole;
    d.terms.supplementaryRole = c->DemandedSupplementaryRole;
    // His demand is met only by roles he takes without a complaint: a skater's major role that fits him, and a
    // supplementary role he does not hold against the offer (the club's own choice for him may be one he dislikes,
    // a depth or fringe role); otherwise "Meet Demand" would offer him what he then turns down.
    if (m_player->Position != POSITION_GOALIE && (d.terms.role == 0 || m_player->GetRoleFit(uint16_t(d.terms.role)) != 0))
        for (int role : kOfferRoleCodes)
            if (role != 0 && role < 13 && m_player->GetRoleFit(uint16_t(role)) == 0) {
                // The first fitting role in the order of kOfferRoleCodes is taken. When none fits,
                // the role from above stays.
                d.terms.role = role;
                break;
            }
    // Whether he dislikes the role is found by trying it: it is written into his real contract
    // entry, the offer is valued, and the complaint is read from the entry.
    if (d.terms.supplementaryRole != 0) {
        Contract& probe = m_player->Contracts[m_offerIndex];
        const Contract kept = probe;
        probe.SupplementaryRole = uint16_t(std::max(0, d.terms.supplementaryRole));
        m_player->GetOfferValue(m_offerIndex);
        const bool disliked = probe.SupplementaryRoleComplaint != 0;
        // Puts the whole entry back, undoing both the trial role and what the valuation wrote
        // there. The complaint has to be read before this.
        probe = kept;
        if (disliked)
            d.terms.supplementaryRole = 0;
    }
    d.terms.twoWay = entryLevelWithFarm();
    const int32_t demand = c->Demand;
    for (int k = 1; k <= kOfferSeasonSlots; ++k) {
        const OfferSalaryRange r = majorRange(k);
        // The demand is clamped to each season's range: 900000 against a maximum of 750000 gives
        // 750000. Seasons past the length get 0, which writeTerms stores as no salary.
        d.terms.major[size_t(k - 1)] = k <= d.terms.length ? std::max(r.minimum, std::min(demand, r.maximum)) : 0;
        // The budget is compared with the unclamped demand, so an offer cut down to its range can
        // still be reported as over budget.
        if (k == 1 && demand > money)
            d.overBudget = true;
        if (k == 2 && k <= d.terms.length && demand > m_team->GetAvailableMoneyExtensions())
            d.overBudget = true;
    }
    // The minor salary starts from an eleventh of the demand, before rounding and the league's
    // entry-level rule: a demand of 1100000 gives 100000. It is the same for each season of the
    // offer.
    if (entryLevelWithFarm() && m_player->AcceptsTwoWay) {
        const int32_t m = m_rules->EntryLevelMinorSalary(roundMoney(demand / 11, true));
        for (int k = 1; k <= d.terms.length; ++k)
            d.terms.minor[size_t(k - 1)] = m;
    }
    return d;
}

QString ContractOfferTalks::submittedText(OfferSubmitResult result) const
{
    const Contract* c = offer();
    if (!m_player || !m_team)
        return QString();
    const QString name = m_player->GetFullName();
    switch (result) {
    case OfferSubmitResult::Submitted: {
        // His own club's renewal is decided by the next day's advance; another club's offer when its days run out.
        const int days = c && !ownOrganisation() ? std::max(1, int(c->DaysUntilAnswer)) : 1;
        // The days are at least 1 here, so an offer with 0 days left still reads as tomorrow,
        // while 3 reads as in 3 days.
        const QString when = days == 1 ? QCoreApplication::translate("ContractOfferTalks", "He gives his answer tomorrow.")
                                       : QCoreApplication::translate("ContractOfferTalks",
                                                                     "He gives his answer in %1 days.")
                                             .arg(days);
        return QCoreApplication::translate("ContractOfferTalks", "Your offer to %1 has been submitted.").arg(name) +
               QLatin1Char(' ') + when;
    }
    case OfferSubmitResult::NextContract:
        return QCoreApplication::translate("ContractOfferTalks", "%1 has signed the renewed contract. It starts next season.")
            .arg(name);
    case OfferSubmitResult::Signed:
        return QCoreApplication::translate("ContractOfferTalks", "%1 has signed with the %2.")
            .arg(name, m_team->GetFullName(-1));
    case OfferSubmitResult::Declined:
        return QCoreApplication::translate("ContractOfferTalks", "%1 has turned down your offer.").arg(name);
    case OfferSubmitResult::Nothing:
        break;
    }
    return QString();
}

QString ContractOfferTalks::askRefusal() const
{
    // Tested first, so that a submitted offer answers with its waiting time and not with one of
    // the reasons below.
    if (m_submittedAtOpen)
        return submittedText(OfferSubmitResult::Submitted);
    const Contract* c = offer();
    if (!c || c->Status != CONTRACT_STATUS_OFFER)
        return QCoreApplication::translate("ContractOfferTalks", "There is no open offer to ask about.");
    if (matchMode())
        return QCoreApplication::translate("ContractOfferTalks", "The club answers another club's offer sheet.");
    if (!m_player->CanNegotiateWith(m_team->id))
        return QCoreApplication::translate("ContractOfferTalks", "He does not negotiate with the club.");
    return QString();
}

QString ContractOfferTalks::submitRefusal() const
{
    if (m_submittedAtOpen)
        return submittedText(OfferSubmitResult::Submitted);
    const Contract* c = offer();
    if (!c || c->Status == CONTRACT_STATUS_DECLINED || c->Status == CONTRACT_STATUS_WITHDRAWN)
        return QCoreApplication::translate("ContractOfferTalks", "There is no open offer to submit.");
    if (matchMode())
        return QCoreApplication::translate("ContractOfferTalks", "The club answers another club's offer sheet.");
    // Unaccepted terms may still be submitted for a junior contract, for an offer already marked
    // WillSign, and to the own organisation's player who stays restricted at the end of his
    // contract in a league with restricted free agency.
    if (c->Type != CONTRACT_TYPE_JUNIOR && !c->WillSign && !m_accepted &&
        !(m_rules->RestrictedFas && !m_player->UnrestrictedAtEnd && ownOrganisation()))
        return QCoreApplication::translate("ContractOfferTalks", "He has not accepted these terms.");
    return QString();
}

bool ContractOfferTalks::askForResponse(const ContractOfferTerms& terms)
{
    if (!askRefusal().isEmpty())
        return false;
    Contract* c = offer();
    // Asking replaces the offer's share of the club's offered money.
    if (!m_addFirstYearOnSubmit)
        m_team->offeredMoneySum -= firstSeasonSalary();
    // The length and salaries change only after the old first-season salary has left the sum.
    // Replacing 800000 by 1000000 thus raises the offered money by 200000, not by 1000000.
    m_length = std::max(m_minLength, std::min(terms.length, std::max(1, m_maxLength)));
    writeTerms(terms);
    c->NewProposal = true;
    c->WillSign = false;
    m_accepted = AskForResponse(m_player, c);
    // The offer is looked up again, since his contract list may have changed while he answered.
    c = offer();
    c->LastResponse = m_accepted;
    // An offer he declined for good ties up no money, so its salary is not put back into the sum.
    if (c->Status != CONTRACT_STATUS_DECLINED)
        m_team->offeredMoneySum += firstSeasonSalary();
    m_addFirstYearOnSubmit = false;
    return m_accepted;
}

// Takes one of two roads: a signing at once, or an offer left for his decision, which may itself
// fall within this call. The refusal check comes first, so the code below can rely on an offer
// being there.
OfferSubmitResult ContractOfferTalks::submit(const ContractOfferTerms& terms)
{
    if (!submitRefusal().isEmpty())
        return OfferSubmitResult::Nothing;
    Contract* c = offer();
    const uint16_t phase = m_league->m_nSeasonPhase;
    const bool inSeason = phase == SEASON_REGULAR || phase == SEASON_PLAYOFFS;
    OfferSubmitResult result = OfferSubmitResult::Submitted;
    if (c->Type == CONTRACT_TYPE_JUNIOR || (inSeason && !ownOrganisation() && m_player->IsRestrictedByOtherTeam(m_team))) {
        // Signing at once.
        ContractOfferTerms oneWay = terms;
        // A signing at once is one-way, which makes writeTerms clear the minor salaries.
        oneWay.twoWay = false;
        m_length = std::max(1, std::min(terms.length, std::max(1, m_maxLength)));
        const bool added = !c->OwnOrganisation || m_addFirstYearOnSubmit;
        writeTerms(oneWay);
        if (added)
            m_team->offeredMoneySum += firstSeasonSalary();
        if (c->NoTradeClause)
            c->BuildNoTradeList(*m_player);
        // A contract with the own organisation waits as the next one, and its salary leaves the
        // offered money; with another player the signing is carried out now.
        if (ownOrganisation()) {
            c->Status = CONTRACT_STATUS_NEXT;
            m_team->offeredMoneySum -= firstSeasonSalary();
            result = OfferSubmitResult::NextContract;
        } else {
            m_player->SignWithTeam(c, false, true);
            result = OfferSubmitResult::Signed;
        }
    } else {
        // Only here are the terms passed in written again, because such a player need not have
        // accepted them. Otherwise the offer keeps what was written at the last asking. The old
        // salary is taken out first and the flag set, so the new one is added once below.
        if (m_rules->RestrictedFas && !m_player->UnrestrictedAtEnd) {
            if (!m_addFirstYearOnSubmit)
                m_team->offeredMoneySum -= firstSeasonSalary();
            m_length = std::max(1, std::min(terms.length, std::max(1, m_maxLength)));
            writeTerms(terms);
            m_addFirstYearOnSubmit = true;
        }
        c->NewProposal = true;
        c->WillSign = true;
        c->ScreenFlag = true;
        if (m_addFirstYearOnSubmit)
            m_team->offeredMoneySum += firstSeasonSalary();
        m_addFirstYearOnSubmit = false;
        {
            const CTeam* org = CTeam::get(m_player->FranchiseId);
            const CLeague* orgLeague = org ? CLeague::get(org->GetLeagueId()) : nullptr;
            // He decides now only in the preseason or regular season, and only if he has no
            // organisation, the club is related to it as tested here, or its league is missing,
            // generic, not playable or without relation to this one. Otherwise the result stays
            // Submitted.
            const bool decidesNow =
                (phase == SEASON_REGULAR || phase == SEASON_PRESEASON) &&
                (m_player->FranchiseId < 0 || !org || org->IsParentTeam(m_team->id) || !orgLeague ||
                 orgLeague->m_bGeneric || !orgLeague->m_bPlayable ||
                 m_league->GetLeagueRelation(orgLeague->GetId()) == -1);
            if (decidesNow) {
                c->DaysUntilAnswer = 0;
                m_player->ProcessContractOffers();
                // The outcome is read from the contract he now holds: no contract, or one with
                // another club, counts as declined.
                const Contract* current = m_player->GetContract(false, false);
                result = current && current->TeamId == m_team->id ? OfferSubmitResult::Signed
                                                                     : OfferSubmitResult::Declined;
            }
        }
    }
    // A spent mood is raised to one; after a signing the list may have changed, so only the club's own offer.
    if (Contract* after = offer(); after && after->TeamId == m_team->id && after->RoundsLeft == 0 &&
                                   (after->Status == CONTRACT_STATUS_OFFER || after->Status == CONTRACT_STATUS_DECLINED))
        after->RoundsLeft = 1;
    return result;
}

bool ContractOfferTalks::matchOfferSheet()
{
    // The sheet found when the talks opened may have been withdrawn or answered since (a day played with the
    // talks on view): only one that still waits for this club's answer is matched.
    findOfferSheet();
    Contract* sheet = offerSheet();
    if (!sheet)
        return false;
    // The club takes over the accepted sheet itself, as the inbox's answer does: the news, the sheet closed with
    // the signing, and the player's reaction; the other club's sheet cannot stand beside it.
    MatchOfferSheetAndTell(m_team, m_player, sheet);
    // The club's own open offer ends: the sheet is his contract now.
    if (Contract* own = offer(); own && own != sheet && own->Status == CONTRACT_STATUS_OFFER) {
        // A season without salary holds -1; subtracting that would raise the sum by 1, hence the
        // floor of 0.
        m_team->offeredMoneySum -= std::max<int32_t>(0, own->GetSalary(own->CurrentSeason, 0));
        own->Status = CONTRACT_STATUS_WITHDRAWN;
        own->WillSign = false;
    }
    // Ends matchMode(), so the refusals no longer answer with the other club's offer sheet.
    m_offerSheetIndex = -1;
    return true;
}
