// The pre-game lines editor on a fixture club: who may edit, its five pages and their titles, placing players on
// the board by drops, right clicks and ticked rows, the ice-time boxes, the global tactics and goalie starts boxes,
// its back/next entry with bad values, and the player menu's requests.
#include "ui/screens/lines/lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "app/tactics/game_tactic_settings.h"
#include "app/tactics/role_picker_rules.h"
#include "app/tables/player_table_lineup_cells.h"
#include "database/database.h"
#include "engine/tactic.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/dialog_requests.h"
#include "support/screen_requests.h"
#include "support/sim_game_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/built_skin.h"
#include "support/widgets/connection_guard.h"
#include "support/test_environment.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture league with the human manager at the first club, head coach unless he is only the general manager;
// the screen is built on a host of the window's size with the top bar's reserve at 0.
class LineupClub
{
public:
    // Everything the screen reads is in place before it is built: the manager, his club, the
    // dressed players, the lines and the three globals. Building the screen is left to open(), so
    // a test can still change the world or the globals between the two.
    explicit LineupClub(bool generalManagerOnly = false)
    {
        team = games.world.teams.at(0);
        manager = new CPersonal;
        // The id is taken before the append, so it equals his index in g_PersonalList: with 12
        // people already listed he gets 12 and lands at index 12.
        manager->id = g_PersonalList.size();
        manager->teamId = team->id;
        manager->nationalTeamId = -1;
        manager->humanManager = true;
        manager->job = generalManagerOnly ? JOB_GENERAL_MANAGER : JOB_GM_HEAD_COACH;
        g_PersonalList.append(manager);
        team->humanTeam = true;
        // Players are dressed first and the lines built after. The tests count on the filled
        // result: several assert that a slot's entry is 0 or more before they use it.
        team->KiDressPlayers(nullptr);
        team->aiBuildLineup();
        // Each of the three globals is saved just before it is overwritten, and the destructor
        // puts it back, so one test's club does not leak into the next.
        m_previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = manager->id;
        m_previousTeam = g_CurrentTeam;
        g_CurrentTeam = team->id;
        m_previousReserve = g_UpperAreaHeight;
        g_UpperAreaHeight = 0;
    }
    // The screen goes before its host. It is a child of the host, and a host destroyed first would
    // delete it while the unique_ptr still owned it. The manager leaves the list before he is
    // deleted, so the list never holds a dead pointer.
    ~LineupClub()
    {
        screen.reset();
        host.reset();
        g_UpperAreaHeight = m_previousReserve;
        g_CurrentTeam = m_previousTeam;
        g_CurrentManagerIndex = m_previousManager;
        g_PersonalList.removeAll(manager);
        delete manager;
    }

    // Builds a new screen on a new host each time, dropping the old screen first for the same
    // ownership reason as in the destructor. Pointers to the earlier screen or its widgets are
    // dead after this call and have to be fetched again. The host is not shown here, which is why
    // the tests ask isVisibleTo() and not isVisible().
    LineupScreen* open(USHORT page = 0, int width = 1280, int height = 768)
    {
        screen.reset();
        host = std::make_unique<QWidget>();
        host->resize(width, height);
        screen = std::make_unique<LineupScreen>(host.get(), page);
        return screen.get();
    }
    LineupLabel* slot(int family, int n) const { return screen->board().slotLabels[family].at(n); }
    // A player dragged onto a slot: the slot takes his id and tells its number.
    void drop(int family, int n, int32_t playerId) const
    {
        // The id goes in first because the signal carries only the slot number. Emitting by hand
        // also passes by the label's own acceptDrops(), so a test can reach the screen's handler
        // even when the board is read-only.
        LineupLabel* target = slot(family, n);
        target->m_iPlayerId = playerId;
        emit target->playerDroped(USHORT(n));
    }
    // Reads the team's stored lines, not the board; an empty place gives -1. Tests compare this
    // with slot()->m_iPlayerId to check that the store and the display agree.
    int32_t entry(int family, int n) const { return teamSlotEntry(*team, family, n); }
    QList<int32_t> list(int family) const
    {
        QList<int32_t> ids;
        for (int n = 0; n < lineUnitShape(family).slotCount(); ++n)
            ids << entry(family, n);
        return ids;
    }
    bool holds(int family, int32_t id) const { return list(family).contains(id); }
    // Takes the first match in roster order, or nullptr when there is none. For a goalie the
    // defence argument is ignored. The ids in not_ are passed over, which lets a test ask for
    // somebody other than the man already in a slot.
    CPlayer* firstOf(bool goalie, bool defence, const QList<int32_t>& not_ = {}) const
    {
        for (CPlayer* p : games.world.rosterOf(team)) {
            const bool isGoalie = !p->IsSkater();
            if (isGoalie != goalie || (!goalie && p->IsDefenceman() != defence) || not_.contains(p->id))
                continue;
            return p;
        }
        return nullptr;
    }
    // The table's tick boxes carry the player's id as their object name. The result is nullptr
    // when no box has that name, so callers assert on it first.
    QCheckBox* tickBox(int32_t id) const
    {
        return screen->rosterTable()->findChild<QCheckBox*>(QString::number(id));
    }
    template <class W>
    W* child(const QString& name) const
    {
        // Searches the whole widget tree under the screen. A wrong name and a wrong widget type
        // both give nullptr. Needs an open screen.
        return screen->findChild<W*>(name);
    }

    // Members are destroyed in reverse order, so the guard, declared first, is in place before the
    // world is built and goes only after it is gone.
    rkv_test::ConnectionGuard guard;
    rkv_test::SimGameWorld games;
    CTeam* team = nullptr;
    CPersonal* manager = nullptr;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<LineupScreen> screen;

private:
    int32_t m_previousManager = 0;
    int32_t m_previousTeam = -1;
    uint16_t m_previousReserve = 0;
};

// Compares list by list, so one changed entry in any family makes the sets differ. Tests copy the
// lines before an action that must be refused and compare afterwards.
bool sameLines(const TeamLineSet& a, const TeamLineSet& b)
{
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        if (a.lists[list] != b.lists[list])
            return false;
    return true;
}

// Builds the whole expected request, so a single comparison checks the title, the text and the
// button together.
MessageRequest attentionLineupScreen(const QString& text)
{
    return {QStringLiteral("Attention!"), text, QStringLiteral("OK"), QString(), QString(), false};
}

// Every input the edit rule switches: the global tactics' combos, the 42 ice-time boxes ("41" included), the
// seven goalie-start boxes and the lock.
QList<QWidget*> allInputs(const LineupScreen* screen)
{
    // A name that is not found is added as nullptr and not skipped. The list therefore keeps its
    // full length, and callers have to check each entry before using it.
    QList<QWidget*> inputs;
    for (const GlobalTacticRow& row : globalTacticRows())
        inputs << screen->findChild<QComboBox*>(row.combo);
    for (IcetimeSpinBox* box : screen->board().iceTimeBoxes)
        inputs << box;
    for (const QString& name : goalieStartBoxNames())
        inputs << screen->findChild<QSpinBox*>(name);
    // UseSettings is left out on purpose of this list's meaning: it stays enabled when the edit
    // rule switches these off.
    inputs << screen->findChild<QCheckBox*>(QStringLiteral("LockSettings"));
    return inputs;
}

}  // namespace

TEST(LineupScreen, TheHeadCoachEditsHisClubAndTheScreenOpensOnItsPage)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    EXPECT_EQ(screen->screenId(), ScreenId::Lineup);
    EXPECT_EQ(screen->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(screen->shownTeam(), club.team);
    EXPECT_TRUE(screen->editable());
    // Before any click the value is -2, which differs from the -1 that a click on an empty slot
    // leaves.
    EXPECT_EQ(screen->highlightedPlayer(), -2);
    const QList<QWidget*> inputs = allInputs(screen);
    // 18 tactic combos, 42 ice-time boxes, and 8 for the seven goalie-start boxes with the lock:
    // 68 in all.
    ASSERT_EQ(inputs.size(), 18 + kIceTimeBoxCount + 8);
    for (QWidget* input : inputs) {
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->isEnabled()) << qPrintable(input->objectName());
    }
    // The board shows the stored lines.
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family)
        for (int n = 0; n < lineUnitShape(family).slotCount(); ++n) {
            // An empty place has no player and must show -1 on its label, so the check covers
            // filled and empty slots alike. The name is compared only where there is somebody.
            const CPlayer* p = teamSlotPlayer(*club.team, family, n);
            EXPECT_EQ(club.slot(family, n)->m_iPlayerId, p ? p->id : -1) << family << " " << n;
            if (p) {
                EXPECT_EQ(club.slot(family, n)->text(), p->GetShortName());
            }
            EXPECT_TRUE(club.slot(family, n)->acceptDrops());
        }
    EXPECT_TRUE(screen->rosterTable()->dragEnabled());
    // The dressed list is the club's roster.
    EXPECT_EQ(screen->rosterTable()->topLevelItemCount(), club.games.world.rosterOf(club.team).size());
    // Opening the lines answers the injury warning.
    club.team->injuredPlayerToReport = 7;
    // The 7 is written after the screen was opened, so it is this refresh, not the opening, that
    // has to put the field back to -1.
    screen->updateScreen();
    EXPECT_EQ(club.team->injuredPlayerToReport, -1);
}

TEST(LineupScreen, AGeneralManagerWhoIsNotHeadCoachSeesItAllReadOnly)
{
    // The manager belongs to the club, yet his job alone takes the right to edit away.
    LineupClub club(true);
    LineupScreen* screen = club.open(kGoalieStartsPage);
    EXPECT_FALSE(screen->editable());
    for (QWidget* input : allInputs(screen)) {
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->isEnabled()) << qPrintable(input->objectName());
    }
    // This box stands outside the edit rule. It switches a setting of the game, not one of the
    // club's, as the goalie starts test shows.
    EXPECT_TRUE(club.child<QCheckBox>(QStringLiteral("UseSettings"))->isEnabled());
    EXPECT_FALSE(screen->rosterTable()->dragEnabled());
    for (const QVector<LineupLabel*>& family : screen->board().slotLabels)
        for (const LineupLabel* slot : family) {
            EXPECT_FALSE(slot->acceptDrops());
            EXPECT_FALSE(slot->m_bClear);
        }

    // Calls that reach the read-only screen anyway change nothing.
    const TeamLineSet before = club.team->lines;
    const CPlayer* forward = club.firstOf(false, false);
    club.drop(FAMILY_OFFENSE_LINE, 11, forward->id);
    emit club.slot(FAMILY_OFFENSE_LINE, 0)->clearLabel(0);
    auto* tempo = club.child<QComboBox>(QStringLiteral("Tempo"));
    const uint16_t storedTempo = uint16_t(globalTacticPosition(*club.team, QStringLiteral("Tempo")));
    // A combo box sends activated() only for a user's choice, not for setCurrentIndex(), so the
    // test selects the position and then sends the signal itself.
    tempo->setCurrentIndex(4);
    emit tempo->activated(4);
    IcetimeSpinBox* box = screen->board().iceTimeBoxes.at(0);
    const uint16_t target = club.team->GetIceTimeTarget(0);
    // A spin box reports a value only when it changes, so the new one must differ from the one
    // shown: a box at 18 goes to 1, a box at 1 goes to 2.
    box->setValue(box->value() == 1 ? 2 : 1);
    EXPECT_TRUE(sameLines(club.team->lines, before));
    EXPECT_EQ(globalTacticPosition(*club.team, QStringLiteral("Tempo")), storedTempo);
    EXPECT_EQ(club.team->GetIceTimeTarget(0), target);
    // A click still highlights.
    emit club.slot(FAMILY_OFFENSE_LINE, 0)->labelClicked(0);
    // Highlighting changes no lines, so it is not bound to the right to edit.
    EXPECT_EQ(screen->highlightedPlayer(), club.entry(FAMILY_OFFENSE_LINE, 0));
}

TEST(LineupScreen, WithoutACurrentTeamTheBoardsStandEmptyAndEveryInputIsOff)
{
    LineupClub club;
    // Set after the fixture has saved the old value and before the screen is built, so the screen
    // starts without a team and the destructor still restores the right one.
    g_CurrentTeam = -1;
    LineupScreen* screen = club.open(0);
    EXPECT_EQ(screen->shownTeam(), nullptr);
    EXPECT_FALSE(screen->editable());
    for (QWidget* input : allInputs(screen))
        EXPECT_FALSE(input->isEnabled()) << qPrintable(input->objectName());
    // A slot without a player shows the name of its place. The shootout places are named from 1,
    // so slot 4 reads SO5.
    EXPECT_EQ(club.slot(FAMILY_OFFENSE_LINE, 1)->text(), QStringLiteral("C"));
    EXPECT_EQ(club.slot(FAMILY_SHOOTOUT, 4)->text(), QStringLiteral("SO5"));
    EXPECT_EQ(screen->rosterTable()->topLevelItemCount(), 0);
    emit club.slot(FAMILY_GOALIE, 0)->labelClicked(0);
    // The click is handled although there is no team, and an empty slot gives -1 as the
    // highlighted player.
    EXPECT_EQ(screen->highlightedPlayer(), -1);
}

TEST(LineupScreen, EachPageShowsItsBoxesWithTheTeamsTacticsInTheTitles)
{
    LineupClub club;
    club.team->offenceTactic->name = QStringLiteral("Cycle");
    club.team->defenceTactic->name = QStringLiteral("Trap");
    club.team->powerPlayTactic->name = QStringLiteral("Overload");
    club.team->penaltyKillTactic->name = QStringLiteral("Box");
    // The page asked for and the page shown are kept apart because a number above the last page is
    // brought back to it: 9 shows page 4.
    struct Case {
        int page;
        int shownPage;
        const char* title;
    };
    // Even strength and 3 on 3 name both the offensive and the defensive tactic, the special teams
    // only their own, and the goalie starts none.
    const Case cases[] = {
        {0, 0, "EVEN STRENGTH (Cycle / Trap)"}, {1, 1, "POWER PLAY 5 ON 4 (Overload)"},
        {2, 2, "PENALTY KILL 3 ON 4 (Box)"},    {3, 3, "3 ON 3 (Cycle / Trap)"},
        {4, 4, "GOALIE STARTS"},                {9, 4, "GOALIE STARTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        LineupScreen* screen = club.open(USHORT(c.page));
        QStringList titles;
        // All box captions share one object name, so the search also finds those of hidden pages.
        // isVisibleTo() sorts them out: it tells whether a widget would show if the screen did,
        // which works on a host that was not shown.
        for (auto* caption : screen->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel")))
            if (caption->isVisibleTo(screen))
                titles << caption->text();
        EXPECT_TRUE(titles.contains(QLatin1String(c.title))) << qPrintable(titles.join(QStringLiteral(" | ")));
        // The boards of the other pages stay hidden.
        const bool goalieStarts = c.shownPage == kGoalieStartsPage;
        // These four checks tell the pages apart: the goalie boxes on page 4 only, the offence and
        // goalie slots on page 0 only, the 3-on-3 slots on page 3 only.
        EXPECT_EQ(club.child<QSpinBox>(QStringLiteral("StartHottest"))->isVisibleTo(screen), goalieStarts);
        EXPECT_EQ(club.slot(FAMILY_OFFENSE_LINE, 0)->isVisibleTo(screen), c.shownPage == 0);
        EXPECT_EQ(club.slot(FAMILY_GOALIE, 0)->isVisibleTo(screen), c.shownPage == 0);
        EXPECT_EQ(club.slot(FAMILY_THREE_ON_THREE, 0)->isVisibleTo(screen), c.shownPage == 3);
    }
    // Without a defensive tactic the even-strength titles have no brackets.
    club.team->defenceTactic = nullptr;
    // The offensive tactic is still set here, so the brackets need both tactics. Page 3 holds a
    // 4-on-4 box as well as the 3-on-3 one, and its title is the one checked.
    LineupScreen* screen = club.open(3);
    QStringList titles;
    for (auto* caption : screen->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        if (caption->isVisibleTo(screen))
            titles << caption->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("4 ON 4"))) << qPrintable(titles.join(QStringLiteral(" | ")));
}

// Every drop, right click and click of the board on the stored lines, as a table of cases.
TEST(LineupScreen, TheBoardPlacesPlayersByTheStoredLinesRules)
{
    // The blocks run on one club and build on each other: the goalie placed as the fifth shooter
    // in the third block is the one cleared later on. The list of messages runs through the test
    // too, so each count depends on what was taken out before.
    LineupClub club;
    club.open(0);
    // Takes the place of the real message boxes and records each request, so the test does not
    // wait for a user to press OK.
    RecordingDialogHost host;
    QList<MessageRequest>& messages = host.messages;

    // The centre of line 1 onto the left wing of line 3: the two change places.
    {
        const int32_t centre = club.entry(FAMILY_OFFENSE_LINE, 1);
        const int32_t wing = club.entry(FAMILY_OFFENSE_LINE, 6);
        ASSERT_GE(centre, 0);
        ASSERT_GE(wing, 0);
        club.drop(FAMILY_OFFENSE_LINE, 6, centre);
        EXPECT_EQ(club.entry(FAMILY_OFFENSE_LINE, 6), centre);
        EXPECT_EQ(club.entry(FAMILY_OFFENSE_LINE, 1), wing);
        EXPECT_EQ(club.slot(FAMILY_OFFENSE_LINE, 6)->m_iPlayerId, centre);
    }
    // A defenceman dropped on a forward slot leaves the defence.
    {
        const int32_t defender = club.entry(FAMILY_DEFENSE_LINE, 0);
        ASSERT_GE(defender, 0);
        club.drop(FAMILY_OFFENSE_LINE, 0, defender);
        EXPECT_EQ(club.entry(FAMILY_OFFENSE_LINE, 0), defender);
        EXPECT_FALSE(club.holds(FAMILY_DEFENSE_LINE, defender));
    }
    // A goalie put in goal leaves every skater family but stays a shooter.
    {
        // The goalie already in goal is excluded, so the later drop into goal really changes the
        // entry.
        const CPlayer* goalie = club.firstOf(true, false, {club.entry(FAMILY_GOALIE, 0)});
        ASSERT_NE(goalie, nullptr);
        club.drop(FAMILY_POWERPLAY_ONE, 3, goalie->id);
        club.drop(FAMILY_SHOOTOUT, 4, goalie->id);
        // Proves that he was on the power play. Without this the check below that he has left it
        // could pass for nothing.
        ASSERT_TRUE(club.holds(FAMILY_POWERPLAY_ONE, goalie->id));
        club.drop(FAMILY_GOALIE, 0, goalie->id);
        EXPECT_EQ(club.entry(FAMILY_GOALIE, 0), goalie->id);
        EXPECT_FALSE(club.holds(FAMILY_POWERPLAY_ONE, goalie->id));
        EXPECT_TRUE(club.holds(FAMILY_SHOOTOUT, goalie->id));
    }
    // Swaps and moves between families are silent; only a refused placement may ask for a message.
    EXPECT_EQ(messages.count(), 0);
    // A skater on a goalie slot: one message and no change.
    {
        const TeamLineSet before = club.team->lines;
        const int32_t skater = club.entry(FAMILY_OFFENSE_LINE, 2);
        club.drop(FAMILY_GOALIE, 1, skater);
        EXPECT_TRUE(sameLines(club.team->lines, before));
        ASSERT_EQ(messages.count(), 1);
        // Taking the message out leaves the list empty, so a count of 1 at the end of the test
        // means exactly one new message.
        EXPECT_EQ(messages.takeFirst(), attentionLineupScreen(QStringLiteral("Not possible to assign a skater.")));
    }
    // A drop without a player changes nothing.
    {
        const TeamLineSet before = club.team->lines;
        club.drop(FAMILY_DEFENSE_LINE, 3, -1);
        EXPECT_TRUE(sameLines(club.team->lines, before));
    }
    // A right click empties that one entry; the player keeps his other places.
    {
        // This shooter is the goalie who was also put in goal above. The clearing must empty only
        // the shootout entry, and the last check of the block finds him still in goal.
        const int32_t shooter = club.entry(FAMILY_SHOOTOUT, 4);
        emit club.slot(FAMILY_SHOOTOUT, 4)->clearLabel(4);
        EXPECT_EQ(club.entry(FAMILY_SHOOTOUT, 4), -1);
        EXPECT_EQ(club.slot(FAMILY_SHOOTOUT, 4)->text(), QStringLiteral("SO5"));
        EXPECT_EQ(club.entry(FAMILY_GOALIE, 0), shooter);
    }
    // Ticking a row highlights the player in every slot he holds; clicks then place him, in goal too.
    {
        const CPlayer* backup = club.firstOf(true, false, {club.entry(FAMILY_GOALIE, 0)});
        ASSERT_NE(backup, nullptr);
        QCheckBox* box = club.tickBox(backup->id);
        ASSERT_NE(box, nullptr);
        // Checking the box by code is enough to highlight him, since the screen follows the box's
        // state. From then on a click on a slot means placing him and not just highlighting the
        // slot's holder.
        box->setChecked(true);
        EXPECT_EQ(club.screen->highlightedPlayer(), backup->id);
        emit club.slot(FAMILY_GOALIE, 1)->labelClicked(1);
        EXPECT_EQ(club.entry(FAMILY_GOALIE, 1), backup->id);
        // #3333FF is the highlight colour. The slot has it at once because the player placed there
        // is the highlighted one.
        EXPECT_TRUE(club.slot(FAMILY_GOALIE, 1)->styleSheet().contains(QStringLiteral("#3333FF")));
        EXPECT_TRUE(box->isChecked()) << "the tick stays for further clicks";
        // A ticked skater clicked into goal: the message, nothing placed.
        const int32_t skater = club.entry(FAMILY_OFFENSE_LINE, 3);
        // Ticking another player unticks the first, so it is clear whom the next click on a slot
        // will place.
        club.tickBox(skater)->setChecked(true);
        EXPECT_FALSE(box->isChecked()) << "one tick at a time";
        emit club.slot(FAMILY_GOALIE, 0)->labelClicked(0);
        // The starter stays in goal, and the message count shows that a click is refused in the
        // same way as a drop.
        EXPECT_NE(club.entry(FAMILY_GOALIE, 0), skater);
        EXPECT_EQ(messages.count(), 1);
    }
}

TEST(LineupScreen, AnInjuredPlayerIsDrawnRedUntilHighlighted)
{
    LineupClub club;
    const int32_t id = club.team->GetForwardSlot(0);
    CPlayer* injured = CPlayer::get(id);
    ASSERT_NE(injured, nullptr);
    // An injury id of 0 counts as an injury, as the assertion below confirms: with 0 and not
    // recovering he is not available for a game. He is changed before the screen is opened, so the
    // first drawing already shows it.
    injured->InjuryId = 0;
    injured->InjuryRecovering = false;
    ASSERT_FALSE(injured->IsGameAvailable());
    club.open(0);
    EXPECT_TRUE(club.slot(FAMILY_OFFENSE_LINE, 0)->styleSheet().contains(QStringLiteral("#FF0000")));
    emit club.slot(FAMILY_OFFENSE_LINE, 0)->labelClicked(0);
    // The highlight's blue wins over the injury's red. The neighbouring slot stays black, so
    // neither colour spreads beyond the player's own slot.
    EXPECT_TRUE(club.slot(FAMILY_OFFENSE_LINE, 0)->styleSheet().contains(QStringLiteral("#3333FF")));
    EXPECT_TRUE(club.slot(FAMILY_OFFENSE_LINE, 1)->styleSheet().contains(QStringLiteral("#000000")));
}

TEST(LineupScreen, IceTimeBoxesEditTheTeamsTargetsAndStopAtTheGameLength)
{
    LineupClub club;
    // A league of 15-minute periods.
    LeagueRules* rules = LeagueRules::get(club.games.world.league->GetRulesIndex());
    ASSERT_NE(rules, nullptr);
    // Three periods of 15 minutes give a game of 45, the upper limit of the even-strength boxes
    // checked below. Box 41 keeps 100 because it does not count minutes of the game.
    rules->PeriodLength = 15;
    club.open(0);
    auto* line1 = club.child<QSpinBox>(QStringLiteral("0"));
    EXPECT_EQ(line1->maximum(), 45);
    EXPECT_EQ(club.child<QSpinBox>(QStringLiteral("7"))->maximum(), 45);
    EXPECT_EQ(club.child<QSpinBox>(QStringLiteral("41"))->maximum(), 100);
    line1->setValue(30);
    uint16_t targets[kIceTimeBoxCount];
    teamIceTimeByBox(*club.team, targets);
    EXPECT_EQ(targets[0], 30);
    EXPECT_EQ(targets[0] + targets[1] + targets[2] + targets[3], 45) << "the forward lines share the game";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(club.child<QSpinBox>(QString::number(i))->value(), targets[i]);
    // A special share keeps its pair at 100.
    auto* share = club.child<QSpinBox>(QStringLiteral("16"));
    share->setValue(70);
    teamIceTimeByBox(*club.team, targets);
    EXPECT_EQ(targets[16], 70);
    // Boxes 16, 18 and 20 belong together, so 70 in the first leaves 30 for the other two. The
    // numbers between them belong to another group.
    EXPECT_EQ(targets[16] + targets[18] + targets[20], 100);

    // A club whose league names no rules plays 60 minutes.
    club.team->leagueId = 999;
    club.open(0);
    EXPECT_EQ(club.child<QSpinBox>(QStringLiteral("0"))->maximum(), 60);
    club.child<QSpinBox>(QStringLiteral("1"))->setValue(40);
    teamIceTimeByBox(*club.team, targets);
    EXPECT_EQ(targets[0] + targets[1] + targets[2] + targets[3], 60);
    club.team->leagueId = club.games.world.league->m_iId;
}

TEST(LineupScreen, GlobalTacticsStoreTheirStepsAndKeepThePrioritiesAPermutation)
{
    LineupClub club;
    club.open(0);
    club.screen->ShowGlobalTactics();
    // Picks a position as a user would, with the signal sent by hand. A failed ASSERT inside the
    // lambda ends only the lambda, not the test.
    const auto choose = [&club](const char* name, int position) {
        auto* combo = club.child<QComboBox>(QLatin1String(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    };
    // Looks the setting up by name in the team's table, so the checks do not depend on its index.
    // An unknown name gives -1, which matches none of the expected values.
    const auto setting = [&club](const char* name) {
        for (int i = 0; i < CTeam::kTacticSettingCount; ++i)
            if (QLatin1String(CTeam::kTacticSettingNames[i]) == QLatin1String(name))
                return int(club.team->tacticSettings[i]);
        return -1;
    };
    // The pull combos store the value behind the step and not its position: position 4 means 30 in
    // the first and 60 in the second. Tempo stores the position itself.
    choose("PullGoalie", 4);
    EXPECT_EQ(setting("PullGoalie"), 30);
    choose("PullGoalie2", 4);
    EXPECT_EQ(setting("PullGoalie2"), 60);
    choose("Tempo", 3);
    EXPECT_EQ(setting("Tempo"), 3);
    // "3rd" for line 1 of 1, 2, 3, 4: 3, 2, 1, 4, and the combos show it.
    for (int line = 0; line < 4; ++line)
        club.team->tacticSettings[49 + line] = uint16_t(line + 1);
    // The four entries were written behind the screen's back, so the combos have to be refreshed
    // before one of them is used.
    club.screen->updateScreen();
    choose("off_zone_fo_1", 2);
    EXPECT_EQ(setting("off_zone_fo_1"), 3);
    EXPECT_EQ(setting("off_zone_fo_3"), 1);
    EXPECT_EQ(club.child<QComboBox>(QStringLiteral("off_zone_fo_3"))->currentIndex(), 0);
    // The value the line has already changes nothing.
    choose("off_zone_fo_2", 1);
    EXPECT_EQ(setting("off_zone_fo_2"), 2);
    // A pull time that is none of the steps leaves its combo where it was.
    auto* pull = club.child<QComboBox>(QStringLiteral("PullGoalie"));
    // Moved to a known position first, without the signal, so nothing is stored. After the refresh
    // it must still stand at 1, while the stored 100 is kept.
    pull->setCurrentIndex(1);
    club.team->tacticSettings[3] = 100;
    club.screen->updateScreen();
    EXPECT_EQ(pull->currentIndex(), 1);
    EXPECT_EQ(setting("PullGoalie"), 100);
    EXPECT_EQ(club.child<QComboBox>(QStringLiteral("Marking")), nullptr);
}

TEST(LineupScreen, GoalieStartsShowTheNearestBoundAndStoreOnlyWhatTheUserChanges)
{
    struct Case {
        int mode;
        int year;
        int frequencyMin;
        int frequencyMax;
        int playoffsMin;
    };
    // The limits depend on the game mode and the year. In 2020 with mode 0 the frequency runs from
    // 1 to 4; with mode 2 it runs from 0 to 1 in 1950, and in 1930 only 0 is left.
    const Case cases[] = {{0, 2020, 1, 4, 0}, {2, 1950, 0, 1, 2}, {2, 1930, 0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        LineupClub club;
        // Mode and year must be set before the screen is opened, since the checks read the limits
        // straight after.
        g_WorldState->game_mode = uint16_t(c.mode);
        g_WorldState->current_year = c.year;
        for (uint16_t& weight : club.team->goalieRotationSettings)
            weight = 0;
        club.team->goalieRotationSettings[6] = 0;
        club.open(kGoalieStartsPage);
        auto* frequency = club.child<QSpinBox>(QStringLiteral("StartFrequncy"));
        auto* playoffs = club.child<QSpinBox>(QStringLiteral("StartPlayoffs"));
        EXPECT_EQ(frequency->minimum(), c.frequencyMin);
        EXPECT_EQ(frequency->maximum(), c.frequencyMax);
        EXPECT_EQ(playoffs->minimum(), c.playoffsMin);
        // A stored 0 shows at the bound and stays 0 through the refreshes.
        EXPECT_EQ(frequency->value(), std::max(0, c.frequencyMin));
        club.screen->updateScreen();
        EXPECT_EQ(club.team->goalieRotationSettings[5], 0);
        EXPECT_EQ(club.team->goalieRotationSettings[6], 0);
        g_WorldState->game_mode = 0;
    }
    LineupClub club;
    club.open(kGoalieStartsPage);
    // Here the box is changed after the screen is filled, which counts as the user's doing and is
    // stored at once.
    club.child<QSpinBox>(QStringLiteral("StartBest"))->setValue(3);
    EXPECT_EQ(club.team->goalieRotationSettings[4], 3);
    club.child<QCheckBox>(QStringLiteral("LockSettings"))->setChecked(true);
    EXPECT_TRUE(club.team->goalieRotationLock);
    // Set to false first, so that the tick is seen to turn it on. The setting belongs to the game,
    // while the lock above belongs to the team.
    club.games.settings.goalie_start = false;
    club.child<QCheckBox>(QStringLiteral("UseSettings"))->setChecked(true);
    EXPECT_TRUE(club.games.settings.goalie_start);
}

// The entry's eleven values bring the screen back; bad values fall back without touching the team.
TEST(LineupScreen, TheHistoryEntryRestoresTheScreenAndSurvivesBadValues)
{
    LineupClub club;
    // The values are picked to differ from what a new screen falls back to, so a value that was
    // not restored shows up: kind 36 against 32, row 3 against 0, page 2 against 0.
    LineupScreenState state;
    state.teamIndex = club.team->id;
    state.tableKind = 36;
    state.highlightedPlayer = club.team->GetForwardSlot(0);
    state.split = 5;
    state.sortColumn = 4;
    state.ascending = false;
    state.rememberedRow = 3;
    state.teamType = 0;
    state.page = 2;
    state.tacticsView = true;
    const QList<QVariant> values = lineupHistoryValues(state);
    ASSERT_EQ(values.size(), 11);
    // open() only builds a screen from a page number, so the host and the screen are made by hand
    // here for the constructor that takes an entry. The old screen still has to go before its
    // host.
    club.screen.reset();
    club.host = std::make_unique<QWidget>();
    club.host->resize(1280, 768);
    ScreenHistoryEntry entry;
    entry.screenId = ScreenId::Lineup;
    entry.values = values;
    club.screen = std::make_unique<LineupScreen>(entry, club.host.get());
    LineupScreen* screen = club.screen.get();
    EXPECT_EQ(screen->page(), 2);
    EXPECT_EQ(screen->tableKind(), 36);
    EXPECT_EQ(screen->rememberedRow(), 3);
    EXPECT_EQ(screen->tableSplit(), 5);
    EXPECT_TRUE(screen->tacticsView());
    EXPECT_TRUE(club.child<BackgroundLabel>(QStringLiteral("lines_pane")) != nullptr);
    EXPECT_TRUE(screen->tacticPanes()->parentWidget()->isVisibleTo(screen)) << "the TACTICS box shows";
    EXPECT_EQ(screen->highlightedPlayer(), state.highlightedPlayer);
    // The sort column and direction live in globals, not in the screen, and the entry must bring
    // them back as well.
    EXPECT_EQ(g_SortColumn, 4);
    EXPECT_EQ(g_SortAscending, 0);
    EXPECT_EQ(club.child<QComboBox>(QStringLiteral("lineupContent"))->currentText(), QStringLiteral("Defense Stats"));
    // What the screen writes is what it read.
    screen->saveHistoryState();
    const ScreenHistoryEntry* saved = historyEntryUnderCursor();
    // The entry under the cursor is compared only when there is one and it belongs to this screen.
    if (saved && saved->screenId == ScreenId::Lineup) {
        EXPECT_EQ(lineupHistoryState(saved->values).page, 2);
    }

    // A team index outside its list, a page above the goalie starts and a short list.
    const TeamLineSet before = club.team->lines;
    // Ten values where eleven are expected. The team index 999 and the kind 77 exist nowhere, the
    // row is negative, and 12 lies above the last page, which is 4.
    entry.values = {999, 77, -5, 0, 1, 2, true, -4, 2, 12};
    // The new screen is built on the same host while the old one still stands, and the assignment
    // then deletes the old one. The local pointer has to be fetched again.
    club.screen = std::make_unique<LineupScreen>(entry, club.host.get());
    screen = club.screen.get();
    EXPECT_EQ(screen->shownTeam(), club.team) << "the refresh shows the current team";
    EXPECT_EQ(screen->tableKind(), 32);
    EXPECT_EQ(screen->rememberedRow(), 0);
    EXPECT_FALSE(screen->tacticsView());
    EXPECT_TRUE(club.child<QSpinBox>(QStringLiteral("StartHottest"))->isVisibleTo(screen));
    EXPECT_EQ(screen->page(), kGoalieStartsPage) << "the strip marks the goalie starts' tab";
    EXPECT_TRUE(sameLines(club.team->lines, before));
    // A number beyond the end of a list and an unknown team type both give no team, which is what
    // lets the screen fall back to the current one.
    EXPECT_EQ(lineupHistoryTeam(2, 999), nullptr);
    EXPECT_EQ(lineupHistoryTeam(7, 0), nullptr);
}

TEST(LineupScreen, TheTableContentAndTheLeftViews)
{
    LineupClub club;
    // The table's width rule reads this global and not the host's size. The fixture does not save
    // it, so the test does so itself and puts it back below.
    const uint16_t windowWidth = g_WindowWidth;
    g_WindowWidth = 1280;
    LineupScreen* screen = club.open(0);
    auto* content = club.child<QComboBox>(QStringLiteral("lineupContent"));
    content->setCurrentIndex(3);
    emit content->activated(3);
    EXPECT_EQ(screen->tableKind(), 38);
    // The screen remembers the wide kind, 38, whatever the window; only the table gets the narrow
    // one, 39. That is why a wider window brings 38 back without a new choice.
    EXPECT_EQ(screen->rosterTable()->tableKind, 39) << "the narrow set below 1400 pixels";
    g_WindowWidth = 1920;
    // The slot is called again with the same position because the width is looked at when the
    // content is set.
    screen->TableContentSlot(3);
    EXPECT_EQ(screen->rosterTable()->tableKind, 38) << "wide from 1400 pixels on";
    g_WindowWidth = windowWidth;
    // Another number keeps the kind and sorts by position again.
    g_SortColumn = 5;
    screen->TableContentSlot(5);
    EXPECT_EQ(screen->tableKind(), 38);
    EXPECT_EQ(g_SortColumn, 2);
    // The tactics, the global tactics and the dressed list share the left side, so showing one
    // hides the others.
    screen->ShowTactics();
    EXPECT_TRUE(screen->tacticsView());
    EXPECT_TRUE(screen->tacticPanes()->isVisibleTo(screen));
    EXPECT_FALSE(screen->rosterTable()->isVisibleTo(screen));
    screen->ShowGlobalTactics();
    EXPECT_FALSE(screen->tacticsView());
    EXPECT_TRUE(club.child<QComboBox>(QStringLiteral("ShotTargeting"))->isVisibleTo(screen));
    screen->ShowDressedList();
    EXPECT_TRUE(screen->rosterTable()->isVisibleTo(screen));
}

TEST(LineupScreen, ThePlayerMenusDealRequestsTakeTheSquadsRoads)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    // The two recorders catch requests for screens and for dialogs, so nothing is really opened
    // and the tests can compare what was asked for.
    RecordingScreenNavigator navigator;
    RecordingDialogHost host;
    CPlayer* own = club.firstOf(false, false);
    ASSERT_NE(own, nullptr);
    const QList<CPlayer*> others = club.games.world.rosterOf(club.games.world.teams.at(1));
    ASSERT_FALSE(others.isEmpty());
    PlayerContextMenu* menu = screen->contextMenu();
    // The trade offer, for another club's player, opens where the strip stays; the contract offer takes the top
    // bar's road, with the strip.
    g_SelectedPlayerId = others.first()->id;
    // The menu works on the player in g_SelectedPlayerId, so the id is set first and the menu
    // rebuilt before each action. The assertion makes sure that there is a menu for him.
    ASSERT_TRUE(menu->rebuild());
    menu->openTradeOfferSlot();
    g_SelectedPlayerId = own->id;
    ASSERT_TRUE(menu->rebuild());
    menu->RenewContractSlot();
    ASSERT_EQ(navigator.requests.size(), 2);
    // The offer's number is given when the offer is made, so it is read from the first request and
    // then used to build the expected one.
    const int offer = navigator.requests.first().item;  // the offer made for him
    EXPECT_GE(offer, 0);
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::tradeOffer(offer),
                                                        ScreenRequest::contractOffer(own->id).withStrip()}));
    // A roster move asks the window's roster-limit dialog, about the club.
    menu->PlaceOnTradeList();
    EXPECT_EQ(host.rosterLimits, (QList<QPair<int, int>>{{rostermoves::kPlaceOnTradeList, club.team->id}}));
    // The selected player is a global that the fixture does not restore, so it is cleared here.
    g_SelectedPlayerId = -1;
}

TEST(LineupScreen, RoleBoxesAskForTheRolePickerAndGoaliesShowTheirHeat)
{
    LineupClub club;
    LineupScreen* screen = club.open(1);
    ASSERT_TRUE(screen->editable());
    RoleLabel* box = nullptr;
    // A role box is found by its spot, not by its position in the group.
    for (RoleLabel* each : screen->board().roleBoxes[5])
        if (each->spot == 7)
            box = each;
    ASSERT_NE(box, nullptr);
    // The spy stores the signal's arguments as QVariant, and for that Qt must know the type under
    // the name used in the signal.
    qRegisterMetaType<USHORT>("USHORT");
    QSignalSpy picker(screen, &LineupScreen::rolePickerAsked);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(picker.count(), 1);
    // The signal does not pass on the board's group number: a box from group 5 asks with 3,
    // followed by its own spot, 7.
    EXPECT_EQ(picker.at(0).at(0).value<USHORT>(), 3);
    EXPECT_EQ(picker.at(0).at(1).value<USHORT>(), 7);
    EXPECT_TRUE(picker.at(0).at(2).toBool());

    LineupLabel* goalie = club.slot(FAMILY_GOALIE, 0);
    ASSERT_GE(goalie->m_iPlayerId, 0);
    // Changed after the screen was built, so ShowPlayer() has to redraw the slot for the new level
    // to appear. isHidden() is asked because it does not depend on whether the parents are shown.
    CPlayer::get(goalie->m_iPlayerId)->StreakCounter = 0;
    screen->ShowPlayer();
    EXPECT_EQ(goalie->toolTip(), QStringLiteral("Heat Level 0: \"Cold\""));
    EXPECT_FALSE(goalie->heatIcon(0)->isHidden());
    EXPECT_TRUE(goalie->heatIcon(1)->isHidden());
}

TEST(LineupScreen, TheTacticsBoxDescribesTheTeamsTacticsAndItsNamesAskForThePicker)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    ASSERT_TRUE(screen->editable());
    ASSERT_NE(club.team->defenceTactic, nullptr);
    screen->ShowTactics();
    auto* offence = club.child<BasicButtonLabel>(QStringLiteral("TacticName"));
    auto* defence = club.child<BasicButtonLabel>(QStringLiteral("TacticNameDef"));
    auto* powerPlay = club.child<BasicButtonLabel>(QStringLiteral("TacticNamePP"));
    ASSERT_TRUE(offence && defence && powerPlay);
    EXPECT_TRUE(offence->parentWidget() && screen->tacticPanes()->isAncestorOf(offence));
    // An unnamed tactic is shown as a dash, so the expected text has to follow the same rule.
    const auto shown = [](const QString& value) { return value.isEmpty() ? QStringLiteral("-") : value; };
    EXPECT_EQ(defence->text(), shown(club.team->defenceTactic->name));
    EXPECT_EQ(club.child<QLabel>(QStringLiteral("Forechecking"))->text(),
              tacticStyleText(3, club.team->defenceTactic->forechecking));
    // On the even-strength page only the names of that page's tactics show; the power play's label
    // exists but is hidden.
    EXPECT_TRUE(defence->isVisibleTo(screen->tacticPanes()));
    EXPECT_FALSE(powerPlay->isVisibleTo(screen->tacticPanes()));

    qRegisterMetaType<USHORT>("USHORT");
    QSignalSpy picker(screen, &LineupScreen::tacticPickerAsked);
    // Defence is clicked before offence, so the numbers 1 and 0 can only come from the label
    // clicked and not from the order of the clicks.
    QTest::mouseClick(defence, Qt::LeftButton);
    QTest::mouseClick(offence, Qt::LeftButton);
    ASSERT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.at(0).at(0).value<USHORT>(), 1);
    EXPECT_EQ(picker.at(1).at(0).value<USHORT>(), 0);
    // The power-play page shows its own tactic and asks for its type.
    screen->setPage(1);
    // The page change alone is not relied on to refresh the box: updateScreen() fills it for the
    // new page before the check.
    screen->updateScreen();
    EXPECT_TRUE(powerPlay->isVisibleTo(screen->tacticPanes()));
    QTest::mouseClick(powerPlay, Qt::LeftButton);
    ASSERT_EQ(picker.count(), 3);
    EXPECT_EQ(picker.at(2).at(0).value<USHORT>(), 2);
    // The 4-on-4 page has no tactic to pick.
    screen->setPage(3);
    screen->updateScreen();
    QTest::mouseClick(offence, Qt::LeftButton);
    // The click still reaches the label, but on this page it must not ask for anything, so the
    // count stays at 3.
    EXPECT_EQ(picker.count(), 3);
}

TEST(LineupScreen, AnotherClubsTacticNamesOpenNoPicker)
{
    LineupClub club;
    // The manager stays with the first club while the screen is pointed at the second, so it opens
    // without the right to edit.
    g_CurrentTeam = club.games.world.teams.at(1)->id;
    LineupScreen* screen = club.open(0);
    ASSERT_FALSE(screen->editable());
    QSignalSpy picker(screen, &LineupScreen::tacticPickerAsked);
    QTest::mouseClick(club.child<BasicButtonLabel>(QStringLiteral("TacticName")), Qt::LeftButton);
    EXPECT_EQ(picker.count(), 0);
}

TEST(LineupScreen, RoleBoxesShowTheRoleAndTheUsersRatingAndSelectRoleWithoutOne)
{
    LineupClub club;
    // The test uses role 6, so the list needs at least seven entries.
    ASSERT_GT(g_PlayerRoleList.size(), 6);
    club.team->lines.lists[TeamLineSet::ForwardOffensiveRoles][1] = 6;
    club.team->lines.lists[TeamLineSet::ForwardOffensiveRoles][2] = -1;
    LineupScreen* screen = club.open(0);
    RoleLabel* rated = nullptr;
    RoleLabel* empty = nullptr;
    for (RoleLabel* each : screen->board().roleBoxes[0]) {
        if (each->spot == 1)
            rated = each;
        if (each->spot == 2)
            empty = each;
    }
    ASSERT_TRUE(rated && empty);
    CPlayer* centre = teamSlotPlayer(*club.team, FAMILY_OFFENSE_LINE, 1);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(rated->nameLabel()->toolTip(), g_PlayerRoleList.at(6)->name);
    // The expected text comes from the same rating function with a cap of 5, so the check is that
    // the box passes the right player, role, position and tactic.
    EXPECT_EQ(rated->ratingLabel()->text(),
              roleRatingText(centre, 6, POSITION_CENTRE, club.team->offenceTactic, roleRatingLeague(), 5));
    EXPECT_EQ(rated->ratingLabel()->objectName(), QStringLiteral("normal"));
    // Before a game no strip shows.
    EXPECT_TRUE(rated->majorStrip()->isHidden() && rated->minorStrip()->isHidden());
    EXPECT_EQ(empty->nameLabel()->text(), QStringLiteral("Select Role"));
    EXPECT_EQ(empty->ratingLabel()->text(), QStringLiteral("-"));
    // The label's object name changes with its content: "none" without a role and "normal" with a
    // rating.
    EXPECT_EQ(empty->ratingLabel()->objectName(), QStringLiteral("none"));
    // The longer placeholder text must not push the name label past the right edge of its box.
    EXPECT_LE(empty->nameLabel()->geometry().right(), empty->width());
    // The form without a cap caps at 5.
    rated->SetRole(centre, 6, club.team, nullptr, 0, false, POSITION_CENTRE);
    EXPECT_EQ(rated->ratingLabel()->text(),
              roleRatingText(centre, 6, POSITION_CENTRE, club.team->offenceTactic, roleRatingLeague(), 5));
}

// What the lines leave open for a game shows under the board, naming the place and the player, until it is set;
// the pictures at both window sizes are kept.
TEST(LineupScreen, WhatTheLinesLeaveOpenShowsUnderTheBoardUntilItIsSet)
{
    LineupClub club;
    // The starting point has to be a complete lineup, otherwise the hidden label below would prove
    // nothing.
    ASSERT_TRUE(club.team->IsLineupComplete());
    LineupScreen* screen = club.open(0, 1920, 1080);
    auto* faults = club.child<QLabel>(QStringLiteral("_LineupFaults"));
    ASSERT_TRUE(faults);
    EXPECT_TRUE(faults->isHidden()) << "complete lines: nothing to say";

    CPlayer* centre = teamSlotPlayer(*club.team, FAMILY_OFFENSE_LINE, 1);
    ASSERT_NE(centre, nullptr);
    // Kept so that the role can be put back at the end, when only the empty place should still be
    // reported.
    const int32_t role = club.team->lines.lists[TeamLineSet::ForwardOffensiveRoles][1];
    club.team->lines.lists[TeamLineSet::ForwardOffensiveRoles][1] = -1;
    club.team->RemoveFromLines(teamSlotPlayer(*club.team, FAMILY_OFFENSE_LINE, 8)->id);
    // Each pass opens a new screen, which destroys the label of the one before, so both pointers
    // are fetched again inside the loop.
    for (const QSize size : {QSize(1920, 1080), QSize(1440, 900)}) {
        screen = club.open(0, size.width(), size.height());
        faults = club.child<QLabel>(QStringLiteral("_LineupFaults"));
        ASSERT_TRUE(faults);
        EXPECT_FALSE(faults->isHidden());
        EXPECT_TRUE(faults->text().contains(centre->GetFullName() + QStringLiteral(" (Forward line 1 C) has no offensive role")))
            << faults->text().toStdString();
        EXPECT_TRUE(faults->text().contains(QStringLiteral("Forward line 3 has an empty place")))
            << faults->text().toStdString();
        // Below the board's panels, inside the screen.
        EXPECT_GE(faults->geometry().top(), 530);
        EXPECT_LE(faults->geometry().bottom(), screen->height());
        // The host is shown so that the saved picture has its final layout. The size is part of
        // the file name, so the two pictures do not overwrite each other.
        club.host->show();
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/lines_editor_open_places_%1x%2.png").arg(size.width()).arg(size.height());
        EXPECT_TRUE(club.host->grab().save(path)) << path.toStdString();
    }
    // The role set again: the open place alone is told.
    club.team->lines.lists[TeamLineSet::ForwardOffensiveRoles][1] = role;
    // This is still the screen of the last pass, so the pointer to its label is valid and a
    // refresh is enough.
    screen->updateScreen();
    EXPECT_FALSE(faults->text().contains(QStringLiteral("has no offensive role")));
    EXPECT_TRUE(faults->text().contains(QStringLiteral("Forward line 3 has an empty place")));
}

TEST(LineupScreen, TheAssistantNeedsAnAssistantCoachAndThenBuildsTheLines)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    // With the lines emptied, a filled slot afterwards can only come from the assistant.
    club.team->ClearLines();
    RecordingDialogHost host;
    const QList<MessageRequest>& messages = host.messages;
    screen->AskAssistantSlot();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).title, QStringLiteral("Attention!"));
    EXPECT_EQ(messages.at(0).text, QStringLiteral("No Assistant Coach available!"));
    // Without an assistant coach the request ends at the message and the lines stay empty.
    EXPECT_EQ(club.entry(FAMILY_OFFENSE_LINE, 0), -1);

    CPersonal assistant;
    assistant.teamId = club.team->id;
    assistant.job = JOB_ASSISTANT_COACH;
    // The list holds a pointer to a local object, so he must be removed again before the test
    // ends. No ASSERT stands between the two lines, so the removal is reached.
    g_PersonalList.append(&assistant);
    screen->AskAssistantSlot();
    // The count is still 1, so the second request brought no message. The board is checked as well
    // as the store, since the screen has to redraw after the build.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_GE(club.entry(FAMILY_OFFENSE_LINE, 0), 0);
    EXPECT_EQ(club.slot(FAMILY_OFFENSE_LINE, 0)->m_iPlayerId, club.entry(FAMILY_OFFENSE_LINE, 0));
    g_PersonalList.removeAll(&assistant);
}

// The dressed list's mouse as the user moves it: a click on a name opens the profile; a press dragged away from
// the row is a drag, never a click, so it opens nothing; a drag begun on a player who is not dressed is answered
// with the way to dress him.
TEST(LineupScreen, APressDraggedFromANameOpensNoProfileAndAnUndressedPlayerIsExplained)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    PlayerTable* table = screen->rosterTable();
    ASSERT_TRUE(table->dragEnabled());
    // The rows carry the player's id in this column, and that is the way back from a row to its
    // player.
    const int idColumn = kLineupPoolIdColumn;
    QTreeWidgetItem* undressedRow = nullptr;
    QTreeWidgetItem* dressedRow = nullptr;
    CPlayer* undressed = nullptr;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = table->topLevelItem(i);
        CPlayer* player = CPlayer::get(row->data(idColumn, Qt::DisplayRole).toInt());
        if (player && !player->Dressed && !undressedRow) {
            undressedRow = row;
            undressed = player;
        }
        if (player && player->Dressed && !dressedRow)
            dressedRow = row;
    }
    if (!undressedRow) {
        // Every player is dressed: scratch one, as the user does, and show the list again.
        undressed = CPlayer::get(dressedRow->data(idColumn, Qt::DisplayRole).toInt());
        // Clearing the flag by hand makes sure that there is an undressed player, whatever the
        // fixture dressed.
        undressed->Dressed = false;
        screen->updateScreen();
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->data(idColumn, Qt::DisplayRole).toInt() == undressed->id)
                undressedRow = table->topLevelItem(i);
        // The refresh may have rebuilt the rows, so neither old row pointer is used again. Any row
        // but the undressed one will do: the first, or the second when the first is his.
        dressedRow = table->topLevelItem(undressedRow == table->topLevelItem(0) ? 1 : 0);
    }
    ASSERT_NE(undressedRow, nullptr);
    ASSERT_NE(dressedRow, nullptr);
    QWidget* viewport = table->viewport();
    // A point in the viewport's coordinates: 5 pixels into column 1, where the name stands, at
    // half the row's height.
    const auto nameAt = [&](QTreeWidgetItem* row) {
        return QPoint(table->columnViewportPosition(1) + 5, table->visualItemRect(row).center().y());
    };
    // Qt takes a movement for a drag only from this distance on; the extra 8 pixels put the
    // pointer clearly beyond it.
    const int far = QApplication::startDragDistance() + 8;
    RecordingScreenNavigator navigator;

    // A press on the name, pulled far away at once, and let go: no profile.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, nameAt(dressedRow));
    // A move event names no button of its own, but it must list the left one as held. Without that
    // the table would see the pointer passing over it and not a drag.
    QMouseEvent away(QEvent::MouseMove, nameAt(dressedRow) + QPoint(far, far), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &away);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, nameAt(dressedRow) + QPoint(far, far));
    // The request is built only to get its screen number, so the player id and the other arguments
    // do not matter.
    EXPECT_EQ(navigator.count(ScreenRequest::playerInfo(-1, false, 0).screen), 0) << "a drag is not a click";

    // The undressed player dragged: nothing moves, and the screen says how to dress him.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, nameAt(undressedRow));
    QMouseEvent pull(QEvent::MouseMove, nameAt(undressedRow) + QPoint(far, 0), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &pull);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, nameAt(undressedRow) + QPoint(far, 0));
    // The hint names the player, so it must come from the row where the press began.
    EXPECT_TRUE(screen->dragHint().contains(undressed->GetFullName())) << qPrintable(screen->dragHint());
    EXPECT_TRUE(screen->dragHint().contains(QStringLiteral("Dress Player")));
    EXPECT_EQ(navigator.count(ScreenRequest::playerInfo(-1, false, 0).screen), 0);

    // A plain click on a name still opens his profile.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, nameAt(dressedRow));
    // The recorder has run since before the first drag, so a count of 1 means that neither drag
    // opened a profile and this click did.
    EXPECT_EQ(navigator.count(ScreenRequest::playerInfo(-1, false, 0).screen), 1);
}

// Click and place as the user does it with the mouse: a click on a player's tick box, then a click on a slot puts
// him there; the slot shows him highlighted.
TEST(LineupScreen, ATickedPlayerClickedOntoASlotIsPlacedThere)
{
    LineupClub club;
    LineupScreen* screen = club.open(0);
    // Real clicks go to the boxes inside the table here, so the screen is shown and the pending
    // layout events are handled first. Before that the boxes may not have their final size.
    screen->show();
    QCoreApplication::processEvents();
    const int32_t before = club.entry(FAMILY_OFFENSE_LINE, 0);
    // The present holder of the slot is excluded, otherwise the check at the end would hold
    // without any placing.
    const CPlayer* forward = club.firstOf(false, false, {before});
    ASSERT_NE(forward, nullptr);
    QCheckBox* box = club.tickBox(forward->id);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(screen->highlightedPlayer(), forward->id);
    LineupLabel* target = club.slot(FAMILY_OFFENSE_LINE, 0);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    EXPECT_EQ(club.entry(FAMILY_OFFENSE_LINE, 0), forward->id);
    EXPECT_EQ(target->text(), forward->GetShortName());
    EXPECT_TRUE(target->styleSheet().contains(QStringLiteral("#3333FF")));
}

// In the skin, a dressed player's tick box stands clear of the table's left edge inside its narrow column, with a
// border dark enough to see on both row colours (it stood at the edge, its left side cut, its light border lost on
// the grey rows).
TEST(LineupScreen, TheTickBoxesStandInsideTheirColumnWithABorderThatShows)
{
    // Declared outside the inner block, so the settings are put back only after the club and its
    // screen are gone.
    rkv_test::ScopedSettings settings;  // the skin's templates go into the settings
    ASSERT_TRUE(rkv_test::installBuiltSkin());
    {
        LineupClub club;
        LineupScreen* screen = club.open(0);
        screen->show();
        QCoreApplication::processEvents();
        PlayerTable* table = screen->rosterTable();
        ASSERT_NE(table, nullptr);
        // The box must fit into this width, which the skin and the table have settled by the time
        // the events are handled.
        const int column = table->columnWidth(0);
        int boxes = 0;
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            // A row without a box gives nullptr and is passed over; the count after the loop makes
            // sure that enough rows were measured.
            auto* box = qobject_cast<QCheckBox*>(table->itemWidget(table->topLevelItem(i), 0));
            if (!box)
                continue;
            SCOPED_TRACE(i);
            ++boxes;
            QStyleOptionButton option;
            // The style needs the box's size and state to work out where the indicator is drawn.
            // The rectangle comes back in the box's own coordinates, so box->x() is added before
            // it is compared with the column.
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            EXPECT_GE(indicator.left(), 3) << "clear of the table's edge";
            EXPECT_LE(box->x() + indicator.right(), column - 2) << "inside its column";
            EXPECT_GE(indicator.width(), 10);
            const QImage look = box->grab().toImage();
            // Samples one pixel of the left border at half height. The sum of the three channels
            // runs from 0 to 765: a mid grey of 128 gives 384 and passes, a light grey of 160
            // gives 480 and fails.
            const QColor edge = look.pixelColor(indicator.left(), indicator.center().y());
            EXPECT_LT(edge.red() + edge.green() + edge.blue(), 400) << "a border that shows on a light row";
        }
        EXPECT_GT(boxes, 10) << "every dressed player has his box";
    }
    // The style sheet belongs to the whole application, so it is cleared once the screen is gone,
    // or later tests would run in the skin.
    qApp->setStyleSheet(QString());
}
