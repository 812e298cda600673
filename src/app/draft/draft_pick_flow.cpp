// The draft screen's picks: the manager's pick by kind of draft, the single actions, the long runs with their
// progress and the 1967 pause, each ending a draft that is over through the one end of every draft.
#include "app/draft/draft_pick_flow.h"

#include "ai/trade_offer.h"
#include "app/dialogs/question_texts.h"
#include "commands/draft_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/achievements.h"
#include "sim/draft_runs.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QObject>

namespace {

constexpr int kReserveListAnswer = 15;

QString tr(const char* text)
{
    return QObject::tr(text);
}

// The league whose rules run the draft's picks: the screen's league, else the draft's own.
CLeague* flowLeague(const DraftBoardContext& context)
{
    if (context.league)
        return context.league;
    return context.draft ? CLeague::get(context.draft->GetLeagueIndex()) : nullptr;
}

// A draft that can take an action of the draft day: it runs today.
bool pickingToday(const DraftBoardContext& context)
{
    return context.draft && context.runsToday && flowLeague(context);
}

// Ends a draft that is over, once.
void endIfOver(DraftBoardContext& context, DraftActionResult& result)
{
    if (context.draft && !context.draft->m_bFinished && draftIsOver(*context.draft))
        result.ended = concludeDraft(*context.draft, *flowLeague(context));
}

void openProgress(const DraftFlowState& state, int max)
{
    if (state.openProgress)
        state.openProgress(max);
}

void closeProgress(const DraftFlowState& state)
{
    if (state.closeProgress)
        state.closeProgress();
}

constexpr int kJapaneseDraftAchievement = 34;

// The manager's entry-draft pick of a Japanese player in the first league of a standard game.
void grantJapaneseDraftAchievement(const CLeague& league, const CPlayer& player)
{
    if (!g_GameSettings || !g_GameSettings->achievements_enabled || !g_WorldState || g_WorldState->game_mode != 0 ||
        league.m_iId != 0 || AchievementCount() <= kJapaneseDraftAchievement)
        return;
    const Nation* nation = Nation::get(player.GetNationIndex());
    if (nation && nation->GetName() == QLatin1String("Japan"))
        GrantAchievement(kJapaneseDraftAchievement, QStringLiteral("ACHI_KAZARUNE"));
}

// The manager's expansion pick that takes a player off his club of the league (not only his rights) refuses one
// whose injury has ended his career, as the computer's expansion pick passes him over.
QString expansionInjuryRefusal(const Draft& draft, const CTeam& picking, const CPlayer& player)
{
    if (!draft.m_bExpansionDraft || draft.m_bInitialDraft)
        return QString();
    const CTeam* owner = CTeam::get(player.FranchiseId);
    if (!owner || owner->leagueId != picking.leagueId)
        return QString();
    const InjuryType* injury = player.InjuryId >= 0 ? InjuryType::get(player.InjuryId) : nullptr;
    if (!injury || !injury->flag)
        return QString();
    return tr("%1 cannot be drafted: his career has ended through injury.").arg(player.GetFullName());
}

}  // namespace

void checkDraftTradeOffers(const DraftFlowState& state)
{
    const DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    const CLeague* league = flowLeague(context);
    if (!league)
        return;
    const CTeam* manager = context.managerTeam;
    for (int index = 0; index < g_TradeOfferList.size(); ++index) {
        const TradeOffer* offer = g_TradeOfferList.at(index);
        if (!offer)
            continue;
        const CTeam* proposer = CTeam::get(offer->proposerTeamId);
        CTeam* partner = CTeam::get(offer->partnerTeamId);
        if (!proposer || !partner || proposer->GetLeagueId() != league->m_iId)
            continue;
        const bool ownProposal = manager && proposer == manager && offer->status == TRADE_STATUS_BY_HUMAN;
        const bool otherProposal = proposer != manager && offer->status == TRADE_STATUS_PROPOSED && partner != manager;
        if (ownProposal || otherProposal)
            partner->AnswerTradeOffer(index);
    }
}

bool draftPauseForProtection(const DraftFlowState& state)
{
    const DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    return !state.protectionDone && context.draft && draftProtectionRound(*context.draft) && context.managerTeam &&
           context.managerTeam->workingFlag2;
}

bool canOfferPick(const DraftBoardContext& context, const CPlayer* player)
{
    return pickingToday(context) && player && context.managerTeam && context.onTheClock == context.managerTeam &&
           context.draft->m_lPool.contains(const_cast<CPlayer*>(player));
}

QString draftPositionRefusal(const Draft& draft, int position)
{
    // The position rounds belong to the expansion draft; an entry or initial draft takes any player in any round.
    if (!draft.m_bExpansionDraft || draft.m_bInitialDraft)
        return QString();
    const int r = draft.m_nRound + 1;
    const int g = draft.m_nGoalieRounds;
    const int d = draft.m_nDefenceRounds;
    const int f = draft.m_nForwardRounds;
    const int s = draft.m_nSkaterRounds;
    if (g > 0 && r <= g)
        return position == 0 ? QString() : tr("Please select a Goalie!");
    if (d > 0 && r <= g + d)
        return position == 1 || position == 2 ? QString() : tr("Please select a Defender!");
    if (f > 0 && r <= g + d + f)
        return position >= 3 ? QString() : tr("Please select a forward!");
    if (s > 0 && r <= g + s)
        return position != 0 ? QString() : tr("Please select a Skater!");
    return QString();
}

DraftActionResult checkHumanPick(const DraftFlowState& state, const CPlayer* player)
{
    DraftActionResult result;
    const DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    if (!canOfferPick(context, player))
        return result;
    // Rules without a reserve-list limit (0) leave room for every pick, as they do for the computer's clubs.
    const CLeague* league = flowLeague(context);
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    const bool limited = rules && rules->PlayerProtectedList != 0;
    if (limited && !context.managerTeam->HasProtectedListRoom(1)) {
        result.rosterLimitTeam = context.managerTeam->id;
        return result;
    }
    result.message = draftPositionRefusal(*context.draft, player->GetBestPosition());
    if (result.message.isEmpty())
        result.message = expansionInjuryRefusal(*context.draft, *context.managerTeam, *player);
    if (result.message.isEmpty())
        result.question = context.draft->m_bInitialDraft ? QUESTION_PICK_PLAYER_FOR_YEARS : QUESTION_PICK_PLAYER;
    return result;
}

ContractDraftTerms contractDraftTerms(const CPlayer& player, const CLeague* league, const CTeam* pickingTeam,
                                      const CTeam* formerTeam)
{
    ContractDraftTerms terms;
    terms.salary = roundMoney(player.CalculateSalaryValue(league, pickingTeam, true, false, true), true);
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    const int32_t minimum = rules ? rules->MinimumSalary : 0;
    const CLeague* formerLeague = formerTeam ? CLeague::get(formerTeam->GetLeagueId()) : nullptr;
    if (player.GetAge() <= 22) {
        terms.seasons = 3;
        terms.minorSalary = int32_t(double(minimum) * (22.0 / 37.0));
    } else if (formerTeam && player.GetPerceivedAbility(formerTeam, formerLeague) < 7.0) {
        terms.seasons = 3;
        terms.minorSalary = int32_t(double(minimum) * 0.2);
    } else {
        terms.seasons = player.StoredValueB != 0 ? player.StoredValueB : drawnContractDraftLength(league, terms.salary);
        terms.minorSalary = terms.salary;
    }
    terms.seasons = std::clamp(terms.seasons, 1, Contract::kSlotCount);
    return terms;
}

DraftActionResult finalizeHumanPick(DraftFlowState& state, CPlayer* player)
{
    DraftActionResult result;
    DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    // The question may have stood open while the draft moved on: only the open pick of this player is taken.
    if (!canOfferPick(context, player) || !draftPositionRefusal(*context.draft, player->GetBestPosition()).isEmpty())
        return result;
    Draft& draft = *context.draft;
    result.message = expansionInjuryRefusal(draft, *context.managerTeam, *player);
    if (!result.message.isEmpty())
        return result;
    // The terms read his worth and how the club he played for saw him before he moves.
    ContractDraftTerms terms;
    if (draft.m_bInitialDraft)
        terms = contractDraftTerms(*player, flowLeague(context), context.managerTeam, CTeam::get(player->teamId));
    if (!context.managerTeam->DraftPlayer(&draft, player)) {
        // Nothing recorded: the pick stays open, and he is told why.
        result.message = tr("%1 cannot be drafted by your club: no club of the league holds him.")
                             .arg(player->GetFullName());
        return result;
    }
    if (draft.m_bInitialDraft) {
        // The club has just drafted him (above), which gives him his contract: the terms cannot be refused.
        (void)commands::setDraftPickTerms(*player, terms.seasons, terms.salary, terms.minorSalary);
    } else if (!draft.m_bExpansionDraft) {
        grantJapaneseDraftAchievement(*flowLeague(context), *player);
    }
    if (draft.m_bExpansionDraft && !draft.m_bInitialDraft)
        noteExpansionLoss(draft, expansionLoserOf(*player, draft));
    draft.NextPick(false);
    result.changed = true;
    endIfOver(context, result);
    return result;
}

namespace {

// One action of the draft day: nothing unless the draft runs today. `act` does its part and tells whether the
// pick moves on; then the next club is on the clock and a draft that is over ends.
template <class Act>
DraftActionResult onTheDraftDay(const DraftFlowState& state, Act act)
{
    DraftActionResult result;
    DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    if (!pickingToday(context))
        return result;
    if (act(context, result)) {
        context.draft->NextPick(false);
        result.changed = true;
        endIfOver(context, result);
    }
    return result;
}

CTeam* clubOnTheClock(const DraftBoardContext& context)
{
    return draftPickingClub(*context.draft, *flowLeague(context), DraftOwnerRule::Active);
}

}  // namespace

DraftActionResult nextPick(DraftFlowState& state)
{
    return onTheDraftDay(state, [](DraftBoardContext& context, DraftActionResult&) {
        CTeam* club = clubOnTheClock(context);
        if (club && club == context.managerTeam)
            return false;
        // A slot of no club passes, as in the long runs.
        if (club)
            makeComputerPick(*context.draft, *flowLeague(context), DraftOwnerRule::Active, false);
        return true;
    });
}

DraftActionResult forfeitPick(DraftFlowState& state)
{
    return onTheDraftDay(state, [](DraftBoardContext&, DraftActionResult&) { return true; });
}

DraftActionResult useDraftList(DraftFlowState& state)
{
    return onTheDraftDay(state, [](DraftBoardContext& context, DraftActionResult& result) {
        CTeam* club = clubOnTheClock(context);
        if (club && takeFirstListed(*context.draft, *club))
            return true;
        result.message = tr("No player of the draft list is left in the draft. The pick is kept.");
        return false;
    });
}

DraftActionResult clearDraftList(DraftFlowState& state)
{
    return onTheDraftDay(state, [](DraftBoardContext& context, DraftActionResult& result) {
        if (CTeam* club = clubOnTheClock(context))
            result.changed = bool(commands::clearDraftList(*club));
        return false;
    });
}

DraftActionResult pickUntilHuman(DraftFlowState& state)
{
    return onTheDraftDay(state, [&state](DraftBoardContext& context, DraftActionResult& result) {
        Draft& draft = *context.draft;
        const CLeague& league = *flowLeague(context);
        const int slotCount = int(draft.m_nRounds) * int(draft.m_nPicksPerRound);
        for (int step = 0; step < slotCount && draft.m_nRound < draft.m_nRounds; ++step) {
            if (draftPauseForProtection(state))
                break;
            CTeam* club = draftPickingClub(draft, league, DraftOwnerRule::Active);
            if (!club || club->humanTeam || club == context.managerTeam)
                break;
            makeComputerPick(draft, league, DraftOwnerRule::Active, false);
            draft.NextPick(false);
            result.changed = true;
        }
        endIfOver(context, result);
        return false;
    });
}

DraftActionResult finishRoundWithDraftList(DraftFlowState& state)
{
    return onTheDraftDay(state, [&state](DraftBoardContext& context, DraftActionResult& result) {
        openProgress(state, context.draft->m_nPicksPerRound);
        DraftRunOptions options;
        options.toEndOfRound = true;
        options.listFirst = true;
        options.progress = state.updateProgress;
        runComputerPicks(*context.draft, *flowLeague(context), options);
        result.changed = true;
        endIfOver(context, result);
        closeProgress(state);
        return false;
    });
}

namespace {

DraftActionResult finishRun(DraftFlowState& state, bool passManager)
{
    DraftActionResult result;
    DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    Draft* draft = context.draft;
    CLeague* league = flowLeague(context);
    if (!draft || draft->m_bFinished || !league)
        return result;
    // Stop Picking also ends a draft whose day has passed; neither run starts one before its day.
    if (!context.runsToday && !(passManager && draft->GetDate() < draftBoardToday()))
        return result;
    openProgress(state, std::max(0, int(draft->m_nRounds) - int(draft->m_nRound)));
    DraftRunOptions options;
    options.rule = passManager ? DraftOwnerRule::Raw : DraftOwnerRule::Active;
    options.passTeamId = passManager && context.managerTeam ? context.managerTeam->id : -1;
    options.nextPickAllTeams = !passManager;
    options.stopBefore = [&state]() { return draftPauseForProtection(state); };
    options.progress = state.updateProgress;
    runComputerPicks(*draft, *league, options);
    result.changed = true;
    if (draftPauseForProtection(state)) {
        closeProgress(state);
        return result;
    }
    // Every slot is used or passed: the draft ends even when its order ran short.
    while (draft->m_nRound < draft->m_nRounds)
        draft->NextPick(false);
    endIfOver(context, result);
    closeProgress(state);
    return result;
}

}  // namespace

DraftActionResult cpuFinishDraft(DraftFlowState& state)
{
    return finishRun(state, false);
}

DraftActionResult stopPickingQuestion(const DraftFlowState& state)
{
    DraftActionResult result;
    const DraftBoardContext context = draftBoardContext(state.leagueId, state.draftId);
    if (draftActionStates(context, state.protectionDone).finishDraft)
        result.question = QUESTION_STOP_PICKING;
    return result;
}

DraftActionResult stopPicking(DraftFlowState& state)
{
    return finishRun(state, true);
}
