// ScreenHost: what the screens' and dialogs' entries ask of the window's shell (open a screen or a dialog, the
// common opening road, show and close a dialog, the progress bar, the refresh, the top bar), so that the families
// do not see the shell's whole class.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <cstdint>
#include <functional>

class BaseDialog;
class DialogAnswers;
class LinkDispatcher;
class PlayerCardHost;
class TopBarRequests;
class LiveGameRelay;
class ProgressDialog;
class QWidget;
class ScreenBase;
class UpperArea;
struct ScreenHistoryEntry;

// The road on which a screen is reached: built afresh, rebuilt from the history slot under the cursor, or already
// on view.
enum class ScreenRoad
{
    Fresh,
    History,
    Same
};

// What one opener adds to the common opening road; the screen table gives the rest (same-screen action, tab rule,
// top bar kind, further top bar calls). Only `id` and `build` are required.
struct ScreenOpening
{
    ScreenId id = ScreenId::None;
    bool hist = false;
    // The fresh constructor (the host's widget as parent).
    std::function<ScreenBase*()> build;
    // The restoring constructor from a history slot; empty: `build` serves both roads.
    std::function<ScreenBase*(const ScreenHistoryEntry&)> restore;
    // Whether a history slot still names things of this world; a slot that does not gets the history error.
    std::function<bool(const ScreenHistoryEntry&)> fits;
    // The screen's own connection rows, made after the common ones.
    std::function<void(ScreenBase*)> connect;
    // Stores the opener's arguments in the screen, on the road given.
    std::function<void(ScreenBase*, ScreenRoad)> store;
    // The opener's own same-screen steps (rows whose same-screen action is custom).
    std::function<void(ScreenBase*)> same;
    // The value the strip tab follows (rows whose tab is a screen value); -1 marks none.
    std::function<int(ScreenBase*)> tab;
    // The year the screen holds (rows with the year rule).
    std::function<int(ScreenBase*)> screenYear;
    // The top bar fill of rows whose top bar kind is special; runs in place of the table's fill.
    std::function<void(ScreenBase*)> topBar;
    int year = -1;          // the year argument of the rows that carry one
    bool retired = false;   // the retired flag of the player screens (top bar and strip)
};

class ScreenHost : public DialogHost
{
public:
    // The standard connection rows a screen takes, by code (connectStandardRows, standard_rows.h). Rows whose
    // signal the screen does not declare are skipped; B is made for every screen by connectScreenCommon.
    enum StandardRow : uint32_t
    {
        kRowL = 1u << 0,    // openLabelLink(QString) to the link dispatcher
        kRowK = 1u << 2,    // OpenPlayerPopup(int,bool), ClosePlayerPopup() to the player card
        kRowK3 = 1u << 3,   // OpenPlayerPopup(int,bool,bool) to the player card
        kRowM = 1u << 4,    // openMessageDialog(five texts) to the message dialog
        kRowH = 1u << 5,    // openHelpPage(int) to the help dialog
        kRowG = 1u << 6,    // the three progress signals
        kRowQ = 1u << 7,    // openQuestionDialog(int) to the question dialog
        kRowF = 1u << 8,    // openFilterDialog() to the filter dialog
        kRowR = 1u << 9,    // openRosterLimitDialog(int,int) to the roster-limit dialog
        kRowA = 1u << 10,   // updateActionMenu(ScreenId,qint32) to the top bar
        kRowU5 = 1u << 11,  // UpdateUpperAreaInfo with five values to the top bar
        kRowU7 = 1u << 12,  // updateUpperAreaInfo with seven values
        kRowU9 = 1u << 13,  // with nine values
        kRowU10 = 1u << 14, // with ten values
    };
    // The rows of the history pages, which also relay their year to the strip (page_opening.h): a club history
    // page, the league's record and list pages, a page of a league's history.
    static constexpr uint32_t kTeamHistoryPageRows = kRowL | kRowK;
    static constexpr uint32_t kLeagueRecordPageRows = kRowL | kRowK | kRowG | kRowU10;
    static constexpr uint32_t kLeagueHistoryPageRows = kRowL | kRowK | kRowU10;
    // The rows of a page with a player list (the league's lists, the signing and scouting lists).
    static constexpr uint32_t kPlayerListRows = kRowL | kRowK | kRowM | kRowF | kRowR | kRowU10;

    // The parent of the screens and dialogs, and the context of their connections to the host.
    virtual QWidget* widget() = 0;
    // Opens the screen of a request, as every menu, link and key does.
    virtual void openScreen(const ScreenRequest& request) = 0;
    // The common opening road; returns the screen on view afterwards, null when nothing is on view.
    virtual ScreenBase* openScreen(const ScreenOpening& opening) = 0;
    // Puts a screen opened by a road of its own on view in place of the current one.
    virtual void installScreen(ScreenBase* screen) = 0;
    virtual ScreenBase* currentScreen() const = 0;
    // Closes the screen on view (it is deleted, and its state stored, when control returns to the event loop).
    virtual void closeCurrentScreen() = 0;
    // Makes a page of a road of its own (the match day's) the screen on view, without the screens' common rows and
    // without showing it; null leaves none on view.
    virtual void showOwnScreen(ScreenBase* page) = 0;
    // Shows a card over the screen on view (the club's information card), in place of one shown before. It closes
    // when another screen or the same one is asked for, when a dialog opens and when the game closes: a card is
    // never left standing over what comes after it.
    virtual void showCard(QWidget* card) = 0;
    // Shows or hides the top bar and sets the content area to match.
    virtual void showUpperArea(bool show) = 0;
    // The content-area globals for a screen about to be built.
    virtual void computeContentArea() = 0;
    // The start screen in place of the screen on view (ini: at start-up).
    virtual void openStartScreen(bool ini) = 0;

    // Shows a dialog on the one dialog road: it becomes the current dialog, the one before it waits beneath.
    virtual void showDialog(BaseDialog* dialog) = 0;
    // Shows a new game's wizard, which stays the open dialog under the messages it raises.
    virtual void showWizard(BaseDialog* wizard) = 0;
    // Closes the current dialog (the one beneath it is current again).
    virtual void closeDialog() = 0;
    // A wizard made its game: the wizard, the dialog over it and the progress bar close, the manager set-up follows.
    virtual void closeStartDialog() = 0;
    virtual BaseDialog* currentDialog() const = 0;
    virtual ProgressDialog* progressDialog() const = 0;
    virtual void openProgressDialog(int max) = 0;
    virtual void updateProgressDialog(int step, QString desc) = 0;
    virtual void closeProgressDialog() = 0;

    // The top bar; null while no game is open.
    virtual UpperArea* upperArea() const = 0;
    // The top bar's requests for the screen on view, which the screens listen to.
    virtual TopBarRequests* topBarRequests() = 0;
    // The player's hover card and the dispatcher of every clicked link.
    virtual PlayerCardHost* playerCard() = 0;
    virtual LinkDispatcher* links() = 0;
    // Refreshes the screen on view after a change of the world or of the selection.
    virtual void updateMainScreen() = 0;
    // Enters the game in memory: top bar, home screen, league menu.
    virtual void createGame() = 0;
    // The load-game dialog's choice: the saved game in folder `dest` is read in place of the open one.
    virtual void closeLoadGameDialog(QString dest) = 0;
    // The dialogs' answers for the screens and dialogs that wait for them, and the live game's switches and the
    // answer to its question: the dialogs send there, the waiting screens listen.
    virtual DialogAnswers* dialogAnswers() = 0;
    virtual LiveGameRelay* liveGameRelay() = 0;
    // Back from the pre-game lines without playing, and back from the live game: top bar, keyboard and home screen.
    virtual void ReturnFromGameSlot() = 0;
    virtual void closeGameScreen() = 0;
    // The live game, kept while the other match-day pages are on view; null without one.
    virtual QWidget* liveGame() const = 0;
    // Keeps the live game just built while the other match-day pages are on view.
    virtual void keepLiveGame(QWidget* game) = 0;
};

// The progress bar of a dialog's long steps, on the host's.
template <class Dialog>
void wireProgress(ScreenHost& host, Dialog* dialog)
{
    ScreenHost* h = &host;
    QObject::connect(dialog, &Dialog::OpenProgressBar, host.widget(), [h](int max) { h->openProgressDialog(max); });
    QObject::connect(dialog, &Dialog::UpdateProgressBar, host.widget(),
                     [h](int step, QString desc) { h->updateProgressDialog(step, desc); });
    QObject::connect(dialog, &Dialog::CloseProgressBar, host.widget(), [h] { h->closeProgressDialog(); });
}

// A dialog's signal that asks for the screen on view to be refreshed.
template <class Dialog, class Signal>
void wireRefresh(ScreenHost& host, Dialog* dialog, Signal signal)
{
    ScreenHost* h = &host;
    QObject::connect(dialog, signal, host.widget(), [h] { h->updateMainScreen(); });
}
