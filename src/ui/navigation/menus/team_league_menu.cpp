// TeamLeagueMenu: building the panel and acting on its entries.
#include "ui/navigation/menus/team_league_menu.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/team_league_menu_entries.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "foundation/settings.h"
#include "sim/day_advance.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/request_entries.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/teams/team.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidgetAction>

namespace {

// The league is looked up from the global id on each call, so a change to g_CurrentLeagueId takes
// effect at the next call. The result can be null: updateSelectors tests it before using the name.
CLeague* selectedLeague()
{
    return CLeague::get(g_CurrentLeagueId);
}

// Reads g_CurrentTeam as a club id, where -1 stands for no team. While g_NationalTeamsView is on,
// the same number refers to the national-team list, so updateTeam must not use this lookup then.
CTeam* selectedTeam()
{
    return CTeam::get(g_CurrentTeam);
}

// A null image gives an empty icon, so a league or team without a logo still gets its menu row,
// with text alone.
QIcon logoIcon(const QImage& logo)
{
    return logo.isNull() ? QIcon() : QIcon(QPixmap::fromImage(logo));
}

// One column entry of the panel: a flat text button with its tooltip, and the screen its slot opens (the entry is
// live only while the window can open it).
struct EntryRow
{
    int x;
    int y;
    int width;
    // Marked with QT_TR_NOOP in the tables and translated by tr() only when the button is made.
    const char* text;
    // Null means no tool tip. The text is used as Latin-1 and is not passed through tr().
    const char* toolTip;
    void (TeamLeagueMenu::*slot)();
    // Used for binding only; the click runs the slot, which builds a request of its own. An entry
    // moved to another screen therefore needs both changed, or it would be live for one screen and
    // open the other.
    ScreenRequest request;
};

using R = ScreenRequest;

// The entry is live while the window opens its screen; a request of no screen (the world popup, a dialog) binds
// nothing here.
void bindTopBarRequest(QWidget* entry, const ScreenRequest& request)
{
    if (request.screen != ScreenId::None)
        bindScreenRequest(entry, request);
}

// Whether the league history's career page has a receiver (the first page of the history strip).
bool leagueHistoryCareerPageBuilt()
{
    // Asked when the History entry is bound and again when it is clicked, so that both settle on
    // the same page by the same test.
    return screenCanOpen(ScreenRequest::leagueHistoryCareer().screen);
}

// Empties a selector's pop-up. Its entries go later, not at once: the refresh runs inside the pop-up's triggered()
// of one of them, and the pop-up still reads that entry after the signal returns.
void clearLater(QMenu* menu)
{
    // The loop runs over its own list, because removeAction() changes the menu's actions while it
    // goes.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // Removal is immediate even though deletion waits: updateSelectors fills the same menu in
        // the same refresh, and old rows would otherwise stand beside the new ones.
        menu->removeAction(action);
        // Only actions the menu owns are deleted. That covers the rows made by addAction() and the
        // section headers, whose QWidgetAction takes its label with it.
        if (action->parent() == menu)
            action->deleteLater();
    }
}

// Style sheet rules that match on the object name are applied when a widget is polished, so a new
// name alone would leave the old look. The widget is renamed first, then unpolished and polished
// again.
void restyleByName(QWidget* widget, const QString& name)
{
    // An unchanged name returns early, which spares the repolish each time the text colour is
    // adjusted without switching between dark and light.
    if (widget->objectName() == name)
        return;
    widget->setObjectName(name);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

}  // namespace

TeamLeagueMenu::TeamLeagueMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    // createDialog ends with a refresh, so the global selection and the world's lists are already
    // read during construction.
    createDialog();
}

// Meant to run once per panel: it creates child widgets and does not remove earlier ones, so a
// second call would lay a second set over the first. Position, slot and bound screen of each entry
// are set here; texts and visibility that depend on the selection are left to updateDialog.
void TeamLeagueMenu::createDialog()
{
    addTopLine();
    // Makes a 12 by 12 button without text; its picture comes from the style sheet rule for the
    // object name. Returns the button so that the caller can bind something other than a screen to
    // it.
    auto homeIcon = [this](const char* name, int x, int y, const QString& tip, void (TeamLeagueMenu::*slot)(),
                           const ScreenRequest& request) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, y, 12, 12);
        button->setToolTip(tip);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, slot);
        bindTopBarRequest(button, request);
        return button;
    };

    addArrow("upper_area_back_button_small", 8, 11, &TeamLeagueMenu::leagueBackSlot);
    addArrow("upper_area_next_button_small", 20, 11, &TeamLeagueMenu::leagueNextSlot);
    m_leagueSelector = addSelector(40, 9);
    m_leagueMenu = addChoiceList(350, &TeamLeagueMenu::SelectLeague);
    m_teamSelector = addSelector(40, 29);
    m_teamMenu = addChoiceList(350, &TeamLeagueMenu::selectTeam, true);
    homeIcon("upper_area_home", 245, 9, tr("League Home"), &TeamLeagueMenu::openLeagueHomeScreen, R::leagueHome());
    // This button leads to a pop-up and not to a screen, so it passes an empty request, which
    // bindTopBarRequest skips, and is bound to its dialog separately.
    QPushButton* world = homeIcon("world_button", 265, 10, tr("Leagues of the World"), &TeamLeagueMenu::openWorldPopup,
                                  ScreenRequest());
    // The number must match the one openWorldPopup requests, as this binding decides when the
    // button is live and the slot decides what opens.
    bindDialogRequest(world, DialogRequest::popupMenu(2));
    addArrow("upper_area_back_button_small", 8, 31, &TeamLeagueMenu::teamBackSlot);
    addArrow("upper_area_next_button_small", 20, 31, &TeamLeagueMenu::teamNextSlot);
    homeIcon("upper_area_home", 245, 29, tr("Team Home"), &TeamLeagueMenu::openTeamHomeScreen, R::teamHome());

    // The counterpart of EntryRow for the large icon buttons: their top and size are fixed in the
    // loop, so a row gives only the x position, plus the object name that picks the picture.
    struct IconRow
    {
        // Not unique: Roster and Depth both use "roster_button" to share a picture, so a search by
        // this name finds two buttons.
        const char* name;
        int x;
        const char* text;
        // Here an empty string, not null, stands for no tool tip, since the loop hands the text on
        // without a test.
        const char* toolTip;
        void (TeamLeagueMenu::*slot)();
        ScreenRequest request;
    };
    const IconRow icons[] = {
        {"roster_button", 8, QT_TR_NOOP("Roster"),
         "The players currently on the team, viewable in a number of different formats.<br>", &TeamLeagueMenu::openRosterSlot, R::roster()},
        {"lines_button", 63, QT_TR_NOOP("Strategy"),
         "The players who are currently in the active lineup, arranged by their lines and defensive pairs.<br>",
         &TeamLeagueMenu::openLinesSlot, R::lineup(0)},
        {"roster_button", 116, QT_TR_NOOP("Depth"), "", &TeamLeagueMenu::openDepthChartsSlot, R::depthCharts()},
        {"schedule_button", 173, QT_TR_NOOP("Schedule"), "The list of games the team will play this season.",
         &TeamLeagueMenu::openTeamScheduleSlot, R::teamSchedule()},
        {"history_button", 230, QT_TR_NOOP("History"), "The team's all-time history and player records.",
         &TeamLeagueMenu::openTeamHistoryCareerSlot, R::teamHistoryCareer()},
    };
    for (const IconRow& row : icons) {
        QPushButton* button = addIconButton(row.x, 60, 54, 46, QLatin1String(row.name), QLatin1String(row.toolTip));
        button->setText(tr(row.text));
        connect(button, &QPushButton::clicked, this, row.slot);
        bindTopBarRequest(button, row.request);
        m_iconButtonsByName.append(button);
    }

    auto hiddenIcon = [this](const char* name, int x, int y) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QLatin1String(name));
        icon->setGeometry(x, y, 9, 9);
        icon->hide();
        return icon;
    };
    // One pixel wide and 93 high from y 12, so the line ends at 105.
    auto divider = [this](int x) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("white_overlay_40"));
        line->setGeometry(x, 12, 1, 93);
    };
    // The object name matters beyond the style sheet: AdjustTextColor finds the headings to
    // recolour by name, so a renamed heading would no longer follow the club's colours.
    auto header = [this](const char* name, int x, int width, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, 5, width, 28);
        return label;
    };
    // Turns a table row into a button: translates the text, connects the slot and binds the screen
    // that keeps the entry live. The button is returned for the few callers that keep, resize or
    // hide it.
    auto entry = [this](const EntryRow& row) {
        QPushButton* button = addEntry(row.x, row.y, row.width, 20, tr(row.text));
        if (row.toolTip)
            button->setToolTip(QLatin1String(row.toolTip));
        connect(button, &QPushButton::clicked, this, row.slot);
        bindTopBarRequest(button, row.request);
        return button;
    };

    // The club's columns.
    hiddenIcon("upper_area_basics_icon", 290, 12);
    QPushButton* teamInfo = entry({292, 5, 102, QT_TR_NOOP("TEAM (Info)"), nullptr, &TeamLeagueMenu::openTeamDataSlot, R::teamData()});
    // The helper makes each entry 20 high; this one doubles as the column's heading and is
    // enlarged afterwards.
    teamInfo->resize(102, 25);
    divider(286);
    const EntryRow teamRows[] = {
        {290, 30, 115, QT_TR_NOOP("Unsigned Draftees"),
         "Players the team owns the rights to, but does not have under contract.<br>", &TeamLeagueMenu::openUnsignedDrafteesSlot, R::unsignedDraftees()},
        {290, 45, 115, QT_TR_NOOP("Upcoming FAs"),
         "Players currently contracted to the team who will become free agents the next July 1 if they are not "
         "re-signed first.<br>",
         &TeamLeagueMenu::openPossibleFreeAgentsSlot, R::possibleFreeAgents()},
        {290, 60, 115, QT_TR_NOOP("Trade Offer"), "The interface for negotiating a trade with another team.",
         &TeamLeagueMenu::openTradeOfferSlot, R::tradeOffer()},
        {290, 75, 115, QT_TR_NOOP("Transaction Log"),
         "The list of the team's transactions from the last season.  Warning: the load time can become very slow "
         "after several seasons of transactions have accumulated.<br>",
         &TeamLeagueMenu::openTeamTransactionsSlot, R::teamTransactions()},
        {290, 90, 115, QT_TR_NOOP("Free Agent Centre"),
         "The offseason list of the available free agents, offers the team has made, and recent signings in this "
         "league.<br>",
         &TeamLeagueMenu::openTransferCenterSlot, R::transferCenter(false)},
    };
    // The loop variable has to be a reference, because the test below compares the address of the
    // row with that of a table element; a copy would never match.
    for (const EntryRow& row : teamRows) {
        QPushButton* button = entry(row);
        // Trade Offer is recognised by its place, index 2, and kept so that updateEntries can
        // enable or disable it. Inserting or moving a row above it means changing this index.
        if (&row == &teamRows[2])
            m_tradeOffer = button;
    }
    hiddenIcon("upper_area_frontoffice_icon", 414, 12);
    header("upperAreaText2", 426, 100, tr("TEAM"))->hide();
    const EntryRow officeRows[] = {
        {414, 30, 115, QT_TR_NOOP("Finances"), "A detailed breakdown of the team's finances.", &TeamLeagueMenu::openFinanceSlot, R::finance()},
        {414, 45, 115, QT_TR_NOOP("Personnel"), "The team's non-playing staff.<br>", &TeamLeagueMenu::openPersonnelSlot, R::teamStaff()},
        {414, 60, 115, QT_TR_NOOP("Salary Obligations"),
         "A listing of the contracts the team currently has with its players, in a year-by-year format.<br>",
         &TeamLeagueMenu::openSalaryObligationsSlot, R::salaryObligations(true)},
        {414, 75, 115, QT_TR_NOOP("Scouting"),
         "The interface for assigning the team's scouts to various tasks and regions.<br>", &TeamLeagueMenu::openScoutingSlot, R::scouting()},
        {414, 90, 115, QT_TR_NOOP("Edit"),
         "Open the editing interface to change various details about the team (requires commissioner mode to be "
         "on.)<br>",
         &TeamLeagueMenu::openTeamEditSlot, R::teamEdit()},
    };
    for (const EntryRow& row : officeRows)
        entry(row);

    // The league's columns; outside a standard game there is no central scouting and Edit moves up.
    const bool standardGame = league_calendar::gameMode() == 0;
    hiddenIcon("upper_area_transactions_icon", 532, 12);
    QPushButton* leagueInfo = entry({534, 5, 100, QT_TR_NOOP("LEAGUE (Info)"), nullptr, &TeamLeagueMenu::openLeagueDataSlot, R::leagueData()});
    // Enlarged for the same reason as the team's info entry: it serves as the heading of the
    // league's columns.
    leagueInfo->resize(100, 28);
    divider(528);
    const EntryRow leagueRows[] = {
        {532, 30, 115, QT_TR_NOOP("Standings"), "The current league standings.", &TeamLeagueMenu::openStandingsSlot, R::standings()},
        {532, 45, 115, QT_TR_NOOP("Schedule"),
         "A day-by-day view of the schedule for all the teams in the league.<br>", &TeamLeagueMenu::openLeagueScheduleSlot, R::schedule(false)},
        {532, 60, 115, QT_TR_NOOP("Front Office"),
         "Various lists of players who may be currently available for trades or signings, or are currently "
         "injured.<br>",
         &TeamLeagueMenu::openLeagueRosterSlot, R::leagueRoster(-5)},
        {532, 75, 115, QT_TR_NOOP("Milestones"),
         "A list of players who are close to reaching significant career achievements.<br>",
         &TeamLeagueMenu::openMilestoneWatchSlot, R::milestoneWatch(0)},
        {532, 90, 115, QT_TR_NOOP("Stats"), "Various statistical displays for the players and teams in this league.<br>",
         &TeamLeagueMenu::openLeagueStatsSlot, R::leagueStats(0)},
    };
    for (const EntryRow& row : leagueRows)
        entry(row);
    hiddenIcon("upper_area_transactions_icon", 616, 12);
    header("upperAreaText4", 628, 100, tr("LEAGUE"))->hide();
    const EntryRow leagueMoreRows[] = {
        {616, 30, 115, QT_TR_NOOP("Events"),
         "Significant events, such as trading deadlines and drafts, that are scheduled for this league.<br>",
         &TeamLeagueMenu::openLeagueEventsSlot, R::leagueEvents()},
        {616, 45, 115, QT_TR_NOOP("Rules"),
         "Various rules and regulations of the league, affecting both on- and off-ice activities.<br>",
         &TeamLeagueMenu::openLeagueInfoSlot, R::leagueInfo()},
    };
    for (const EntryRow& row : leagueMoreRows)
        entry(row);
    // History leads to the league history strip: on its "Stats" page once the program has it, until then on its
    // "Awards" page, so that the strip and every page of it the program has are reachable from the menu.
    entry({616, 60, 115, QT_TR_NOOP("History"), "The league's all-time history and player records.",
           &TeamLeagueMenu::openLeagueHistorySlot,
           leagueHistoryCareerPageBuilt() ? R::leagueHistoryCareer() : R::leagueHistoryAwards()});
    QPushButton* centralScouting =
        entry({616, 75, 115, QT_TR_NOOP("Scouting"), "Central Scouting Agency", &TeamLeagueMenu::openCentralScoutingSlot, R::centralScouting(0)});
    // The button is built in each game mode and only its visibility differs. The mode is read
    // once, while the panel is built, and a refresh does not look at it again.
    centralScouting->setVisible(standardGame);
    // With Scouting visible at y 75, Edit goes to 90; with it hidden, Edit takes over 75 and
    // leaves no gap.
    entry({616, standardGame ? 90 : 75, 115, QT_TR_NOOP("Edit"),
           "Open the editing interface to change various details about the league (requires commissioner mode to be "
           "on.)<br>",
           &TeamLeagueMenu::openLeagueEditSlot, R::leagueEdit(0)});

    // Draft logs and today's event.
    hiddenIcon("upper_area_logs_icon", 688, 12);
    header("upperAreaText5", 688, 180, tr("DRAFT LOGS"));
    divider(682);
    // A clicked button does not tell its slot which row it is, so each row has a slot of its own
    // that passes 0, 1 or 2 to openDraftLog. The order here must follow the order of the rows.
    void (TeamLeagueMenu::*const logSlots[])() = {&TeamLeagueMenu::openDraftLogSlot,
                                                  &TeamLeagueMenu::openDraftLogTwoSlot,
                                                  &TeamLeagueMenu::openDraftLogThreeSlot};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y 25, 40 and 55. They start without text; updateEntries names them after
        // the drafts or hides them.
        m_draftLogs[i] = addEntry(688, 25 + 15 * i, 195, 20, QString());
        m_draftLogs[i]->setToolTip(QStringLiteral("View the picks made in previous drafts."));
        connect(m_draftLogs[i], &QPushButton::clicked, this, logSlots[i]);
        // Bound without a draft, since the drafts can change with the league; the id is added when
        // the entry is clicked.
        bindTopBarRequest(m_draftLogs[i], R::draftLog());
    }
    m_eventIcon = hiddenIcon("upper_area_events_icon", 688, 77);
    m_eventHeader = new QLabel(tr("TODAY'S EVENT"), this);
    m_eventHeader->setObjectName(QStringLiteral("upperAreaText6"));
    m_eventHeader->setGeometry(688, 70, 180, 28);
    // The event entries built with this share one spot, 688 by 90, and start hidden. updateEntries
    // chooses what to show from the day's event; if two were visible together, the one built later
    // would cover the other.
    auto eventEntry = [this](void (TeamLeagueMenu::*slot)(), const ScreenRequest& request) {
        QPushButton* button = addEntry(688, 90, 195, 20, QString());
        connect(button, &QPushButton::clicked, this, slot);
        bindTopBarRequest(button, request);
        button->hide();
        return button;
    };
    m_draftEntry = eventEntry(&TeamLeagueMenu::openDraftScreen, R::draft());
    m_protectionEntry = eventEntry(&TeamLeagueMenu::openDraftProtectionSlot, R::protectPlayers());
    m_releaseEntry = eventEntry(&TeamLeagueMenu::openEditReleasePlayersSlot, R::removePlayers());
    m_nextSeasonEntry = eventEntry(&TeamLeagueMenu::openNextSeasonSlot, R::nextSeason());

    // Must stay last: the refresh uses the selectors, menus, log rows and event entries created
    // above without testing them for null.
    updateDialog();
}

// --- Refresh

void TeamLeagueMenu::updateDialog()
{
    // The order matters for the last two steps: updateLists empties the menus and reloads the
    // lists, and updateSelectors then appends a menu row for each list element. Running
    // updateSelectors alone would add every row a second time.
    updatePanelStyle();
    updateEntries();
    updateLists();
    updateSelectors();
}

// Club colours need a selected team, loaded settings and the team_colors option. If one of them is
// missing, the table header style is used, and without settings the panel's own style sheet is
// cleared.
void TeamLeagueMenu::updatePanelStyle()
{
    CTeam* team = selectedTeam();
    if (team && g_CSettings && g_CSettings->team_colors) {
        applyPanelStyle();
        return;
    }
    // Without club colours the panel wears the tables' header style rather than none.
    setStyleSheet(g_CSettings ? g_CSettings->style_table_header_normal : QString());
}

void TeamLeagueMenu::updateEntries()
{
    // Asked again at each refresh, because the answer is not tied to the building of the panel.
    setEntryEnabled(m_tradeOffer, tradeOfferEntryEnabled());

    // One slot per row; a null slot hides its row, so a league with a single draft to show has one
    // visible log entry.
    const DraftLogColumn logs = draftLogColumn(selectedLeague());
    for (int i = 0; i < 3; ++i) {
        if (const Draft* draft = logs.entries[i]) {
            // The column's header says these are logs: a long draft name drops the word before it is cut.
            QPushButton* entry = m_draftLogs[i];
            // A draft named "Entry Draft" gives "Entry Draft Log". If that is wider than the
            // button's room, the word "Log" is dropped and fitText works on "Entry Draft" alone.
            const QString full = QStringLiteral("%1 Log").arg(draft->GetName());
            const int room = buttonTextRoom(entry);
            const QString text =
                entry->fontMetrics().horizontalAdvance(full) <= room ? full : fitText(entry, draft->GetName(), room, 10);
            entry->setText(text);
            // When the row could not show the full text, the tool tip carries it; otherwise it
            // keeps the general hint.
            entry->setToolTip(text == full ? QStringLiteral("View the picks made in previous drafts.") : full);
            m_draftLogs[i]->show();
        } else {
            m_draftLogs[i]->hide();
        }
    }

    // The currently selected draft goes in and the one to be selected comes back, so a plain
    // refresh of the panel can change g_SelectedDraftId for whatever else reads it.
    const TodaysEventView event = todaysLeagueEvent(g_CurrentLeagueId, selectedTeam(), g_SelectedDraftId);
    g_SelectedDraftId = event.selectedDraft;
    m_eventIcon->hide();
    m_eventHeader->setVisible(event.header);
    m_draftEntry->setVisible(event.draftShown);
    // The text is set only for a shown entry; a hidden one keeps its earlier text until it is
    // needed again.
    if (event.draftShown)
        m_draftEntry->setText(event.draftText);
    m_protectionEntry->setVisible(event.protectionShown);
    if (event.protectionShown)
        m_protectionEntry->setText(event.protectionText);
    m_releaseEntry->setVisible(event.releaseShown);
    if (event.releaseShown)
        m_releaseEntry->setText(event.releaseText);
    m_nextSeasonEntry->setVisible(event.nextSeasonShown);
    if (event.nextSeasonShown) {
        // The heading follows event.header above and may just have been hidden, so it is shown
        // again here to keep the Next Season entry from standing without one.
        m_eventHeader->show();
        m_nextSeasonEntry->setText(tr("Next Season"));
    }
}

// The lists hold plain pointers to leagues and teams and are fetched anew at each refresh. The
// menus are emptied here too, so that rows and lists change together.
void TeamLeagueMenu::updateLists()
{
    clearLater(m_leagueMenu);
    clearLater(m_teamMenu);
    m_leagueList = teamMenuLeagues();
    // The clubs follow the selected league, whereas the farm teams below follow the user's own
    // club, whatever is selected.
    m_teamList = teamMenuClubs(g_CurrentLeagueId);
    m_farmList = teamMenuFarmTeams(findHumanSide().team);
}

void TeamLeagueMenu::updateSelectors()
{
    CLeague* league = selectedLeague();
    // A name shrinks to its selector, clear of the arrow, rather than running under it.
    auto showIn = [](QPushButton* selector, const QString& name, QMenu* menu) {
        selector->setMenu(menu);
        selector->setText(name);
        selector->setText(fitText(selector, name, buttonTextRoom(selector), 9));
    };
    // With no league selected the selector keeps its previous text.
    if (league)
        showIn(m_leagueSelector, league->GetName().toUpper(), m_leagueMenu);
    // Recomputed from the id at each refresh, since the list has just been reloaded and an old
    // position could point at another league.
    m_leaguePosition = teamMenuLeaguePosition(m_leagueList, g_CurrentLeagueId);
    for (CLeague* entry : m_leagueList) {
        QAction* action = m_leagueMenu->addAction(logoIcon(entry->GetLogo()),
                                                  teamMenuLeagueText(*entry, tr(" (inactive)")));
        // The id, not the row number, travels with the action; SelectLeague reads it back, so the
        // order of the rows is free to change.
        action->setData(int(entry->GetId()));
    }
    // Repeated outside showIn because that runs only when a league is selected; without this line
    // a panel with no selection would have no menu to choose from. The team selector is treated
    // the same way below.
    m_leagueSelector->setMenu(m_leagueMenu);

    if (CTeam* team = selectedTeam())
        showIn(m_teamSelector, team->GetFullName(-1).toUpper(), m_teamMenu);
    // Used for the user's club, the farm teams and the league's clubs alike, so selectTeam needs
    // no knowledge of the section a row came from.
    auto addTeam = [this](CTeam* team) {
        QAction* action = m_teamMenu->addAction(logoIcon(team->GetLogo()), team->GetFullName(-1));
        action->setData(int(team->GetId()));
    };
    // A section header is a label wrapped in a QWidgetAction. It is given no data, and by that
    // selectTeam tells it from a team. The action owns the label, so clearLater disposes of both.
    auto addHeader = [this](const QString& text) {
        auto* label = new QLabel(text, m_teamMenu);
        label->setObjectName(QStringLiteral("headerBlackUpperArea"));
        auto* action = new QWidgetAction(m_teamMenu);
        action->setDefaultWidget(label);
        m_teamMenu->addAction(action);
    };
    // The user's own club heads the menu whichever league is selected; without one, the farm
    // section gets its plain heading.
    CTeam* club = findHumanSide().team;
    if (club)
        addTeam(club);
    if (!m_farmList.isEmpty()) {
        // A club called "Northport Owls" gives the heading "NORTHPORT OWLS FARM TEAMS".
        addHeader(club ? tr("%1 FARM TEAMS").arg(club->GetFullName(-1).toUpper()) : tr("FARM TEAMS"));
        for (CTeam* farm : m_farmList)
            addTeam(farm);
    }
    if (!m_teamList.isEmpty()) {
        const QString clubsHeader = teamMenuClubsHeader(league);
        // Only the plain word "TEAMS" is a text to translate; any other heading is used as
        // teamMenuClubsHeader returned it.
        addHeader(clubsHeader == QLatin1String("TEAMS") ? tr("TEAMS") : clubsHeader);
        for (CTeam* team : m_teamList)
            addTeam(team);
    }
    // The position refers to the league's clubs alone. The arrows step through that list, so farm
    // teams are reached only from the menu.
    m_teamPosition = teamMenuClubPosition(m_teamList, g_CurrentTeam);
    m_teamSelector->setMenu(m_teamMenu);
    // Sent at the end of each refresh. The one made during construction comes before outside
    // objects can have connected to this panel.
    emit updateSubButtons(-1);
}

void TeamLeagueMenu::AdjustTextColor(CTeam* t)
{
    // The base class acts first, also for a null team; the headings and selectors handled below
    // are then left as they are.
    DropDownMenu::AdjustTextColor(t);
    if (!t)
        return;
    // The team's secondary colour decides between dark and light text, and the same answer is used
    // for the headings and for the selectors.
    const bool dark = menuTextDark(t->GetSecondaryColor());
    const QString header = menuTextStyles(dark).header;
    for (const char* name : {"upperAreaText4", "upperAreaText5", "upperAreaText6"})
        for (QLabel* label : findChildren<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            label->setStyleSheet(header);
    const QString selectorName =
        dark ? QStringLiteral("upperAreaDropDownButtonBlack") : QStringLiteral("upperAreaDropDownButton");
    // The selectors change their object name here, so they have to be reached through the members
    // and not by a search for a name.
    restyleByName(m_leagueSelector, selectorName);
    restyleByName(m_teamSelector, selectorName);
}

// --- Selection

void TeamLeagueMenu::SelectLeague(QAction* action)
{
    // A null action means that the selection is already set: stepLeague calls it this way to run
    // only the signals and the refresh.
    if (action) {
        bool isNumber = false;
        const int id = action->data().toInt(&isNumber);
        if (!isNumber)
            return;
        // The global is written before the signals go out, so a receiver that reads it finds the
        // new league.
        g_CurrentLeagueId = uint16_t(id);
        // Moves the position along with the choice, so that the arrows continue from the chosen
        // league. An id that is not in the list leaves the position alone.
        for (int i = 0; i < m_leagueList.size(); ++i)
            if (m_leagueList.at(i)->GetId() == id)
                m_leaguePosition = i;
    }
    // Only the league is named; the remaining arguments go out as -1, null or false.
    emit updateUpperArea(-1, g_CurrentLeagueId, nullptr, -1, -1, -1, false, false, -1, -1);
    emit updateMainScreen(false, true);
    // Comes last because the refresh takes the chosen action out of its menu and marks it for
    // deletion.
    updateDialog();
}

void TeamLeagueMenu::selectTeam(QAction* action)
{
    if (action) {
        // The section headers carry no data: choosing one does nothing.
        if (!action->data().isValid())
            return;
        bool isNumber = false;
        const int id = action->data().toInt(&isNumber);
        if (!isNumber)
            return;
        // An id that no longer finds a team is stored as -1, so the selection becomes empty
        // instead of keeping a dead number.
        g_CurrentTeam = CTeam::get(id) ? id : -1;
        m_teamPosition = teamMenuClubPosition(m_teamList, g_CurrentTeam);
    }
    // The team is passed as a pointer and is null when the selection is empty.
    emit updateUpperArea(-1, -1, selectedTeam(), -1, -1, -1, false, false, -1, -1);
    emit updateMainScreen(false, true);
    updateDialog();
}

void TeamLeagueMenu::updateTeam()
{
    // While the national view is on, the selection names an entry of the national-team list, not a club.
    CTeam* shown = g_NationalTeamsView ? CTeam::getNational(g_CurrentTeam) : selectedTeam();
    // Cleared only after the shown team has been looked up. Cleared earlier, the lookup would read
    // a national-list number as a club id and could return an unrelated club.
    g_NationalTeamsView = false;
    CTeam* team = teamMenuOpeningTeam(shown, findHumanSide().team, selectedLeague());
    // No suitable team leaves -1, the same mark for an empty selection that selectTeam uses.
    g_CurrentTeam = team ? team->GetId() : -1;
    emit updateUpperArea(-1, -1, team, -1, -1, -1, false, false, -1, -1);
    emit updateMainScreen(false, true);
    updateDialog();
}

void TeamLeagueMenu::stepLeague(int position)
{
    // An empty list gives no position: the selection stays, and the bar and panel still refresh.
    if (position >= 0) {
        // Position and id are set together from the same list, so at position 2 the third league's
        // id becomes the selection; the refresh then derives the position from that id again.
        m_leaguePosition = position;
        g_CurrentLeagueId = uint16_t(m_leagueList.at(position)->GetId());
    }
    SelectLeague(nullptr);
}

void TeamLeagueMenu::stepTeam(int position)
{
    // Works as stepLeague does: a negative position, as for a league without clubs, changes
    // nothing, and selectTeam(nullptr) still sends the signals and refreshes.
    if (position >= 0) {
        m_teamPosition = position;
        g_CurrentTeam = m_teamList.at(position)->GetId();
    }
    selectTeam(nullptr);
}

void TeamLeagueMenu::leagueNextSlot() { stepLeague(nextMenuPosition(m_leaguePosition, m_leagueList.size())); }
void TeamLeagueMenu::leagueBackSlot() { stepLeague(previousMenuPosition(m_leaguePosition, m_leagueList.size())); }
void TeamLeagueMenu::teamNextSlot() { stepTeam(nextMenuPosition(m_teamPosition, m_teamList.size())); }
void TeamLeagueMenu::teamBackSlot() { stepTeam(previousMenuPosition(m_teamPosition, m_teamList.size())); }

// --- Commands: each asks the top bar for a fresh screen of the selection as it stands.

void TeamLeagueMenu::openLeagueHomeScreen() { openScreen(ScreenRequest::leagueHome().withStrip()); }
void TeamLeagueMenu::openTeamHomeScreen() { openScreen(ScreenRequest::teamHome().withStrip()); }
void TeamLeagueMenu::openRosterSlot() { openScreen(ScreenRequest::roster(-1, -1).withStrip()); }
void TeamLeagueMenu::openLinesSlot() { openScreen(ScreenRequest::lineup(0).withStrip()); }
void TeamLeagueMenu::openTacticsSlot() { openScreen(ScreenRequest::tactics().withStrip()); }
void TeamLeagueMenu::openDepthChartsSlot() { openScreen(ScreenRequest::depthCharts().withStrip()); }
void TeamLeagueMenu::openWorldPopup() { requestDialog(DialogRequest::popupMenu(2)); }

void TeamLeagueMenu::openTeamHistoryCareerSlot()
{
    // The selection is a club here, so the national view is switched off before the screen opens;
    // left on, g_CurrentTeam would be taken for a number in the national-team list.
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::teamHistoryCareer().withStrip());
}

// The view is worked out at the click from the league selected then, whereas the entry's binding
// names the standings without a view.
void TeamLeagueMenu::openStandingsSlot() { openScreen(ScreenRequest::standings(standingsEntryView(g_CurrentLeagueId)).withStrip()); }
void TeamLeagueMenu::openLeagueScheduleSlot() { openScreen(ScreenRequest::schedule(false).withStrip()); }

void TeamLeagueMenu::openLeagueStatsSlot()
{
    // Must precede the request, so that a screen reading the flag while it opens already finds the
    // national view off.
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::leagueStats(0).withStrip());
}

void TeamLeagueMenu::openCentralScoutingSlot() { openScreen(ScreenRequest::centralScouting(0).withStrip()); }
void TeamLeagueMenu::openTeamScheduleSlot() { openScreen(ScreenRequest::teamSchedule().withStrip()); }
void TeamLeagueMenu::openTransferCenterSlot() { openScreen(ScreenRequest::transferCenter(false).withStrip()); }

void TeamLeagueMenu::openTradeOfferSlot()
{
    openScreen(ScreenRequest::tradeOffer(-1).withStrip());  // a new offer
}

void TeamLeagueMenu::openSalaryObligationsSlot() { openScreen(ScreenRequest::salaryObligations(true).withStrip()); }
void TeamLeagueMenu::openFinanceSlot() { openScreen(ScreenRequest::finance().withStrip()); }
void TeamLeagueMenu::openScoutingSlot() { openScreen(ScreenRequest::scouting().withStrip()); }
void TeamLeagueMenu::openPersonnelSlot() { openScreen(ScreenRequest::teamStaff().withStrip()); }
void TeamLeagueMenu::openUnsignedDrafteesSlot() { openScreen(ScreenRequest::unsignedDraftees().withStrip()); }
void TeamLeagueMenu::openTeamDataSlot() { openScreen(ScreenRequest::teamData().withStrip()); }
void TeamLeagueMenu::openLeagueDataSlot() { openScreen(ScreenRequest::leagueData().withStrip()); }
void TeamLeagueMenu::openPossibleFreeAgentsSlot() { openScreen(ScreenRequest::possibleFreeAgents().withStrip()); }
void TeamLeagueMenu::openLeagueRosterSlot() { openScreen(ScreenRequest::leagueRoster(-5).withStrip()); }
void TeamLeagueMenu::openTeamTransactionsSlot() { openScreen(ScreenRequest::teamTransactions().withStrip()); }
void TeamLeagueMenu::openLeagueEventsSlot() { openScreen(ScreenRequest::leagueEvents().withStrip()); }
void TeamLeagueMenu::openLeagueInfoSlot() { openScreen(ScreenRequest::leagueInfo().withStrip()); }
void TeamLeagueMenu::openMilestoneWatchSlot() { openScreen(ScreenRequest::milestoneWatch(0).withStrip()); }
void TeamLeagueMenu::openDraftLogSlot() { openDraftLog(0); }
void TeamLeagueMenu::openDraftLogTwoSlot() { openDraftLog(1); }
void TeamLeagueMenu::openDraftLogThreeSlot() { openDraftLog(2); }

// Takes the row number, 0 to 2, and looks the draft up for the league selected at the click, not
// from what the last refresh displayed.
void TeamLeagueMenu::openDraftLog(int entry)
{
    // Without a draft of its own the log would show whatever draft was selected before: the entry does nothing.
    const Draft* draft = draftLogCommandDraft(selectedLeague(), entry);
    if (!draft)
        return;
    // The draft is handed over twice, in the global and in the request, and both must name the
    // same one.
    g_SelectedDraftId = draft->m_iId;
    openScreen(ScreenRequest::draftLog(draft->m_iId).withStrip());
}

void TeamLeagueMenu::openLeagueEditSlot() { openScreen(ScreenRequest::leagueEdit(0).withStrip()); }
void TeamLeagueMenu::openTeamEditSlot() { openScreen(ScreenRequest::teamEdit().withStrip()); }
void TeamLeagueMenu::openLeagueSettingsSlot() { openScreen(ScreenRequest::leagueSettings().withStrip()); }

void TeamLeagueMenu::openLeagueHistorySlot()
{
    g_NationalTeamsView = false;
    // The same choice as in the entry's binding, asked afresh at the click.
    if (leagueHistoryCareerPageBuilt())
        openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
    else
        openScreen(ScreenRequest::leagueHistoryAwards().withStrip());
}

void TeamLeagueMenu::openDraftScreen()
{
    // A league without the day's draft never sends the draft screen a missing draft.
    const int32_t draft = todaysDraftEntryDraft(g_CurrentLeagueId);
    // A negative id means that there is no such draft today; the earlier g_SelectedDraftId is then
    // kept and no screen opens.
    if (draft < 0)
        return;
    g_SelectedDraftId = draft;
    openScreen(ScreenRequest::draft(draft).withStrip());
}

void TeamLeagueMenu::openDraftProtectionSlot()
{
    const int32_t draft = protectionEntryDraft(g_CurrentLeagueId);
    if (draft < 0)
        return;
    // The request for this screen carries no draft, so the global is the only way this slot passes
    // it on and has to be set before the screen opens.
    g_SelectedDraftId = draft;
    openScreen(ScreenRequest::protectPlayers().withStrip());
}

void TeamLeagueMenu::openEditReleasePlayersSlot() { openScreen(ScreenRequest::removePlayers().withStrip()); }
void TeamLeagueMenu::openNextSeasonSlot() { openScreen(ScreenRequest::nextSeason().withStrip()); }
