// BaseScreen: the player profile's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"
#include "foundation/screen_id.h"

#include "app/navigation/app_globals.h"
#include "app/player/player_profile_history.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"

namespace {

}  // namespace

void BaseScreen::openPlayerInfoScreen(bool hist, bool retired, int page)
{
    ScreenOpening opening;
    opening.id = ScreenId::PlayerInfo;
    opening.hist = hist;
    opening.retired = retired;
    // Back and next name the profile's own player and list: the top bar and the strip follow the entry's.
    if (hist && !(m_currentScreen && m_currentScreen->screenId() == ScreenId::PlayerInfo)) {
        if (const ScreenHistoryEntry* entry = historyEntryUnderCursor())
            if (entry->screenId == ScreenId::PlayerInfo)
                opening.retired = unpackPlayerProfileState(*entry).retired;
    }
    const int freshPage = isPlayerProfilePage(page) ? page : 0;
    opening.build = [this, retired, freshPage]() { return new PlayerInfoScreen(this, retired, freshPage); };
    // Every refresh shows g_SelectedPlayerId, so the entry's player is made the selected one before the build:
    // otherwise going back would show whoever was selected last.
    opening.restore = [this](const ScreenHistoryEntry& entry) {
        g_SelectedPlayerId = unpackPlayerProfileState(entry).playerId;
        return new PlayerInfoScreen(entry, this);
    };
    opening.store = [page, retired, hist](ScreenBase* screen, ScreenRoad road) {
        auto* profile = qobject_cast<PlayerInfoScreen*>(screen);
        if (!profile || road != ScreenRoad::Same)
            return;
        if (isPlayerProfilePage(page))
            profile->setPage(page);
        if (!hist)
            profile->setRetired(retired);
    };
    opening.tab = [](ScreenBase* screen) {
        auto* profile = qobject_cast<PlayerInfoScreen*>(screen);
        return profile ? profile->page() : -1;
    };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<PlayerInfoScreen*>(screen), kRowL | kRowA | kRowU7 | kRowH);
        auto* profile = qobject_cast<PlayerInfoScreen*>(screen);
        if (!profile || !m_upperArea)
            return;
        // The previous and next player buttons and the picture menu follow the player on view.
        connect(profile, &PlayerInfoScreen::updateSubBackAndForth, m_upperArea, &UpperArea::updateSubBackAndForthSlot);
        UpperArea* bar = m_upperArea;
        connect(profile, &PlayerInfoScreen::updatePictureMenu, bar,
                [bar](ScreenId screenId, qint32 message) { bar->updatePictureMenu(screenId, message); });
    };

    ScreenBase* shown = openScreen(opening);
    auto* profile = qobject_cast<PlayerInfoScreen*>(shown);
    if (!profile || !m_upperArea)
        return;
    // The first refresh ran inside the constructor, before anything was connected: the previous and next player
    // buttons are shown here, and the strip's tabs ask for this player's list.
    m_upperArea->updateSubBackAndForthSlot(true);
    ButtonLabel* strip = m_upperArea->subMenuStrip;
    if (strip && (strip->type == 12 || strip->type == 13))
        strip->retiredPlayer = profile->retired();
}
