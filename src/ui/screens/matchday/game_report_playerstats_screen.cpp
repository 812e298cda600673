// GameReportPlayerstatsScreen: the return button, the tab row and the player's pages below it.
#include "ui/screens/matchday/game_report_playerstats_screen.h"

#include "app/match/live_game_panels.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "ui/screens/player/player_info_screen.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QPushButton>

namespace {

// Wraps an embedded PlayerInfoScreen in a tab row and a return button, for one player held by id.
// The constructor picks the tab colours from the game in g_CSim, makes a button for each row of
// kTabs, creates the pages and opens the profile. From then on a tab's slot calls openPage, which
// restyles the row, switches the embedded page and refreshes it. The pages must exist before
// openPage is first called.
constexpr int kTabTop = 10;
constexpr int kTabHeight = 22;
// The tabs end at 10 + 22 = 32, which leaves 8 pixels above the pages.
constexpr int kPagesTop = 40;
constexpr int kTabGap = 4;

// The tabs left to right: their page and their caption.
struct TabDef
{
    // This is the index into m_tabs, not the position on screen: Game By Game is page 7 but stands
    // sixth, ahead of Career Stats, page 5.
    int page;
    // Only marked for translation here; the constructor looks the text up with tr when it makes
    // the button.
    const char* caption;
    void (GameReportPlayerstatsScreen::*slot)();
};
// The row order is the order on screen. RatingsPage must keep its row, since the constructor uses
// that button without a null check.
const TabDef kTabs[] = {
    {GameReportPlayerstatsScreen::ProfilePage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Profile"),
     &GameReportPlayerstatsScreen::openProfileSlot},
    {GameReportPlayerstatsScreen::RatingsPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Ratings"),
     &GameReportPlayerstatsScreen::openRatingsSlot},
    {GameReportPlayerstatsScreen::ScoutingPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Scouting"),
     &GameReportPlayerstatsScreen::openScoutingSlot},
    {GameReportPlayerstatsScreen::ContractPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Contract"),
     &GameReportPlayerstatsScreen::openContractSlot},
    {GameReportPlayerstatsScreen::SeasonStatsPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Season Stats"),
     &GameReportPlayerstatsScreen::openSeasonStatsSlot},
    {GameReportPlayerstatsScreen::GameByGamePage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Game By Game"),
     &GameReportPlayerstatsScreen::openGameByGameStatsSlot},
    {GameReportPlayerstatsScreen::CareerStatsPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Career Stats"),
     &GameReportPlayerstatsScreen::openCareerStatsSlot},
    {GameReportPlayerstatsScreen::HistoryPage, QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "History"),
     &GameReportPlayerstatsScreen::openHistorySlot},
};

}  // namespace

GameReportPlayerstatsScreen::GameReportPlayerstatsScreen(QWidget* parent, int32_t playerId)
    : ScreenBase(parent, ScreenId::None), m_playerId(playerId)
{
    setObjectName(QStringLiteral("HomeScreen"));
    int width = g_ContentWidth;
    int height = g_ContentHeight;
    // Without a usable content area the card takes its parent's size, or 1280 by 768 when it has
    // no parent.
    if (width <= 0 || height <= 0) {
        width = parent ? parent->width() : 1280;
        height = parent ? parent->height() : 768;
    }
    setGeometry(g_ContentX, g_ContentY, width, height);

    // The tabs wear the colours of the side he plays for in the game (a national team's player his national
    // team's), else of his club; a player without either gets the program's plain pair.
    const CPlayer* shown = player();
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    // The lookup needs both a player and a game; a null result falls through to his club below.
    const CTeam* team = shown && game ? sideOfPlayerInGame(*game, *shown) : nullptr;
    if (!team && shown)
        team = CTeam::get(shown->GetTeamId());
    const TabStyles styles = team ? tabStylesFor(team->GetPrimaryColor(), team->GetSecondaryColor())
                                  : tabStylesFor(QColor(0x2B, 0x33, 0x40), QColor(0x3E, 0xC6, 0xEF));
    m_tabStyle = styles.tab;
    m_tabStyleSelected = styles.selected;

    m_returnButton = new QPushButton(QStringLiteral("RETURN TO GAME"), this);
    m_returnButton->setObjectName(QStringLiteral("tab_first"));
    m_returnButton->setStyleSheet(m_tabStyle);
    m_returnButton->setGeometry(10, kTabTop, 140, kTabHeight);
    // Back to the game while it runs; once it has been played, on to its final score.
    connect(m_returnButton, &QPushButton::clicked, this, [] {
        // The game is read again at each click, so a card opened during play still leads to the
        // final score if the game has been played by then. Without a game the live screen is asked
        // for.
        const Game* game = g_CSim ? g_CSim->game : nullptr;
        openScreen(game && game->m_bPlayed ? ScreenRequest::gameFinal() : ScreenRequest::game());
    });

    // The first tab starts at 10 + 140 + 12 = 162, three gaps after the return button.
    int x = 10 + 140 + 3 * kTabGap;
    for (const TabDef& def : kTabs) {
        auto* button = new QPushButton(tr(def.caption), this);
        button->setObjectName(QStringLiteral("tab_first"));
        // The width follows the translated caption: text 50 pixels wide gets the minimum of 90,
        // text 80 wide gets 104. With the first at x = 162, the next tab starts at 162 + 90 + 4 =
        // 256.
        const int w = std::max(90, button->fontMetrics().horizontalAdvance(button->text()) + 24);
        button->setGeometry(x, kTabTop, w, kTabHeight);
        x += w + kTabGap;
        connect(button, &QPushButton::clicked, this, def.slot);
        m_tabs[def.page] = button;
    }
    // Under fog of war the ratings are the club's scouts' to tell: the page of exact ratings cannot be chosen.
    m_tabs[RatingsPage]->setEnabled(!(g_GameSettings && g_GameSettings->blind_mode));

    // The pages get all the height below the tab row: a card 700 high leaves them 660.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("GameCardPages"));
    area->setGeometry(0, kPagesTop, width, height - kPagesTop);
    m_pages = PlayerInfoScreen::cardPages(area, m_playerId);
    // Besides choosing the first page, this call gives the tabs their first style sheet.
    openPage(ProfilePage);
}

CPlayer* GameReportPlayerstatsScreen::player() const
{
    // Looked up by id on every call instead of keeping a pointer; callers must allow for null, as
    // the constructor does.
    return CPlayer::get(m_playerId);
}

void GameReportPlayerstatsScreen::updateScreen()
{
    if (m_pages)
        m_pages->updateScreen();
}

void GameReportPlayerstatsScreen::openPage(int page)
{
    m_page = page;
    // The loop runs over page numbers, matching the index of m_tabs. For page 7 the selected style
    // goes to m_tabs[7], the sixth tab on screen, and the other tabs go back to the plain style.
    for (int p = 0; p < PageCount; ++p)
        if (m_tabs[p])
            m_tabs[p]->setStyleSheet(p == page ? m_tabStyleSelected : m_tabStyle);
    // The page is switched before updateScreen, so the refresh runs with the new page chosen.
    m_pages->setPage(page);
    updateScreen();
}

// The slots take no argument so that kTabs can hold them all as member pointers of one type.
void GameReportPlayerstatsScreen::openProfileSlot() { openPage(ProfilePage); }
void GameReportPlayerstatsScreen::openRatingsSlot() { openPage(RatingsPage); }
void GameReportPlayerstatsScreen::openScoutingSlot() { openPage(ScoutingPage); }
void GameReportPlayerstatsScreen::openContractSlot() { openPage(ContractPage); }
void GameReportPlayerstatsScreen::openSeasonStatsSlot() { openPage(SeasonStatsPage); }
void GameReportPlayerstatsScreen::openGameByGameStatsSlot() { openPage(GameByGamePage); }
void GameReportPlayerstatsScreen::openCareerStatsSlot() { openPage(CareerStatsPage); }
void GameReportPlayerstatsScreen::openHistorySlot() { openPage(HistoryPage); }
