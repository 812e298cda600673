// BaseScreen: the player profile's opening road, its same-screen road and its connections.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/object_slots.h"
#include "app/player/player_profile_history.h"
#include "app/navigation/screen_history.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/player_info_screen.h"

#include <QtCore/QMetaObject>

namespace {

constexpr int kPlayerInfoScreenId = 13;

// The profile's requests to BaseScreen: its signal and the slot it reaches (the same name when none is given).
struct Request
{
    const char* signal;
    const char* slot;
};

const Request kBaseRequests[] = {
    {"openOfferContractScreen(bool)", "openContractOfferScreen(bool)"},
    {"openTradeOfferScreen(bool)", nullptr},
    {"openDoneDialog(int)", nullptr},
    {"openRosterScreen(bool,int,int)", nullptr},
    {"openReportScreen(bool,bool)", "openBoxscoreScreen(bool,bool)"},
    {"openPlayerEditScreen(bool)", nullptr},
};

// Its requests to the top bar's slots of the same purpose.
const Request kTopBarRequests[] = {
    {"openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)"},
    {"openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)"},
    {"openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)"},
    {"openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)"},
    {"updateSubBackAndForth(bool)", "updateSubBackAndForthSlot(bool)"},
    {"updatePictureMenu(USHORT,qint32)", "updatePictureMenu(USHORT,int)"},
};

}  // namespace

void BaseScreen::openPlayerInfoScreen(bool hist, bool retired, int page)
{
    ScreenOpening opening;
    opening.id = kPlayerInfoScreenId;
    opening.hist = hist;
    opening.retired = retired;
    // Back and next name the profile's own player and list: the top bar and the strip follow the entry's.
    if (hist && !(m_currentScreen && m_currentScreen->screenId() == kPlayerInfoScreenId)) {
        if (const ScreenHistoryEntry* entry = historyEntryUnderCursor())
            if (entry->screenId == kPlayerInfoScreenId)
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
        uint32_t rows = kRowL | kRowM | kRowQ | kRowR | kRowA | kRowU7;
        if (hasSlot(this, "openHelpDialog(int)"))
            rows |= kRowH;
        connectStandardRows(screen, rows);
        std::vector<const char*> present;
        for (const Request& r : kBaseRequests)
            if (hasSlot(this, r.slot ? r.slot : r.signal))
                present.push_back(r.signal);
        connectRequests(screen, present);
        for (const Request& r : kTopBarRequests)
            if (hasSlot(m_upperArea, r.slot))
                connect(screen, (QByteArray("2") + QMetaObject::normalizedSignature(r.signal)).constData(),
                        m_upperArea, (QByteArray("1") + QMetaObject::normalizedSignature(r.slot)).constData());
        // The page slots ask for a page of the profile on view.
        auto* profile = qobject_cast<PlayerInfoScreen*>(screen);
        if (!profile)
            return;
        const struct
        {
            void (PlayerInfoScreen::*signal)(bool, bool);
            int page;
        } pages[] = {{&PlayerInfoScreen::openPlayerRatingsScreen, PlayerInfoScreen::RatingsPage},
                     {&PlayerInfoScreen::openPlayerScoutingScreen, PlayerInfoScreen::ScoutingPage},
                     {&PlayerInfoScreen::openPlayerContractScreen, PlayerInfoScreen::ContractPage},
                     {&PlayerInfoScreen::openPlayerSeasonstatsScreen, PlayerInfoScreen::SeasonPage},
                     {&PlayerInfoScreen::openPlayerCareerstatsScreen, PlayerInfoScreen::CareerPage},
                     {&PlayerInfoScreen::openPlayerHistoryScreen, PlayerInfoScreen::HistoryPage}};
        for (const auto& p : pages) {
            const int target = p.page;
            connect(profile, p.signal, this, [this, target](bool, bool isRetired) {
                if (m_upperArea)
                    m_upperArea->openPlayerInfoScreenSlot(false, isRetired, target);
                else
                    openPlayerInfoScreen(false, isRetired, target);
            });
        }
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
