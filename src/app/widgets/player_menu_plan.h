// The player context menu without widgets: which items the human manager is offered for a player, in which order,
// and which of them are disabled, decided from the player's situation.
#pragma once

#include "app/widgets/player_actions.h"

#include <QtCore/QString>
#include <QtCore/QVector>

class CPlayer;

struct PlayerMenuEntry
{
    PlayerMenuItem item;
    bool enabled = true;
    int farm = 0;  // ToFarmTeam: which farm team of the organisation (1 to 8)
};

// The player's situation as the menu sees it. "Controlled" means the player plays for the user's team or one of
// its affiliates; "own" that the user's team is his organisation.
struct PlayerMenuFacts
{
    bool playerExists = false;
    bool retired = false;
    // National-team mode: the team on view is a human-run national team and a tournament was passed.
    bool nationalMode = false;
    bool onNationalRoster = false;
    bool nationalRemovalAllowed = false;  // tournament start day, or started and the player injured and unavailable

    bool hasUserTeam = false;
    bool hasTeam = false;
    bool hasFranchise = false;
    bool hasLeague = false;
    bool hasRules = false;
    bool controlled = false;
    bool franchiseIsUserTeam = false;
    bool teamIsUserTeam = false;
    bool userTeamIsParentOfTeam = false;
    bool userTeamIsParentOfFranchise = false;
    bool sameLeagueAsUserTeam = false;
    bool hasUserLeague = false;        // the user's team plays in a league
    bool userLeagueOffseason = false;  // and that league is in its offseason
    bool claimSlotFree = false;        // the user's team has a contract slot beyond its open waiver claims

    bool scoutingByAssistant = false;
    bool commissionerMode = false;
    bool offseason = false;
    bool dressed = false;
    int rosterStatus = 0;  // 0 normal, 1 injury list, 2 waivers, 3 reserve list, 5 national team
    bool onWaivers = false;
    bool onTradingBlock = false;
    bool tryoutContract = false;
    bool goalieByBestPosition = false;
    bool captainSlot[3] = {false, false, false};  // holds captain, first, second assistant of his team
    bool onLoan = false;
    bool injured = false;
    bool waiverTradeRestriction = false;  // restricted, not lifted, with other claiming teams, rules forbid trading it
    bool rulesAllowTrading = false;
    bool rulesAllowTransfers = false;
    bool rulesHaveRosterLimit = false;  // active-roster limit below 99
    bool complianceBuyoutDay = false;   // with a cap, in a top league, and the organisation is the user's team
    bool userTeamHoldsRights = false;   // the user's team holds his rights in its league
    int shopUses = 0;
    bool shopDeadlineOpen = true;       // no trading deadline, or today is on or before it
    bool generalManager = false;        // the manager's job is "GM / Head Coach" or "General Manager"
    bool renewable = false;             // one contract year left, no next contract, extension date reached
    bool canOfferContract = false;
    bool contractLastYear = false;      // his contract runs one more year and none follows it
    bool juniorContract = false;        // his contract is a junior one
    bool tradeClause = false;           // his contract has a no-trade or no-movement clause
    bool tradePossible = false;
    bool transferPossible = false;
    bool pendingOffer = false;
    bool userClaimed = false;
    bool canGoToAffiliate = false;
    QVector<int> farmTeamsOpen;         // the organisation's farm team numbers (1 to 8) other than his team
    bool loanTeamEligible = false;
    bool loanTeamEligibleCountingForeigners = false;  // the same club, not the user's, counting its foreigner limit
    bool franchiseHasFarmTeams = false;
    bool teamHasFarmTeams = false;
    int teamFarmNumber = 0;             // 1 or 2 when his team is the organisation's first or second farm team
};

// The menu's entries in order; empty when no menu is shown (no player, or a retired player in club mode).
QVector<PlayerMenuEntry> planPlayerMenu(const PlayerMenuFacts& facts);
// Adds the rows that place themselves (their `after` another kind), each after its anchor's last entry and at the
// end without one; planPlayerMenu does so with the player actions' table.
void placePlayerActions(QVector<PlayerMenuEntry>& entries, const PlayerMenuFacts& facts,
                        const QVector<PlayerAction>& rows);

// Reads the club-menu facts of the player with the id for the human manager of the index (0xFFFF or an index out
// of the staff list: no manager). The scouting delegation is not recorded and stays off.
PlayerMenuFacts gatherPlayerMenuFacts(int playerId, int managerIndex);

// The first entry of the item, null when the menu does not hold it.
const PlayerMenuEntry* findMenuEntry(const QVector<PlayerMenuEntry>& entries, PlayerMenuItem item);

// The free jersey numbers in groups of ten ("#01 – #09", "#10 – #19" … "#90 – #99"), each with its numbers'
// texts ("#07"): one submenu per group keeps the numbers' menu short enough for any screen. Groups without a free
// number are left out.
struct JerseyNumberGroup
{
    QString label;
    QVector<int> numbers;
};
QVector<JerseyNumberGroup> jerseyNumberGroups(const QVector<int>& freeNumbers);
QString jerseyNumberText(int number);
