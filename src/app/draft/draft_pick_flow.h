// The draft screen's picks and draft actions without a window: the manager's pick (its checks, question and
// record by kind of draft), the single actions, the long runs, the 1967 pause and the one end of every draft.
#pragma once

#include "app/draft/draft_board.h"

#include <QtCore/QString>
#include <functional>

class CLeague;
class CPlayer;
class CTeam;

// What the screen does after an action.
struct DraftActionResult
{
    bool changed = false;  // something moved: refresh with the sort kept
    bool ended = false;    // the draft was concluded by this action
    QString message;       // an "Attention!" text to show
    int question = -1;     // a question to ask (9, 12, 16)
    int rosterLimitTeam = -1;  // the roster-limit dialog for answer 15 and this club
};

// The screen's own state the actions read and change.
struct DraftFlowState
{
    int32_t leagueId = -1;
    int32_t draftId = -1;
    bool protectionDone = false;
    // Called with the maximum when a long run starts, then with each step, then with -1 when it closes.
    std::function<void(int max)> openProgress;
    std::function<void(int step)> updateProgress;
    std::function<void()> closeProgress;
};

// "Pick %1": whether the manager may pick the player now (his club on the clock, the player in the pool of a
// draft running today). The context menu offers the entry only then.
bool canOfferPick(const DraftBoardContext& context, const CPlayer* player);
// The position a round of an expansion draft asks for; empty when any player may be taken (always in the other
// kinds of draft). Position 0 goalie, 1-2 defence, 3-5 forward.
QString draftPositionRefusal(const Draft& draft, int position);
// DraftPlayerSlot: the reserve-list room, the position window, an expansion pick off a club of the league whose
// career an injury ended (refused), then question 12 (initial draft) or 9.
DraftActionResult checkHumanPick(const DraftFlowState& state, const CPlayer* player);
// The contract of a pick in a draft whose players join with a contract (an initial draft): the salary his worth in
// the league for the picking club on entry terms, rounded up; then, first rule that holds: 22 or younger 3 seasons
// with a minor-league salary of the rules' minimum x 22/37; seen below 7.0 by the club he played for 3 seasons at
// the minimum x 0.2; a demanded length that length; else a drawn length (drawnContractDraftLength). The last two
// pay the salary in the minors too. Minor salaries are truncated.
struct ContractDraftTerms
{
    int32_t salary = 0;
    int seasons = 1;
    int32_t minorSalary = 0;
};
ContractDraftTerms contractDraftTerms(const CPlayer& player, const CLeague* league, const CTeam* pickingTeam,
                                      const CTeam* formerTeam);

// FinalizePick after Yes: the manager's club takes the player, the draft advances, a draft over ends. A pick that is
// no longer open (another slot, the player gone) does nothing. An initial draft's pick gets the contract terms
// above, and the demanded length is cleared.
DraftActionResult finalizeHumanPick(DraftFlowState& state, CPlayer* player);

DraftActionResult nextPick(DraftFlowState& state);
DraftActionResult forfeitPick(DraftFlowState& state);
// Refused with a message, keeping the pick, when no listed player is left in the pool.
DraftActionResult useDraftList(DraftFlowState& state);
DraftActionResult clearDraftList(DraftFlowState& state);
DraftActionResult pickUntilHuman(DraftFlowState& state);
DraftActionResult finishRoundWithDraftList(DraftFlowState& state);
DraftActionResult cpuFinishDraft(DraftFlowState& state);
// "Stop Picking": question 16 first (stopPickingQuestion), then the computer finishes with the manager's picks passed.
DraftActionResult stopPickingQuestion(const DraftFlowState& state);
DraftActionResult stopPicking(DraftFlowState& state);

// Between the draft day's picks the computer answers the open trade offers of the draft's league: the manager's
// proposals (status 4) at once, and the other clubs' proposals (status 1) to partners other than the manager's
// club. Offers naming a club that is gone are left.
void checkDraftTradeOffers(const DraftFlowState& state);

// The 1967 pause holds before a pick of the long runs.
bool draftPauseForProtection(const DraftFlowState& state);
