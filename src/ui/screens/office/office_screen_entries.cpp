// The front office pages' entries: finances, the owner's confidence, the jobs on offer and the manager's options.
#include "app/shell/screen_host.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/dialogs/human_manager_dialogs.h"
#include "ui/dialogs/subscription_dialogs.h"
#include "ui/navigation/popup/complex_menu_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/office/apply_for_job_screen.h"
#include "ui/screens/office/board_confidence_screen.h"
#include "ui/screens/office/finance_screen.h"
#include "ui/screens/office/job_offers_screen.h"
#include "ui/screens/office/manager_options_screen.h"
#include "ui/screens/world/world_ranking_screen.h"
#include "ui/screens/world/world_screen.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace {

using namespace screen_rows;

// The manager's news subscriptions: a new one of a kind (0 club, 1 league, 2 tournament), and the categories of
// the one subscription of the league, club or tournament given.
void openAddSubscriptionDialog(ScreenHost* shell, USHORT kind)
{
    auto* dialog = new AddSubscriptonDialog(shell->widget(), kind);
    // The shell's widget is the context object, so Qt drops the connection when that widget is
    // destroyed and the lambda cannot run on a shell pointer that outlived it.
    QObject::connect(dialog, &AddSubscriptonDialog::updateMainScreen, shell->widget(), [shell] { shell->updateMainScreen(); });
    shell->showDialog(dialog);
}

// A null pointer means "not this kind". The title comes from the first subject that is set, in the
// order league, club, tournament, while the dialog gets an id for each of the three.
void openNewsSubscriptionDialog(ScreenHost* shell, CLeague* league, CTeam* team, CTournament* tournament)
{
    // Stays empty when all three subjects are null; the dialog is shown even then.
    QString title;
    if (league)
        title = league->GetName().toUpper();
    else if (team)
        title = team->GetFullName(-1).toUpper();
    else if (tournament)
        title = tournament->GetNameWithoutYear().toUpper();
    // Each id is worked out on its own, with -1 for a null subject. A call with only a club of id
    // 12 passes -1, 12, -1.
    shell->showDialog(new NewsSubscriptionDialog(shell->widget(), title, league ? league->m_iId : -1, team ? team->id : -1,
                                                 tournament ? tournament->m_iId : -1));
}

// The selected club's finances, the manager's contract and his owner's confidence, the jobs he
// may apply for and a club owner's offer to him; fresh or from the history slot under the cursor.
void openFinance(ScreenHost* shell, const ScreenRequest& r)
{
    // The opener fills a ScreenOpening and leaves the choice to openScreen: build makes a fresh
    // page, restore makes one from a history entry, and connect wires the page that was made. The
    // other page openers below follow the same pattern.
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::Finance;
    opening.hist = hist;
    opening.build = [shell]() { return new FinanceScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new FinanceScreen(entry, shell->widget()); };
    // The cast holds because build and restore above both make a FinanceScreen. Whoever changes
    // the class in one of them must change it in all three lambdas.
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<FinanceScreen*>(screen), ScreenHost::kRowU5); };
    shell->openScreen(opening);
}

// No connect step is set, so this opener wires none of the page's signals.
void openBoardConfidence(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::BoardConfidence;
    opening.hist = hist;
    opening.build = [shell]() { return new BoardConfidenceScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new BoardConfidenceScreen(entry, shell->widget()); };
    shell->openScreen(opening);
}

// The page only names a club. The offer itself is handled by the ApplyForJob dialog, which the
// shell opens on request.
void openJobOffers(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::JobOffers;
    opening.hist = hist;
    opening.build = [shell]() { return new JobOffersScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new JobOffersScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        // The -1 is the inbox letter being answered, here none, because the manager starts from
        // the list and not from a letter. The club id travels beside it.
        QObject::connect(static_cast<JobOffersScreen*>(screen), &JobOffersScreen::jobAsked, shell->widget(),
                [shell](int club) { shell->openDialog(DialogRequest::applyForJob(-1, club)); });
    };
    shell->openScreen(opening);
}

// Opens the full page for a job offer. The dialog opener of the same name does not clash with it,
// as both have internal linkage in their own unnamed namespaces.
void openApplyForJob(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::ApplyForJob;
    opening.hist = hist;
    opening.build = [shell]() { return new ApplyForJobScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ApplyForJobScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        // Stands before the test for the top bar, so that these rows are connected even in a shell
        // that has none.
        connectStandardRows(shell, static_cast<ApplyForJobScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowG | ScreenHost::kRowA);
        // Everything after this point has the bar at one end of the connection, and connecting to
        // a null object would only make Qt print a warning.
        if (!shell->upperArea())
            return;
        auto* apply = static_cast<ApplyForJobScreen*>(screen);
        UpperArea* bar = shell->upperArea();
        // One signal drives two slots. Qt runs directly connected slots in the order of
        // connection, so the menu is reloaded first and opened afterwards; swapped, it would open
        // before the reload.
        QObject::connect(apply, &ApplyForJobScreen::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
        QObject::connect(apply, &ApplyForJobScreen::ReloadTeamLeaueMenu, bar, &UpperArea::OpenLeagueMenu);
        // This one runs the other way: the bar emits and the page acts. Qt removes the connection
        // when the page is deleted, so an old page does not answer a later acceptJobOffer.
        QObject::connect(bar, &UpperArea::acceptJobOffer, apply, &ApplyForJobScreen::ContinueSlot);
    };
    shell->openScreen(opening);
}

// The manager's options: profile switches, subscriptions, auto-play stops and team control.
void openManagerOptions(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::ManagerOptions;
    opening.hist = hist;
    opening.build = [shell]() { return new ManagerOptionsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ManagerOptionsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        auto* options = static_cast<ManagerOptionsScreen*>(screen);
        // The page does not open dialogs itself; it emits what was asked, and the shell captured
        // here shows the dialog.
        QObject::connect(options, &ManagerOptionsScreen::addSubscriptionAsked, shell->widget(),
                         [shell](USHORT kind) { openAddSubscriptionDialog(shell, kind); });
        // All three pointers are handed on as they come, and openNewsSubscriptionDialog sorts out
        // which are null.
        QObject::connect(options, &ManagerOptionsScreen::subscriptionEditAsked, shell->widget(),
                         [shell](CLeague* league, CTeam* team, CTournament* tournament) {
                             openNewsSubscriptionDialog(shell, league, team, tournament);
                         });
    };
    shell->openScreen(opening);
}

// Pairs each opener with the row describing its page. The opener writes its own ScreenId into the
// ScreenOpening, so the id in the row must be the same one. A new page needs both an opener above
// and a row here.
const ScreenEntries kEntries{
    {&openFinance, Row(ScreenId::Finance, "FinanceScreen", S::Refresh, T::Team)
            .rebuilt().r},
    {&openBoardConfidence, Row(ScreenId::BoardConfidence, "BoardConfidenceScreen", S::Refresh, T::Manager)
            .rebuilt().r},
    {&openJobOffers, Row(ScreenId::JobOffers, "JobOffersScreen", S::Refresh, T::Manager).stateless()
            .rebuilt().r},
    {&openApplyForJob, Row(ScreenId::ApplyForJob, "ApplyForJobScreen", S::Refresh, T::None).refresh(B::BeforeShow)
            .rebuiltAsIs().r},
    {&openManagerOptions, Row(ScreenId::ManagerOptions, "ManagerOptionsScreen", S::Refresh, T::Manager)
            .rebuilt().r},
};

}  // namespace
