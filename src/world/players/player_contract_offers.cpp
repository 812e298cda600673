// The day's look at a player's contract offers: the free agent's choice, his answer days and signing, the
// extension answers of a player under contract, and the off-season fall of an unwanted free agent's asking.
#include "foundation/trace_log.h"
#include "foundation/routine_clock.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/leagues/draft.h"
#include "foundation/globals.h"
#include "news/news_frame.h"
#include "news/offer_sheet_letters.h"
#include "news/storyline.h"
#include "news/text_category_news.h"
#include "world/players/calendar_day.h"
#include "world/players/player_contract_support.h"

#include <QtCore/QVarLengthArray>
#include <algorithm>

namespace {

using IndexList = QVarLengthArray<int, 8>;

constexpr int32_t kLastingModifier = 9999;
constexpr int32_t kStorylineStarExtension = 44;

int32_t firstSlotSalary(const Contract& contract)
{
    return std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
}

bool isUserClub(const CTeam* club)
{
    return club && club->IsHumanControlled();
}

bool isStanding(const Contract& contract)
{
    return contract.Status == CONTRACT_STATUS_OFFER && contract.WillSign;
}

// An early answer: a top-league offer above the league's second salary level in the first three weeks of
// July, or a small offer of a lower league from mid-July to the end of August, is answered at once.
bool answersEarly(const Contract& offer)
{
    const CLeague* league = contracts::leagueOfTeam(CTeam::get(offer.TeamId));
    if (!league)
        return false;
    const QDate today = contracts::today();
    const int32_t average = offer.GetAverageSalary(false);
    const int32_t level2 = contracts::salaryLevel(*league, 2);
    const int month = today.month();
    const int day = today.day();
    if (league->m_dLevel == 1.0)
        return average > level2 && month == 7 && day <= 21;
    if (league->m_dLevel < 1.0)
        return average <= level2 && ((month == 7 && day >= 16) || month == 8);
    return false;
}

// Whether the club may deal with him in its league: it holds his rights, they are released, or the league
// keeps no draft.
bool clubMayDealWith(const CTeam& club, const CPlayer& player)
{
    const CLeague* league = contracts::leagueOfTeam(&club);
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("CheckPlayerRights - LeagueId -1"));
        return false;
    }
    const int32_t holder = player.GetLeagueRightsTeam(league->GetId());
    return holder == club.GetId() || holder == RIGHTS_RELEASED || !Draft::get(league->m_iDraftIndex);
}

// A user's decision is asked for: the club has a general manager and he runs its roster moves himself.
bool userDecides(const CTeam& club)
{
    return CPersonal::get(club.GetGeneralManager()) && !club.IsAiControlled(TASK_ROSTER_MOVES);
}

// A restricted free agent's accepted offer from a club that does not hold his rights: the holder of his rights
// matches it and signs him on its terms, or lets him go to the offering club for draft picks. A decision a user
// has to make leaves the offer at the offer-sheet stage, asked once; the screens carry his answer out.
void resolveOfferSheet(CPlayer& player, Contract& offer, CTeam& offering, CLeague& league, CTeam& holder)
{
    if (offer.OfferSheet)
        return;
    // Picks the club has traded away are not its to give: it cannot make the sheet, and its offer is refused.
    if (!offering.CanPayOfferSheetCompensation(&player, offer.GetAverageSalary(false))) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ProcessContractOffers - offer sheet without the picks it costs "),
                           QString::number(offering.GetId()));
        offering.offeredMoneySum -= firstSlotSalary(offer);
        offer.Status = CONTRACT_STATUS_DECLINED;
        offer.WillSign = false;
        offer.ChosenOffer = false;
        offer.LastResponse = false;
        return;
    }
    if (userDecides(holder)) {
        offer.OfferSheet = true;
        player.AwaitingAnswer = true;
        PostOfferSheetAcceptedMessage(&offering, &player, &offer);
        return;
    }
    if (holder.WillMatchOfferSheet(&player, &offer)) {
        MatchOfferSheetAndTell(&holder, &player, &offer);
        return;
    }
    if (userDecides(offering)) {
        offer.OfferSheet = true;
        player.AwaitingAnswer = true;
        PostCompensationDueMessage(&player, managerOfClub(&offering), &holder);
        return;
    }
    offering.PayOfferSheetCompensation(player.GetId());
    PostOfferSheetNotMatchedNews(&player, &offer);
    player.SignWithTeam(&offer, false, false);
    if (league.IsPlayerForeigner(&player, &offering))
        ++offering.foreignerCount;
}

// A league in which an unwanted free agent's asking salary falls today.
bool asksLessIn(const CLeague* league, const LeagueRules* rules)
{
    return league && league->IsActive() && league->m_nSeasonPhase == SEASON_OFFSEASON && rules;
}

// An unwanted free agent's asking salary after a day's fall, never below the league's minimum.
int32_t fallenAsking(int32_t asking, double factor, int32_t minimum)
{
    return std::max(int32_t(double(asking) * factor), minimum);
}

// The day's factor of the fall: steeper in July, when the market opens.
double askingFallFactor()
{
    return calendarDayOf(contracts::today()).month == 7 ? 0.985 : 0.99;
}

}  // namespace

CPlayer::AskingFall CPlayer::AskingFallToday()
{
    AskingFall fall;
    fall.factor = askingFallFactor();
    for (int leagueId = 0; leagueId < g_LeagueList.size(); ++leagueId) {
        const CLeague* league = CLeague::get(leagueId);
        const LeagueRules* rules = contracts::rulesOfLeague(league);
        if (asksLessIn(league, rules))
            fall.leagues.append({leagueId, rules->MinimumSalary});
    }
    return fall;
}

bool CPlayer::MayAnswerOffers(const AskingFall& fall) const
{
    if (FranchiseId != -1)
        return HasContractOffer();
    // Without a live contract he has no offer to choose, answer or pass over: all that is left is the fall of
    // his asking, and once it has reached the minimum of every league whose season is over the day changes
    // nothing of him. The free agents are asked every day and most hold no offer.
    if (FirstLiveContract() < Contracts.size())
        return true;
    // In the season no league's asking falls, and his asking salaries (a block of their own) are not read.
    if (fall.leagues.isEmpty())
        return false;
    const int count = AskingSalaries.size();
    for (const QPair<int32_t, int32_t>& league : fall.leagues) {
        if (league.first >= count)
            break;
        const int32_t asking = AskingSalaries.at(league.first);
        if (asking >= 0 && fallenAsking(asking, fall.factor, league.second) != asking)
            return true;
    }
    return false;
}

void CPlayer::ProcessContractOffers()
{
    RKV_TIME_ROUTINE("CPlayer::ProcessContractOffers");
    const QDate today = contracts::today();
    // Every walk below reads open offers only, and an offer is never among the ended contracts that lead his list
    // and grow with his career: each walk starts at FirstLiveContract.
    // Passing over an offer: he no longer stands by it and asks anew; a computer club takes its money back
    // and the offer ends, unless its league's season is over and the new one's market has opened: then it
    // stays open, no longer standing. Its money comes back either way, since closing an offer that is not
    // standing later gives back nothing.
    const auto dropOffer = [&](int index, bool resetMoods) {
        Contract& offer = Contracts[index];
        offer.WillSign = false;
        offer.LastResponse = false;
        SetContractDemand(index, false, false);
        if (resetMoods) {
            offer.SalaryMood = -1;
            offer.Score = 9;
        }
        CTeam* club = CTeam::get(offer.TeamId);
        if (!club || !club->IsAiControlled(TASK_TRANSACTIONS))
            return;
        // Its money comes back when it closes; in the summer it stays open for the club to review.
        const CLeague* league = contracts::leagueOfTeam(club);
        if (!league || league->m_nSeasonPhase != SEASON_OFFSEASON || calendarDayOf(today).month < 6) {
            offer.Status = CONTRACT_STATUS_DECLINED;
            club->offeredMoneySum -= firstSlotSalary(offer);
        }
    };
    // The chosen and the best of the candidates; the best is found by comparing each candidate with the best
    // so far, so the first of equal offers stays the best.
    const auto findChoice = [&](auto isCandidate, int& chosen, int& best) {
        chosen = -1;
        best = -1;
        for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
            if (!isCandidate(Contracts.at(i)))
                continue;
            if (Contracts.at(i).ChosenOffer)
                chosen = i;
            if (best < 0 || IsBetterOffer(i, best))
                best = i;
        }
    };

    if (FranchiseId == -1) {
        int chosen = -1;
        int best = -1;
        findChoice([](const Contract& c) { return isStanding(c) && !c.OwnOrganisation; }, chosen, best);
        const bool waits = best >= 0 && Contracts.at(best).DaysUntilAnswer > 0 && !answersEarly(Contracts.at(best));

        if (best >= 0 && best != chosen) {
            Contracts[best].ChosenOffer = true;
            if (chosen < 0) {
                for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
                    if (i == best || !isStanding(Contracts.at(i)) || Contracts.at(i).ChosenOffer)
                        continue;
                    dropOffer(i, true);
                }
            }
            // The letter that he chose the club's offer comes while he waits to sign: signed today, the signing's
            // own letter tells it. A human club passed over hears of it when he signs elsewhere, not before: until
            // then nothing has happened that the letter could tell.
            if (isUserClub(CTeam::get(Contracts.at(best).TeamId)) && waits)
                PostOfferAnswerMessage(this, &Contracts.at(best));
        } else if (best >= 0) {
            for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
                const Contract& offer = Contracts.at(i);
                if (offer.Status != CONTRACT_STATUS_OFFER || offer.ChosenOffer || !offer.WillSign ||
                    !isUserClub(CTeam::get(offer.TeamId)))
                    continue;
                dropOffer(i, false);
            }
        }

        if (chosen >= 0) {
            if (best == chosen) {
                --Contracts[best].DaysUntilAnswer;
                for (int i = FirstLiveContract(); i < Contracts.size(); ++i)
                    if (i != best && isStanding(Contracts.at(i)) && !Contracts.at(i).ChosenOffer)
                        dropOffer(i, true);
            } else {
                Contracts[chosen].ChosenOffer = false;
                Contracts[chosen].LastResponse = false;
                for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
                    if (i == best || !isStanding(Contracts.at(i)) || Contracts.at(i).ChosenOffer)
                        continue;
                    dropOffer(i, true);
                }
            }
        }

        if (best < 0) {
            // Nobody wants him: in the leagues whose season is over he asks a little less each day.
            const double factor = askingFallFactor();  // kept parts: every free agent asks
            for (int leagueId = 0; leagueId < AskingSalaries.size(); ++leagueId) {
                const int32_t asking = AskingSalaries.at(leagueId);
                const CLeague* league = CLeague::get(leagueId);
                const LeagueRules* rules = contracts::rulesOfLeague(league);
                if (asking < 0 || !asksLessIn(league, rules))
                    continue;
                AskingSalaries[leagueId] = fallenAsking(asking, factor, rules->MinimumSalary);
            }
            return;
        }

        Contract& offer = Contracts[best];
        if (offer.DaysUntilAnswer > 0 && !answersEarly(offer))
            return;
        CTeam* club = CTeam::get(offer.TeamId);
        CLeague* league = contracts::leagueOfTeam(club);
        if (!club || !league) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("ProcessContractOffers - Team -> NULL "), QString::number(offer.TeamId));
            return;
        }
        const LeagueRules* rules = contracts::rulesOfLeague(league);
        CTeam* rightsHolder = CTeam::get(GetLeagueRightsTeam(league->GetId()));
        if (rules && rules->RestrictedFas && IsRestrictedByOtherTeam(club) && rightsHolder && rightsHolder != club) {
            resolveOfferSheet(*this, offer, *club, *league, *rightsHolder);
            return;
        }
        SignWithTeam(&offer, false, true);
        if (league->IsPlayerForeigner(this, club))
            ++club->foreignerCount;
        return;
    }

    // A player with an organisation: first his answers to its extension offers.
    for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
        const Contract& seen = Contracts.at(i);
        if (!isStanding(seen) || seen.OfferSheet || !seen.OwnOrganisation)
            continue;
        const uint16_t score = ScoreOffer(i);
        Contract& extension = Contracts[i];
        CTeam* club = CTeam::get(extension.TeamId);
        if (score == 0) {
            extension.Status = CONTRACT_STATUS_NEXT;
            ChangeContentment(15);
            CLeague* league = contracts::leagueOfTeam(club);
            if (club && GetPerceivedAbility(nullptr, league) > 8.5)
                PostContractSignedNews(this, club, league, &extension);
            if (isUserClub(club))
                PostOfferAcceptedMessage(this, &extension);
            if (extension.NoTradeClause || extension.NoMovementClause)
                extension.BuildNoTradeList(*this);
            AddHappinessModifier(17, kLastingModifier);
            if (club)
                club->offeredMoneySum -= firstSlotSalary(extension);
            AwaitingAnswer = false;
            AddTransaction(TRANSACTION_EXTENSION, id, -1, extension.TeamId, QString(), -1);
            if (club && league && g_DATABASE && GetPerceivedAbility(nullptr, nullptr) > 7.5)
                g_DATABASE->TriggerStorylineEvent(kStorylineStarExtension,
                                                  {{league, SOT_LEAGUE}, {club, SOT_TEAM}, {this, SOT_PLAYER}});
            if (club)
                club->expiringContracts.removeAll(id);
        } else if (UnrestrictedAtEnd) {
            extension.Status = CONTRACT_STATUS_DECLINED;
            if (club)
                club->offeredMoneySum -= firstSlotSalary(extension);
            ChangeContentment(-15);
        } else {
            // Restricted: he turns it down and waits for other clubs' offer sheets.
            extension.OfferSheet = true;
            AwaitingAnswer = true;
            PostOfferSheetSignedNews(this, &extension);
            extension.RoundsLeft = 0;
        }
    }

    // Then the offers of other clubs, weighed like a free agent's.
    const bool underContract = GetContract(false, false) != nullptr;
    int chosen = -1;
    int best = -1;
    findChoice(
        [&](const Contract& c) {
            if (!underContract || !isStanding(c) || c.OwnOrganisation)
                return false;
            const CTeam* club = CTeam::get(c.TeamId);
            return club && club->active && clubMayDealWith(*club, *this) && club->CanSignPlayer(this, true);
        },
        chosen, best);
    // Passing over an offer: a computer club's offer is closed and its money comes back; the user's offer
    // passed over is returned (the first of them).
    const auto passOver = [&](int winner) {
        int userOffer = -1;
        for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
            Contract& offer = Contracts[i];
            if (i == winner || !isStanding(offer) || offer.ChosenOffer)
                continue;
            offer.WillSign = false;
            SetContractDemand(i, false, false);
            offer.SalaryMood = -1;
            offer.Score = 9;
            CTeam* club = CTeam::get(offer.TeamId);
            if (isUserClub(club)) {
                if (userOffer < 0)
                    userOffer = i;
            } else {
                if (club)
                    club->offeredMoneySum -= firstSlotSalary(offer);
                offer.Status = CONTRACT_STATUS_WITHDRAWN;
            }
        }
        return userOffer;
    };

    if (best >= 0 && best != chosen) {
        Contracts[best].ChosenOffer = true;
        if (chosen < 0) {
            const int lost = passOver(best);
            if (isUserClub(CTeam::get(Contracts.at(best).TeamId)))
                PostOfferAnswerMessage(this, &Contracts.at(best));
            else if (lost >= 0)
                PostOfferDeclinedMessage(this, &Contracts.at(lost));
        } else {
            Contracts[chosen].ChosenOffer = false;
            passOver(best);
            if (isUserClub(CTeam::get(Contracts.at(chosen).TeamId)))
                PostOfferDeclinedMessage(this, &Contracts.at(chosen));
        }
    } else if (best >= 0) {
        --Contracts[best].DaysUntilAnswer;
    }
    if (best < 0 || Contracts.at(best).DaysUntilAnswer > 0)
        return;

    Contract& offer = Contracts[best];
    CTeam* club = CTeam::get(offer.TeamId);
    const Contract* current = GetContract(false, false);
    if (isUserClub(contracts::organisationOf(*this)) && current && current->Type != CONTRACT_TYPE_JUNIOR &&
        !club->CanSignPlayer(this, true)) {
        offer.Status = CONTRACT_STATUS_DECLINED;
        club->offeredMoneySum -= firstSlotSalary(offer);
        return;
    }
    for (int i = FirstLiveContract(); i < Contracts.size(); ++i) {
        Contract& other = Contracts[i];
        if (i == best || other.Status != CONTRACT_STATUS_OFFER || other.ChosenOffer)
            continue;
        other.Status = CONTRACT_STATUS_WITHDRAWN;
        if (CTeam* otherClub = CTeam::get(other.TeamId))
            otherClub->offeredMoneySum -= firstSlotSalary(other);
    }
    SignWithTeam(&offer, false, true);
}
