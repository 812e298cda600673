// The standard connection rows of a screen, by code, made by type: each row whose signal the screen's class
// declares reaches its receiver on the screens' host: its dialogs and progress bar, its parts (the link
// dispatcher, the player card) or the top bar; a row the class does not declare is left out.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/shell/link_dispatcher.h"
#include "app/shell/player_card_host.h"
#include "app/shell/screen_host.h"
#include "ui/navigation/upper_area.h"
#include "world/teams/team.h"

#include <QtCore/QMetaMethod>
#include <type_traits>

namespace standard_rows {

// For each standard signal, whether class S declares it (itself or by inheritance) with the row's arguments, and
// the member pointer of that form. A member of that name and form that is not a signal is found here too;
// connectSignal leaves it out, as the signal's meta-method is then invalid.
#define RKV_STANDARD_SIGNAL(Probe, name, ...)                                                                     \
    template <class S, class = void>                                                                              \
    struct Probe : std::false_type                                                                                \
    {                                                                                                             \
    };                                                                                                            \
    template <class S>                                                                                            \
    struct Probe<S, std::void_t<decltype(static_cast<void (S::*)(__VA_ARGS__)>(&S::name))>> : std::true_type      \
    {                                                                                                             \
        static constexpr auto member() { return static_cast<void (S::*)(__VA_ARGS__)>(&S::name); }              \
    };

RKV_STANDARD_SIGNAL(LabelLinkRow, openLabelLink, QString)
RKV_STANDARD_SIGNAL(PlayerCardRow, OpenPlayerPopup, int, bool)
RKV_STANDARD_SIGNAL(PlayerCardCloseRow, ClosePlayerPopup)
RKV_STANDARD_SIGNAL(PlayerCardBesideRow, OpenPlayerPopup, int, bool, bool)
RKV_STANDARD_SIGNAL(MessageRow, openMessageDialog, QString, QString, QString, QString, QString)
RKV_STANDARD_SIGNAL(HelpPageRow, openHelpPage, int)
RKV_STANDARD_SIGNAL(ProgressOpenRow, OpenProgressBar, int)
RKV_STANDARD_SIGNAL(ProgressStepRow, UpdateProgressBar, int, QString)
RKV_STANDARD_SIGNAL(ProgressCloseRow, CloseProgressBar)
RKV_STANDARD_SIGNAL(QuestionRow, openQuestionDialog, int)
RKV_STANDARD_SIGNAL(FilterRow, openFilterDialog)
RKV_STANDARD_SIGNAL(RosterLimitRow, openRosterLimitDialog, int, int)
RKV_STANDARD_SIGNAL(ActionMenuRow, updateActionMenu, ScreenId, qint32)
RKV_STANDARD_SIGNAL(TopBar5Row, UpdateUpperAreaInfo, int, int, CTeam*, int, int)
RKV_STANDARD_SIGNAL(TopBar7Row, updateUpperAreaInfo, int, int, CTeam*, int, int, int, bool)
RKV_STANDARD_SIGNAL(TopBar9Row, updateUpperAreaInfo, int, int, CTeam*, int, int, int, bool, bool, int)
RKV_STANDARD_SIGNAL(TopBar10Row, updateUpperAreaInfo, int, int, CTeam*, int, int, int, bool, bool, int, int)
RKV_STANDARD_SIGNAL(YearRow, updateYear, int)

#undef RKV_STANDARD_SIGNAL

// Connects the screen's signal when it is one.
template <class Screen, class Signal, class Receiver, class Slot>
void connectSignal(Screen* screen, Signal signal, const Receiver* receiver, Slot slot)
{
    if (receiver && QMetaMethod::fromSignal(signal).isValid())
        QObject::connect(screen, signal, receiver, slot);
}

}  // namespace standard_rows

// Made by type for the screen's own class: its standard rows to the host's receivers.
template <class Screen>
void connectStandardRows(ScreenHost* host, Screen* screen, uint32_t rows)
{
    static_assert(!std::is_same<Screen, ScreenBase>::value, "the rows are found in the screen's own class");
    using namespace standard_rows;
    using H = ScreenHost;
    QWidget* shell = host->widget();
    UpperArea* bar = host->upperArea();  // none for the live game: the top bar rows have nothing to reach
    if constexpr (LabelLinkRow<Screen>::value)
        if (rows & H::kRowL)
            connectSignal(screen, LabelLinkRow<Screen>::member(), host->links(), &LinkDispatcher::open);
    if constexpr (PlayerCardRow<Screen>::value)
        if (rows & H::kRowK)
            connectSignal(screen, PlayerCardRow<Screen>::member(), host->playerCard(), &PlayerCardHost::show);
    if constexpr (PlayerCardCloseRow<Screen>::value)
        if (rows & H::kRowK)
            connectSignal(screen, PlayerCardCloseRow<Screen>::member(), host->playerCard(), &PlayerCardHost::hide);
    if constexpr (PlayerCardBesideRow<Screen>::value)
        if (rows & H::kRowK3)
            connectSignal(screen, PlayerCardBesideRow<Screen>::member(), host->playerCard(), &PlayerCardHost::showAt);
    if constexpr (MessageRow<Screen>::value)
        if (rows & H::kRowM)
            connectSignal(screen, MessageRow<Screen>::member(), shell,
                          [host](QString title, QString text, QString ok, QString cancel, QString help) {
                              host->openDialog(
                                  DialogRequest::message(MessageRequest{title, text, ok, cancel, help, false}));
                          });
    if constexpr (HelpPageRow<Screen>::value)
        if (rows & H::kRowH)
            connectSignal(screen, HelpPageRow<Screen>::member(), shell,
                          [host](int page) { host->openDialog(DialogRequest::help(page)); });
    if constexpr (ProgressOpenRow<Screen>::value)
        if (rows & H::kRowG)
            connectSignal(screen, ProgressOpenRow<Screen>::member(), shell,
                          [host](int max) { host->openProgressDialog(max); });
    if constexpr (ProgressStepRow<Screen>::value)
        if (rows & H::kRowG)
            connectSignal(screen, ProgressStepRow<Screen>::member(), shell,
                          [host](int step, QString desc) { host->updateProgressDialog(step, desc); });
    if constexpr (ProgressCloseRow<Screen>::value)
        if (rows & H::kRowG)
            connectSignal(screen, ProgressCloseRow<Screen>::member(), shell, [host] { host->closeProgressDialog(); });
    if constexpr (QuestionRow<Screen>::value)
        if (rows & H::kRowQ)
            connectSignal(screen, QuestionRow<Screen>::member(), shell,
                          [host](int question) {
                              host->openDialog(
                                  DialogRequest::question(question, QString(), DialogSubject::selection()));
                          });
    if constexpr (FilterRow<Screen>::value)
        if (rows & H::kRowF)
            connectSignal(screen, FilterRow<Screen>::member(), shell,
                          [host] { host->openDialog(DialogRequest::filter()); });
    if constexpr (RosterLimitRow<Screen>::value)
        if (rows & H::kRowR)
            connectSignal(screen, RosterLimitRow<Screen>::member(), shell, [host](int answer, int club) {
                host->openDialog(DialogRequest::rosterLimit(answer, club, DialogSubject::selection()));
            });
    // The top bar's slots take more values, with defaults for the rest.
    if constexpr (ActionMenuRow<Screen>::value)
        if (rows & H::kRowA)
            connectSignal(screen, ActionMenuRow<Screen>::member(), bar,
                          [bar](ScreenId id, qint32 message) { bar->updateActionMenu(id, message); });
    if constexpr (TopBar5Row<Screen>::value)
        if (rows & H::kRowU5)
            connectSignal(screen, TopBar5Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal);
                          });
    if constexpr (TopBar7Row<Screen>::value)
        if (rows & H::kRowU7)
            connectSignal(screen, TopBar7Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal, int gameMenu,
                                bool retired) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal, gameMenu, retired);
                          });
    if constexpr (TopBar9Row<Screen>::value)
        if (rows & H::kRowU9)
            connectSignal(screen, TopBar9Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal, int gameMenu,
                                bool retired, bool hnn, int year) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal, gameMenu, retired,
                                                       hnn, year);
                          });
    if constexpr (TopBar10Row<Screen>::value)
        if (rows & H::kRowU10)
            connectSignal(screen, TopBar10Row<Screen>::member(), bar, &UpperArea::UpdateUpperAreaInfo);
}

// The year of a history page for the season strip: the page's updateYear(int), where its class declares one, to
// the top bar's.
template <class Screen>
void connectPageYear(Screen* page, UpperArea* bar)
{
    if constexpr (standard_rows::YearRow<Screen>::value)
        standard_rows::connectSignal(page, standard_rows::YearRow<Screen>::member(), bar, &UpperArea::updateYear);
}
