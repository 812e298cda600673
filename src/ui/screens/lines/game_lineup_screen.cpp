// GameLineupScreen: construction and the frame of the lines editor, its views, the team shown and its history.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/navigation/app_globals.h"
#include "app/lines/game_lineup_rules.h"
#include "app/navigation/screen_history.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Builds the lines editor in three steps, header, left panes and right-hand pages, after choosing
// which team of the running game to show. The view slots store a page number in m_view and the
// team switch stores the other team, and both then call updateScreen to redraw. The pane slots
// work differently: they show and hide the three stacked panes directly. Leaving the screen packs
// the team, view, sort order and pane into a history entry. Without a game the frame is still
// built, with no team.
QPushButton* button(QWidget* parent, const QString& text, const QRect& place)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("filter_button"));
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Without a name the label keeps an empty object name, so style rules that select by name pass it
// by.
QLabel* plainLabel(QWidget* parent, const QString& text, const QRect& place, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

// The order matters: the team is chosen first because the header prints its name, and the geometry
// is set before the build methods because they lay out from width() and height().
GameLineupScreen::GameLineupScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::GameLineup)
{
    m_manager = gameLineupManager();
    m_rosterColumnSet = 32;
    // The sort column and direction are globals, so they are reset here lest an order left by
    // another screen carry over.
    g_SortColumn = 2;
    g_SortAscending = 1;
    m_splitIndex = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();

    if (g_CSim)
        m_userGameTeam = ::userGameTeam(*g_CSim, m_manager);
    // A game the user runs neither team of is shown from the home side, read-only.
    m_shownTeam = m_userGameTeam ? m_userGameTeam : g_CSim ? g_CSim->homeTeam : nullptr;
    // The id always follows the pointer, with -1 for no team; ChangeTeam keeps the same pairing.
    m_shownTeamId = m_shownTeam ? m_shownTeam->id : -1;

    setObjectName(QStringLiteral("HomeScreen"));
    // The upper area's height is taken off the parent's. Without a parent a size of 1280 by 768 is
    // used.
    const int height = parent ? parent->height() - int(g_UpperAreaHeight) : 768;
    setGeometry(g_ContentX, g_ContentY, parent ? parent->width() : 1280, height);

    buildHeader();
    buildPanes();
    buildPages();
    m_highlightedPlayer = -2;
    SetLineupLabel();
}

// Everything here is a child of the header panel, so positions count from the panel's corner,
// which is at (5, 5) of the screen. The panel ends at y = 185 and the panes and pages begin at
// 190.
void GameLineupScreen::buildHeader()
{
    const int w = width();
    const GameLineupGeometry g = gameLineupGeometry(w);
    const int m = g.halfHeader;
    m_headerPanel = slotBoardPanel(this, QString(), QRect(5, 5, w - 10, 180), "lines_header_panel");

    CTeam* home = g_CSim ? g_CSim->homeTeam : nullptr;
    CTeam* away = g_CSim ? g_CSim->awayTeam : nullptr;
    const auto logo = [this](CTeam* team, const QRect& place) {
        auto* label = plainLabel(m_headerPanel, QString(), place);
        // The const reference keeps the image alive to the end of the lambda, even when it is the
        // empty temporary made for a missing team.
        const QImage& picture = team ? team->GetLogo() : QImage();
        if (picture.isNull())
            label->hide();
        else
            label->setPixmap(QPixmap::fromImage(picture));
        return label;
    };
    // Index 0 is the away team on the left and 1 the home team on the right, matching the order of
    // the names in the match header.
    m_logos[0] = logo(away, QRect(5, 5, 150, 150));
    m_logos[1] = logo(home, QRect(w - 170, 5, 150, 150));
    // The scores stand below the match header, beside the logos.
    for (int side = 0; side < 2; ++side) {
        const QRect place = side == 0 ? QRect(200, 50, 150, 95) : QRect(w - 360, 50, 150, 95);
        m_scores[side] = plainLabel(m_headerPanel, QString(), place, "lines_screen_score_big");
        m_scores[side]->setAlignment(Qt::AlignCenter);
        // The scores start hidden, and their text is not set here.
        m_scores[side]->hide();
    }

    m_matchHeader = new HeaderLabel(m_headerPanel);
    m_matchHeader->setObjectName(QStringLiteral("start_buttons_bold"));
    // Five pixels clear of the home logo on the right, as of the away logo on the left.
    m_matchHeader->setGeometry(160, 5, w - 335, 40);
    m_matchHeader->setAlignment(Qt::AlignCenter);
    const QString awayName = away ? away->GetFullName().toUpper() : QString();
    const QString homeName = home ? home->GetFullName().toUpper() : QString();
    // Both names go into one arg call, so a percent sign with a digit inside the first name isn't
    // taken for a placeholder. A missing team leaves its side of VS empty.
    m_matchHeader->setText(QStringLiteral("%1 VS %2").arg(awayName, homeName));

    m_continueButton = button(m_headerPanel, QStringLiteral("CONTINUE"), QRect(m + 95, 55, 150, 20));
    m_returnButton = button(m_headerPanel, QStringLiteral("RETURN TO GAME"), QRect(m + 95, 55, 150, 20));
    m_leaveButton = button(m_headerPanel, QStringLiteral("LEAVE GAME"), QRect(m + 95, 115, 150, 20));
    m_aiLinesButton = button(m_headerPanel, QStringLiteral("AI LINES"), QRect(m + 25, 85, 130, 20));
    m_clearLinesButton = button(m_headerPanel, QStringLiteral("CLEAR LINES"), QRect(m + 165, 85, 130, 20));
    m_changeTeamButton = button(m_headerPanel, QStringLiteral("CHANGE TEAM"), QRect(165, 150, 110, 20));
    connect(m_continueButton, &QPushButton::clicked, this, &GameLineupScreen::StartGameSlot);
    connect(m_returnButton, &QPushButton::clicked, this, &GameLineupScreen::ReturnToGameSlot);
    connect(m_leaveButton, &QPushButton::clicked, this, &GameLineupScreen::LeaveGameSlot);
    connect(m_aiLinesButton, &QPushButton::clicked, this, &GameLineupScreen::AiLinesSlot);
    connect(m_clearLinesButton, &QPushButton::clicked, this, &GameLineupScreen::ClearLinesSlot);
    connect(m_changeTeamButton, &QPushButton::clicked, this, &GameLineupScreen::ChangeTeam);
    // One of the two buttons in the shared place is shown by the refresh.
    m_returnButton->hide();

    m_subHeader = new BoxRowLabel(m_headerPanel);
    m_subHeader->setObjectName(QStringLiteral("sub_header"));
    m_subHeader->setGeometry(280, 150, 250, 20);
    m_subHeader->setText(m_shownTeam ? m_shownTeam->GetFullName() : QString());

    const char* const views[] = {"5 ON 5", "POWER PLAY", "PENALTY KILLING", "SPECIAL"};
    // Runs parallel to the captions above: entry i is the slot for caption i, so the two arrays
    // must be reordered together.
    void (GameLineupScreen::*const viewSlots[])() = {&GameLineupScreen::Show5on5, &GameLineupScreen::ShowPowerPlay,
                                                     &GameLineupScreen::ShowPenaltyKilling,
                                                     &GameLineupScreen::ShowSpecialLines};
    for (int i = 0; i < 4; ++i) {
        // A step of 135 for buttons 130 wide leaves gaps of 5. They start at x = 535, 670, 805 and
        // 940, whatever the window's width.
        QPushButton* b = button(m_headerPanel, QLatin1String(views[i]), QRect(535 + 135 * i, 150, 130, 23));
        connect(b, &QPushButton::clicked, this, viewSlots[i]);
    }
}

// The three panes share one rectangle and just one is meant to be visible, at first the dressed
// list. Their contents are built last, once the panes exist.
void GameLineupScreen::buildPanes()
{
    const GameLineupGeometry g = gameLineupGeometry(width());
    const int p = g.paneWidth;
    const QRect place(5, 190, p, height() - 195);
    m_rosterPane = slotBoardPanel(this, QStringLiteral("DRESSED LIST"), place, "lines_pane");
    m_tacticsPane = slotBoardPanel(this, QStringLiteral("TACTICS"), place, "lines_pane");
    m_globalTacticsPane = slotBoardPanel(this, QStringLiteral("GLOBAL TACTICS"), place, "lines_pane");
    m_tacticsPane->hide();
    m_globalTacticsPane->hide();
    // The switch buttons belong to the screen and not to a pane, so hiding a pane leaves them in
    // reach. They are created after the panes to lie above them. The row runs leftwards from p - 5
    // with gaps of 5.
    QPushButton* tactics = button(this, QStringLiteral("Tactics"), QRect(p - 75, 192, 70, 23));
    QPushButton* global = button(this, QStringLiteral("Global Tactics"), QRect(p - 190, 192, 110, 23));
    QPushButton* dressed = button(this, QStringLiteral("Dressed"), QRect(p - 265, 192, 70, 23));
    connect(tactics, &QPushButton::clicked, this, &GameLineupScreen::ShowTactics);
    connect(global, &QPushButton::clicked, this, &GameLineupScreen::ShowGlobalTactics);
    connect(dressed, &QPushButton::clicked, this, &GameLineupScreen::ShowDressedList);
    buildRosterTable();
    buildGlobalTactics();
    buildTacticPages();
}

// Creates four pages on the same spot, numbered as the view slots number m_view: 0 even strength,
// 1 power play, 2 penalty kill, 3 special. A unit panel is stored under its PANEL_ kind, so other
// code can find it without knowing its page.
void GameLineupScreen::buildPages()
{
    const GameLineupGeometry g = gameLineupGeometry(width());
    const int r = g.pageWidth;
    const int t = g.smallPanel;
    // The loop variable is a reference to the pointer, so each new label lands in the array
    // itself.
    for (QLabel*& page : m_pages) {
        page = new QLabel(this);
        page->setGeometry(g.paneWidth + 10, 190, r, height() - 195);
    }
    const auto unit = [this, r](int page, int kind, const char* title, int y, int h) {
        m_unitPanels[kind] =
            slotBoardPanel(m_pages[page], QLatin1String(title), QRect(0, y, r - 5, h), "lines_unit_panel");
    };
    unit(0, PANEL_EVEN_STRENGTH, "EVEN STRENGTH", 0, 350);
    // Panels are stacked with gaps of 5: a height of 160 puts the next at 165 and then 330. The
    // last ends at 490, just above this page's legend bar at 495.
    unit(1, PANEL_POWER_PLAY_5_ON_4, "POWER PLAY 5 ON 4", 0, 160);
    unit(1, PANEL_POWER_PLAY_5_ON_3, "POWER PLAY 5 ON 3", 165, 160);
    unit(1, PANEL_POWER_PLAY_4_ON_3, "POWER PLAY 4 ON 3", 330, 160);
    unit(2, PANEL_PENALTY_KILL_4_ON_5, "PENALTY KILL 4 ON 5", 0, 200);
    unit(2, PANEL_PENALTY_KILL_3_ON_5, "PENALTY KILL 3 ON 5", 205, 155);
    unit(2, PANEL_PENALTY_KILL_3_ON_4, "PENALTY KILL 3 ON 4", 365, 155);
    unit(3, PANEL_4_ON_4, "4 ON 4", 0, 120);
    unit(3, PANEL_3_ON_3, "3 ON 3", 125, 120);
    // Three panels of width t stand side by side at 0, t + 5 and 2t + 10. Their y of 250 clears
    // the 3 ON 3 panel, which ends at 245.
    m_unitPanels[PANEL_SHOOTOUT] =
        slotBoardPanel(m_pages[3], QStringLiteral("SHOOTOUT SPOTS"), QRect(0, 250, t, 160), "lines_unit_panel");
    m_unitPanels[PANEL_GOALIES] =
        slotBoardPanel(m_pages[3], QStringLiteral("GOALIES"), QRect(t + 5, 250, t, 160), "lines_unit_panel");
    m_unitPanels[PANEL_EXTRA_ATTACKERS] =
        slotBoardPanel(m_pages[3], QStringLiteral("EXTRA ATTACKERS"), QRect(2 * t + 10, 250, t, 160),
                       "lines_unit_panel");

    // Legend bars: A for the user's own team, B for the opponent (only the 5-on-5 one has texts then).
    const int barY[3] = {355, 495, 525};
    // Only the first three pages get legend bars. The A and B bars of a page cover the same place,
    // so one of them at most should be visible.
    for (int i = 0; i < 3; ++i) {
        m_legendBarsA[i] = slotBoardPanel(m_pages[i], QString(), QRect(0, barY[i], r - 5, 35), "lines_legend_bar");
        m_legendBarsB[i] = slotBoardPanel(m_pages[i], QString(), QRect(0, barY[i], r - 5, 35), "lines_legend_bar");
    }
    const auto legend = [](BackgroundLabel* bar, bool wideMarkers, const char* advantageText,
                           const char* advantageName) {
        const int marker = wideMarkers ? 20 : 5;
        // Wide markers are 15 pixels wider than narrow ones, so whatever follows one marker moves
        // by 15 and whatever follows both by 30. The advantage text thus starts at 347 with narrow
        // markers and at 377 with wide ones.
        const int shift = wideMarkers ? 15 : 0;
        plainLabel(bar, QStringLiteral("Major Countering Role"), QRect(5, 7, 130, 20));
        plainLabel(bar, QString(), QRect(140, 7, marker, 20), "major");
        plainLabel(bar, QStringLiteral("Minor Countering Role"), QRect(175 + shift, 7, 130, 20));
        plainLabel(bar, QString(), QRect(312 + shift, 7, marker, 20), "minor");
        // A null text ends the legend after the two role markers, so the advantage name may be
        // null as well.
        if (!advantageText)
            return;
        plainLabel(bar, QLatin1String(advantageText), QRect(347 + 2 * shift, 7, 100, 20));
        plainLabel(bar, QString(), QRect(452 + 2 * shift, 7, 175, 20), advantageName);
    };
    legend(m_legendBarsA[0], false, "Coach Advantage:", "tac_adavantage1");
    legend(m_legendBarsB[0], false, nullptr, nullptr);
    legend(m_legendBarsA[1], true, "Tactical Advantage:", "tac_adavantage2");
    legend(m_legendBarsA[2], true, "Tactical Advantage:", "tac_adavantage3");
}

// Returns the board's own list by reference. A family out of range gets a shared empty list,
// static so that the reference stays valid, and callers can loop over the result without a check.
const QVector<LineupLabel*>& GameLineupScreen::slotsOf(int family) const
{
    static const QVector<LineupLabel*> kNone;
    return family >= 0 && family < LINE_UNIT_FAMILY_COUNT ? m_board.slotLabels[family] : kNone;
}

// The number must match the index of the page in m_pages; updateScreen is left to bring the
// display in line.
void GameLineupScreen::Show5on5()
{
    m_view = 0;
    updateScreen();
}

void GameLineupScreen::ShowPowerPlay()
{
    m_view = 1;
    updateScreen();
}

void GameLineupScreen::ShowPenaltyKilling()
{
    m_view = 2;
    updateScreen();
}

void GameLineupScreen::ShowSpecialLines()
{
    m_view = 3;
    updateScreen();
}

// Switches between the two sides of the game. Anything other than the home team, including no
// team, leads to the home team. m_userGameTeam stays as it was, so the user's own side is still
// known while the opponent is on view.
void GameLineupScreen::ChangeTeam()
{
    if (!g_CSim)
        return;
    m_shownTeam = m_shownTeam == g_CSim->homeTeam ? g_CSim->awayTeam : g_CSim->homeTeam;
    m_shownTeamId = m_shownTeam ? m_shownTeam->id : -1;
    updateScreen();
}

// The flag is set before ShowTacticInfo runs, so that call already finds the pane marked as shown.
// The other two pane slots clear the flag and refresh nothing.
void GameLineupScreen::ShowTactics()
{
    m_tacticsPane->show();
    m_rosterPane->hide();
    m_globalTacticsPane->hide();
    m_tacticsPaneShown = true;
    ShowTacticInfo();
}

// Clears the flag too, since it stands for the TACTICS pane alone. A history entry saved now
// therefore doesn't tell this pane from the dressed list.
void GameLineupScreen::ShowGlobalTactics()
{
    m_globalTacticsPane->show();
    m_rosterPane->hide();
    m_tacticsPane->hide();
    m_tacticsPaneShown = false;
}

void GameLineupScreen::ShowDressedList()
{
    m_rosterPane->show();
    m_tacticsPane->hide();
    m_globalTacticsPane->hide();
    m_tacticsPaneShown = false;
}

// The values are stored by position, so whatever restores them must read the same order. The
// eleven run from the team id at 0 to the tactics flag at 10, with a constant 0 at 3. With no team
// shown the id is -1 and the team type 0.
void GameLineupScreen::saveHistoryState()
{
    QList<QVariant> values;
    values << m_shownTeamId << int(m_rosterColumnSet) << m_highlightedPlayer << 0 << int(m_splitIndex)
           << int(g_SortColumn) << (g_SortAscending != 0) << m_rememberedRow
           << int(m_shownTeam ? m_shownTeam->teamType : 0) << int(m_view) << m_tacticsPaneShown;
    pushScreenHistory(values, ScreenId::GameLineup);
    // Cleared only after the push, so the entry keeps the player who was highlighted.
    m_highlightedPlayer = -1;
}
