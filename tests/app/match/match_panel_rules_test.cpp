// The match panels' rules without widgets: scoreboard numbers and penalty clocks, the ticker's colours, the fatigue
// bars, the line selection's slot map and the highlight cards.
#include "app/match/highlight_cards.h"
#include "app/match/line_selection_slots.h"
#include "app/match/match_panel_rules.h"

#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

// The flag asks for a leading zero, so 3 reads "03"; 12 already has two digits and passes
// unchanged.
TEST(ScoreboardNumberTest, TwoDigitsBelowTenOnlyWhenAskedFor)
{
    EXPECT_EQ(scoreboardNumber(3, true), "03");
    EXPECT_EQ(scoreboardNumber(0, true), "00");
    EXPECT_EQ(scoreboardNumber(12, true), "12");
    EXPECT_EQ(scoreboardNumber(3, false), "3");
    EXPECT_EQ(scoreboardNumber(0, false), "0");
}

// Two digits are a minimum width, not a fixed one: 9 is padded to "09" while 100 and 65535 come
// out whole.
TEST(ScoreboardNumberTest, AtLeastTwoDigits)
{
    const std::pair<uint16_t, const char*> cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {100, "100"}, {65535, "65535"}};
    for (const auto& c : cases)
        EXPECT_EQ(scoreboardNumberText(c.first), QString::fromLatin1(c.second)) << c.first;
    // A count outside the scoreboard's range is written plain.
    EXPECT_EQ(scoreboardNumber(-3, true), "-3");
}

// The switch is at 1920 inclusive, so 1919 still takes the smaller name.
TEST(GameScreenObjectNameTest, TheBackgroundFollowsTheWindowWidth)
{
    EXPECT_EQ(gameScreenObjectName(0), "GameScreen1280");
    EXPECT_EQ(gameScreenObjectName(1919), "GameScreen1280");
    EXPECT_EQ(gameScreenObjectName(1920), "GameScreen1920");
    EXPECT_EQ(gameScreenObjectName(2560), "GameScreen1920");
}

// A clock shows the player's counted seconds plus the displayed clock minus the engine's: 100 +
// 920 - 900 gives 120 seconds, "02:00".
TEST(PenaltyClockTextsTest, OneOrTwoPenalisedPlayersLongestFirstOthersKeepTheirTexts)
{
    struct Case {
        const char* name;
        bool inBox;
        // One entry per player. An entry of -1 is not counted and is left out before the rest are
        // put longest first, so {30, -1, 250} gives 250 and then 30.
        QVector<int> seconds;
        int display;
        int engine;
        // When false, both texts come back empty and the panel must leave what it shows; writing
        // them anyway would wipe the clocks.
        bool change;
        QString first;
        QString second;
    };
    // The in-box flag wins over the counters: the first case clears both clocks although 75
    // seconds are still counted. With the flag set, one or two counted players are written, while
    // none or three leave the display alone.
    const Case cases[] = {
        {"nobody counted in the box empties both", false, {-1, 75}, 900, 880, true, "", ""},
        {"one player", true, {-1, 100, -1}, 900, 900, true, "01:40", ""},
        {"two players, longest first", true, {30, -1, 250}, 900, 900, true, "04:10", "00:30"},
        {"the displayed clock lags the engine", true, {100}, 920, 900, true, "02:00", ""},
        {"three players keep the texts", true, {10, 20, 30}, 900, 900, false, "", ""},
        {"a counter but no clock keeps the texts", true, {-1, -1}, 900, 900, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PenaltyClockTexts texts = penaltyClockTexts(c.inBox, c.seconds, c.display, c.engine);
        EXPECT_EQ(texts.change, c.change);
        EXPECT_EQ(texts.first, c.first);
        EXPECT_EQ(texts.second, c.second);
    }
}

// The arguments are, in order, the neutral flag, the last-line flag, the situation code, whether
// the home club has the puck now, whether it had the puck when the step began, and the two clubs.
TEST(TickerColoursTest, NeutralGreyElseTheClubTheLineIsAbout)
{
    CTeam home;
    home.primaryColour = QColor("#0b3d91");
    home.textColour = QColor("#ffffff");
    CTeam away;
    away.primaryColour = QColor("#c8102e");
    away.textColour = QColor("#ffd700");

    // The neutral flag decides first: grey and black come back although both puck flags point to
    // the home club.
    const TickerColours neutral = tickerColours(true, true, 6, true, true, &home, &away);
    EXPECT_EQ(neutral.background.name(), "#a0a0a4");
    EXPECT_EQ(neutral.text.name(), "#000000");
    // Within a step the club that began it with the puck; on the last line or after a faceoff the one that has it.
    EXPECT_EQ(tickerColours(false, false, 3, false, true, &home, &away).background, home.primaryColour);
    EXPECT_EQ(tickerColours(false, true, 3, false, true, &home, &away).background, away.primaryColour);
    // Code 6, the faceoff, works like the last-line flag: the club that has the puck now wins over
    // the one that began the step.
    EXPECT_EQ(tickerColours(false, false, 6, false, true, &home, &away).background, away.primaryColour);
    EXPECT_EQ(tickerColours(false, false, 6, true, false, &home, &away).background, home.primaryColour);
    // Light text on a dark primary stays; a light primary under light text turns it black.
    EXPECT_EQ(tickerColours(false, true, -1, true, true, &home, &away).text.name(), "#ffffff");
    // Primary and text are both light here, so the caption would vanish into its background if it
    // were not switched to black.
    CTeam pale;
    pale.primaryColour = QColor("#f0f0f0");
    pale.textColour = QColor("#ffffee");
    EXPECT_EQ(tickerColours(false, true, -1, true, true, &pale, &away).text.name(), "#000000");
    // A missing club: black on black.
    const TickerColours missing = tickerColours(false, true, -1, false, false, &home, nullptr);
    // The puck flag points to the away club, whose pointer is null. The home club is present but
    // is not used in its place.
    EXPECT_EQ(missing.background.name(), "#000000");
    EXPECT_EQ(missing.text.name(), "#000000");
}

// Marks are matched by exact text: both [BGCOLOR] marks change, while the lower-case one stays.
// Colours are written in the #rrggbb form that Qt style sheets accept.
TEST(TickerStyleSheetTest, EveryPlaceholderIsReplacedAndAPlainTemplateStays)
{
    const TickerColours colours{QColor("#112233"), QColor("#fefef4")};
    EXPECT_EQ(tickerStyleSheet("QLabel { color: red; }", colours), "QLabel { color: red; }");
    EXPECT_EQ(tickerStyleSheet("a [BGCOLOR] b [BGCOLOR] c [TEXTCOLOR] [bgcolor]", colours),
              "a #112233 b #112233 c #fefef4 [bgcolor]");
    EXPECT_EQ(tickerStyleSheet("font-family: \"[%FONTNAME]\";", colours), "font-family: \"Roboto\";");
}

// Both widths are a straight scale of the player's value, cut to a whole number: game endurance by
// 40/750, shift energy by 0.6. Negative energy gives an empty bar, and so does a missing player.
TEST(FatigueBarTest, WidthsScaleCutOffAndNeverGoBelowZero)
{
    CPlayer player;
    player.GameEnduranceLeft = 750;
    player.GameEnergy = 50;
    EXPECT_EQ(gameFatigueBarWidth(&player), 40);
    EXPECT_EQ(shiftFatigueBarWidth(&player), 30);
    player.GameEnduranceLeft = 1680;  // above the frame: no upper limit
    player.GameEnergy = -20;
    // 1680 * 40 / 750 is 89.6, which is cut to 89 and not rounded to 90.
    EXPECT_EQ(gameFatigueBarWidth(&player), 89);
    EXPECT_EQ(shiftFatigueBarWidth(&player), 0);
    player.GameEnergy = 99;  // 59.4 is cut to 59
    EXPECT_EQ(shiftFatigueBarWidth(&player), 59);
    EXPECT_EQ(gameFatigueBarWidth(nullptr), 0);
    EXPECT_EQ(shiftFatigueBarWidth(nullptr), 0);
}

QStringList slotNames(const QVector<LineSelectionSlot>& slotList)
{
    QStringList names;
    for (const LineSelectionSlot& s : slotList)
        names.append(s.slot);
    return names;
}

// The situation is named from the home side: STRENGTH_5_ON_4 gives the home side its power-play
// list and the away side its penalty-kill list. Each slot pairs a named place with a player list
// and an index into that list.
TEST(LineSelectionSlotsTest, EachSituationFillsTheSlotsOfItsUnitKindForTheShownSide)
{
    const QVector<LineSelectionSlot> even = lineSelectionSlots(STRENGTH_5_ON_5, true);
    // Twenty slots are four forward lines of three followed by four defence pairs. The assertion
    // stops the test because the checks below read index 19.
    ASSERT_EQ(even.size(), 20);
    EXPECT_EQ(even.at(4).slot, "Center2");
    EXPECT_EQ(even.at(4).list, int(PLAYERS_FORWARDS));
    EXPECT_EQ(even.at(4).entry, 4);
    EXPECT_EQ(even.at(19).slot, "RightDefender4");
    EXPECT_EQ(even.at(19).list, int(PLAYERS_DEFENCE));
    // Defenders have a list of their own whose entries start again at zero: slot 19 comes after 12
    // forwards, so its entry is 19 - 12 = 7.
    EXPECT_EQ(even.at(19).entry, 7);

    struct Case {
        int situation;
        bool home;
        int list;
        int count;
    };
    // The counts are units times skaters: two power-play units of five need 10 slots, three
    // killing units of four need 12. A situation and its mirror choose the same list, as
    // STRENGTH_5_ON_4 does for the away side and STRENGTH_4_ON_5 for the home side.
    const Case cases[] = {
        {STRENGTH_4_ON_4, true, PLAYERS_4_ON_4, 8},
        {STRENGTH_3_ON_3, false, PLAYERS_3_ON_3, 6},
        {STRENGTH_5_ON_4, true, PLAYERS_POWER_PLAY_5_ON_4, 10},
        {STRENGTH_5_ON_4, false, PLAYERS_PENALTY_KILL_4_ON_5, 12},
        {STRENGTH_4_ON_5, true, PLAYERS_PENALTY_KILL_4_ON_5, 12},
        {STRENGTH_4_ON_5, false, PLAYERS_POWER_PLAY_5_ON_4, 10},
        {STRENGTH_5_ON_3, true, PLAYERS_POWER_PLAY_5_ON_3, 10},
        {STRENGTH_5_ON_3, false, PLAYERS_PENALTY_KILL_3_ON_5, 6},
        {STRENGTH_3_ON_5, true, PLAYERS_PENALTY_KILL_3_ON_5, 6},
        {STRENGTH_4_ON_3, true, PLAYERS_POWER_PLAY_4_ON_3, 8},
        {STRENGTH_4_ON_3, false, PLAYERS_PENALTY_KILL_3_ON_4, 6},
        {STRENGTH_3_ON_4, true, PLAYERS_PENALTY_KILL_3_ON_4, 6},
        {STRENGTH_3_ON_4, false, PLAYERS_POWER_PLAY_4_ON_3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("situation %1 home %2").arg(c.situation).arg(c.home).toStdString());
        const QVector<LineSelectionSlot> got = lineSelectionSlots(c.situation, c.home);
        ASSERT_EQ(got.size(), c.count);
        QSet<QString> distinct;
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got.at(i).list, c.list);
            // These units keep forwards and defenders in one list, so the entry runs on with the
            // slot's position and does not restart as it does at even strength.
            EXPECT_EQ(got.at(i).entry, i);
            EXPECT_TRUE(lineSelectionSlotNames().contains(got.at(i).slot));
            distinct.insert(got.at(i).slot);
        }
        EXPECT_EQ(distinct.size(), got.size());
    }
    // The away side's 3-on-5 kill uses one forward per unit: no centre or right wing.
    const QStringList kill = slotNames(lineSelectionSlots(STRENGTH_5_ON_3, false));
    EXPECT_EQ(kill, QStringList({"LeftWing1", "LeftDefender1", "RightDefender1", "LeftWing2", "LeftDefender2",
                                 "RightDefender2"}));
    EXPECT_TRUE(lineSelectionSlots(9, true).isEmpty());
    EXPECT_TRUE(lineSelectionSlots(-1, false).isEmpty());
}

// The code picks the kind of stoppage; for some codes the outcome or the detail then picks the
// wording. A combination without a text gives an empty string.
TEST(StoppageTextTest, TheCodeAndTheEngineOutcomeChooseTheText)
{
    struct Case {
        int code;
        int outcome;
        int detail;
        const char* text;
    };
    // Some codes need a matching outcome: 12 has a text with outcome 9 but none with 1, and 5 is a
    // penalty with 8 but not with 1. Codes 0 and 10 cover goals as well as stopped shots, told
    // apart by outcome or detail.
    const Case cases[] = {
        {-1, 0, 0, "Start of Period"},
        {0, 5, 0, "Goal"},
        {10, 0, 25, "Goal"},
        {0, 20, 0, "Goalie held on Puck"},
        {0, 0, 28, "Goalie held on Puck"},
        {10, 17, 0, "Goalie deflected Puck over Glass"},
        {0, 3, 0, "Shot blocked, deflected Puck over Glass"},
        {0, 1, 1, ""},
        {2, 0, 0, "Penalty"},
        {5, 8, 0, "Penalty"},
        {5, 1, 0, ""},
        {6, 29, 0, "Faceoff - New Faceoff player home side"},
        {6, 31, 0, "Faceoff - New Faceoff players both sides"},
        {6, 0, 0, "Faceoff"},
        {7, 0, 0, "Offside"},
        {9, 0, 0, "Puck In Crowd"},
        {12, 9, 0, "Puck dumped-in, deflected out of play"},
        {12, 1, 0, ""},
        {13, 10, 0, "Puck cleared, deflected out of play"},
        {14, 0, 0, "Icing"},
        {42, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.code).arg(c.outcome).arg(c.detail).toStdString());
        EXPECT_EQ(stoppageText(c.code, c.outcome, c.detail), QString::fromLatin1(c.text));
    }
}

// Zones run from 1 to 24. The numbers just outside, 0 and 25, give the origin and not a place on
// the rink.
TEST(HighlightZoneDotTest, ZonesOnTheSmallRinkAndOthersInTheCorner)
{
    EXPECT_EQ(highlightZoneDot(1), QPoint(7, 15));
    EXPECT_EQ(highlightZoneDot(11), QPoint(51, 25));
    EXPECT_EQ(highlightZoneDot(24), QPoint(117, 47));
    EXPECT_EQ(highlightZoneDot(0), QPoint(0, 0));
    EXPECT_EQ(highlightZoneDot(25), QPoint(0, 0));
}

// A running game in miniature: two generated clubs set as the simulation's home and away, and four
// players whose ids the tests write into events. The card has to turn those ids back into names,
// clubs and colours.
class HighlightCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        home = world.teams.at(0);
        away = world.teams.at(1);
        home->primaryColour = QColor("#0b3d91");
        home->textColour = QColor("#ffffff");
        sim.homeTeam = home;
        sim.awayTeam = away;
        scorer = world.rosterOf(home).at(5);
        first = world.rosterOf(home).at(6);
        second = world.rosterOf(home).at(7);
        goalie = world.rosterOf(away).at(0);
        for (CPlayer* p : {scorer, first, second})
            p->GameIsHome = 1;
        goalie->GameIsHome = 0;
        penalty.name = QStringLiteral("Hooking");
        penalty.minutes = 2;
        penalty.pim = 9999;  // the kind's standard, as the shipped list has it
        penalty.kind = PENALTY_MINOR;
        // As the first entry this type has index 0, the value that an event's m_nSubKind uses to
        // name it.
        sim.penaltyTypes.append(&penalty);
    }

    rkv_test::FixtureWorld world;
    CSim sim;
    PenaltyType penalty;
    CTeam* home = nullptr;
    CTeam* away = nullptr;
    CPlayer* scorer = nullptr;
    CPlayer* first = nullptr;
    CPlayer* second = nullptr;
    CPlayer* goalie = nullptr;
};

// The event carries ids, not names. The scorer decides the acting club and its colours, and the
// goalie supplies the name on the other side.
TEST_F(HighlightCardTest, AGoalNamesItsScorerAssistsAndGoalieInTheScorersColours)
{
    GameEvent goal;
    goal.m_nKind = 2;
    // 427 seconds are 7 * 60 + 7, shown as "07:07".
    goal.m_nTime = 427;
    goal.m_nDetail3 = 23;
    goal.m_iPlayer1 = scorer->GetId();
    goal.m_iPlayer2 = first->GetId();
    goal.m_iPlayer3 = second->GetId();
    goal.m_iGoalieId = goalie->GetId();
    const HighlightCard card = highlightCard(goal, &sim);
    EXPECT_EQ(card.time, "07:07");
    EXPECT_EQ(card.title, "GOAL");
    EXPECT_TRUE(card.goal);
    EXPECT_EQ(card.description, "Goal by " + scorer->GetLastName());
    EXPECT_EQ(card.actingTeam, home);
    EXPECT_EQ(card.primary, home->primaryColour);
    EXPECT_EQ(card.text, home->textColour);
    EXPECT_EQ(card.actingName, scorer->GetShortName());
    EXPECT_EQ(card.otherTeam, away);
    EXPECT_EQ(card.otherName, goalie->GetShortName());
    EXPECT_EQ(card.assists, QStringLiteral("A1: %1 #%2, A2: %3 #%4")
                                .arg(first->GetLastName())
                                .arg(first->JerseyNumber)
                                .arg(second->GetLastName())
                                .arg(second->JerseyNumber));
    EXPECT_EQ(card.zone, 23);

    // A scorer's club with black on black: the caption turns light, as the ticker's does.
    const QColor primary = home->primaryColour;
    const QColor text = home->textColour;
    home->primaryColour = home->textColour = QColor(Qt::black);
    const HighlightCard dark = highlightCard(goal, &sim);
    EXPECT_EQ(dark.primary.name(), "#000000");
    EXPECT_EQ(dark.text, tickerColours(false, true, -1, true, true, home, away).text);
    // Without this check the test would also pass if both functions gave back black.
    EXPECT_NE(dark.text.name(), "#000000");
    home->primaryColour = primary;
    home->textColour = text;

    // An id of -1 means that there was no such assist. Dropping the second one must leave "A1"
    // without a trailing comma.
    goal.m_iPlayer3 = -1;
    EXPECT_EQ(highlightCard(goal, &sim).assists,
              QStringLiteral("A1: %1 #%2").arg(first->GetLastName()).arg(first->JerseyNumber));
    goal.m_iPlayer2 = -1;
    EXPECT_TRUE(highlightCard(goal, &sim).assists.isEmpty());
}

// Period 4 is overtime and m_nSituation says which one: 0 and 1 both read "OT", and from 2 on the
// number is added. Period 5 is the shoot-out, which blanks the time although the event still holds
// 75 seconds.
TEST_F(HighlightCardTest, TheTimeIsNamedWithItsPeriodAndTheShootoutHasNoClock)
{
    GameEvent shot;
    shot.m_nKind = 1;
    shot.m_nTime = 75;
    shot.m_iPlayer1 = scorer->GetId();
    shot.m_iGoalieId = goalie->GetId();
    struct Case {
        uint16_t period, overtime;
        const char* time;
        const char* named;
    };
    for (const Case& c : {Case{1, 0, "01:15", "1st"}, Case{2, 0, "01:15", "2nd"}, Case{3, 0, "01:15", "3rd"},
                          Case{4, 1, "01:15", "OT"}, Case{4, 0, "01:15", "OT"}, Case{4, 2, "01:15", "OT 2"},
                          Case{4, 3, "01:15", "OT 3"}, Case{5, 0, "", "Shootout"}, Case{0, 0, "01:15", ""}}) {
        SCOPED_TRACE(c.named);
        shot.m_nPeriod = c.period;
        shot.m_nSituation = c.overtime;
        const HighlightCard card = highlightCard(shot, &sim);
        EXPECT_EQ(card.time, QString::fromLatin1(c.time));
        EXPECT_EQ(card.period, QString::fromLatin1(c.named));
        EXPECT_EQ(card.period, highlightPeriodText(c.period, c.overtime));
    }
    // A saved shoot-out attempt names the goalie who stopped it.
    EXPECT_EQ(highlightCard(shot, &sim).description,
              scorer->GetLastName() + " shot saved by " + goalie->GetLastName());
}

TEST_F(HighlightCardTest, PlayersOrTypesThatNameNobodyGiveTheFallbacks)
{
    struct Case {
        uint16_t kind;
        const char* title;
        const char* fallback;
    };
    const Case cases[] = {{1, "SHOT", "Shot"},           {2, "GOAL", "Goal"},
                          {3, "PENALTY", "Penalty"},     {4, "SHOT MISSED", "Shot Missed"},
                          {5, "SHOT BLOCKED", "Shot Blocked"}, {6, "HIT", "Hit"},
                          {7, "TAKEAWAY", "Takeaway"},   {8, "GIVEAWAY", "Giveaway"},
                          {9, "FACEOFF", "Faceoff"},     {12, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameEvent event;
        event.m_nKind = c.kind;
        event.m_iPlayer1 = 99999;
        event.m_iPlayer2 = -7;
        event.m_iGoalieId = 123456;
        event.m_nSubKind = 40;  // no such penalty type
        const HighlightCard card = highlightCard(event, &sim);
        EXPECT_EQ(card.title, QString::fromLatin1(c.title));
        EXPECT_EQ(card.description, QString::fromLatin1(c.fallback));
        EXPECT_EQ(card.actingTeam, nullptr);
        // With no acting club there are no colours to take, so the card uses black with a light
        // caption of its own.
        EXPECT_EQ(card.primary.name(), "#000000");
        EXPECT_EQ(card.text.name(), "#fefef4");
        EXPECT_TRUE(card.actingName.isEmpty());
        EXPECT_TRUE(card.otherName.isEmpty());
    }
    // A shot without a goalie has no one to name in its description.
    GameEvent shot;
    shot.m_nKind = 1;
    shot.m_iPlayer1 = scorer->GetId();
    EXPECT_EQ(highlightCard(shot, &sim).description, "Shot");
    // Without a simulation no id can be looked up, so even a valid scorer ends in the fallback.
    EXPECT_TRUE(highlightCard(shot, nullptr).description == "Shot");
}

TEST_F(HighlightCardTest, APenaltyNamesItsTypeMinutesAndKind)
{
    GameEvent event;
    event.m_nKind = 3;
    event.m_nSubKind = 0;
    event.m_iPlayer1 = goalie->GetId();
    const HighlightCard card = highlightCard(event, &sim);
    // The 2 comes from the type's minutes field; the 9999 in pim must not reach the text.
    EXPECT_EQ(card.description, goalie->GetLastName() + " Hooking, 2 Min Minor");
    EXPECT_EQ(card.actingTeam, away);
}

TEST_F(HighlightCardTest, ATurnoverIsATakeawayWhenItsFirstPlayerGainedThePuck)
{
    // The engine writes both as kind 8, in the name of the team that gains the puck.
    GameEvent takeaway;
    takeaway.m_nKind = 8;
    // Both events name the away club, so the club alone cannot tell a takeaway from a giveaway. It
    // has to be compared with the side of the first player.
    takeaway.m_nTeamId = uint16_t(away->GetId());
    takeaway.m_iPlayer1 = goalie->GetId();  // the away player who took it
    takeaway.m_iPlayer2 = scorer->GetId();
    HighlightCard card = highlightCard(takeaway, &sim);
    EXPECT_EQ(card.title, "TAKEAWAY");
    EXPECT_EQ(card.description, "Takeaway by " + goalie->GetLastName());

    GameEvent giveaway = takeaway;
    giveaway.m_iPlayer1 = scorer->GetId();  // the home carrier who lost it
    giveaway.m_iPlayer2 = goalie->GetId();
    card = highlightCard(giveaway, &sim);
    EXPECT_EQ(card.title, "GIVEAWAY");
    EXPECT_EQ(card.description, "Giveaway by " + scorer->GetLastName());
}

}  // namespace
