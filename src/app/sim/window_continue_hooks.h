// The continue driver's hooks as every window takes them: what a run puts on view becomes the window's selection.
#pragma once

#include "app/navigation/app_globals.h"
#include "sim/continue_driver.h"

#include <cstdint>

class WindowContinueHooks : public ContinueDriverHooks
{
public:
    void selectClub(int32_t teamId) override { g_CurrentTeam = teamId; }
    void selectPlayer(int32_t playerId) override { g_SelectedPlayerId = playerId; }
    void selectDraft(int32_t draftId) override { g_SelectedDraftId = draftId; }
};
