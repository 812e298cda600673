// The decisions a letter asks of the manager and the answers he can give, as letters store them (a letter's action)
// and its answer links carry them ("pmanswer#<letter>/<answer>").
#pragma once

#include <cstdint>

// A letter's decision kind, stored as its action in the saved inbox. An action of 0 or more names the trade offer
// slot the letter is about instead.
enum class InboxAnswerKind : int32_t {
    None = -1,                   // nothing to decide
    OfferSheetReceived = -4,     // match another club's offer sheet or not
    JobOffer = -5,               // another club offers the manager a job
    OfferDeclined = -6,          // a player turned the contract offer down: negotiate again
    ScoutingDone = -7,           // a scout is free for a new job
    CompensationDue = -8,        // an offer sheet not matched: pay the compensation or withdraw
    StaffExtensionRequest = -9,  // a staff member asks for a new contract
    ManagerExtensionOffer = -10, // the club offers the manager a new contract
    NationalTeamOffer = -11,     // a national team offers the manager its bench
    HofNomination = -12,         // nominate a player for the Hall of Fame
    HofVote = -13,               // vote in the Hall of Fame ballot
    AssignNumbers = -14,         // players without a jersey number
    NumberRequests = -15,        // players who ask for another number
};

// The value a letter stores for the kind.
constexpr int32_t letterAction(InboxAnswerKind kind)
{
    return int32_t(kind);
}

// A letter's action as a decision kind; a trade offer slot (0 or more) is no kind of these.
constexpr bool isTradeOfferAction(int32_t action)
{
    return action >= 0;
}
constexpr InboxAnswerKind inboxAnswerKind(int32_t action)
{
    return action >= 0 ? InboxAnswerKind::None : InboxAnswerKind(action);
}

// The manager's answer, the number its link carries.
enum class InboxAnswerCode : int32_t {
    CriticizePublicly = 0,
    CriticizeInternally = 1,
    IgnoreIncident = 2,
    CompleteTrade = 3,
    FinalizeOffer = 4,           // a transfer
    RejectTrade = 5,
    DiscussTrade = 6,
    MatchOfferSheet = 7,
    DontMatchOfferSheet = 8,
    PayCompensation = 9,
    WithdrawOfferSheet = 10,
    NegotiateJobOffer = 11,
    RejectJobOffer = 12,
    NegotiateExtension = 13,     // the club's new contract for the manager
    RejectExtension = 14,
    NegotiateStaffContract = 15,
    RejectStaffContract = 16,
    NegotiateAgain = 17,         // the player who turned the offer down
    AssignScoutingJob = 18,
    AcceptNationalTeam = 19,
    RejectNationalTeam = 20,
    NominatePlayer = 21,
    SubmitVote = 22,
    AssignNumbers = 23,
    ReviewNumberChanges = 24,
};
constexpr int kInboxAnswerCodeCount = 25;

constexpr int32_t answerNumber(InboxAnswerCode code)
{
    return int32_t(code);
}
// The answer a link's number names; false for a number of no answer.
constexpr bool inboxAnswerCode(int32_t number, InboxAnswerCode& code)
{
    if (number < 0 || number >= kInboxAnswerCodeCount)
        return false;
    code = InboxAnswerCode(number);
    return true;
}
