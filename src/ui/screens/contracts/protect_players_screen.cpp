// ProtectPlayersScreen: the two player tables, the quota line, the column sets and the protect, unprotect and
// assistant commands, all decided by the core's protection rules.
#include "ui/screens/contracts/protect_players_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/contracts/protection_list.h"
#include "app/league/league_roster_lists.h"
#include "commands/draft_commands.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// Identifies the confirmation to askQuestion; whoever handles the answer has to know the same
// number.
constexpr int kProtectQuestion = 10;

// Drops null entries and players the current filter rejects, keeping the order. With no g_CHelper
// there is no filter to ask: from null, A and B, where the filter would reject B, the result is A
// with the helper and A, B without it.
QList<CPlayer*> filtered(const QList<CPlayer*>& players)
{
    QList<CPlayer*> out;
    for (CPlayer* player : players)
        if (player && (!g_CHelper || g_CHelper->PlayerPassesFilter(player)))
            out.append(player);
    return out;
}

}  // namespace

// The filter is reset before buildUi because buildUi ends in updateScreen, which already fills the
// lower table through it; a filter left from another page would hide candidates. The history
// constructor leaves the filter alone.
ProtectPlayersScreen::ProtectPlayersScreen(QWidget* parent) : SquadListScreen(parent, ScreenId::ProtectPlayers)
{
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

// Indexes 7 and 8 are the club and the draft flag in saveHistoryState's list, counted from 0; a
// change of order there has to be made here too. The members are set before buildUi, since its
// closing updateScreen reads them.
ProtectPlayersScreen::ProtectPlayersScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : SquadListScreen(entry, parent, ScreenId::ProtectPlayers, 4)
{
    // An entry without a club, or with one that no longer resolves, leaves the current selection
    // as it is.
    if (CTeam::get(historyInt(entry, 7, -1)))
        selectClub(historyInt(entry, 7, -1));
    m_draftUnderWay = historyInt(entry, 8, 0) != 0;
    m_keepSort = true;
    buildUi();
}

ProtectPlayersScreen::~ProtectPlayersScreen() = default;

void ProtectPlayersScreen::saveHistoryState()
{
    // The position of each value is its key when read back: the club is eighth, hence index 7, and
    // the draft flag ninth, hence 8. Append new values at the end so the existing indexes stay
    // valid.
    pushScreenHistory({m_leagueId, 0, -1, m_columnSet, m_gameType, int(g_SortColumn), g_SortAscending != 0,
                       int(subjectClub()), m_draftUnderWay},
                      screenId());
}

// Creates every widget before the closing updateScreen, which uses both tables, the summary and
// the tool bar without null tests.
void ProtectPlayersScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeInContentArea(this);
    const int W = width();
    const int H = height();
    // The upper panel takes two fifths of the height. With H = 700, T is 280: the upper panel
    // spans 5 to 285, the lower starts at 290 and is 405 high, ending at 695, which leaves gaps of
    // 5.
    const int T = int(H / 2.5);
    m_upper = new BackgroundLabel(this, QString());
    m_upper->setGeometry(5, 5, W - 10, T);
    m_lower = new BackgroundLabel(this, QString());
    m_lower->setGeometry(5, T + 10, W - 10, H - T - 15);
    for (BackgroundLabel* panel : {m_upper, m_lower})
        if (auto* title = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->hide();  // the panels have no titles

    // Leaves 35 pixels at the top of the panel, and bottomReserve below. In an upper panel 280
    // high the table gets 280 - 35 - 28 = 217 and ends at 252, just above the summary line, which
    // starts at 254.
    const auto makeTable = [this](BackgroundLabel* panel, int bottomReserve) {
        PlayerTable* table = makePlayerList(panel, 15);
        table->statsScope = m_gameType;
        table->setGeometry(0, 35, panel->width(), panel->height() - 35 - bottomReserve);
        connect(table, &PlayerTable::ClosePlayerPopup, this, &ProtectPlayersScreen::ClosePlayerPopup);
        return table;
    };
    m_protectedTable = makeTable(m_upper, 28);
    m_protectedTable->setObjectName(QStringLiteral("ProtectedTable"));
    m_eligibleTable = makeTable(m_lower, 10);
    m_eligibleTable->setObjectName(QStringLiteral("EligibleTable"));
    // Each table needs its own click slot because the slot, not the signal, decides which table
    // clickRow works on: the upper one goes to OpenPlayerSlotTwo, the lower to OpenPlayerSlot.
    connect(m_protectedTable, &PlayerTable::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlotTwo);
    connect(m_protectedTable, &PlayerTable::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&ProtectPlayersScreen::OpenPlayerPopup));
    connect(m_protectedTable, &PlayerTable::BackSlotClicked, this, &ProtectPlayersScreen::BackSlotClicked);
    connect(m_protectedTable, &PlayerTable::NextSlotClicked, this, &ProtectPlayersScreen::NextSlotClicked);
    connect(m_eligibleTable, &PlayerTable::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlot);
    connect(m_eligibleTable, &PlayerTable::itemEntered, this, &ProtectPlayersScreen::OpenPlayerPopupTwo);

    m_contextMenu = new QMenu(this);
    m_summary = new QLabel(m_upper);
    m_summary->setObjectName(QStringLiteral("NumberLabel"));
    m_summary->setGeometry(5, m_upper->height() - 26, m_upper->width() - 10, 23);
    m_toolBar = new PlayerListToolBar(m_upper, {});
    m_toolBar->place(0, 0, m_protectedTable->width());
    m_contentBox = m_toolBar->addContentChoice(175, 252);
    m_splitBox = m_toolBar->addSplitChoice(175, 34);
    m_filterButton = m_toolBar->filterButton();
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &ProtectPlayersScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &ProtectPlayersScreen::TableSplitSlot);
    // Passing this as context ends the connection with the screen, though the lambda itself
    // captures nothing.
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    updateScreen();
}

// Calls ScreenBase's handler directly. The panels keep the geometry buildUi gave them, as nothing
// here lays them out again.
void ProtectPlayersScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
}

// Reloads club and draft, then refills both tables. It runs at the end of construction and after
// the protection commands, so it must cope with a missing club, draft or world.
void ProtectPlayersScreen::updateScreen()
{
    m_leagueId = subjectLeague();
    m_teamId = subjectClub();
    m_team = CTeam::get(m_teamId);
    emit updateActionMenu(ScreenId::ProtectPlayers, -1);
    // The lower table stays hidden while it is emptied and refilled, so the half-built state isn't
    // painted; the matching show has to stay after applyColumnSet.
    m_eligibleTable->hide();
    m_eligibleTable->clear();
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    m_draft = protectionDraftFor(m_leagueId, today);
    // The flag is raised here but not lowered, so a true value restored from history survives a
    // refresh that finds no draft under way.
    if (m_draft && protectionDraftUnderWay(*m_draft))
        m_draftUnderWay = true;
    // Without a club or draft the summary keeps its former text.
    if (m_team && m_draft)
        m_summary->setText(protectionSummary(protectionStateOf(*m_team, *m_draft, m_draftUnderWay)));

    // The effective set replaces the wanted one, so it is also what saveHistoryState stores and
    // the tool bar shows.
    m_columnSet = leagueRosterEffectiveSet(m_columnSet, listsUnderFogOfWar());
    // The table gets its own copy of the list, so removing null entries below doesn't touch the
    // club's list.
    m_protectedTable->players = m_team ? m_team->protectedList : QList<CPlayer*>();
    m_protectedTable->players.removeAll(nullptr);
    applyColumnSet(*m_protectedTable, false);

    QList<CPlayer*> eligible;
    if (m_team && m_draft) {
        // The result arrives in the global g_PlayerResultList; it is filtered into a local list at
        // once, before another collection can replace it.
        collectPlayerList(PLAYER_LIST_PROTECTION_CANDIDATES, m_team, true, m_draft);
        eligible = filtered(g_PlayerResultList);
    }
    m_eligibleTable->players = eligible;
    // The second argument is true on a plain refresh and false after a command or a return from
    // history, which set m_keepSort first. The upper table gets false each time.
    applyColumnSet(*m_eligibleTable, !m_keepSort);
    m_eligibleTable->show();

    m_toolBar->showLeagueRosterSets(m_columnSet, listsUnderFogOfWar());
    // The request holds for one refresh, so each command has to set it again before calling
    // updateScreen.
    m_keepSort = false;
}

// True also guarantees that m_team is set, which buildContextMenu and AskAssistant rely on when
// they dereference it afterwards.
bool ProtectPlayersScreen::managerWorksForClub() const
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return m_team && manager && manager->teamId == m_team->GetId();
}

CPlayer* ProtectPlayersScreen::selectedPlayer() const
{
    return subjectPlayer() >= 0 ? CPlayer::get(subjectPlayer()) : nullptr;
}

// An unprotected player can be protected before the draft, or during it if the club's workingFlag2
// is set; a protected one can be released just before it. With the draft under way and the flag
// clear, the menu stays empty for either.
void ProtectPlayersScreen::buildContextMenu()
{
    m_contextMenu->clear();
    if (!managerWorksForClub())
        return;
    CPlayer* player = selectedPlayer();
    if (!player)
        return;
    if (!m_team->IsProtected(player)) {
        if (!m_draftUnderWay || m_team->workingFlag2) {
            addMenuEntry(m_contextMenu, tr("Protect Player"), "ProtectPlayer", this,
                         &ProtectPlayersScreen::ProtectPlayerSlot);
        }
    } else if (!m_draftUnderWay) {
        addMenuEntry(m_contextMenu, tr("Unprotect Player"), "UnprotectPlayer", this,
                     &ProtectPlayersScreen::UnprotectPlayerSlot);
    }
}

// The rule's answer picks the path: protect now, ask first, or show the refusal's message. Asking
// changes nothing yet, so the refresh below still shows the player as unprotected unless the
// answer has already come in.
void ProtectPlayersScreen::ProtectPlayerSlot()
{
    CPlayer* player = selectedPlayer();
    if (m_team) {
        const ProtectionAnswer answer = answerProtectionRequest(*m_team, m_draft, m_draftUnderWay, player);
        if (answer.kind == ProtectionAnswer::Protect)
            (void)commands::protectPlayer(*m_team, *player, false);  // protecting is never refused
        else if (answer.kind == ProtectionAnswer::Confirm)
            askQuestion(kProtectQuestion, QString(), DialogSubject::selection().withPlayer(subjectPlayer()));
        else
            showMessageDialog(tr("Attention!"), answer.message, QString(), tr("CANCEL"));
    }
    m_keepSort = true;
    updateScreen();
}

// Looks up club and player afresh when the answer arrives, and passes true where the direct path
// in ProtectPlayerSlot passes false. If no player is selected by then, nothing is protected, but
// the screen still refreshes.
void ProtectPlayersScreen::FinalizeProtection()
{
    if (m_team)
        if (CPlayer* player = selectedPlayer())
            (void)commands::protectPlayer(*m_team, *player, true);  // protecting is never refused
    m_keepSort = true;
    updateScreen();
}

void ProtectPlayersScreen::UnprotectPlayerSlot()
{
    // Tests the draft again, as it may have started since the menu was built.
    if (m_team && !m_draftUnderWay)
        m_team->RemoveFromProtectedList(selectedPlayer());
    m_keepSort = true;
    updateScreen();
}

// Returns without a message or refresh unless the manager runs the club on view and a draft was
// found by the last updateScreen.
void ProtectPlayersScreen::AskAssistant()
{
    if (!managerWorksForClub() || !m_draft)
        return;
    protectByAssistant(*m_team, m_draft);
    m_keepSort = true;
    updateScreen();
}

void ProtectPlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    clickRow(*m_eligibleTable, item, column);
}

void ProtectPlayersScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int column)
{
    clickRow(*m_protectedTable, item, column);
}

void ProtectPlayersScreen::OpenPlayerPopupTwo(QTreeWidgetItem* item, int column)
{
    // The popup's anchor is the table's own point; the lower table lies a panel further down.
    OpenPlayerPopup(item, column);
}
