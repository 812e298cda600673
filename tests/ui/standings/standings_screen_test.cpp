// The standings in the running program: its roads in, rows, marks, clicks, history, brackets and pictures on X.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/standings/standings_screen.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "support/fixture_world.h"
#include "support/screen_requests.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QtAlgorithms>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The result is 90 by 90 with a transparent margin. The pen is 7 wide and centred on the outline,
// so the ring reaches 3.5 pixels beyond the ellipse's box, from 1.5 to 88.5, and still fits the
// image.
QImage logoIn(const QColor& fill, const QColor& ring)
{
    QImage image(90, 90, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the painting or the
    // corners outside the circle would show rubbish.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(ring, 7));
    painter.drawEllipse(5, 5, 80, 80);
    return image;
}

// A gold cup on its plinth: the game's generic playoff trophy.
void writeTrophy(const QString& folder)
{
    // mkpath makes every missing parent as well and succeeds when the folder is already there, so
    // a second game in the same folder simply writes the picture again.
    QDir().mkpath(folder);
    QImage image(300, 324, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(212, 175, 55));
    painter.drawEllipse(90, 40, 120, 120);
    // The stem starts at 150, ten pixels inside the cup that ends at 160, and runs to 220 where
    // the plinth begins, so the three shapes join without a gap.
    painter.drawRect(138, 150, 24, 70);
    painter.setBrush(QColor(120, 84, 40));
    painter.drawRect(100, 220, 100, 40);
    image.save(QDir(folder).filePath(QStringLiteral("po_trophy.png")));
}

// The fixture league with eight clubs in two conferences of two divisions each, a season under way, clubs in their
// colours and the manager at club 5 ("Central" division). Tournaments are added by the tests.
class StandingsGame
{
public:
    // Opens the game through its first member, then fills in the league's names, rules and clubs,
    // and refreshes the top bar last. The number of clubs has to be at least four, since a quarter
    // of it serves as a divisor below, and a multiple of four for four equal divisions.
    explicit StandingsGame(rkv_test::ShellFixture& fx, int clubs = 8) : game(fx, clubs)
    {
        world = game.world.get();
        CLeague* league = world->league;
        league->SetConferenceName(0, QStringLiteral("Coastal"));
        league->SetConferenceName(1, QStringLiteral("Inland"));
        // Division slots go by conference, four to each: 0 and 1 belong to the first conference, 4
        // and 5 to the second. The clubs' division indexes below are worked out to match, and the
        // slots between stay without a club.
        league->SetDivisionName(0, QStringLiteral("Harbour"));
        league->SetDivisionName(1, QStringLiteral("Ridge"));
        league->SetDivisionName(4, QStringLiteral("Central"));
        league->SetDivisionName(5, QStringLiteral("Lakes"));
        LeagueRules* rules = world->rules;
        // These values must agree with the points formula in the loop below, which gives two
        // points for each kind of win and one for a loss in overtime or shoot-out.
        rules->PointsWin = 2;
        rules->PointsWinOvertime = 2;
        rules->PointsWinPenaltys = 2;
        rules->PointsLossOvertime = 1;
        rules->PointsLossPenaltys = 1;
        // Level games go to a shoot-out after the overtime, as a point for each loss after regulation has it.
        rules->OvertimeDraw = false;
        rules->PenaltyShots = 3;
        // With eight clubs this puts the relegation line under the sixth, which the league table's
        // test looks for.
        rules->RelegationTeams = 2;
        const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},   {QColor(0, 104, 71), Qt::white},
                                     {QColor(120, 0, 30), QColor(240, 180, 0)},  {QColor(20, 20, 20), QColor(250, 70, 22)},
                                     {QColor(0, 83, 155), QColor(255, 184, 28)}, {QColor(111, 38, 61), QColor(35, 97, 146)},
                                     {QColor(4, 30, 66), QColor(162, 170, 173)}, {QColor(206, 17, 38), Qt::black}};
        for (int i = 0; i < world->teams.size(); ++i) {
            CTeam* team = world->teams.at(i);
            team->active = true;
            // Half the clubs in each conference, half of a conference in each of its two divisions.
            const int conferenceSize = clubs / 2;
            team->conferenceIndex = i / conferenceSize;
            // With eight clubs a conference has four and a division two: club 5 gets conference 5
            // / 4 = 1 and division 4 + (5 % 4) / 2 = 4, club 6 gets 4 + 2 / 2 = 5. With 32 clubs a
            // division has eight, so club 20 is in division 4 + 4 / 8 = 4.
            team->divisionIndex = team->conferenceIndex * 4 + (i % conferenceSize) / (conferenceSize / 2);
            team->primaryColour = colours[i % 8][0];
            team->secondaryColour = colours[i % 8][1];
            team->textColour = QColor(Qt::white);
            team->logo = std::make_unique<QImage>(logoIn(colours[i % 8][0], colours[i % 8][1]));
            const int k = i % 8;  // the eight records repeat over a larger league
            TeamStatLine& s = team->currentStatLine;
            // Regulation games add up to 32 and overtime games to 3 for each club, and odd k adds
            // two shoot-outs, so a club has played 35 or 37 games. For k = 5 that is 14 + 2 + 1
            // wins and 18 + 1 + 1 losses.
            s.regulationWins = uint16_t(24 - 2 * k);
            s.overtimeWins = uint16_t(k % 3);
            s.shootoutWins = uint16_t(k % 2);
            s.regulationLosses = uint16_t(8 + 2 * k);
            s.overtimeLosses = uint16_t(3 - k % 3);
            s.shootoutLosses = uint16_t(k % 2);
            // The points for k = 0 to 7 come to 51, 51, 45, 42, 36, 36, 27 and 27. Three pairs are
            // level, so their order in a table cannot come from points alone; changing a record
            // above can change the rows the tests expect.
            s.points = uint16_t(2 * (s.regulationWins + s.overtimeWins + s.shootoutWins) + s.overtimeLosses +
                                s.shootoutLosses);
            s.statCounters[TeamCounter::Goals] = uint16_t(140 - 6 * k);
            s.statCounters[TeamCounter::GoalsAgainst] = uint16_t(100 + 4 * k);
            // The home shares stay within the totals over the whole range of k: ten wins give
            // seven at home, eight losses give three. What is left for the away record is
            // therefore never negative, which would wrap round in unsigned numbers.
            s.homeRegulationWins = uint16_t(s.regulationWins / 2 + 2);
            s.homeRegulationLosses = uint16_t(s.regulationLosses / 2 - 1);
            s.homeOvertimeLosses = uint16_t(s.overtimeLosses / 2);
        }
        // The manager's club and the current team are different clubs on purpose of the checks:
        // the marked row follows the manager, while a click on a row is seen by the change of
        // g_CurrentTeam.
        game.manager->teamId = world->teams.at(5)->GetId();
        g_CurrentLeagueId = uint16_t(league->m_iId);
        g_CurrentTeam = world->teams.at(0)->GetId();
        // The picture goes into the open game's own graphics folder, where the playoffs page finds
        // the po_trophy.png that its test looks for in the icon's style sheet.
        writeTrophy(QDir(baseFolder(DUDA_SAVEDGAMES))
                        .filePath(g_DATABASE->m_sGameFolder + QStringLiteral("/graphics/trophy_pics")));
        // The bar is set up after the manager's club and the current league, so that it is
        // refreshed with those values in place.
        game.bar->SetUpperArea();
        game.bar->UpdateUpperArea();
    }
    ~StandingsGame()
    {
        // The body runs before the members are destroyed, so the world is still there while the
        // tournaments and national teams go. qDeleteAll leaves the dead pointers in a list, hence
        // the clear after each; these lists are global and the next test starts with them.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
        g_CurrentTournamentIndex = -1;
    }

    // The league's playoffs of eight clubs: quarter-finals played, the semi-finals decided and the final under way.
    CTournament* addPlayoffs()
    {
        // A round's number counts down to the final: m_lRound2 holds four series, m_lRound1 two
        // and m_lRound0 one. The series formats are indexed the other way, so round r has format 3
        // - r, and a start in round 2 leaves format 0 unset.
        CTournament* t = addTournament(26, 2, world->league->m_iId);
        t->m_sName = QStringLiteral("Fixture Cup Playoffs 2020");
        t->m_iSeriesFormat[1] = 4;  // quarter-finals
        t->m_iSeriesFormat[2] = 4;  // semi-finals
        t->m_iSeriesFormat[3] = 4;  // final
        // Each row reads club, its wins, opponent, its wins. {1, 2, 6, 4} is club 6 beating club 1
        // by four to two, so the winners are 0, 3, 6 and 2, and they are the clubs paired in the
        // semi-finals below.
        const int quarter[][4] = {{0, 4, 7, 1}, {3, 4, 4, 3}, {1, 2, 6, 4}, {2, 4, 5, 0}};
        for (const auto& q : quarter)
            t->m_lRound2.append(series(q[0], q[1], q[2], q[3]));
        t->m_lRound1.append(series(0, 4, 3, 2));
        t->m_lRound1.append(series(6, 3, 2, 4));
        // Neither club has the four wins the format asks for, so the final counts as still being
        // played.
        t->m_lRound0.append(series(0, 2, 2, 1));
        return t;
    }

    // The league's playoffs of sixteen clubs, eight of each conference, in the two conferences' brackets: every
    // round a best of seven, the first round played out, the conference semi-finals decided, the conference finals
    // under way and no final yet.
    CTournament* addTwoConferencePlayoffs()
    {
        // This bracket starts one round earlier than addPlayoffs, in round 3 with eight series, so
        // all four formats are in use. It needs a game of sixteen clubs, as it names clubs up to
        // 15.
        CTournament* t = addTournament(0, 3, world->league->m_iId);
        t->m_sName = QStringLiteral("Fixture Cup Playoffs 2020");
        for (int i = 0; i < 4; ++i)
            t->m_iSeriesFormat[i] = 4;
        // Clubs 0 to 7 form one conference and 8 to 15 the other when the game has sixteen, so no
        // pair here crosses over. The winners 0, 1, 5, 3 and 8, 14, 10, 11 are the clubs of the
        // second round.
        const int first[][4] = {{0, 4, 7, 3}, {1, 4, 6, 2}, {2, 3, 5, 4}, {3, 4, 4, 1},
                                {8, 4, 15, 0}, {9, 2, 14, 4}, {10, 4, 13, 3}, {11, 4, 12, 2}};
        for (const auto& q : first)
            t->m_lRound3.append(series(q[0], q[1], q[2], q[3]));
        const int second[][4] = {{0, 4, 3, 1}, {1, 3, 5, 4}, {8, 4, 11, 3}, {14, 2, 10, 4}};
        for (const auto& q : second)
            t->m_lRound2.append(series(q[0], q[1], q[2], q[3]));
        // Nobody has four wins yet in either series, and m_lRound0 stays empty: the final has no
        // clubs to name.
        t->m_lRound1.append(series(0, 2, 5, 1));
        t->m_lRound1.append(series(8, 0, 10, 3));
        return t;
    }

    // Appends a tournament that began ten days ago and hands it to g_TournamentList, which owns it
    // until the destructor of this class deletes it. Callers may change the returned object
    // afterwards, as the national teams' test does with the start date.
    CTournament* addTournament(int32_t type, uint16_t firstRound, int32_t leagueId)
    {
        auto* t = new CTournament;
        // The id is the size before the append and so equals the place in the list;
        // g_CurrentTournamentIndex is set from it. Appending has to follow at once, or two
        // tournaments would share an id.
        t->m_iId = g_TournamentList.size();
        t->m_iKey = 900 + t->m_iId;
        t->m_iType = type;
        t->m_iFirstRound = firstRound;
        // The current round stays the first one even when a caller fills in later rounds.
        t->m_iCurrentRound = firstRound;
        t->m_iLeagueId = leagueId;
        t->m_dateStart = g_WorldState->current_date.addDays(-10);
        g_TournamentList.append(t);
        return t;
    }

    // Builds a series from two positions in the world's list of clubs, which must exist, as at()
    // does not accept an index past the end. The series points at the clubs without owning them;
    // the narrowing to eight bits is harmless for the counts up to four used here.
    TournamentSeries series(int a, int winsA, int b, int winsB) const
    {
        TournamentSeries s;
        s.m_pTeam1 = world->teams.at(a);
        s.m_pTeam2 = world->teams.at(b);
        s.m_iWins1 = uint8_t(winsA);
        s.m_iWins2 = uint8_t(winsB);
        return s;
    }

    // The game owns the world and the pointer below is a shortcut into it, good for as long as
    // this member lives.
    rkv_test::OpenGame game;
    rkv_test::FixtureWorld* world = nullptr;
};

// Each test gets a freshly opened game of eight clubs and the helpers to look at the standings in
// it. The helpers search for the widgets anew at each call and keep no pointers, since a request
// may replace the screen or rebuild its rows.
class StandingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game is opened on the shell fixture, which has to exist first; screen area and top
        // bar are then borrowed from the game.
        g = std::make_unique<StandingsGame>(fx);
        base = g->game.base;
        bar = g->game.bar;
        // A failure here ends SetUp and skips the test's body, but TearDown still runs, which is
        // why that checks base before it uses it.
        ASSERT_TRUE(base && bar);
        base->closeDialog();
        // The history is emptied last, so that entries found by a test come from what the test
        // itself did.
        resetScreenHistory();
    }
    void TearDown() override
    {
        // The order matters: the screen is closed and really deleted while the world it shows is
        // still there, then the history goes, as a standings screen writes its state there when it
        // is deleted, and the game goes last.
        if (base) {
            base->closeCurrentScreen();
            // Closing leaves the deletion to the event loop, which does not run between tests, so
            // the pending deletions are carried out by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        clearScreenHistory();
        g.reset();
    }

    // Null when another kind of screen is on view; tests use this to tell that the standings have
    // been left.
    StandingsScreen* screen() const { return qobject_cast<StandingsScreen*>(base->currentScreen()); }
    // Null without a standings screen. The helpers below that read rows go through this unchecked,
    // so a test asserts the screen before it calls them.
    Table* table() const { return screen() ? screen()->findChild<Table*>(QStringLiteral("alternate_row_color")) : nullptr; }
    // Finds a tab of the strip by its object name. There is a strip to search only when the top
    // bar carries one, so the tests that click tabs open the page with withStrip().
    QPushButton* tab(const char* name) const
    {
        return bar->subMenuStrip ? bar->subMenuStrip->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }
    // The header texts of a row: the labels the header rows carry in their cells.
    QString headerText(QTreeWidgetItem* item, int column) const
    {
        // A header cell is a widget laid over the item, so the item's own text would not give the
        // caption. A cell without a label gives an empty string.
        auto* label = qobject_cast<QLabel*>(table()->itemWidget(item, column));
        return label ? label->text() : QString();
    }
    // Collects the group titles from top to bottom. A header row is known by -1 in the team id
    // column, and its title sits in column 2, the column that holds the names in the clubs' rows.
    QStringList headerTitles() const
    {
        QStringList titles;
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (table()->topLevelItem(i)->text(kStandingsTeamIdColumn) == QLatin1String("-1"))
                titles << headerText(table()->topLevelItem(i), 2);
        return titles;
    }
    // Goes by the id alone and returns the first match, or null. A national team can carry the
    // same number as a club, so on a tournament's page a row is better found by its name.
    QTreeWidgetItem* rowOf(const CTeam* team) const
    {
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            if (table()->topLevelItem(i)->text(kStandingsTeamIdColumn) == QString::number(team->GetId()))
                return table()->topLevelItem(i);
        return nullptr;
    }
    void click(QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton) const
    {
        // An item view takes its mouse events in the viewport, and visualItemRect gives its
        // rectangle in the viewport's coordinates. The row must not be null or hidden, since a
        // hidden one has an empty rectangle.
        QTest::mouseClick(table()->viewport(), button, {}, table()->visualItemRect(item).center());
    }
    // Names the series boxes on view in a bracket; a missing or hidden bracket gives an empty
    // list. isVisibleTo asks whether a box would show if the screen did, so the answer does not
    // depend on the window being shown. Sorting makes the result independent of the order of the
    // children.
    QStringList visibleBoxes(const char* container) const
    {
        QStringList names;
        auto* box = screen()->findChild<QWidget*>(QLatin1String(container));
        if (!box || !box->isVisibleTo(screen()))
            return names;
        for (PlayoffStandartLabel* label : box->findChildren<PlayoffStandartLabel*>())
            if (label->isVisibleTo(screen()))
                names << label->objectName();
        names.sort();
        return names;
    }

    // Declared before the game that is built on it, so it is also destroyed after it. The two
    // plain pointers below belong to the game's window and are not deleted here.
    rkv_test::ShellFixture fx;
    std::unique_ptr<StandingsGame> g;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
};

}  // namespace

TEST_F(StandingsScreenTest, TheStripOpensTheDivisionsAndEachTabItsPage)
{
    // Page 0 is the divisions, which the mode check below confirms.
    openScreen(ScreenRequest::standings(0).withStrip());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsDivision);
    EXPECT_EQ(screen()->objectName(), QStringLiteral("HomeScreen"));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isVisibleTo(screen()));
    // Four division headers and eight clubs, each a row of its own.
    EXPECT_EQ(table()->topLevelItemCount(), 4 + 8);
    EXPECT_EQ(headerTitles(), (QStringList{"HARBOUR", "RIDGE", "CENTRAL", "LAKES"}));
    EXPECT_EQ(table()->columnCount(), 14);  // points for overtime losses: one optional column
    QTreeWidgetItem* header = table()->topLevelItem(0);
    EXPECT_EQ(headerText(header, 0), QStringLiteral("POS"));
    EXPECT_EQ(headerText(header, 6), QStringLiteral("OT"));
    EXPECT_EQ(table()->itemWidget(header, 3)->objectName(), QStringLiteral("standings_table_header"));
    // Row 0 is the header of the first division, so row 1 is its leader. Clubs 0 and 1 share that
    // division and both have 51 points, so this also depends on how level clubs are put in order.
    QTreeWidgetItem* first = table()->topLevelItem(1);
    const CTeam* leader = g->world->teams.at(0);
    EXPECT_EQ(first->text(2), leader->GetFullName(-1));
    EXPECT_EQ(first->text(kStandingsTeamIdColumn), QString::number(leader->GetId()));
    EXPECT_EQ(first->text(kStandingsTeamKindColumn), QStringLiteral("0"));
    EXPECT_EQ(first->data(3, Qt::DisplayRole), QVariant(int(leader->GetGamesPlayed())));
    EXPECT_FALSE(first->icon(1).isNull());

    // The strip of the standings is on view; its tabs ask for the other pages of the screen on view.
    ASSERT_NE(tab("_conf"), nullptr);
    // A click acts at once, and the checks ask for screen() and table() again rather than keep the
    // earlier items, which belong to the rows of the previous page.
    tab("_conf")->click();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsConference);
    EXPECT_EQ(headerTitles(), (QStringList{"COASTAL", "INLAND"}));
    tab("_league")->click();
    EXPECT_EQ(screen()->mode(), kStandingsLeague);
    EXPECT_EQ(headerTitles(), QStringList{"FIXTURE HOCKEY LEAGUE"});
    EXPECT_EQ(table()->topLevelItemCount(), 9);
    // The league table draws the relegation line under the sixth club (eight less the two that go down).
    QList<int> lines;
    // The line under a row is carried by the row's selected state. Row 0 is the header, so row 6
    // is the sixth club, and 8 - 2 = 6 is the last one that stays up.
    for (int i = 0; i < table()->topLevelItemCount(); ++i)
        if (table()->topLevelItem(i)->isSelected())
            lines << i;
    EXPECT_EQ(lines, QList<int>{6});
    // The table is as tall as its rows, so the scroll area scrolls the whole page.
    const auto* content = screen()->findChild<QLabel*>(QStringLiteral("transparent"));
    ASSERT_NE(content, nullptr);
    // Row 8 is the last of the nine, one header and eight clubs.
    EXPECT_GE(content->height(), table()->visualItemRect(table()->topLevelItem(8)).bottom());
}

TEST_F(StandingsScreenTest, TheLeagueMenuAsksForTheDivisionsOrInThePostSeasonThePlayoffs)
{
    // The playoffs exist through both halves of the test, so the season's phase is what makes the
    // menu's entry lead to another page.
    g->addPlayoffs();
    const auto standingsEntry = [this]() -> QPushButton* {
        bar->OpenLeagueMenu();
        // An earlier menu of the same object name may still wait for its deletion. Without this
        // step findChild could return that one, and its button, in the second half.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* menu = bar->findChild<TeamLeagueMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return nullptr;
        for (QPushButton* button : menu->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->text() == QLatin1String("Standings"))
                return button;
        return nullptr;
    };
    QPushButton* entry = standingsEntry();
    ASSERT_NE(entry, nullptr);
    entry->click();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsDivision);

    // Leaves the standings first, so that the second click has to open them and cannot pass on the
    // page left by the first.
    base->openHomeScreen(false);
    g->world->league->m_nSeasonPhase = SEASON_PLAYOFFS;
    entry = standingsEntry();
    ASSERT_NE(entry, nullptr);
    entry->click();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsPlayoffs);
    // Four quarter-finals, two semi-finals and the final.
    EXPECT_EQ(visibleBoxes("standard_bracket").size(), 7);
}

TEST_F(StandingsScreenTest, ALeagueWithoutGroupsShowsThePageItHasAndTellsTheStrip)
{
    // The names decide which pages a league has: without division names the request falls to the
    // conferences, and once their names are gone as well, to the whole league.
    for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot)
        g->world->league->SetDivisionName(uint16_t(slot), QString());
    QSignalSpy tabs(bar, SIGNAL(updateSubButtons(int)));
    base->openScreen(ScreenRequest::standings(kStandingsDivision));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsConference);
    ASSERT_FALSE(tabs.isEmpty());
    // The last signal is what counts, as the strip may be told more than once while a page opens;
    // it has to end on the page shown and not on the page asked for.
    EXPECT_EQ(tabs.last().at(0).toInt(), kStandingsConference);
    for (int slot = 0; slot < CLeague::kConferenceSlots; ++slot)
        g->world->league->SetConferenceName(uint16_t(slot), QString());
    base->openScreen(ScreenRequest::standings(kStandingsConference));
    EXPECT_EQ(screen()->mode(), kStandingsLeague);
    EXPECT_EQ(tabs.last().at(0).toInt(), kStandingsLeague);
    // A request the screen on view does not know keeps its page.
    base->openScreen(ScreenRequest::standings(-1));
    EXPECT_EQ(screen()->mode(), kStandingsLeague);
}

TEST_F(StandingsScreenTest, TheUsersClubIsMarkedInEveryTable)
{
    // The same club that StandingsGame gives to the manager.
    const CTeam* own = g->world->teams.at(5);
    for (int mode : {kStandingsDivision, kStandingsConference, kStandingsLeague}) {
        base->openScreen(ScreenRequest::standings(mode));
        ASSERT_NE(screen(), nullptr);
        // The page must be the one asked for, or a fallback would have the same table checked
        // twice.
        ASSERT_EQ(screen()->mode(), mode);
        for (int i = 0; i < table()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = table()->topLevelItem(i);
            if (item->text(kStandingsTeamIdColumn) == QLatin1String("-1"))
                continue;
            const bool mine = item->text(kStandingsTeamIdColumn) == QString::number(own->GetId());
            // The comparison holds both ways: the own row must have this red and the others must
            // not. The red is not taken from the club, whose colours are (111, 38, 61) and (35,
            // 97, 146).
            EXPECT_EQ(item->foreground(2).color() == QColor(200, 16, 46), mine) << mode << " row " << i;
            EXPECT_TRUE(item->font(2).bold()) << mode << " row " << i;
            if (mine) {
                EXPECT_EQ(item->font(2).pointSize(), 9) << mode;
            }
        }
    }
}

TEST_F(StandingsScreenTest, AClickOnAClubAsksForItsRosterAndAHeaderRowDoesNothing)
{
    base->openScreen(ScreenRequest::standings(kStandingsDivision));
    ASSERT_NE(screen(), nullptr);
    // Created after the standings are open, so its list starts empty and holds just the requests
    // that the clicks cause.
    PassingScreenNavigator navigator;
    click(table()->topLevelItem(0));  // the header row
    EXPECT_TRUE(navigator.requests.isEmpty());
    const CTeam* club = g->world->teams.at(3);
    const int32_t before = g_CurrentTeam;
    // If the clicked club were already the current team, the checks that g_CurrentTeam does not
    // move would prove nothing.
    ASSERT_NE(before, club->GetId());
    click(rowOf(club), Qt::RightButton);  // the other buttons do not open a roster
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(g_CurrentTeam, before);
    // A row whose team has left the list asks for nothing.
    QTreeWidgetItem* stale = rowOf(g->world->teams.at(6));
    // The real id is kept to restore the row later. The same unknown id is then tried as a
    // national team, where the list searched is another one, empty in this test.
    const QString staleId = stale->text(kStandingsTeamIdColumn);
    stale->setText(kStandingsTeamIdColumn, QStringLiteral("4711"));
    click(stale);
    EXPECT_TRUE(navigator.requests.isEmpty());
    EXPECT_EQ(g_CurrentTeam, before);
    stale->setText(kStandingsTeamKindColumn, QString::number(TEAM_TYPE_NATIONAL));
    click(stale);
    EXPECT_TRUE(navigator.requests.isEmpty());
    stale->setText(kStandingsTeamIdColumn, staleId);
    stale->setText(kStandingsTeamKindColumn, QString::number(TEAM_TYPE_CLUB));

    // The last click: the roster takes the standings' place.
    click(rowOf(club));
    // On the road of the top bar, which shows the roster's strip, with the club of the clubs' list as its subject.
    const ScreenRequest roster = ScreenRequest::roster(-1, -1).withStrip().ofClub(club->GetId()).inNationalView(false);
    // The whole list is compared, so this also shows that none of the earlier clicks left a
    // request behind.
    EXPECT_EQ(navigator.requests, QList<ScreenRequest>{roster});
    EXPECT_EQ(g_CurrentTeam, club->GetId());
}

TEST_F(StandingsScreenTest, BackFromTheHomePageRestoresThePage)
{
    base->openScreen(ScreenRequest::standings(kStandingsConference));
    ASSERT_NE(screen(), nullptr);
    base->openHomeScreen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the standings store their state
    ASSERT_EQ(screen(), nullptr);
    // The loop goes on to the end and keeps the newest entry of the standings. The pointer leads
    // into the history itself, so it is read before BackSlot changes that list.
    const ScreenHistoryEntry* entry = nullptr;
    for (const ScreenHistoryEntry& e : g_ScreenHistory)
        if (e.screenId == ScreenId::Standings)
            entry = &e;
    ASSERT_NE(entry, nullptr);
    // An entry of the standings holds the league's id at place 0 and the page at place 1; the
    // entry built by hand below follows the same layout.
    EXPECT_EQ(historyInt(*entry, 0), g->world->league->m_iId);
    EXPECT_EQ(historyInt(*entry, 1), kStandingsConference);
    bar->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsConference);
    EXPECT_EQ(headerTitles(), (QStringList{"COASTAL", "INLAND"}));

    // Rebuilt from an entry directly: league index, then page.
    ScreenHistoryEntry saved;
    saved.screenId = ScreenId::Standings;
    saved.values = {g->world->league->m_iId, kStandingsLeague};
    // The screen is built straight from the entry, without the shell's navigation, and lives on
    // the stack. It goes at the end of the test, before its parent, so the parent does not delete
    // it a second time.
    StandingsScreen restored(saved, base);
    EXPECT_EQ(restored.mode(), kStandingsLeague);
    EXPECT_EQ(restored.leagueIndex(), g->world->league->m_iId);
    saved.values = {0, 42};  // a page that does not exist: the divisions
    StandingsScreen odd(saved, base);
    EXPECT_EQ(odd.mode(), kStandingsDivision);
}

TEST_F(StandingsScreenTest, ThePlayoffsAsABracketWithTheTrophyAndTheirLinks)
{
    g->addPlayoffs();
    // The strip is asked for because the test goes on through its tab, which must be enabled as
    // the league has playoffs.
    openScreen(ScreenRequest::standings(kStandingsDivision).withStrip());
    ASSERT_NE(tab("_playoffs"), nullptr);
    ASSERT_TRUE(tab("_playoffs")->isEnabled());
    tab("_playoffs")->click();
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsPlayoffs);
    // The number after r counts the rounds back from the final: r1 has one box, r2 two and r3
    // four. The list is in sorted order, as visibleBoxes returns it.
    EXPECT_EQ(visibleBoxes("standard_bracket"),
              (QStringList{"r1_game1_c1_r3", "r2_game1_c1_r3", "r2_game2_c1_r3", "r3_game1_c1_r3", "r3_game2_c1_r3",
                           "r3_game3_c1_r3", "r3_game4_c1_r3"}));
    EXPECT_FALSE(screen()->findChild<QWidget*>(QStringLiteral("standings_table_box"))->isVisibleTo(screen()));
    auto* icon = screen()->findChild<QLabel*>(QStringLiteral("ChampIcon4"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisibleTo(screen()));
    EXPECT_TRUE(icon->styleSheet().contains(QStringLiteral("po_trophy.png"))) << icon->styleSheet().toStdString();
    EXPECT_EQ(screen()->findChild<QWidget*>(QStringLiteral("standard_bracket"))->height(), 747);

    // The spy sits on the screen while the signal is sent from a box inside it, so a count of one
    // shows that the screen passes the link on, once and unchanged.
    QSignalSpy links(screen(), SIGNAL(openLabelLink(QString)));
    auto* box = screen()->findChild<PlayoffStandartLabel*>(QStringLiteral("r1_game1_c1_r3"));
    ASSERT_NE(box, nullptr);
    // Sending the signal directly stands for a click on the link, without having to find the place
    // of its text in the box.
    emit box->openLabelLink(QStringLiteral("team#2"));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("team#2"));
    EXPECT_EQ(g_CurrentTeam, 2);  // the link went on to the dispatcher, which asked for the club's roster

    // Back to the divisions: the bracket goes, the table comes back.
    openScreen(ScreenRequest::standings(kStandingsDivision).withStrip());
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(visibleBoxes("standard_bracket").isEmpty());
    EXPECT_TRUE(table()->isVisibleTo(screen()));
}

TEST_F(StandingsScreenTest, TheNationalTeamsTournamentBeforeAndAfterItsStart)
{
    // The teams get the ids 0 to 3 and the names Nation 1 to Nation 4, so id 2 is Nation 3. They
    // go into the global list, which the destructor of StandingsGame empties.
    for (int i = 0; i < 4; ++i) {
        auto* team = new CTeam;
        team->id = i;
        team->teamType = TEAM_TYPE_NATIONAL;
        team->name = QStringLiteral("Nation %1").arg(i + 1);
        team->logo = std::make_unique<QImage>(logoIn(Qt::darkBlue, Qt::white));
        g_NationalTeamList.append(team);
    }
    // The manager's national team, not his club, decides which row is marked on this page.
    g->game.manager->nationalTeamId = 2;
    CTournament* t = g->addTournament(45, 9, -1);
    t->m_sName = QStringLiteral("World Championship 2020");
    t->m_lGroup1 = g_NationalTeamList;
    // addTournament sets a start in the past; moving it to tomorrow gives the page of a tournament
    // that has not begun.
    t->m_dateStart = g_WorldState->current_date.addDays(1);
    g_CurrentTournamentIndex = t->m_iId;
    base->openScreen(ScreenRequest::standings(kStandingsSelectedTournament));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->mode(), kStandingsSelectedTournament);
    auto* message = screen()->findChild<QLabel*>(QStringLiteral("standings_message"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisibleTo(screen()));
    // The message leaves out the year: World Championship 2020 is announced as the World
    // Championship.
    EXPECT_EQ(message->text(), QStringLiteral("The World Championship starts on %1")
                                   .arg(dateText(g_WorldState->current_date.addDays(1), true)));
    EXPECT_FALSE(screen()->findChild<QScrollArea*>(QStringLiteral("scheduleArea"))->isVisibleTo(screen()));

    // With the start moved into the past, the same tournament now has to show its group table and
    // bracket in place of the message.
    t->m_dateStart = g_WorldState->current_date.addDays(-2);
    t->m_iSeriesFormat[2] = 1;  // the semi-finals are set
    // Teams 1 and 4 meet in one semi-final, with no wins yet. The other semi-final has no series,
    // but the check below expects the boxes of both.
    t->m_lRound1.append(TournamentSeries{g_NationalTeamList.at(0), g_NationalTeamList.at(3), 0, 0});
    // A request for page -1 keeps the page and builds it again from the changed data. The screen
    // itself stays, so the message label found before is still the one to look at.
    base->openScreen(ScreenRequest::standings(-1));
    EXPECT_FALSE(message->isVisibleTo(screen()));
    EXPECT_EQ(headerTitles(), QStringList{"World Championship 2020 Group 1"});
    QTreeWidgetItem* own = nullptr;
    // The row is looked up by name, since the id 2 alone does not say whether a club or a national
    // team is meant.
    for (int i = 0; i < table()->topLevelItemCount(); ++i)
        if (table()->topLevelItem(i)->text(2) == QLatin1String("Nation 3"))
            own = table()->topLevelItem(i);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->text(kStandingsTeamKindColumn), QString::number(TEAM_TYPE_NATIONAL));
    EXPECT_EQ(own->foreground(2).color(), QColor(200, 16, 46));
    EXPECT_EQ(visibleBoxes("group_bracket"), (QStringList{"group_r2_game1", "group_r2_game2"}));
    // A national team's row opens that team's roster, not the club of its index, whichever view was on.
    PassingScreenNavigator navigator;
    // Set to the clubs' view beforehand, so that the check for true after the click shows that the
    // click itself switched it.
    g_NationalTeamsView = false;
    click(own);
    EXPECT_EQ(navigator.requests,
              (QList<ScreenRequest>{ScreenRequest::roster(-1, -1).withStrip().ofClub(2).inNationalView(true)}));
    EXPECT_EQ(g_CurrentTeam, 2);
    EXPECT_TRUE(g_NationalTeamsView);

    // The tournament's page left for that roster and then a club's page of the clubs' view, the tournament no
    // longer selected meanwhile: Back to it shows the tournament it showed.
    openScreen(ScreenRequest::roster().ofClub(0).inNationalView(false));
    ASSERT_FALSE(g_NationalTeamsView);
    // Clearing the selection means that the tournament can come back only out of the history
    // entry, not from what happens to be selected.
    g_CurrentTournamentIndex = -1;
    bar->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first step back goes from the club's roster to the national team's, the second one to
    // the tournament's page.
    ASSERT_EQ(screen(), nullptr) << "the national team's roster first";
    bar->BackSlot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(g_CurrentTournamentIndex, t->m_iId);
    EXPECT_EQ(headerTitles(), QStringList{"World Championship 2020 Group 1"});
}

TEST_F(StandingsScreenTest, MissingLeaguesTournamentsAndRoundsGiveEmptyPages)
{
    base->openScreen(ScreenRequest::standings(kStandingsDivision));
    ASSERT_NE(screen(), nullptr);
    // Pages whose tournament does not exist: the empty panel only.
    for (int mode = kStandingsPlayoffs; mode <= kStandingsSelectedTournament; ++mode) {
        // No tournament has been added yet, so each of these pages has nothing to show. It must
        // still keep the mode it was asked for and not fall back to a table of the league.
        base->openScreen(ScreenRequest::standings(mode));
        EXPECT_EQ(screen()->mode(), mode);
        EXPECT_EQ(table()->topLevelItemCount(), 0) << mode;
        EXPECT_TRUE(visibleBoxes("standard_bracket").isEmpty()) << mode;
    }
    // A tournament without a played round.
    CTournament* empty = g->addTournament(26, 2, g->world->league->m_iId);
    Q_UNUSED(empty);
    base->openScreen(ScreenRequest::standings(kStandingsPlayoffs));
    EXPECT_TRUE(visibleBoxes("standard_bracket").isEmpty());
    // A league index past the end of the list, and a league without rules.
    g_CurrentLeagueId = 77;
    // Without a league there are no division or conference names, so the page falls through to the
    // league table, which has neither header nor rows.
    base->openScreen(ScreenRequest::standings(kStandingsDivision));
    EXPECT_EQ(screen()->mode(), kStandingsLeague);
    EXPECT_EQ(table()->topLevelItemCount(), 0);
    g_CurrentLeagueId = uint16_t(g->world->league->m_iId);
    // An index without rules behind it must not cost the table its rows: the header and the eight
    // clubs are still there.
    g->world->league->m_nRulesIndex = 99;
    base->openScreen(ScreenRequest::standings(kStandingsLeague));
    EXPECT_EQ(table()->topLevelItemCount(), 9);
    // Every optional column of rules whose level games stay ties: sixteen columns, each with its width, and no
    // shoot-out record, as no game goes to a shoot-out.
    g->world->league->m_nRulesIndex = 0;
    LeagueRules* rules = g->world->rules;
    // The rules are changed in place, and the next request for the page builds its columns from
    // them.
    rules->PointsWin = 3;
    rules->PointsLossPenaltys = 2;
    rules->PointsDraw = 1;
    rules->OvertimeDraw = true;
    rules->PenaltyShots = 3;
    base->openScreen(ScreenRequest::standings(kStandingsLeague));
    EXPECT_EQ(table()->columnCount(), 16);
    EXPECT_EQ(headerText(table()->topLevelItem(0), 9), QStringLiteral("T"));
    EXPECT_EQ(headerText(table()->topLevelItem(0), 15), QStringLiteral("AWAY"));
    // Column 15 is the last of the sixteen. A list of widths shorter than the columns would show
    // here first, as a section without width.
    EXPECT_GT(table()->header()->sectionSize(15), 0);
    // A shoot-out after the overtime: the shoot-out record in the last column, with its width.
    rules->OvertimeDraw = false;
    base->openScreen(ScreenRequest::standings(kStandingsLeague));
    // The count is the same as before although the last column is now another one, so the header's
    // text has to be checked as well.
    EXPECT_EQ(table()->columnCount(), 16);
    EXPECT_EQ(headerText(table()->topLevelItem(0), 15), QStringLiteral("S/O"));
    EXPECT_GT(table()->header()->sectionSize(15), 0);
}

namespace {

class StandingsOnX : public ::testing::Test
{
protected:
    // A skip in SetUp keeps the test's body from running. On another platform no game is opened,
    // since these tests build theirs in the body, one for each window size.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

}  // namespace

TEST_F(StandingsOnX, TheDivisionsAndThePlayoffBracket)
{
    const QSize sizes[] = {QSize(1920, 1080), QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The size is chosen before the game opens its window; the check of the window's size
        // below tells whether it was taken up.
        fx.chooseWindow(size);
        {
            // The shipped world's top league: thirty-two clubs, more rows than the page shows at once.
            StandingsGame game(fx, 32);
            game.world->league->m_sName = QStringLiteral("Northern Crown Hockey League");
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            BaseScreen* base = game.game.base;
            base->closeDialog();
            // The series name clubs 0 to 6, so the same bracket fits a league of 32 as well as one
            // of eight.
            game.addPlayoffs();
            const struct {
                int mode;
                const char* name;
            } pages[] = {{kStandingsDivision, "division"}, {kStandingsLeague, "league"}, {kStandingsPlayoffs, "playoffs"}};
            for (const auto& page : pages) {
                openScreen(ScreenRequest::standings(page.mode).withStrip());
                auto* screen = qobject_cast<StandingsScreen*>(base->currentScreen());
                ASSERT_NE(screen, nullptr);
                ASSERT_EQ(screen->mode(), page.mode);
                // Five rounds of events with a wait of 20 milliseconds each give the X server and
                // the layouts time to settle; a picture taken at once could show a half-drawn
                // page.
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(20);
                }
                const QPixmap picture = window->grab();
                ASSERT_FALSE(picture.isNull());
                // The page and the size make the name, as in standings_division_1920x1080.png, so
                // no picture overwrites another.
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/standings_%1_%2x%3.png")
                                         .arg(QLatin1String(page.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
                // filter keeps the lines that match, so the negative lookahead below turns it
                // round: for a box without children it drops that box's line about an empty text
                // label and keeps every other line, including other problems of the same box.
                QStringList problems = rkv_test::layoutProblems(screen);
                // A series box that draws nothing of its own (it has no parts yet) is no fault of the page.
                for (PlayoffStandartLabel* box : screen->findChildren<PlayoffStandartLabel*>())
                    if (box->children().isEmpty())
                        problems = problems.filter(QRegularExpression(
                            QStringLiteral("^(?!PlayoffStandartLabel \"%1\" .* is an empty text label$)")
                                .arg(box->objectName())));
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                const QStringList cut = rkv_test::cutTexts(screen);
                EXPECT_TRUE(cut.isEmpty()) << page.name << ":\n" << cut.join('\n').toStdString();
            }
            // The same league in an era of ties (overtime without a point, no shoot-out): W, L and T, and no
            // shoot-out record, the table still filling the page's width.
            LeagueRules* rules = game.world->rules;
            // The page on view still has the old columns; it takes up these rules when it is asked
            // for again below.
            rules->PointsLossOvertime = 0;
            rules->PointsLossPenaltys = 0;
            rules->PointsDraw = 1;
            rules->OvertimeDraw = true;
            rules->PenaltyShots = 0;
            openScreen(ScreenRequest::standings(kStandingsLeague).withStrip());
            auto* screen = qobject_cast<StandingsScreen*>(base->currentScreen());
            ASSERT_NE(screen, nullptr);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            auto* table = screen->findChild<Table*>(QStringLiteral("alternate_row_color"));
            ASSERT_NE(table, nullptr);
            // One column fewer than the fourteen that the divisions have under the rules set by
            // StandingsGame.
            EXPECT_EQ(table->columnCount(), 13);
            const QPixmap picture = window->grab();
            EXPECT_TRUE(picture.save(rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/standings_league_ties_%1x%2.png").arg(size.width()).arg(size.height())));
            const QStringList problems = rkv_test::layoutProblems(screen);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            const QStringList cut = rkv_test::cutTexts(screen);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            // As in TearDown, the screen is closed and deleted before the end of this block
            // destroys the game whose clubs it shows.
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The shell is stopped after the block, when the game built on it is gone, and the next
        // size starts with a new one.
        fx.stop();
    }
}

TEST_F(StandingsOnX, TheTwoConferenceBracketOfSixteenClubs)
{
    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The display is the same for both sizes. No resolution is chosen for the smaller one, so
        // 1440 by 900 has to come from the program's own choice on such a display, while the
        // larger one is asked for as 1920 * 1080.
        fx.screen = fx.available = QSize(1920, 1080);
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        {
            // Sixteen clubs make two conferences of eight, clubs 0 to 7 and 8 to 15, which is how
            // addTwoConferencePlayoffs pairs them.
            StandingsGame game(fx, 16);
            // Three of the widest capitals, as long as the world's abbreviations are.
            for (CTeam* club : game.world->teams)
                club->abbreviation = club->displayAbbreviation = QStringLiteral("MWM");
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            BaseScreen* base = game.game.base;
            base->closeDialog();
            // The tournament itself must count as one of two conferences; otherwise the bracket
            // looked up below would not be the one to expect.
            ASSERT_TRUE(game.addTwoConferencePlayoffs()->IsTwoConferenceBracket());
            openScreen(ScreenRequest::standings(kStandingsPlayoffs).withStrip());
            auto* screen = qobject_cast<StandingsScreen*>(base->currentScreen());
            ASSERT_NE(screen, nullptr);
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                QTest::qWait(20);
            }
            const QPixmap picture = window->grab();
            ASSERT_FALSE(picture.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/standings_two_conference_bracket_%1x%2.png")
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            // Both brackets filled: eight first-round series, four second-round, the two conference finals, and the final's
            // box waiting for them.
            auto* bracket = screen->findChild<QWidget*>(QStringLiteral("two_conference_bracket"));
            ASSERT_NE(bracket, nullptr);
            EXPECT_TRUE(bracket->isVisible());
            // The window is really on the screen here, so isVisible can be used directly. The sum
            // is 8 + 4 + 2 + 1 = 15, and the last box is on view although the final has no series.
            int shown = 0;
            for (PlayoffStandartLabel* box : bracket->findChildren<PlayoffStandartLabel*>())
                shown += box->isVisible() ? 1 : 0;
            EXPECT_EQ(shown, 15);
            // Every series shows its leader, its score and its format whole.
            const QStringList cut = rkv_test::cutTexts(screen);
            EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        fx.stop();
    }
}
