// BaseScreen: the window's side of a continue run: the simulation screen and its reports, the driver's hooks, and
// what waits while a run is in progress.
#include "app/shell/base_screen.h"
#include "app/shell/shell_parts.h"

#include "ui/screens/contracts/transfer_center_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_table.h"
#include "app/sim/window_continue_hooks.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/sim/sim_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMetaObject>

namespace {

// The league the top bar shows while days are simulated: -1 when none is selected.
int selectedLeagueForTopBar()
{
    return g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId);
}

// The date the top bar's lines were last brought up to while the simulation screen is on view: the simulation
// reports several full steps a day, and only a new date changes what the bar shows of the run.
QDate& topBarRunDate()
{
    static QDate date;
    return date;
}

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// What the driver asks of the window goes the roads a click takes: the screens through the navigator and the top
// bar's requests, the dialogs through the dialog host, so a run and a click end in the same places.
class ShellContinueHooks : public WindowContinueHooks
{
public:
    explicit ShellContinueHooks(BaseScreen* base) : m_base(base) {}

    void setTopBarEnabled(bool enabled) override
    {
        if (UpperArea* bar = m_base->upperArea())
            enabled ? bar->EnableButtons() : bar->DisableButtons();
    }
    void closeDropDown() override
    {
        if (UpperArea* bar = m_base->upperArea())
            bar->closeDropDown();
    }
    void openSimScreen() override
    {
        if (m_base->upperArea())
            openScreen(ScreenRequest::sim().withStrip());
        else
            m_base->openSimScreen();
    }
    void reloadSimMenu() override
    {
        if (UpperArea* bar = m_base->upperArea())
            emit bar->ReloadSimMenu();
    }
    void reloadTeamLeagueMenu() override
    {
        if (UpperArea* bar = m_base->upperArea())
            emit bar->ReloadTeamLeaueMenu();
    }
    void refreshNewsIcon() override
    {
        if (UpperArea* bar = m_base->upperArea())
            bar->updateUpperAreaNewsIcon();
    }
    void updateUpperArea() override
    {
        if (UpperArea* bar = m_base->upperArea())
            bar->UpdateUpperArea();
    }
    void openCreateManagerDialog() override
    {
        if (m_base->upperArea())
            requestDialog(DialogRequest::createManager());
    }
    void openHomeScreen() override { openScreen(ScreenRequest::home()); }
    void updateMainScreen() override
    {
        if (UpperArea* bar = m_base->upperArea())
            emit bar->updateMainScreen(false, false);
    }
    void openManagerNews() override
    {
        // Without the top bar the run ends on the home screen, not on the simulation screen.
        if (m_base->upperArea())
            openScreen(ScreenRequest::news(-1, -1, -1));
        else
            m_base->openHomeScreen(false);
    }
    void openLetter(int32_t messageId) override
    {
        if (m_base->upperArea())
            openScreen(ScreenRequest::news(messageId, -1, -1));
        else
            openManagerNews();
    }
    void openAchievementDialog(bool histChallenge) override
    {
        requestDialog(DialogRequest::achievements(histChallenge));
    }
    void openEndOfSeasonDialog(int leagueId) override { requestDialog(DialogRequest::endOfSeason(leagueId)); }
    void showMessage(const QString& title, const QString& text, const QString& ok) override
    {
        showMessageDialog(title, text, ok);
    }
    void showLongMessage(const QString& title, const QString& text, const QString& ok) override
    {
        showLongMessageDialog(title, text, ok);
    }

    // The stops' screens. Each stop shows its message as well, so where a screen is not part of the window yet the
    // message alone tells the manager what waits for him.
    void openEndOfCareerDialog() override { requestDialog(DialogRequest::endOfCareer()); }
    void openLineupScreen() override
    {
        if (m_base->upperArea())
            openScreen(ScreenRequest::lineup(0).withStrip());
    }
    void openRosterScreen(int roster) override
    {
        if (m_base->upperArea())
            openScreen(ScreenRequest::roster(roster, -1).withStrip());
        else
            m_base->openScreen(ScreenRequest::roster(roster, -1));
    }
    void openPossibleFreeAgentsScreen() override { openByBar(ScreenRequest::possibleFreeAgents()); }
    // The stop selected the player it asks about just before.
    void openRosterLimitDialog(int answer, int team) override
    {
        askRosterLimit(answer, team, DialogSubject::selection());
    }
    void openProtectPlayersScreen() override { openByBar(ScreenRequest::protectPlayers()); }
    void openRemovePlayersScreen() override { openByBar(ScreenRequest::removePlayers()); }
    // The stop selected the draft of the day (selectDraft): the page shows that one.
    void openDraftScreen() override { openByBar(ScreenRequest::draft(g_SelectedDraftId)); }

    // The run's days on the simulation screen's bar, when that screen is the one on view.
    void runStarted(const QDate& from, const QDate& target) override
    {
        if (auto* screen = qobject_cast<SimScreen*>(m_base->currentScreen()))
            screen->startRun(from, target);
    }
    void dayDone(const QDate& newDate) override
    {
        if (auto* screen = qobject_cast<SimScreen*>(m_base->currentScreen()))
            screen->dayDone(newDate);
    }
    void tellProgramDataNotices(const QStringList& notices) override { m_base->tellProgramDataNotices(notices); }

private:
    // A screen of the stops, opened while the top bar is up.
    void openByBar(const ScreenRequest& request)
    {
        if (m_base->upperArea())
            openScreen(request);
    }

    BaseScreen* m_base;
};

}  // namespace

std::unique_ptr<ContinueDriverHooks> makeShellContinueHooks(BaseScreen* shell)
{
    return std::make_unique<ShellContinueHooks>(shell);
}

namespace {

// The league a simulation step names: an index of the league list, or the first league for a negative one.
const CLeague* simulatedLeague(int league)
{
    if (league < 0)
        return g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    return league < g_LeagueList.size() ? g_LeagueList.at(league) : nullptr;
}

// The club on view's league, which the free-agent centre shows.
const CLeague* centreLeague()
{
    const CTeam* club = CTeam::get(g_CurrentTeam);
    return club ? CLeague::get(club->GetLeagueId()) : nullptr;
}

}  // namespace

void BaseScreen::openSimScreen()
{
    // Days are simulated only in an open game; the start screen never gives way to the simulation screen.
    const bool gameOpen = g_DATABASE && g_DATABASE->m_bGameLoaded;
    auto* centre = qobject_cast<TransferCenterScreen*>(m_currentScreen);
    const CLeague* shown = centre ? centreLeague() : nullptr;
    if (centre && shown && shown->m_nSeasonPhase == SEASON_OFFSEASON) {
        // The off-season market stays on view while the days run: it takes the simulation look at the first step.
        centre->startSimulationLook();
    } else if (gameOpen && m_currentScreen && m_currentScreen->screenId() != ScreenId::Sim) {
        closeCurrentScreen();
        computeContentArea();
        installScreen(new SimScreen(this));
    }
    if (m_upperArea)
        m_upperArea->UpdateUpperAreaInfo(-1, selectedLeagueForTopBar(), nullptr, -1, -1, -1, false, false, -1, -1);
    topBarRunDate() = worldToday();
}

void BaseScreen::updateSimScreen(int league, bool standings, bool start, bool do_animation_only)
{
    const ScreenId id = m_currentScreen ? m_currentScreen->screenId() : ScreenId::None;
    if (id == ScreenId::Sim) {
        auto* screen = qobject_cast<SimScreen*>(m_currentScreen);
        if (screen)
            screen->UpdateSimScreen(standings, do_animation_only);
        // The bar shows the run's league since the screen opened; of a day's steps only the first on a new date
        // has lines of its own to show (the date, the club's record and games; the letters' count is the mail
        // check's own). The screen's day bar moves with the top bar's date.
        if (!do_animation_only && m_upperArea && topBarRunDate() != worldToday()) {
            topBarRunDate() = worldToday();
            m_upperArea->UpdateUpperArea();
            if (screen)
                screen->followWorldDate(worldToday());
        }
        return;
    }
    if (id == ScreenId::TransferCenter) {
        const CLeague* shown = simulatedLeague(league);
        auto* centre = qobject_cast<TransferCenterScreen*>(m_currentScreen);
        if (!shown || shown->m_nSeasonPhase != SEASON_OFFSEASON) {
            openSimScreen();
        } else if (centre) {
            centre->UpdateTransferCenter();
            // A full step (not the animation alone) refreshes the offers, signings and money of the day.
            if (start || !do_animation_only)
                centre->UpdateTransferCenterTables();
        }
    } else {
        return;
    }
    if (!do_animation_only && m_upperArea)
        m_upperArea->UpdateUpperAreaInfo(-1, selectedLeagueForTopBar(), nullptr, -1, -1, -1, false, false, -1, -1);
}
