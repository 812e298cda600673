// The complex popup's league, team and play panels: thin views over the popup's panel entries.
#include "ui/navigation/popup/complex_menu_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/popup_panel_entries.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/teams/team.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// The label belongs to the panel through Qt's parent link, so callers may drop the returned
// pointer when the text never changes. Several labels share one object name, such as "line"; the
// name is there for style rules to select by, not to find a single widget.
QLabel* addLabel(QWidget* panel, const char* name, int x, int y, int w, int h, const QString& text = QString())
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, h);
    return label;
}

// Panel is deduced twice, from the panel pointer and from the slot, and both must give the same
// class. A slot declared in a base class would therefore not compile here without a cast or a
// wrapper in the panel itself.
template <class Panel>
QPushButton* addEntry(Panel* panel, int x, int y, int w, const QString& text, void (Panel::*slot)())
{
    auto* button = new QPushButton(text, panel);
    button->setObjectName(QStringLiteral("complex_menu_button"));
    // Entries are 20 pixels high and most columns step by 21, so neighbours stay one pixel apart:
    // 77, 98, 119, 140. A new entry has to keep that step, since nothing lays the panel out
    // automatically.
    button->setGeometry(x, y, w, 20);
    button->setCursor(Qt::PointingHandCursor);
    // A null slot gives a button that does nothing when clicked; it is still drawn and enabled.
    if (slot)
        QObject::connect(button, &QPushButton::clicked, panel, slot);
    return button;
}

// A null image becomes an empty icon, so the menu or box row shows its text alone.
QIcon iconOf(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

// --- LeagueMenuDialog

LeagueMenuDialog::LeagueMenuDialog(QWidget* container)
    : ComplexMenuChoicePanel(container, "menu_popup_bg", QRect(int(g_WindowWidth) - 648, 80, 640, 310))
{
    // With a window 1280 wide the panel starts at 632 and ends at 1272, leaving 8 pixels to the
    // right edge. The widgets are built once, here; a second createDialog would lay a second set
    // over the first, so later refreshes go through updateDialog.
    createDialog();
}

// Places everything by fixed coordinates in three columns at x 20, 224 and 437, parted by the
// lines at 213 and 426. An entry of the first column ends at 20 + 192 = 212, just before its line.
// Members are kept for the widgets that updateDialog changes, which is why updateDialog may run
// only after all of them exist.
void LeagueMenuDialog::createDialog()
{
    m_leagueButton = new QPushButton(this);
    m_leagueButton->setObjectName(QStringLiteral("LeagueComboYellow"));
    m_leagueButton->setGeometry(20, 10, 265, 26);
    m_leagueMenu = new QMenu(this);
    m_leagueMenu->setObjectName(QStringLiteral("complexMenu"));
    m_leagueMenu->setFixedWidth(265);
    // QMenu passes a triggered action up from its sub-menus, so this one connection on the top
    // menu serves the leagues of every nation.
    connect(m_leagueMenu, &QMenu::triggered, this, &LeagueMenuDialog::SelectLeague);
    // The league's id travels in the action's data as an int, and SelectLeague reads it back from
    // there. An action without that data is ignored by SelectLeague.
    auto addLeague = [](QMenu* menu, CLeague* league) {
        QAction* action = menu->addAction(iconOf(league->GetLogo()), league->GetName());
        action->setData(int(league->GetId()));
    };
    for (const LeaguePanelNation& nation : leaguePanelNations()) {
        QMenu* sub = m_leagueMenu->addMenu(QIcon(nation.nation->GetFlag()), nation.nation->GetName());
        for (CLeague* league : nation.playable)
            addLeague(sub, league);
        // The separator parts playable leagues from the others, so it is added when both groups
        // have entries. With no playable league and three others, the sub-menu starts directly
        // with the first league.
        if (!nation.playable.isEmpty() && !nation.others.isEmpty())
            sub->addSeparator();
        for (CLeague* league : nation.others)
            addLeague(sub, league);
    }
    const QList<CLeague*> generic = leaguePanelGenericLeagues();
    if (!generic.isEmpty()) {
        QMenu* sub = m_leagueMenu->addMenu(tr("Other Leagues"));
        for (CLeague* league : generic)
            addLeague(sub, league);
    }
    // The button opens the menu by itself once it is set, so it needs no clicked connection.
    // Setting it does not hand over ownership: the menu stays a child of the panel.
    m_leagueButton->setMenu(m_leagueMenu);

    addLabel(this, "line", 20, 46, 600, 1);
    addLabel(this, "line", 213, 56, 1, 218);
    addLabel(this, "line", 426, 56, 1, 218);
    addLabel(this, "complex_menu_icon_basic", 20, 56, 20, 20);
    addLabel(this, "complex_menu_header", 45, 56, 167, 20, tr("BASICS"));
    addEntry(this, 20, 77, 192, tr("League Home Screen"), &LeagueMenuDialog::openHomeSlot);
    addEntry(this, 20, 98, 192, tr("Standings"), &LeagueMenuDialog::openStandingsSlot);
    addEntry(this, 20, 119, 192, tr("Scores / Schedule"), &LeagueMenuDialog::openScheduleSlot);
    addEntry(this, 20, 140, 192, tr("Stats && Leaders"), &LeagueMenuDialog::openLeagueStatsSlot);
    addLabel(this, "complex_menu_icon_transactions", 20, 163, 20, 20);
    addLabel(this, "complex_menu_header", 45, 163, 167, 20, tr("TRANSACTIONS"));
    addEntry(this, 20, 184, 192, tr("Free Agents"), &LeagueMenuDialog::openFreeAgentsSlot);
    m_tradingBlock = addEntry(this, 20, 205, 192, tr("Trading Block"), &LeagueMenuDialog::openTradeListSlot);
    addEntry(this, 20, 226, 192, tr("Waiver Wire"), &LeagueMenuDialog::openWaiverSlot);
    addEntry(this, 20, 247, 192, tr("RFA / Offer Sheets"), &LeagueMenuDialog::openOfferSheetsSlot);
    m_eventsHeader = addLabel(this, "events_header", 45, 268, 167, 20, tr("Events"));
    // The day has one event entry at most: they share their place.
    m_draft = addEntry(this, 20, 289, 192, QString(), &LeagueMenuDialog::openDraftScreenSlot);
    m_protection = addEntry(this, 20, 289, 192, QString(), &LeagueMenuDialog::openDraftProtectionSlot);
    m_release = addEntry(this, 20, 289, 192, QString(), &LeagueMenuDialog::openEditReleasePlayersSlot);
    addLabel(this, "complex_menu_icon_logs", 224, 55, 20, 20);
    addLabel(this, "complex_menu_header", 249, 55, 167, 20, tr("LOGS"));
    // The clicked signal does not tell which row was pressed, so each log row has its own slot,
    // which passes its number on to openDraftLog. Row 2 sits at 76 + 42 = 118 and ends in
    // openDraftLog(2). The order here must match the order of m_logs.
    void (LeagueMenuDialog::*const logSlots[])() = {&LeagueMenuDialog::openDraftLogSlot,
                                                    &LeagueMenuDialog::openDraftLogTwoSlot,
                                                    &LeagueMenuDialog::openDraftLogThreeSlot};
    for (int i = 0; i < 3; ++i)
        m_logs[i] = addEntry(this, 224, 76 + 21 * i, 192, QString(), logSlots[i]);
    addLabel(this, "complex_menu_icon_info", 437, 55, 20, 20);
    addLabel(this, "complex_menu_header", 462, 55, 167, 20, tr("INFO & REPORTS"));
    addEntry(this, 437, 76, 192, tr("League News"), &LeagueMenuDialog::openLeagueNewsSlot);
    addEntry(this, 437, 97, 192, tr("League Events"), &LeagueMenuDialog::openLeagueEventsSlot);
    addEntry(this, 437, 118, 192, tr("Milestone Watch"), &LeagueMenuDialog::openMilestoneWatchSlot);
    addEntry(this, 437, 139, 192, tr("League History"), &LeagueMenuDialog::openHistoryLeagueSlot);
    addLabel(this, "complex_menu_icon_basic", 437, 170, 20, 20);
    addLabel(this, "complex_menu_header", 462, 170, 167, 20, tr("ADVANCED"));
    addEntry(this, 437, 191, 192, tr("League Rules"), &LeagueMenuDialog::openInfoSlot);
    // This entry and the next are shown or hidden by updateDialog but never moved, so a hidden
    // League Settings leaves its row empty above Edit League.
    m_settings = addEntry(this, 437, 212, 192, tr("League Settings"), &LeagueMenuDialog::openSettingsSlot);
    m_edit = addEntry(this, 437, 233, 192, tr("Edit League"), &LeagueMenuDialog::openLeagueEditSlot);
    updateDialog();
}

// Reads the panel state afresh and applies it to the widgets that already exist. The league menu's
// contents are not touched: they stay as createDialog filled them, and only the button's caption
// follows the current league.
void LeagueMenuDialog::updateDialog()
{
    const LeaguePanelState state = leaguePanelState();
    m_leagueButton->setText(state.league ? state.league->GetName() : QStringLiteral("-"));
    m_settings->setVisible(state.settings);
    m_edit->setVisible(state.edit);
    m_tradingBlock->setEnabled(state.tradingBlock);
    // A missing draft hides its row, and the rows below keep their places. The text is set only
    // for a draft that exists, because the name is read through the pointer.
    for (int i = 0; i < 3; ++i) {
        const Draft* draft = state.logs.entries[i];
        m_logs[i]->setVisible(draft != nullptr);
        if (draft)
            m_logs[i]->setText(tr("%1 Log").arg(draft->GetName()));
    }
    const TodaysEventView& events = state.events;
    // A refresh also writes the global draft selection, so updating this panel can change which
    // draft is selected elsewhere. Without a league the earlier selection is kept.
    if (state.league)
        g_SelectedDraftId = events.selectedDraft;
    m_eventsHeader->setVisible(events.header);
    m_draft->setVisible(events.draftShown);
    m_draft->setText(events.draftText);
    // The three event buttons lie on the same spot, so at most one may be visible: the draft goes
    // before protection, and protection before release. If protection and release are both due and
    // no draft is, only the protection button shows.
    m_protection->setVisible(events.protectionShown && !events.draftShown);
    m_protection->setText(events.protectionText);
    m_release->setVisible(events.releaseShown && !events.draftShown && !events.protectionShown);
    m_release->setText(events.releaseText);
}

void LeagueMenuDialog::SelectLeague(QAction* action)
{
    bool isNumber = false;
    // The flag, not the value, tells whether the action carried an id: toInt returns 0 for missing
    // data, which could otherwise pass for a league with id 0. A null action is dropped by the
    // same flag.
    const int id = action ? action->data().toInt(&isNumber) : -1;
    if (!isNumber || !CLeague::get(id))
        return;
    // The id is checked against the league list before it is narrowed to 16 bits and stored. Both
    // globals are set before the signals go out, so receivers that read them see the new league,
    // and updateDialog at the end builds its state from it.
    g_CurrentLeagueId = uint16_t(id);
    if (const CLeague* league = CLeague::get(id))
        g_SelectedNationIndex = league->GetNationIndex();
    emit ReloadTeamLeaueMenu();
    emit updateUpperArea(-1, id, nullptr, -1, -1);
    emit updateMainScreen();
    updateDialog();
}

// The navigation slots share this order: the popup is asked to close first, and then the screen is
// opened. The request is built at the click, so it uses the globals as they stand then, not as
// they were when the panel was last refreshed.
void LeagueMenuDialog::openHomeSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueHome());
}
void LeagueMenuDialog::openStandingsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::standings(standingsEntryView(g_CurrentLeagueId)));
}
void LeagueMenuDialog::openScheduleSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::schedule(false));
}
void LeagueMenuDialog::openLeagueStatsSlot()
{
    emit closeComplexMenu();
    // The flag is global and keeps its value between screens, so it has to be cleared before the
    // request is opened. The history slots of both panels do the same.
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::leagueStats(0));
}
void LeagueMenuDialog::openFreeAgentsSlot()
{
    emit closeComplexMenu();
    // This slot and the next three open the same league roster screen, and only the number passed
    // tells their views apart. The -4 and -8 used here also appear in the team panel, passed to
    // roster instead.
    openScreen(ScreenRequest::leagueRoster(-5));
}
void LeagueMenuDialog::openTradeListSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueRoster(-8));
}
void LeagueMenuDialog::openWaiverSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueRoster(-4));
}
void LeagueMenuDialog::openOfferSheetsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueRoster(-12));
}
void LeagueMenuDialog::openLeagueNewsSlot()
{
    emit closeComplexMenu();
    // The league goes in the third place and the other two stay at -1. The team panel's news entry
    // fills the second place instead.
    openScreen(ScreenRequest::news(-1, -1, int(g_CurrentLeagueId)));
}
void LeagueMenuDialog::openLeagueEventsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueEvents());
}
void LeagueMenuDialog::openMilestoneWatchSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::milestoneWatch(0));
}
void LeagueMenuDialog::openHistoryLeagueSlot()
{
    // Availability is asked with the screen id taken from the career request itself, so the check
    // and the request that follows cannot name different screens. If it cannot open, the awards
    // page is used.
    emit closeComplexMenu();
    g_NationalTeamsView = false;
    // The same first page as the TEAM panel's league history entry.
    if (screenCanOpen(ScreenRequest::leagueHistoryCareer().screen))
        openScreen(ScreenRequest::leagueHistoryCareer());
    else
        openScreen(ScreenRequest::leagueHistoryAwards());
}
void LeagueMenuDialog::openInfoSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueInfo());
}
void LeagueMenuDialog::openSettingsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueSettings());
}
void LeagueMenuDialog::openLeagueEditSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::leagueEdit(0));
}
void LeagueMenuDialog::openDraftScreenSlot()
{
    // The popup closes before the draft is looked up, so a click without a draft still closes it,
    // opens no screen and leaves the selected draft unchanged. A draft id of 0 is valid; only
    // negative values mean none.
    emit closeComplexMenu();
    // A league without the day's draft never sends the draft screen a missing draft.
    const int32_t draft = todaysDraftEntryDraft(g_CurrentLeagueId);
    if (draft < 0)
        return;
    g_SelectedDraftId = draft;
    openScreen(ScreenRequest::draft(draft));
}
void LeagueMenuDialog::openDraftProtectionSlot()
{
    emit closeComplexMenu();
    const int32_t draft = protectionEntryDraft(g_CurrentLeagueId);
    if (draft < 0)
        return;
    // Unlike the draft request, the protection request takes no draft id, so the global has to be
    // set before the screen opens.
    g_SelectedDraftId = draft;
    openScreen(ScreenRequest::protectPlayers());
}
void LeagueMenuDialog::openEditReleasePlayersSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::removePlayers());
}
void LeagueMenuDialog::openDraftLogSlot() { openDraftLog(0); }
void LeagueMenuDialog::openDraftLogTwoSlot() { openDraftLog(1); }
void LeagueMenuDialog::openDraftLogThreeSlot() { openDraftLog(2); }

// Serves all three log rows; entry runs from 0 to 2 and must mean the same draft as that index in
// the state's log entries, or a row would open another log than its caption names. The draft is
// looked up again at the click, so the panel stores no draft pointers between refreshes.
void LeagueMenuDialog::openDraftLog(int entry)
{
    emit closeComplexMenu();
    const Draft* draft = draftLogCommandDraft(CLeague::get(g_CurrentLeagueId), entry);
    if (!draft)
        return;
    g_SelectedDraftId = draft->m_iId;
    openScreen(ScreenRequest::draftLog(draft->m_iId));
}

// --- TeamMenuDialog

TeamMenuDialog::TeamMenuDialog(QWidget* container)
    : ComplexMenuChoicePanel(container, "menu_popup_bg", QRect(int(g_WindowWidth) - 648, 80, 640, 400))
{
    createDialog();
}

// Same three-column plan as the league panel, but the club box is left empty here. updateDialog
// fills it, so the list of clubs is renewed with every refresh.
void TeamMenuDialog::createDialog()
{
    m_teams = new QComboBox(this);
    m_teams->setObjectName(QStringLiteral("complexMenu"));
    m_teams->setGeometry(20, 10, 265, 26);
    addLabel(this, "line", 20, 46, 600, 1);
    addLabel(this, "line", 213, 56, 1, 308);
    addLabel(this, "line", 426, 56, 1, 308);
    addLabel(this, "complex_menu_icon_basic", 20, 56, 20, 20);
    addLabel(this, "complex_menu_header", 45, 56, 167, 20, tr("BASICS"));
    addEntry(this, 20, 77, 192, tr("Team Home Screen"), &TeamMenuDialog::openTeamHomeSlot);
    addEntry(this, 20, 98, 192, tr("Scores / Schedule"), &TeamMenuDialog::openTeamScheduleSlot);
    addLabel(this, "complex_menu_icon_job", 20, 121, 20, 20);
    addLabel(this, "complex_menu_header", 45, 121, 167, 20, tr("MANAGEMENT"));
    addEntry(this, 20, 142, 192, tr("Roster Overview"), &TeamMenuDialog::openRosterSlot);
    addEntry(this, 20, 163, 192, tr("Lines Setup"), &TeamMenuDialog::openLineupSlot);
    addEntry(this, 20, 184, 192, tr("Tactics"), &TeamMenuDialog::openTacticSlot);
    addLabel(this, "complex_menu_icon_transactions", 20, 207, 20, 20);
    addLabel(this, "complex_menu_header", 45, 207, 167, 20, tr("TRANSACTIONS"));
    m_freeAgents = addEntry(this, 20, 228, 192, tr("Free Agent Center"), &TeamMenuDialog::openFreeAgentsSlot);
    addEntry(this, 20, 249, 192, tr("Injury Reserve List"), &TeamMenuDialog::openInjuryListSlot);
    addEntry(this, 20, 270, 192, tr("Waivers"), &TeamMenuDialog::openWaiverSlot);
    m_trade = addEntry(this, 20, 291, 192, tr("Trade Player(s)"), &TeamMenuDialog::openTradePlayersSlot);
    m_tradingBlock = addEntry(this, 20, 312, 192, tr("Trading Block"), &TeamMenuDialog::openTradeListSlot);
    addEntry(this, 20, 333, 192, tr("Unsigned Draftees"), &TeamMenuDialog::openUnsignedDrafteesSlot);
    addLabel(this, "complex_menu_icon_front_office", 224, 55, 20, 20);
    addLabel(this, "complex_menu_header", 249, 55, 167, 20, tr("FRONT OFFICE"));
    addEntry(this, 224, 76, 192, tr("Team Finances"), &TeamMenuDialog::openFinanceSlot);
    addEntry(this, 224, 97, 192, tr("Salary Obligations"), &TeamMenuDialog::openSalaryObligationsSlot);
    addEntry(this, 224, 118, 192, tr("Possible Free Agents"), &TeamMenuDialog::openPossibleFreeAgentsSlot);
    addEntry(this, 224, 139, 192, tr("Scouting"), &TeamMenuDialog::openScoutingSlot);
    addEntry(this, 224, 160, 192, tr("Personnel"), &TeamMenuDialog::openTeamStaffSlot);
    addLabel(this, "complex_menu_icon_info", 437, 55, 20, 20);
    addLabel(this, "complex_menu_header", 462, 55, 167, 20, tr("INFO & REPORTS"));
    addEntry(this, 437, 76, 192, tr("Team News"), &TeamMenuDialog::openTeamNewsSlot);
    addEntry(this, 437, 97, 192, tr("Transaction Report"), &TeamMenuDialog::openTeamTransactionsSlot);
    addEntry(this, 437, 118, 192, tr("Team History"), &TeamMenuDialog::openHistoryTeamSlot);
    m_edit = addEntry(this, 437, 139, 192, tr("Edit Team"), &TeamMenuDialog::openTeamEditSlot);
    updateDialog();
    // Connected once the box is filled: building the panel selects nothing.
    connect(m_teams, qOverload<int>(&QComboBox::activated), this, &TeamMenuDialog::selectTeam);
}

void TeamMenuDialog::updateDialog()
{
    const TeamPanelState state = teamPanelState();
    // The state decides which club is shown, and its id is written back so that the slots reading
    // g_CurrentTeam act on that club. With no team the global keeps its old value.
    if (state.team)
        g_CurrentTeam = state.team->GetId();
    // Clearing, filling and setting the index would each make the box report a changed selection.
    // The blocker holds its signals until the method returns, which matters because selectTeam
    // itself ends by calling updateDialog.
    const QSignalBlocker block(m_teams);
    m_teams->clear();
    for (CTeam* club : state.clubs)
        m_teams->addItem(iconOf(club->GetLogo()), club->GetFullName(-1), int(club->GetId()));
    // The drop-down shows all clubs without scrolling, 30 rows for 30 clubs. The lower bound keeps
    // the value at 1 when the list is empty.
    m_teams->setMaxVisibleItems(qMax(1, state.clubs.size()));
    // This has to follow the filling: adding the first item to an empty box selects row 0 by
    // itself. An index of -1 leaves the box with no club selected.
    m_teams->setCurrentIndex(state.current);
    // Closed transactions stay visible but greyed, while the edit entry disappears altogether.
    m_tradingBlock->setEnabled(state.tradingBlock);
    m_trade->setEnabled(state.trade);
    m_freeAgents->setEnabled(state.freeAgents);
    m_edit->setVisible(state.edit);
}

void TeamMenuDialog::selectTeam(int row)
{
    // The row's own data names the club: the box's order is not the team list's.
    bool isNumber = false;
    // A row outside the box gives invalid data, which clears the flag just as data that is not a
    // number does. The club is then looked up by id, and an id without a club changes nothing.
    const int id = m_teams->itemData(row).toInt(&isNumber);
    CTeam* team = isNumber ? CTeam::get(id) : nullptr;
    if (!team)
        return;
    // As in SelectLeague, the globals come first, then the signals, then the panel's own refresh.
    // Here the upper area receives the team pointer, and the league place stays at -1.
    g_CurrentTeam = team->GetId();
    g_NationalTeamsView = false;
    emit ReloadTeamLeaueMenu();
    emit updateUpperArea(-1, -1, team, -1, -1);
    emit updateMainScreen();
    updateDialog();
}

void TeamMenuDialog::openTeamHomeSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::teamHome());
}
void TeamMenuDialog::openTeamScheduleSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::teamSchedule());
}
void TeamMenuDialog::openRosterSlot()
{
    emit closeComplexMenu();
    // The injury, waiver and trading block slots below open this same roster screen; only the
    // first number differs.
    openScreen(ScreenRequest::roster(-1, -1));
}
void TeamMenuDialog::openLineupSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::lineup(0));
}
void TeamMenuDialog::openTacticSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::tactics());
}
void TeamMenuDialog::openFreeAgentsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::transferCenter(false));
}
void TeamMenuDialog::openInjuryListSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::roster(-3, -1));
}
void TeamMenuDialog::openWaiverSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::roster(-4, -1));
}
void TeamMenuDialog::openTradePlayersSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::tradeOffer(-1));  // a new offer
}
void TeamMenuDialog::openTradeListSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::roster(-8, -1));
}
void TeamMenuDialog::openUnsignedDrafteesSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::unsignedDraftees());
}
void TeamMenuDialog::openFinanceSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::finance());
}
void TeamMenuDialog::openSalaryObligationsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::salaryObligations(true));
}
void TeamMenuDialog::openPossibleFreeAgentsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::possibleFreeAgents());
}
void TeamMenuDialog::openScoutingSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::scouting());
}
void TeamMenuDialog::openTeamStaffSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::teamStaff());
}
void TeamMenuDialog::openTeamNewsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::news(-1, g_CurrentTeam, -1));
}
void TeamMenuDialog::openTeamTransactionsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::teamTransactions());
}
void TeamMenuDialog::openHistoryTeamSlot()
{
    emit closeComplexMenu();
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::teamHistoryCareer());
}
void TeamMenuDialog::openTeamEditSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::teamEdit());
}

// --- SimMenuDialog

SimMenuDialog::SimMenuDialog(QWidget* container)
    : ComplexMenuPanel(container, "menu_popup_bg", QRect(int(g_WindowWidth) - 300, 80, 300, 420))
{
    // The panel is 300 wide and touches the window's right edge: 980 to 1280 in a window 1280
    // wide. The height of 420 is provisional, since updateDialog resizes the panel to its layout.
    createDialog();
}

void SimMenuDialog::createDialog()
{
    addLabel(this, "complex_menu_title", 20, 10, 275, 25, tr("PLAY MENU"));
    addLabel(this, "line", 20, 45, 220, 1);
    addLabel(this, "complex_menu_icon_basic", 20, 55, 20, 20);
    addLabel(this, "complex_menu_header", 45, 55, 250, 20, tr("TODAY"));
    addEntry(this, 20, 76, 265, tr("Finish Today"), &SimMenuDialog::simDay);
    m_play = addEntry(this, 20, 99, 265, QString(), &SimMenuDialog::startGame);
    m_untilIcon = addLabel(this, "complex_menu_icon_basic", 20, 122, 20, 20);
    m_untilHeader = addLabel(this, "complex_menu_header", 45, 122, 250, 20, tr("AUTO-PLAY UNTIL..."));
    // The y of 0 in this and the following entries is a placeholder. They get their real places
    // from updateDialog, called at the end of this method.
    m_nextGame = addEntry(this, 20, 0, 265, tr("Next Game"), &SimMenuDialog::simToGameSlot);
    m_date = addEntry(this, 20, 0, 265, tr("Specific Date"), &SimMenuDialog::simToDateSlot);
    m_week = addEntry(this, 20, 0, 265, tr("Next Week"), &SimMenuDialog::simWeekSlot);
    m_month = addEntry(this, 20, 0, 265, tr("Next Month"), &SimMenuDialog::simMonthSlot);
    m_year = addEntry(this, 20, 0, 265, tr("Next Year"), &SimMenuDialog::simYearSlot);
    m_eventIcon = addLabel(this, "complex_menu_icon_basic", 20, 0, 20, 20);
    m_eventHeader = addLabel(this, "complex_menu_header", 45, 0, 250, 20, tr("AUTO-PLAY TO EVENT..."));
    m_play->hide();
    m_nextGame->hide();
    updateDialog();
}

// Applies a layout computed by playPanelLayout: positions, visibility and height come from there,
// so rows that appear or vanish are accounted for in that function. Finish Today and the game
// entry keep the fixed places given in createDialog.
void SimMenuDialog::updateDialog()
{
    const PlayPanelLayout layout = playPanelLayout();
    m_play->setText(layout.playText);
    // An empty text is the sign that there is no game entry to offer.
    m_play->setVisible(!layout.playText.isEmpty());
    m_untilIcon->move(20, layout.untilY);
    m_untilHeader->move(45, layout.untilY);
    m_nextGame->move(20, layout.nextGameY);
    m_nextGame->setVisible(layout.nextGameShown);
    m_date->move(20, layout.dateY);
    // The four date entries move as one block in steps of 21: a dateY of 145 puts them at 145,
    // 166, 187 and 208. The week entry has no visibility switch, and a hidden month does not pull
    // the year up.
    m_week->move(20, layout.dateY + 21);
    m_month->move(20, layout.dateY + 42);
    m_year->move(20, layout.dateY + 63);
    m_date->setVisible(layout.dateShown);
    m_month->setVisible(layout.monthShown);
    m_year->setVisible(layout.yearShown);
    m_eventIcon->move(20, layout.eventHeaderY);
    m_eventHeader->move(45, layout.eventHeaderY);
    m_eventIcon->setVisible(!layout.events.isEmpty());
    m_eventHeader->setVisible(!layout.events.isEmpty());
    // The event buttons change in number, so they are rebuilt at each refresh. qDeleteAll frees
    // the buttons but leaves their pointers in the list, so the list must be cleared before it is
    // used again.
    qDeleteAll(m_events);
    m_events.clear();
    for (const SimMenuEvent& event : layout.events) {
        QPushButton* entry = addEntry(this, event.place.x(), event.place.y(), 265, event.text, &SimMenuDialog::simToEventSlot);
        // All event buttons share one slot, and this property is how simToEventSlot learns which
        // mode to run. The name must be spelled the same in both places.
        entry->setProperty("simMode", event.mode);
        // A child added to a parent that is already visible stays hidden until it is shown.
        // Without this call, events rebuilt while the popup is open would not appear.
        entry->show();
        m_events.append(entry);
    }
    resize(width(), layout.height);
}

// The common end of the auto-play slots: the popup is asked to close before the mode is announced.
// The panel runs nothing itself; the work belongs to whoever receives progressWorld.
void SimMenuDialog::progress(int mode)
{
    emit closeComplexMenu();
    emit progressWorld(mode);
}

void SimMenuDialog::simDay() { progress(PROGRESS_CONTINUE); }
void SimMenuDialog::simToGameSlot() { progress(PROGRESS_TO_GAME); }
void SimMenuDialog::simWeekSlot() { progress(PROGRESS_WEEK); }
void SimMenuDialog::simMonthSlot() { progress(PROGRESS_MONTH); }
void SimMenuDialog::simYearSlot() { progress(PROGRESS_YEAR); }

// This entry bypasses progress, as there is no date yet to play to. It asks for the date dialog,
// and no mode is sent from here.
void SimMenuDialog::simToDateSlot()
{
    emit closeComplexMenu();
    requestDialog(DialogRequest::simToDate());
}

void SimMenuDialog::simToEventSlot()
{
    // There is no sender when the slot is called directly rather than by a signal, and a sender
    // without the property gives an invalid value; in both cases nothing happens. The mode is
    // copied out first, so the button is not needed once progress starts emitting.
    const QVariant mode = sender() ? sender()->property("simMode") : QVariant();
    if (mode.isValid())
        progress(mode.toInt());
}

void SimMenuDialog::startGame()
{
    // The preparation comes before closing, unlike in the draft slots: if it fails, the popup
    // stays open and no screen is requested.
    if (!prepareTodaysOwnGame())
        return;
    emit closeComplexMenu();
    openScreen(ScreenRequest::gameLineup(true));
}
