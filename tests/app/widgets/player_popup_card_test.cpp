// The hover card's rules: the player an id names, a skater's and a goalie's categories as the user's club sees them,
// the latest seasons, the texts, and where the card opens.
#include "app/widgets/player_popup_card.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

using namespace player_ratings;

// Sets a group's attributes so that they add up to `sum` (spread as evenly as whole numbers go).
template <std::size_t N>
void setGroup(CPlayer& player, const AttributeSlot (&group)[N], int sum)
{
    // The first sum % N attributes get one point more than the rest. For a sum of 81 over seven
    // attributes, 81 / 7 is 11 with 4 left over, so four become 12 and three 11: 48 + 33 = 81.
    for (std::size_t i = 0; i < N; ++i)
        player.*(group[i].field) = uint16_t(sum / int(N) + (int(i) < sum % int(N) ? 1 : 0));
}

// The fixture gives a skater and a goalie on different clubs with no scouting error and no season
// lines, so a test sees just the ratings and seasons it sets itself.
class PopupCard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        skater = world.addFictionalPlayer(world.teams.at(0), 0, POSITION_CENTRE, 5, 25);
        goalie = world.addFictionalPlayer(world.teams.at(1), 2, POSITION_GOALIE, 5, 28);
        for (CPlayer* p : {skater, goalie}) {
            // With an error of zero the perceived ratings equal the set ones, which the exact
            // category values rely on.
            p->ScoutingError = 0;
            // Deleting comes before clearing, because qDeleteAll leaves the freed pointers in the
            // list.
            qDeleteAll(p->SkaterSeasonLines);
            p->SkaterSeasonLines.clear();
            qDeleteAll(p->GoalieSeasonLines);
            p->GoalieSeasonLines.clear();
        }
    }
    void TearDown() override
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        // The index points into the list emptied above, so it must be reset with it; -1 stands for
        // no current manager.
        g_CurrentManagerIndex = -1;
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
    }
    // The new manager also becomes the current one, so everything computed afterwards is seen
    // through his club, or exactly when seesAll makes him commissioner. TearDown deletes him.
    CPersonal* hireManager(int teamId, bool seesAll = false)
    {
        auto* manager = new CPersonal;
        manager->teamId = teamId;
        manager->commissionerMode = seesAll;
        g_PersonalList.append(manager);
        // The index is taken after the append, which makes it the position of the manager just
        // added.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        return manager;
    }
    CPlayer* addRetired()
    {
        auto* player = new CPlayer;
        // The size before the append is the position the player is about to take, so id and index
        // agree, as the lookup by id in the test below expects.
        player->id = g_RetiredPlayerList.size();
        player->retired = true;
        player->Position = POSITION_LEFT_WING;
        player->ScoutingError = 40;
        g_RetiredPlayerList.append(player);
        return player;
    }
    // A kind of 1 is a regular season and 5 the playoffs. The sequence separates several lines of
    // one year, the higher one being the later stint. The goals and the values after them default
    // to zero for tests that look at games alone.
    static SkaterSeasonLine* addSkaterLine(CPlayer& p, int year, int team, int league, int kind, int sequence,
                                           int games, int goals = 0, int assists = 0, int pim = 0, int plusMinus = 0)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(team);
        line->leagueId = uint16_t(league);
        line->gameKind = uint16_t(kind);
        line->sequence = uint16_t(sequence);
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        line->penaltyMinutes = uint16_t(pim);
        // This is the one signed field among them, since a plus/minus may be below zero.
        line->plusMinus = int16_t(plusMinus);
        // The list takes the raw pointer, and tests that empty it delete the lines first.
        p.SkaterSeasonLines.append(line);
        return line;
    }

    rkv_test::FixtureWorld world{3};
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
};

}  // namespace

TEST_F(PopupCard, AnIdNamesAPlayerOfItsListOrNobody)
{
    CPlayer* retired = addRetired();
    // He has a valid id in the active list, so a lookup that checked the range alone would return
    // him. The free slot is what must make it return nobody.
    CPlayer* freeSlot = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 25);
    freeSlot->SetSlotFree(true);
    struct Case
    {
        int id;
        bool retired;
        CPlayer* expected;
    };
    // The same number means different people in the two lists: id 0 with the retired flag is the
    // retired player, and id 1 is already past the end of that list.
    const Case cases[] = {
        {skater->id, false, skater},
        {goalie->id, false, goalie},
        {-1, false, nullptr},
        {int(g_PlayerList.size()), false, nullptr},
        {freeSlot->id, false, nullptr},
        {0, true, retired},
        {1, true, nullptr},  // beyond the retired list
        {-5, true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popupCardPlayer(c.id, c.retired), c.expected) << c.id << " " << c.retired;
}

TEST_F(PopupCard, ASkatersCategoriesAreRoundedAveragesWithTheirRatingClass)
{
    struct Case
    {
        int offence, defence, physique, mind;  // sums of the seven attributes
        int values[4];
        const char* classes[4];
    };
    // Values are rounded to the nearest whole number: 81 / 7 = 11.57 shows 12, 80 / 7 = 11.43
    // shows 11. In these rows 4 and below is very_low, 5 and 8 are low, 9 and 11 have no class, 12
    // and 15 are high, 16 and above very_high.
    const Case cases[] = {
        {81, 80, 35, 31, {12, 11, 5, 4}, {"high", "", "low", "very_low"}},     // 11.57, 11.43, 5.0, 4.43
        {112, 108, 56, 62, {16, 15, 8, 9}, {"very_high", "high", "low", ""}},  // 16, 15.43, 8, 8.86
        {140, 7, 77, 84, {20, 1, 11, 12}, {"very_high", "very_low", "", "high"}},
    };
    for (const Case& c : cases) {
        // The four groups are set before the categories are computed, and in the order in which
        // the card lists them, so value i belongs to group i.
        setGroup(*skater, kOffensive, c.offence);
        setGroup(*skater, kDefensive, c.defence);
        setGroup(*skater, kPhysical, c.physique);
        setGroup(*skater, kSkaterMental, c.mind);
        PopupCardCategory categories[4];
        popupCardCategories(*skater, categories);
        const char* names[] = {"OFF", "DEF", "PHY", "MEN"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(categories[i].shown);
            EXPECT_EQ(categories[i].name, QLatin1String(names[i]));
            EXPECT_EQ(categories[i].value, c.values[i]) << c.offence << " category " << i;
            EXPECT_EQ(categories[i].ratingClass, QLatin1String(c.classes[i])) << c.offence << " category " << i;
        }
    }
}

TEST_F(PopupCard, AGoalieShowsGoaltendingAndHisOwnMindOnly)
{
    // A sum of 143 with an average of 13 means eleven goaltending attributes, unlike the seven of
    // the mental group set next.
    setGroup(*goalie, kGoalie, 143);        // 13.0
    setGroup(*goalie, kGoalieMental, 60);   // 8.57
    // The expected mind stays at 60 / 7 = 8.57, shown as 9. Counting either of these two low
    // ratings would change the average.
    goalie->Bravery = 1;                    // not part of a goalie's mind
    goalie->Temperament = 1;
    PopupCardCategory categories[4];
    popupCardCategories(*goalie, categories);
    EXPECT_EQ(categories[0].name, QStringLiteral("GOA"));
    EXPECT_EQ(categories[0].value, 13);
    EXPECT_EQ(categories[0].ratingClass, QStringLiteral("high"));
    EXPECT_EQ(categories[1].name, QStringLiteral("MEN"));
    EXPECT_EQ(categories[1].value, 9);
    EXPECT_EQ(categories[1].ratingClass, QString());
    // A goalie fills two of the four slots; the remaining ones must be marked as not shown, since
    // the caller always passes an array of four.
    for (int i : {2, 3}) {
        EXPECT_FALSE(categories[i].shown);
        EXPECT_TRUE(categories[i].name.isEmpty());
    }
    // His stamina counts for his mind.
    goalie->GoalieStamina = uint16_t(goalie->GoalieStamina + 14);
    // The 14 added points raise the mental sum from 60 to 74, and 74 / 7 = 10.57 rounds to 11.
    popupCardCategories(*goalie, categories);
    EXPECT_EQ(categories[1].value, 11);
}

TEST_F(PopupCard, CategoriesAreSeenThroughTheUsersScoutingExactForTheCommissionerAndForTheRetired)
{
    // The skater plays for team 0, so this club looks at him from outside.
    CTeam* club = world.teams.at(2);
    club->humanTeam = true;  // a human club without a report on him sees his whole scouting error
    // Slot 0 holds the offence for a skater, so one number is enough to compare the views.
    auto offenceSeen = [](const CPlayer& player) {
        PopupCardCategory categories[4];
        popupCardCategories(player, categories);
        return categories[0].value;
    };
    // The sum gives an average of exactly 12, so a result of 11 or 13 shows the scouting error at
    // work and in which direction.
    setGroup(*skater, kOffensive, 84);  // 12

    struct Case
    {
        const char* who;
        int error;
        int manager;  // 0 none, 1 the club's manager, 2 the commissioner
        int expected;
    };
    // An error of 50 moves the seen value from 12 to 13 and one of -50 to 11, while 5 is too small
    // to survive the rounding.
    const Case cases[] = {
        {"no manager: anyone's view, never more than a point off", 50, 0, 13},
        {"the manager's club", 50, 1, 13},
        {"the manager's club, an error the other way", -50, 1, 11},
        {"a small error", 5, 1, 12},
        {"the commissioner sees every rating", 50, 2, 12},
    };
    for (const Case& c : cases) {
        // The previous row's manager is removed first. Otherwise the row without a manager would
        // depend on what ran before it.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_CurrentManagerIndex = -1;
        if (c.manager)
            hireManager(club->id, c.manager == 2);
        skater->ScoutingError = c.error;
        EXPECT_EQ(offenceSeen(*skater), c.expected) << c.who;
    }

    CPlayer* retired = addRetired();
    setGroup(*retired, kOffensive, 84);
    EXPECT_EQ(offenceSeen(*retired), 12) << "a retired player is seen as he was";
}

// The limit of three applies to lines, not to years: a year split between two clubs uses up two of
// them.
TEST_F(PopupCard, TheLatestThreeRegularSeasonsWithGamesNewestFirst)
{
    const int a = world.teams.at(0)->id;
    const int b = world.teams.at(1)->id;
    const int lg = world.league->m_iId;
    // The figures are derived from the year so that a row tells which line it came from: 2019 has
    // 60 + 4 = 64 games, 19 goals and a plus/minus of 2, while 2018 has 63 games.
    for (int year = 2015; year <= 2019; ++year) {
        addSkaterLine(*skater, year, a, lg, 1, 0, 60 + year - 2015, year - 2000, 10, 4, year - 2017);
        // Both playoff lines have games played, so they are left out because of their kind and not
        // for lack of games.
        addSkaterLine(*skater, year, a, lg, 5, 0, 8);  // playoffs
        addSkaterLine(*skater, year, a, lg, 5, 1, 4);
    }
    // Traded in 2019: the later stint shows first, and both count against the three.
    addSkaterLine(*skater, 2019, b, lg, 1, 1, 12, 3, 2, 0, -1);

    const QVector<PopupCardSeasonRow> rows = popupCardSeasonRows(*skater);
    // The rows are the two stints of 2019 and the season of 2018; 2017 no longer fits. An ASSERT
    // guards the element access below.
    ASSERT_EQ(rows.size(), 3);
    // The fixture's clubs have no display abbreviation of their own: their abbreviation shows.
    const QString abbrA = world.teams.at(0)->GetAbbreviation();
    const QString abbrB = world.teams.at(1)->GetAbbreviation();
    const QString league = world.league->GetAbbreviation();
    // Points are not stored in the line but added up: 3 goals and 2 assists give 5. The year 2019
    // is written as the season 2019-20.
    EXPECT_EQ(rows.at(0).cells, (QStringList{"2019-20", abbrB, league, "12", "3", "2", "5", "0", "-1"}));
    EXPECT_EQ(rows.at(1).cells, (QStringList{"2019-20", abbrA, league, "64", "19", "10", "29", "4", "2"}));
    EXPECT_EQ(rows.at(2).cells.mid(0, 4), (QStringList{"2018-19", abbrA, league, "63"}));
    // The row also carries the plain year and team id beside its texts, so these need not be read
    // back out of the cells.
    EXPECT_EQ(rows.at(0).season, 2019);
    EXPECT_EQ(rows.at(0).teamId, b);
    EXPECT_EQ(rows.at(2).season, 2018);
}

TEST_F(PopupCard, LinesWithoutGamesAreSkippedAndLinesOfVanishedTeamsCountUnseen)
{
    const int a = world.teams.at(0)->id;
    const int lg = world.league->m_iId;
    addSkaterLine(*skater, 2019, a, lg, 1, 0, 0);       // no games: skipped, not counted
    addSkaterLine(*skater, 2018, 9999, lg, 1, 0, 40);   // no such team: counted, not shown
    addSkaterLine(*skater, 2017, a, lg, 1, 0, 50);
    addSkaterLine(*skater, 2016, a, lg, 1, 0, 55);
    addSkaterLine(*skater, 2015, a, lg, 1, 0, 70);      // the fourth line with games ends the list
    const QVector<PopupCardSeasonRow> rows = popupCardSeasonRows(*skater);
    // The lines of 2018, 2017 and 2016 use up the three places. The first has no team to show,
    // which leaves two rows, and 2015 does not move up to fill the gap.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).season, 2017);
    EXPECT_EQ(rows.at(1).season, 2016);

    // The lines are freed before the list is emptied, and the same player is then asked again with
    // nothing to show.
    qDeleteAll(skater->SkaterSeasonLines);
    skater->SkaterSeasonLines.clear();
    EXPECT_TRUE(popupCardSeasonRows(*skater).isEmpty()) << "no season lines, no rows";
}

TEST_F(PopupCard, ASeasonShowsThatSeasonsAbbreviationAndTheTeamsLeagueWhenTheLineNamesNone)
{
    CTeam* team = world.teams.at(0);
    // The record ties the club to a season: its abbreviation and league apply to 2017 alone, and
    // the 2016 line finds no record.
    auto* record = new TeamSeasonRecord(team->id);
    record->seasonYear = 2017;
    record->abbreviation = QStringLiteral("OLD");
    record->leagueId = world.league->m_iId;
    team->seasonRecords.append(record);
    // No league has the id 9999, so the league text has to come from the team's record of that
    // year.
    addSkaterLine(*skater, 2017, team->id, 9999, 1, 0, 30);
    addSkaterLine(*skater, 2016, team->id, 9999, 1, 0, 30);  // no record that season: no league
    // The display abbreviation replaces the club's usual one where no season record exists, but
    // must not override the OLD of 2017.
    team->displayAbbreviation = QStringLiteral("DSP");

    const QVector<PopupCardSeasonRow> rows = popupCardSeasonRows(*skater);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).cells.at(1), QStringLiteral("OLD"));
    EXPECT_EQ(rows.at(0).cells.at(2), world.league->GetAbbreviation());
    EXPECT_EQ(rows.at(1).cells.at(1), QStringLiteral("DSP")) << "no record: the abbreviation the club shows now";
    // The row is kept with an empty league cell; an unknown league does not hide the season.
    EXPECT_EQ(rows.at(1).cells.at(2), QString());
}

TEST_F(PopupCard, AGoaliesSeasonsShowAverageAndSavePercentage)
{
    auto* line = new GoalieSeasonLine;
    line->year = 2019;
    line->teamId = uint16_t(world.teams.at(1)->id);
    line->leagueId = uint16_t(world.league->m_iId);
    line->gameKind = 1;
    line->gamesPlayed = 10;
    // The time is in seconds: 36000 seconds are 600 minutes, or ten full games, so 25 goals
    // against give an average of 2.50.
    line->timePlayed = 600 * 60;
    line->goalsAgainst = 25;
    // Saves are shots minus goals: (300 - 25) / 300 = 0.9167, shown as .917 without the leading
    // zero.
    line->shotsAgainst = 300;
    line->shutouts = 2;
    line->wins = 6;
    line->losses = 3;
    line->tiesOvertimeLosses = 1;
    goalie->GoalieSeasonLines.append(line);

    const PopupCardContent content = popupCardContent(*goalie);
    EXPECT_TRUE(content.goalie);
    EXPECT_EQ(content.headers, (QStringList{"YEAR", "TM", "LG", "GP", "GAA", "SV%", "SO", "W", "L", "T", ""}));
    // Headers and widths go together by position, eleven of each. The last column has no title and
    // no width, and the row below has no cell text for it.
    EXPECT_EQ(content.widths, (QList<int>{60, 48, 50, 27, 40, 34, 25, 24, 23, 23, 0}));
    ASSERT_EQ(content.rows.size(), 1);
    EXPECT_EQ(content.rows.at(0).cells,
              (QStringList{"2019-20", world.teams.at(1)->GetAbbreviation(), world.league->GetAbbreviation(),
                           "10", "2.50", ".917", "2", "6", "3", "1"}));
}

TEST_F(PopupCard, TheContentOfASkaterTitleLineFlagsStarsAndColumns)
{
    // Nations are stored as positions in the nation list. The third one, 9999, lies outside it and
    // must be dropped, so two flags are expected.
    skater->secondNation = uint16_t(world.nations.indexOf(world.sweden));
    skater->thirdNation = 9999;
    const PopupCardContent content = popupCardContent(*skater);
    EXPECT_EQ(content.playerId, skater->id);
    EXPECT_FALSE(content.goalie);
    // Title and info line are taken from the player's own methods, so the card and those methods
    // cannot drift apart.
    EXPECT_EQ(content.title, skater->GetHoverCardTitle());
    EXPECT_TRUE(content.title.contains(skater->GetFullName()));
    EXPECT_EQ(content.info, skater->GetHoverCardLine());
    EXPECT_EQ(content.nations, (QList<int>{skater->nation, world.nations.indexOf(world.sweden)}));
    // The second argument selects the rating: false gives the present ability, true the potential
    // used for the stars below.
    EXPECT_DOUBLE_EQ(content.ability, userPerceivedRating(*skater, false));
    EXPECT_EQ(content.potentialStars.full, starCount(userPerceivedRating(*skater, true)).full);
    EXPECT_EQ(content.headers, (QStringList{"YEAR", "TEAM", "LG", "GP", "G", "A", "PTS", "PIM", "+/-", ""}));
    // The sum runs over all widths, including the hidden last column, which adds 0. A wider column
    // must therefore take its room from another.
    int visible = 0;
    for (int width : content.widths)
        visible += width;
    EXPECT_EQ(visible, 355) << "the visible columns fill the table, the season column has no room";
}

TEST_F(PopupCard, TheTitleCarriesTheRosterMarksInTheirOrder)
{
    CTeam* team = world.teams.at(0);
    skater->SetPositionRating(POSITION_CENTRE, 0, 18);
    // The fixture may have given him a letter, so the three slots are emptied before the unmarked
    // title is read.
    team->captain = -1;
    team->firstAlternateCaptain = -1;
    team->secondAlternateCaptain = -1;
    const QString plain = skater->GetHoverCardTitle();
    // Without marks the title ends in the club and, in brackets, the league. This is the baseline
    // for the marked title.
    EXPECT_TRUE(plain.endsWith(QStringLiteral(", %1 (%2)").arg(team->GetAbbreviation(), world.league->GetAbbreviation())))
        << plain.toStdString();
    team->captain = skater->id;
    world.league->m_lTradingBlock.append(skater);
    const QString marked = skater->GetHoverCardTitle();
    // indexOf gives -1 for a missing mark, which then fails the order checks below, so they prove
    // presence as well as order.
    const int captain = marked.indexOf(QStringLiteral(" (C)"));
    const int block = marked.indexOf(QStringLiteral(" (TB)"));
    EXPECT_GT(captain, marked.indexOf(skater->GetFullName())) << marked.toStdString();
    EXPECT_GT(block, captain) << marked.toStdString();
    // The last mark is followed directly by the comma and the club, so nothing may be inserted
    // between them.
    EXPECT_TRUE(marked.contains(QStringLiteral(" (TB), %1 (").arg(team->GetAbbreviation()))) << marked.toStdString();
    // The league's list holds a plain pointer to the skater, so he is taken out again along with
    // the captaincy.
    world.league->m_lTradingBlock.removeAll(skater);
    team->captain = -1;
}

TEST_F(PopupCard, TheCardOpensBesideThePointerAndStaysInsideTheWindow)
{
    // The expected corners below assume a card of 375 by 165, so changing either constant means
    // recalculating them.
    const QSize card(kPopupCardWidth, kPopupCardHeight);
    struct Case
    {
        QPoint anchor;
        QSize window;
        int topBar;
        bool beside;
        QPoint expected;
    };
    // Beside the pointer, x moves by 45 and y by the top bar plus 40: (100, 100) gives (145, 100 +
    // 235 + 40 = 375). Where the card does not fit, it is moved back by its own size: 1300 + 45 -
    // 375 = 970 and 775 - 165 = 610. The result is then kept inside the window. With beside false,
    // neither the offsets nor the top bar are added.
    const Case cases[] = {
        {{100, 100}, {1440, 900}, 235, true, {145, 375}},
        {{1400, 800}, {1440, 900}, 235, true, {1440 - 375, 900 - 165}},  // above and to the left, then kept in
        {{1300, 500}, {1440, 900}, 235, true, {970, 610}},               // 775 + 165 > 900: above the point
        {{100, 100}, {1440, 900}, 235, false, {100, 100}},
        {{-40, -10}, {1440, 900}, 0, false, {0, 0}},
        {{2000, 2000}, {1440, 900}, 0, false, {1440 - 375, 900 - 165}},
        {{50, 50}, {300, 100}, 0, true, {0, 0}},  // a window smaller than the card: its top left corner
    };
    // Zero wins over the right and bottom limits: in a window 300 wide the limit would be 300 -
    // 375 = -75, yet the card is placed at 0.
    for (const Case& c : cases)
        EXPECT_EQ(popupCardPosition(c.anchor, card, c.window, c.topBar, c.beside), c.expected)
            << c.anchor.x() << "," << c.anchor.y();
}
