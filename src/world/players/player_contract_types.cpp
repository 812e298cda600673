// Which contract a player can get: the next contract's type, entry-level, one-way and two-way eligibility,
// unrestricted free agency, the junior status and signing texts, qualifying offers, offer-sheet compensation and
// transfer fees.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/nation.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

namespace contracts {

// Returns an empty string when the nation or its continent cannot be found, so a comparison with a
// continent name fails for unknown places instead of needing a separate check.
QString continentNameOfNation(int32_t nationIndex)
{
    const Nation* nation = Nation::get(nationIndex);
    const Continent* continent = nation ? Continent::get(nation->continentIndex) : nullptr;
    return continent ? continent->GetName() : QString();
}

}  // namespace contracts

namespace {

constexpr uint16_t kNoLeague = 9999;

// Placeholders such as %1 are filled in after this lookup, so a translation can put them in a
// different order. Qt returns the source text when no translation is installed.
QString trText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

void traceMissing(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text));
}

// Calls visit(line) for each of his season lines: goalie lines for a goalie, skater lines otherwise.
template <class Visit>
void forEachSeasonLine(const CPlayer& player, Visit visit)
{
    // Null entries are skipped and the visitor's return value is ignored, so a visit cannot stop
    // the loop. A visitor that has seen enough must ignore the remaining lines itself.
    if (player.Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
            if (line)
                visit(line->year, line->teamId, line->leagueId, line->gamesPlayed);
    } else {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line)
                visit(line->year, line->teamId, line->leagueId, line->gamesPlayed);
    }
}

}  // namespace

// The tests run from strongest to weakest: an unknown league gives a standard contract, a junior
// league always gives a junior one, and a player whose organisation is already in this league is
// never offered entry-level. Only then do the league's rules, his age and his past games there
// decide.
uint16_t CPlayer::GetContractNextTyp(int32_t leagueId) const
{
    const CLeague* league = CLeague::get(leagueId);
    if (!league) {
        traceMissing("GetContractNextTyp - League -> NULL ");
        return CONTRACT_TYPE_STANDARD;
    }
    const CTeam* organisation = contracts::organisationOf(*this);
    const bool juniorLeague = league->m_iLeagueType >= 0;
    if (organisation && organisation->GetLeagueId() == leagueId)
        return juniorLeague ? CONTRACT_TYPE_JUNIOR : CONTRACT_TYPE_STANDARD;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    const bool entryLevel = rules && rules->EntryLevelContracts && IsEntryLevelAgeEligible(league);
    if (juniorLeague)
        return CONTRACT_TYPE_JUNIOR;
    if (!entryLevel)
        return CONTRACT_TYPE_STANDARD;
    bool playedThere = false;
    // A single game is enough to rule out entry-level. The match uses the league the team belongs
    // to, while the league id stored on the line serves only to discard lines without a league.
    forEachSeasonLine(*this, [&](int, int32_t teamId, int32_t lineLeague, int games) {
        const CTeam* team = CTeam::get(teamId);
        if (team && lineLeague < kNoLeague && games > 0 && team->GetLeagueId() == leagueId)
            playedThere = true;
    });
    return playedThere ? CONTRACT_TYPE_STANDARD : CONTRACT_TYPE_ENTRY_LEVEL;
}

bool CPlayer::IsEntryLevelAgeEligible(const CLeague* league) const
{
    if (!league)
        return true;
    // Starts true, so a player with no row for this league's draft, or a row with draft year 0,
    // passes the history test.
    bool fits = true;
    for (int row = 0; row < DraftHistoryCount; ++row) {
        if (GetDraftHistoryValue(row, 0) != league->m_iDraftIndex)
            continue;
        const int draftYear = GetDraftHistoryValue(row, 1);
        if (draftYear != 0) {
            bool earlier = false;
            bool northAmerican = false;
            forEachSeasonLine(*this, [&](int year, int32_t, int32_t lineLeague, int) {
                // Seasons from the draft year onward do not count. With draft year 2018, a 2016
                // line in a European league makes him fit, an added 2017 line in a North American
                // league undoes that, and having no line before 2018 also fails.
                if (year >= draftYear || northAmerican)
                    return;
                earlier = true;
                const CLeague* played = CLeague::get(lineLeague);
                if (played && contracts::continentNameOfNation(played->m_nNationIndex) == QLatin1String("North America"))
                    northAmerican = true;
            });
            fits = earlier && !northAmerican;
        }
        // Only the first row for this league's draft is used.
        break;
    }
    // Age is a difference of years, so the birthday within the year plays no part. In season year
    // 2024 a player born in 2000 passes outright, one born between 1997 and 1999 needs the draft
    // history to fit, and one born in 1996 fails.
    const int age = contracts::seasonYear() - birthDate.year();
    if (age < 25)
        return true;
    return age <= 27 && fits;
}

bool CPlayer::IsEntryLevelEligible(const CTeam* team) const
{
    const CLeague* league = contracts::leagueOfTeam(team);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || !rules->EntryLevelContracts)
        return false;
    // League 0 uses the year-based age and draft history test. Other leagues look only at his
    // current age, and 25 still passes.
    if (league->GetId() == 0 ? !IsEntryLevelAgeEligible(league) : GetAge() > 25)
        return false;
    // Only current and ended contracts count, so a pending or declined offer does not cost him his
    // eligibility. One contract in this league, or in a league whose level is equal or higher, is
    // enough to refuse.
    for (const Contract& contract : Contracts) {
        if (contract.Status != CONTRACT_STATUS_CURRENT && contract.Status != CONTRACT_STATUS_ENDED)
            continue;
        const CTeam* contractTeam = CTeam::get(contract.TeamId);
        if (!contractTeam)
            continue;
        const CLeague* contractLeague = contracts::leagueOfTeam(contractTeam);
        if (contractTeam->GetLeagueId() == league->GetId() || (contractLeague && contractLeague->m_dLevel >= league->m_dLevel))
            return false;
    }
    return true;
}

// The limit itself is excluded: with a value of 20 he must be 21. The two-way test is separate, so
// a player can pass both.
bool CPlayer::IsOneWayEligible(const CLeague* league) const
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules) {
        traceMissing("IsOneWayEligible - League -> NULL ");
        return false;
    }
    // The rules keep the one-way age in their first contract value.
    return contracts::ageByDateYear(*this) > int(rules->ContractValue1);
}

// Also a strict limit: with a value of 25, the last eligible age is 24.
bool CPlayer::IsTwoWayEligible(const CLeague* league) const
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules) {
        traceMissing("IsTwoWayEligible - League -> NULL ");
        return false;
    }
    // ... and the two-way age in their second.
    return contracts::ageByDateYear(*this) < int(rules->ContractValue2);
}

void CPlayer::UpdateUnrestrictedStatus(const Contract& contract)
{
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || !rules->RestrictedFas) {
        UnrestrictedAtEnd = true;
        return;
    }
    const int yearsLeft = contract.GetYearsLeft();
    // This is his age in the calendar year the contract runs out. In 2025, with two years left and
    // a birth year of 2000, it is 27, which makes him unrestricted if the restricted age is 27 or
    // lower.
    const int age = int(uint16_t(contracts::today().year() + yearsLeft)) - birthDate.year();
    if (age >= int(rules->RestrictedAge)) {
        UnrestrictedAtEnd = true;
        return;
    }
    UnrestrictedAtEnd = false;
    if (!rules->FreeAgents || rules->AccruedSeasonsNeeded == 0)
        return;
    // The first pass finds the earliest season in this league with enough games on one line; games
    // from two lines of the same year are not added up. If none qualifies, 9999 remains and the
    // second pass counts nothing.
    int firstSeason = 9999;
    forEachSeasonLine(*this, [&](int year, int32_t teamId, int32_t, int games) {
        const CTeam* team = CTeam::get(teamId);
        if (team && team->GetLeagueId() == league->GetId() && games >= rules->AccruedSeasonGames)
            firstSeason = std::min(firstSeason, year);
    });
    int seasons = 0;
    int lastCounted = -1;
    forEachSeasonLine(*this, [&](int year, int32_t teamId, int32_t, int) {
        const CTeam* team = CTeam::get(teamId);
        // Once the first full season is found, later seasons count whatever the games played. With
        // 40 games needed, 5 games in 2019, 60 in 2020 and two short lines in 2021 give two
        // seasons. Comparing with lastCounted removes only neighbouring repeats, so lines of one
        // year must stand together.
        if (team && team->GetLeagueId() == league->GetId() && year >= firstSeason && year != lastCounted) {
            ++seasons;
            lastCounted = year;
        }
    });
    // The remaining contract years are counted as seasons still to be earned: two seasons plus
    // three years left reach a requirement of five, but not seven.
    UnrestrictedAtEnd = seasons + yearsLeft >= int(rules->AccruedSeasonsNeeded);
}

QString CPlayer::GetJuniorStatusText() const
{
    switch (JuniorStatus) {
    case JUNIOR_STATUS_COLLEGE:
        return trText("College");
    case JUNIOR_STATUS_MAJOR_JUNIOR:
        return trText("Major Junior");
    case JUNIOR_STATUS_EUROPEAN_JUNIOR:
        return trText("European Junior");
    default:
        return trText("None");
    }
}

QString CPlayer::GetSigningAvailabilityText(const CTeam* team) const
{
    const CLeague* league = contracts::leagueOfTeam(team);
    if (!league)
        return QStringLiteral("-");
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    const bool window = rules && rules->TransferDeadline;
    QDate date(contracts::seasonYear(), 8, 31);
    const CLeague* organisationLeague = contracts::leagueOfTeam(contracts::organisationOf(*this));
    // The relation is a code and a price in one: a positive value is the amount shown beside the
    // date, zero forbids signing, and other values are codes. A player without an organisation
    // league is treated as free to sign.
    const int32_t relation = organisationLeague ? league->GetLeagueRelation(organisationLeague->GetId())
                                                : int32_t(RELATION_FREE_SIGNING);
    if (relation == RELATION_SIGNING_WINDOW || relation > 0) {
        // The deadline can only move the date forward from 31 August: 15 July replaces it, 30
        // September does not. An invalid QDate sorts before every valid one, so without the
        // validity check it would win the minimum.
        if (window && rules->TransferDeadlineDate.isValid())
            date = std::min(date, rules->TransferDeadlineDate);
        if (relation > 0)
            return QStringLiteral("%1 / %2").arg(numericDateText(date), moneyToString(relation));
        return numericDateText(date);
    }
    if (relation == 0)
        return trText("Signing not Possible");
    if (relation < RELATION_SIGNING_WINDOW)
        return trText("None");
    // Only negative codes above RELATION_SIGNING_WINDOW get here, and they show the deadline
    // without the 31 August limit.
    return window ? numericDateText(rules->TransferDeadlineDate) : trText("None");
}

int32_t CPlayer::GetQualifyingOffer(const CLeague* league) const
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules) {
        traceMissing("GetQualifyingOffer - League -> NULL ");
        return 0;
    }
    const Contract* contract = GetContract(false, false);
    switch (rules->QualifyingOfferRule) {
    case 0: {
        if (!contract)
            return 0;
        // The bands are read on the cap hit but applied to the average salary.
        const int32_t hit = int32_t(contract->GetCapHit(this, true, false, false, false, true));
        const int32_t average = contract->GetAverageSalary(false);
        if (hit > 1000000)
            return average;
        // A hit of 900,000 with an average of 800,000 gives 840,000; a hit and average of 600,000
        // give 660,000. Hits of exactly 1,000,000 and 660,000 fall in the lower band, with the
        // higher factor.
        return int32_t(double(average) * (hit > 660000 ? 1.05 : 1.1));
    }
    case 1:
        // A player exactly at the restricted age still gets an offer; one year older gets 0.
        if (int(rules->RestrictedAge) < contracts::ageByDateYear(*this) || !contract)
            return 0;
        return int32_t(double(contract->GetAverageSalary(false)) * 1.5);
    default:
        return 0;
    }
}

QString CPlayer::GetQualifyingOfferText() const
{
    const CTeam* organisation = contracts::organisationOf(*this);
    const CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules || !rules->RestrictedFas)
        return trText("NO");
    const int32_t offer = GetQualifyingOffer(league);
    // A declined offer counts too, because what matters is that the club made one of sufficient
    // size. When the qualifying amount is 0, any non-negative offer from his organisation is
    // enough.
    for (const Contract& contract : Contracts)
        if (contract.TeamId == organisation->GetId() &&
            (contract.Status == CONTRACT_STATUS_OFFER || contract.Status == CONTRACT_STATUS_DECLINED) &&
            contract.GetAverageSalary(false) >= offer)
            return trText("Yes");
    return trText("NO");
}

QString getOfferSheetCompensationText(const CLeague* league, const Contract* contract)
{
    if (!league) {
        traceMissing("Offer Sheet Compensation - League -> NULL ");
        return QString();
    }
    const int32_t average = contract ? contract->GetAverageSalary(false) : 0;
    const int year = contracts::today().year();
    // Brackets are numbered from 1. The tests below run from the highest down and stop at the
    // first one exceeded, so the stored amounts must rise with the number. A salary equal to a
    // bracket falls into the one below.
    const auto bracket = [league](int n) { return league->m_iSalaryAnchors[contracts::kFirstOfferSheetBracket + n - 1]; };
    if (average > bracket(6))
        return trText("The %1, %2 and %3 1st round picks.").arg(year + 1).arg(year + 2).arg(year + 3);
    if (average > bracket(5))
        return trText("The %1 and %2 1st round picks, the %1 2nd round pick and the %1 3rd round pick.")
            .arg(year + 1)
            .arg(year + 2);
    if (average > bracket(4))
        return trText("The %1 1st round pick, the %1 2nd round pick and the %1 3rd round pick.").arg(year + 1);
    if (average > bracket(3))
        return trText("The %1 1st round pick, and the %1 3rd round pick.").arg(year + 1);
    if (average > bracket(2))
        return trText("The %1 2nd round pick.").arg(year + 1);
    if (average > bracket(1))
        return trText("The %1 3rd round pick.").arg(year + 1);
    return trText("No compensation needed.");
}

QString CPlayer::GetOfferSheetCompensationText(const CTeam* team) const
{
    const Contract* sheet = nullptr;
    for (const Contract& contract : LiveContracts())
        if (team && contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == team->GetId() &&
            contract.ChosenOffer && contract.WillSign) {
            // Only a sheet he has chosen and will sign counts. If there is none, the null pointer
            // is read as a salary of 0 by the text function.
            sheet = &contract;
            break;
        }
    return getOfferSheetCompensationText(contracts::leagueOfTeam(team), sheet);
}

int32_t CPlayer::GetTransferValue(const CTeam* buyer, double bonus) const
{
    if (!buyer)
        return 0;
    const double value =
        (GetPerceivedPotential(buyer, nullptr) + GetPerceivedAbility(buyer, nullptr)) * 0.5 + bonus;
    // The fee grows in proportion to the rating within each band and can jump between bands. With
    // good at 1,400,000 and top at 4,500,000, a rating of 7 gives 1,400,000, 8 gives 2,950,000 and
    // 9 gives 4,500,000, while just under 8 gives about 1,573,000.
    const auto fee = [value](const CLeague* league) -> double {
        const double good = league->m_iSalaryAnchors[contracts::kTypicalSalaryGood];
        const double top = league->m_iSalaryAnchors[contracts::kTypicalSalaryTop];
        if (value >= 9.0)
            return std::trunc(top * value / 9.0);
        if (value >= 8.0)
            return std::trunc((top + good) * 0.5 * 0.125 * value);
        if (value >= 7.5)
            return std::trunc((top + good) * 0.25 / 7.5 * value);
        return std::trunc(good / 7.0 * value);
    };
    double own = 0.0;
    if (const CLeague* league = contracts::leagueOfTeam(contracts::organisationOf(*this)))
        own = fee(league);
    else
        traceMissing("Get Transfer Value - Team -> No League 1");
    double theirs = 0.0;
    if (const CLeague* league = contracts::leagueOfTeam(buyer))
        theirs = fee(league);
    else
        traceMissing("Get Transfer Value - Team -> No League 2");
    // The richer of the two leagues sets the price. A side without a league stays at 0, so the
    // other one decides alone.
    return roundMoney(int32_t(std::max(own, theirs)), true);
}
