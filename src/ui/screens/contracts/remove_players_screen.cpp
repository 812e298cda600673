// RemovePlayersScreen: the release line, the table of releasable players, the status line and the release and
// assistant commands, all decided by the core's release rules.
#include "ui/screens/contracts/remove_players_screen.h"

#include "app/navigation/screen_request.h"
#include "app/contracts/release_players.h"
#include "app/league/league_roster_lists.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

// Shows one club's releasable players in a table and carries out releases, either of the player
// picked through the row menu or by the assistant. Both constructors end in buildUi, which creates
// the widgets, settles the club and calls updateScreen. The release commands call updateScreen
// again, so the rows and the two text lines follow the roster. League, column set, season part and
// row menu come from SquadListScreen, whose constructor also sets the global sort before the first
// fill. The right to release is asked of mayReleaseFor for the button, for the menu and once more
// in the commands.
RemovePlayersScreen::RemovePlayersScreen(QWidget* parent) : SquadListScreen(parent, ScreenId::RemovePlayers)
{
    buildUi();
}

// Slot 5 is where saveHistoryState puts the season part, followed by the sort column and its
// direction; slot 8 holds the club. The club has to be read before buildUi, which picks one itself
// while m_teamId is negative.
RemovePlayersScreen::RemovePlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : SquadListScreen(entry, parent, ScreenId::RemovePlayers, 5)
{
    m_teamId = historyInt(entry, 8, -1);
    buildUi();
}

RemovePlayersScreen::~RemovePlayersScreen() = default;

void RemovePlayersScreen::saveHistoryState()
{
    // The base constructor reads slots 0 and 3 and then 5 to 7, so the fixed 0 and -1 entries hold
    // the places between them; dropping one would shift the values after it.
    pushScreenHistory({m_leagueId, 0, -1, m_columnSet, 0, m_gameType, int(g_SortColumn), g_SortAscending != 0,
                       m_teamId},
                      screenId());
}

// A manager whose club is not found falls through to the team list, where null entries are
// skipped. When no club fits, m_teamId stays as it was, and updateScreen then shows an empty table
// and empty lines.
void RemovePlayersScreen::chooseClub()
{
    // The human manager's club, else the league's first active club.
    if (const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex))
        if (CTeam::get(manager->teamId)) {
            m_teamId = manager->teamId;
            return;
        }
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == int(subjectLeague())) {
            m_teamId = team->GetId();
            return;
        }
}

void RemovePlayersScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    placeInContentArea(this);
    const int W = width();
    const int H = height();
    // Makes a full-width strip whose object name picks its style. Siblings created later are drawn
    // above earlier ones, so a band has to come before the widgets that sit on it.
    const auto band = [this](const char* name, int y, int h) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(0, y, width(), h);
        return label;
    };
    band("background_top", 0, 28);
    band("background_sub", 28, 25);
    band("background_sub_shadow", 28, 25);
    band("bottom_bar_bg", H - 26, 26);
    m_assistant = new QPushButton(tr("ASK ASSISTANT"), this);
    m_assistant->setObjectName(QStringLiteral("action"));
    m_assistant->setGeometry(W - 178, H - 25, 175, 24);
    m_assistant->setEnabled(false);
    connect(m_assistant, &QPushButton::clicked, this, &RemovePlayersScreen::AskAssistant);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("NumberLabel"));
    m_status->setGeometry(5, H - 25, W - 195, 22);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contextMenu = new QMenu(this);
    band("background_sub", 80, 26);
    m_releaseLine = new QLabel(this);
    m_releaseLine->setObjectName(QStringLiteral("title_label_no_bg_white"));
    m_releaseLine->setGeometry(8, 80, W - 11, 26);
    m_table = makePlayerList(this, 15);
    m_table->statsScope = m_gameType;
    // The table starts right under the release line (80 + 26 = 106) and stops one pixel short of
    // the bottom bar: with H = 700 it is 567 high and ends at 673, while the bar starts at 674.
    m_table->setGeometry(0, 106, W, H - 133);
    connect(m_table, &PlayerTable::itemClicked, this, &RemovePlayersScreen::OpenPlayerSlot);
    connect(m_table, &PlayerTable::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&RemovePlayersScreen::OpenPlayerPopup));
    connect(m_table, &PlayerTable::ClosePlayerPopup, this, &RemovePlayersScreen::ClosePlayerPopup);
    // The column-set band is a little higher than the box's text needs, so that nothing is cut.
    band("background_top", 53, 27);
    PlayerListToolBar::Shape shape;
    shape.filter = false;
    shape.choiceY = 0;
    shape.rightMargin = 2;
    m_toolBar = new PlayerListToolBar(this, shape);
    m_toolBar->place(0, 53, W);
    m_contentBox = m_toolBar->addContentChoice(175, 252);
    m_splitBox = m_toolBar->addSplitChoice(175, 34);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &RemovePlayersScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &RemovePlayersScreen::TableSplitSlot);
    if (m_teamId < 0)
        chooseClub();
    updateScreen();
}

// Without a league or its rules the method returns before it touches the table, so the previous
// content stays.
void RemovePlayersScreen::updateScreen()
{
    m_leagueId = subjectLeague();
    CLeague* league = CLeague::get(m_leagueId);
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    if (!rules)
        return;
    CTeam* club = CTeam::get(m_teamId);
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    m_releaseLine->setText(club ? releaseLine(releaseCounts(*club, *rules)) : QString());
    const auto filter = [](const CPlayer& p) { return !g_CHelper || g_CHelper->PlayerPassesFilter(&p); };
    m_table->players = club ? releasablePlayers(*club, filter) : QList<CPlayer*>();
    // Fog of war can change the set here, so it is settled before applyColumnSet uses it and
    // before the tool bar shows it.
    m_columnSet = leagueRosterEffectiveSet(m_columnSet, listsUnderFogOfWar());
    applyColumnSet(*m_table, true);
    m_table->show();

    const bool fog = listsUnderFogOfWar();
    m_toolBar->showLeagueRosterSets(m_columnSet, fog);
    m_status->setText(club ? releaseStatusLine(m_table->players.size(), *club, *rules) : QString());
    m_assistant->setEnabled(mayReleaseFor(club));
}

void RemovePlayersScreen::buildContextMenu()
{
    m_contextMenu->clear();
    if (!mayReleaseFor(CTeam::get(m_teamId)))
        return;
    addMenuEntry(m_contextMenu, tr("Release Player"), "ReleasePlayer", this, &RemovePlayersScreen::ReleasePlayerSlot);
}

void RemovePlayersScreen::ReleasePlayerSlot()
{
    CTeam* club = CTeam::get(m_teamId);
    // The player is the one clickRow stored with selectPlayer; a negative id is handed on as null.
    // The refresh below runs even when nothing was released.
    if (club && mayReleaseFor(club))
        releaseClubPlayer(*club, subjectPlayer() >= 0 ? CPlayer::get(subjectPlayer()) : nullptr);
    updateScreen();
}

void RemovePlayersScreen::AskAssistant()
{
    CTeam* club = CTeam::get(m_teamId);
    if (club && mayReleaseFor(club))
        releaseByAssistant(*club);
    updateScreen();
}

void RemovePlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    clickRow(*m_table, item, column);
}
