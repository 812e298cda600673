// The in-game lines editor on a prepared fixture game with the human manager coaching one side: whose lines it
// shows and lets him change, the buttons before and during the game, the five game commands, the views and the
// slot highlight, and pictures of the pre-game editor on the X server.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/navigation/app_globals.h"
#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/tables/player_table_lineup_cells.h"
#include "app/tactics/role_picker_rules.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "commands/lines_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "support/dialog_requests.h"
#include "support/screen_requests.h"
#include "support/sim_game_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Draws a stand-alone club crest, so the fixture needs no picture files. The disc starts at 12 and
// is 126 wide, ending at 138 and leaving 12 pixels on either side of the 150-pixel image; the
// 6-pixel pen reaches 3 pixels beyond the circle and so is not cut off.
QImage logoOf(const QColor& colour, const QString& letter)
{
    QImage logo(150, 150, QImage::Format_ARGB32);
    // A QImage made from a size and format starts with undefined pixels, so it is cleared before
    // anything is painted; the corners outside the disc stay transparent.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawEllipse(QRect(12, 12, 126, 126));
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(logo.rect(), Qt::AlignCenter, letter);
    return logo;
}

// The fixture league with the human manager in charge of one club, coaching it unless he is only the general
// manager; the editor is built on a host of the window's size with the top bar hidden, as the opener leaves it.
class EditorGame
{
public:
    // `managedTeam` is an index into the fixture world's team list, not a team id, and the tests
    // pass the same numbers to prepare() and start(). With manager 1 and prepare(0, 1, ...) the
    // user has the away side; with manager 3 he has no side in that game at all.
    explicit EditorGame(int managedTeam, bool generalManagerOnly = false)
    {
        team = games.world.teams.at(managedTeam);
        // Four colours are shared out by i % 4, so the fifth club takes the first colour again,
        // while names and letters run on from "Harbour A".
        const QColor colours[] = {QColor(0, 45, 98), QColor(0, 104, 71), QColor(120, 0, 30), QColor(20, 20, 20)};
        for (int i = 0; i < games.world.teams.size(); ++i) {
            CTeam* club = games.world.teams.at(i);
            club->name = QStringLiteral("Harbour %1").arg(QChar('A' + i));
            club->logo = std::make_unique<QImage>(logoOf(colours[i % 4], QString(QChar('A' + i))));
            // The table headers take the club's colours, as a club of the shipped world has them.
            club->primaryColour = colours[i % 4];
            club->secondaryColour = QColor(Qt::white);
            club->textColour = QColor(Qt::white);
        }
        manager = new CPersonal;
        // The id is taken from the list's size before the append, which makes it equal to his own
        // index in g_PersonalList. g_CurrentManagerIndex is then set to that id, so both readings
        // of the number lead to the same man.
        manager->id = g_PersonalList.size();
        manager->teamId = team->id;
        manager->nationalTeamId = -1;
        manager->humanManager = true;
        // The general manager's job alone leaves him in charge of the club without the bench;
        // TheOwnTeamFlagNeedsTheCoachOfTheGame depends on that difference.
        manager->job = generalManagerOnly ? JOB_GENERAL_MANAGER : JOB_GM_HEAD_COACH;
        g_PersonalList.append(manager);
        team->humanTeam = true;
        team->generalManagerId = manager->id;
        // Both globals are saved before they are overwritten, because they outlive the fixture and
        // the destructor has to hand them back to the next test as they were.
        m_previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = manager->id;
        m_previousReserve = g_UpperAreaHeight;
        g_UpperAreaHeight = 0;
    }
    // The body runs before any member is destroyed, so the editor goes away while the sim, the
    // clubs and the manager it points to still exist. The widgets go first, then the globals are
    // put back, and the manager comes last.
    ~EditorGame()
    {
        // The editor is a child of the host and is also held by a unique_ptr. Deleting the child
        // first removes it from its parent; in the opposite order the host would delete it and the
        // unique_ptr would delete it again.
        editor.reset();
        host.reset();
        g_UpperAreaHeight = m_previousReserve;
        g_CurrentManagerIndex = m_previousManager;
        // He is taken out of the global list before he is deleted, so that no entry is left
        // pointing at freed memory.
        g_PersonalList.removeAll(manager);
        delete manager;
    }

    // Builds the editor and fills it once. The fixture keeps ownership, so callers must not delete
    // the returned pointer. Without a parent a host of 1280x768 is made here; the picture test
    // passes the shell's base screen instead and `host` stays null. Each test calls it once per
    // fixture.
    GameLineupScreen* open(bool pregame, QWidget* parent = nullptr)
    {
        if (!parent) {
            host = std::make_unique<QWidget>();
            host->resize(1280, 768);
            parent = host.get();
        }
        editor.reset(new GameLineupScreen(parent));
        // The mode is set before updateScreen(), so that the first fill already follows the
        // pre-game or in-game rules for the buttons, the score and the dressed list.
        editor->setPregame(pregame);
        editor->updateScreen();
        return editor.get();
    }

    // Finds a button by its exact caption and gives back the first match, or nullptr. The tests
    // use the result without a check, so the text has to match the screen letter for letter,
    // capitals included.
    QPushButton* button(const char* text) const
    {
        for (QPushButton* b : editor->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    }
    // The visible score labels, away first (the one beside the away logo on the left).
    QStringList scores() const
    {
        // findChildren() gives the labels in object-tree order, which says nothing about their
        // place on the screen, so they are sorted by x to read from left to right.
        QList<QLabel*> labels = editor->findChildren<QLabel*>(QStringLiteral("lines_screen_score_big"));
        std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QStringList texts;
        // The host is not shown, so isVisible() would be false for everything. isVisibleTo(editor)
        // asks whether the label would appear once the editor did, which is why the tests use it
        // for buttons and panels as well.
        for (QLabel* label : labels)
            if (label->isVisibleTo(editor.get()))
                texts << label->text();
        return texts;
    }
    // Texts in the order of slotsOf(family), so index n is slot n. An empty slot gives its
    // placeholder, such as "LW", and not an empty string.
    QStringList slotTexts(int family) const
    {
        QStringList texts;
        for (LineupLabel* slot : editor->slotsOf(family))
            texts << slot->text();
        return texts;
    }

    // Members are destroyed in reverse order of declaration: the guard is built before the world
    // and outlives it, and the world outlives the widgets declared below it.
    rkv_test::ConnectionGuard guard;
    rkv_test::SimGameWorld games;
    CTeam* team = nullptr;
    CPersonal* manager = nullptr;
    // Declared ahead of the editor, so that member destruction too would delete the child before
    // its parent.
    std::unique_ptr<QWidget> host;
    std::unique_ptr<GameLineupScreen> editor;

private:
    // Values of g_CurrentManagerIndex and g_UpperAreaHeight from before the fixture, written in
    // the constructor and read back in the destructor.
    int32_t m_previousManager = 0;
    uint16_t m_previousReserve = 0;
};

// The "Attention!" box the editor asks for; `longText` for the tall one with the lineup's faults.
MessageRequest attention(const QString& text, bool longText = false)
{
    // Used as the expected value for a whole recorded request, so title, button and the long-text
    // flag are compared together with the wording.
    return {QStringLiteral("Attention!"), text, QStringLiteral("OK"), QString(), QString(), longText};
}

}  // namespace

// The user's club is the away side here, which shows that the editor opens on his team and not
// simply on the home team. CHANGE TEAM is then pressed twice, to the opponent and back, and the
// own-team flag has to follow both times.
TEST(GameLineupScreen, BeforeTheGameItShowsTheUsersOwnTeamWithContinueAndLeave)
{
    EditorGame game(1);
    game.games.prepare(0, 1, 101);
    GameLineupScreen* editor = game.open(true);
    EXPECT_EQ(editor->screenId(), ScreenId::GameLineup);
    EXPECT_EQ(editor->objectName(), QStringLiteral("HomeScreen"));
    // userGameTeam() is the user's side of this game and stays a fixed answer, while shownTeam()
    // is the side on the board and changes with CHANGE TEAM. They agree here because nothing has
    // been pressed yet.
    EXPECT_EQ(editor->userGameTeam(), game.games.sim.awayTeam);
    EXPECT_EQ(editor->shownTeam(), game.games.sim.awayTeam);
    EXPECT_FALSE(editor->homeShown());
    EXPECT_TRUE(editor->ownTeam());
    EXPECT_TRUE(game.button("CONTINUE")->isVisibleTo(editor));
    EXPECT_TRUE(game.button("LEAVE GAME")->isVisibleTo(editor));
    EXPECT_FALSE(game.button("RETURN TO GAME")->isVisibleTo(editor));
    for (const char* always : {"AI LINES", "CLEAR LINES", "CHANGE TEAM"})
        EXPECT_TRUE(game.button(always)->isVisibleTo(editor)) << always;
    EXPECT_TRUE(game.scores().isEmpty());
    // The heading names the away team first, whichever side the user runs, and in capitals; the
    // sub-header below carries the shown team's name as it is written.
    EXPECT_EQ(editor->findChild<HeaderLabel*>(QStringLiteral("start_buttons_bold"))->text(),
              QStringLiteral("%1 VS %2")
                  .arg(game.games.sim.awayTeam->GetFullName().toUpper(), game.games.sim.homeTeam->GetFullName().toUpper()));
    EXPECT_EQ(editor->findChild<BoxRowLabel*>(QStringLiteral("sub_header"))->text(), game.team->GetFullName());
    // -2 stands for "nothing chosen yet". It has to differ from -1, the id an empty slot carries,
    // or every empty slot would be highlighted as soon as the editor opened.
    EXPECT_EQ(editor->highlightedPlayer(), -2);

    // The opponent is read-only; switching back makes the user's lines editable again.
    game.button("CHANGE TEAM")->click();
    EXPECT_EQ(editor->shownTeam(), game.games.sim.homeTeam);
    EXPECT_TRUE(editor->homeShown());
    EXPECT_FALSE(editor->ownTeam());
    EXPECT_EQ(editor->findChild<BoxRowLabel*>(QStringLiteral("sub_header"))->text(),
              game.games.sim.homeTeam->GetFullName());
    // The opponent's 5-on-5 legend has the countering roles but no advantage; his other two bars are empty.
    int withAdvantage = 0, countersOnly = 0, empty = 0;
    // Each bar is asked for its visibility to its own parent, so a bar on a page that is not in
    // front still counts and one hidden by itself does not. The labels found inside then sort it:
    // no "major" label means empty, and "tac_adavantage1" means the coaching advantage is named.
    for (BackgroundLabel* bar : editor->findChildren<BackgroundLabel*>(QStringLiteral("lines_legend_bar"))) {
        if (!bar->isVisibleTo(bar->parentWidget()))
            continue;
        if (!bar->findChild<QLabel*>(QStringLiteral("major")))
            ++empty;
        else if (bar->findChild<QLabel*>(QStringLiteral("tac_adavantage1")))
            ++withAdvantage;
        else
            ++countersOnly;
    }
    // The three figures add up to the three bars of the board, so a bar that was missing or shown
    // twice would be noticed here as well.
    EXPECT_EQ(withAdvantage, 0);
    EXPECT_EQ(countersOnly, 1);
    EXPECT_EQ(empty, 2);
    game.button("CHANGE TEAM")->click();
    EXPECT_EQ(editor->shownTeam(), game.games.sim.awayTeam);
    EXPECT_TRUE(editor->ownTeam());
}

// Whose team is shown and whether it may be changed are two separate questions. A general manager
// who does not coach still gets his own club on the board, but ownTeam() is false.
TEST(GameLineupScreen, TheOwnTeamFlagNeedsTheCoachOfTheGame)
{
    EditorGame game(0, true);
    game.games.prepare(0, 1, 111);
    // A precondition of the test: if the sim took him for the coach, the false flag below would
    // have to come from something else.
    ASSERT_EQ(game.games.sim.humanCoachesGame, 0);
    GameLineupScreen* editor = game.open(true);
    EXPECT_EQ(editor->shownTeam(), game.team);
    EXPECT_FALSE(editor->ownTeam());
    // Still his own team: the legend of his own units is shown, with the coaching advantage named.
    const QLabel* advantage = editor->findChild<QLabel*>(QStringLiteral("tac_adavantage1"));
    ASSERT_NE(advantage, nullptr);
    // The label's parent is the legend bar and the bar's parent is the page, so this asks whether
    // the bar itself has been hidden, whatever view is in front.
    EXPECT_TRUE(advantage->parentWidget()->isVisibleTo(advantage->parentWidget()->parentWidget()));
    // A positive coachEdgeSide means the home side has the edge; zero or a negative value falls to
    // the away side here.
    const CTeam* edge = game.games.sim.coachEdgeSide > 0 ? game.games.sim.homeTeam : game.games.sim.awayTeam;
    EXPECT_EQ(advantage->text(), edge->GetFullName());
}

// In-game counterpart of the first test: RETURN TO GAME takes the place of CONTINUE and LEAVE
// GAME, and the score labels appear.
TEST(GameLineupScreen, InTheGameItReturnsAndShowsTheScore)
{
    EditorGame game(0);
    Game* record = game.games.start(0, 1, 121);
    // The goals are written before open(), since the labels are filled by the refresh made there.
    // Two different numbers are used so that swapped labels would show.
    record->m_nHomeGoals = 2;
    record->m_nAwayGoals = 1;
    GameLineupScreen* editor = game.open(false);
    EXPECT_TRUE(editor->ownTeam());
    EXPECT_TRUE(game.button("RETURN TO GAME")->isVisibleTo(editor));
    EXPECT_FALSE(game.button("CONTINUE")->isVisibleTo(editor));
    EXPECT_FALSE(game.button("LEAVE GAME")->isVisibleTo(editor));
    // Away first: 2 home goals and 1 away goal read "1", "2" from left to right.
    EXPECT_EQ(game.scores(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    RecordingScreenNavigator toGame;
    game.button("RETURN TO GAME")->click();
    EXPECT_EQ(toGame.requests, (QList<ScreenRequest>{ScreenRequest::game()}));
}

// Leaving is reported by the editor's own signal and not by a request to the screen navigator, so
// the test watches both: one signal and no request.
TEST(GameLineupScreen, LeaveGameGoesHome)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 131);
    GameLineupScreen* editor = game.open(true);
    QSignalSpy home(editor, SIGNAL(return_from_game()));
    RecordingScreenNavigator preview;
    game.button("LEAVE GAME")->click();
    EXPECT_EQ(home.count(), 1);
    EXPECT_TRUE(preview.requests.isEmpty());
}

// Runs CONTINUE twice on the same game, first with an emptied lineup and then with a full one. A
// lineup with faults brings up the message and stays on the screen; a complete one goes on to the
// game preview without a message.
TEST(GameLineupScreen, ContinueChecksTheLineupFirst)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 141);
    game.open(true);
    RecordingDialogHost host;
    // A reference, so the later counts see messages that arrive after this line.
    const QList<MessageRequest>& longMessage = host.messages;
    RecordingScreenNavigator preview;

    game.button("CLEAR LINES")->click();
    // The faults are read from the sim after the clearing and compared with the message word for
    // word: the editor has to pass on validateLineup()'s own text for the user's side. The check
    // for one known fault makes sure the text is not empty.
    const QString faults = game.games.sim.validateLineup(SIDE_HOME);
    ASSERT_TRUE(faults.contains(QStringLiteral("- Not enough player in offense lines<br>")));
    game.button("CONTINUE")->click();
    ASSERT_EQ(longMessage.count(), 1);
    EXPECT_EQ(longMessage.first(), attention(faults, true));
    EXPECT_TRUE(preview.requests.isEmpty());

    game.button("AI LINES")->click();
    ASSERT_TRUE(game.games.sim.validateLineup(SIDE_HOME).isEmpty());
    game.button("CONTINUE")->click();
    EXPECT_EQ(preview.requests, (QList<ScreenRequest>{ScreenRequest::gamePreview()}));
    // Still the one message from the first attempt, so the second CONTINUE asked for no box.
    EXPECT_EQ(longMessage.count(), 1);
}

// When AI LINES cannot build a lineup it has to leave the old one alone and say why, and not stop
// halfway with some units emptied.
TEST(GameLineupScreen, AiLinesWithTooFewPlayers)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 151);
    int goalies = 0;
    // The && keeps the counter from moving for skaters. The first goalie is compared as 0 > 0 and
    // stays; the second as 1 > 0, and he and any later goalie lose roster status 0. One goalie is
    // too few for a lineup.
    for (CPlayer* player : game.games.world.rosterOf(game.team))
        if (player->Position == POSITION_GOALIE && goalies++ > 0)
            player->RosterStatus = 1;
    game.open(true);
    RecordingDialogHost host;
    const QList<MessageRequest>& message = host.messages;
    // Taken after the roster change and before the command, so the comparison at the end measures
    // what AI LINES did and nothing else.
    const QStringList before = game.slotTexts(FAMILY_OFFENSE_LINE);
    game.button("AI LINES")->click();
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.first(), attention(QStringLiteral("Not enough players to create lineup!")));
    EXPECT_EQ(game.slotTexts(FAMILY_OFFENSE_LINE), before);
}

// CLEAR LINES during the game empties the skaters' places but leaves starter and backup where they
// are. The sim is checked as well as the board, since a board could go on showing a goalie the
// game no longer has.
TEST(GameLineupScreen, ClearLinesInTheGameKeepsTheGoalies)
{
    EditorGame game(0);
    game.games.start(0, 1, 161);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    // Fills the board first. Without it the placeholders expected after CLEAR LINES might have
    // been there from the start and the test would prove nothing.
    game.button("AI LINES")->click();
    ASSERT_NE(sim.homeGoalie, nullptr);
    ASSERT_NE(sim.homeBackupGoalie, nullptr);
    const QStringList goalies = {sim.homeGoalie->GetShortName(), sim.homeBackupGoalie->GetShortName()};
    // The goalie family holds the starter in slot 0 and the backup in slot 1; the goalie tests
    // further down drop on these same numbers.
    EXPECT_EQ(game.slotTexts(FAMILY_GOALIE), goalies);
    EXPECT_NE(game.slotTexts(FAMILY_OFFENSE_LINE).first(), QStringLiteral("LW"));

    game.button("CLEAR LINES")->click();
    EXPECT_EQ(game.slotTexts(FAMILY_GOALIE), goalies);
    EXPECT_EQ(game.slotTexts(FAMILY_OFFENSE_LINE).mid(0, 3),
              (QStringList{QStringLiteral("LW"), QStringLiteral("C"), QStringLiteral("RW")}));
    EXPECT_EQ(game.slotTexts(FAMILY_EXTRA_ATTACKER), (QStringList{QStringLiteral("EA1"), QStringLiteral("EA2")}));
    // -1 is the id of an empty slot, so the places themselves are checked here and not just their
    // texts.
    for (LineupLabel* slot : editor->slotsOf(FAMILY_DEFENSE_LINE))
        EXPECT_EQ(slot->m_iPlayerId, -1);
    EXPECT_EQ(sim.homeGoalie->GetShortName(), goalies.first());

    // The opponent's lines are not the user's to clear.
    game.button("CHANGE TEAM")->click();
    // Recorded after CHANGE TEAM, so these are the opponent's names; the same button that emptied
    // the user's lines must now do nothing.
    const QStringList opponent = game.slotTexts(FAMILY_OFFENSE_LINE);
    game.button("CLEAR LINES")->click();
    EXPECT_EQ(game.slotTexts(FAMILY_OFFENSE_LINE), opponent);
}

// First the view buttons, each with the unit panels it brings to the front, then the make-up of
// the board. The second part counts across all views, because hidden pages still belong to the
// editor and findChildren() reaches them.
TEST(GameLineupScreen, ViewsShowTheirPageAndTheBoardHoldsEveryUnit)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 171);
    GameLineupScreen* editor = game.open(true);
    // Titles of the panels on the current page only, in object-tree order, so the expected lists
    // below fix the order as well as the names.
    const auto shownPanel = [editor]() {
        QStringList titles;
        for (BackgroundLabel* panel : editor->findChildren<BackgroundLabel*>(QStringLiteral("lines_unit_panel")))
            if (panel->isVisibleTo(editor))
                titles << panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text();
        return titles;
    };
    // The unit titles carry the home side's tactics and advantage figures of the game.
    const CSim& sim = game.games.sim;
    UnitTitleTactics tactics;
    tactics.offence = sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE];
    tactics.defence = sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE];
    tactics.powerPlay = sim.gameTactics[SIDE_HOME][TACTIC_POWER_PLAY];
    tactics.penaltyKill = sim.gameTactics[SIDE_HOME][TACTIC_PENALTY_KILL];
    tactics.withFigures = true;
    tactics.offenceFigure = sim.homeAttackDiff;
    tactics.defenceFigure = sim.homeDefendDiff;
    tactics.powerPlayFigure = sim.homePowerPlayDiff;
    tactics.penaltyKillFigure = sim.homePenaltyKillDiff;
    // The expected titles come from lineupUnitTitle() with the game's own figures, so this test
    // checks that the right values reach the right panel. The wording itself is fixed in
    // UnitTitlesNameTheShownSidesTacticsAndAdvantages.
    const auto title = [&tactics](int box) { return lineupUnitTitle(box, tactics); };
    EXPECT_EQ(shownPanel(), QStringList{title(UNIT_BOX_EVEN_STRENGTH)});
    EXPECT_TRUE(shownPanel().first().startsWith(QStringLiteral("EVEN STRENGTH")));
    game.button("POWER PLAY")->click();
    EXPECT_EQ(editor->view(), 1);
    EXPECT_EQ(shownPanel(), (QStringList{title(UNIT_BOX_PP_5_ON_4), title(UNIT_BOX_PP_5_ON_3),
                                         title(UNIT_BOX_PP_4_ON_3)}));
    game.button("PENALTY KILLING")->click();
    EXPECT_EQ(shownPanel().size(), 3);
    EXPECT_EQ(shownPanel().first(), title(UNIT_BOX_PK_4_ON_5));
    game.button("SPECIAL")->click();
    EXPECT_EQ(shownPanel(), (QStringList{title(UNIT_BOX_4_ON_4), title(UNIT_BOX_3_ON_3),
                                         QStringLiteral("SHOOTOUT SPOTS"), QStringLiteral("GOALIES"),
                                         QStringLiteral("EXTRA ATTACKERS")}));
    game.button("5 ON 5")->click();
    EXPECT_EQ(editor->view(), 0);

    // The number of slots per family, in the order of the family constants. If a family were added
    // to the enumeration without an entry here, its size would be initialised to 0 and the check
    // would fail for a family that has slots.
    const int sizes[LINE_UNIT_FAMILY_COUNT] = {12, 8, 10, 10, 8, 12, 6, 6, 8, 6, 2, 2, 5};
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        ASSERT_EQ(editor->slotsOf(family).size(), sizes[family]) << family;
        // A slot's own number is its place within its family, starting again from 0 each time. The
        // slot signals carry that number, so one out of step would change a different place from
        // the one clicked.
        for (int n = 0; n < sizes[family]; ++n)
            EXPECT_EQ(editor->slotsOf(family).at(n)->m_usLabel, n);
    }
    // Forward lines and defence pairs have an offensive and a defensive role box per slot, so they
    // count twice: 24 + 16. The next six families have one per slot, 52 together, which makes 92.
    // The last five families have none.
    EXPECT_EQ(editor->findChildren<RoleLabel*>().size(), 2 * 12 + 2 * 8 + 10 + 10 + 8 + 12 + 6 + 6);
    const QList<IcetimeSpinBox*> boxes = editor->findChildren<IcetimeSpinBox*>();
    ASSERT_EQ(boxes.size(), 42);
    // The object name is the box's index as text. iceTimeBox() below finds the boxes by that name,
    // so the ice-time tests depend on this rule.
    for (IcetimeSpinBox* box : boxes)
        EXPECT_EQ(box->objectName(), QString::number(box->index));
    EXPECT_EQ(editor->findChildren<QLabel*>(QStringLiteral("lineupHeader")).size(), 30);
    EXPECT_EQ(editor->findChildren<QLabel*>(QStringLiteral("lineupHeaderCircle")).size(), 4);
    // The pair-2 left defender's second role box is the defensive one of defence spot 2.
    const RoleLabel* below = nullptr;
    for (RoleLabel* role : editor->findChildren<RoleLabel*>())
        if (role->line == 1 && role->spot == 2 && !role->offensive)
            below = role;
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->y(), editor->slotsOf(FAMILY_DEFENSE_LINE).at(2)->y() + 44);
}

// The highlight goes by player id and not by slot: clicking one slot marks every place that holds
// the same id, in all families. The test goes through the whole board in both directions, so a
// wrongly marked slot fails as much as a missed one.
TEST(GameLineupScreen, ClickingASlotHighlightsThePlayerInEveryUnit)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 181);
    GameLineupScreen* editor = game.open(true);
    game.button("AI LINES")->click();
    LineupLabel* centre = editor->slotsOf(FAMILY_OFFENSE_LINE).at(1);
    const int player = centre->m_iPlayerId;
    // With an empty centre slot the id would be -1 and the loop below would be comparing empty
    // places instead of a player's.
    ASSERT_GE(player, 0);
    QTest::mouseClick(centre, Qt::LeftButton);
    EXPECT_EQ(editor->highlightedPlayer(), player);
    int highlighted = 0;
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        for (LineupLabel* slot : editor->slotsOf(family)) {
            // The highlight is recognised by its colour in the slot's style sheet, as the slots
            // are not painted in this test.
            const bool blue = slot->styleSheet().contains(QStringLiteral("#3333FF"));
            EXPECT_EQ(blue, slot->m_iPlayerId == player) << family << " " << slot->m_usLabel;
            highlighted += blue ? 1 : 0;
        }
    EXPECT_GE(highlighted, 2);  // a first-line centre plays on a special unit too
    // An empty slot clicked: every empty slot takes the highlight.
    game.button("CLEAR LINES")->click();
    QTest::mouseClick(editor->slotsOf(FAMILY_OFFENSE_LINE).at(0), Qt::LeftButton);
    // An empty slot passes on its id of -1, and that matches the other empty places just as a
    // player's id matches his. This is why the first penalty-killing slot lights up too.
    EXPECT_EQ(editor->highlightedPlayer(), -1);
    EXPECT_TRUE(editor->slotsOf(FAMILY_PENALTY_KILLING_TWO).at(0)->styleSheet().contains(QStringLiteral("#3333FF")));
    // The user's own side takes drops.
    EXPECT_TRUE(centre->acceptDrops());
}

namespace {

// Base for the tests that take pictures. A skip in SetUp() keeps the test body from running, so on
// another platform no shell is started at all.
class GameLineupOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

// Opens the editor inside the real shell at three window sizes and walks through four views. For
// each it saves a picture and checks the layout, and in the two larger windows it also looks for
// texts that do not fit. A new shell is started for every size.
TEST_F(GameLineupOnX, ThePreGameEditor)
{
    const QSize sizes[] = {QSize(1280, 768), QSize(1440, 900), QSize(1920, 1080)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        // Whatever the shell shows after starting is closed and the top bar hidden, so that the
        // editor gets the whole window; the size check in the loop relies on that.
        base->closeDialog();
        base->closeCurrentScreen();
        base->showUpperArea(false);
        {
            // The inner block ends before fx.stop(). The editor is a child of the base screen, so
            // the fixture has to delete it while the shell still stands.
            EditorGame game(0);
            game.games.prepare(0, 1, 191);
            GameLineupScreen* editor = game.open(true, base);
            // Fills the units, so that names, ratings and ice times take up their space in the
            // pictures and in the text checks.
            game.button("AI LINES")->click();
            editor->show();
            // View 0 is the board as it opens. The clicks add up and are not taken back, so the
            // two tactics views are reached with SPECIAL pressed before them.
            for (int view = 0; view < 4; ++view) {
                if (view == 1)
                    game.button("SPECIAL")->click();
                if (view == 2)
                    game.button("Global Tactics")->click();
                if (view == 3)
                    game.button("Tactics")->click();
                // Five rounds of event handling with 20 ms in each, at least 100 ms, give the
                // layouts and repaints set off by the click time to finish before the picture is
                // taken.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                EXPECT_EQ(editor->size(), size);
                const QPixmap picture = window->grab();
                ASSERT_FALSE(picture.isNull());
                // For example "game_lineup_special_1440x900.png". View and size are both in the
                // name, so the twelve pictures of one run do not overwrite each other.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/game_lineup_%1_%2x%3.png")
                                         .arg(view == 0   ? QStringLiteral("5on5")
                                              : view == 1 ? QStringLiteral("special")
                                              : view == 2 ? QStringLiteral("global_tactics")
                                                          : QStringLiteral("tactics"))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
                const QStringList problems = rkv_test::layoutProblems(editor);
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                // The skin's text sizes fit the editor's own boxes (the dressed list's content box and the global
                // tactics' lists among them). In the smallest window the tactics panes scroll, and their bar covers
                // the empty right margin of their rows: only the two larger windows are held to it.
                if (size.width() > 1280) {
                    // Collects the texts that are cut off by their own widgets, which is separate
                    // from the layout check above; all of them are printed when the check fails.
                    const QStringList cut = rkv_test::cutTexts(editor);
                    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
                }
            }
            // The editor is deleted here and the event queue handled once more, so that anything
            // it left waiting runs before the fixture and the shell go.
            game.editor.reset();
            QCoreApplication::processEvents();
        }
        base->showUpperArea(true);
        fx.stop();
    }
}

// saveHistoryState() has to store enough to open the same view again. The test runs on an emptied
// history, copies the entry out and puts the old history back before it looks at the values.
TEST(GameLineupScreen, ItsHistoryEntryIsPushedWhenItCloses)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 201);
    const QVector<ScreenHistoryEntry> previousHistory = g_ScreenHistory;
    const int32_t previousCursor = g_HistoryCursor, previousCount = g_HistoryCount;
    // The history is global and may hold entries from earlier screens; starting from nothing makes
    // the count of 1 and the index 0 below certain.
    resetScreenHistory();
    GameLineupScreen* editor = game.open(true);
    game.button("PENALTY KILLING")->click();
    editor->saveHistoryState();
    ASSERT_EQ(g_HistoryCount, 1);
    // Copied by value, because the list it comes from is replaced on the next line.
    const ScreenHistoryEntry entry = g_ScreenHistory.at(0);
    g_ScreenHistory = previousHistory;
    g_HistoryCursor = previousCursor;
    g_HistoryCount = previousCount;
    EXPECT_EQ(entry.screenId, ScreenId::GameLineup);
    ASSERT_EQ(entry.values.size(), 11);
    // The stored values are read by position, so their order is part of the format: whoever
    // restores an entry has to use the same indexes.
    EXPECT_EQ(entry.values.at(0).toInt(), game.team->id);
    EXPECT_EQ(entry.values.at(1).toInt(), 32);
    // The highlight is stored as it was before saving, -2 for nothing chosen. Saving then leaves
    // the editor itself at -1, which is what the last check sees.
    EXPECT_EQ(entry.values.at(2).toInt(), -2);
    EXPECT_EQ(entry.values.at(4).toInt(), 1);
    EXPECT_EQ(entry.values.at(8).toInt(), 0);
    EXPECT_EQ(entry.values.at(9).toInt(), 2);
    EXPECT_EQ(entry.values.at(10).toBool(), false);
    EXPECT_EQ(editor->highlightedPlayer(), -1);
}

// The manager has club 3 while clubs 0 and 1 play. The editor then has no user team, starts with
// the home side and treats both sides as read-only: the commands neither change the lines nor open
// a box nor leave the screen.
TEST(GameLineupScreen, AGameTheUserDoesNotRunIsOnlyShown)
{
    EditorGame game(3);
    game.games.prepare(0, 1, 211);
    GameLineupScreen* editor = game.open(true);
    EXPECT_EQ(editor->userGameTeam(), nullptr);
    EXPECT_EQ(editor->shownTeam(), game.games.sim.homeTeam);
    EXPECT_TRUE(editor->homeShown());
    EXPECT_FALSE(editor->ownTeam());
    RecordingScreenNavigator preview;
    RecordingDialogHost host;
    // A copy and not a reference; a reference would be compared with itself afterwards and would
    // hide a change.
    const QVector<CPlayer*> homeForwards = game.games.sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    // The buttons are clicked from code without asking whether they are shown, so the commands
    // themselves have to turn the request down.
    for (const char* command : {"CONTINUE", "AI LINES", "CLEAR LINES"})
        game.button(command)->click();
    EXPECT_TRUE(preview.requests.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(game.games.sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS], homeForwards);
    // CHANGE TEAM still shows the game's two teams in turn.
    game.button("CHANGE TEAM")->click();
    EXPECT_EQ(editor->shownTeam(), game.games.sim.awayTeam);
    EXPECT_FALSE(editor->ownTeam());
    game.button("CHANGE TEAM")->click();
    EXPECT_EQ(editor->shownTeam(), game.games.sim.homeTeam);
}

namespace {

// Looks a box up by its index written as text and returns nullptr when no box has that name. Valid
// indexes are 0 to 41.
IcetimeSpinBox* iceTimeBox(GameLineupScreen* editor, int index)
{
    return editor->findChild<IcetimeSpinBox*>(QString::number(index));
}

// The minutes or percentage the running game holds for one box. gameIceTimeByBox() writes all 42
// boxes of a side, so the array must have that size and `box` must stay below 42. The result is an
// int so that the sums in the tests are signed.
int gameTarget(const CSim& sim, bool home, int box)
{
    uint16_t targets[42];
    gameIceTimeByBox(sim, home, targets);
    return targets[box];
}

}  // namespace

// Ice times exist three times over: in the team, in the game's copy for the home side and in its
// copy for the away side. An edit in the editor may reach only the game's copy of the user's side,
// and the other two are compared before and after.
TEST(GameLineupScreen, IceTimeBoxesEditTheRunningGamesCopyOfTheUsersSideOnly)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 731);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(true);
    ASSERT_TRUE(editor->ownTeam());
    ASSERT_TRUE(editor->homeShown());
    // Before any edit the boxes have to agree with the game, or the later checks could not tell an
    // edit from a box that was wrong from the start.
    for (int index = 0; index < 42; ++index) {
        IcetimeSpinBox* box = iceTimeBox(editor, index);
        ASSERT_NE(box, nullptr) << index;
        EXPECT_TRUE(box->isEnabled()) << index;
        EXPECT_EQ(box->value(), gameTarget(sim, true, index)) << index;
    }
    uint16_t awayBefore[42];
    gameIceTimeByBox(sim, false, awayBefore);
    const uint16_t storedBefore = game.team->GetIceTimeTarget(0);

    // Raising one line takes minutes from the others: boxes 0 to 3 share 60, so 50 for the first
    // leaves 10 for the remaining three. The boxes are read again too, as the other three have to
    // show their new values.
    iceTimeBox(editor, 0)->setValue(50);
    int lines = 0;
    for (int index = 0; index < 4; ++index) {
        lines += gameTarget(sim, true, index);
        EXPECT_EQ(iceTimeBox(editor, index)->value(), gameTarget(sim, true, index));
    }
    EXPECT_EQ(gameTarget(sim, true, 0), 50);
    EXPECT_EQ(lines, 60);
    // A share of a special unit: the other unit takes the rest of 100.
    iceTimeBox(editor, 41)->setValue(30);
    EXPECT_EQ(gameTarget(sim, true, 41), 30);
    EXPECT_EQ(gameTarget(sim, true, 39), 70);
    // The team keeps its own targets; the other side's copy stands.
    EXPECT_EQ(game.team->GetIceTimeTarget(0), storedBefore);
    uint16_t awayAfter[42];
    gameIceTimeByBox(sim, false, awayAfter);
    EXPECT_TRUE(std::equal(std::begin(awayAfter), std::end(awayAfter), std::begin(awayBefore)));

    // The other team's boxes, "41" among them, take no input.
    game.button("CHANGE TEAM")->click();
    EXPECT_FALSE(editor->ownTeam());
    // One of the line boxes and the last two share boxes stand for the rest; box 0 must also show
    // the other side's own minutes now, not those left from the user's side.
    for (int index : {0, 40, 41})
        EXPECT_FALSE(iceTimeBox(editor, index)->isEnabled()) << index;
    EXPECT_EQ(iceTimeBox(editor, 0)->value(), gameTarget(sim, false, 0));
}

// The limit for lines and pairs follows the league's period length and is not fixed at 60: three
// periods of 15 give 45. The share boxes are percentages and keep 100.
TEST(GameLineupScreen, InShorterGamesTheLinesBoxesStopAtTheGameLength)
{
    EditorGame game(0);
    LeagueRules* rules = LeagueRules::get(game.games.world.league->GetRulesIndex());
    ASSERT_NE(rules, nullptr);
    // Changed before prepare(), so that the game is set up and the editor opened under the shorter
    // periods.
    rules->PeriodLength = 15;
    game.games.prepare(0, 1, 732);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(true);
    EXPECT_EQ(iceTimeBox(editor, 0)->maximum(), 45);
    EXPECT_EQ(iceTimeBox(editor, 7)->maximum(), 45);
    // Box 8 is the first share box, just past the four lines (0 to 3) and the four pairs (4 to 7),
    // and so marks where the two limits meet.
    EXPECT_EQ(iceTimeBox(editor, 8)->maximum(), 100);
    // 60 is above the box's maximum and is cut to 45. That uses up the whole game, so the other
    // three pairs must come to exactly 0. The targets are uint16_t: one pushed below zero, say to
    // -15, would read 65521 and spoil the sum.
    iceTimeBox(editor, 5)->setValue(60);
    int pairs = 0;
    for (int index = 4; index < 8; ++index) {
        EXPECT_GE(gameTarget(sim, true, index), 0);
        pairs += gameTarget(sim, true, index);
    }
    EXPECT_EQ(gameTarget(sim, true, 5), 45);
    EXPECT_EQ(pairs, 45);
}

// Follows the list beside the board: who is in it, how a ticked row marks the player on the board,
// how the content box changes the columns, and when a player who has gone off disappears from it.
TEST(GameLineupScreen, TheDressedListShowsTheDressedPlayersStillInTheGame)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 741);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    PlayerTable* table = editor->rosterTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableKind, 32);
    int dressed = 0;
    CPlayer* hurt = nullptr;
    // Counts the expected rows straight from the players: in this team, dressed and with roster
    // status 0. The list may hold null entries, hence the first test. `hurt` ends up as the last
    // player who matches.
    for (CPlayer* player : g_PlayerList)
        if (player && player->teamId == game.team->id && player->Dressed && player->RosterStatus == 0) {
            ++dressed;
            hurt = player;
        }
    EXPECT_EQ(table->topLevelItemCount(), dressed);
    // Every row of the in-game table can be ticked, and the ticked player is marked on the board.
    ASSERT_NE(hurt, nullptr);
    QTreeWidgetItem* row = nullptr;
    // Column 17 carries the player's id as data, which is how a row is tied to its player without
    // relying on names or on the sort order.
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (table->topLevelItem(i)->data(17, Qt::DisplayRole).toInt() == hurt->id)
            row = table->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    // The tick box is a widget laid over column 0 and not a check state of the item, so it has to
    // be fetched from the table.
    auto* box = qobject_cast<QCheckBox*>(table->itemWidget(row, 0));
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    EXPECT_EQ(editor->highlightedPlayer(), hurt->id);
    // Ticking another row moves the mark to him.
    QTreeWidgetItem* other = table->topLevelItem(table->indexOfTopLevelItem(row) == 0 ? 1 : 0);
    auto* otherBox = qobject_cast<QCheckBox*>(table->itemWidget(other, 0));
    ASSERT_NE(otherBox, nullptr);
    otherBox->setChecked(true);
    // One tick at a time: choosing the second row takes the tick off the first, and the highlight
    // follows the new row.
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(editor->highlightedPlayer(), other->data(17, Qt::DisplayRole).toInt());

    // The content box switches the column set; a player out of the game leaves the list at the next refill.
    auto* content = editor->findChild<QComboBox*>(QStringLiteral("lineupContent"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->count(), 4);
    // Entry 3 of the content box selects column set 38, and the editor and the table both have to
    // report it. Entry 9 does not exist among the four, so the call after it must leave 38 in
    // place.
    editor->TableContentSlot(3);
    EXPECT_EQ(editor->rosterColumnSet(), 38);
    EXPECT_EQ(table->tableKind, 38);
    EXPECT_EQ(g_SortColumn, 2);
    editor->TableContentSlot(9);
    EXPECT_EQ(editor->rosterColumnSet(), 38);
    // Setting the flag alone does not change the table; the row goes when updateScreen() fills the
    // list again, leaving dressed - 1 rows.
    hurt->outOfGame = true;
    editor->updateScreen();
    EXPECT_EQ(table->topLevelItemCount(), dressed - 1);
    hurt->outOfGame = false;
    (void)sim;
}

// Goes through the menu of the chosen row: its two entries, a swap through "Replace With...", a
// removal, and the cases in which there is nobody to replace. Every edit is checked in the sim's
// own lines.
TEST(GameLineupScreen, ThePlayerMenuReplacesAndRemovesInTheRunningGame)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 742);
    CSim& sim = game.games.sim;
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    GameLineupScreen* editor = game.open(false);
    // A reference into the sim, so each check below reads the lines as the last command left them.
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    ASSERT_GE(forwards.size(), 6);
    // Slots 0 and 3 are the first places of the first and second line, so the swap goes across two
    // lines.
    CPlayer* first = forwards.at(0);
    CPlayer* second = forwards.at(3);
    ASSERT_TRUE(first && second);

    editor->selectPlayer(first->id);  // his row chosen
    editor->openContextMenu(false);
    const QList<QAction*> entries = editor->contextMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    QMenu* replace = entries.at(0)->menu();
    ASSERT_NE(replace, nullptr);
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("Replace With..."));
    EXPECT_TRUE(replace->isEnabled());
    EXPECT_EQ(entries.at(1)->text(), QStringLiteral("Remove From Lines"));
    // The submenu has to offer the players of replaceWithCandidates() in the same order, so size
    // and first text are compared with that list.
    const QList<CPlayer*> candidates = replaceWithCandidates(first, game.team, false);
    ASSERT_EQ(replace->actions().size(), candidates.size());
    EXPECT_EQ(replace->actions().first()->text(), replaceWithEntryText(*candidates.first()));

    // The action carries the player's id as data, and the command goes by that id and not by the
    // text of the entry.
    QAction* swap = nullptr;
    for (QAction* action : replace->actions())
        if (action->data().toInt() == second->id)
            swap = action;
    ASSERT_NE(swap, nullptr);
    // The signal is sent by hand in place of a user's click on the entry. The two men then trade
    // places: second goes to slot 0 and first to slot 3.
    emit replace->triggered(swap);
    EXPECT_EQ(forwards.at(0), second);
    EXPECT_EQ(forwards.at(3), first);

    // Remove empties his skater places; a goalie keeps his net.
    editor->selectPlayer(second->id);  // his row chosen
    editor->RemoveFromLinesSlot();
    // The whole list is searched, since he might hold more than one place among the forwards.
    EXPECT_FALSE(forwards.contains(second));
    CPlayer* goalie = sim.homeGoalie;
    ASSERT_NE(goalie, nullptr);
    editor->selectPlayer(goalie->id);  // his row chosen
    editor->RemoveFromLinesSlot();
    EXPECT_EQ(sim.homeGoalie, goalie);

    // A player of the other side: the list stays empty and disabled.
    CPlayer* opponent = sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS].value(0);
    ASSERT_NE(opponent, nullptr);
    editor->selectPlayer(opponent->id);  // his row chosen
    editor->openContextMenu(false);
    ASSERT_FALSE(editor->contextMenu()->actions().isEmpty());
    EXPECT_FALSE(editor->contextMenu()->actions().first()->menu()->isEnabled());
    // -1 means no row is chosen, and then the menu has no entries at all, unlike the opponent's
    // case, where the disabled submenu is still there.
    editor->selectPlayer(-1);  // no row chosen
    editor->openContextMenu(false);
    EXPECT_TRUE(editor->contextMenu()->actions().isEmpty());
}

// A player who left the game injured or ejected is never put on again: "Replace With..." does not offer him, and a
// choice of him that reaches the command (a menu built before he went off) is refused with a message that says so.
// Before the game begins his flag tells only how his last game ended, and the table and the menu keep him.
TEST(GameLineupScreen, ThePlayerMenuLeavesOutAPlayerWhoLeftTheGame)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 743);
    CSim& sim = game.games.sim;
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    GameLineupScreen* editor = game.open(false);
    RecordingDialogHost host;
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    CPlayer* first = forwards.value(0);
    CPlayer* hurt = forwards.value(3);
    ASSERT_TRUE(first && hurt);
    // Tells whether the open menu offers a player. The first entry must be the submenu named
    // "replaceWith"; an empty menu or another first entry counts as not offered, so the helper is
    // usable in any state of the menu.
    const auto offered = [editor](const CPlayer* player) {
        const QList<QAction*> entries = editor->contextMenu()->actions();
        QMenu* replace = entries.isEmpty() ? nullptr : entries.first()->menu();
        if (!replace || replace->objectName() != QLatin1String("replaceWith"))
            return false;
        for (QAction* action : replace->actions())
            if (action->data().toInt() == player->id)
                return true;
        return false;
    };
    // The same question for the table: a row counts when the id in its id column is the player's.
    const auto listed = [editor](const CPlayer* player) {
        PlayerTable* table = editor->rosterTable();
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(kLineupPoolIdColumn, Qt::DisplayRole).toInt() == player->id)
                return true;
        return false;
    };

    editor->selectPlayer(first->id);
    editor->openContextMenu(false);
    ASSERT_TRUE(offered(hurt));
    // Kept from the menu opened while he was still in the game. It is used after the flag changes,
    // which is how a choice made from an outdated menu reaches the command.
    QAction* stale = nullptr;
    for (QAction* action : editor->contextMenu()->actions().first()->menu()->actions())
        if (action->data().toInt() == hurt->id)
            stale = action;
    ASSERT_NE(stale, nullptr);

    hurt->outOfGame = true;
    // Copied after the flag is set and before the choice, so that any change must come from the
    // command. Had it not refused, slots 0 and 3 would have changed places.
    const QVector<CPlayer*> before = forwards;
    emit editor->contextMenu()->actions().first()->menu()->triggered(stale);
    EXPECT_EQ(forwards, before) << "nobody changes places";
    ASSERT_EQ(host.messages.size(), 1);
    const QString refusal =
        QStringLiteral("%1 is out of the game, injured or ejected: he cannot take a place in the lines.");
    EXPECT_EQ(host.messages.first(), attention(refusal.arg(hurt->GetShortName())));

    editor->updateScreen();
    editor->openContextMenu(false);
    // The submenus are direct children of the editor, so an old one left behind at each opening
    // would be counted here.
    EXPECT_EQ(editor->findChildren<QMenu*>(QStringLiteral("replaceWith"), Qt::FindDirectChildrenOnly).size(), 1)
        << "each opening's submenu replaces the last";
    EXPECT_FALSE(offered(hurt));
    EXPECT_TRUE(offered(first)) << "the rest of the dressed players are still offered";
    EXPECT_FALSE(listed(hurt));

    // Before the game the flag is his last game's: he is in the table and on offer.
    editor->setPregame(true);
    editor->updateScreen();
    editor->openContextMenu(false);
    EXPECT_TRUE(offered(hurt));
    EXPECT_TRUE(listed(hurt));
    // The flag is put back to what it was, as the player belongs to the fixture's world and not to
    // this test.
    hurt->outOfGame = false;
}

namespace {

// Drops a player on slot n of a family as the slot does when a drag arrives.
void dropOn(GameLineupScreen* editor, int family, int n, int32_t playerId)
{
    LineupLabel* slot = editor->slotsOf(family).at(n);
    // The id is written into the slot before the signal goes out, because the signal carries only
    // the slot's number and the receiver has to get the player from the slot.
    slot->m_iPlayerId = playerId;
    emit slot->playerDroped(USHORT(n));
}

}  // namespace

// Plays a row of drops and right clicks on one game and checks the sim after each. The steps build
// on each other, so their order matters: the goalie goes back into the net after a step has put
// him on the power play, and the last step relies on the trade made in the first.
TEST(GameLineupScreen, TheBoardPlacesPlayersInTheRunningGameByTheGamesRules)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 751);
    CSim& sim = game.games.sim;
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    GameLineupScreen* editor = game.open(true);
    RecordingDialogHost host;
    // Not const, because the goalie step takes its message out with takeFirst(). Anything still in
    // the list at the end is a message no step expected.
    QList<MessageRequest>& message = host.messages;
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    QVector<CPlayer*>& defence = sim.unitPlayers[SIDE_HOME][PLAYERS_DEFENCE];
    QVector<CPlayer*>& powerPlay = sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4];
    // The other side is copied before the first step and compared after every one.
    const QVector<CPlayer*> awayForwards = sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS];

    // `what` goes into the trace of a failing check, `act` does the one edit and `check` looks at
    // the result. The lambdas capture by reference and so see the state at the time they run, not
    // at the time the table is built.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The players are picked from their starting places before anything moves. Afterwards the
    // names stand for the same men, wherever the steps have put them.
    CPlayer* centre = forwards.at(1);
    CPlayer* winger = forwards.at(6);
    CPlayer* pairTwo = defence.at(2);
    CPlayer* starter = sim.homeGoalie;
    CPlayer* backup = sim.homeBackupGoalie;
    ASSERT_TRUE(centre && winger && pairTwo && starter && backup);
    CPlayer* lineTwoWinger = forwards.at(3);
    CPlayer* pairOne = defence.at(0);
    ASSERT_TRUE(lineTwoWinger && pairOne);
    const Case cases[] = {
        {"a line-3 winger dragged onto line 2 trades places with the man there, as on the club's lines",
         [&] { dropOn(editor, FAMILY_OFFENSE_LINE, 3, winger->id); },
         [&] {
             // He goes from slot 6 to slot 3 and the man there goes to 6. The count of 1 rules out
             // that he now stands on both lines, and the centre in slot 1 shows that nobody else
             // moved.
             EXPECT_EQ(forwards.at(3), winger);
             EXPECT_EQ(forwards.at(6), lineTwoWinger);
             EXPECT_EQ(forwards.count(winger), 1);
             EXPECT_EQ(forwards.at(1), centre);
         }},
        {"a defenceman of pair 2 dragged onto pair 1 trades places too",
         [&] { dropOn(editor, FAMILY_DEFENSE_LINE, 0, pairTwo->id); },
         [&] {
             EXPECT_EQ(defence.at(0), pairTwo);
             EXPECT_EQ(defence.at(2), pairOne);
             EXPECT_EQ(defence.count(pairTwo), 1);
         }},
        {"a defenceman dropped on a forward slot leaves the defence",
         [&] { dropOn(editor, FAMILY_OFFENSE_LINE, 9, pairTwo->id); },
         [&] {
             // Between forwards and defence there is no trade: he takes the forward's slot and
             // disappears from the defence altogether.
             EXPECT_EQ(forwards.at(9), pairTwo);
             EXPECT_FALSE(defence.contains(pairTwo));
         }},
        {"a skater on a goalie slot changes nothing and says so once",
         [&] { dropOn(editor, FAMILY_GOALIE, 0, winger->id); },
         [&] {
             EXPECT_EQ(sim.homeGoalie, starter);
             ASSERT_EQ(message.count(), 1);
             EXPECT_EQ(message.takeFirst().text, QStringLiteral("Not possible to assign a skater."));
         }},
        {"a goalie on a power-play slot leaves the net",
         [&] { dropOn(editor, FAMILY_POWERPLAY_ONE, 0, backup->id); },
         [&] {
             // A goalie may be used as a skater, but then he no longer counts as the backup, so
             // that place becomes null.
             EXPECT_EQ(powerPlay.at(0), backup);
             EXPECT_EQ(sim.homeBackupGoalie, nullptr);
         }},
        {"put back in goal during the game he keeps his skater places",
         [&] { dropOn(editor, FAMILY_GOALIE, 1, backup->id); },
         [&] {
             // The way back is not the mirror image: he is the backup again and the power-play
             // slot still holds him.
             EXPECT_EQ(sim.homeBackupGoalie, backup);
             EXPECT_EQ(powerPlay.at(0), backup);
         }},
        {"a right click empties one entry only",
         [&] { emit editor->slotsOf(FAMILY_OFFENSE_LINE).at(6)->clearLabel(6); },
         [&] {
             // Slot 6 held the man moved there by the first step. Only that place is emptied, and
             // the winger in slot 3 stays.
             EXPECT_EQ(forwards.at(6), nullptr);
             EXPECT_EQ(forwards.at(3), winger);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        c.check();
        // The board shows what the game holds, and the other side never moves.
        for (int n = 0; n < editor->slotsOf(FAMILY_OFFENSE_LINE).size(); ++n)
            EXPECT_EQ(editor->slotsOf(FAMILY_OFFENSE_LINE).at(n)->m_iPlayerId, forwards.at(n) ? forwards.at(n)->id : -1);
        EXPECT_EQ(sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS], awayForwards);
    }
    // The one message of the skater on a goalie slot was taken out in its own step, so all the
    // other steps went through without a box.
    EXPECT_EQ(message.count(), 0);
}

// During the game a dressed player taken off the lines is put back from the dressed list: a press on his row and a
// small move start his drag with his id, and his drop on a line's slot places him there.
TEST(GameLineupScreen, ADressedPlayerIsDraggedFromTheListBackOntoALine)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 752);
    CSim& sim = game.games.sim;
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    QVector<CPlayer*>& forwards = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS];
    CPlayer* benched = forwards.at(3);
    ASSERT_NE(benched, nullptr);
    // Taken off before the editor opens, so the first fill already has to list a player who is
    // dressed but stands in no line.
    ASSERT_TRUE(commands::removeFromGameLines(sim, benched->id));
    GameLineupScreen* editor = game.open(false);
    PlayerTable* table = editor->rosterTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->dragEnabled());
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (table->topLevelItem(i)->data(17, Qt::DisplayRole).toInt() == benched->id)
            row = table->topLevelItem(i);
    ASSERT_NE(row, nullptr) << "he is still dressed for the game";
    QSignalSpy started(table, SIGNAL(dragStarted(int)));
    QSignalSpy refused(table, SIGNAL(dragRefused(int)));
    QWidget* viewport = table->viewport();
    // The point lies 5 pixels inside column 2 and 5 below the top of his row. Column 0 is avoided
    // because the tick box lies over it and would be the widget under the mouse.
    const QPoint at = table->visualItemRect(row).topLeft() + QPoint(table->columnViewportPosition(2) + 5, 5);
    // Sends a mouse event straight to the viewport, where a tree widget receives its mouse input.
    // sendEvent() returns after the event has been handled, so the checks need no waiting.
    const auto send = [viewport](QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // In a move no button changes, so `button` is NoButton while the left button is reported as
    // held. One pixel is far below Qt's usual drag distance, and the drag has to begin all the
    // same.
    send(QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(refused.size(), 0);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), benched->id);

    // The drag and the drop are checked as two halves: the signal above proves the start with his
    // id, and the slot is then given that id as an arriving drag would do.
    dropOn(editor, FAMILY_OFFENSE_LINE, 6, benched->id);
    EXPECT_EQ(forwards.at(6), benched);
    EXPECT_EQ(forwards.count(benched), 1);
    EXPECT_EQ(editor->slotsOf(FAMILY_OFFENSE_LINE).at(6)->m_iPlayerId, benched->id);
}

// A goalie put in the net during play gets a starting rating of 50 if his rating is still 0, and
// that 0 is the sign that he has not appeared yet. The starter coming back with 61 therefore keeps
// it, and before the game nobody's rating is touched.
TEST(GameLineupScreen, TheBackupPutInGoalDuringPlayCountsHisAppearanceOnce)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 752);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    CPlayer* starter = sim.homeGoalie;
    CPlayer* backup = sim.homeBackupGoalie;
    ASSERT_TRUE(starter && backup);
    backup->GameRating = 0.0;
    dropOn(editor, FAMILY_GOALIE, 0, backup->id);
    EXPECT_EQ(sim.homeGoalie, backup);
    // Dropping the backup on slot 0 trades the two goalies, so the old starter becomes the backup
    // and can be dropped back below.
    EXPECT_EQ(sim.homeBackupGoalie, starter);
    EXPECT_DOUBLE_EQ(backup->GameRating, 50.0);
    // Back in goal later: his rating is no longer 0, nothing more is counted.
    starter->GameRating = 61.0;
    dropOn(editor, FAMILY_GOALIE, 0, starter->id);
    EXPECT_DOUBLE_EQ(starter->GameRating, 61.0);

    // Before the game nothing is counted.
    editor->setPregame(true);
    // Set back to 0, since the first change made it 50; otherwise the check could not tell a
    // skipped count from one refused because of the rating.
    backup->GameRating = 0.0;
    dropOn(editor, FAMILY_GOALIE, 0, backup->id);
    EXPECT_EQ(sim.homeGoalie, backup);
    EXPECT_DOUBLE_EQ(backup->GameRating, 0.0);
}

// While the side's goalie sits on the bench for an extra attacker (as the bench decisions leave it), its net takes no
// other goalie: he would stand beside the extra attacker and the net would still count as empty. The editor says
// why; the backup's place is still the coach's, and once the goalie is back the net is his to give again.
TEST(GameLineupScreen, TheNetOfASideWhoseGoalieIsPulledTakesNoOtherGoalie)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 754);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    RecordingDialogHost host;
    CPlayer* starter = sim.homeGoalie;
    CPlayer* backup = sim.homeBackupGoalie;
    CPlayer* attacker = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].value(0);
    ASSERT_TRUE(starter && backup && attacker);
    backup->GameRating = 0.0;
    // The pulled state is made of several fields that belong together: the flag of the side, the
    // goalie remembered in pulledGoalie, the empty net and the extra attacker in the sixth place
    // on the ice. They are set by hand, as no play is simulated here.
    sim.goaliePulled[SIDE_HOME] = true;
    sim.pulledGoalie = starter;
    sim.homeGoalie = nullptr;
    sim.playersOnIce[SIDE_HOME][5] = attacker;
    editor->updateScreen();

    dropOn(editor, FAMILY_GOALIE, 0, backup->id);
    EXPECT_EQ(sim.homeGoalie, nullptr);
    EXPECT_EQ(sim.homeBackupGoalie, backup);
    EXPECT_DOUBLE_EQ(backup->GameRating, 0.0) << "no appearance counted";
    ASSERT_EQ(host.messages.count(), 1);
    EXPECT_EQ(host.messages.first(),
              attention(QStringLiteral("The goalie is pulled for an extra attacker: he comes back in net at the next "
                                       "stoppage.")));
    // The pulled goalie himself is turned down as well: the drop cannot be used to bring him back
    // early, and a second message follows.
    dropOn(editor, FAMILY_GOALIE, 0, starter->id);
    EXPECT_EQ(sim.homeGoalie, nullptr);
    EXPECT_EQ(host.messages.count(), 2);

    // Back in net, as the next stoppage puts him: the coach may change his goalie again.
    sim.goaliePulled[SIDE_HOME] = false;
    // The flag is cleared, the goalie put back and pulledGoalie emptied together, so that the drop
    // below finds an ordinary net.
    sim.homeGoalie = starter;
    sim.pulledGoalie = nullptr;
    dropOn(editor, FAMILY_GOALIE, 0, backup->id);
    EXPECT_EQ(sim.homeGoalie, backup);
    EXPECT_EQ(host.messages.count(), 2);
}

// During the game a right click never empties the net: the goalie in it is replaced by dropping another one. The
// backup's place may be emptied, and before the game both places may.
TEST(GameLineupScreen, DuringTheGameTheNetIsNeverLeftEmpty)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 755);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    RecordingDialogHost host;
    CPlayer* starter = sim.homeGoalie;
    CPlayer* backup = sim.homeBackupGoalie;
    ASSERT_TRUE(starter && backup);
    // The same label is used again after the edits and after the change of mode, so the editor
    // refreshes its slots in place.
    LineupLabel* net = editor->slotsOf(FAMILY_GOALIE).at(0);
    emit net->clearLabel(0);
    EXPECT_EQ(sim.homeGoalie, starter);
    ASSERT_EQ(host.messages.count(), 1);
    EXPECT_EQ(host.messages.first(),
              attention(QStringLiteral("The net cannot be left empty during the game: put another goalie in.")));
    EXPECT_EQ(net->m_iPlayerId, starter->id) << "the board still shows him";
    // Slot 1 is the backup. His place may be empty during the game, so it is cleared without a
    // message and the count stays at 1.
    emit editor->slotsOf(FAMILY_GOALIE).at(1)->clearLabel(1);
    EXPECT_EQ(sim.homeBackupGoalie, nullptr);
    EXPECT_EQ(host.messages.count(), 1);

    editor->setPregame(true);
    emit net->clearLabel(0);
    EXPECT_EQ(sim.homeGoalie, nullptr) << "before the game the check at CONTINUE asks for a goalie";
    EXPECT_EQ(host.messages.count(), 1);
}

// The second way of placing a player: tick him in the list, then click the slots he should fill.
// The second half repeats a drop and a right click on the opponent's board, where neither may
// change anything.
TEST(GameLineupScreen, ATickedPlayerIsPlacedByClicksAndTheOpponentsBoardStandsStill)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 753);
    CSim& sim = game.games.sim;
    ASSERT_EQ(buildGameLines(sim, sim.homeTeam), GameLinesBuild::Built);
    GameLineupScreen* editor = game.open(true);
    PlayerTable* table = editor->rosterTable();
    CPlayer* chosen = sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].at(0);
    ASSERT_NE(chosen, nullptr);
    QCheckBox* box = nullptr;
    // Here the tick box is found by its own object name, which is the player's id as text.
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        if (auto* b = qobject_cast<QCheckBox*>(table->itemWidget(table->topLevelItem(i), 0)))
            if (b->objectName() == QString::number(chosen->id))
                box = b;
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    EXPECT_EQ(editor->highlightedPlayer(), chosen->id);
    emit editor->slotsOf(FAMILY_POWERPLAY_ONE).at(2)->labelClicked(2);
    // A second slot is clicked without ticking him again. The tick outlasts a placement, so one
    // player can be put on several units in a row.
    emit editor->slotsOf(FAMILY_SHOOTOUT).at(4)->labelClicked(4);
    EXPECT_EQ(sim.unitPlayers[SIDE_HOME][PLAYERS_POWER_PLAY_5_ON_4].at(2), chosen);
    EXPECT_EQ(sim.shootoutShooters[SIDE_HOME][4], chosen);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(editor->highlightedPlayer(), chosen->id);
    // The slots that hold him are drawn highlighted.
    const LineupLabel* elsewhere = nullptr;
    // Finds a defence slot that does not hold him, to have an ordinary slot to compare the
    // highlighted one with.
    for (const LineupLabel* slot : editor->slotsOf(FAMILY_DEFENSE_LINE))
        if (slot->m_iPlayerId != chosen->id)
            elsewhere = slot;
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_NE(editor->slotsOf(FAMILY_SHOOTOUT).at(4)->styleSheet(), elsewhere->styleSheet());

    // The other team's board takes no drop and no right click.
    game.button("CHANGE TEAM")->click();
    ASSERT_FALSE(editor->ownTeam());
    const QVector<CPlayer*> away = sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS];
    EXPECT_FALSE(editor->slotsOf(FAMILY_OFFENSE_LINE).at(0)->acceptDrops());
    // If the sixth forward place is empty the drop carries -1, so the test runs either way. The
    // signals are sent by hand and get past acceptDrops(), so the handler itself has to refuse
    // them.
    dropOn(editor, FAMILY_OFFENSE_LINE, 0, away.at(5) ? away.at(5)->id : -1);
    emit editor->slotsOf(FAMILY_OFFENSE_LINE).at(1)->clearLabel(1);
    EXPECT_EQ(sim.unitPlayers[SIDE_AWAY][PLAYERS_FORWARDS], away);
}

namespace {

// Reads the titles of all unit panels, hidden pages included, unlike the helper in the view test.
// The callers therefore ask whether a title is contained and not for an exact list.
QStringList unitTitles(GameLineupScreen* editor)
{
    QStringList titles;
    for (BackgroundLabel* panel : editor->findChildren<BackgroundLabel*>(QStringLiteral("lines_unit_panel")))
        if (auto* header = panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
            titles << header->text();
    return titles;
}

}  // namespace

TEST(GameLineupScreen, UnitTitlesNameTheShownSidesTacticsAndAdvantages)
{
    EditorGame game(0);
    game.games.prepare(0, 1, 761);
    CSim& sim = game.games.sim;
    // These tactics live on the stack and the sim holds plain pointers to them, which is why the
    // pointers are cleared at the end of the test.
    CTactic offence;
    offence.name = QStringLiteral("Cycle");
    CTactic defence;
    defence.name = QStringLiteral("Trap");
    CTactic powerPlay;
    powerPlay.name = QStringLiteral("Umbrella");
    sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE] = &offence;
    sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE] = &defence;
    sim.gameTactics[SIDE_HOME][TACTIC_POWER_PLAY] = &powerPlay;
    // Without a tactic the title drops the bracketed part completely: the penalty-kill panels then
    // read "PENALTY KILL 3 ON 4".
    sim.gameTactics[SIDE_HOME][TACTIC_PENALTY_KILL] = nullptr;
    GameLineupScreen* editor = game.open(true);
    // The figure stands in square brackets after each name. With a difference of 3 for the attack
    // and 1 for the defence it would read "EVEN STRENGTH (Cycle [3] / Trap [1])".
    const QString even = QStringLiteral("EVEN STRENGTH (Cycle [%1] / Trap [%2])")
                             .arg(sim.homeAttackDiff)
                             .arg(sim.homeDefendDiff);
    EXPECT_TRUE(unitTitles(editor).contains(even)) << unitTitles(editor).join(QStringLiteral(", ")).toStdString();
    editor->ShowPowerPlay();
    EXPECT_TRUE(unitTitles(editor).contains(QStringLiteral("POWER PLAY 5 ON 3 (Umbrella [%1])").arg(sim.homePowerPlayDiff)));
    editor->ShowPenaltyKilling();
    EXPECT_TRUE(unitTitles(editor).contains(QStringLiteral("PENALTY KILL 3 ON 4")));
    editor->ShowSpecialLines();
    // The 4-on-4 title names the even-strength tactics but leaves out their figures.
    EXPECT_TRUE(unitTitles(editor).contains(QStringLiteral("4 ON 4 (Cycle / Trap)")));
    // `game` was declared before the tactics and so outlives them. Clearing both sides here keeps
    // the editor and the sim from holding pointers to destroyed objects while the fixture is taken
    // down.
    for (int side : {SIDE_HOME, SIDE_AWAY})
        for (int t = 0; t < 4; ++t)
            sim.gameTactics[side][t] = nullptr;
}

// A left click on a role box asks for the picker, a right click takes the role off. The removal
// must reach the game's copy of the user's side and nothing more, neither the other side nor the
// team's stored roles.
TEST(GameLineupScreen, RoleBoxesOpenThePickerAndARemovalChangesOnlyTheGamesCopy)
{
    EditorGame game(0);
    game.games.start(0, 1, 131);
    CSim& sim = game.games.sim;
    // The role comes first and the slot second: role 4 for slot 0, as GetPowerPlay5on4Role(0)
    // confirms at the end. The game's two sides get different roles, 4 and 5, so that a mix-up of
    // sides would show.
    game.team->SetPowerPlay5on4Role(4, 0);
    sim.unitRoles[SIDE_HOME][ROLES_POWER_PLAY_5_ON_4][0] = g_PlayerRoleList.at(4);
    sim.unitRoles[SIDE_AWAY][ROLES_POWER_PLAY_5_ON_4][0] = g_PlayerRoleList.at(5);
    GameLineupScreen* editor = game.open(false);
    ASSERT_TRUE(editor->ownTeam());
    ASSERT_TRUE(editor->homeShown());
    RoleLabel* box = nullptr;
    RoleLabel* fifthSlot = nullptr;
    for (RoleLabel* each : editor->findChildren<RoleLabel*>()) {
        if (each->line == 2 && each->spot == 0)
            box = each;
        if (each->line == 3 && each->spot == 7)
            fifthSlot = each;
    }
    ASSERT_TRUE(box && fifthSlot);

    // QSignalSpy stores the arguments as QVariants and needs the type to be known under the name
    // used in the signal, so it is registered before the spy is made.
    qRegisterMetaType<USHORT>("USHORT");
    QSignalSpy picker(editor, SIGNAL(openRoleDialogGame(USHORT, USHORT, bool, bool)));
    QTest::mouseClick(fifthSlot, Qt::LeftButton);
    ASSERT_EQ(picker.count(), 1);
    // The picker learns which box it is for from line and spot, passed on as they stand in the
    // label.
    EXPECT_EQ(picker.at(0).at(0).value<USHORT>(), 3);
    EXPECT_EQ(picker.at(0).at(1).value<USHORT>(), 7);
    EXPECT_TRUE(picker.at(0).at(2).toBool());
    EXPECT_TRUE(picker.at(0).at(3).toBool());

    QTest::mouseClick(box, Qt::RightButton);
    EXPECT_EQ(sim.unitRoles[SIDE_HOME][ROLES_POWER_PLAY_5_ON_4].at(0), nullptr);
    EXPECT_EQ(sim.unitRoles[SIDE_AWAY][ROLES_POWER_PLAY_5_ON_4].at(0), g_PlayerRoleList.at(5));
    // An in-game edit never reaches the team's stored roles.
    EXPECT_EQ(game.team->GetPowerPlay5on4Role(0), 4);
    // An empty box shows its prompt in place of the role's name and a dash in place of the rating.
    EXPECT_EQ(box->nameLabel()->text(), QStringLiteral("Select Role"));
    EXPECT_EQ(box->ratingLabel()->text(), QStringLiteral("-"));
}

// The heat level comes from the goalie's StreakCounter: 3 gives three visible flames and the text
// for level 3.
TEST(GameLineupScreen, GoalieSlotsShowTheirHeatLevel)
{
    EditorGame game(0);
    game.games.start(0, 1, 133);
    CPlayer* goalie = game.games.sim.homeGoalie;
    ASSERT_NE(goalie, nullptr);
    goalie->StreakCounter = 3;
    GameLineupScreen* editor = game.open(false);
    LineupLabel* slot = nullptr;
    for (LineupLabel* each : editor->slotsOf(FAMILY_GOALIE))
        if (each->m_iPlayerId == goalie->id)
            slot = each;
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->toolTip(), QStringLiteral("Heat Level 3: \"Warm\""));
    int flames = 0;
    for (int i = 0; i < 5; ++i)
        flames += slot->heatIcon(i) && !slot->heatIcon(i)->isHidden() ? 1 : 0;
    EXPECT_EQ(flames, 3);
    EXPECT_EQ(slot->heatIcon(2)->x(), slot->width() - 51);
}

#include "app/tactics/game_tactic_settings.h"
#include "ui/widgets/combo_boxes.h"

// The user has the away side here, so an edit that went to the home side by default would be
// noticed. The lists must write the game's away copy and leave the team's own settings and the
// home side alone.
TEST(GameLineupScreen, GlobalTacticListsWriteTheGamesCopyOfTheUsersSideOnly)
{
    EditorGame game(1);
    game.games.prepare(0, 1, 101);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    ASSERT_TRUE(editor->ownTeam());
    ASSERT_FALSE(editor->homeShown());
    const bool home = editor->homeShown();
    const uint16_t teamSwitch = game.team->tacticSettings[2];
    const uint16_t teamPull = game.team->tacticSettings[3];
    const uint16_t homeHook = sim.homeGoalieHookGoals;

    auto* goalieSwitch = editor->findChild<ComboBox*>(QStringLiteral("GoalieSwitch"));
    auto* pull = editor->findChild<ComboBox*>(QStringLiteral("PullGoalie"));
    auto* matching = editor->findChild<ComboBox*>(QStringLiteral("line_matching_1"));
    ASSERT_NE(goalieSwitch, nullptr);
    ASSERT_NE(pull, nullptr);
    ASSERT_NE(matching, nullptr);
    EXPECT_TRUE(goalieSwitch->isEnabled());
    // "Very Slow": step 4, stored as 7 in the game; the team keeps its own value.
    goalieSwitch->setCurrentIndex(4);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the test sends it after setting the index.
    emit goalieSwitch->activated(4);
    EXPECT_EQ(sim.awayGoalieHookGoals, 7);
    EXPECT_EQ(sim.homeGoalieHookGoals, homeHook);
    EXPECT_EQ(game.team->tacticSettings[2], teamSwitch);
    pull->setCurrentIndex(0);
    emit pull->activated(0);
    EXPECT_EQ(sim.pullGoalieTime[2], 120);
    EXPECT_EQ(game.team->tacticSettings[3], teamPull);
    // The stored 7 has to lead back to list position 4, or the list would show another entry the
    // next time the screen is filled.
    EXPECT_EQ(gameGlobalTacticPosition(sim, home, QStringLiteral("GoalieSwitch")), 4);

    // Line 1 against the 3rd line while line 3 is against the 1st: "1st Line" for line 1 swaps them back.
    uint16_t* lines = sim.lineMatching[SIDE_AWAY];
    lines[0] = 3;
    lines[1] = 2;
    lines[2] = 1;
    lines[3] = 4;
    matching->setCurrentIndex(0);
    emit matching->activated(0);
    EXPECT_EQ(lines[0], 1);
    EXPECT_EQ(lines[2], 3);

    // The opponent's lists are closed and write nothing.
    game.button("CHANGE TEAM")->click();
    ASSERT_FALSE(editor->ownTeam());
    EXPECT_FALSE(goalieSwitch->isEnabled());
    goalieSwitch->setCurrentIndex(0);
    // A disabled list does not stop a signal sent by hand, so this checks that the handler refuses
    // the opponent's side by itself.
    emit goalieSwitch->activated(0);
    EXPECT_EQ(sim.homeGoalieHookGoals, homeHook);
    EXPECT_EQ(sim.awayGoalieHookGoals, 7);
}

// The pane reads the tactics from the game for the side on the board, so it has to change with
// CHANGE TEAM.
TEST(GameLineupScreen, TheTacticsPaneDescribesTheShownSidesTacticsOfTheGame)
{
    EditorGame game(1);
    game.games.prepare(0, 1, 101);
    CSim& sim = game.games.sim;
    GameLineupScreen* editor = game.open(false);
    game.button("Tactics")->click();
    const CTactic* offence = sim.gameTactics[SIDE_AWAY][TACTIC_OFFENCE];
    const CTactic* powerPlay = sim.gameTactics[SIDE_AWAY][TACTIC_POWER_PLAY];
    ASSERT_NE(offence, nullptr);
    ASSERT_NE(powerPlay, nullptr);
    const auto text = [editor](const char* name) {
        auto* label = editor->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<none>");
    };
    // A tactic without a name or description shows a dash.
    const auto shown = [](const QString& value) { return value.isEmpty() ? QStringLiteral("-") : value; };
    EXPECT_EQ(text("TacticNameIngame"), shown(offence->name));
    EXPECT_EQ(text("TacticDescription"), shown(offence->description));
    EXPECT_EQ(text("OffZoneEntry"), tacticStyleText(0, offence->zoneEntry));
    // Both sides of the comparison above could be empty and still agree, so the text is also
    // required to say something.
    EXPECT_FALSE(text("OffZoneEntry").isEmpty());
    EXPECT_EQ(text("TacticNameIngamePP"), shown(powerPlay->name));
    // The opponent's side shows his own tactics.
    game.button("CHANGE TEAM")->click();
    const CTactic* theirs = sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE];
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(text("TacticNameIngame"), shown(theirs->name));
    // For a combination that has no text the result is an empty string.
    EXPECT_EQ(tacticStyleText(3, 5), QString());
}

// A click on a tactic's name asks for the picker with two arguments, the type of tactic and
// whether it is for the home side. The user is away here, so the second one is false.
TEST(GameLineupScreen, TheUsersTacticNamesAskForTheGamesPickerOfTheViewsType)
{
    EditorGame game(1);
    game.games.prepare(0, 1, 101);
    GameLineupScreen* editor = game.open(false);
    ASSERT_TRUE(editor->ownTeam());
    ASSERT_FALSE(editor->homeShown());
    qRegisterMetaType<USHORT>("USHORT");
    QSignalSpy picker(editor, SIGNAL(openTacticDialogGame(USHORT, bool)));
    // The assertion inside the lambda leaves only the lambda; the counts after each call are what
    // catch a click that had no effect.
    const auto click = [editor](const char* name) {
        auto* label = editor->findChild<BasicButtonLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        QTest::mouseClick(label, Qt::LeftButton);
    };
    click("TacticNameIngameDef");
    ASSERT_EQ(picker.count(), 1);
    // The type follows the TACTIC_ order of name and view: 1 for the defence at even strength, 2
    // for the power play.
    EXPECT_EQ(picker.at(0).at(0).value<USHORT>(), 1);
    EXPECT_FALSE(picker.at(0).at(1).toBool());
    editor->ShowPowerPlay();
    click("TacticNameIngamePP");
    ASSERT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.at(1).at(0).value<USHORT>(), 2);
    // The special lines have no tactic of their own to pick.
    editor->ShowSpecialLines();
    click("TacticNameIngame");
    EXPECT_EQ(picker.count(), 2);
    // The opponent's names are there to read only.
    editor->Show5on5();
    game.button("CHANGE TEAM")->click();
    ASSERT_FALSE(editor->ownTeam());
    click("TacticNameIngame");
    EXPECT_EQ(picker.count(), 2);
}

// A role is judged against the defence it will face, so each side's box is marked by the other
// side's defensive tactic. Both sides get the same role, and the two tactics rate it differently,
// so the strip shows which of them was used.
TEST(GameLineupScreen, RoleBoxesRateTheUsersPlayersAndMarkTheOpponentsCounteringRoles)
{
    EditorGame game(0);
    game.games.start(0, 1, 131);
    CSim& sim = game.games.sim;
    ASSERT_GT(g_PlayerRoleList.size(), 6);
    const int role = 6;
    // The same role 6 in the same place on both sides means that the box keeps its name when the
    // team changes and only strip and rating can differ.
    sim.unitRoles[SIDE_HOME][ROLES_FORWARDS_OFFENSIVE][0] = g_PlayerRoleList.at(role);
    sim.unitRoles[SIDE_AWAY][ROLES_FORWARDS_OFFENSIVE][0] = g_PlayerRoleList.at(role);
    // The away side defends with a tactic for which the role is ideal; the user's defence finds it merely suitable.
    CTactic awayDefence;
    awayDefence.idealRoles = {role};
    CTactic homeDefence;
    homeDefence.suitableRoles = {role};
    sim.gameTactics[SIDE_AWAY][TACTIC_DEFENCE] = &awayDefence;
    sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE] = &homeDefence;
    GameLineupScreen* editor = game.open(false);
    ASSERT_TRUE(editor->homeShown());
    RoleLabel* box = nullptr;
    for (RoleLabel* each : editor->findChildren<RoleLabel*>())
        if (each->line == 0 && each->spot == 0 && each->offensive)
            box = each;
    ASSERT_NE(box, nullptr);
    const QString name = g_PlayerRoleList.at(role)->name;
    EXPECT_EQ(box->nameLabel()->toolTip(), name);
    // The expected rating uses the man in that slot, the left-wing position and the user's own
    // offensive tactic; the opposing defence affects the strip and not this figure.
    EXPECT_EQ(box->ratingLabel()->text(),
              roleRatingText(sim.unitPlayers[SIDE_HOME][PLAYERS_FORWARDS].at(0), role, POSITION_LEFT_WING,
                             sim.gameTactics[SIDE_HOME][TACTIC_OFFENCE], roleRatingLeague(), 5));
    EXPECT_FALSE(box->majorStrip()->isHidden());
    EXPECT_TRUE(box->minorStrip()->isHidden());

    // The opponent's box: the strip of the user's defence, no rating.
    game.button("CHANGE TEAM")->click();
    ASSERT_FALSE(editor->ownTeam());
    // The box is used again for the other team, so the strong strip of the user's side has to be
    // taken away as well as the weaker one shown.
    EXPECT_TRUE(box->majorStrip()->isHidden());
    EXPECT_FALSE(box->minorStrip()->isHidden());
    EXPECT_TRUE(box->ratingLabel()->text().isEmpty());
    // Without a tactic to face, no strip stays behind.
    sim.gameTactics[SIDE_HOME][TACTIC_DEFENCE] = nullptr;
    // The tactic was changed in the sim behind the editor's back, so the boxes need a refresh to
    // notice it.
    editor->updateScreen();
    EXPECT_TRUE(box->minorStrip()->isHidden());
    EXPECT_EQ(box->ratingLabel()->text(), QStringLiteral("-"));
    // The object name is set back too, since leftovers of an earlier rating there would go on
    // selecting its style.
    EXPECT_EQ(box->ratingLabel()->objectName(), QStringLiteral("none"));
    // The home pointer was cleared before the last refresh; clearing this one as well leaves no
    // pointer to the two local tactics when they go out of scope ahead of the fixture.
    sim.gameTactics[SIDE_AWAY][TACTIC_DEFENCE] = nullptr;
}
