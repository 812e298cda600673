// The sub-menu strip on a stand-in top bar: its tabs found by object name, the refresh marking the page on show,
// and clicks asking the navigator for their screen requests, without a broken connection.
#include "app/navigation/app_globals.h"
#include "services/skin_style.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/screen_requests.h"
#include "support/test_environment.h"
#include "support/widgets/built_skin.h"
#include "support/widgets/connection_guard.h"
#include "ui/navigation/button_label.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Qt's warnings beyond broken connections (the connection guard's) while a strip is built, refreshed or clicked:
// a call of a top-bar method that does not exist, or a style sheet Qt cannot read, fails the test.
QStringList& qtWarnings()
{
    // The list is one static shared by the whole test run, so SetUp empties it and TearDown reads
    // it. Without that clearing, a warning from one test would fail the next.
    static QStringList warnings;
    return warnings;
}

// Holds the handler that was active before SetUp, so that recordWarnings can pass every message on
// and TearDown can put it back.
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages are picked by their text, whatever their type. The first phrase comes from Qt's
    // call-by-name lookup, the second from its style sheet parser; both failures are otherwise
    // just logged and the program runs on.
    if (message.contains(QLatin1String("No such method")) || message.contains(QLatin1String("stylesheet")))
        qtWarnings() << message;
    // Messages are passed on even when recorded here, so a handler installed earlier still sees
    // them all.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

// The strip's parent, as the top bar is.
class StandInTopBar : public QWidget
{
    Q_OBJECT

};

namespace {

// The bracketed words are placeholders that the strip fills in with the current team's colours
// when team colours are on. The tests show that [PRIMARY_COLOR] takes the club's secondaryColour,
// not its primaryColour.
const char* const kNormal = "QPushButton { background-color: [PRIMARY_COLOR]; color: [TEXTCOLOR]; } "
                            "QPushButton:hover { background-color: [PRIMARY_COLOR_HOVER]; }";
// This is the one template with a bold font, which lets a test tell a marked tab from its sheet
// without knowing the colours.
const char* const kActive = "QPushButton { background-color: [PRIMARY_COLOR]; color: [TEXTCOLOR]; font-weight: bold; }";
// It has no placeholder, so a disabled tab's sheet can be compared with this text as it stands.
const char* const kDisabled = "QPushButton { color: #5b6875; }";

// Each test gets a new object of this class, but the globals it touches outlive it, so SetUp saves
// them and TearDown restores them.
class ButtonLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qtWarnings().clear();
        g_previousHandler = qInstallMessageHandler(recordWarnings);
        m_previousTeam = g_CurrentTeam;
        m_previousLeague = g_CurrentLeagueId;
        m_previousWidth = g_WindowWidth;
        // The strip's width follows this global: 1440 gives the 1440 - 345 = 1095 pixels that the
        // geometry check expects.
        g_WindowWidth = 1440;
        g_CurrentTeam = 0;
        g_CurrentLeagueId = 0;
        g_NationalTeamsView = false;
        settings.settings.style_normal = kNormal;
        settings.settings.style_active = kActive;
        settings.settings.style_disabled = kDisabled;
        settings.settings.style_normal_no_team = "QPushButton { color: #9fb0c0; }";
        settings.settings.style_active_no_team = "QPushButton { color: #e6edf3; }";
        settings.settings.team_colors = true;
        // Team 0 matches the g_CurrentTeam set above, so these are the colours the strips pick up.
        // The three colours differ, so a sheet filled from the wrong one fails its check.
        CTeam* club = fixture.teams.at(0);
        club->primaryColour = QColor(200, 16, 46);
        club->secondaryColour = QColor(0, 48, 135);
        club->textColour = QColor(254, 254, 244);
        topBar.resize(1440, 235);
        topBar.show();
    }
    void TearDown() override
    {
        // The strip goes first, while the globals still hold the test's values and the recording
        // handler is in place, so a warning raised by its destruction is counted as well.
        strip.reset();
        // qDeleteAll deletes the objects but leaves their pointers in the list, so the clear has
        // to follow directly.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        g_CurrentTeam = m_previousTeam;
        g_CurrentLeagueId = m_previousLeague;
        g_WindowWidth = m_previousWidth;
        g_NationalTeamsView = false;
        qInstallMessageHandler(g_previousHandler);
        EXPECT_TRUE(qtWarnings().isEmpty()) << qtWarnings().join(QLatin1Char('\n')).toStdString();
    }

    // Builds a strip of the given type and makes it the current one. The new strip is constructed
    // before the old one is deleted, and any strip or tab pointer taken before the call dangles
    // afterwards.
    ButtonLabel* build(int type, bool retired = false)
    {
        strip = std::make_unique<ButtonLabel>(&topBar, type, retired);
        strip->show();
        return strip.get();
    }
    // Looks among push buttons only, so a label of the same name is not found. The result is null
    // when the strip's type has no such tab, which some tests check on purpose.
    QPushButton* tab(const char* name) const { return strip->findChild<QPushButton*>(QLatin1String(name)); }
    QString sheet(const char* name) const
    {
        // A missing tab yields a readable text instead of a null access. That text is neither
        // empty nor equal to any template, so the comparison fails and names the tab.
        QPushButton* b = tab(name);
        return b ? b->styleSheet() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld fixture;
    rkv_test::ScopedSettings settings;
    StandInTopBar topBar;
    // The strip is also a child of topBar. It is declared after topBar so that it is destroyed
    // first and takes itself off the parent; in the other order the parent would delete it and
    // this pointer would delete it again.
    std::unique_ptr<ButtonLabel> strip;

private:
    int32_t m_previousTeam = -1;
    uint16_t m_previousLeague = 0xFFFF;
    uint16_t m_previousWidth = 1024;
};

}  // namespace

TEST_F(ButtonLabelTest, EveryTypeBuildsItsTabsUnderTheTopBar)
{
    for (bool nationalView : {false, true}) {
        g_NationalTeamsView = nationalView;
        // The range goes one step past each end: types 0 to 48 must have tabs, while -1 and 49
        // must give a strip with none.
        for (int type = -1; type <= 49; ++type) {
            ButtonLabel* s = build(type);
            EXPECT_EQ(s->objectName(), QStringLiteral("ButtonLabel"));
            EXPECT_EQ(s->geometry(), QRect(340, 145, 1440 - 345, 30));
            // The field is unsigned 16-bit, so type -1 is stored as 65535; the cast makes the
            // expected value wrap in the same way.
            EXPECT_EQ(s->type, uint16_t(type));
            const QList<QPushButton*> tabs = s->findChildren<QPushButton*>();
            for (QPushButton* b : tabs) {
                EXPECT_TRUE(b->objectName().startsWith(QLatin1Char('_'))) << type;
                EXPECT_EQ(b->y(), 0);
                EXPECT_EQ(b->height(), 30);
                EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
                // Tab positions are relative to the strip, so this keeps the last tab's right edge
                // well inside the 1095 pixels of width.
                EXPECT_LE(b->geometry().right(), 1000) << b->objectName().toStdString();
            }
            if (type < 0 || type > 48)
                EXPECT_TRUE(tabs.isEmpty()) << type;
            else
                EXPECT_FALSE(tabs.isEmpty()) << type;
            // Nothing is asserted on the refreshes themselves. They must get through every type,
            // including the two without tabs, and any warning they cause is caught in TearDown.
            s->updateDialog();
            s->updateDialog(0, false);
        }
    }
}

TEST_F(ButtonLabelTest, RosterStripOfAClub)
{
    build(0);
    ASSERT_TRUE(tab("_posPlayers") && tab("_contractMax") && tab("_protectedList"));
    // isHidden reports whether the tab itself was hidden, not whether its parents are on screen.
    // The tab exists in this strip but stays hidden, also after a refresh, as its separator shows
    // below.
    EXPECT_TRUE(tab("_posPlayers")->isHidden());
    EXPECT_EQ(tab("_contractMax")->x(), 101);
    EXPECT_EQ(tab("_protectedList")->x(), 202);
    EXPECT_EQ(strip->findChildren<QLabel*>(QStringLiteral("dark_overlay_20")).size(), 8);
    ASSERT_TRUE(strip->possiblePlayersSeparator && strip->contractsSeparator);
    EXPECT_EQ(strip->possiblePlayersSeparator->geometry(), QRect(236, 0, 1, 30));
    EXPECT_TRUE(tab("_activeRoster")->styleSheet().isEmpty());  // no sheet before the first refresh

    strip->updateDialog();
    // A refresh without arguments marks the active roster, and bold text occurs in the active
    // template alone.
    EXPECT_TRUE(sheet("_activeRoster").contains("font-weight: bold"));
    // The marked tab's fill is the same team colour as the others, darkened: darker(120) divides
    // its brightness by 1.2, so the blue of 135 drops to about 112.
    EXPECT_TRUE(sheet("_activeRoster").contains(QColor(0, 48, 135).darker(120).name()));
    EXPECT_EQ(sheet("_waiver"), strip->styleNormal);
    EXPECT_TRUE(strip->styleNormal.contains(QColor(0, 48, 135).name()));
    EXPECT_FALSE(strip->contractsSeparator->isHidden());
    EXPECT_TRUE(strip->possiblePlayersSeparator->isHidden());
    EXPECT_TRUE(tab("_reserveList")->isEnabled());

    // A farm team closes the reserve list; its tab then sends nothing.
    fixture.teams.at(1)->parentTeams[2] = fixture.teams.at(0)->GetId();
    // The refresh does two jobs here: page -3 marks the injury list, and the farm team just
    // assigned is noticed and closes the reserve list.
    strip->updateDialog(-3);
    EXPECT_FALSE(tab("_reserveList")->isEnabled());
    EXPECT_EQ(sheet("_reserveList"), strip->styleDisabled);
    EXPECT_EQ(sheet("_injuryList"), strip->styleActive);
    // The navigator is never handed to the strip; creating it is enough for the requests sent from
    // here on to be recorded.
    RecordingScreenNavigator navigator;
    // askTab returns true for any name that is a tab of the strip, even when nothing is sent. The
    // return value therefore says nothing about a request, and the count below has to be checked
    // separately.
    EXPECT_TRUE(strip->askTab(QStringLiteral("_reserveList")));
    // With no current team the tab is still recognised, and it still sends nothing.
    g_CurrentTeam = -1;
    EXPECT_TRUE(strip->askTab(QStringLiteral("_reserveList")));
    EXPECT_EQ(navigator.requests.size(), 0);
    EXPECT_FALSE(strip->askTab(QStringLiteral("dark_overlay_20")));  // a separator is no tab
    g_CurrentTeam = 2;
    // The refresh disabled this tab, and QPushButton::click does nothing on a disabled button, so
    // it is enabled by hand. The team is looked at when clicked: team 2 has no farm team here, so
    // the request goes out.
    tab("_reserveList")->setEnabled(true);
    tab("_reserveList")->click();
    ASSERT_EQ(navigator.requests.size(), 1);
    EXPECT_EQ(navigator.last(), ScreenRequest::roster(-9, -1));
}

TEST_F(ButtonLabelTest, ClicksSendTheViewTheyAskFor)
{
    struct Case {
        int type;
        const char* tab;
        ScreenRequest request;
    };
    // Each row pairs a strip type and one of its tabs with the exact request expected. Several
    // tabs share a screen and differ in the argument alone, such as roster views -1, -2 and -15,
    // so a mixed-up number fails its row.
    const Case cases[] = {
        {0, "_activeRoster", ScreenRequest::roster(-1, -1)},
        {0, "_contractMax", ScreenRequest::roster(-2, -1)},
        {0, "_shortList", ScreenRequest::roster(-15, -1)},
        {1, "_goalie_starts", ScreenRequest::lineup(4)},
        {1, "_lines_tactics", ScreenRequest::tactics().withStrip()},
        {3, "_teamStats", ScreenRequest::leagueStats(1)},
        {3, "_goalieLeader", ScreenRequest::leagueStats(3)},
        {4, "_transferCenter", ScreenRequest::transferCenter(false)},
        {5, "_transferSummary", ScreenRequest::transferSummary()},
        {6, "_salaryObligations", ScreenRequest::salaryObligations(true)},
        {7, "_searchStaff", ScreenRequest::search(1)},
        {8, "_leagueRfa", ScreenRequest::leagueRoster(-12)},
        {9, "_milestonesGoalie", ScreenRequest::milestoneWatch(1)},
        {10, "_leagueEditInfo", ScreenRequest::leagueEdit(0)},
        {11, "_hofSkater", ScreenRequest::hallOfFame(0)},
        {12, "_playerGameByGame", ScreenRequest::playerInfo(-1, false, 7)},
        {12, "_playerEditBio", ScreenRequest::playerEdit(-1, false, 0)},
        {14, "_staffEdit", ScreenRequest::personalEdit()},
        {15, "_leagueCareerAwards", ScreenRequest::leagueHistoryAwards(0)},
        {18, "_leagueCareerGameRecordsRookie", ScreenRequest::leagueHistoryGameRecordsRookie()},
        {26, "_teamCareerGameRecordsPlayoffsRookie", ScreenRequest::teamHistoryGameRecords(true, true)},
        {29, "_teamCareerJerseyNumbers", ScreenRequest::teamHistoryJerseyNumbers()},
        {30, "_staffFreeAgents", ScreenRequest::staffFreeAgents()},
        {32, "_gameSettingsFacegen", ScreenRequest::gameSettings(1)},
        {33, "_activeScouting", ScreenRequest::activeScouting()},
        {35, "_tacticDepthCharts", ScreenRequest::tacticDepthCharts()},
        {37, "_csThree", ScreenRequest::centralScouting(2)},
    };
    for (const Case& c : cases) {
        // There is no refresh before the click: a tab must send its request straight after the
        // build.
        build(c.type);
        // A new navigator for each row starts with an empty list, so the count of one covers this
        // click alone.
        RecordingScreenNavigator navigator;
        ASSERT_TRUE(tab(c.tab)) << c.tab;
        tab(c.tab)->click();
        ASSERT_EQ(navigator.requests.size(), 1) << c.tab;
        EXPECT_EQ(navigator.last(), c.request) << c.type << " " << c.tab;
    }
}

TEST_F(ButtonLabelTest, RefreshMarksTheTabOfThePage)
{
    struct Case {
        int type, page;
        const char* active;
        const char* normal;
    };
    // A page number has meaning only together with the type: page 1 is the standings tab in type
    // 22 but the news tab in type 44. It also need not match the argument a click sends: awards is
    // page 3 here, while its click asks for view 0.
    const Case cases[] = {
        {1, 2, "_pk_lines", "_pp_lines"},
        {8, -4, "_leagueWaiver", "_leagueRoster"},
        {15, 3, "_leagueCareerAwards", "_leagueCareerStats"},
        {22, 1, "_leagueSeasonStandings", "_leagueSeasonCareer"},
        {35, 1, "_tacticDepthCharts", "_tactics"},
        {43, 2, "_teamData", "_teamHomeOverview"},
        {44, 1, "_leagueHomeNews", "_leagueData"},
    };
    for (const Case& c : cases) {
        build(c.type);
        strip->updateDialog(c.page);
        EXPECT_EQ(sheet(c.active), strip->styleActive) << c.type;
        EXPECT_EQ(sheet(c.normal), strip->styleNormal) << c.type;
        // Guards the two checks above: if both styles were the same text, for instance both empty,
        // they would pass whichever tab was marked.
        EXPECT_NE(strip->styleActive, strip->styleNormal);
    }
}

TEST_F(ButtonLabelTest, TeamColoursAtBuildAndWithoutTheSetting)
{
    // Unlike the roster strip, this type has its sheets set at build time, with the transfer
    // centre marked, so no refresh is needed before reading them.
    build(4);
    const QString darker = QColor(0, 48, 135).darker(120).name();
    EXPECT_TRUE(sheet("_transferCenter").contains(QStringLiteral("background-color: %1").arg(darker)));
    EXPECT_TRUE(sheet("_transferSummary").contains(QStringLiteral("background-color: %1").arg(QColor(0, 48, 135).name())));

    // Team colours off: the template's own placeholders stay, and Qt still takes the sheet without a warning.
    settings.settings.team_colors = false;
    // The setting is changed between builds, and the strip is built again so that its sheets are
    // made from the new value.
    build(4);
    EXPECT_EQ(sheet("_transferCenter"), QLatin1String(kActive));
    // A skin without the keys: empty sheets, nothing else changes.
    settings.settings.style_normal.clear();
    settings.settings.style_active.clear();
    settings.settings.style_disabled.clear();
    settings.settings.team_colors = true;
    build(4);
    strip->updateDialog(1);
    EXPECT_TRUE(sheet("_transferSummary").isEmpty());
    EXPECT_TRUE(strip->styleActive.isEmpty());
}

TEST_F(ButtonLabelTest, PlayerStripsOfARetiredPlayer)
{
    // A retired player's strip keeps all its tabs but disables those listed; the profile and
    // career tabs still work.
    build(12, true);
    for (const char* name : {"_playerRatings", "_playerContract", "_playerSeasonStats", "_playerGameByGame",
                             "_playerEditBio"})
        EXPECT_FALSE(tab(name)->isEnabled()) << name;
    EXPECT_TRUE(tab("_playerProfile")->isEnabled());
    RecordingScreenNavigator navigator;
    tab("_playerProfile")->click();
    tab("_playerCareerStats")->click();
    // The flag is read when a tab is clicked, not fixed at build time. The same career tab
    // therefore sends true before this line and false after it, as requests 1 and 2 show.
    strip->retiredPlayer = false;  // the top bar's refresh of a player who is not retired
    tab("_playerCareerStats")->click();
    ASSERT_EQ(navigator.requests.size(), 3);
    EXPECT_EQ(navigator.requests.at(0), ScreenRequest::playerInfo(-1, true, 0));
    EXPECT_EQ(navigator.requests.at(1), ScreenRequest::playerInfo(-1, true, 5));
    EXPECT_EQ(navigator.requests.at(2), ScreenRequest::playerInfo(-1, false, 5));
    strip->retiredPlayer = true;

    // A free agent's strip (no team) takes the sheets for tabs without a team, disabled tabs the disabled one.
    g_SelectedPlayerId = -1;
    // The second argument asks for the sheets without a team. They are used as written, and a
    // disabled tab keeps the disabled sheet in preference to them.
    strip->updateDialog(0, true);
    EXPECT_EQ(sheet("_playerProfile"), settings.settings.style_active_no_team);
    EXPECT_EQ(sheet("_playerScouting"), settings.settings.style_normal_no_team);
    EXPECT_EQ(sheet("_playerRatings"), QLatin1String(kDisabled));

    // Type 13 follows other rules for the same retired flag: it has no game-by-game tab and leaves
    // the bio editor open, while the contract tab stays closed.
    build(13, true);
    EXPECT_FALSE(tab("_playerGameByGame"));
    EXPECT_TRUE(tab("_playerEditBio")->isEnabled());
    EXPECT_FALSE(tab("_playerContract")->isEnabled());
}

TEST_F(ButtonLabelTest, StandingsTabsFollowTheLeague)
{
    build(2);
    RecordingScreenNavigator standings;
    // One division, one conference: the division tab falls through to the league view.
    fixture.league->SetDivisionName(0, QStringLiteral("Only"));
    fixture.league->SetConferenceName(0, QStringLiteral("Only"));
    // With a single division and a single conference the click asks for mode 2, the league view,
    // marks that tab and disables the division tab itself.
    tab("_div")->click();
    EXPECT_EQ(sheet("_league"), strip->styleActive);
    EXPECT_FALSE(tab("_div")->isEnabled());  // closed by the league's make-up; asked for all the same below
    // One division, two conferences: the conference view.
    fixture.league->SetConferenceName(1, QStringLiteral("Second"));
    // askTab is needed because a click on the now disabled tab would be ignored. With a second
    // conference the same tab asks for mode 1 and moves the mark to the conference tab.
    EXPECT_TRUE(strip->askTab(QStringLiteral("_div")));
    EXPECT_EQ(sheet("_league"), strip->styleNormal);
    ASSERT_EQ(standings.requests.size(), 2);
    EXPECT_EQ(standings.requests.at(0), ScreenRequest::standings(2));
    EXPECT_EQ(standings.requests.at(1), ScreenRequest::standings(1));
    EXPECT_EQ(sheet("_conf"), strip->styleActive);

    // Refresh: the playoffs have not started, so their tab is closed; clicked anyway it keeps the disabled sheet and
    // still asks for its mode.
    strip->updateDialog(1);
    // The refresh decides which tabs are open from the league's make-up: one division closes the
    // division tab, two conferences keep theirs open.
    EXPECT_FALSE(tab("_playoffs")->isEnabled());
    EXPECT_FALSE(tab("_div")->isEnabled());
    EXPECT_TRUE(tab("_conf")->isEnabled());
    EXPECT_TRUE(strip->askTab(QStringLiteral("_playoffs")));
    EXPECT_EQ(sheet("_playoffs"), strip->styleDisabled);
    EXPECT_EQ(standings.last(), ScreenRequest::standings(3));

    // The national-team tournament view hides every league tab.
    strip->updateDialog(9);
    EXPECT_TRUE(tab("_league")->isHidden());
    EXPECT_TRUE(tab("_tournament")->isHidden());
}

TEST_F(ButtonLabelTest, SalaryCapHitTabWithoutACapOpensTheSalaryView)
{
    build(6);
    RecordingScreenNavigator salary;
    // A cap of 0 means the league has none, so the cap hit tab falls back to the salary view, the
    // request with true.
    fixture.rules->SalaryCap = 0;
    tab("_salaryObligationsCapHit")->click();
    // 0xFFFF stands for no current league. The tab must cope without a league to take the cap from
    // and fall back in the same way.
    g_CurrentLeagueId = 0xFFFF;
    tab("_salaryObligationsCapHit")->click();
    // The league is set again before the cap is raised, so the third click finds a cap of 70000000
    // and asks for the cap hit view, the request with false.
    g_CurrentLeagueId = 0;
    fixture.rules->SalaryCap = 70000000;
    tab("_salaryObligationsCapHit")->click();
    ASSERT_EQ(salary.requests.size(), 3);
    EXPECT_EQ(salary.requests.at(0), ScreenRequest::salaryObligations(true));
    EXPECT_EQ(salary.requests.at(1), ScreenRequest::salaryObligations(true));
    EXPECT_EQ(salary.requests.at(2), ScreenRequest::salaryObligations(false));
}

TEST_F(ButtonLabelTest, SeasonTabsSendTheStripsYear)
{
    build(20);
    // The year is set after the build, directly here and through updateYear below. Both reach the
    // next click, because a tab reads the strip's year when it sends its request.
    strip->year = 2015;
    RecordingScreenNavigator navigator;
    tab("_leagueSeasonStats")->click();
    strip->updateYear(2017);
    tab("_leagueSeasonRelegation")->click();
    ASSERT_EQ(navigator.requests.size(), 2);
    EXPECT_EQ(navigator.requests.at(0), ScreenRequest::leagueHistorySeason(2015));
    EXPECT_EQ(navigator.requests.at(1), ScreenRequest::leagueHistorySeasonPlayoffs(2017, 3));

    build(25);
    strip->updateYear(2012);
    // The navigator still holds the two requests of the season strip; without this the count below
    // would be three.
    navigator.clear();
    tab("_teamSeasonDraft")->click();
    ASSERT_EQ(navigator.requests.size(), 1);
    EXPECT_EQ(navigator.last(), ScreenRequest::teamHistorySeasonDraft(2012));
}

TEST_F(ButtonLabelTest, HomeAndNewsTabsHaveTheirStripBuiltAgain)
{
    RecordingScreenNavigator navigator;
    build(43);
    tab("_teamHomeOverview")->click();
    tab("_teamData")->click();
    tab("_teamHomeNews")->click();
    g_CurrentTeam = -1;
    tab("_teamHomeNews")->click();  // no team: nothing
    build(47);
    tab("_leagueHomeOverview")->click();
    tab("_leagueData")->click();
    tab("_leagueHomeNews")->click();
    const QList<ScreenRequest> expected{ScreenRequest::teamHome().withStrip(), ScreenRequest::teamData().withStrip(),
                                        ScreenRequest::news(-1, 0, -1).withStrip(),
                                        ScreenRequest::leagueHome().withStrip(), ScreenRequest::leagueData().withStrip(),
                                        ScreenRequest::news(-1, -1, 0).withStrip()};
    // Seven clicks must give these six requests in this order. Comparing the whole list also
    // catches an extra request from the click without a team, and a request that lacks withStrip.
    EXPECT_EQ(navigator.requests, expected);
}

TEST_F(ButtonLabelTest, HighlightingTabsRestyleTheirStrip)
{
    build(35);
    RecordingScreenNavigator templates;
    tab("_tacticTemplates")->click();
    // Counts the requests for this one screen, so the check does not depend on whether the click
    // sends anything else.
    EXPECT_EQ(templates.count(ScreenRequest::tacticTemplates().screen), 1);
    // The click alone moves the mark; no updateDialog is called in between.
    EXPECT_EQ(sheet("_tacticTemplates"), strip->styleActive);
    EXPECT_EQ(sheet("_tactics"), strip->styleNormal);
    EXPECT_EQ(sheet("_tacticDepthCharts"), strip->styleNormal);

    build(31);  // built with its own tab marked
    EXPECT_EQ(sheet("_staffFreeAgents"), strip->styleActive);
    tab("_teamStaff")->click();
    EXPECT_EQ(sheet("_teamStaff"), strip->styleActive);
    EXPECT_EQ(sheet("_staffFreeAgents"), strip->styleNormal);
}

TEST_F(ButtonLabelTest, UnderTheTopBarATabReachesOnlyTheScreensItsStripWasBuiltFor)
{
    // The season strip keeps nothing under it: its tabs have their own strips built; the season's own tab, and a
    // screen the strip was not built for, ask for nothing.
    build(20);
    strip->year = 2010;
    // The first list holds screens the strip stays in place for, whose requests go out plain. The
    // second holds screens that need a strip of their own, whose requests go out with withStrip. A
    // tab whose screen is in neither list, like the season's own tab, sends nothing.
    strip->setRoutes({}, {ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistorySeasonPlayoffs, ScreenId::LeagueHistoryCareer});
    RecordingScreenNavigator navigator;
    tab("_leagueSeasonStats")->click();
    EXPECT_TRUE(navigator.requests.isEmpty());
    tab("_leagueSeasonRelegation")->click();
    ASSERT_EQ(navigator.requests.size(), 1);
    // Without routes the same tab sends this request plain, as the test of the season tabs shows;
    // the second list is what adds withStrip.
    EXPECT_EQ(navigator.last(), ScreenRequest::leagueHistorySeasonPlayoffs(2010, 3).withStrip());
    // The roster strip keeps the roster under it.
    build(0);
    strip->setRoutes({ScreenId::Roster}, {});
    navigator.clear();
    tab("_contractMax")->click();
    EXPECT_EQ(navigator.requests, (QList<ScreenRequest>{ScreenRequest::roster(-2, -1)}));
    // A connection by SIGNAL and SLOT text is resolved at run time, so a renamed or removed slot
    // would still compile. The check proves that updateDialog can be found by name without
    // arguments.
    EXPECT_TRUE(QObject::connect(&topBar, SIGNAL(objectNameChanged(QString)), strip.get(), SLOT(updateDialog())));
}

TEST_F(ButtonLabelTest, SkinDrawsTheStripInTheTeamColours)
{
    // The skin as the program installs it: its style sheet with the strip's pictures, and the tab templates.
    for (const char* picture : {"sub_menu_strip.png", "dark_overlay_20.png"})
        EXPECT_TRUE(QFileInfo::exists(rkv_test::builtSkinFolder() + QLatin1Char('/') + QLatin1String(picture)))
            << picture;
    ASSERT_TRUE(rkv_test::installBuiltSkin());
    struct Case {
        bool teamColours;
        QColor active;  // the fill of the marked tab
        const char* artefact;
    };
    const Case cases[] = {
        {true, QColor(0, 48, 135).darker(120), "sub_menu_strip_team_colours.png"},
        {false, QColor(0x1f, 0x4a, 0x63), "sub_menu_strip_plain.png"},
    };
    for (const Case& c : cases) {
        settings.settings.team_colors = c.teamColours;
        // The strip is rebuilt for each case because the team colour setting takes effect when its
        // sheets are made.
        build(0);
        strip->updateDialog(-3);
        const QImage picture = strip->grab().toImage();
        // The picture is saved for looking at; the result of saving is not checked, and the pixel
        // checks below use the image in memory.
        picture.save(rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + QLatin1String(c.artefact));
        // Six pixels in from the tab's top left corner reads the fill rather than the edge.
        const QPoint inside = tab("_injuryList")->geometry().topLeft() + QPoint(6, 6);
        EXPECT_EQ(picture.pixelColor(inside).name(), c.active.name()) << c.artefact;
        // The unmarked tab must differ, or a strip painted in one colour throughout would pass the
        // check above.
        EXPECT_NE(picture.pixelColor(tab("_waiver")->geometry().topLeft() + QPoint(6, 6)).name(), c.active.name());
    }
    // This style sheet belongs to the application, not to the strip, so it would carry over into
    // the tests that follow.
    qApp->setStyleSheet(QString());
}

TEST_F(ButtonLabelTest, MisspeltOrMissingTemplatesLeaveTheTabsUnstyled)
{
    // A skin whose keys are misspelt sets no template; the strip builds and refreshes with empty sheets.
    QTemporaryDir skin(rkv_test::ProgramEnvironment::homeFolder() + QStringLiteral("/skin-XXXXXX"));
    QFile file(skin.filePath(QStringLiteral("sub_buttons.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // Neither line has a key in the form the reader accepts: the first starts with a capital, the
    // second has no space before the equals sign.
    file.write("Style_normal = QPushButton { color: red; }\nstyle_active= QPushButton { color: red; }\n");
    // Closing writes the buffered text to disk; the reader opens the file by its folder and would
    // otherwise find it empty.
    file.close();
    // Drops the templates that SetUp stored; otherwise they would remain when the file sets
    // nothing, and the tabs would be styled.
    settings.settings = CSettings();
    // The reader reports success although no key matched, so its result does not tell whether any
    // template was set.
    ASSERT_TRUE(readSubButtonFile(skin.path()));
    EXPECT_TRUE(settings.settings.style_normal.isEmpty());
    for (int type : {0, 4, 12, 26}) {
        build(type);
        // Page 0 lets the refresh mark a tab where the type has one for it, so the loop below
        // covers the active template as well as the normal one.
        strip->updateDialog(0);
        for (QPushButton* b : strip->findChildren<QPushButton*>())
            EXPECT_TRUE(b->styleSheet().isEmpty()) << type << " " << b->objectName().toStdString();
    }
    // No settings object at all: the same.
    g_CSettings = nullptr;
    build(6);
    strip->updateDialog(1);
    EXPECT_TRUE(strip->styleActive.isEmpty());
    // The pointer is set back while the strip is still alive, so that TearDown and the fixture's
    // destruction run with a settings object again.
    g_CSettings = &settings.settings;
}

#include "button_label_test.moc"
