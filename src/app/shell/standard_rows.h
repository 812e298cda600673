// The standard connection rows of a screen, by code, made by type: each row whose signal the screen's class
// declares reaches its receiver in BaseScreen, its parts (the link dispatcher, the player card) or the top bar; a
// row the class does not declare is left out.
#pragma once

#include "app/shell/base_screen.h"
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

template <class Screen>
void BaseScreen::connectStandardRows(Screen* screen, uint32_t rows)
{
    static_assert(!std::is_same<Screen, ScreenBase>::value, "the rows are found in the screen's own class");
    using namespace standard_rows;
    UpperArea* bar = m_upperArea;  // none for the live game: the top bar rows have nothing to reach
    if constexpr (LabelLinkRow<Screen>::value)
        if (rows & kRowL)
            connectSignal(screen, LabelLinkRow<Screen>::member(), &m_links, &LinkDispatcher::open);
    if constexpr (PlayerCardRow<Screen>::value)
        if (rows & kRowK)
            connectSignal(screen, PlayerCardRow<Screen>::member(), &m_playerCard, &PlayerCardHost::show);
    if constexpr (PlayerCardCloseRow<Screen>::value)
        if (rows & kRowK)
            connectSignal(screen, PlayerCardCloseRow<Screen>::member(), &m_playerCard, &PlayerCardHost::hide);
    if constexpr (PlayerCardBesideRow<Screen>::value)
        if (rows & kRowK3)
            connectSignal(screen, PlayerCardBesideRow<Screen>::member(), &m_playerCard, &PlayerCardHost::showAt);
    if constexpr (MessageRow<Screen>::value)
        if (rows & kRowM)
            connectSignal(screen, MessageRow<Screen>::member(), this, &BaseScreen::openMessageDialog);
    if constexpr (HelpPageRow<Screen>::value)
        if (rows & kRowH)
            connectSignal(screen, HelpPageRow<Screen>::member(), this,
                          [this](int page) { openDialog(DialogRequest::help(page)); });
    if constexpr (ProgressOpenRow<Screen>::value)
        if (rows & kRowG)
            connectSignal(screen, ProgressOpenRow<Screen>::member(), this, &BaseScreen::openProgressDialog);
    if constexpr (ProgressStepRow<Screen>::value)
        if (rows & kRowG)
            connectSignal(screen, ProgressStepRow<Screen>::member(), this, &BaseScreen::updateProgressDialog);
    if constexpr (ProgressCloseRow<Screen>::value)
        if (rows & kRowG)
            connectSignal(screen, ProgressCloseRow<Screen>::member(), this, &BaseScreen::closeProgressDialog);
    if constexpr (QuestionRow<Screen>::value)
        if (rows & kRowQ)
            connectSignal(screen, QuestionRow<Screen>::member(), this,
                          [this](int question) { openDialog(DialogRequest::question(question)); });
    if constexpr (FilterRow<Screen>::value)
        if (rows & kRowF)
            connectSignal(screen, FilterRow<Screen>::member(), this, [this] { openDialog(DialogRequest::filter()); });
    if constexpr (RosterLimitRow<Screen>::value)
        if (rows & kRowR)
            connectSignal(screen, RosterLimitRow<Screen>::member(), this,
                          [this](int answer, int club) { openDialog(DialogRequest::rosterLimit(answer, club)); });
    // The top bar's slots take more values, with defaults for the rest.
    if constexpr (ActionMenuRow<Screen>::value)
        if (rows & kRowA)
            connectSignal(screen, ActionMenuRow<Screen>::member(), bar,
                          [bar](ScreenId id, qint32 message) { bar->updateActionMenu(id, message); });
    if constexpr (TopBar5Row<Screen>::value)
        if (rows & kRowU5)
            connectSignal(screen, TopBar5Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal);
                          });
    if constexpr (TopBar7Row<Screen>::value)
        if (rows & kRowU7)
            connectSignal(screen, TopBar7Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal, int gameMenu,
                                bool retired) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal, gameMenu, retired);
                          });
    if constexpr (TopBar9Row<Screen>::value)
        if (rows & kRowU9)
            connectSignal(screen, TopBar9Row<Screen>::member(), bar,
                          [bar](int nation, int league, CTeam* team, int player, int personal, int gameMenu,
                                bool retired, bool hnn, int year) {
                              bar->UpdateUpperAreaInfo(nation, league, team, player, personal, gameMenu, retired,
                                                       hnn, year);
                          });
    if constexpr (TopBar10Row<Screen>::value)
        if (rows & kRowU10)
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
