// The player pages' entries: the profile and the player and staff editors.
#include "app/shell/screen_host.h"
#include "app/shell/screen_base.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/player/player_profile_history.h"
#include "foundation/screen_id.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "ui/screens/player/player_edit_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/scouting/staff_info_screen.h"
#include "ui/screens/team/team_edit_screen.h"

namespace {

using namespace screen_rows;

// The profile of the request's player on a page (0 to 7; another value opens page 0), of the retired
// list with `retired`; with `hist` rebuilt from the history slot under the cursor, whose player becomes the
// selected one again. On view already: the page (when it is one) and the retired flag are stored in it and it
// refreshes; nothing is rebuilt.
void openPlayerInfo(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool retired = r.flag;
    const int page = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::PlayerInfo;
    opening.hist = hist;
    opening.retired = retired;
    // Back and next name the profile's own player and list: the top bar and the strip follow the entry's.
    if (hist && !(shell->currentScreen() && shell->currentScreen()->screenId() == ScreenId::PlayerInfo)) {
        if (const ScreenHistoryEntry* entry = historyEntryUnderCursor())
            if (entry->screenId == ScreenId::PlayerInfo)
                opening.retired = unpackPlayerProfileState(*entry).retired;
    }
    const int freshPage = isPlayerProfilePage(page) ? page : 0;
    opening.build = [shell, retired, freshPage]() { return new PlayerInfoScreen(shell->widget(), retired, freshPage); };
    // The profile shows the entry's player, who is made the selected one before the build as well: otherwise the
    // top bar and the next screen would show whoever was selected last.
    opening.restore = [shell](const ScreenHistoryEntry& entry) {
        selectPlayer(unpackPlayerProfileState(entry).playerId);
        const ScreenBuild build(ScreenSubject::selection());
        return new PlayerInfoScreen(entry, shell->widget());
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
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<PlayerInfoScreen*>(screen),
                                   ScreenHost::kRowL | ScreenHost::kRowA | ScreenHost::kRowU7 | ScreenHost::kRowH);
        auto* profile = qobject_cast<PlayerInfoScreen*>(screen);
        if (!profile || !shell->upperArea())
            return;
        // The previous and next player buttons and the picture menu follow the player on view.
        QObject::connect(profile, &PlayerInfoScreen::updateSubBackAndForth, shell->upperArea(), &UpperArea::updateSubBackAndForthSlot);
        UpperArea* bar = shell->upperArea();
        QObject::connect(profile, &PlayerInfoScreen::updatePictureMenu, bar,
                [bar](ScreenId screenId, qint32 message) { bar->updatePictureMenu(screenId, message); });
    };

    ScreenBase* shown = shell->openScreen(opening);
    auto* profile = qobject_cast<PlayerInfoScreen*>(shown);
    if (!profile || !shell->upperArea())
        return;
    // The first refresh ran inside the constructor, before anything was connected: the previous and next player
    // buttons are shown here, and the strip's tabs ask for shell player's list.
    shell->upperArea()->updateSubBackAndForthSlot(true);
    ButtonLabel* strip = shell->upperArea()->subMenuStrip;
    if (strip && (strip->type == 12 || strip->type == 13))
        strip->retiredPlayer = profile->retired();
}

// The player editor of the request's player on its bio or attributes page, the staff editor of the request's
// staff member and the editor of the club on view; fresh or from the history slot under the
// cursor. On view already: the page is set and it refreshes.
void openPlayerEdit(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const bool retired = r.flag;
    const int page = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::PlayerEdit;
    opening.hist = hist;
    opening.retired = retired;
    // A fresh editor starts on the page asked for, so that the strip's Attributes tab opens that page from anywhere.
    opening.build = [shell, page]() { return new PlayerEditScreen(shell->widget(), page); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) {
        selectPlayer(historyInt(entry, 0, ScreenSubject::selection().player));
        const ScreenBuild build(ScreenSubject::selection());
        return new PlayerEditScreen(entry, shell->widget());
    };
    opening.store = [page](ScreenBase* screen, ScreenRoad road) {
        auto* editor = qobject_cast<PlayerEditScreen*>(screen);
        if (editor && road == ScreenRoad::Same)
            editor->setPage(page);
    };
    shell->openScreen(opening);
}

void openPersonalEdit(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    // The staff strip's Edit tab names nobody: from the profile it edits the person on view, whoever was selected
    // since (a letter answered meanwhile).
    if (r.staff < 0 && !hist) {
        if (auto* profile = qobject_cast<StaffInfoScreen*>(shell->currentScreen()))
            selectStaff(profile->staffId());
    }
    ScreenOpening opening;
    opening.id = ScreenId::PersonalEdit;
    opening.hist = hist;
    // The navigator made the request's member the selection: the editor is built for him.
    opening.build = [shell]() { return new PersonalEditScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) {
        selectStaff(historyInt(entry, 0, g_SelectedStaffId));
        return new PersonalEditScreen(entry, shell->widget());
    };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openPlayerInfo, Row(ScreenId::PlayerInfo, "PlayerInfoScreen", S::Refresh, T::Player).special().valueTab().calls(kAm | kPm)
            .rebuilt([](bool retired) { return ScreenRequest::playerInfo(-1, retired, -1); })
            .strip(12, {ScreenId::PlayerInfo, ScreenId::PlayerEdit}, {}, StripStep::RetiredPlayer).r},
    {&openPlayerEdit, Row(ScreenId::PlayerEdit, "PlayerEditScreen", S::Refresh, T::Player).tab(8)
            .rebuiltAsIs([](bool) { return ScreenRequest::playerEdit(-1, false, 0); }).r},
    {&openPersonalEdit, Row(ScreenId::PersonalEdit, "PersonalEditScreen", S::Refresh, T::Staff).tab(1)
            .rebuiltAsIs([](bool) { return ScreenRequest::personalEdit(); }).r},
};

}  // namespace
