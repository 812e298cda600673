// The live game's scoreboard, ticker, highlights column and line selection panel on a real game stepped through the
// engine: what each shows against the engine's state, the penalty clocks apart, rows added once, the line choice.
#include "ui/match/match_panels_world.h"

#include "app/match/line_selection_units.h"
#include "app/match/match_panel_rules.h"
#include "foundation/date_text.h"
#include "support/widgets/connection_guard.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/game_text_box_small.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QSet>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>

namespace {

using rkv_test::MatchPanelsWorld;

// Scoreboard, ticker, highlights and line selection are tested on one engine object, `sim`, which
// comes with the base class. A test starts a game, steps it, calls the panel by hand and compares
// its labels with the engine's fields. No live game screen is involved, so a panel changes only
// when the test calls it.
class MatchPanelsTest : public ::testing::Test, protected MatchPanelsWorld
{
protected:
    // Searches the whole tree below the panel by object name and returns nullptr when nothing
    // matches. Names must agree letter for letter, including the spelling "Sccoreboard", and most
    // callers use the result unchecked, so renaming a label in the panel stops the test with a
    // crash instead of a failed comparison.
    QLabel* labelIn(QWidget* panel, const char* name) { return panel->findChild<QLabel*>(QLatin1String(name)); }

    // A member of the fixture spans the whole test body. It is constructed after the
    // MatchPanelsWorld base and destroyed before it.
    rkv_test::ConnectionGuard guard;
};

// ---------------------------------------------------------------------------------------------------------------
// Scoreboard

TEST_F(MatchPanelsTest, TheScoreboardShowsTheEnginesScoreShotsPeriodAndClock)
{
    startGame(4711);
    QWidget host;
    // The host on the stack is the parent and deletes the panel with itself, so the plain `new`
    // needs no matching delete. The other tests build their panels the same way.
    auto* box = new BoxScoreBox(&host);
    box->setGeometry(5, 40, 780, 150);
    // Before the first tick the engine's clock without a leading zero on the minutes.
    EXPECT_EQ(labelIn(box, "Scoreboard_time")->text(), "20:00");
    // The engine counts periods from 0 and the label from 1, so periodIndex 0 reads "1" here and
    // periodIndex 1 reads "2" further down.
    EXPECT_EQ(labelIn(box, "Sccoreboard_period")->text(), "1");
    EXPECT_EQ(labelIn(box, "Scoreboard_team_home")->text(), sim.homeTeam->GetFullName(-1).toUpper());
    EXPECT_EQ(labelIn(box, "Scoreboard_team_away")->text(), sim.awayTeam->GetFullName(-1).toUpper());

    // Waits for both a later period and a goal, so that the labels have to move away from the
    // values they had when the game began.
    stepUntil([&] { return sim.periodIndex >= 1 && sim.game->m_nHomeGoals + sim.game->m_nAwayGoals > 0; });
    ASSERT_GE(sim.periodIndex, 1);
    const Game* game = sim.game;
    box->UpdateBoxScore();
    EXPECT_EQ(labelIn(box, "Sccoreboard_score_home")->text(), QString::number(game->m_nHomeGoals));
    EXPECT_EQ(labelIn(box, "Sccoreboard_score_away")->text(), QString::number(game->m_nAwayGoals));
    EXPECT_EQ(labelIn(box, "Sccoreboard_shots_home")->text(), QString::number(game->CountShots(true, true, 0)));
    EXPECT_EQ(labelIn(box, "Sccoreboard_shots_away")->text(), QString::number(game->CountShots(false, true, 0)));
    EXPECT_EQ(labelIn(box, "Sccoreboard_period")->text(), QString::number(sim.periodIndex + 1));
    // Makes sure the two shot comparisons above were not just zero against zero.
    EXPECT_GT(game->CountShots(true, true, 0) + game->CountShots(false, true, 0), 0);

    // The full fill writes two digits below ten; a clock tick writes the displayed clock with two-digit minutes.
    box->SetBoxScore();
    EXPECT_EQ(labelIn(box, "Sccoreboard_score_home")->text(), scoreboardNumber(game->m_nHomeGoals, true));
    // The line above takes its expected text from scoreboardNumber itself; this one checks the
    // padding without that helper.
    EXPECT_EQ(labelIn(box, "Sccoreboard_score_home")->text().size() >= 2, true);
    EXPECT_EQ(labelIn(box, "Scoreboard_time")->text(), sim.clockText());
    // 427 seconds are 7 minutes and 7 seconds, which shows the padding of both halves of the clock
    // at once.
    box->UpdateBoxScoreTime(427);
    EXPECT_EQ(labelIn(box, "Scoreboard_time")->text(), "07:07");

    stepToTheEnd();
    box->SetBoxScore();
    // The full fill and the tick format the minutes differently: the finished game reads "0:00"
    // here and "00:00" after the tick below.
    EXPECT_EQ(labelIn(box, "Scoreboard_time")->text(), "0:00");
    EXPECT_EQ(labelIn(box, "Sccoreboard_score_home")->text(), scoreboardNumber(game->m_nHomeGoals, true));
    // A time of -1 has to come out as zero, not as a negative clock.
    box->UpdateBoxScoreTime(-1);
    EXPECT_EQ(labelIn(box, "Scoreboard_time")->text(), "00:00");
}

// Works in three stages: the layout before any penalty, one penalty given by the engine, then
// penalties written into the players by hand to reach cases a stepped game may not offer.
TEST_F(MatchPanelsTest, PenaltyClocksAppearForThePenalisedAndNeverOverlap)
{
    startGame(99);
    QWidget host;
    auto* box = new BoxScoreBox(&host);
    box->setGeometry(5, 40, 780, 150);
    // All four labels exist and have their geometry from the start, even while no penalty runs,
    // which is why the layout can be checked before the game is stepped.
    const char* const clocks[] = {"Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                                  "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home"};
    // Every clock is laid out apart from the others and from every other text of the scoreboard.
    for (const char* name : clocks) {
        QLabel* clock = labelIn(box, name);
        ASSERT_NE(clock, nullptr) << name;
        EXPECT_TRUE(box->rect().contains(clock->geometry())) << name;
        for (QLabel* other : box->findChildren<QLabel*>()) {
            // The clock itself, the border and the logo boxes are left out of the comparison;
            // every other label, empty or not, must keep clear of the clock.
            if (other == clock || other->objectName() == "white_border" || other->objectName().contains("logobox"))
                continue;
            // QRect::intersects needs a shared pixel, so labels that merely touch edge to edge
            // pass.
            EXPECT_FALSE(clock->geometry().intersects(other->geometry()))
                << name << " overlaps " << other->objectName().toStdString() << " \"" << other->text().toStdString()
                << "\"";
        }
    }

    // A real penalty of the engine.
    stepUntil([&] { return penalised() != nullptr; });
    // Looked up again after the stepping, because the condition above only reports that somebody
    // is penalised. The player's side then decides which pair of clocks is examined.
    CPlayer* player = penalised();
    ASSERT_NE(player, nullptr);
    const bool home = player->GameIsHome;
    box->UpdateBoxScoreTime(sim.clockSeconds);
    QLabel* one = labelIn(box, home ? "Sccoreboard_penalty_one_home" : "Sccoreboard_penalty_one_away");
    // The host is never shown, so isVisible() would be false for every label. isVisibleTo(box)
    // asks whether the label would appear if the panel did.
    EXPECT_TRUE(one->isVisibleTo(box));
    QVector<int> running;
    // Collects the remaining times of this side only; -1 means that no penalty is running. With 30
    // and 95 seconds left, the first clock must show the 95.
    for (const CPlayer* p : sim.game->m_lPlayers)
        if (bool(p->GameIsHome) == home && p->penaltySecondsLeft() != -1)
            running.append(p->penaltySecondsLeft());
    ASSERT_FALSE(running.isEmpty());
    EXPECT_EQ(one->text(), clockText(*std::max_element(running.begin(), running.end()), false));
    // The displayed clock lags the engine: the penalty clock shows the time left at the displayed moment.
    box->UpdateBoxScoreTime(sim.clockSeconds + 10);
    // The game clock counts down, so a display 10 seconds behind the engine is given a larger
    // number. With the engine at 1100 and the display at 1110, a penalty with 80 seconds left must
    // read as 90.
    EXPECT_EQ(one->text(), clockText(*std::max_element(running.begin(), running.end()) + 10, false));

    // Two away penalties at once: both clocks shown, longest first, side by side.
    for (CPlayer* p : sim.game->m_lPlayers)
        p->GameStateValueA = -1;
    // Goalkeepers are passed over, so the times set below belong to skaters. All penalty times
    // were reset to -1 just before, which leaves nothing from the real game to mix in.
    QList<CPlayer*> awayPlayers;
    for (CPlayer* p : sim.game->m_lPlayers)
        if (!p->GameIsHome && p->IsSkater())
            awayPlayers.append(p);
    ASSERT_GE(awayPlayers.size(), 2);
    // The shorter penalty goes to the earlier player in the list, so "02:00" on the first clock
    // can only come from ordering by time and not from list order.
    awayPlayers.at(0)->GameStateValueA = 45;
    awayPlayers.at(1)->GameStateValueA = 120;
    // The side's counter has to be set along with the players' times: the counter decides whether
    // the clocks are shown, the times decide what they say.
    sim.awayMinorsInBox = 2;
    // With both home counters at zero, the home clock must disappear although it may have been in
    // use a moment ago.
    sim.homeMinorsInBox = sim.homeMajorsInBox = 0;
    box->UpdateBoxScoreTime(sim.clockSeconds);
    QLabel* awayOne = labelIn(box, "Sccoreboard_penalty_one_away");
    QLabel* awayTwo = labelIn(box, "Sccoreboard_penalty_two_away");
    EXPECT_EQ(awayOne->text(), "02:00");
    EXPECT_EQ(awayTwo->text(), "00:45");
    EXPECT_TRUE(awayOne->isVisibleTo(box));
    EXPECT_TRUE(awayTwo->isVisibleTo(box));
    EXPECT_FALSE(awayOne->geometry().intersects(awayTwo->geometry()));
    EXPECT_FALSE(labelIn(box, "Sccoreboard_penalty_one_home")->isVisibleTo(box));
    // A third penalised player keeps both texts; an empty box clears them.
    awayPlayers.at(2)->GameStateValueA = 10;
    // The displayed time is now 5 seconds past the engine's. Had the text been rewritten with that
    // offset, 120 seconds would read "01:55"; the unchanged "02:00" shows that it was left alone.
    box->UpdateBoxScoreTime(sim.clockSeconds - 5);
    EXPECT_EQ(awayOne->text(), "02:00");
    // The players still carry 45, 120 and 10 seconds, yet a counter of zero is enough to clear the
    // clocks.
    sim.awayMinorsInBox = 0;
    box->UpdateBoxScoreTime(sim.clockSeconds);
    EXPECT_TRUE(awayOne->text().isEmpty());
    EXPECT_FALSE(awayTwo->isVisibleTo(box));
}

// ---------------------------------------------------------------------------------------------------------------
// Ticker

TEST_F(MatchPanelsTest, TheTickerIsGreyWhenNeutralAndInTheColoursOfTheTeamInPossession)
{
    startGame(5);
    sim.homeTeam->primaryColour = QColor("#0b3d91");
    sim.homeTeam->textColour = QColor("#ffffff");
    sim.awayTeam->primaryColour = QColor("#c8102e");
    sim.awayTeam->textColour = QColor("#000000");
    // Must be set before createBox, which already styles the label from this template. The exact
    // style sheet comparisons below depend on its wording, with the two bracketed marks replaced
    // by colours.
    programSettings.settings.style_pbp = QStringLiteral("QLabel { background-color: [BGCOLOR]; color: [TEXTCOLOR]; }");
    QWidget host;
    host.resize(1280, 768);
    auto* ticker = new GameTextBoxSmall(&host);
    ticker->setGeometry(5, 768 - 50, 1270, 45);
    ticker->createBox();
    QLabel* text = ticker->findChild<QLabel*>("PbpText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), QRect(0, 0, 1270, 45));
    EXPECT_TRUE(text->text().isEmpty());
    // #a0a0a4 is Qt's own gray, used here before any text has arrived.
    EXPECT_EQ(text->styleSheet().toStdString(), "QLabel { background-color: #a0a0a4; color: #000000; }");

    // The last two arguments say whether the home side has possession now and whether it had it in
    // the step. They disagree here, and for kind 6 the first of them wins, giving the home
    // colours.
    ticker->updateText("Faceoff won by the home centre", false, false, 6, true, false);
    EXPECT_EQ(text->text(), "Faceoff won by the home centre");
    EXPECT_EQ(text->styleSheet().toStdString(), "QLabel { background-color: #0b3d91; color: #ffffff; }");
    // Same two flags as in the faceoff call, but with kind 3 the second one counts, so the bar
    // turns to the away colours.
    ticker->updateText("A pass in the neutral zone", false, false, 3, true, false);
    // Black text on the dark red would not read: the light text instead.
    EXPECT_EQ(text->styleSheet().toStdString(), "QLabel { background-color: #c8102e; color: #fefef4; }");
    // The second argument forces grey even though both possession flags name the home side.
    ticker->updateText("A line in grey", true, false, 3, true, true);
    EXPECT_EQ(text->styleSheet().toStdString(), "QLabel { background-color: #a0a0a4; color: #000000; }");

    // The engine's own possession after a real step.
    stepOnce();
    const bool homeHasPuck = sim.possessionSide == SIDE_HOME;
    // With the third argument true, the expected colour follows current possession whatever the
    // kind of action, so the test need not know what the engine's step produced.
    ticker->updateText("last line", false, true, sim.currentActionKind, homeHasPuck, sim.stepPossession == SIDE_HOME);
    const QColor expected = (homeHasPuck ? sim.homeTeam : sim.awayTeam)->primaryColour;
    // Only the background is looked for, since the text colour may be swapped for the light one.
    // QColor::name() gives the same lower-case #rrggbb form that the style sheet holds.
    EXPECT_TRUE(text->styleSheet().contains(expected.name())) << text->styleSheet().toStdString();
}

// ---------------------------------------------------------------------------------------------------------------
// Highlights column

int eventRows(const PlayByPlayBox* box)
{
    // Restricted to direct children so that labels nested inside a row are not counted as rows.
    return box->content()->findChildren<GamePbPLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
}

int stoppageRows(const PlayByPlayBox* box)
{
    return box->content()->findChildren<GamePbPLabelSmall*>(QString(), Qt::FindDirectChildrenOnly).size();
}

// The rows' heights, top to bottom, when each row lies right below the one before from the top; empty otherwise. An
// event row is 140 high and a stoppage row 70 unless its texts need more in the font they are drawn in.
QList<int> stackedRowHeights(const PlayByPlayBox* box)
{
    QList<QLabel*> rows = box->content()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Children come back in the order they were added, not by position, so they are sorted by y
    // before the gaps are checked.
    std::sort(rows.begin(), rows.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    QList<int> heights;
    int top = 0;
    for (const QLabel* row : rows) {
        const int usual = qobject_cast<const GamePbPLabel*>(row) ? 140 : 70;
        // `top` is where the next row has to begin. An event row at 0 with height 140 and a
        // stoppage row at 140 with height 70 move it to 140 and then 210; a row at 145 instead
        // would be a gap and empties the result, so the callers' size check fails.
        if (row->y() != top || row->height() < usual)
            return {};
        heights.append(row->height());
        top += row->height();
    }
    return heights;
}

int totalHeight(const QList<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// The list m_lShownHighlights belongs to the game and not to a column, so it outlives any one
// panel. The test follows that list through three columns under the same host: the first fills it,
// the second is restored from it, and the third has to repair it.
TEST_F(MatchPanelsTest, TheHighlightsColumnAddsEachNewEventOnceAndItsStoppages)
{
    startGame(2024);
    QWidget host;
    host.resize(1280, 768);
    auto* column = new PlayByPlayBox(&host);
    column->setGeometry(5, 195, 640, 768 - 250);
    column->createBox();
    EXPECT_EQ(column->objectName(), "GameBox");
    EXPECT_EQ(eventRows(column), 0);
    EXPECT_EQ(column->eventsShown(), 0);

    stepUntil([&] { return sim.game->m_lEvents.size() >= 5; });
    // Read back instead of assuming 5, because the condition only sets a lower limit.
    const int firstBatch = sim.game->m_lEvents.size();
    column->addHighlights();
    EXPECT_EQ(eventRows(column), firstBatch);
    EXPECT_EQ(column->eventsShown(), firstBatch);
    EXPECT_EQ(sim.game->m_lShownHighlights.size(), firstBatch);
    const int height = column->content()->height();
    ASSERT_EQ(stackedRowHeights(column).size(), firstBatch);
    EXPECT_EQ(height, totalHeight(stackedRowHeights(column)));
    // Nothing new: nothing changes.
    column->addHighlights();
    EXPECT_EQ(eventRows(column), firstBatch);
    EXPECT_EQ(column->content()->height(), height);

    column->addStoppage(6);
    column->addStoppage(14);
    EXPECT_EQ(stoppageRows(column), 2);
    // Two stoppage rows at their usual height of 70 make the 140.
    EXPECT_EQ(column->content()->height(), height + 140);
    EXPECT_EQ(stackedRowHeights(column).size(), firstBatch + 2);
    const QList<GamePbPLabelSmall*> stoppages = column->content()->findChildren<GamePbPLabelSmall*>();
    QStringList texts;
    for (GamePbPLabelSmall* row : stoppages)
        for (QLabel* l : row->findChildren<QLabel*>("pbp_info_txt"))
            texts.append(l->text());
    EXPECT_TRUE(texts.contains("Icing")) << texts.join('|').toStdString();

    // These events arrive after the two stoppages, so their cards must be stacked below them. The
    // check for secondBatch + 2 rows without a gap covers the mixed order.
    stepUntil([&] { return sim.game->m_lEvents.size() >= firstBatch + 4; });
    const int secondBatch = sim.game->m_lEvents.size();
    column->addHighlights();
    EXPECT_EQ(eventRows(column), secondBatch);
    ASSERT_EQ(stackedRowHeights(column).size(), secondBatch + 2);
    EXPECT_EQ(column->content()->height(), totalHeight(stackedRowHeights(column)));

    // The screen built anew: the events shown come back, the stoppages do not, and only later events are added.
    auto* rebuilt = new PlayByPlayBox(&host);
    rebuilt->setGeometry(5, 195, 640, 768 - 250);
    rebuilt->createBox();
    EXPECT_EQ(eventRows(rebuilt), secondBatch);
    EXPECT_EQ(stoppageRows(rebuilt), 0);
    EXPECT_EQ(rebuilt->eventsShown(), secondBatch);
    // From here on only the rebuilt column is told about new events. It has to continue from the
    // restored ones without drawing them twice.
    stepUntil([&] { return sim.game->m_lEvents.size() >= secondBatch + 3; });
    rebuilt->addHighlights();
    EXPECT_EQ(eventRows(rebuilt), sim.game->m_lEvents.size());
    const QList<GameEvent*> shown = sim.game->m_lShownHighlights;
    EXPECT_EQ(shown, sim.game->m_lEvents);  // every event once, in order
    // Compares the number of distinct pointers with the length of the list, so an event entered
    // twice would make the set smaller.
    EXPECT_EQ(QSet<GameEvent*>(shown.begin(), shown.end()).size(), shown.size());

    // The statistics screen's highlights add to the same shown list (its newest event again, and the list out of
    // order): the column built anew still shows each event once, in the game's order, and goes on after the last.
    const int before = sim.game->m_lEvents.size();
    // With events 1, 2, 3 the shown list becomes 1, 2, 3, 3 and after the reversal 3, 3, 2, 1.
    // createBox has to turn that back into 1, 2, 3.
    sim.game->m_lShownHighlights.append(sim.game->m_lEvents.last());
    std::reverse(sim.game->m_lShownHighlights.begin(), sim.game->m_lShownHighlights.end());
    auto* again = new PlayByPlayBox(&host);
    again->setGeometry(5, 195, 640, 768 - 250);
    again->createBox();
    EXPECT_EQ(eventRows(again), before);
    // The shared list itself must be put right, not only the rows drawn from it, because later
    // columns start from it.
    EXPECT_EQ(sim.game->m_lShownHighlights, sim.game->m_lEvents);
    EXPECT_EQ(again->eventsShown(), before);
    QList<int> tops;
    // The positions are deliberately not sorted first: the cards have to have been created in the
    // order in which they lie.
    for (GamePbPLabel* row : again->content()->findChildren<GamePbPLabel*>(QString(), Qt::FindDirectChildrenOnly))
        tops.append(row->y());
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    EXPECT_EQ(QSet<int>(tops.begin(), tops.end()).size(), tops.size()) << "no two cards on one another";

    // A goal card names the scorer.
    stepUntil([&] { return sim.game->m_nHomeGoals + sim.game->m_nAwayGoals > 0; });
    // If a goal had already been scored, its card is there from an earlier fill; otherwise this
    // call adds it. The search below covers all cards, so both cases pass.
    rebuilt->addHighlights();
    bool goalCard = false;
    for (GamePbPLabel* row : rebuilt->content()->findChildren<GamePbPLabel*>())
        for (QLabel* l : row->findChildren<QLabel*>("pbp_type"))
            goalCard = goalCard || l->text() == "GOAL";
    EXPECT_TRUE(goalCard);
}

// ---------------------------------------------------------------------------------------------------------------
// Line selection

QCheckBox* box(SelectLinesBox* panel, const QString& name)
{
    // Returns nullptr for an unknown name, which is why the test checks all eight boxes before it
    // clicks any.
    return panel->findChild<QCheckBox*>(name);
}

// The panel is checked first as a display of the units, then as an input. A choice is not
// available while boxes are being ticked: disableCheckboxes(true) collects it, and forwardChoice
// and defenceChoice report it afterwards.
TEST_F(MatchPanelsTest, TheLineSelectionShowsTheUnitsWithTheirEnergiesAndSendsTheTickedBoxes)
{
    startGame(77);
    QWidget host;
    host.resize(1280, 768);
    auto* panel = new SelectLinesBox(&host);
    panel->setGeometry(650, 195, 625, 768 - 410);
    panel->createBox();
    EXPECT_TRUE(panel->showsHomeSide());
    // Four forward lines and four defence pairs, one box each.
    EXPECT_EQ(panel->findChildren<QCheckBox*>().size(), 8);
    for (int row = 1; row <= 4; ++row) {
        ASSERT_NE(box(panel, forwardLineBox(row).objectName), nullptr);
        ASSERT_NE(box(panel, defencePairBox(row).objectName), nullptr);
    }
    // Even strength at the start: every slot filled, every rating 50, each bar as wide as the player's energy.
    ASSERT_EQ(sim.strengthSituation, int(STRENGTH_5_ON_5));
    for (int i = 0; i < 12; ++i) {
        // value() gives nullptr past the end of the list, so a unit that is too short fails the
        // assertion below instead of reading out of range.
        const CPlayer* player = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].value(i);
        ASSERT_NE(player, nullptr);
        // The list holds three forwards per line, so the remainder gives the position and the
        // quotient the line. Index 7 has remainder 1 and quotient 2, which makes LineupCenter3.
        const QString name = QStringLiteral("Lineup%1%2")
                                 .arg(i % 3 == 0 ? "LeftWing" : i % 3 == 1 ? "Center" : "RightWing")
                                 .arg(i / 3 + 1);
        auto* label = panel->findChild<GameLineupLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_TRUE(label->isVisibleTo(panel));
        EXPECT_TRUE(label->text().contains(player->GetShortName()));
        EXPECT_TRUE(label->text().endsWith("(50 / 50 / 50)")) << label->text().toStdString();
        // The two bars are separate labels named after the player's label with GF or SF added; the
        // first follows energy over the game, the second over the shift.
        EXPECT_EQ(panel->findChild<QLabel*>(name + "GF")->width(), gameFatigueBarWidth(player));
        EXPECT_EQ(panel->findChild<QLabel*>(name + "SF")->width(), shiftFatigueBarWidth(player));
        EXPECT_TRUE(panel->rect().contains(label->geometry()));
    }
    for (int pair = 1; pair <= 4; ++pair) {
        auto* label = panel->findChild<GameLineupLabel*>(QStringLiteral("LineupRightDefender%1").arg(pair));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(panel->rect().contains(panel->findChild<QLabel*>(label->objectName() + "SF")->geometry()));
    }

    // Energies move as the game goes on.
    stepUntil([&] { return sim.clockSeconds < 1000; });
    panel->updateLines();
    // Index 1 is the centre of the first line. The player is read after the stepping because the
    // unit may hold somebody else by then.
    const CPlayer* centre = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].value(1);
    EXPECT_EQ(panel->findChild<QLabel*>("LineupCenter1GF")->width(), gameFatigueBarWidth(centre));
    EXPECT_EQ(panel->findChild<QLabel*>("LineupCenter1SF")->width(), shiftFatigueBarWidth(centre));

    // Choosing: one box per group; the fourth pair sends its own pair.
    panel->disableCheckboxes(false);
    // click() does nothing on a disabled box, so the boxes have to be enabled first. The second
    // click in each group must untick the first, while forwards and defence stay independent of
    // each other.
    box(panel, "off_line_2")->click();
    box(panel, "off_line_3")->click();
    box(panel, "def_line_3")->click();
    box(panel, "def_line_4")->click();
    EXPECT_FALSE(box(panel, "off_line_2")->isChecked());
    EXPECT_FALSE(box(panel, "def_line_3")->isChecked());
    panel->disableCheckboxes(true);
    // The boxes are already cleared at this point, so the value comes from what the panel stored
    // when it was disabled.
    EXPECT_EQ(panel->forwardChoice(), 3);
    EXPECT_EQ(panel->defenceChoice(), defencePairBox(4).unitId);
    EXPECT_EQ(panel->defenceChoice(), 4);
    for (QCheckBox* check : panel->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
        EXPECT_FALSE(check->isEnabled()) << check->objectName().toStdString();
    }
    // Twice in a row, or enabled again, the boxes are clear: no choice.
    panel->disableCheckboxes(true);
    // The second call collected from empty boxes and so replaced the 3 and 4 stored before; -1
    // stands for no choice.
    EXPECT_EQ(panel->forwardChoice(), -1);
    EXPECT_EQ(panel->defenceChoice(), -1);
    panel->disableCheckboxes(false);
    for (QCheckBox* check : panel->findChildren<QCheckBox*>())
        EXPECT_TRUE(check->isEnabled());
    box(panel, "off_line_1")->click();
    panel->disableCheckboxes(true);
    EXPECT_EQ(panel->forwardChoice(), 1);
    EXPECT_EQ(panel->defenceChoice(), -1);

    // Four on four: the right wings and rows 3-4 are hidden, their frames stay.
    sim.strengthSituation = STRENGTH_4_ON_4;
    // The panel reads the strength situation from the engine during updateLines, so setting the
    // field alone changes nothing on it.
    panel->updateLines();
    for (const char* hidden : {"LineupRightWing1", "LineupRightWing2", "LineupCenter3", "LineupLeftDefender4"})
        EXPECT_FALSE(panel->findChild<QLabel*>(hidden)->isVisibleTo(panel)) << hidden;
    EXPECT_TRUE(panel->findChild<QLabel*>("LineupCenter2")->isVisibleTo(panel));
    // All frames share one object name, hence findChildren where the player labels are looked up
    // singly.
    for (QLabel* frame : panel->findChildren<QLabel*>("FatigueBG"))
        EXPECT_TRUE(frame->isVisibleTo(panel));
    // A situation outside the table changes nothing.
    sim.strengthSituation = 12;
    panel->updateLines();
    // Still hidden from the four-on-four layout. Falling back to five on five would have made this
    // label visible again.
    EXPECT_FALSE(panel->findChild<QLabel*>("LineupRightWing1")->isVisibleTo(panel));
}

TEST_F(MatchPanelsTest, TheManagerOfTheAwayTeamSeesHisUnitsAndANameLinkIsSentOnce)
{
    startGame(31);
    // Added before the panel is built, so the away side applies from the first fill. The pointer
    // is kept for removeManager at the end.
    CPersonal* manager = addManager(sim.awayTeam);
    QWidget host;
    auto* panel = new SelectLinesBox(&host);
    panel->setGeometry(0, 0, 945, 670);
    panel->createBox();
    EXPECT_FALSE(panel->showsHomeSide());
    const CPlayer* awayWing = sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS].value(0);
    auto* label = panel->findChild<GameLineupLabel*>("LineupLeftWing1");
    ASSERT_NE(awayWing, nullptr);
    // The label's text carries the player's id in its link, which is how a click can name the
    // player without the panel keeping track of him.
    EXPECT_TRUE(label->text().contains(QStringLiteral("player_game#%1").arg(awayWing->GetId())));
    // The wide panel keeps the full row pitch and name widths.
    EXPECT_EQ(panel->findChild<QLabel*>("LineupRightWing2")->geometry(), QRect(456, 69, 203, 22));
    EXPECT_EQ(panel->findChild<QLabel*>("LineupRightDefender4")->geometry(), QRect(390, 351, 340, 22));

    QSignalSpy spy(panel, SIGNAL(openLabelLink(QString)));
    // Emitting the label's signal takes the place of a mouse click on the name. The count of
    // exactly one would catch a label connected twice.
    emit label->linkActivated(QStringLiteral("player_game#%1").arg(awayWing->GetId()));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("player_game#%1").arg(awayWing->GetId()));
    removeManager(manager);
}

TEST_F(MatchPanelsTest, AnEmptySlotShowsADashWithoutBars)
{
    startGame(8);
    // Defenders are stored two to a pair, so index 7 is the second of the fourth pair (7 / 2 + 1 =
    // 4), the right defender checked below. The slot is emptied before createBox, so the dash
    // comes from the first fill.
    sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE][7] = nullptr;
    QWidget host;
    auto* panel = new SelectLinesBox(&host);
    panel->setGeometry(0, 0, 625, 358);
    panel->createBox();
    EXPECT_EQ(panel->findChild<QLabel*>("LineupRightDefender4")->text(), "-");
    // The bars still exist for an empty slot and are only hidden, so they can be looked up without
    // a null check.
    EXPECT_FALSE(panel->findChild<QLabel*>("LineupRightDefender4GF")->isVisibleTo(panel));
    EXPECT_FALSE(panel->findChild<QLabel*>("LineupRightDefender4SF")->isVisibleTo(panel));
}

// ---------------------------------------------------------------------------------------------------------------
// Bad input

TEST_F(MatchPanelsTest, WithoutAGameOrWithIdsThatNameNobodyThePanelsStayBlank)
{
    QWidget host;
    host.resize(1280, 768);
    // The fixture's engine is put aside for an empty one. This part of the test goes through two
    // states, an engine without a game and then no engine at all, before the pointer is put back.
    CSim* previous = g_CSim;
    CSim empty;
    g_CSim = &empty;
    auto* board = new BoxScoreBox(&host);
    board->UpdateBoxScore();
    board->UpdateBoxScoreTime(100, 2);
    EXPECT_TRUE(labelIn(board, "Sccoreboard_score_home")->text().isEmpty());
    EXPECT_TRUE(labelIn(board, "Scoreboard_team_away")->text().isEmpty());
    auto* ticker = new GameTextBoxSmall(&host);
    ticker->setGeometry(5, 718, 1270, 45);
    ticker->updateText("before createBox", false, true, -1, true, true);  // no label yet: nothing
    ticker->createBox();
    ticker->updateText("no clubs", false, true, -1, true, true);
    auto* column = new PlayByPlayBox(&host);
    column->addHighlights();  // before createBox: nothing
    column->setGeometry(5, 195, 640, 518);
    column->createBox();
    column->addHighlights();
    EXPECT_EQ(column->eventsShown(), 0);
    auto* panel = new SelectLinesBox(&host);
    // Called before createBox, when the panel has no boxes yet; it must accept that.
    panel->disableCheckboxes(true);
    panel->setGeometry(650, 195, 625, 358);
    panel->createBox();
    EXPECT_EQ(panel->findChild<QLabel*>("LineupLeftWing1")->text(), "-");
    // The panels were built while an engine existed and must now cope with its absence, so they
    // have to check the global pointer on each call and not only when they are built.
    g_CSim = nullptr;
    board->SetBoxScore();
    board->UpdateBoxScoreTime(10);
    ticker->updateText("no engine", true, true, -1, true, true);
    column->addStoppage(6);
    panel->updateLines();
    g_CSim = previous;

    // A game whose events and shown list name players and entries that are gone.
    startGame(3);
    stepUntil([&] { return sim.game->m_lEvents.size() >= 3; });
    // An event whose player ids belong to nobody. It goes to the end of the game's own list, so
    // addHighlights reaches it like any real event.
    GameEvent* ghost = new GameEvent;
    ghost->m_nKind = 2;
    ghost->m_iPlayer1 = 987654;
    ghost->m_iPlayer2 = -5;
    ghost->m_nDetail3 = 99;
    sim.game->m_lEvents.append(ghost);
    // Lives on the stack, so the game's list holds a pointer that is valid only within this test.
    // createBox has to drop it, which the empty list below confirms.
    GameEvent stray;
    sim.game->m_lShownHighlights.append(&stray);  // not one of the game's events
    auto* rebuilt = new PlayByPlayBox(&host);
    rebuilt->setGeometry(5, 195, 640, 518);
    rebuilt->createBox();
    // No column has shown anything in this new game, so the stray entry was the only one in the
    // list and nothing remains to restore.
    EXPECT_EQ(rebuilt->eventsShown(), 0);
    EXPECT_TRUE(sim.game->m_lShownHighlights.isEmpty());
    rebuilt->addHighlights();
    // One card for each event, the one without players included: unknown ids must not cost the
    // event its row.
    EXPECT_EQ(eventRows(rebuilt), sim.game->m_lEvents.size());
    bool fallback = false;
    // With no scorer to name, the card's text comes down to the bare word "Goal".
    for (QLabel* l : rebuilt->content()->findChildren<QLabel*>("pbp_info_txt"))
        fallback = fallback || l->text() == "Goal";
    EXPECT_TRUE(fallback);
}

}  // namespace
