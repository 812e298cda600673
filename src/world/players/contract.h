// Contract: one contract of a player with a team (signed, offered or ended), with its stream form.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/person.h"

class CPlayer;
class LeagueRules;
class QDataStream;

// Values of Contract::Status.
enum ContractStatus : uint16_t {
    CONTRACT_STATUS_CURRENT = 0,
    CONTRACT_STATUS_NEXT = 1,  // a signed extension
    CONTRACT_STATUS_ENDED = 2,
    CONTRACT_STATUS_OFFER = 3,
    CONTRACT_STATUS_WITHDRAWN = 4,
    CONTRACT_STATUS_DECLINED = 5,
    CONTRACT_STATUS_TRYOUT_AGREEMENT = 7
};

// Values of Contract::Type.
enum ContractType : uint16_t {
    CONTRACT_TYPE_STANDARD = 0,
    CONTRACT_TYPE_ENTRY_LEVEL = 1,
    CONTRACT_TYPE_JUNIOR = 2,
    CONTRACT_TYPE_TRYOUT = 4,
    CONTRACT_TYPE_RELEASED_TRYOUT = 5  // a tryout contract ended by a release
};

// How many times a contract's club (Contract::TeamId) was set to another club, or a contract made or copied; each
// such change also names its club to the lists of players by the clubs of their contracts (world/club_members.h),
// which are taken again when a change named the club asked for.
inline uint64_t g_contractClubChanges = 0;
void noteContractClubTouched(int32_t clubId);  // world/club_members.cpp

// Held while a player's contract list moves to other room (its growth, its squeeze): the copies the move makes are
// the same contracts at the same places, so they name no club and count no tryout. Named, every contract of a long
// career would touch its club at each growth of his list, and the lists by contract club would be taken again
// from every player the next time one of those clubs is asked for.
class ContractsMoving
{
public:
    ContractsMoving() { ++t_depth; }
    ~ContractsMoving() { --t_depth; }
    ContractsMoving(const ContractsMoving&) = delete;
    ContractsMoving& operator=(const ContractsMoving&) = delete;
    static bool active() { return t_depth > 0; }

private:
    static inline thread_local int t_depth = 0;
};

struct ContractClubNames {
    static void named(int32_t clubId)
    {
        if (!ContractsMoving::active())
            noteContractClubTouched(clubId);
    }
};
using ContractClubIdField = CountedClubId<&g_contractClubChanges, ContractClubNames>;

// Called where a contract of the club becomes an open offer (CONTRACT_STATUS_OFFER) by a change of its status, or
// where a free place of the player list is taken by a record that holds one: what a club's kept answer of having no
// open offer is checked against (world/club_members.cpp), beside the contracts naming the club. A copied or newly made
// offer names its club through its club id, and a contract removed (ContractList::removeAt) opens none: the
// contracts before a player's first live one are ended or withdrawn.
void noteContractOfferOpened(int32_t clubId);

// A contract's status (ContractStatus): it reads and compares as the value it holds, and names the contract's club
// (noteContractOfferOpened) each time it becomes an open offer. A field of a Contract only (it finds the club there).
class ContractStatusField
{
public:
    explicit ContractStatusField(uint16_t value = CONTRACT_STATUS_CURRENT) : m_value(value) {}
    ContractStatusField(const ContractStatusField& other) = default;
    inline ContractStatusField& operator=(uint16_t value);
    ContractStatusField& operator=(const ContractStatusField& other) { return *this = other.m_value; }
    operator uint16_t() const { return m_value; }

private:
    uint16_t m_value;
};
QDataStream& operator>>(QDataStream& in, ContractClubIdField& field);
QDataStream& operator<<(QDataStream& out, const ContractClubIdField& field);

// How many times a contract took the tryout type, or a contract of the tryout type was made or copied: a player's
// walk for his tryout contract over all his contracts (an ended one may take the type again when its tryout slot is
// reused) is kept until this count moves (CPlayer::HasTryoutContract). A contract leaving the type is not counted:
// the kept index is checked against its contract's type before it is given. Contracts are copied on the games'
// threads too: the count is atomic.
inline std::atomic<uint64_t> g_tryoutTypeChanges{0};

// While one is alive on a thread, the tryout contracts made or renewed there are the player's own business
// (CPlayer::AddTryoutContract, CPlayer::RenewTryoutContract): he forgets his own kept answer, so the count above
// stays put and nobody else walks his whole contract history again. Thread-local: the copies the games' threads make
// meanwhile are still counted.
class OwnTryoutChange
{
public:
    OwnTryoutChange() : m_outer(t_active) { t_active = true; }
    ~OwnTryoutChange() { t_active = m_outer; }
    OwnTryoutChange(const OwnTryoutChange&) = delete;
    OwnTryoutChange& operator=(const OwnTryoutChange&) = delete;
    static bool active() { return t_active; }

private:
    bool m_outer;
    static inline thread_local bool t_active = false;
};

// A contract's type (ContractType) that counts in g_tryoutTypeChanges the changes to the tryout type and the copies
// of a tryout; it reads and compares as the value it holds.
class ContractTypeField
{
public:
    ContractTypeField(uint16_t value = CONTRACT_TYPE_STANDARD) : m_value(value) { countTryout(value); }
    ContractTypeField(const ContractTypeField& other) : m_value(other.m_value)
    {
        if (!ContractsMoving::active())
            countTryout(m_value);
    }
    ContractTypeField& operator=(uint16_t value)
    {
        if (value != m_value) {
            countTryout(value);
            m_value = value;
        }
        return *this;
    }
    ContractTypeField& operator=(const ContractTypeField& other) { return *this = other.m_value; }
    operator uint16_t() const { return m_value; }

private:
    static void countTryout(uint16_t value)
    {
        if (value != CONTRACT_TYPE_TRYOUT || OwnTryoutChange::active())
            return;
        if (HeldRecordChanges* held = HeldRecordChanges::current())
            held->countTryout();
        else
            g_tryoutTypeChanges.fetch_add(1, std::memory_order_relaxed);
    }

    uint16_t m_value;
};
QDataStream& operator>>(QDataStream& in, ContractTypeField& field);
QDataStream& operator<<(QDataStream& out, const ContractTypeField& field);

// How many times a contract came to name a league in its termination clause: a clause set to a league, a contract
// naming one copied (not as its list moves to other room) or read. A player none of whose contracts names a league
// has none that names it, whichever becomes his current one, until this count moves (the rights signings keep the
// players they may not sign apart by it). Contracts are copied on the games' threads too: the count is atomic.
inline std::atomic<uint64_t> g_terminationLeagueChanges{0};

// A contract's termination league (-1 for none) that counts in g_terminationLeagueChanges each time it comes to name
// a league; it reads and compares as the value it holds.
class TerminationLeagueField
{
public:
    explicit TerminationLeagueField(int32_t value = -1) : m_value(value) { count(value); }
    TerminationLeagueField(const TerminationLeagueField& other) : m_value(other.m_value)
    {
        if (!ContractsMoving::active())
            count(m_value);
    }
    TerminationLeagueField& operator=(int32_t value)
    {
        if (value != m_value) {
            m_value = value;
            count(value);
        }
        return *this;
    }
    TerminationLeagueField& operator=(const TerminationLeagueField& other) { return *this = other.m_value; }
    operator int32_t() const { return m_value; }

private:
    static void count(int32_t value)
    {
        if (value >= 0)
            g_terminationLeagueChanges.fetch_add(1, std::memory_order_relaxed);
    }

    int32_t m_value;
};

class Contract
{
public:
    static constexpr int kSlotCount = 14;
    // The largest salary table a stored contract may carry (two values per slot).
    static constexpr int kMaxStoredSalaryValues = 2 * kSlotCount;

    Contract();

    // Salary table: slot x 2 + kind (0 major, 1 minor); -1 = no salary. Slots outside the table read -1
    // and are not written.
    int32_t GetSalary(int slot, int kind) const;
    void SetSalary(int slot, int kind, int32_t value);

    // Simple values.
    int32_t GetTeamId() const { return TeamId; }
    uint16_t GetStartSeason() const { return CurrentSeason; }
    bool IsNoTradeTeam(int32_t teamId) const { return NoTradeTeams.contains(teamId); }
    void SetScore(int32_t score);
    uint16_t ReduceRoundsLeft(uint16_t score);

    // Money and length computed from the salary table.
    int32_t GetTotalValue() const;
    int32_t GetRemainingValue() const;
    uint16_t GetLength() const;
    uint16_t GetYearsLeft() const;
    int32_t GetAverageSalary(bool minor) const;
    bool IsFrontLoaded() const;
    int32_t GetSalaryForTeam(int32_t teamId) const;
    // Two-way test with the rules of the contract team's league (null when the team, league or rules are
    // missing): rules that let the contract's own flag decide return TwoWay, else the salaries decide.
    bool IsTwoWayUnder(const LeagueRules* rules) const;
    // The same test with the rules of the contract team's league.
    bool IsTwoWay() const;
    bool HasTwoWaySalaries() const;

    // Fills NoTradeTeams for the player: every other active club of the contract club's league that he
    // dislikes, and by a draw against its market and its fans any club that is not one of his favourites.
    void BuildNoTradeList(const CPlayer& player);

    // Set-up and texts.
    void SetupJuniorContract(int32_t teamId, int years);
    QString GetYearsLeftText(bool withNext, const CPlayer* player) const;
    // (contract_texts.cpp) The type's name ("Standard", "Entry Level", "Junior", "Tryout") with the leagues the
    // contract covers in brackets: the contract club's league and, for an organisation contract or a two-way
    // contract, the leagues of the affiliated clubs; the name alone without club or league.
    QString GetTypeText() const;
    // The name of the league the termination clause names; "None" when it names none (or a league that is gone).
    QString GetLeagueName() const;
    // The minor-league option the contract carries (kept in the two-way-offered flag of the stream).
    bool HasMinorOption() const { return TwoWayOffered; }

    // Stream form; Load returns false when the stream failed or the record is damaged.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    // Laid out by size, not in stream order (the record code gives that): a long career keeps tens of thousands of
    // contracts, and this order leaves no holes between the fields.
    QDate EndDate;
    QList<int32_t> NoTradeTeams;  // team ids
    QDate CreatedDate;
    QVector<int32_t> Salaries;  // {major, minor} per slot
    int32_t DemandedRole;
    int32_t FixedCapHit;
    int32_t LastAnsweredAverage;
    int32_t JuniorTeamId;
    int32_t Index;
    ContractClubIdField TeamId;
    TerminationLeagueField TerminationLeague;
    int32_t DaysUntilAnswer;
    int32_t EntryLevelValue;
    int32_t Demand;
    int32_t Score;
    int32_t PreviousScore;
    int32_t LengthMood;
    int32_t SalaryMood;
    uint16_t DemandedSupplementaryRole;
    uint16_t JuniorReturnAge;
    uint16_t MajorRole;
    uint16_t SupplementaryRole;
    ContractStatusField Status;
    ContractTypeField Type;
    uint16_t SlotCount;
    uint16_t CurrentSeason;
    uint16_t TeamStanding;
    uint16_t RoundsLeft;
    uint16_t DemandedYears;
    bool TwoWay;
    bool TwoWayOffered;
    bool WantsNoTradeClause;
    bool WantsNoMovementClause;
    bool NoTradeClause;
    bool NoMovementClause;
    bool RetirementCapCharge;
    bool LastResponse;
    bool ResponseFlag;
    bool BridgeContract;
    uint8_t RoleComplaint;  // not stored
    uint8_t SupplementaryRoleComplaint;  // not stored
    bool ScreenFlag;
    bool OwnOrganisation;
    bool ChosenOffer;
    bool NewProposal;
    bool WillSign;
    bool TwoWayAcceptable;
    bool OfferSheet;

public:
    // What the contract counts against the cap of the contract team (contract_cap_hit.cpp), for the club that
    // holds the player: with claimTeam the club claiming him off waivers, else the club he plays for.
    // fromSalaries: the fixed cap hit or the average of the season salaries (slots 0-12), less the buried relief
    // with an affiliate; without it the minimum salary of that club's league. keepMinor keeps the full figure
    // while he plays for another club of his organisation's contract. prorate: only the days left of the
    // regular season of a playable league count (perDay: the amount of one day). 0 without team or league.
    double GetCapHit(const CPlayer* player, bool fromSalaries, bool prorate, bool perDay, bool keepMinor,
                     bool claimTeam) const;
    // The two ends of a send-down or a recall, as GetCapHit with real figures counts them wherever the player is:
    // with the contract team on its roster, and buried with one of its affiliates. 0 without team or league.
    double GetCapHitWithClub() const;
    double GetBuriedCapHit() const;
};

// A status becoming an open offer names the club of the contract it is part of.
static_assert(std::is_standard_layout<Contract>::value, "the status finds its contract by its offset");
inline ContractStatusField& ContractStatusField::operator=(uint16_t value)
{
    if (value == CONTRACT_STATUS_OFFER && m_value != CONTRACT_STATUS_OFFER) {
        const Contract* contract =
            reinterpret_cast<const Contract*>(reinterpret_cast<const char*>(this) - offsetof(Contract, Status));
        noteContractOfferOpened(contract->TeamId);
    }
    m_value = value;
    return *this;
}

// The cap hit of the player's current contract as the club routines ask it (real figures or the minimum-salary
// form, counted for the club that holds him); 0 without a contract.
double currentCapHit(const CPlayer& player, bool realFigures);
