// The box score in the running program: a game really played shown as recorded (scores, periods, shots, skater and
// goalie lines, power plays), overtime and shoot-out columns, goal situations, a selection that names no game, the
// back/next history with the scroll position, another league's game kept through a refresh, a second request while
// on view, the schedule's REPORT, a row that opens its player, and a picture of it on the X server.
#include "app/navigation/app_globals.h"
#include "app/matchday/box_score_sections.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/screen_requests.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/matchday/boxscore_screen.h"
#include "ui/screens/matchday/scroll_box_label.h"
#include "ui/screens/schedule/schedule_screen.h"
#include "ui/screens/schedule/schedule_scroll_label.h"
#include "ui/widgets/schedule_game_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/penalty_type.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These values are compared with GameEvent::m_nKind. A save and a goal both count as a shot on
// goal, a penalty does not.
constexpr uint16_t kSaved = 1;
constexpr uint16_t kGoal = 2;
constexpr uint16_t kPenalty = 3;
// The sides double as array indexes throughout, and 1 - side gives the opponent, so the two must
// stay 0 and 1.
constexpr int kAway = kBoxScoreAway;
constexpr int kHome = kBoxScoreHome;

// The open game: a world ready for whole games, an open database and a human manager of the first club.
class BoxscoreGame
{
public:
    // The screens read their game, manager and selection from globals, so the constructor points
    // these at its own objects. It must run before the shell is told that a game exists.
    BoxscoreGame()
    {
        CLeague* league = sim.world.league;
        league->m_bPlayable = true;
        for (int i = 0; i < sim.world.teams.size(); ++i) {
            CTeam* team = sim.world.teams.at(i);
            team->logo = std::make_unique<QImage>(logoOf(i));
        }
        database.CreateGameFolders();
        database.m_bGameLoaded = true;
        // The global points at a member of this object, so it is valid just as long as the fixture
        // lives; the destructor sets it back to null.
        g_DATABASE = &database;
        manager = new CPersonal;
        manager->teamId = sim.world.teams.at(0)->GetId();
        manager->nationalTeamId = -1;
        manager->coachGames = true;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        // The index must name the manager just appended, whatever the list held before, hence size
        // minus one after the append.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        g_CurrentLeagueId = uint16_t(league->m_iId);
        g_CurrentTournamentIndex = -1;
    }
    // The manager leaves the global list before it is deleted, so the list never holds a dangling
    // pointer. The database and the world are members and go after this body has run.
    ~BoxscoreGame()
    {
        g_PersonalList.removeAll(manager);
        delete manager;
        g_DATABASE = nullptr;
        g_CurrentManagerIndex = 0;
    }

    static QImage logoOf(int i)
    {
        // Four colours repeat over the clubs: club 5 gets the colour at 5 % 4 = 1, the same as
        // club 1.
        const QColor colours[] = {QColor(0, 45, 98), QColor(200, 16, 46), QColor(0, 104, 71), QColor(240, 180, 0)};
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colours[i % 4]);
        painter.setPen(QPen(Qt::white, 4));
        painter.drawEllipse(3, 3, 54, 54);
        return image;
    }

    // A game of the fixture league with the events given, each by the side's first skaters; the skaters and
    // goalies of both sides get lines for the game as the recording would give them.
    struct EventDef
    {
        // One of the event kinds defined at the top; the side below is kAway or kHome and picks
        // the team id and the skaters.
        uint16_t kind;
        int side;
        // Periods 1 to 3 are regulation, 4 is overtime and 5 the shoot-out.
        uint16_t period;
        // The meaning depends on the kind: for a goal it is the situation shown behind the scorer,
        // for a penalty the index into the league's list of penalty types. The default of 1 makes
        // a goal an even-strength one.
        uint16_t subKind = 1;
    };
    // The final score is taken as given and not derived from the events, so a caller must pass
    // figures that fit its list. Each call schedules a new game, which lets one test build
    // several.
    Game* handBuilt(const QVector<EventDef>& events, int awayGoals, int homeGoals)
    {
        CLeague* league = sim.world.league;
        Game* game = sim.schedule(1, 0);  // club 0 away at club 1
        game->m_nAwayGoals = uint16_t(awayGoals);
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_bPlayed = true;
        // The first four skaters of each roster are enough: the events cycle through them, and
        // they alone are added to the game's players with a line.
        QList<CPlayer*> skaters[2];
        for (int side : {kAway, kHome})
            for (CPlayer* player : sim.world.rosterOf(sim.world.teams.at(side == kAway ? 0 : 1)))
                if (player->GetBestPosition() != POSITION_GOALIE && skaters[side].size() < 4)
                    skaters[side].append(player);
        // Counts the events of each side, so that successive events go to different skaters. The
        // side's fifth event returns to its first skater, as 4 % 4 = 0.
        int shooter[2] = {};
        for (const EventDef& def : events) {
            GameEvent event;
            event.m_nKind = def.kind;
            event.m_nSubKind = def.subKind;
            event.m_nPeriod = def.period;
            // Every event has the same clock time, so penalties of both sides in one period fall
            // at the same stoppage and offset each other.
            event.m_nTime = 300;
            event.m_nTeamId = def.side == kAway ? game->m_nAwayTeamId : game->m_nHomeTeamId;
            event.m_iPlayer1 = skaters[def.side].at(shooter[def.side]++ % 4)->GetId();
            // The counter has already moved on, so the assist goes to the next skater: a side's
            // first goal is scored by skater 0 and assisted by skater 1. A shoot-out goal, period
            // 5, gets no assist.
            if (def.kind == kGoal && def.period < 5)
                event.m_iPlayer2 = skaters[def.side].at(shooter[def.side] % 4)->GetId();
            game->AppendEvent(event);
        }
        for (int side : {kAway, kHome})
            for (CPlayer* player : skaters[side]) {
                game->m_lPlayers.append(player);
                auto* line = new SkaterGameLine;
                // The game's id goes into the line's sequence and the league's id beside it; these
                // tie the line to this game, as the player may hold lines of other games as well.
                line->sequence = uint16_t(game->m_iId);
                line->leagueId = uint16_t(league->m_iId);
                line->gameKind = 1;
                line->teamId = side == kAway ? game->m_nAwayTeamId : game->m_nHomeTeamId;
                player->SkaterStatLines.append(line);
            }
        return game;
    }

    rkv_test::SimGameWorld sim;
    DATABASE database{QStringLiteral("Boxscore Game.lg")};
    CPersonal* manager = nullptr;
};

// Shared ground for the box score tests: it starts the shell, loads the game into it, and offers
// readers that turn the boxes of the label into plain texts. A derived class calls startWindow
// from its SetUp; when it does not, the window stays null and TearDown has nothing to undo.
class BoxscoreScreenBase : public ::testing::Test
{
protected:
    // The shell comes up first without a game; whatever it opened is closed and deleted before the
    // world is created. The history is emptied before createGame, so Back and Next in the tests
    // walk over screens of this game.
    void startWindow(QSize screen)
    {
        fx.screen = screen;
        fx.available = screen;
        window = fx.start();
        // A failed assertion leaves this helper, not the test that called it. The window is then
        // null and TearDown returns at once.
        ASSERT_TRUE(window);
        base = fx.baseScreen();
        base->closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game = std::make_unique<BoxscoreGame>();
        resetScreenHistory();
        base->createGame();
        base->closeDialog();
        bar = base->upperArea();
        ASSERT_TRUE(bar);
        settle();
    }
    void TearDown() override
    {
        // The window is null when SetUp skipped the test or the start failed; the base screen and
        // the bar were not set either.
        if (!window)
            return;
        base->closeDialog();
        // The screen on view shows objects of the game, so it is closed and its deferred deletion
        // carried out before the game is destroyed. The shell itself stops last.
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    // Runs the pending events and then the deferred deletions, which processEvents alone does not
    // carry out. Without the second call, replaced screens and labels would still exist when a
    // test looks for widgets.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The box score of a game of the fixture league, opened as the schedule's cells open it.
    BoxscoreScreen* open(const Game& shown, bool allStar = false)
    {
        // The request does not carry the game: the selection travels in these three globals, which
        // must be set before openScreen. A tournament index of -1 selects a game of the league.
        g_CurrentLeagueId = uint16_t(game->sim.world.league->m_iId);
        g_CurrentGameIndex = shown.m_iId;
        g_CurrentTournamentIndex = -1;
        base->openScreen(ScreenRequest::boxscore(allStar));
        settle();
        return screen();
    }
    // Null whenever another kind of screen is on view, which the tests use to tell that the box
    // score was left. The label and box readers pass this null on instead of dereferencing it.
    BoxscoreScreen* screen() const { return qobject_cast<BoxscoreScreen*>(base->currentScreen()); }
    ScrollBoxLabel* label() const { return screen() ? screen()->label() : nullptr; }
    BackgroundLabel* box(int which) const { return label() ? label()->box(which) : nullptr; }

    // The cells of a two-row box's row (its name first, then the numbers) as texts.
    static QStringList rowOf(BackgroundLabel* box, const char* name)
    {
        QStringList out;
        // The same row names occur in several boxes, so the search starts at the given box and
        // stays with its direct children. A missing box or row gives an empty list, which then
        // fails the caller's comparison.
        QLabel* row = box ? box->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
        if (!row)
            return out;
        out.append(row->text());
        // The cells come in the order in which they were added to the row, which is their order
        // from left to right. Index 0 of the result is thus the row's own text and the first
        // period is at index 1.
        for (QLabel* cell : row->findChildren<QLabel*>(QStringLiteral("box_cell"), Qt::FindDirectChildrenOnly))
            out.append(cell->text());
        return out;
    }
    static QStringList headings(BackgroundLabel* box)
    {
        QStringList out;
        // Headings come in the order of creation. Only direct children count, so headings inside
        // nested tables or rows don't mix in.
        for (HeaderLabel* heading : box->findChildren<HeaderLabel*>(QString(), Qt::FindDirectChildrenOnly))
            out.append(heading->text());
        return out;
    }
    // The goal rows of every shown period box, in order, as their cells' texts.
    QList<QStringList> tableRows(const QString& thirdHeader) const
    {
        QList<QStringList> out;
        for (BackgroundLabel* period : box(ScrollBoxLabel::kPeriodArea)->findChildren<BackgroundLabel*>(
                 QStringLiteral("period_summary"), Qt::FindDirectChildrenOnly)) {
            // A period box can exist without being shown; its tables must not add rows that a user
            // would not see.
            if (period->isHidden())
                continue;
            for (Table* table : period->findChildren<Table*>()) {
                // A period box holds tables of different kinds. The heading of the third column
                // tells them apart: "SCORER" marks the goals and "PENALTY" the penalties.
                if (table->headerItem()->text(2) != thirdHeader)
                    continue;
                for (int r = 0; r < table->topLevelItemCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columnCount(); ++c)
                        cells.append(table->topLevelItem(r)->text(c));
                    out.append(cells);
                }
            }
        }
        return out;
    }
    // Titles of the visible period boxes in order; a hidden overtime box is left out, so the
    // length of the list tells how many periods are shown.
    QStringList shownPeriodTitles() const
    {
        QStringList out;
        for (BackgroundLabel* period : box(ScrollBoxLabel::kPeriodArea)->findChildren<BackgroundLabel*>(
                 QStringLiteral("period_summary"), Qt::FindDirectChildrenOnly))
            if (!period->isHidden())
                out.append(period->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text());
        return out;
    }
    // The summary tables of a box, away first.
    QStringList finalsText() const
    {
        QStringList out;
        // The bold labels of the final box are the two scores, away before home, so a 7 to 6 game
        // gives "7", "6".
        for (QLabel* score : box(ScrollBoxLabel::kFinal)->findChildren<QLabel*>(QStringLiteral("subject_label_bold")))
            out.append(score->text());
        return out;
    }
    static QList<Table*> tablesOf(BackgroundLabel* box) { return box->findChildren<Table*>(QString(), Qt::FindDirectChildrenOnly); }
    // The row must exist, since topLevelItem gives null for one out of range; the tests check the
    // row count first.
    static QString cell(const Table* table, int row, int column) { return table->topLevelItem(row)->text(column); }

    rkv_test::ShellFixture fx;
    Main* window = nullptr;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    // Held by pointer since the world must be created after the shell has started and destroyed
    // before it stops, which a plain member could not do.
    std::unique_ptr<BoxscoreGame> game;
};

// The main group of tests, on a window of fixed size so that scroll ranges and layout checks do
// not depend on the display.
class BoxscoreScreenTest : public BoxscoreScreenBase
{
protected:
    void SetUp() override { startWindow(QSize(1280, 768)); }

    // A game of club 0 at club 1 played through by the driver.
    Game* played(uint32_t seed)
    {
        // The home club is named first, the away club second. The expectation catches a driver
        // that stopped before the end, as an unplayed game would make the later comparisons
        // meaningless.
        Game* g = game->sim.play(1, 0, seed);
        EXPECT_TRUE(g->m_bPlayed);
        return g;
    }
};

}  // namespace

// Compares the screen with the record twice over: the period boxes against figures counted from
// the events, and the player tables against the stat lines. The two sources are then matched with
// each other at the end.
TEST_F(BoxscoreScreenTest, APlayedGameIsShownAsRecorded)
{
    const Game* g = played(41);
    ASSERT_NE(open(*g), nullptr);
    ASSERT_NE(label()->box(ScrollBoxLabel::kFinal), nullptr);
    EXPECT_EQ(screen()->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_GT(label()->contentHeight, 600);
    // The label grows to its full content, and the scroll area shows a part of it.
    EXPECT_EQ(label()->height(), label()->contentHeight);
    EXPECT_EQ(screen()->scrollArea()->geometry().top(), 53) << "the top band stays empty";

    // The record's own figures by period and side.
    int goals[2][4] = {}, shots[2][4] = {}, penalties[2] = {}, powerPlayPenalties[2] = {};
    // Every event that is not the away team's counts as the home team's.
    const auto sideOf = [g](const GameEvent& e) { return e.m_nTeamId == g->m_nAwayTeamId ? kAway : kHome; };
    for (const GameEvent* e : g->m_lEvents) {
        // The arrays have four slots, for periods 1 to 4. Shoot-out events, period 5, are left out
        // here because the shots box does not count them either.
        if (e->m_nPeriod < 1 || e->m_nPeriod > 4)
            continue;
        // A goal is also a shot on goal, so it raises both counts: two saves and one goal in a
        // period make three shots and one goal.
        if (e->m_nKind == kGoal || e->m_nKind == kSaved)
            ++shots[sideOf(*e)][e->m_nPeriod - 1];
        if (e->m_nKind == kGoal)
            ++goals[sideOf(*e)][e->m_nPeriod - 1];
        if (e->m_nKind == kPenalty) {
            ++penalties[sideOf(*e)];
            // The sub-kind of a penalty is an index into the league's list. One beyond the list
            // still counts as a penalty but gives no power play.
            const PenaltyType* type = e->m_nSubKind < game->sim.world.league->m_lPenaltyTypes.size()
                                          ? game->sim.world.league->m_lPenaltyTypes.at(e->m_nSubKind)
                                          : nullptr;
            // One chance for each minor, double minor or major. Other kinds, such as a misconduct,
            // are listed in the table but put nobody on the power play.
            if (type && (type->kind == PENALTY_MINOR || type->kind == PENALTY_DOUBLE_MINOR ||
                         type->kind == PENALTY_MAJOR))
                ++powerPlayPenalties[sideOf(*e)];
        }
    }
    // Any goal or save in period 4, by either side, is enough for an overtime column; an overtime
    // without a goal would still show its shots.
    const bool overtime = goals[0][3] + goals[1][3] + shots[0][3] + shots[1][3] > 0;
    const int scores[2] = {g->m_nAwayGoals, g->m_nHomeGoals};
    const QList<QLabel*> finals =
        box(ScrollBoxLabel::kFinal)->findChildren<QLabel*>(QStringLiteral("subject_label_bold"));
    ASSERT_EQ(finals.size(), 2);
    for (int side : {kAway, kHome}) {
        SCOPED_TRACE(side);
        const char* row = side == kAway ? "row_away" : "row_home";
        EXPECT_EQ(finals.at(side)->text().toInt(), scores[side]);
        const QStringList scoring = rowOf(box(ScrollBoxLabel::kScoring), row);
        const QStringList onGoal = rowOf(box(ScrollBoxLabel::kShotsOnGoal), row);
        // The cells are the team, three periods, the overtime if there was one, and the total:
        // five or six. A shoot-out column would make the count differ and fail here.
        ASSERT_EQ(scoring.size(), overtime ? 6 : 5);
        int shotTotal = 0;
        for (int p = 0; p < (overtime ? 4 : 3); ++p) {
            // Index 0 is the name, so period p + 1 stands at 1 + p.
            EXPECT_EQ(scoring.at(1 + p).toInt(), goals[side][p]) << "period " << p + 1;
            EXPECT_EQ(onGoal.at(1 + p).toInt(), shots[side][p]) << "period " << p + 1;
            shotTotal += shots[side][p];
        }
        EXPECT_EQ(scoring.last().toInt(), scores[side]);
        EXPECT_EQ(onGoal.last().toInt(), shotTotal);
        // Each side's power-play chances are the other side's penalties that put it on the power play.
        QLabel* ppo = box(ScrollBoxLabel::kPowerPlaySummary)->findChild<QLabel*>(QLatin1String(row))
                          ->findChild<QLabel*>(QStringLiteral("ppo"));
        // A team's chances come from the opponent's penalties, hence the index 1 - side.
        EXPECT_EQ(ppo->text().toInt(), powerPlayPenalties[1 - side]);
    }
    EXPECT_EQ(tableRows(QStringLiteral("PENALTY")).size(), penalties[0] + penalties[1]);

    // The scoring summary lists every goal with the running score; the last row is the final score.
    const QList<QStringList> goalRows = tableRows(QStringLiteral("SCORER"));
    ASSERT_EQ(goalRows.size(), scores[0] + scores[1]);
    if (!goalRows.isEmpty()) {
        // Columns 5 and 6 hold the running score, away and home. A game without goals has no last
        // row, which the check above allows for.
        EXPECT_EQ(goalRows.last().at(5).toInt(), scores[kAway]);
        EXPECT_EQ(goalRows.last().at(6).toInt(), scores[kHome]);
    }
    // Just the first three titles are compared, since an overtime box may follow them.
    EXPECT_EQ(shownPeriodTitles().mid(0, 3),
              (QStringList{"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY"}));

    // The skaters' rows carry their lines of the game, and the team statistics their sums.
    const QList<Table*> skaters = tablesOf(box(ScrollBoxLabel::kPlayerSummary));
    const QList<Table*> goalies = tablesOf(box(ScrollBoxLabel::kGoalieSummary));
    ASSERT_EQ(skaters.size(), 2);
    ASSERT_EQ(goalies.size(), 2);
    // The stat lines are looked up by league and game; the two -1 arguments leave the other
    // criteria unset.
    const int league = game->sim.world.league->m_iId;
    int shotsAgainst[2] = {};
    for (int side : {kAway, kHome}) {
        SCOPED_TRACE(side);
        const int teamId = side == kAway ? g->m_nAwayTeamId : g->m_nHomeTeamId;
        const Table* table = skaters.at(side);
        ASSERT_GT(table->topLevelItemCount(), 0);
        int sumShots = 0, sumGoals = 0;
        for (int r = 0; r < table->topLevelItemCount(); ++r) {
            // The player's id is kept as item data in column 23 rather than shown, and it is also
            // the player's position in the global list.
            const int id = table->topLevelItem(r)->data(23, Qt::UserRole).toInt();
            const CPlayer* player = g_PlayerList.at(id);
            const SkaterGameLine* line = player->FindSkaterStatLine(league, -1, g->m_iId, -1);
            // Each listed skater must have a line for this very game. The check also guards the
            // dereferences that follow.
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->teamId, teamId);
            EXPECT_EQ(cell(table, r, 1), player->GetFullName());
            EXPECT_EQ(cell(table, r, 5).toInt(), line->goals);
            EXPECT_EQ(cell(table, r, 6).toInt(), line->assists);
            EXPECT_EQ(cell(table, r, 8).toInt(), line->shotsOnGoal);
            EXPECT_EQ(cell(table, r, 12).toInt(), line->hits);
            // The sums are taken over the rows on view, so a skater missing from the table would
            // show up in the team totals below.
            sumShots += line->shotsOnGoal;
            sumGoals += line->goals;
        }
        EXPECT_EQ(sumGoals, scores[side]);
        const QString abbreviation = game->sim.world.teams.at(side == kAway ? 0 : 1)->GetAbbreviation();
        EXPECT_EQ(box(ScrollBoxLabel::kTeamStatistics)
                      ->findChild<QLabel*>(side == kAway ? QStringLiteral("shots_away") : QStringLiteral("shots_home"))
                      ->text(),
                  QStringLiteral("%1: %2").arg(abbreviation).arg(sumShots));
        const Table* keepers = goalies.at(side);
        ASSERT_GT(keepers->topLevelItemCount(), 0);
        // A side can have more than one goalie in a game, so the shots faced are added up over all
        // its rows.
        for (int r = 0; r < keepers->topLevelItemCount(); ++r) {
            const int id = keepers->topLevelItem(r)->data(23, Qt::UserRole).toInt();
            const GoalieGameLine* line = g_PlayerList.at(id)->FindGoalieStatLine(league, -1, g->m_iId, -1);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(cell(keepers, r, 3).toInt(), line->shotsAgainst);
            EXPECT_EQ(cell(keepers, r, 4).toInt(), line->goalsAgainst);
            // Saves are the shots faced less the goals let in: 30 shots and 3 goals give 27 of 30.
            // The screen must format this as the shared function does.
            EXPECT_EQ(cell(keepers, r, 6),
                      boxScoreSavePercentage(line->shotsAgainst - line->goalsAgainst, line->shotsAgainst));
            shotsAgainst[side] += line->shotsAgainst;
        }
    }
    // What one side's goalies faced is what the other side shot.
    EXPECT_EQ(shotsAgainst[kHome], rowOf(box(ScrollBoxLabel::kShotsOnGoal), "row_away").last().toInt());
    // This closes the circle: shots faced come from the goalies' lines, shots taken from the
    // events, and the two must agree.
    EXPECT_EQ(shotsAgainst[kAway], rowOf(box(ScrollBoxLabel::kShotsOnGoal), "row_home").last().toInt());
}

// One hand-built game and what the screen should show for it. The heading lists include the first
// column, while the away lists start at period 1, since the row's name is cut off before
// comparing.
struct ColumnCase
{
    const char* name;
    QVector<BoxscoreGame::EventDef> events;
    int awayGoals;
    int homeGoals;
    QStringList scoringHeadings;
    QStringList awayScoring;
    QStringList shotHeadings;
    QStringList awayShots;
    QStringList periodTitles;
    QList<QStringList> shootout;  // team, shooter, result, away, home without the shooter
};

// Shows which columns appear and what they count. In the shoot-out case the away side scores in
// period 1 and once in the shoot-out: its scoring row is 1, 0, 0, 0, 1 with a total of 2. Its
// shots are 1, 0, 0, 1 with a total of 2, because the overtime save counts and the two shoot-out
// attempts do not.
TEST_F(BoxscoreScreenTest, OvertimeAndShootoutColumns)
{
    const ColumnCase cases[] = {
        {"regulation",
         {{kGoal, kAway, 1}, {kSaved, kHome, 2}, {kGoal, kHome, 3}, {kGoal, kAway, 3}},
         2, 1,
         {"TEAM", "1", "2", "3", "T"}, {"1", "0", "1", "2"},
         {"", "1", "2", "3", "T"}, {"1", "0", "1", "2"},
         {"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY"},
         {}},
        {"overtime",
         {{kGoal, kAway, 1}, {kGoal, kHome, 2}, {kSaved, kAway, 4}, {kGoal, kHome, 4}},
         1, 2,
         {"TEAM", "1", "2", "3", "OT", "T"}, {"1", "0", "0", "0", "1"},
         {"", "1", "2", "3", "OT", "T"}, {"1", "0", "0", "1", "2"},
         {"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY", "OT 1 SUMMARY"},
         {}},
        {"shoot-out",
         {{kGoal, kAway, 1}, {kGoal, kHome, 3}, {kSaved, kAway, 4}, {kGoal, kAway, 5}, {kSaved, kHome, 5},
          {kSaved, kAway, 5}, {kSaved, kHome, 5}},
         2, 1,
         {"TEAM", "1", "2", "3", "OT", "SO", "T"}, {"1", "0", "0", "0", "1", "2"},
         {"", "1", "2", "3", "OT", "T"}, {"1", "0", "0", "1", "2"},
         {"PERIOD 1 SUMMARY", "PERIOD 2 SUMMARY", "PERIOD 3 SUMMARY"},
         {{"GOAL", "1", "0"}, {"MISS", "1", "0"}, {"MISS", "1", "0"}, {"MISS", "1", "0"}}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds another game to the same world, so a selection left over from the
        // previous case would show the wrong figures.
        const Game* g = game->handBuilt(c.events, c.awayGoals, c.homeGoals);
        base->openHomeScreen(false);  // so that the box score is built again
        settle();
        ASSERT_NE(open(*g), nullptr);
        EXPECT_EQ(headings(box(ScrollBoxLabel::kScoring)), c.scoringHeadings);
        EXPECT_EQ(rowOf(box(ScrollBoxLabel::kScoring), "row_away").mid(1), c.awayScoring);
        EXPECT_EQ(headings(box(ScrollBoxLabel::kShotsOnGoal)), c.shotHeadings);
        EXPECT_EQ(rowOf(box(ScrollBoxLabel::kShotsOnGoal), "row_away").mid(1), c.awayShots);
        EXPECT_EQ(shownPeriodTitles(), c.periodTitles);
        BackgroundLabel* shootout = box(ScrollBoxLabel::kShootoutSummary);
        // The shoot-out box is always built and merely hidden when there was none, so it can be
        // asked for in every case.
        EXPECT_EQ(shootout->isHidden(), c.shootout.isEmpty());
        if (!c.shootout.isEmpty()) {
            const QList<Table*> tables = tablesOf(shootout);
            // Both sides share one table, with the attempts in the order in which they were taken.
            ASSERT_EQ(tables.size(), 1);
            ASSERT_EQ(tables.at(0)->topLevelItemCount(), c.shootout.size());
            for (int r = 0; r < c.shootout.size(); ++r) {
                EXPECT_FALSE(cell(tables.at(0), r, 1).isEmpty()) << "the shooter";
                // The two numbers are the shoot-out's own running score and start at 0 to 0: after
                // the first goal it stays 1 to 0 through three misses, although the game itself
                // stood at 1 to 1.
                EXPECT_EQ((QStringList{cell(tables.at(0), r, 2), cell(tables.at(0), r, 3), cell(tables.at(0), r, 4)}),
                          c.shootout.at(r));
            }
            // The player summary follows under the shoot-out box.
            EXPECT_GT(box(ScrollBoxLabel::kPlayerSummary)->y(), shootout->geometry().bottom());
        }
        // The problems found are printed as the message, so a failure names the widgets concerned.
        EXPECT_TRUE(rkv_test::layoutProblems(label()).isEmpty()) << rkv_test::layoutProblems(label()).join('\n').toStdString();
    }
}

TEST_F(BoxscoreScreenTest, PlayedGamesDecidedInOvertimeAndInAShootout)
{
    // The driver's own games, seed after seed, until one was decided in overtime and one in a shoot-out.
    const Game* overtime = nullptr;
    const Game* shootout = nullptr;
    // The search stops as soon as both kinds are found and gives up after 80 games. Games found
    // early are used after the loop, so they must outlive the games played later.
    for (uint32_t seed = 1; seed <= 80 && !(overtime && shootout); ++seed) {
        const Game* g = played(seed);
        bool overtimeGoal = false, shootoutEvent = false;
        for (const GameEvent* e : g->m_lEvents) {
            // A goal in period 4 decides a game in overtime; any event in period 5 shows that
            // there was a shoot-out, scored or not.
            overtimeGoal = overtimeGoal || (e->m_nPeriod == 4 && e->m_nKind == kGoal);
            shootoutEvent = shootoutEvent || e->m_nPeriod == 5;
        }
        if (overtimeGoal && !overtime)
            overtime = g;
        if (shootoutEvent && !shootout)
            shootout = g;
    }
    ASSERT_NE(overtime, nullptr) << "no game went to overtime";
    ASSERT_NE(open(*overtime), nullptr);
    EXPECT_EQ(headings(box(ScrollBoxLabel::kScoring)), (QStringList{"TEAM", "1", "2", "3", "OT", "T"}));
    EXPECT_EQ(headings(box(ScrollBoxLabel::kShotsOnGoal)), (QStringList{"", "1", "2", "3", "OT", "T"}));
    const QStringList away = rowOf(box(ScrollBoxLabel::kScoring), "row_away");
    const QStringList home = rowOf(box(ScrollBoxLabel::kScoring), "row_home");
    // Index 4 is the overtime column, after the name and three periods.
    EXPECT_EQ(away.at(4).toInt() + home.at(4).toInt(), 1) << "one goal ends the overtime";
    EXPECT_EQ(away.last().toInt(), overtime->m_nAwayGoals);
    EXPECT_EQ(home.last().toInt(), overtime->m_nHomeGoals);
    EXPECT_TRUE(shownPeriodTitles().contains(QStringLiteral("OT 1 SUMMARY")));
    EXPECT_TRUE(box(ScrollBoxLabel::kShootoutSummary)->isHidden());
    if (!shootout)
        return;  // the rules of the fixture league end games in overtime; hand-built shoot-outs are tested above
    // The box score is still on view, and a request for it would not build it again; the home
    // screen in between forces a new one.
    base->openHomeScreen(false);
    settle();
    ASSERT_NE(open(*shootout), nullptr);
    EXPECT_EQ(headings(box(ScrollBoxLabel::kScoring)), (QStringList{"TEAM", "1", "2", "3", "OT", "SO", "T"}));
    int attempts = 0;
    // Goals and saves are attempts, and each must have a row; other events of period 5 are not
    // counted.
    for (const GameEvent* e : shootout->m_lEvents)
        attempts += e->m_nPeriod == 5 && (e->m_nKind == kGoal || e->m_nKind == kSaved) ? 1 : 0;
    const QList<Table*> tables = tablesOf(box(ScrollBoxLabel::kShootoutSummary));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables.at(0)->topLevelItemCount(), attempts);
}

TEST_F(BoxscoreScreenTest, GoalSituationsAndPowerPlays)
{
    CLeague* league = game->sim.world.league;
    // Indexes of the first minor and the first misconduct in the league's list, or -1 if it has
    // none. The minor is required, the misconduct optional.
    int minor = -1, misconduct = -1;
    for (int i = 0; i < league->m_lPenaltyTypes.size(); ++i) {
        if (league->m_lPenaltyTypes.at(i)->kind == PENALTY_MINOR && minor < 0)
            minor = i;
        if (league->m_lPenaltyTypes.at(i)->kind == PENALTY_MISCONDUCT && misconduct < 0)
            misconduct = i;
    }
    ASSERT_GE(minor, 0);
    // Home: two minors; away: one minor at the same stoppage as the home side's second and, where the rules have
    // one, a misconduct that gives no power play.
    QVector<BoxscoreGame::EventDef> events{{kPenalty, kHome, 1, uint16_t(minor)},
                                          {kGoal, kAway, 1, 2},
                                          {kPenalty, kHome, 2, uint16_t(minor)},
                                          {kPenalty, kAway, 2, uint16_t(minor)},
                                          {kGoal, kAway, 3, 6},
                                          {kGoal, kHome, 3, 3},
                                          {kGoal, kHome, 3, 7},
                                          {kGoal, kAway, 3, 5},
                                          {kGoal, kAway, 3, 1}};
    // Without a misconduct in the rules the game is built with the three minors alone, and the
    // penalty count below drops from 4 to 3.
    if (misconduct >= 0)
        events.append({kPenalty, kAway, 3, uint16_t(misconduct)});
    // The score must match the six goals in the list, four away and two home, because handBuilt
    // does not count them.
    const Game* g = game->handBuilt(events, 4, 2);
    ASSERT_NE(open(*g), nullptr);
    const QList<QStringList> goals = tableRows(QStringLiteral("SCORER"));
    ASSERT_EQ(goals.size(), 6);
    // In the order of the goals above, so the sub-kinds 2, 6, 3, 7, 5 and 1 map to these endings.
    // Comparing the end of the text keeps ", PP" apart from ", PP, ENG".
    const char* const situations[] = {", PP", ", PP, ENG", ", SH", ", SH, ENG", ", ES, ENG", ", ES"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(goals.at(i).at(2).endsWith(QLatin1String(situations[i]))) << goals.at(i).at(2).toStdString();
    EXPECT_FALSE(goals.at(0).at(2).endsWith(", PP, ENG"));
    // The running score after each goal.
    EXPECT_EQ((QStringList{goals.at(5).at(5), goals.at(5).at(6)}), (QStringList{"4", "2"}));

    const QList<QStringList> penalties = tableRows(QStringLiteral("PENALTY"));
    // Every penalty is listed, including those that offset each other and the misconduct, even
    // though just one of them leads to a power play.
    ASSERT_EQ(penalties.size(), misconduct >= 0 ? 4 : 3);
    EXPECT_TRUE(penalties.at(0).at(2).endsWith(QStringLiteral(", 2 Minutes)"))) << penalties.at(0).at(2).toStdString();
    BackgroundLabel* pp = box(ScrollBoxLabel::kPowerPlaySummary);
    const auto ppo = [pp](const char* row) {
        return pp->findChild<QLabel*>(QLatin1String(row))->findChild<QLabel*>(QStringLiteral("ppo"))->text();
    };
    // The hand-built events of a period share the clock: the second period's minors are coincident.
    EXPECT_EQ(ppo("row_away"), QStringLiteral("1")) << "the home side's first minor; the second is offset";
    EXPECT_EQ(ppo("row_home"), QStringLiteral("0")) << "the away minor is offset; a misconduct gives no power play";
}

TEST_F(BoxscoreScreenTest, ASelectionThatNamesNoGameGivesAnEmptyLabel)
{
    // The cases in order: a game number beyond the league's list, no game, a league that does not
    // exist, and a tournament that does not exist although league and game number are valid.
    const struct
    {
        int league;
        int game;
        int tournament;
    } selections[] = {{0, 999, -1}, {0, -1, -1}, {0xFFFF, 0, -1}, {0, 0, 77}};
    for (const auto& s : selections) {
        // Leaving the box score first makes each request build a new screen; otherwise the one
        // from the previous case would stay.
        base->openHomeScreen(false);
        settle();
        g_CurrentLeagueId = uint16_t(s.league);
        g_CurrentGameIndex = s.game;
        g_CurrentTournamentIndex = s.tournament;
        base->openScreen(ScreenRequest::boxscore(false));
        settle();
        // The screen and its label must exist even without a game; the label is just empty, with
        // height 0 and no boxes, so box() gives null.
        ASSERT_NE(screen(), nullptr);
        ASSERT_NE(label(), nullptr);
        EXPECT_EQ(label()->contentHeight, 0);
        EXPECT_EQ(label()->height(), 0);
        EXPECT_EQ(label()->box(ScrollBoxLabel::kFinal), nullptr);
    }
    // A refresh rebuilds the screen's own selection, with or without a team of the manager's: still no game.
    for (int32_t team : {-1, game->sim.world.teams.at(0)->GetId()}) {
        // Without a team the manager has no club of his own to fall back on. Neither case may
        // replace the selection, which is still the last one of the loop above.
        game->manager->teamId = team;
        ScrollBoxLabel* before = label();
        screen()->updateScreen();
        ASSERT_NE(label(), nullptr) << team;
        EXPECT_NE(label(), before) << team;
        EXPECT_EQ(screen()->leagueIndex(), 0) << team;
        EXPECT_EQ(screen()->gameIndex(), 0) << team;
        EXPECT_EQ(screen()->tournamentIndex(), 77) << team;
        EXPECT_EQ(label()->box(ScrollBoxLabel::kFinal), nullptr) << team;
    }
}

TEST_F(BoxscoreScreenTest, BackAndNextRestoreTheGameAndTheScrollPosition)
{
    const Game* first = played(7);
    const Game* second = played(8);
    ASSERT_NE(open(*first), nullptr);
    QScrollBar* bar0 = screen()->scrollArea()->verticalScrollBar();
    // A range above 300 makes sure that the stored position fits: half the maximum plus 100 stays
    // within it from 200 upwards, so 400 gives 300.
    ASSERT_GT(bar0->maximum(), 300);
    const int stored = bar0->maximum() / 2 + 100;
    bar0->setValue(stored);

    // Another screen, then the second game from a result link, then back twice.
    base->openHomeScreen(false);
    settle();
    // The link carries the game's number alone; the league is the manager's.
    base->links()->open(QStringLiteral("game_result#%1").arg(second->m_iId));
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->gameIndex(), second->m_iId);
    EXPECT_EQ(screen()->scrollArea()->verticalScrollBar()->value(), 0) << "a fresh box score starts at the top";
    bar->BackSlot();
    settle();
    // The history now holds the first game, the home screen and the second game, so one step back
    // lands on the home screen and the next on the first game.
    EXPECT_EQ(screen(), nullptr) << "the home screen";
    bar->BackSlot();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->gameIndex(), first->m_iId);
    EXPECT_EQ(screen()->leagueIndex(), game->sim.world.league->m_iId);
    EXPECT_EQ(screen()->tournamentIndex(), -1);
    // The screen keeps the exact value it was left with, while the bar itself may come to rest a
    // little above it, as checked next.
    EXPECT_EQ(screen()->scrollPosition(), stored);
    // The stored point is made visible with a margin: the view lies at most one screenful above it.
    const QScrollBar* restored = screen()->scrollArea()->verticalScrollBar();
    const int viewport = screen()->scrollArea()->viewport()->height();
    EXPECT_LE(restored->value(), stored);
    EXPECT_GE(restored->value(), stored - viewport);
    EXPECT_GT(restored->value(), 0);
    // Forward twice: the second game again.
    bar->NextSlot();
    settle();
    bar->NextSlot();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->gameIndex(), second->m_iId);
}

// A box score of another league's game, left and shown again by Back, keeps that game of that league through a
// refresh: not the game of that number in the manager's league.
TEST_F(BoxscoreScreenTest, AnotherLeaguesGameShownAgainByBackStaysThroughARefresh)
{
    rkv_test::FixtureWorld& world = game->sim.world;
    CLeague* other = world.addLeague(2);
    // Both leagues must have a game with the same number, so that looking it up in the wrong
    // league finds a real game and not nothing. The assertion below makes sure of this.
    const Game* own = played(31);  // the manager's league's game of the same number
    auto elsewhere = std::make_unique<Game>();
    // A game's id is its position in the league's list, so it is taken before the append.
    elsewhere->m_iId = other->m_lGames.size();
    ASSERT_EQ(elsewhere->m_iId, own->m_iId);
    elsewhere->m_iLeagueId = other->m_iId;
    elsewhere->m_Date = g_WorldState->current_date;
    elsewhere->m_nAwayTeamId = uint16_t(world.teams.at(4)->id);
    elsewhere->m_nHomeTeamId = uint16_t(world.teams.at(5)->id);
    elsewhere->m_nType = GAME_REGULAR_SEASON;
    elsewhere->m_nAwayGoals = 7;
    elsewhere->m_nHomeGoals = 6;
    elsewhere->m_bPlayed = true;
    // The league gets a bare pointer while the test keeps ownership; the list is therefore cleared
    // at the end, before the game is destroyed.
    other->m_lGames.append(elsewhere.get());
    const QStringList elsewhereFinals{QStringLiteral("7"), QStringLiteral("6")};

    // The other league's game, as its schedule opens it; another page; Back.
    g_CurrentLeagueId = uint16_t(other->m_iId);
    g_CurrentGameIndex = elsewhere->m_iId;
    g_CurrentTournamentIndex = -1;
    base->openScreen(ScreenRequest::boxscore(false));
    settle();
    ASSERT_NE(screen(), nullptr);
    // The score of 7 to 6 identifies the game on view, as its number alone is shared by both
    // leagues.
    EXPECT_EQ(finalsText(), elsewhereFinals);
    base->openHomeScreen(false);
    settle();
    bar->BackSlot();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->leagueIndex(), other->m_iId);
    EXPECT_EQ(finalsText(), elsewhereFinals);

    // The window's refresh rebuilds the game on view.
    ScrollBoxLabel* before = label();
    // The refresh must use the league stored in the screen. Checking the label as well proves that
    // it was really rebuilt and did not just stay as it was.
    base->updateMainScreen();
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(label(), before) << "rebuilt";
    EXPECT_EQ(screen()->leagueIndex(), other->m_iId);
    EXPECT_EQ(screen()->gameIndex(), elsewhere->m_iId);
    EXPECT_EQ(finalsText(), elsewhereFinals);
    // The box score of this game is closed before the league's list is emptied and the game goes
    // out of scope.
    base->openHomeScreen(false);
    settle();
    other->m_lGames.clear();
}

// Two things are told apart here: asking for the screen again leaves everything as it is, while a
// link to another game keeps the screen and replaces its label.
TEST_F(BoxscoreScreenTest, ASecondRequestWhileOnViewDoesNotRebuild)
{
    const Game* g = played(11);
    ASSERT_NE(open(*g), nullptr);
    BoxscoreScreen* shown = screen();
    ScrollBoxLabel* content = label();
    // The request comes both ways, straight to the shell and through the global function with the
    // strip added; neither may rebuild the content.
    base->openScreen(ScreenRequest::boxscore(false));
    openScreen(ScreenRequest::boxscore(false).withStrip());
    settle();
    EXPECT_EQ(screen(), shown);
    EXPECT_EQ(label(), content);
    // A result link while on view refreshes it in place with the linked game of the manager's league.
    const Game* other = played(12);
    base->links()->open(QStringLiteral("game_result#%1").arg(other->m_iId));
    settle();
    EXPECT_EQ(screen(), shown);
    EXPECT_NE(label(), content);
    EXPECT_EQ(screen()->gameIndex(), other->m_iId);
}

TEST_F(BoxscoreScreenTest, TheSchedulesReportCellOpensIt)
{
    const Game* g = played(21);
    g_CurrentLeagueId = uint16_t(game->sim.world.league->m_iId);
    openScreen(ScreenRequest::schedule(false).withStrip());
    settle();
    auto* schedule = qobject_cast<ScheduleScreen*>(base->currentScreen());
    ASSERT_NE(schedule, nullptr);
    QPushButton* report = nullptr;
    // The cell is found by its game number. A cell can also hold hidden buttons or ones with
    // another caption, so the visible one reading REPORT is picked.
    for (const GameLabel* cell : schedule->grid()->cells())
        if (cell->m_iGameIndex == g->m_iId)
            for (QPushButton* button : cell->findChildren<QPushButton*>(QStringLiteral("action_button")))
                if (!button->isHidden() && button->text() == QLatin1String("REPORT"))
                    report = button;
    ASSERT_NE(report, nullptr);
    // A real mouse click goes through the button's own handling, so the whole path from the cell
    // to the box score is tested, including the selection it sets.
    QTest::mouseClick(report, Qt::LeftButton);
    settle();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->gameIndex(), g->m_iId);
    EXPECT_FALSE(screen()->allStar());
    EXPECT_EQ(finalsText(), QStringList({QString::number(g->m_nAwayGoals), QString::number(g->m_nHomeGoals)}));
}

TEST_F(BoxscoreScreenTest, ARowOpensItsPlayerAndTheNamesAreLinks)
{
    // The goal is the first event, so its first player is the scorer looked for below. The penalty
    // uses the first type in the league's list.
    const Game* g = game->handBuilt({{kGoal, kAway, 1}, {kPenalty, kHome, 2, 0}}, 1, 0);
    ASSERT_NE(open(*g), nullptr);
    // The spy belongs to the screen on view. It is read before settle(), as the link replaces that
    // screen.
    QSignalSpy links(screen(), SIGNAL(openLabelLink(QString)));
    Table* goals = nullptr;
    for (Table* table : box(ScrollBoxLabel::kPeriodArea)->findChildren<Table*>())
        if (table->headerItem()->text(2) == QLatin1String("SCORER"))
            goals = table;
    ASSERT_NE(goals, nullptr);
    const int scorer = g->m_lEvents.at(0)->m_iPlayer1;
    QLabel* name = box(ScrollBoxLabel::kFinal)->findChild<QLabel*>(QStringLiteral("name_away"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().contains(QLatin1String("<a "))) << name->text().toStdString();
    // The team name's label is just the carrier: whatever link it reports is passed on, here one
    // to the scorer.
    emit name->linkActivated(QStringLiteral("player#%1").arg(scorer));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("player#%1").arg(scorer));
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::PlayerInfo) << "the link went to the link dispatcher";

    ASSERT_NE(open(*g), nullptr);
    // The table found before belonged to the screen that the link replaced, so it must be looked
    // up again.
    goals = nullptr;
    for (Table* table : box(ScrollBoxLabel::kPeriodArea)->findChildren<Table*>())
        if (table->headerItem()->text(2) == QLatin1String("SCORER"))
            goals = table;
    ASSERT_NE(goals, nullptr);
    // Records each request and still lets it through, so the test can check both the request and
    // the screen that it opens.
    PassingScreenNavigator rows;
    emit goals->itemClicked(nullptr, 0);
    EXPECT_TRUE(rows.requests.isEmpty()) << "no row, no player";
    // Cleared so that the check below proves that the click set the selection.
    g_SelectedPlayerId = -1;
    // Any cell of the row opens the scorer, through the shell, with the profile's strip.
    emit goals->itemClicked(goals->topLevelItem(0), 3);
    EXPECT_EQ(rows.requests, (QList<ScreenRequest>{ScreenRequest::playerInfo(scorer, false, 0).withStrip()}));
    EXPECT_EQ(g_SelectedPlayerId, scorer);
    settle();
    ASSERT_NE(base->currentScreen(), nullptr);
    EXPECT_EQ(base->currentScreen()->screenId(), ScreenId::PlayerInfo);
}

namespace {

// Pictures of the screen on a real display; the checks on contents are left to the other tests.
class BoxscoreOnX : public BoxscoreScreenBase
{
protected:
    void SetUp() override
    {
        // Skipping leaves the window null, so TearDown finds nothing to close.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
        startWindow(QSize(1280, 768));
    }
};

}  // namespace

TEST_F(BoxscoreOnX, APlayedGameAtTheTopAndFurtherDown)
{
    // The size is part of the picture's file name, so a window of another size must not be saved
    // under it.
    ASSERT_EQ(window->size(), QSize(1280, 768));
    const Game* g = game->sim.play(1, 0, 41);
    ASSERT_NE(open(*g), nullptr);
    const struct
    {
        // The first part of the file name, so "boxscore" becomes boxscore_1280x768.png.
        const char* name;
        // The box to scroll to, or -1 to stay at the top.
        int box;
    } views[] = {{"boxscore", -1}, {"boxscore_players", ScrollBoxLabel::kPlayerSummary},
                 {"boxscore_bottom", ScrollBoxLabel::kShotsOnGoal}};
    for (const auto& view : views) {
        // The scroll value is the box's y within the label, which brings its top edge to the top
        // of the view as far as the range allows.
        if (view.box >= 0)
            screen()->scrollArea()->verticalScrollBar()->setValue(box(view.box)->y());
        // Five rounds of at least 20 ms give layout and painting about a tenth of a second to
        // finish before the picture is taken.
        for (int i = 0; i < 5; ++i) {
            settle();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_1280x768.png").arg(QLatin1String(view.name));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
    // Checked once for the whole screen after the last view, when every box has been laid out.
    const QStringList problems = rkv_test::layoutProblems(screen());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
