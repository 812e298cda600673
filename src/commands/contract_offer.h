// The contract offer's rules without a window: the talks of the manager's club with one player, from finding or
// making the offer to its submission, the spin-box ranges, the money box and the five negotiation commands.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QString>
#include <QtCore/QVector>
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

// One row of "TEAM FINANCIAL INFO".
struct OfferMoneyRow
{
    QString caption;
    QString objectName;
    QString value;
    int colour = 0;  // 0 the row's own, 1 red, 2 green
};

// Which negotiation commands are available.
struct OfferActionStates
{
    bool meetDemand = true;
    bool askForResponse = true;
    bool submitOffer = false;
    bool matchOffer = false;
    bool submitOfferSheet = false;
    bool resetChanges = false;
};

// The refresh's outcome for the view: the message box, the command states and the fixed widgets.
struct ContractOfferView
{
    QString message;  // HTML; kept as it was when the refresh leaves the message box unchanged
    bool messageChanged = true;
    int mood = 0;
    bool blocked = false;
    bool matchMode = false;
    OfferActionStates actions;
    bool lengthFixed = false;  // an entry-level length, a junior offer or match mode
    bool twoWayEnabled = true;
    bool twoWayChecked = false;
    bool twoWayForced = false;  // checked and disabled by the refresh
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
constexpr int kOfferSupplementaryRoles = 9;  // teamRoleText 0 ... 8

// The season salary rounded up: to 100 up to 9,999, 500 up to 99,999, 5,000 up to 999,999, else 10,000.
int32_t roundOfferSalary(int32_t value);
// The spin box's single step for the value.
int32_t offerSalaryStep(int32_t value);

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
    bool addFirstYearOnSubmit() const { return m_addFirstYearOnSubmit; }
    bool entryLevelWithFarm() const;
    bool isOfferSheetOffer() const;

    int length() const { return m_length; }
    void setLength(int length);
    int minimumLength() const { return m_minLength; }
    int maximumLength() const { return m_maxLength; }
    int startYear() const;

    // The most the first season's major salary may be.
    int32_t budget() const;
    OfferSalaryRange majorRange(int season) const;
    OfferSalaryRange minorRange(int season) const;
    QVector<OfferMoneyRow> moneyRows() const;
    // What keeps the first season's salary below his demand when the club's money does: the money left, what the
    // club's open offers hold of it and how to offer more. Empty when his demand fits.
    QString salaryCeilingNote() const;

    // The offer's values as the widgets show them.
    ContractOfferTerms termsFromOffer() const;
    // The refresh: the command states, the message box and the closing of a forbidden offer.
    ContractOfferView refresh(bool lengthChanged);

    // The five commands. Meet Demand gives the terms of his demand (clamped to the ranges) and whether it exceeds
    // the budget; Ask For Response writes the terms into the offer and takes his answer; Submit Offer submits or
    // signs; the offer-sheet question's text; Match Offer takes over another club's accepted offer sheet.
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
    QString offerSheetQuestion() const;
    bool matchOfferSheet();
    // Leaving the screen: an offer that counts as accepted but never got a salary is closed.
    void leave();

private:
    ContractOfferTalks() = default;
    void writeTerms(const ContractOfferTerms& terms);
    void findOfferSheet();
    int32_t firstSeasonSalary() const;
    bool overseas() const;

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
    QString m_message;
};
