// DraftScreen: the manager's pick and the action menu's draft commands, each handed to the core's pick flow, with
// the progress dialog of the long runs and the answers shown.
#include "ui/screens/draft/draft_screen.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>

DraftFlowState DraftScreen::flowState()
{
    DraftFlowState state;
    state.leagueId = m_leagueId;
    state.draftId = m_draftId;
    state.protectionDone = m_protectionDone;
    state.openProgress = [this](int max) { emit OpenProgressBar(max); };
    state.updateProgress = [this](int step) {
        emit UpdateProgressBar(step, tr("Drafting"));
        QCoreApplication::processEvents();
    };
    state.closeProgress = [this]() { emit CloseProgressBar(); };
    return state;
}

void DraftScreen::afterAction(const DraftActionResult& result)
{
    // The questions are about the player this page shows, in its draft and league.
    const DialogSubject subject = DialogSubject::ofPlayer(subjectPlayer(), subjectClub(), m_leagueId, m_draftId);
    if (result.rosterLimitTeam >= 0)
        askRosterLimit(15, result.rosterLimitTeam, subject);
    if (!result.message.isEmpty())
        attention(result.message);
    if (result.question >= 0)
        askQuestion(result.question, QString(), subject);
    if (!result.changed)
        return;
    // Trades of the draft day are answered between the picks.
    checkDraftTradeOffers(flowState());
    m_keepSort = true;
    updateScreen();
}

void DraftScreen::DraftPlayerSlot()
{
    afterAction(checkHumanPick(flowState(), CPlayer::get(subjectPlayer())));
}

void DraftScreen::FinalizePick()
{
    DraftFlowState state = flowState();
    afterAction(finalizeHumanPick(state, CPlayer::get(subjectPlayer())));
}

void DraftScreen::ContinueSlot()
{
    DraftFlowState state = flowState();
    afterAction(nextPick(state));
}

void DraftScreen::ContinueUntilHumanSlot()
{
    DraftFlowState state = flowState();
    afterAction(pickUntilHuman(state));
}

void DraftScreen::ForfeitPickSlot()
{
    DraftFlowState state = flowState();
    afterAction(forfeitPick(state));
}

void DraftScreen::UseDraftListSlot()
{
    DraftFlowState state = flowState();
    afterAction(useDraftList(state));
}

void DraftScreen::ClearDraftListSlot()
{
    DraftFlowState state = flowState();
    afterAction(clearDraftList(state));
}

void DraftScreen::finishRoundWithDraftListSlot()
{
    DraftFlowState state = flowState();
    afterAction(finishRoundWithDraftList(state));
}

void DraftScreen::KiFinishDraftSlot()
{
    DraftFlowState state = flowState();
    afterAction(cpuFinishDraft(state));
}

void DraftScreen::FinishDraftWarningSlot()
{
    afterAction(stopPickingQuestion(flowState()));
}

void DraftScreen::FinishDraftSlot()
{
    DraftFlowState state = flowState();
    afterAction(stopPicking(state));
}
