// Tests of a player's texts and icons: positions, name lines and links, injury and mood texts, summaries.
#include "foundation/globals.h"
#include "world/concern.h"
#include "world/injury_type.h"
#include "world/name_table.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// A named player of team 0 ("BOS", "Boston Lanterns"), which belongs to league 3.
class PlayerTextsTest : public ::testing::Test
{
protected:
    // The team's id equals its index in the global list, so a test can set teamId to 0 and also
    // reach the team as g_TeamList[0]. Until a test sets teamId, the player is a free agent.
    void SetUp() override
    {
        m_first.name = QStringLiteral("Connor");
        m_last.name = QStringLiteral("MacKay");
        p.SetFirstName(&m_first);
        p.SetLastName(&m_last);
        p.id = 17;
        p.JerseyNumber = 91;
        auto* team = new CTeam;
        team->id = 0;
        team->leagueId = 3;
        team->abbreviation = QStringLiteral("BOS");
        team->name = QStringLiteral("Boston");
        team->nickname = QStringLiteral("Lanterns");
        g_TeamList.append(team);
    }
    // The team list is global and outlives the fixture, so it is emptied after the deletes;
    // otherwise later tests would find dangling pointers and a second team at the wrong index.
    void TearDown() override
    {
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
    }

    // Both name entries are declared before the player, who is given their addresses. Members are
    // destroyed in reverse order, so the entries outlive him.
    NameEntry m_first;
    NameEntry m_last;
    CPlayer p;
};

// ---- Positions ----------------------------------------------------------------------------------------

struct PlayerTextsPositionCase {
    int position;
    const char* shortText;
    // The short text when both defence sides are merged into "D"; the other positions read the
    // same either way.
    const char* shortWithD;
    const char* name;
    const char* lower;
};

class PositionTexts : public ::testing::TestWithParam<PlayerTextsPositionCase>
{
};

// Positions run from 0 to 5. The cases -1 and 6 lie just outside that range and must give empty
// texts from each of the getters.
TEST_P(PositionTexts, ByPosition)
{
    const PlayerTextsPositionCase c = GetParam();
    CPlayer p;
    p.Position = c.position;
    EXPECT_EQ(p.GetPositionShort(false), QLatin1String(c.shortText));
    EXPECT_EQ(p.GetPositionShort(true), QLatin1String(c.shortWithD));
    EXPECT_EQ(p.GetPositionName(), QLatin1String(c.name));
    EXPECT_EQ(p.GetPositionNameLower(), QLatin1String(c.lower));
}

INSTANTIATE_TEST_SUITE_P(All, PositionTexts,
                         ::testing::Values(PlayerTextsPositionCase{0, "G", "G", "Goalie", "goalie"},
                                           PlayerTextsPositionCase{1, "LD", "D", "Defenceman", "defenceman"},
                                           PlayerTextsPositionCase{2, "RD", "D", "Defenceman", "defenceman"},
                                           PlayerTextsPositionCase{3, "LW", "LW", "Left Wing", "left wing"},
                                           PlayerTextsPositionCase{4, "C", "C", "Centre", "centre"},
                                           PlayerTextsPositionCase{5, "RW", "RW", "Right Wing", "right wing"},
                                           PlayerTextsPositionCase{-1, "", "", "", ""},
                                           PlayerTextsPositionCase{6, "", "", "", ""}));

// For a forward the ratings choose the noun, not the position he plays: a left wing rated 18 at
// centre and 17 on the wing is a "center". Note the spelling, which differs from the "Centre" of
// the position name.
TEST(PlayerPositionTexts, NounFollowsTheBestPositionForForwards)
{
    CPlayer p;
    p.Position = POSITION_LEFT_WING;
    p.SetPositionRating(POSITION_CENTRE, 0, 18);
    p.SetPositionRating(POSITION_LEFT_WING, 0, 17);
    EXPECT_EQ(p.GetPositionNoun(), QStringLiteral("center"));
    p.SetPositionRating(POSITION_LEFT_WING, 0, 19);
    EXPECT_EQ(p.GetPositionNoun(), QStringLiteral("winger"));
    // The left wing rating of 19 is still his highest, yet for a defenceman, and below for a
    // goalie, the position itself decides.
    p.Position = POSITION_RIGHT_DEFENCE;
    EXPECT_EQ(p.GetPositionNoun(), QStringLiteral("defenceman"));
    p.Position = POSITION_GOALIE;
    EXPECT_EQ(p.GetPositionNoun(), QStringLiteral("goalie"));
}

struct PlayableCase {
    uint16_t ratings[6];  // G, LD, RD, LW, C, RW
    const char* text;
};

class PlayablePositions : public ::testing::TestWithParam<PlayableCase>
{
};

// A rating of 15 is enough and 14 is not. The positions that qualify are sorted by falling rating
// and joined with slashes, but a goalie rating of 15 hides the others, even those at 20.
TEST_P(PlayablePositions, RatingsOfFifteenOrMoreHighestFirst)
{
    const PlayableCase c = GetParam();
    CPlayer p;
    // The row is the position number, so the order of the ratings in a case must stay that of the
    // positions: index 4 is the centre.
    for (int row = 0; row < 6; ++row)
        p.SetPositionRating(uint16_t(row), 0, c.ratings[row]);
    EXPECT_EQ(p.GetPlayablePositionsText(), QLatin1String(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayablePositions,
    ::testing::Values(PlayableCase{{15, 20, 20, 20, 20, 20}, "G"},           // a goalie rating of 15 wins
                      PlayableCase{{14, 14, 14, 14, 14, 14}, ""},            // nothing playable
                      PlayableCase{{0, 0, 0, 16, 19, 0}, "C/LW"},
                      PlayableCase{{0, 15, 15, 0, 0, 0}, "LD/RD"},           // equal ratings: lower row first
                      PlayableCase{{0, 15, 16, 17, 18, 19}, "RW/C/LW/RD/LD"},
                      PlayableCase{{0, 0, 20, 0, 20, 15}, "RD/C/RW"}));

TEST(PlayerPositionTexts, JerseyAndShoots)
{
    CPlayer p;
    p.JerseyNumber = 8;
    EXPECT_EQ(p.GetJerseyNumberText(), QStringLiteral("#8"));
    // Indexed by the Shoots value: 1 is right and 2 is left, while 0 and the out of range 3 both
    // read "Not Set".
    const char* expected[] = {"Not Set", "Right", "Left", "Not Set"};
    for (uint16_t shoots = 0; shoots < 4; ++shoots) {
        p.Shoots = shoots;
        EXPECT_EQ(p.GetShootsText(), QLatin1String(expected[shoots])) << shoots;
    }
}

// ---- Name lines and links -----------------------------------------------------------------------------

TEST_F(PlayerTextsTest, LineEditorNameOfAFreeAgentAndOfATeamPlayer)
{
    // The first argument asks for the team tag, set off by two spaces; the last one limits the tag
    // to a league, with -1 for no limit.
    EXPECT_EQ(p.GetLineEditorName(true, true, -1), QStringLiteral("C. MacKay  (FA)"));
    EXPECT_EQ(p.GetLineEditorName(false, true, -1), QStringLiteral("C. MacKay"));
    p.teamId = 0;
    EXPECT_EQ(p.GetLineEditorName(true, false, -1), QStringLiteral("C. MacKay  (BOS)"));
    // The team plays in league 3, so this filter keeps the tag. With league 4 the tag is dropped
    // altogether and does not turn into "(FA)".
    EXPECT_EQ(p.GetLineEditorName(true, false, 3), QStringLiteral("C. MacKay  (BOS)"));
    EXPECT_EQ(p.GetLineEditorName(true, false, 4), QStringLiteral("C. MacKay"));  // never played there
    EXPECT_EQ(p.GetLineEditorName(false, false, -1), QStringLiteral("C. MacKay"));
}

TEST_F(PlayerTextsTest, LineEditorMarkers)
{
    p.teamId = 0;
    p.Position = POSITION_CENTRE;
    // The team stores the captain as a player id, here the fixture player's 17.
    g_TeamList[0]->captain = 17;
    EXPECT_EQ(p.GetLineEditorName(false, true, -1), QStringLiteral("C. MacKay (C)"));
    // The captaincy goes to another id first, so that the alternate's "(A)" is what remains to be
    // shown.
    g_TeamList[0]->captain = 3;
    g_TeamList[0]->secondAlternateCaptain = 17;
    EXPECT_EQ(p.GetLineEditorName(false, true, -1), QStringLiteral("C. MacKay (A)"));
    p.Position = POSITION_GOALIE;
    p.StreakCounter = 4;
    // The heat tag carries the streak length and follows the letter of the alternate captain.
    EXPECT_EQ(p.GetLineEditorName(false, true, -1), QStringLiteral("C. MacKay (A) (H4)"));
    // The second argument switches the markers off as a whole, although both still apply to him.
    EXPECT_EQ(p.GetLineEditorName(false, false, -1), QStringLiteral("C. MacKay"));
    p.StreakCounter = 0;  // no streak: no heat tag
    EXPECT_EQ(p.GetLineEditorName(false, true, -1), QStringLiteral("C. MacKay (A)"));
}

TEST_F(PlayerTextsTest, HoverCardTitleOfAFreeAgent)
{
    // The trailing space belongs to the title, here and in the club's version below.
    p.SetPositionRating(POSITION_CENTRE, 0, 17);
    EXPECT_EQ(p.GetHoverCardTitle(), QStringLiteral("C Connor MacKay, FA "));
    // The club is taken from FranchiseId when he plays for no team; teamId is still unset at this
    // point.
    p.FranchiseId = 0;  // signed by the club, playing nowhere
    EXPECT_EQ(p.GetHoverCardTitle(), QStringLiteral("C Connor MacKay, BOS "));
}

TEST_F(PlayerTextsTest, HoverCardLineAndTopBar)
{
    // The height is in inches: 73 is 6 x 12 + 1, shown as 6'1''.
    p.height = 73;
    p.weight = 200;
    p.Shoots = SHOOTS_LEFT;
    p.Position = POSITION_LEFT_WING;
    // Asked from the player instead of written as a number, so the check is about the layout of
    // the line and does not depend on how the age is worked out.
    const QString age = QString::number(p.GetAge());
    EXPECT_EQ(p.GetHoverCardLine(), QStringLiteral("Age %1 | Shoots: Left | 6'1'' - 200 lbs").arg(age));
    p.Position = POSITION_GOALIE;
    // A goalie "catches" where a skater "shoots", and a missing side reads "No Info" here, unlike
    // the "Not Set" of GetShootsText.
    p.Shoots = SHOOTS_NOT_SET;
    EXPECT_EQ(p.GetHoverCardLine(), QStringLiteral("Age %1 | Catches: No Info | 6'1'' - 200 lbs").arg(age));
    EXPECT_TRUE(p.GetTopBarInfo().contains(QStringLiteral(" | Free Agent | ")));
    p.teamId = 0;
    EXPECT_TRUE(p.GetTopBarInfo().contains(QStringLiteral(" | Boston Lanterns | ")));
    // The number after the # is the team's id. Only the start and end of the link are compared,
    // which leaves the text between them free.
    EXPECT_TRUE(p.GetTopBarLink().startsWith(QStringLiteral("<a href=team#0 style=\"color: #FEFEF4;font-family: Roboto; font-size: 18px;")));
    EXPECT_TRUE(p.GetTopBarLink().endsWith(QStringLiteral("</a>")));
    // The salary is his current contract's, as money.
    EXPECT_TRUE(p.GetTopBarInfo().endsWith(QStringLiteral(" | Salary: $0")));
    p.FranchiseId = 0;
    // The contract must be added before last() is used, which needs a list that is not empty.
    // Before this step he has no contract set up and the salary reads $0.
    p.AddContract();
    p.Contracts.last().Status = CONTRACT_STATUS_CURRENT;
    p.Contracts.last().TeamId = 0;
    // The amount is kept as a plain number; the currency sign and the thousands separators come
    // from the text getter.
    p.Contracts.last().SetSalary(0, 0, 1250000);
    EXPECT_TRUE(p.GetTopBarInfo().endsWith(QStringLiteral(" | Salary: $1,250,000"))) << p.GetTopBarInfo().toStdString();
}

TEST_F(PlayerTextsTest, LinksKeepSeveralResults)
{
    p.Position = POSITION_RIGHT_WING;
    // The part before the # names the page to open and 17 is the player's id. The space before the
    // closing tag is part of the expected text.
    EXPECT_EQ(p.GetCareerLink(),
              QStringLiteral("<a href=player_career#17 style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">"
                             "RW Connor MacKay #91 </a>"));
    // Both results are held by reference while the second call is made. If the getter reused a
    // single buffer for its answers, the full link would change to the short one before it is
    // compared.
    const QString& full = p.GetGameLink(true);
    const QString& shortLink = p.GetGameLink(false);
    EXPECT_EQ(full, QStringLiteral("<a href=player_game#17 style=\"color: #B2C2F0;text-decoration:none;"
                                   "font-weight:bold\">Connor MacKay</a>"));
    EXPECT_TRUE(shortLink.contains(QStringLiteral(">C. MacKay</a>")));
    p.retired = true;
    EXPECT_TRUE(p.GetHeadlineLink().contains(QStringLiteral(">Connor MacKay #91 (Retired)</a>")));
    EXPECT_TRUE(p.GetHeadlineLink().startsWith(QStringLiteral("<a href=player#17 ")));
    // A job as scout changes the target of the career link from the career page to the personal
    // page; the id stays the same.
    p.job = JOB_SCOUT;
    EXPECT_TRUE(p.GetCareerLink().startsWith(QStringLiteral("<a href=personal#17 ")));
}

TEST_F(PlayerTextsTest, MatchLabel)
{
    // The times are in seconds and the seconds part is padded to two digits: 95 is 1:35 and 605 is
    // 10:05.
    p.GameEnduranceLeft = 95;
    p.GameEnergy = 605;
    // The ratings are rounded to the nearest whole number with halves going up: 62.5 gives 63,
    // 70.4 gives 70 and 49.5 gives 50. Rounding halves to even would give 62 for the first.
    p.GameRating = 62.5;
    p.GameOffensiveRating = 70.4;
    p.GameDefensiveRating = 49.5;
    const QString link = p.GetGameLink(false);
    // The first argument picks the full or short name as in GetGameLink, the second picks times
    // over ratings, and the third decides whether anything follows the link.
    EXPECT_EQ(p.GetMatchLabelText(false, true, true), link + QStringLiteral(" (GF: 1:35 / SF: 10:05)"));
    EXPECT_EQ(p.GetMatchLabelText(false, false, true), link + QStringLiteral(" (63 / 70 / 50)"));
    EXPECT_EQ(p.GetMatchLabelText(false, false, false), link);
}

// ---- Injury, condition and mood ----------------------------------------------------------------------

struct DurationCase {
    uint16_t days;
    const char* text;
};

class InjuryDurations : public ::testing::TestWithParam<DurationCase>
{
};

TEST_P(InjuryDurations, ByDaysLeft)
{
    CPlayer p;
    // Id 0 is a real injury, the first one in the list; having none is expressed by -1.
    p.InjuryId = 0;
    p.InjuryDaysLeft = GetParam().days;
    EXPECT_EQ(p.GetInjuryDurationText(), QLatin1String(GetParam().text));
}

// The cases sit on the edges of the bands, whose upper ends are inclusive. The step from weeks to
// months comes between 24 and 25 days, and above 120 days no estimate is given.
INSTANTIATE_TEST_SUITE_P(Bands, InjuryDurations,
                         ::testing::Values(DurationCase{0, "Day-to-Day"}, DurationCase{7, "Day-to-Day"},
                                           DurationCase{8, "1-2 weeks"}, DurationCase{14, "1-2 weeks"},
                                           DurationCase{24, "2-3 weeks"}, DurationCase{25, "1-2 months"},
                                           DurationCase{60, "1-2 months"}, DurationCase{90, "2-3 months"},
                                           DurationCase{91, "3-4 months"}, DurationCase{120, "3-4 months"},
                                           DurationCase{121, "Indefinite"}));

// One injury situation with the three texts drawn from it, so that a change to the meaning of a
// stage shows up in each of them together.
struct InjuryCase {
    int injuryId;
    bool recovering;
    uint16_t stage;
    int rosterStatus;
    const char* state;
    const char* status;
    const char* health;
};

class InjuryStates : public ::testing::TestWithParam<InjuryCase>
{
};

TEST_P(InjuryStates, StateStatusHealth)
{
    const InjuryCase c = GetParam();
    CPlayer p;
    p.InjuryId = c.injuryId;
    p.InjuryRecovering = c.recovering;
    p.InjuryStage = c.stage;
    p.RosterStatus = c.rosterStatus;
    // These three amounts are the same in each case, and the state decides which of them appears:
    // the condition of 87 for a healthy player, the 12 days when he is out, and the 5 days only
    // with roster status 1.
    p.InjuryDaysLeft = 12;
    p.InjuredReserveDaysLeft = 5;
    p.Condition = 87;
    EXPECT_EQ(p.GetInjuryStateText(), QLatin1String(c.state));
    EXPECT_EQ(p.GetInjuryStatusText(), QLatin1String(c.status));
    EXPECT_EQ(p.GetHealthText(), QLatin1String(c.health));
}

// While recovering, stage 2 still allows him to play and stage 3 does not, which moves the health
// text from "DTD" to "0%".
INSTANTIATE_TEST_SUITE_P(
    Cases, InjuryStates,
    ::testing::Values(InjuryCase{-1, false, 0, 0, "Ok", "", "87%"},
                      InjuryCase{4, true, 2, 0, "Recovering (Game Available)", "Recovering, Level 2", "DTD"},
                      // Out of the lineup at this stage: he reads out, as the lines editor and the dressing take him.
                      InjuryCase{4, true, 3, 0, "Recovering (Game Unavailable)", "Recovering, Level 3", "0%"},
                      InjuryCase{4, false, 0, 0, "Major Injury (Game Unavailable)", "Out, 12 days", "0%"},
                      InjuryCase{4, false, 0, 1, "Major Injury (Game Unavailable)", "Out, 12 days; IRL 5 days left",
                                 "0%"}));

TEST(PlayerInjuryTexts, RegionAndProneness)
{
    CPlayer p;
    // A new player has no injury, so the text is empty before any injury type is loaded.
    EXPECT_EQ(p.GetInjuryRegionText(), QString());
    auto* arm = new InjuryType;
    arm->body_part = 1;
    auto* hidden = new InjuryType;
    hidden->body_part = 0;
    auto* other = new InjuryType;
    other->body_part = 7;
    // InjuryId is an index into this list: 0 is the arm, 1 the hidden part and 2 the unknown one.
    // The list is global, so the test deletes the entries and clears it again.
    g_InjuryTypeList = {arm, hidden, other};
    p.ProneArm = 17;
    p.InjuryId = 0;
    EXPECT_EQ(p.GetInjuryRegionText(), QStringLiteral("Arm (Fragile)"));
    p.InjuryId = 1;
    // Body part 0 hides the region and adds no proneness in brackets.
    EXPECT_EQ(p.GetInjuryRegionText(), QStringLiteral("Undisclosed"));
    p.InjuryId = 2;
    // Body part 7 has neither a name nor a proneness, so just the empty brackets remain.
    EXPECT_EQ(p.GetInjuryRegionText(), QStringLiteral("()"));
    p.InjuryId = 9;  // no such injury type
    EXPECT_EQ(p.GetInjuryRegionText(), QString());
    qDeleteAll(g_InjuryTypeList);
    g_InjuryTypeList.clear();

    // The values are the edges of bands four wide: 13 to 16 is vulnerable, 9 to 12 normal and 5 to
    // 8 durable, with 17 falling above them and 4 below.
    const struct { uint16_t value; const char* text; } bands[] = {
        {17, "Fragile"}, {16, "Vulnerable"}, {13, "Vulnerable"}, {12, "Normal"}, {9, "Normal"},
        {8, "Durable"}, {5, "Durable"}, {4, "Sturdy"}};
    for (const auto& b : bands) {
        p.ProneLeg = b.value;
        // The argument is a body part number. Part 2 reads ProneLeg, and the numbers 0 and 5
        // checked below have no proneness text.
        EXPECT_EQ(p.GetProneText(2), QLatin1String(b.text)) << b.value;
    }
    EXPECT_EQ(p.GetProneText(0), QString());
    EXPECT_EQ(p.GetProneText(5), QString());
}

TEST(PlayerMoodTexts, HappinessWithConcernsAndAbsences)
{
    CPlayer p;
    p.happiness = 70;
    EXPECT_EQ(p.GetHappinessText(), QStringLiteral("Happy"));
    auto* icetime = new Concern;
    icetime->category = QStringLiteral("Icetime");
    auto* role = new Concern;
    role->category = QStringLiteral("Role");
    g_ConcernList = {icetime, role};
    // The numbers form pairs, and the first of each pair is an index into the concern list: 1 is
    // Role, 0 is Icetime. With a count of 2 the third pair is ignored, so Role does not appear
    // twice.
    p.HappinessModifiers = {1, 9999, 0, 30, 1, 10};
    p.HappinessModifierCount = 2;  // only the first two rows are shown
    EXPECT_EQ(p.GetHappinessText(), QStringLiteral("Happy<br>Role<br>Icetime"));
    qDeleteAll(g_ConcernList);
    g_ConcernList.clear();

    EXPECT_EQ(p.GetAbsenceText(), QString());
    // Indexed by the kind of absence. Kind 4 has no abbreviation and gives an empty text.
    const char* kinds[] = {"SUS", "VAC", "INT", "UNF", ""};
    for (int kind = 0; kind < 5; ++kind) {
        // The list is replaced in each pass, so a single absence decides the text.
        p.Absences = {AbsenceEntry{kind, 2}};
        EXPECT_EQ(p.GetAbsenceText(), QLatin1String(kinds[kind])) << kind;
    }
    p.Condition = 64;
    p.Fitness = 100;
    EXPECT_EQ(p.GetConditionText(), QStringLiteral("64%"));
    EXPECT_EQ(p.GetFitnessText(), QStringLiteral("100%"));
}

// ---- Summaries ----------------------------------------------------------------------------------------

TEST(PlayerSummaryTexts, RatingsSummaryAveragesTheGroups)
{
    CPlayer p;
    p.Position = POSITION_CENTRE;
    // Six ratings of 14 make 84, and the 17 on the next line brings the sum to 101. Leaving that
    // one out while still dividing by 7 would give 12, so a forgotten rating shows.
    p.Screening = p.GettingOpen = p.Passing = p.Puckhandling = p.ShootingAccuracy = p.ShootingRange = 14;
    p.OffensiveRead = 17;  // 101 / 7 = 14.43 -> 14
    p.Checking = p.Faceoffs = p.Hitting = p.Positioning = p.ShotBlocking = p.Stickchecking = 10;
    p.DefensiveRead = 13;  // 73 / 7 = 10.43 -> 10
    p.Acceleration = p.Agility = p.Balance = p.Speed = p.Stamina = p.Strength = 6;
    p.Fighting = 9;  // 45 / 7 = 6.43 -> 6
    p.Aggression = p.Determination = p.Teamplayer = p.Leadership = p.Professionalism = p.Bravery = 17;
    p.Temperament = 18;  // 120 / 7 = 17.14 -> 17
    const QString text = p.GetRatingsSummaryText();
    // The spaces inside "< / FONT>" are part of the text the getter builds and have to match
    // exactly.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<FONT COLOR = white> OFF< / FONT>:<FONT COLOR = ")));
    EXPECT_TRUE(text.contains(QStringLiteral("> 14< / FONT>   <FONT COLOR = white> DEF< / FONT>:")));
    EXPECT_TRUE(text.contains(QStringLiteral("> 10< / FONT>   <FONT COLOR = white> PHY< / FONT>:")));
    EXPECT_TRUE(text.contains(QStringLiteral("> 6< / FONT>   <FONT COLOR = white> MEN< / FONT>:")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("> 17< / FONT>")));
    // Each value in its rating colour: blue 14, none for 10, orange 6, green 17.
    EXPECT_EQ(text, QStringLiteral("<FONT COLOR = white> OFF< / FONT>:<FONT COLOR = #003EAF> 14< / FONT>   "
                                   "<FONT COLOR = white> DEF< / FONT>:<FONT COLOR = > 10< / FONT>   "
                                   "<FONT COLOR = white> PHY< / FONT>:<FONT COLOR = #FF9933> 6< / FONT>   "
                                   "<FONT COLOR = white> MEN< / FONT>:<FONT COLOR = #00870A> 17< / FONT>"));
    // The summary covers skater groups only; with the same ratings a goalie gets an empty text.
    p.Position = POSITION_GOALIE;
    EXPECT_EQ(p.GetRatingsSummaryText(), QString());
}

struct LastFiveCase {
    QList<double> ratings;  // oldest first
    const char* text;
};

class LastFive : public ::testing::TestWithParam<LastFiveCase>
{
};

// The text has five places at all times. Two ratings, 61 and 70, fill the last two and leave three
// dashes in front; of seven ratings the oldest two are dropped.
TEST_P(LastFive, PlaceholdersThenRatingsOldestFirst)
{
    const LastFiveCase& c = GetParam();
    CPlayer skater;
    skater.Position = POSITION_LEFT_WING;
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    // The same ratings go into the skater's and the goalie's own kind of line, so both lists must
    // lead to the same text.
    for (double rating : c.ratings) {
        auto* s = new SkaterGameLine;
        s->gameRating = rating;
        skater.SkaterStatLines.append(s);
        auto* g = new GoalieGameLine;
        g->gameRating = rating;
        goalie.GoalieStatLines.append(g);
    }
    EXPECT_EQ(skater.GetLastFiveText(), QLatin1String(c.text));
    EXPECT_EQ(goalie.GetLastFiveText(), QLatin1String(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, LastFive,
                         ::testing::Values(LastFiveCase{{}, "-/-/-/-/-"}, LastFiveCase{{61, 70}, "-/-/-/61/70"},
                                           LastFiveCase{{55, 60, 72}, "-/-/55/60/72"},
                                           LastFiveCase{{40, 41, 42, 43, 44, 45, 46}, "42/43/44/45/46"}));

// A skater line stored with a goalie must not be shown: his position selects the list, not
// whichever one has entries.
TEST(PlayerSummaryTexts, LastFiveReadsTheListOfHisPosition)
{
    CPlayer goalie;
    goalie.Position = POSITION_GOALIE;
    auto* s = new SkaterGameLine;
    s->gameRating = 80;
    goalie.SkaterStatLines.append(s);
    EXPECT_EQ(goalie.GetLastFiveText(), QStringLiteral("-/-/-/-/-"));
}

// ---- Icons and pictures -------------------------------------------------------------------------------

// Icon files of the default skin in temporary program folders, each of its own width so that a test can
// tell which one was loaded.
class PlayerIcons : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the width checks are not made
    // against icons that could not be written.
    void SetUp() override
    {
        const QString icons = m_folders.folder(DUDA_APP_DATA) + QStringLiteral("/skins/default/icons/");
        ASSERT_TRUE(QDir().mkpath(icons));
        const char* names[] = {"icon_dressed", "player_status_lightly_injured", "player_status_injured",
                               "player_status_hot", "player_status_cold"};
        for (int i = 0; i < 5; ++i) {
            // The width follows the order of the names: dressed 10, lightly injured 11, injured
            // 12, hot 13 and cold 14. Changing that order changes the numbers expected below.
            QImage icon(10 + i, 4, QImage::Format_ARGB32);
            icon.fill(Qt::red);
            ASSERT_TRUE(icon.save(icons + QLatin1String(names[i]) + QStringLiteral(".png")));
        }
    }
    // Being a member, it is set up before SetUp asks it for a folder and lasts until the test is
    // over.
    rkv_test::ScopedProgramFolders m_folders;
};

TEST_F(PlayerIcons, DressedIconNeedsDressedAndNotStatusFive)
{
    CPlayer p;
    // With true the icon is given even though he is not dressed; with false his own state decides.
    EXPECT_EQ(p.GetDressedIcon(true).width(), 10);
    EXPECT_TRUE(p.GetDressedIcon(false).isNull());
    p.Dressed = true;
    EXPECT_EQ(p.GetDressedIcon(false).width(), 10);
    // He is still marked as dressed here, but roster status 5 overrides that.
    p.RosterStatus = 5;
    EXPECT_TRUE(p.GetDressedIcon(false).isNull());
    EXPECT_EQ(p.GetHotStatusIcon().width(), 13);
    EXPECT_EQ(p.GetColdStatusIcon().width(), 14);
}

TEST_F(PlayerIcons, InjuryIconByStage)
{
    CPlayer p;
    // The icon is null as long as there is no injury, so callers have to expect an empty picture.
    EXPECT_TRUE(p.GetInjuryIcon().isNull());
    p.InjuryId = 2;
    p.InjuryRecovering = true;
    // The boundary is the same as in the injury texts: stage 2 still counts as light and stage 3
    // as full.
    p.InjuryStage = 2;
    EXPECT_EQ(p.GetInjuryIcon().width(), 11);  // light
    p.InjuryStage = 3;
    EXPECT_EQ(p.GetInjuryIcon().width(), 12);  // full
    // Stage 0 is not light when he is not recovering: the injury itself then calls for the full
    // icon.
    p.InjuryRecovering = false;
    p.InjuryStage = 0;
    EXPECT_EQ(p.GetInjuryIcon().width(), 12);
}

TEST_F(PlayerIcons, PicturesWithoutFaceSystemOrTeamGiveNothing)
{
    CPlayer p;
    QImage picture;
    // The failure is reported by the return value, and the picture passed in stays null.
    EXPECT_FALSE(p.MakeJerseyPicture(picture));
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(p.GetPortrait().isNull());
    EXPECT_FALSE(p.ImportPicture(QStringLiteral("/nowhere/picture.png")));
    EXPECT_EQ(p.GetFacePicturePath(), QString());
    p.DeletePicture();  // nothing happens without a face system
}

}  // namespace
