// NationalTeamsMenu: building the panel, its three selectors and arrows, and acting on its entries.
#include "ui/navigation/menus/national_teams_menu.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/national_teams_menu_lists.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/team_league_menu_entries.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/request_entries.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace {

using R = ScreenRequest;

// The national team on view: g_CurrentTeam names an entry of the national-team list while the national view is on.
CTeam* selectedNationalTeam()
{
    // With the national view off, g_CurrentTeam is not an index into the national-team list, so no
    // lookup is made and the callers get null.
    return g_NationalTeamsView ? CTeam::getNational(g_CurrentTeam) : nullptr;
}

void selectNationalTeam(const CTeam* team)
{
    // A null team gives -1, and so does a team missing from the list, since indexOf() returns -1
    // for it. The cast only lets the pointer be compared with the list's non-const entries; the
    // team is not changed.
    g_CurrentTeam = team ? int32_t(g_NationalTeamList.indexOf(const_cast<CTeam*>(team))) : -1;
    // Goes on even when the team is null. Without it selectedNationalTeam() would return null
    // whatever index was just stored.
    g_NationalTeamsView = true;
}

Nation* selectedNation()
{
    return nationalMenuNation(g_SelectedNationIndex);
}

// Empties a selector's pop-up later: the refresh runs inside the pop-up's triggered() of one of its entries.
void clearLater(QMenu* menu)
{
    // A copy of the list, so removing actions from the menu does not disturb the loop.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // The action leaves the menu at once, so the refill starts from an empty pop-up, but it is
        // deleted only when control is back in the event loop. Deleting it here could destroy the
        // very action whose signal is still being delivered.
        menu->removeAction(action);
        // Actions that belong to another parent are only taken out of the menu, not deleted.
        if (action->parent() == menu)
            action->deleteLater();
    }
}

void showIn(QPushButton* selector, const QString& text)
{
    const QString name = text.trimmed();
    // The selector holds the full name while its room is worked out; the next line then replaces
    // it with the text fitted to that room.
    selector->setText(name);
    selector->setText(fitText(selector, name, buttonTextRoom(selector), 9));
}

}  // namespace

NationalTeamsMenu::NationalTeamsMenu(QWidget* upperArea) : DropDownMenu(upperArea)
{
    createDialog();
}

// Lays out three parts from left to right: nation and team, tournament, and world. Fixed tables
// drive the icon buttons and the world entries. The pop-ups are made empty here and get their
// contents from updateDialog().
void NationalTeamsMenu::createDialog()
{
    addTopLine();
    // The line belongs to the panel as its child, so no pointer is kept. It runs from y 12 to 105,
    // inside the panel's height of 110.
    auto divider = [this](int x) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("white_overlay_40"));
        line->setGeometry(x, 12, 1, 93);
    };
    // One row ties a button's look to its slot and to its bound request. The slot builds its own
    // request, so a new target has to be entered both in the row and in the slot.
    struct IconRow
    {
        const char* name;
        int x;
        const char* text;
        const char* toolTip;
        void (NationalTeamsMenu::*slot)();
        ScreenRequest request;
    };
    // The array arrives as a plain pointer, so the count must match the table: a larger one would
    // read past its end, a smaller one would drop buttons.
    auto icons = [this](const IconRow* rows, int count) {
        for (int i = 0; i < count; ++i) {
            const IconRow& row = rows[i];
            // Buttons are 58 wide and the tables place them 66 apart, which leaves gaps of 8. The
            // team row starts at 8, 74, 140 and 206 and ends at 264, before the divider at 296.
            QPushButton* button = addIconButton(row.x, 60, 58, 46, QLatin1String(row.name), QLatin1String(row.toolTip));
            // QT_TR_NOOP in the tables only marks the text for translation; the lookup happens
            // here. The accessible name is then read back from the button, so it is the translated
            // text too.
            button->setText(tr(row.text));
            button->setAccessibleName(button->text());
            connect(button, &QPushButton::clicked, this, row.slot);
            bindScreenRequest(button, row.request);
        }
    };

    addArrow("upper_area_back_button_small", 8, 11, &NationalTeamsMenu::nationBackSlot);
    addArrow("upper_area_next_button_small", 20, 11, &NationalTeamsMenu::nationNextSlot);
    m_nationSelector = addSelector(40, 9, "nation");
    m_nationMenu = addChoiceList(275, &NationalTeamsMenu::SelectNation, true);
    m_teamSelector = addSelector(40, 29, "team");
    m_teamMenu = addChoiceList(275, &NationalTeamsMenu::selectTeam, true);
    addArrow("upper_area_back_button_small", 8, 31, &NationalTeamsMenu::teamBackSlot);
    addArrow("upper_area_next_button_small", 20, 31, &NationalTeamsMenu::teamNextSlot);
    const IconRow teamIcons[] = {
        {"roster_button", 8, QT_TR_NOOP("Roster"),
         "The players currently on the team, viewable in a number of different formats.<br>", &NationalTeamsMenu::openRosterSlot, R::roster()},
        {"lines_button", 74, QT_TR_NOOP("Strategy"),
         "The players who are currently in the active lineup, arranged by their lines and defensive pairs.<br>",
         &NationalTeamsMenu::openLinesSlot, R::lineup(0)},
        {"schedule_button", 140, QT_TR_NOOP("Schedule"), "The list of games the team will play this season.",
         &NationalTeamsMenu::openTeamScheduleSlot, R::teamSchedule()},
        {"history_button", 206, QT_TR_NOOP("History"), "The team's all-time history and player records.",
         &NationalTeamsMenu::openTeamHistoryCareerSlot, R::teamHistoryCareer()},
    };
    icons(teamIcons, 4);
    divider(296);

    m_tournamentSelector = addSelector(330, 9, "tournament");
    m_tournamentMenu = addChoiceList(275, &NationalTeamsMenu::SelectTournament, true);
    addArrow("upper_area_back_button_small", 300, 11, &NationalTeamsMenu::tournamentBackSlot);
    addArrow("upper_area_next_button_small", 312, 11, &NationalTeamsMenu::tournamentNextSlot);
    // Three of these four share one picture name, so the object name does not tell the buttons
    // apart; their text does.
    const IconRow tournamentIcons[] = {
        {"roster_button", 310, QT_TR_NOOP("Standings"), "", &NationalTeamsMenu::openTournamentStandingsSlot, R::standings(9)},
        // The top bar's request to the shell, as the league menu's Schedule names it.
        {"schedule_button", 376, QT_TR_NOOP("Schedule"), "", &NationalTeamsMenu::openTournamentScheduleSlot, R::schedule(true)},
        {"schedule_button", 442, QT_TR_NOOP("History"), "", &NationalTeamsMenu::openTournamentHistorySlot, R::leagueHistoryCareer()},
        // Stats takes the dark picture on a light panel like its neighbours: kept light, it reads as switched off.
        {"schedule_button", 508, QT_TR_NOOP("Stats"), "", &NationalTeamsMenu::openTournamentStatsSlot, R::leagueStats(0)},
    };
    icons(tournamentIcons, 4);
    divider(565);

    addHeader(570, 125, tr("WORLD"), "upperAreaText");
    const struct
    {
        int y;
        const char* text;
        void (NationalTeamsMenu::*slot)();
        ScreenRequest request;
    } entries[] = {
        {30, QT_TR_NOOP("Hall of Fame"), &NationalTeamsMenu::openHallOfFameSlot, R::hallOfFame(0)},
        {45, QT_TR_NOOP("GM Leaders"), &NationalTeamsMenu::openGmLeadersSlot, R::gmLeaderboards()},
        {60, QT_TR_NOOP("Explore Game World"), &NationalTeamsMenu::openExploreGameWorldSlot, R::world()},
        {75, QT_TR_NOOP("World Ranking"), &NationalTeamsMenu::openWorldRankingSlot, R::worldRanking()},
    };
    // These entries are 15 high and 15 apart, so they touch without overlapping: 30 to 45, 45 to
    // 60 and so on down to 90. updateDialog() neither moves nor hides them.
    for (const auto& e : entries) {
        QPushButton* entry = addEntry(570, e.y, 125, 15, tr(e.text));
        connect(entry, &QPushButton::clicked, this, e.slot);
        bindScreenRequest(entry, e.request);
    }
    // Needs the three selectors and their pop-ups from above, and gives them their first contents.
    updateDialog();
}

// Rebuilds the panel from the shared selection globals, which it only reads, and emits none of the
// menu's signals. The selection methods therefore change the globals first and call this last.
void NationalTeamsMenu::updateDialog()
{
    applyPanelStyle();
    clearLater(m_nationMenu);
    clearLater(m_teamMenu);
    clearLater(m_tournamentMenu);

    const Nation* nation = selectedNation();
    // The three lists are kept as members because the arrows step through them by position. Each
    // pop-up is filled in the same order, so the arrows and the pop-up agree.
    m_nationList = nationalMenuNations();
    m_teamList = nationalMenuTeams(nation);
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // Without a world today is an invalid date, whose year() is 0, so the list is asked for with
    // year 0.
    m_tournamentList = nationalMenuTournaments(today, g_WorldState ? g_WorldState->current_year : today.year());

    // The entries carry no " (inactive)" mark: nations and tournaments have no active flag of their own.
    if (nation)
        showIn(m_nationSelector, nation->GetName().toUpper());
    // Stays 0 when the selected nation is not in the list, so the arrows then step from the first
    // row. With no nation at all the selector keeps the text it had.
    m_nationPosition = 0;
    for (int i = 0; i < m_nationList.size(); ++i) {
        const Nation* entry = m_nationList.at(i);
        // The action carries the nation's own index, not its row, and SelectNation() reads it
        // back. If the nation with index 12 is third in the list, its data is 12 while
        // m_nationPosition becomes 2.
        m_nationMenu->addAction(entry->GetName())->setData(int(entry->GetIndex()));
        if (entry->GetIndex() == int(g_SelectedNationIndex))
            m_nationPosition = i;
    }
    m_nationSelector->setMenu(m_nationMenu);

    const CTeam* team = selectedNationalTeam();
    if (team)
        showIn(m_teamSelector, team->GetFullName(-1).toUpper());
    for (int i = 0; i < m_teamList.size(); ++i) {
        CTeam* entry = m_teamList.at(i);
        // The logo is tested for null below, so that a team without one gets an empty icon and no
        // pixmap is made from a null image.
        const QImage logo = entry->GetLogo();
        // The data is the team's place in the list of all national teams, which getNational()
        // takes, not its place in this nation's list. The second team here may be entry 40 there:
        // its data is 40, its position 1.
        m_teamMenu->addAction(logo.isNull() ? QIcon() : QIcon(QPixmap::fromImage(logo)), entry->GetFullName(-1))
            ->setData(int(g_NationalTeamList.indexOf(entry)));
        if (entry == team)
            m_teamPosition = i;
    }
    m_teamSelector->setMenu(m_teamMenu);

    if (const CTournament* tournament = CTournament::get(g_CurrentTournamentIndex))
        showIn(m_tournamentSelector, tournament->GetNameWithoutYear().toUpper());
    // Works as for the nation: 0 unless the current tournament is listed. The actions carry the
    // tournament's id, which SelectTournament() looks up again.
    m_tournamentPosition = 0;
    for (int i = 0; i < m_tournamentList.size(); ++i) {
        const CTournament* entry = m_tournamentList.at(i);
        m_tournamentMenu->addAction(entry->GetNameWithoutYear().trimmed())->setData(int(entry->m_iId));
        if (entry->m_iId == g_CurrentTournamentIndex)
            m_tournamentPosition = i;
    }
    m_tournamentSelector->setMenu(m_tournamentMenu);
}

void NationalTeamsMenu::AdjustTextColor(CTeam* team)
{
    DropDownMenu::AdjustTextColor(team);
    if (!team)
        return;
    // The selectors take their look from the object name, so dark text is chosen by switching to
    // the name ending in "Black". With a null team the method has already returned and the names
    // stay as they were.
    const QString name = menuTextDark(team->GetSecondaryColor()) ? QStringLiteral("upperAreaDropDownButtonBlack")
                                                                  : QStringLiteral("upperAreaDropDownButton");
    for (QPushButton* selector : {m_nationSelector, m_teamSelector, m_tournamentSelector}) {
        // updateDialog() restyles the panel on each refresh, so a selector that already has the
        // right name is spared the repolish.
        if (selector->objectName() == name)
            continue;
        selector->setObjectName(name);
        // Qt does not apply style sheet rules again just because an object name changed;
        // unpolishing and polishing makes it match them anew.
        selector->style()->unpolish(selector);
        selector->style()->polish(selector);
        selector->update();
    }
}

// --- Selection

void NationalTeamsMenu::SelectNation(QAction* action)
{
    // Without an action only the refresh runs. toInt() gives 0 for data that is no number, so
    // isNumber is needed to keep such an entry from choosing index 0. An index that names no
    // nation leaves the selection alone.
    if (action) {
        bool isNumber = false;
        const int index = action->data().toInt(&isNumber);
        if (isNumber && nationalMenuNation(index))
            g_SelectedNationIndex = uint16_t(index);
    }
    // The team stays: the team menu lists the new nation's teams while the selector still names the team chosen.
    updateDialog();
}

// Serves both the pop-up and the arrows. stepTeam() stores the team itself and passes null, so
// only the announcing part below runs.
void NationalTeamsMenu::selectTeam(QAction* action)
{
    if (action) {
        bool isNumber = false;
        const int index = action->data().toInt(&isNumber);
        if (isNumber)
            selectNationalTeam(CTeam::getNational(index));
        // Looked up in the current nation's list, since that is what the arrows step through. A
        // team outside it leaves the position unchanged.
        const int position = m_teamList.indexOf(selectedNationalTeam());
        if (position >= 0)
            m_teamPosition = position;
    }
    // The globals are already set when the signals go out, so a receiver that reads them sees the
    // new team. The top bar is told first, then the main screen, and this panel refreshes itself
    // last.
    emit updateUpperArea(-1, -1, selectedNationalTeam(), -1, -1, -1, false, false, -1, -1);
    emit updateMainScreen(false, true);
    updateDialog();
}

void NationalTeamsMenu::SelectTournament(QAction* action)
{
    if (action) {
        bool isNumber = false;
        const int id = action->data().toInt(&isNumber);
        // An id that no longer names a tournament keeps the current one, yet the signals and the
        // refresh below still run.
        if (isNumber && CTournament::get(id))
            g_CurrentTournamentIndex = id;
    }
    // Carries the tournament's id as the last argument and no team, where selectTeam() passes the
    // team and -1 for the id.
    emit updateUpperArea(-1, -1, nullptr, -1, -1, -1, false, false, -1, g_CurrentTournamentIndex);
    emit updateMainScreen(false, true);
    updateDialog();
}

void NationalTeamsMenu::updateTeam()
{
    // The argument is worked out before selectNationalTeam() turns the national view on. Coming
    // from a club view, the current team is thus passed as null, not as a national team that
    // happens to share the club's index.
    selectNationalTeam(nationalMenuOpeningTeam(selectedNationalTeam(), selectedNation()));
    g_CurrentTournamentIndex = nationalMenuOpeningTournament(g_CurrentTournamentIndex);
    emit updateUpperArea(-1, -1, selectedNationalTeam(), -1, -1, -1, false, false, -1, -1);
    emit updateMainScreen(false, true);
    updateDialog();
}

// --- Arrows

void NationalTeamsMenu::stepNation(int position)
{
    // A negative position means there is nothing to step to. A nation step only refreshes this
    // panel: no signal goes out, because the chosen team stays.
    if (position < 0)
        return;
    m_nationPosition = position;
    // Turns the list position into the nation's own index: if the nation at position 2 has index
    // 12, the global becomes 12.
    g_SelectedNationIndex = uint16_t(m_nationList.at(position)->GetIndex());
    updateDialog();
}

void NationalTeamsMenu::stepTeam(int position)
{
    // A negative position skips the choice but not the call below, so the current team is
    // announced again. The nation and tournament steps return without doing anything in that case.
    if (position >= 0) {
        m_teamPosition = position;
        selectNationalTeam(m_teamList.at(position));
    }
    selectTeam(nullptr);
}

void NationalTeamsMenu::stepTournament(int position)
{
    if (position < 0)
        return;
    m_tournamentPosition = position;
    g_CurrentTournamentIndex = m_tournamentList.at(position)->m_iId;
    // The tournament is already stored, so the null action skips the choice and runs the same
    // signals and refresh as a pick from the pop-up.
    SelectTournament(nullptr);
}

// The arrows work on the position and list left by the last updateDialog(), so a change in the
// world counts for them only after the next refresh.
void NationalTeamsMenu::nationNextSlot() { stepNation(nextMenuPosition(m_nationPosition, m_nationList.size())); }
void NationalTeamsMenu::nationBackSlot() { stepNation(previousMenuPosition(m_nationPosition, m_nationList.size())); }
void NationalTeamsMenu::teamNextSlot() { stepTeam(nextMenuPosition(m_teamPosition, m_teamList.size())); }
void NationalTeamsMenu::teamBackSlot() { stepTeam(previousMenuPosition(m_teamPosition, m_teamList.size())); }
void NationalTeamsMenu::tournamentNextSlot()
{
    stepTournament(nextMenuPosition(m_tournamentPosition, m_tournamentList.size()));
}
void NationalTeamsMenu::tournamentBackSlot()
{
    stepTournament(previousMenuPosition(m_tournamentPosition, m_tournamentList.size()));
}

// --- Commands

void NationalTeamsMenu::openRosterSlot() { openScreen(ScreenRequest::roster(-1, -1).withStrip()); }
void NationalTeamsMenu::openLinesSlot() { openScreen(ScreenRequest::lineup(0).withStrip()); }
void NationalTeamsMenu::openTacticsSlot() { openScreen(ScreenRequest::tactics().withStrip()); }
void NationalTeamsMenu::openTeamScheduleSlot() { openScreen(ScreenRequest::teamSchedule().withStrip()); }
void NationalTeamsMenu::openTeamHistoryCareerSlot()
{
    // Set before the request goes out, so that whatever reads the flag while the screen opens
    // already finds the national view on. The tournament history and stats slots do the same.
    g_NationalTeamsView = true;
    openScreen(ScreenRequest::teamHistoryCareer().withStrip());
}
void NationalTeamsMenu::openTournamentStandingsSlot() { openScreen(ScreenRequest::standings(9).withStrip()); }
void NationalTeamsMenu::openTournamentScheduleSlot() { openScreen(ScreenRequest::schedule(true).withStrip()); }
void NationalTeamsMenu::openTournamentHistorySlot()
{
    g_NationalTeamsView = true;
    openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
}
void NationalTeamsMenu::openTournamentStatsSlot()
{
    g_NationalTeamsView = true;
    openScreen(ScreenRequest::leagueStats().withStrip());
}
// The four world slots send the same requests as the slots of the same names in ManagerMenu, so a
// change of target belongs in both menus.
void NationalTeamsMenu::openHallOfFameSlot() { openScreen(ScreenRequest::hallOfFame(0).withStrip()); }
void NationalTeamsMenu::openGmLeadersSlot() { openScreen(ScreenRequest::gmLeaderboards().withStrip()); }
void NationalTeamsMenu::openExploreGameWorldSlot() { openScreen(ScreenRequest::world().withStrip()); }
void NationalTeamsMenu::openWorldRankingSlot() { openScreen(ScreenRequest::worldRanking().withStrip()); }
