// The contract talks of the manager's club with one player, from finding or making the offer to its submission: the
// offer's terms and salary ranges, the negotiation's steps the contract commands carry out, breaking off and
// leaving. What the contract offer screen shows of them (the money box, the message box, the command states) is its
// rules' (app/contracts/contract_offer_view.h).
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <memory>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Contract;
class LeagueRules;

constexpr int kOfferSeasonSlots = 14;
constexpr int32_t kOfferSalaryCeiling = 20000000;

// What the offer box holds: the widgets' values the commands read and write.
struct ContractOfferTerms
{
    int length = 1;
    std::array<int32_t, kOfferSeasonSlots> major{};  // season k at index k - 1; below 1: no salary
    std::array<int32_t, kOfferSeasonSlots> minor{};
    bool twoWay = false;
    bool minorOption = false;
    bool noTrade = false;
    bool noMovement = false;
    int role = 0;
    int supplementaryRole = 0;
    int terminationLeague = -1;
};

struct OfferSalaryRange
{
    int32_t minimum = 1000;
    int32_t maximum = kOfferSalaryCeiling;
};

// The offer's answer to "Submit Offer".
enum class OfferSubmitResult {
    Nothing,       // no offer, or talks broken off
    NextContract,  // an offer to a player of the own organisation, signed to start next season
    Signed,        // signed with the club at once
    Submitted,     // waiting for his decision on his day
    Declined       // decided at once, for another club or nobody
};

// The roles of the "RoleCombo", in its order (player type codes).
constexpr std::array<int, 15> kOfferRoleCodes = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};

class ContractOfferTalks
{
public:
    // Opens the talks of the human manager's club with the player: the club's open or broken-off offer is resumed,
    // else a new offer with his demand is appended to his contracts (refused at once when the club released him
    // fewer than 120 days ago, not on 30 June; or when his junior preference does not fit the league, by a draw).
    // Null, with the reason in error, for a player, manager, club, league or rules that cannot be found.
    static std::unique_ptr<ContractOfferTalks> open(int32_t playerId, bool firstEntry, QString* error);

    CPlayer* player() const { return m_player; }
    CTeam* team() const { return m_team; }
    CLeague* league() const { return m_league; }
    const LeagueRules* rules() const { return m_rules; }
    CLeague* farmLeague() const { return m_farmLeague; }
    const LeagueRules* farmRules() const { return m_farmRules; }
    // The offer is one of the player's contracts; the list may grow, so it is looked up each time.
    Contract* offer() const;
    int offerIndex() const { return m_offerIndex; }
    Contract* offerSheet() const;
    bool existingOffer() const { return m_existing; }
    // The talks opened on an offer the club has submitted and he has still to decide on: it stands as submitted,
    // and nothing is asked, met or submitted over it.
    bool submittedAtOpen() const { return m_submittedAtOpen; }
    bool firstEntry() const { return m_firstEntry; }
    bool ownOrganisation() const;
    bool matchMode() const { return m_offerSheetIndex >= 0; }
    bool blocked() const { return m_blocked; }
    // He accepted the terms last asked about (the offer may since have been written again).
    bool accepted() const { return m_accepted; }
    // The club is on another continent than both his nations (in the real world only).
    bool overseas() const;
    bool addFirstYearOnSubmit() const { return m_addFirstYearOnSubmit; }
    bool entryLevelWithFarm() const;
    bool isOfferSheetOffer() const;
    // Looks for another club's accepted offer sheet in the club's league that the club, holding his rights, may
    // match: the match of an offer sheet (matchMode) while there is one.
    void findOfferSheet();

    int length() const { return m_length; }
    void setLength(int length);
    int minimumLength() const { return m_minLength; }
    int maximumLength() const { return m_maxLength; }

    // The most the first season's major salary may be.
    int32_t budget() const;
    OfferSalaryRange majorRange(int season) const;
    OfferSalaryRange minorRange(int season) const;

    // The offer's values as the widgets show them (the other club's sheet in the match of an offer sheet).
    ContractOfferTerms termsFromOffer() const;

    // The negotiation's steps, which the contract commands (commands/contract_commands.h) carry out. Meet Demand
    // gives the terms of his demand (clamped to the ranges) and whether it exceeds the budget; Ask For Response
    // writes the terms into the offer and takes his answer; Submit Offer submits or signs; Match Offer takes over
    // another club's accepted offer sheet.
    struct Demand
    {
        ContractOfferTerms terms;
        bool overBudget = false;
    };
    Demand meetDemand() const;
    // Why he cannot be asked now (no open offer, the match of an offer sheet, he does not talk to the club), or
    // why nothing can be submitted (no offer, a closed one, terms he has not accepted); empty when the command may
    // run. The commands check these first and do nothing on a reason.
    QString askRefusal() const;
    QString submitRefusal() const;
    bool askForResponse(const ContractOfferTerms& terms);
    OfferSubmitResult submit(const ContractOfferTerms& terms);
    // What the manager is told after Submit Offer: submitted with the day of his answer, signed, signed as the
    // renewal that starts next season, or turned down; empty for a submit that did nothing.
    QString submittedText(OfferSubmitResult result) const;
    bool matchOfferSheet();
    // Leaving the screen: an offer that counts as accepted but never got a salary is closed.
    void leave();
    // The talks cannot go on (a rule forbids the offer: the protected list or the contract maximum is full, he
    // will not go overseas, his age, another club's rights): they are blocked and the offer is withdrawn.
    void breakOff();

private:
    ContractOfferTalks() = default;
    void writeTerms(const ContractOfferTerms& terms);
    int32_t firstSeasonSalary() const;

    CPlayer* m_player = nullptr;
    int32_t m_playerId = -1;
    CPersonal* m_manager = nullptr;
    CTeam* m_team = nullptr;
    CLeague* m_league = nullptr;
    const LeagueRules* m_rules = nullptr;
    CLeague* m_farmLeague = nullptr;
    const LeagueRules* m_farmRules = nullptr;
    int m_offerIndex = -1;
    int m_offerSheetIndex = -1;
    bool m_existing = false;
    bool m_submittedAtOpen = false;
    bool m_firstEntry = true;
    bool m_blocked = false;
    bool m_addFirstYearOnSubmit = true;
    bool m_accepted = false;
    int m_length = 1;
    int m_minLength = 1;
    int m_maxLength = 1;
};
