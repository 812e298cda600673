// Where a player's contracts come from: a contract with his organisation, a club's open offer, a generated
// running contract for a new player, the small upkeep of his contract list, and the releases of a folding league.
#include "world/players/player.h"
#include "world/club_members.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/number_text.h"
#include "world/players/player_contract_support.h"
#include "world/stat_lines.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

void trace(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text));
}

// A draw in [0, 1).
double drawUnit()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

// His season lines (goalie lines for a goalie) whose team now plays in the league.
int seasonLinesInLeague(const CPlayer& player, int32_t leagueId)
{
    // Lines are counted, not distinct seasons, so two lines of one season count as two. A line
    // whose team is no longer found adds nothing.
    int count = 0;
    const auto visit = [&](int32_t teamId) {
        const CTeam* team = CTeam::get(teamId);
        if (team && team->GetLeagueId() == leagueId)
            ++count;
    };
    if (player.Position == POSITION_GOALIE) {
        for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
            if (line)
                visit(line->teamId);
    } else {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line)
                visit(line->teamId);
    }
    return count;
}

// Column 0 takes the major salary and column 1 the minor one. The loop stops at the shorter of
// years and kSlotCount; zero years writes nothing, and slots past the end keep what they held.
void fillSalaries(Contract& contract, int years, int32_t major, int32_t minor)
{
    for (int slot = 0; slot < years && slot < Contract::kSlotCount; ++slot) {
        contract.SetSalary(slot, 0, major);
        contract.SetSalary(slot, 1, minor);
    }
}

}  // namespace

// Ends the running contract, appends a new one, fills it as an offer and at the end makes it
// current. Without an organisation it returns before touching the list. A years argument of 0 asks
// the method to choose the length.
void CPlayer::CreateNewContract(bool professional, uint16_t years, bool noEntryLevel, bool atLeastOneYear,
                                bool entryTerms)
{
    CTeam* organisation = contracts::organisationOf(*this);
    if (!organisation)
        return;
    CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    const CTeam* playsFor = contracts::clubOf(*this);

    // Created before the list is changed and destroyed on return, so its lifetime spans the ending
    // of the old contract and the filling of the new one.
    const ContractClubsKept kept(*this);
    if (Contract* current = GetContract(false, false)) {
        current->Status = CONTRACT_STATUS_ENDED;
        current->EndDate = contracts::today();
    }
    AddContract();
    // The new contract is addressed by index, and the reference is taken again after
    // SetContractDemand, because a reference into the list does not survive a change that moves
    // its elements.
    const int index = Contracts.size() - 1;
    {
        Contract& c = Contracts[index];
        c.Status = CONTRACT_STATUS_OFFER;
        c.TerminationLeague = -1;
        c.TeamStanding = professional && playsFor ? playsFor->GetPromisedTeamRole(id) : 2;
        // SetContractDemand finds the club, and through it the league and rules, from TeamId, so
        // this must be set before that call.
        c.TeamId = FranchiseId;
        c.CreatedDate = contracts::today();
        c.MajorRole = organisation->ChoosePrimaryRole(this);
        c.SupplementaryRole = organisation->ChooseSecondaryRole(this);
    }

    if (professional && league && league->m_iLeagueType == LEAGUE_SENIOR) {
        // A third season line in the league already makes him a standard signing; two or fewer
        // still allow entry level.
        const bool entryLevel = seasonLinesInLeague(*this, league->GetId()) <= 2 && rules &&
                                rules->EntryLevelContracts && !noEntryLevel;
        // The type comes first because SetContractDemand reads it for the entry-level limits and
        // the clause wishes. Passing true for ownScaleOnly also skips its refusal of leagues too
        // weak for him.
        Contracts[index].Type = entryLevel ? CONTRACT_TYPE_ENTRY_LEVEL : CONTRACT_TYPE_STANDARD;
        SetContractDemand(index, true, entryTerms);
        Contract& c = Contracts[index];
        int y = years;
        if (y == 0) {
            y = c.DemandedYears;
            if (rules && rules->EntryLevelContracts) {
                y = 3;
                const int age = GetAge();
                // The loop has no break, so the last row whose age limit covers him wins. With
                // rows 24:1, 23:2 and 21:3, a player of 22 matches the first two and gets 2 years;
                // with no match he keeps 3.
                for (uint16_t row = 0; row < rules->EntryLevelRows; ++row)
                    if (rules->GetEntryLevelValue(row, 0) >= age)
                        y = rules->GetEntryLevelValue(row, 1);
            }
            // The club's limit shortens a chosen length only; a length given by the caller skips
            // this step.
            y = std::min<int>(y, organisation->GetMaxContractLength(this, !atLeastOneYear, false));
        }
        if (atLeastOneYear && y == 0)
            y = 1;
        int32_t salary = c.Demand;
        // An EntryLevelMax of 0 means no limit here, so it must not be taken as a cap that would
        // cut the salary to nothing.
        if (c.Type == CONTRACT_TYPE_ENTRY_LEVEL && rules && rules->EntryLevelMax > 0)
            salary = std::min(salary, rules->EntryLevelMax);
        fillSalaries(c, y, salary, salary);
        if (rules && rules->MinorOption && GetAge() < rules->MinorOptionMaxAge &&
            (rules->OptionFlag4 || !league->IsPlayerForeigner(this, organisation)))
            c.TwoWayOffered = true;
    } else {
        // This branch also serves a non-professional signing in a senior league and a club without
        // a league, so both league and rules may be null here.
        Contract& c = Contracts[index];
        c.Type = CONTRACT_TYPE_JUNIOR;
        int y = 0;
        // Where the league has a real age limit the club's maximum length decides and the years
        // argument is ignored. Otherwise the given years count, or a draw from 1 up.
        if (rules && rules->MaximumAge < 99)
            y = organisation->GetMaxContractLength(this, !atLeastOneYear, false);
        else
            y = years != 0 ? years : int(g_Random.randScaled(4.0) + 1.0);
        if (atLeastOneYear && y == 0)
            y = 1;
        y = std::min(y, 9);
        const int32_t salary = league && league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000;
        fillSalaries(c, y, salary, salary);
    }
    // Overwrites whatever status SetContractDemand left, a refusal included, so the contract runs
    // in every case that gets this far.
    Contracts[index].Status = CONTRACT_STATUS_CURRENT;
}

// Appends an open offer from the club and lets SetContractDemand fill in what he asks. The status
// stays an offer, or declined if he refuses, and callers find the new entry at the end of the
// list.
void CPlayer::SetNewContractOfferIni(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    if (!team) {
        trace("SetNewContractOfferIni - Team -> NULL ");
        return;
    }
    const ContractClubsKept kept(*this);
    AddContract();
    const int index = Contracts.size() - 1;
    Contract& c = Contracts[index];
    c.Status = CONTRACT_STATUS_OFFER;
    // ReduceContractDemand and the bridge rules read this flag to treat his own club's offer
    // differently.
    c.OwnOrganisation = teamId == FranchiseId;
    c.TeamId = teamId;
    c.Type = GetContractNextTyp(team->GetLeagueId());
    c.SetSalary(0, 0, 0);
    SetContractDemand(index, false, false);
}

void CPlayer::GenerateFictionalContract(CTeam* team)
{
    CLeague* league = contracts::leagueOfTeam(team);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!league || !rules) {
        trace("GenerateFictionalContract: League -> NULL");
        return;
    }
    const ContractClubsKept kept(*this);
    const int before = Contracts.size();
    SetNewContractOfferIni(team->id);
    // SetNewContractOfferIni returns without appending when the team is not found; the size check
    // keeps the code below from overwriting an older contract.
    if (Contracts.size() <= before)
        return;
    const int index = Contracts.size() - 1;

    const int32_t value = CalculateSalaryValue(league, team, true, true, true);
    Contracts[index].Demand = value;
    // The salary lands a quarter above or a quarter below the value, with even odds and nothing
    // between: 1,000,000 gives 1,250,000 or 750,000. The sum is held in 64 bits so a large value
    // cannot overflow.
    const int32_t spread = int32_t(double(value) * 0.25);
    int64_t salary = drawUnit() < 0.5 ? int64_t(value) + spread : int64_t(value) - spread;
    const bool entry = rules->EntryLevelContracts && int(GetAge()) <= rules->MinimumAge + 3;
    // The order settles conflicts: the floors come after the level 4 ceiling and win over it, and
    // the entry-level maximum further down wins over the floors.
    salary = std::min<int64_t>(salary, contracts::salaryLevel(*league, 4));
    salary = std::max<int64_t>(salary, contracts::salaryLevel(*league, 1));
    salary = std::max<int64_t>(salary, rules->MinimumSalary);
    Contract& c = Contracts[index];
    if (entry) {
        c.Type = CONTRACT_TYPE_ENTRY_LEVEL;
        if (rules->EntryLevelMax > 0)
            salary = std::min<int64_t>(salary, rules->EntryLevelMax);
    } else {
        c.Type = CONTRACT_TYPE_STANDARD;
    }
    const int32_t level3 = contracts::salaryLevel(*league, 3);
    const int32_t level4 = contracts::salaryLevel(*league, 4);
    const double u = drawUnit();
    // Better paid players can get longer deals: 1 to 3 years below level 3, 1 to 5 below level 4,
    // 1 to 8 from there. A draw of 0.9 gives 3, 5 or 8.
    int y = salary < level3 ? int(3.0 * u + 1.0) : (salary < level4 ? int(5.0 * u + 1.0) : int(8.0 * u + 1.0));
    y = std::min<int>(y, rules->MaxContractYearsOwn);
    const int age = GetAge();
    // The contract may not run past the maximum age. With a limit of 21, a player of 19 who drew 5
    // years gets 2; one already at 21 gets 1 year and a birth date one year later.
    if (age + y > rules->MaximumAge) {
        if (rules->MaximumAge - age > 0) {
            y = rules->MaximumAge - age;
        } else {
            y = 1;
            birthDate = birthDate.addYears(1);
        }
    }
    int64_t minor = salary;
    // Our rule book keeps no minor-salary percentage or cap: a young player's minor salary is a tenth.
    if (salary < level3 && GetAge() < 25)
        minor = int64_t(double(salary) * 0.1);
    int32_t major = roundMoney(int32_t(salary), true);
    int32_t minorRounded = roundMoney(int32_t(minor), true);
    // Holds the minor salary at or below the major one after both have been rounded separately.
    minorRounded = std::min(minorRounded, major);
    if (league->m_iLeagueType != LEAGUE_SENIOR)
        major = minorRounded = 3000;
    fillSalaries(c, y, major, minorRounded);
    c.Status = CONTRACT_STATUS_CURRENT;
    c.TeamId = team->id;
    c.TerminationLeague = -1;
    c.NoTradeClause = c.NoMovementClause = false;
    c.TeamStanding = 2;
    // With a RestrictedAge of 27, a player of 24 stays restricted after 3 years (27 is not above
    // 27) but is unrestricted after 4. Leagues without restricted free agents leave the flag as it
    // was.
    if (rules->RestrictedFas)
        UnrestrictedAtEnd = int(GetAge()) + y > int(rules->RestrictedAge);
}

// Closes the first current contract as history and appends a duplicate that carries on as the
// current one.
void CPlayer::CopyContract()
{
    const ContractClubsKept kept(*this);
    for (int i = 0; i < Contracts.size(); ++i) {
        if (Contracts.at(i).Status != CONTRACT_STATUS_CURRENT)
            continue;
        // Copied before the original is marked ended, so the duplicate keeps the current status
        // and the chosen flag.
        Contract copy = Contracts.at(i);
        copy.Index = Contracts.size();
        Contracts[i].Status = CONTRACT_STATUS_ENDED;
        Contracts[i].ChosenOffer = false;
        AppendContract(copy);
        // Leaving at once matters: the appended copy is itself current, so a continued loop would
        // reach it and copy again without end.
        return;
    }
    trace("CopyContract -> No contract found");
}

// Moves the running contract to another club while the ended original keeps the old club and date.
// The early check avoids the trace CopyContract writes when there is nothing to copy.
void CPlayer::CarryContractTo(int32_t teamId, const QDate& date)
{
    if (!GetContract(false, false))
        return;
    const ContractClubsKept kept(*this);
    CopyContract();
    // Looked up again because the contract to change is now the appended copy.
    if (Contract* current = GetContract(false, false)) {
        current->TeamId = teamId;
        current->CreatedDate = date;
    }
}

void CPlayer::WithdrawContractOffers()
{
    for (Contract& c : Contracts) {
        if (c.Status != CONTRACT_STATUS_OFFER)
            continue;
        CTeam* team = CTeam::get(c.TeamId);
        if (!team)
            continue;
        c.Status = CONTRACT_STATUS_WITHDRAWN;
        // Takes the first-year major salary back out of the club's sum of offered money. The
        // status set just before keeps a second call from subtracting it again.
        team->offeredMoneySum -= c.GetSalary(0, 0);
    }
}

void CPlayer::ClearChosenOffers()
{
    // SetContractDemand then no longer copies its terms from a chosen offer.
    for (Contract& c : Contracts)
        c.ChosenOffer = false;
}

void CPlayer::ClearContracts()
{
    // Drops the history too and leaves the clubs' offeredMoneySum alone, unlike
    // WithdrawContractOffers.
    Contracts.clear();
}

namespace {

// The organisation leaves a player of a folding league behind: no lines, roster place or trade offers.
void leaveFoldingClub(CPlayer& player, CTeam& organisation)
{
    player.Dressed = false;
    player.RemoveFromFranchiseRoster();
    player.CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has left the %2.")
                                 .arg(player.GetFullName(), organisation.GetFullName()));
    organisation.RemoveFromLines(player.id);
    organisation.RemoveCaptain(player.id);
}

}  // namespace

void CPlayer::ReleaseForFoldedLeague1925(QList<QPair<int32_t, int32_t>>& dispersal)
{
    CTeam* organisation = contracts::organisationOf(*this);
    if (!organisation)
        return;
    constexpr int32_t kRightsLeague = 0;
    // A player in his last year with nothing found by the second lookup, or one whose rights
    // belong to an existing team, is released the normal way and skips the dispersal list.
    if ((GetContractYearsLeft(true) == 1 && !GetContract(true, false)) ||
        CTeam::get(GetLeagueRightsTeam(kRightsLeague))) {
        organisation->ReleasePlayer(this, false);
        // Only rights held by nobody become released; a club that holds them keeps them.
        if (GetLeagueRightsTeam(kRightsLeague) == RIGHTS_NOBODY)
            SetLeagueRightsTeam(kRightsLeague, RIGHTS_RELEASED);
        return;
    }
    const QString key = organisation->GetAbbreviationKey();
    if (key == QLatin1String("VCS"))
        dispersal.append({id, 1});
    else if (key == QLatin1String("RGC"))
        dispersal.append({id, 2});
    leaveFoldingClub(*this, *organisation);
}

// Sets league rights or adds to the dispersal list, but leaves his club, lines and contracts as
// they are.
void CPlayer::ReleaseForFoldedLeague1978(QList<QPair<int32_t, int32_t>>& dispersal)
{
    constexpr int32_t kRightsLeague = 0;
    const int born = birthDate.year();
    if (born == 1959 || born == 1960 || CTeam::get(GetLeagueRightsTeam(kRightsLeague)))
        return;
    if (RosterStatus == 3) {
        SetLeagueRightsTeam(kRightsLeague, RIGHTS_RELEASED);
        return;
    }
    const CTeam* organisation = contracts::organisationOf(*this);
    if (!organisation)
        return;
    const QString key = organisation->GetAbbreviationKey();
    int32_t tag = 0;
    if (key == QLatin1String("EMO"))
        tag = 1;
    else if (key == QLatin1String("WNW"))
        tag = 2;
    else if (key == QLatin1String("NEN"))
        tag = 3;
    else if (key == QLatin1String("QUE"))
        tag = 4;
    else if (key == QLatin1String("IND") || key == QLatin1String("CIN") || key == QLatin1String("OTO")) {
        // Drawn only for these three clubs. A draw of 60 gives IND 1, CIN 3 and OTO 4; a draw of
        // 20 gives 1, 2 and 3.
        const int t = int(g_Random.randScaled(100.0) + 1.0);
        if (key == QLatin1String("IND"))
            tag = t > 75 ? 2 : 1;
        else if (key == QLatin1String("CIN"))
            tag = t <= 50 ? 2 : 3;
        else
            tag = t > 25 ? 4 : 3;
    }
    // Players of clubs not named above keep tag 0 and are not listed.
    if (tag != 0)
        dispersal.append({id, tag});
}
