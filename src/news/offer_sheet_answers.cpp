// The manager's answers to the offer-sheet letters: match or let go as the rights holder, pay or withdraw as the
// signing club.
#include "news/offer_sheet_letters.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// The accepted offer sheet of the player: from another club than the holder (the holder's view), or from the
// club itself (the signing club's view).
Contract* acceptedSheet(CPlayer& player, const CTeam& club, bool fromClub)
{
    for (Contract& c : player.Contracts)
        if (c.Status == CONTRACT_STATUS_OFFER && c.WillSign && c.OfferSheet && (c.TeamId == club.id) == fromClub)
            return &c;
    return nullptr;
}

// The player's lasting reaction to a matched offer sheet (a happiness event and its days).
constexpr uint16_t kOfferSheetMatchedEvent = 15;
constexpr int32_t kOfferSheetMatchedDays = 9999;

void trace(const char* text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(text));
}

}  // namespace

void MatchOfferSheetAndTell(CTeam* holder, CPlayer* player, Contract* offer)
{
    if (!holder || !player || !offer) {
        trace("MatchOfferSheetAndTell - club, player or offer -> NULL");
        return;
    }
    PostOfferSheetMatchedNews(player, offer);
    holder->match_offer_sheet(player, offer);
    player->AddHappinessModifier(kOfferSheetMatchedEvent, kOfferSheetMatchedDays);
}

bool AnswerOfferSheetLetter(InboxAnswerCode code, int32_t playerId, CTeam* managerTeam)
{
    CPlayer* player = CPlayer::get(playerId);
    if (!player || !managerTeam) {
        trace("AnswerOfferSheetLetter - player or club -> NULL");
        return false;
    }
    const bool holderAnswers =
        code == InboxAnswerCode::MatchOfferSheet || code == InboxAnswerCode::DontMatchOfferSheet;
    if (holderAnswers && player->GetLeagueRightsTeam(managerTeam->GetLeagueId()) != managerTeam->id)
        return false;
    Contract* sheet = acceptedSheet(*player, *managerTeam, !holderAnswers);
    if (!sheet) {
        trace("AnswerOfferSheetLetter - no accepted offer sheet");
        return false;
    }
    CTeam* offering = CTeam::get(sheet->TeamId);
    switch (code) {
    case InboxAnswerCode::MatchOfferSheet:
        MatchOfferSheetAndTell(managerTeam, player, sheet);
        break;
    case InboxAnswerCode::DontMatchOfferSheet:
    case InboxAnswerCode::PayCompensation: {
        if (!offering)
            return false;
        const CLeague* league = CLeague::get(offering->GetLeagueId());
        offering->PayOfferSheetCompensation(player->GetId());
        PostOfferSheetNotMatchedNews(player, sheet);
        player->SignWithTeam(sheet, false, false);
        if (league && league->IsPlayerForeigner(player, offering))
            ++offering->foreignerCount;
        break;
    }
    case InboxAnswerCode::WithdrawOfferSheet:
        managerTeam->offeredMoneySum -= std::max<int32_t>(0, sheet->GetSalary(sheet->CurrentSeason, 0));
        sheet->Status = CONTRACT_STATUS_WITHDRAWN;
        sheet->WillSign = false;
        sheet->OfferSheet = false;
        break;
    default:
        return false;
    }
    player->AwaitingAnswer = false;
    return true;
}
