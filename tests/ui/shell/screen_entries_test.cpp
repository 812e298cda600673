// The screens' entries: every screen a family registers opens from a request alone and is shown for the request's
// subject, a screen built for a subject shows it whatever the window has selected, and a screen whose entry brings
// its own row opens, and comes back through the history, without the shell or the screen table naming it.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_table.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "app/shell/screen_entries.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/screens/lines/lineup_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

class ScreenEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        resetScreenHistory();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    CTeam* club(int i) const { return game->world->teams.at(i); }

    rkv_test::ConnectionGuard guard;
    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
};

// A page of its own that no family of the program has: what a new screen brings.
class EntryProbeScreen : public ScreenBase
{
public:
    explicit EntryProbeScreen(QWidget* parent) : ScreenBase(parent, kProbeId) {}
    void saveHistoryState() override { pushScreenHistory({subjectClub()}, kProbeId); }
    void updateScreen() override { ++refreshes; }

    // An id past every screen of the program's: a new screen needs no bound raised.
    static constexpr ScreenId kProbeId = ScreenId(120);
    int refreshes = 0;
};

void openProbe(ScreenHost* shell, const ScreenRequest& request)
{
    ScreenOpening opening;
    opening.id = EntryProbeScreen::kProbeId;
    opening.hist = request.history;
    opening.build = [shell]() { return new EntryProbeScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry&) { return new EntryProbeScreen(shell->widget()); };
    shell->openScreen(opening);
}

ScreenTableRow probeRow()
{
    ScreenTableRow row;
    row.id = EntryProbeScreen::kProbeId;
    row.screen = "EntryProbeScreen";
    row.same = SameScreenAction::Refresh;
    row.topBar = TopBarKind::Team;
    row.refresh = BuildRefresh::AfterShow;
    row.historyRoad = HistoryRoad::AsIs;
    return row;
}

bool matchDayPageOfScreenEntries(ScreenId id)
{
    switch (id) {
    case ScreenId::GameLineup:
    case ScreenId::GamePreview:
    case ScreenId::Game:
    case ScreenId::GameFinal:
    case ScreenId::GameStats:
    case ScreenId::GameReport:
        return true;
    default:
        return false;
    }
}

}  // namespace

TEST_F(ScreenEntriesTest, EveryRegisteredScreenOpensFromItsRequestForTheRequestsSubject)
{
    // The subject is another club than the manager's, one of its players and its league; the test writes no
    // selection of its own, the navigator makes the request's subject the selection.
    game->world->generateRosters();
    CTeam* other = club(2);
    const int league = other->GetLeagueId();
    const QList<CPlayer*> roster = game->world->rosterOf(other);
    ASSERT_FALSE(roster.isEmpty());
    const int player = roster.first()->id;
    ASSERT_NE(g_CurrentTeam, other->id);

    int registered = 0;
    QStringList notOpened;
    for (const ScreenId id : kScreenIds) {
        const ScreenTableRow* row = screenTableRow(id);
        ASSERT_NE(row, nullptr) << "no family registered screen " << screenNumber(id);
        if (!screenEntry(id))
            continue;  // a screen of a road of its own (the start menu, the live game's panel)
        ++registered;
        // The match day's pages are built over a game being played, which this world has not: their own tests
        // (MatchDayFlow) open each of them from its request. The shell's own two (the home screen, the simulation)
        // show the manager's club and the days played, and have tests of their own.
        if (matchDayPageOfScreenEntries(id) || id == ScreenId::Home || id == ScreenId::Sim)
            continue;
        base->openScreen(ScreenRequest::byId(id).ofLeague(league).ofClub(other->id).ofPlayer(player));
        settle();
        ScreenBase* shown = base->currentScreen();
        if (!shown || shown->screenId() != id) {
            notOpened << QString::fromLatin1(row->screen);
            continue;
        }
        EXPECT_EQ(shown->subjectClub(), other->id) << row->screen;
        EXPECT_EQ(int(shown->subjectLeague()), league) << row->screen;
        EXPECT_EQ(shown->subjectPlayer(), player) << row->screen;
    }
    // Every screen but the two that open by roads of their own has an opener.
    EXPECT_EQ(registered, int(std::size(kScreenIds)) - 2);
    EXPECT_TRUE(notOpened.isEmpty()) << notOpened.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ScreenEntriesTest, AScreenBuiltForASubjectShowsItWhateverIsSelected)
{
    g_CurrentTeam = club(0)->id;
    ScreenSubject subject = ScreenSubject::selection();
    subject.club = club(3)->id;
    TeamHomeScreen* home = nullptr;
    LineupScreen* lines = nullptr;
    {
        const ScreenBuild build(subject);
        home = new TeamHomeScreen(base);
        lines = new LineupScreen(base, 0);
    }
    EXPECT_EQ(home->team(), club(3));
    EXPECT_EQ(home->subjectClub(), club(3)->id);
    EXPECT_EQ(lines->subjectClub(), club(3)->id);
    EXPECT_EQ(g_CurrentTeam, club(0)->id) << "building a screen selects nothing";

    // Refreshed, it keeps showing its own club; the shell hands it another one with retarget.
    home->updateScreen();
    EXPECT_EQ(home->team(), club(3));
    subject.club = club(1)->id;
    home->retarget(subject);
    home->updateScreen();
    EXPECT_EQ(home->team(), club(1));
    delete home;
    delete lines;

    // Built outside any build scope (as a screen of its own road is), a screen takes the selection.
    auto* plain = new TeamHomeScreen(base);
    EXPECT_EQ(plain->team(), club(0));
    delete plain;
}

TEST_F(ScreenEntriesTest, AScreenWhoseEntryBringsItsRowOpensAndComesBackThroughTheHistory)
{
    ASSERT_EQ(screenTableRow(EntryProbeScreen::kProbeId), nullptr);
    ASSERT_FALSE(base->canOpen(EntryProbeScreen::kProbeId));
    const ScreenEntries entries{{&openProbe, probeRow()}};
    ASSERT_NE(screenTableRow(EntryProbeScreen::kProbeId), nullptr);
    EXPECT_TRUE(base->canOpen(EntryProbeScreen::kProbeId));

    base->openScreen(ScreenRequest::byId(EntryProbeScreen::kProbeId).ofClub(club(1)->id));
    settle();
    auto* probe = dynamic_cast<EntryProbeScreen*>(base->currentScreen());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->subjectClub(), club(1)->id);
    EXPECT_EQ(probe->refreshes, 1);  // the row's refresh after the show
    // Asked for again on view: the row's same-screen refresh.
    base->openScreen(ScreenRequest::byId(EntryProbeScreen::kProbeId));
    EXPECT_EQ(probe->refreshes, 2);

    // Left for the roster and back: the history slot's request brings it back for its club.
    base->openScreen(ScreenRequest::roster().ofClub(club(0)->id));
    settle();
    ASSERT_GE(g_HistoryCount, 1);
    EXPECT_EQ(g_ScreenHistory.at(g_HistoryCount - 1).screenId, EntryProbeScreen::kProbeId);
    const ScreenRequest back = historyReplayRequest(g_ScreenHistory.at(g_HistoryCount - 1));
    EXPECT_EQ(back.screen, EntryProbeScreen::kProbeId);
    EXPECT_TRUE(back.history);
    EXPECT_EQ(back.club, club(1)->id);
}
