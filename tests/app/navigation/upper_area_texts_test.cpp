// The top bar's texts and its relays' view rules, without widgets.
#include "app/navigation/upper_area_texts.h"
#include "world/leagues/league.h"
#include "world/leagues/league_test_helpers.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

// A name of 18 characters stays whole and one of 19 is cut to its first 18 plus "...", so the
// shown text can be longer than the name itself (21 characters for "Nineteen letters!!!"). The
// dots are added after the cut and don't count towards the 18.
TEST(UpperAreaTexts, LoadedGameNameIsCutAfterEighteenCharacters)
{
    const struct
    {
        bool open;
        const char* name;
        // With no game open the name is ignored, and this flag picks the spelling: "None." when
        // false, "NONE." when true.
        bool refreshed;
        const char* shown;
    } cases[] = {
        {true, "Eighteen letters!!", false, "Eighteen letters!!"},
        {true, "Nineteen letters!!!", true, "Nineteen letters!!..."},
        {true, "A game of twenty-five ch.", true, "A game of twenty-f..."},
        {false, "", false, "Loaded Game: None."},
        {false, "ignored", true, "Loaded Game: NONE."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadedGameText(c.open, QString::fromLatin1(c.name), c.refreshed), QString::fromLatin1(c.shown))
            << c.name;
}

// Zero gives an empty text and hides the counter. 9 is the last count shown as a digit; from 10 on
// the text stays a single "!", so it is one character wide for 250 as well.
TEST(UpperAreaTexts, UnreadCounterShowsTheCountUpToNineThenAnExclamationMark)
{
    const struct
    {
        int unread;
        const char* text;
        bool visible;
    } cases[] = {{0, "", false}, {1, "1", true}, {9, "9", true}, {10, "!", true}, {250, "!", true}};
    for (const auto& c : cases) {
        const NewsCounterView view = newsCounterView(c.unread);
        EXPECT_EQ(view.text, QString::fromLatin1(c.text)) << c.unread;
        EXPECT_EQ(view.visible, c.visible) << c.unread;
    }
}

// The caption names what the button does: the club's game when the manager coaches it, else his national team's
// game, with or without a club.
TEST(UpperAreaTexts, FinishTodayPlaysTheCoachedClubGameOrTheNationalTeamsGame)
{
    // The three leading spaces belong to the caption and are compared along with it.
    const QString play = QStringLiteral("   PLAY GAME");
    const QString next = QStringLiteral("   CONTINUE");
    const struct
    {
        // A club game counts only together with both the club and the coaching flag. The last two
        // rows set a club game and coaching without a club: the first of them plays because of the
        // national game, the other continues.
        bool club, clubGame, coaching, nationalGame;
        bool plays;
    } cases[] = {
        {true, true, true, false, true},    {true, true, false, false, false}, {true, false, true, false, false},
        {true, false, false, true, true},   {false, false, false, true, true},  {false, true, true, true, true},
        {false, true, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finishTodayText(c.club, c.clubGame, c.coaching, c.nationalGame), c.plays ? play : next);
}

TEST(UpperAreaTexts, TabStylesFollowTheTextColourOfEachClubColour)
{
    // One colour lies far above the luminance limit of 128 and the other far below it, so the four
    // rows cover each pairing of light and dark.
    const QColor light(QStringLiteral("#f0f0f0"));
    const QColor dark(QStringLiteral("#102040"));
    const struct
    {
        // The primary colour decides the tab's own text; the secondary decides both the hover and
        // the selected text, because it is the background in those two states. On a dark
        // background the hover text is plain white, while the other two use #FEFEF4.
        QColor primary, secondary;
        const char* tabText;
        const char* hoverText;
        const char* selectedText;
    } cases[] = {
        {light, light, "color: black;", "color: black}", "color: black;"},
        {light, dark, "color: black;", "color: white}", "color: #FEFEF4;"},
        {dark, dark, "color: #FEFEF4;", "color: white}", "color: #FEFEF4;"},
        {dark, light, "color: #FEFEF4;", "color: black}", "color: black;"},
    };
    for (const auto& c : cases) {
        const TabStyles styles = tabStylesFor(c.primary, c.secondary);
        // Checking the start of the sheet ties this text colour to the tab's normal state; a plain
        // search could also find the colour of the hover rule.
        EXPECT_TRUE(styles.tab.startsWith(QStringLiteral("QPushButton { ") + QLatin1String(c.tabText))) << styles.tab.toStdString();
        EXPECT_TRUE(styles.tab.contains(QStringLiteral("background-color: %1;").arg(c.primary.name())));
        // The hover rule has to close the sheet, which is why the expected hover texts carry the
        // closing brace.
        EXPECT_TRUE(styles.tab.endsWith(QStringLiteral("{background-color: %1; ").arg(c.secondary.name()) +
                                        QLatin1String(c.hoverText)))
            << styles.tab.toStdString();
        EXPECT_TRUE(styles.selected.contains(QLatin1String(c.selectedText)));
        EXPECT_TRUE(styles.selected.contains(QStringLiteral("13px;  background-color: %1;").arg(c.secondary.name())));
    }
}

// The first colour sits just past the limit before truncation, so comparing the untruncated value,
// or using "at least 128", would turn it light. Green 181 gives 129.45, truncated to 129, and is
// the first clear step above.
TEST(UpperAreaTexts, LuminanceIsTruncatedAndOnlyAbove128CountsAsLight)
{
    // 0.7152 * 179 = 128.02: truncated to 128, not above it.
    EXPECT_EQ(colourLuminance(QColor(0, 179, 0)), 128);
    EXPECT_FALSE(darkTextOn(QColor(0, 179, 0)));
    EXPECT_TRUE(darkTextOn(QColor(0, 181, 0)));
    // The second colour is the background. A light one gives black text even though white was
    // asked for; on a dark one a light first colour is kept, and a dark first colour is replaced
    // by #FEFEF4.
    EXPECT_EQ(contrastTextColor(Qt::white, QColor(0, 181, 0)), QColor(Qt::black));
    EXPECT_EQ(contrastTextColor(Qt::white, QColor(10, 10, 10)), QColor(Qt::white));
    EXPECT_EQ(contrastTextColor(QColor(10, 10, 10), QColor(20, 20, 20)), QColor(QStringLiteral("#FEFEF4")));
}

TEST(UpperAreaTexts, TournamentLineTakesTheNextYearForATournamentStartingBeforeJuly)
{
    // The year passed in is the one the season starts in, so February of season 2017 falls in 2018
    // while September is still in 2017.
    EXPECT_EQ(tournamentSubLine(QStringLiteral("World Cup"), 2017, 2), QStringLiteral("WORLD CUP 2018"));
    EXPECT_EQ(tournamentSubLine(QStringLiteral("World Cup"), 2017, 9), QStringLiteral("WORLD CUP 2017"));
    // A year of -1 means no year at all: the name stands alone, and the step to the next year must
    // not turn -1 into a printed 0.
    EXPECT_EQ(tournamentSubLine(QStringLiteral("World Cup"), -1, 2), QStringLiteral("WORLD CUP"));
}

// The fallback runs in steps: view 0 needs more than one division, else it moves to 1; view 1
// needs more than one conference, else it moves to 2. With one of each, 0 goes through to 2 and
// both steps leave their colour flags set. Without a league, or for ids -1 and 3, the id comes
// back unchanged with no flags.
TEST(UpperAreaTexts, StandingsRelayFallsBackToTheViewTheLeagueHas)
{
    const struct
    {
        int id;
        bool league;
        int divisions, conferences;
        int shown;
        bool greyDiv, yellowConf, greyConf, yellowLeague;
    } cases[] = {
        {0, true, 1, 1, 2, true, true, true, true},
        {0, true, 1, 2, 1, true, true, false, false},
        {0, true, 4, 2, 0, false, false, false, false},
        {1, true, 4, 1, 2, false, false, true, true},
        {0, false, 0, 0, 0, false, false, false, false},
        {-1, true, 1, 1, -1, false, false, false, false},
        {3, true, 1, 1, 3, false, false, false, false},
    };
    for (const auto& c : cases) {
        const StandingsRelayView view = standingsRelayView(c.id, c.league, c.divisions, c.conferences);
        EXPECT_EQ(view.id, c.shown) << c.id << " " << c.divisions << " " << c.conferences;
        EXPECT_EQ(view.greyDivision, c.greyDiv);
        EXPECT_EQ(view.yellowConference, c.yellowConf);
        EXPECT_EQ(view.greyConference, c.greyConf);
        EXPECT_EQ(view.yellowLeague, c.yellowLeague);
    }
}

TEST(UpperAreaTexts, SalaryRelayOffersTheCapHitViewOnlyUnderASalaryCap)
{
    // False needs all three conditions: first argument false, second true and an amount other than
    // zero. Each line below changes one of them and gets true.
    EXPECT_FALSE(salaryRelayView(false, true, 80000000));
    EXPECT_TRUE(salaryRelayView(true, true, 80000000));
    EXPECT_TRUE(salaryRelayView(false, true, 0));
    EXPECT_TRUE(salaryRelayView(false, false, 80000000));
}

TEST(UpperAreaTexts, NewsRelayBuildsTheTeamOrLeagueNewsStrip)
{
    // -1 stands for no id. The first id wins when both are given, the second is used when the
    // first is missing, and with neither the result is -1 rather than a strip type.
    EXPECT_EQ(newsStripType(5, 2), 45);
    EXPECT_EQ(newsStripType(-1, 2), 46);
    EXPECT_EQ(newsStripType(-1, -1), -1);
}

TEST(UpperAreaTexts, WeekdayDateLineNamesDayMonthDayAndYear)
{
    const QString text = weekdayDateText(QDate(2020, 8, 15));
    EXPECT_TRUE(text.endsWith(QStringLiteral("15, 2020"))) << text.toStdString();
    // 15 August 2020 is a Saturday, day 6 in Qt's count from Monday as 1. The short day name
    // depends on the system's locale, so the test asks the same locale instead of expecting a
    // fixed "Sat".
    EXPECT_TRUE(text.startsWith(QLocale::system().dayName(6, QLocale::ShortFormat) + QLatin1Char('.')));
    EXPECT_TRUE(weekdayDateText(QDate()).isEmpty());
}

TEST(UpperAreaTexts, UpperCaseTouchesOnlyTheVisibleTextOfALink)
{
    // Text inside the angle brackets must keep its case, since the link target and the style are
    // part of it.
    EXPECT_EQ(upperCaseVisibleText(QStringLiteral("<a href=team_info#3 style=\"color: #fefef4;\">Harbour Hawks 2020/21</a>")),
              QStringLiteral("<a href=team_info#3 style=\"color: #fefef4;\">HARBOUR HAWKS 2020/21</a>"));
    EXPECT_EQ(upperCaseVisibleText(QStringLiteral("plain")), QStringLiteral("PLAIN"));
}

TEST(UpperAreaTexts, MenuTextTurnsDarkOnlyAboveLuminance128)
{
    // Green weighs far more than red: at strength 200 green reaches about 143 and turns the text
    // dark, while red reaches about 42 and doesn't.
    struct Case
    {
        QColor primary;
        bool dark;
    } const cases[] = {
        {QColor(128, 128, 128), false}, {QColor(130, 130, 130), true}, {QColor(255, 255, 255), true},
        {QColor(0, 0, 0), false},       {QColor(0, 200, 0), true},     {QColor(200, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuTextDark(c.primary), c.dark) << c.primary.name().toStdString();
    EXPECT_TRUE(menuTextStyles(true).entry.contains(QStringLiteral("color: black")));
    EXPECT_TRUE(menuTextStyles(false).entry.contains(QStringLiteral("color: #FEFEF4")));
    EXPECT_TRUE(menuTextStyles(false).header.contains(QStringLiteral("#ffffff")));
}

TEST(UpperAreaTexts, MenuPanelStyleFillsEveryPlaceholder)
{
    // [BGCOLOR] stands twice, so replacing just the first would fail. The background keeps its
    // alpha as a number from 0 to 255; the text colour is written as lower-case hex without alpha.
    const QString sheet = menuPanelStyle(QStringLiteral("a: [BGCOLOR]; b: [TEXTCOLOR]; c: [BGCOLOR]"),
                                         QColor(10, 20, 30, 200), QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(sheet, QStringLiteral("a: rgba(10,20,30,200); b: #abcdef; c: rgba(10,20,30,200)"));
}

TEST(UpperAreaTexts, ATournamentsHeadlineNamesTheSeasonOfAPageOfOneSeason)
{
    // The expected texts include the surrounding ">" and "<", which proves that nothing else is
    // visible in the link, such as a season after the bare name.
    CTournament cup;
    cup.m_iId = 3;
    cup.m_sName = QStringLiteral("Nations Cup");
    // A page of one season names it after the tournament's name; other pages show the name alone.
    EXPECT_TRUE(tournamentHeadlineLink(cup, 2019).contains(QStringLiteral(">Nations Cup 2019/20<")));
    EXPECT_TRUE(tournamentHeadlineLink(cup, -1).contains(QStringLiteral(">Nations Cup<")));
    EXPECT_TRUE(tournamentHeadlineLink(cup, 2019).contains(QStringLiteral("league#3")));
}

// A page of no season of its own names the season being played: April and June of 2018 still belong to 2017/18,
// the season that changes on 1 July.
TEST(UpperAreaTexts, AHeadlineWithoutASeasonNamesTheSeasonBeingPlayed)
{
    WorldState state;
    WorldState* const before = g_WorldState;
    // The global points at a local object from here on, so it must be put back before the test
    // ends, or later tests would read a destroyed state. The EXPECT checks don't leave the
    // function on failure, so the restoring line is still reached.
    g_WorldState = &state;
    CLeague league;
    league.m_iId = 2;
    league.m_sName = QStringLiteral("Crown League");
    const struct
    {
        QDate today;
        int season;
        const char* shown;
    } cases[] = {
        {QDate(2017, 10, 5), 2017, "Crown League 2017/18"},
        {QDate(2018, 4, 10), 2017, "Crown League 2017/18"},
        {QDate(2018, 6, 23), 2017, "Crown League 2017/18"},
        {QDate(2018, 7, 1), 2018, "Crown League 2018/19"},
        // No season year stored (a bare world): read from the date, July to June.
        {QDate(2018, 4, 10), 0, "Crown League 2017/18"},
        {QDate(2018, 9, 1), 0, "Crown League 2018/19"},
    };
    for (const auto& c : cases) {
        g_WorldState->current_date = c.today;
        // A stored season year decides by itself; 0 makes the date decide, so April 2018 gives
        // 2017/18 and September 2018 gives 2018/19.
        g_WorldState->current_year = c.season;
        EXPECT_TRUE(leagueHeadlineLink(league, -1).contains(QLatin1String(c.shown)))
            << qPrintable(c.today.toString(Qt::ISODate)) << " " << qPrintable(leagueHeadlineLink(league, -1));
    }
    g_WorldState = before;
}

// The club's record beside its name counts the results as the standings do: a loss after regulation that earns no
// point (the late 1980s' overtime) is a loss, one that earns a point stands apart, and the ties are the third figure
// where the rules have them.
TEST(UpperAreaTexts, TheClubsRecordCountsAsItsStandings)
{
    struct Case
    {
        const char* name;
        int32_t overtimeLossPoints, shootoutLossPoints, tiePoints;
        uint16_t overtimeLosses, shootoutLosses, ties;
        const char* record;
    };
    // Both rows have 13 + 2 = 15 wins. In the first, the overtime loss earns nothing and joins the
    // losses, 16 + 1 = 17, with the 4 ties third. In the second, the 3 + 2 losses after regulation
    // earn a point each, so they form the third figure and the losses stay at 16.
    const Case cases[] = {
        {"ties and overtime without a point", 0, 0, 1, 1, 0, 4, "15-17-4, 34 Points"},
        {"a point for losing after regulation", 1, 1, 0, 3, 2, 0, "15-16-5, 34 Points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rkv_test::LeagueWorld world;
        CLeague* league = world.addLeague();
        // The rules are fetched through the league's own index, so the points set here are those
        // of the club's league.
        LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
        rules->PointsLossOvertime = c.overtimeLossPoints;
        rules->PointsLossPenaltys = c.shootoutLossPoints;
        rules->PointsDraw = c.tiePoints;
        CTeam* club = world.addTeam(league->m_iId);
        // This must be a reference: a copy would take the figures and leave the club's own line
        // unchanged.
        TeamStatLine& line = club->currentStatLine;
        line.regulationWins = 13;
        line.overtimeWins = 2;
        line.regulationLosses = 16;
        line.overtimeLosses = c.overtimeLosses;
        line.shootoutLosses = c.shootoutLosses;
        line.ties = c.ties;
        // The points are set by hand to agree with both rows: 15 wins at 2 points make 30, plus 4
        // for ties in the first; the second's 5 late losses would make 35, yet the line's stored
        // 34 is what is shown.
        line.points = 34;
        const QString text = teamRecordLinkText(*club);
        EXPECT_TRUE(text.contains(QLatin1String(c.record))) << qPrintable(text);
    }
}
