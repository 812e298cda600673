// Tests of the draft record: eligibility, pick state, link and "draft.dat" in its three versions.
#include "world/leagues/league_test_helpers.h"

#include "support/mini_world.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/nation.h"
#include "world/region.h"

#include <gtest/gtest.h>

using rkv_test::LeagueWorld;
using rkv_test::streamBytes;

namespace {

// The second argument of IsPlayerEligible chooses the area: true tests the first nation and
// region, false the second.
TEST(DraftArea, NationRegionAndBirthCityTests)
{
    rkv_test::MiniWorld mini;  // regions: 1 all three nations, 2 Quebec (state, Montréal), 3 North America
    CPerson canadian;
    canadian.nation = 0;
    CPerson swede;
    swede.nation = 2;
    CPerson stateless;
    // No nation of the small world has this number, so only the birth city could place this
    // person.
    stateless.nation = 9999;
    stateless.birthCity = 0;  // Montréal
    CPerson swedeFromMontreal;
    swedeFromMontreal.nation = 2;
    swedeFromMontreal.birthCity = 0;

    // A new draft names neither nation nor region, so even a person whose nation is unknown
    // passes.
    Draft open;
    EXPECT_TRUE(open.IsPlayerEligible(stateless, true)) << "no area accepts everybody";

    Draft byNation;
    byNation.m_nNationOne = 2;
    EXPECT_TRUE(byNation.IsPlayerEligible(swede, true));
    EXPECT_FALSE(byNation.IsPlayerEligible(canadian, true));
    EXPECT_TRUE(byNation.IsPlayerEligible(canadian, false)) << "the second area is still open";

    Draft byRegion;
    byRegion.m_iRegionOne = 3;  // North America
    EXPECT_TRUE(byRegion.IsPlayerEligible(canadian, true));
    EXPECT_FALSE(byRegion.IsPlayerEligible(swede, true));
    // The birth city Montréal does not help here: for a region made of nations, the person's own
    // nation decides.
    EXPECT_FALSE(byRegion.IsPlayerEligible(stateless, true)) << "a region wants a nation first";

    Draft byCity;
    byCity.m_iRegionOne = 2;  // Quebec, made of a state and cities
    // The nation is the Swedish one in both checks; the birth city alone makes the difference.
    EXPECT_TRUE(byCity.IsPlayerEligible(swedeFromMontreal, true));
    EXPECT_FALSE(byCity.IsPlayerEligible(swede, true));

    // A region number that cannot be found rejects the person; it is not treated as an open area.
    Draft unknownRegion;
    unknownRegion.m_iRegionOne = 77;
    EXPECT_FALSE(unknownRegion.IsPlayerEligible(canadian, true));
}

// Age is counted on the cut-off day of the draft's year, not on the draft day. With 15 September
// 2020, a birth on 15 September 2002 gives 18 and one on 16 September 2002 gives 17.
TEST(DraftAge, CutOffDayAndBounds)
{
    Draft draft;
    draft.m_Date = QDate(2020, 6, 25);
    draft.m_nCutoffMonth = 9;
    draft.m_nCutoffDay = 15;
    draft.m_iMinimumAgeOne = 18;
    draft.m_iMaximumAgeOne = 18;
    const struct {
        QDate birth;
        // secondRange selects the bounds ending in Two instead of those ending in One; nextYear
        // moves the cut-off day to 15 September 2021.
        bool secondRange;
        bool nextYear;
        bool eligible;
    } rows[] = {
        {QDate(2002, 9, 15), false, false, true},   // born on the cut-off day: the full 18
        {QDate(2002, 9, 16), false, false, false},  // a day later: 17
        {QDate(2001, 9, 16), false, false, true},   // 18 by the cut-off day
        {QDate(2001, 9, 15), false, false, false},  // 19
        {QDate(2003, 9, 15), false, true, true},    // 18 in next year's draft
        {QDate(2030, 1, 1), false, false, false},   // a birth after the draft: a negative age
    };
    for (const auto& row : rows) {
        CPerson person;
        person.birthDate = row.birth;
        EXPECT_EQ(draft.IsAgeEligible(person, row.secondRange, row.nextYear), row.eligible)
            << row.birth.toString().toStdString();
    }

    CPerson veteran;
    veteran.birthDate = QDate(1980, 1, 1);
    // The veteran is 40 on the cut-off day. A negative bound is switched off, so neither end of
    // the range can reject him.
    draft.m_iMinimumAgeTwo = -1;
    draft.m_iMaximumAgeTwo = -1;
    EXPECT_TRUE(draft.IsAgeEligible(veteran, true, false)) << "negative bounds never reject";
    // Zero is a real limit, unlike -1: 40 is above it.
    draft.m_iMaximumAgeTwo = 0;
    EXPECT_FALSE(draft.IsAgeEligible(veteran, true, false));

    // Without bounds only the unborn are refused: the age is counted in signed arithmetic at the edges where a
    // 16-bit count wrapped.
    draft.m_iMaximumAgeTwo = -1;
    const struct {
        QDate birth;
        bool eligible;
    } edges[] = {
        {QDate(2020, 9, 15), true},   // age 0 on the cut-off day
        {QDate(2020, 9, 16), false},  // -1
        {QDate(2021, 1, 1), false},   // -1
        {QDate(2100, 1, 1), false},   // -80
        {QDate(1955, 1, 1), true},    // 65
    };
    for (const auto& edge : edges) {
        CPerson person;
        person.birthDate = edge.birth;
        EXPECT_EQ(draft.IsAgeEligible(person, true, false), edge.eligible) << edge.birth.toString().toStdString();
    }

    // Either area with its own range.
    veteran.nation = 1;
    // The veteran's nation, 1, fits only the second area, and his age of 40 fits only the second
    // range, now open up to 50. FitsDraft looks at that pair only once m_bSecondNationRegion is
    // set, so the first call fails and the second succeeds.
    draft.m_nNationOne = 0;
    draft.m_nNationTwo = 1;
    draft.m_iMaximumAgeTwo = 50;
    EXPECT_FALSE(draft.FitsDraft(veteran, false));
    draft.m_bSecondNationRegion = true;
    EXPECT_TRUE(draft.FitsDraft(veteran, false));
}

TEST(DraftPicks, NextPickRunsThroughTheRounds)
{
    Draft draft;
    draft.m_nRounds = 2;
    draft.m_nPicksPerRound = 3;
    const struct {
        uint16_t round, pick;
    } expected[] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 2}};
    // Round and pick count from 0 and start at (0, 0). After pick 2 of a round the pick returns to
    // 0 and the round goes up. With two rounds the counter still runs on into round 2 and then
    // stays at (2, 2), however often it is called.
    for (const auto& step : expected) {
        draft.NextPick(false);
        EXPECT_EQ(draft.m_nRound, step.round);
        EXPECT_EQ(draft.m_nPick, step.pick);
    }

    // Without picks per round there is no pick to count: the round moves on until it reaches
    // m_nRounds and the pick remains 0.
    Draft noTeams;
    noTeams.m_nRounds = 2;
    for (int i = 0; i < 4; ++i)
        noTeams.NextPick(true);
    EXPECT_EQ(noTeams.m_nRound, 2);
    EXPECT_EQ(noTeams.m_nPick, 0);
}

// The arguments are round, team and year. A pick counts as used when its place in the order lies
// before the current one.
TEST(DraftPicks, PickUsedOnlyOnTheDraftDay)
{
    LeagueWorld world;
    Draft draft;
    draft.m_Date = world.state.current_date;
    draft.m_nPicksPerRound = 3;
    // Two rounds of three picks. Round 1, pick 1 is index 1 * 3 + 1 = 4, team 8, who is choosing
    // now. Team 9 in round 0 (index 2) and team 7 in round 1 (index 3) are behind it and used;
    // team 8 itself is not yet.
    draft.m_vOrder = {7, 8, 9, 7, 8, 9};
    draft.m_nRound = 1;
    draft.m_nPick = 1;
    const uint16_t year = 2020;
    EXPECT_TRUE(draft.IsPickUsed(0, 9, year));
    // Round 2 lies beyond the six entries of the order, so nothing there has been used.
    EXPECT_FALSE(draft.IsPickUsed(2, 7, year));
    EXPECT_TRUE(draft.IsPickUsed(1, 7, year));
    EXPECT_FALSE(draft.IsPickUsed(1, 8, year));
    EXPECT_TRUE(draft.IsPickUsed(1, 42, year)) << "a team not in the order";
    EXPECT_FALSE(draft.IsPickUsed(0, 9, 2021));
    // The pick state is unchanged, but one day after the draft date the answer turns to false.
    world.state.current_date = world.state.current_date.addDays(1);
    EXPECT_FALSE(draft.IsPickUsed(0, 9, year));
}

TEST(DraftState, ResetRollOverLinkAndOwningLeague)
{
    LeagueWorld world;
    Draft draft;
    draft.m_iId = 2;
    draft.m_sName = QStringLiteral("TL Entry Draft");
    draft.m_Date = QDate(2020, 6, 25);
    draft.m_lPool.append(world.addPlayer());
    draft.m_nRound = 3;
    draft.m_nPick = 4;
    // An annual draft moves on by one year; the pool and the pick state are emptied for the new
    // season.
    draft.RollOverSeason();
    EXPECT_EQ(draft.m_Date, QDate(2021, 6, 25));
    EXPECT_TRUE(draft.m_lPool.isEmpty());
    EXPECT_EQ(draft.m_nRound, 0);
    EXPECT_EQ(draft.m_nPick, 0);
    // A draft that is not annual keeps its date.
    draft.m_bAnnual = false;
    draft.RollOverSeason();
    EXPECT_EQ(draft.m_Date, QDate(2021, 6, 25));

    EXPECT_EQ(draft.GetLink(),
              QStringLiteral("<a href=draft#2 style=\"color: #3EC6EF;text-decoration:none;\">TL Entry Draft</a>"));

    EXPECT_EQ(draft.GetLeagueIndex(), -1);
    // This league is at index 0 and names the draft too, but being inactive it is passed over. The
    // owner at index 1 is found through its second draft index, so either index counts.
    CLeague* inactive = world.addLeague();
    inactive->m_bActive = false;
    inactive->m_iDraftIndex = 2;
    CLeague* owner = world.addLeague();
    owner->m_iSecondDraftIndex = 2;
    EXPECT_EQ(draft.GetLeagueIndex(), 1);
}

// Drafts that a test reads into the member list belong to the fixture and are deleted in TearDown.
class DraftFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        draft.m_iId = 0;
        draft.m_sName = QStringLiteral("Expansion Draft");
        draft.m_nRounds = 35;
        draft.m_nOrderType = DRAFT_ORDER_LOTTERY;
        draft.m_nNationTwo = 4;
        draft.m_iRegionOne = 3;
        draft.m_iMinimumAgeTwo = -1;
        draft.m_bSecondNationRegion = true;
        draft.m_Date = QDate(2020, 6, 25);
        draft.m_nPick = 2;
        draft.m_nRound = 1;
        draft.m_nPicksPerRound = 5;
        draft.m_lPool = {world.addPlayer(), world.addPlayer(), world.addPlayer()};
        // The -1 in the middle is an open slot; it must survive saving and loading and not be
        // dropped.
        draft.m_vOrder = {3, -1, 4};
        draft.m_nCutoffMonth = 6;
        draft.m_lReservedIds = {11, 12};
        draft.m_bExpansionDraft = true;
        draft.m_iExpansionLeagueId = 1;
        draft.m_bSerpentine = true;
        draft.m_nSeasonYear = 2020;
        draft.m_bFinished = true;
        draft.m_nProtectForwards = 7;
        draft.m_nDefenceRounds = 10;
        draft.m_nRefillDefencemen = 3;
        draft.m_bInitialDraft = true;
        draft.m_nJuniorStatus = 2;
        draft.m_lPickValues = {100.0, 90.5};
        draft.m_nReserved5 = 5;
        draft.m_nMaxPlayersPerTeam = 1;
        draft.m_bAnnual = false;
    }

    // Builds a file by hand: version, a record count of 1, then the saved record without its last
    // bytes. The record ends with m_nMaxPlayersPerTeam (two bytes) and m_bAnnual (one byte), so a
    // cut of 1 removes the annual flag and a cut of 3 removes both, as in the older versions.
    QByteArray fileBytes(int32_t version, int cut)
    {
        QByteArray record = streamBytes([&](QDataStream& out) { draft.Save(out); });
        record.chop(cut);
        return streamBytes([&](QDataStream& out) { out << version << int32_t(1); }) + record;
    }

    LeagueWorld world;
    Draft draft;
    QList<Draft*> read;

    void TearDown() override { qDeleteAll(read); }
};

TEST_F(DraftFileTest, RoundTripOfEveryField)
{
    QList<Draft*> list = {&draft};
    const QByteArray bytes = streamBytes([&](QDataStream& out) { EXPECT_TRUE(writeDraftFile(out, list)); });
    QDataStream in(bytes);
    ASSERT_TRUE(readDraftFile(in, read));
    ASSERT_EQ(read.size(), 1);
    const Draft& d = *read.at(0);
    // Saving both drafts again compares everything Save writes without naming each field. A field
    // that Save left out would go unnoticed here, which is why some are also checked directly
    // below.
    EXPECT_EQ(streamBytes([&](QDataStream& out) { d.Save(out); }),
              streamBytes([&](QDataStream& out) { draft.Save(out); }));
    EXPECT_EQ(d.m_lPool, draft.m_lPool);
    EXPECT_EQ(d.m_vOrder, (QVector<int32_t>{3, -1, 4})) << "an empty order slot is kept";
    EXPECT_EQ(d.m_Date, QDate(2020, 6, 25));
    EXPECT_EQ(d.m_nMaxPlayersPerTeam, 1);
    EXPECT_FALSE(d.m_bAnnual);
}

TEST_F(DraftFileTest, OlderVersionsKeepTheDefaultsOfLaterItems)
{
    const struct {
        int32_t version;
        int cut;
        uint16_t maxPlayers;
        bool annual;
    } cases[] = {{3, 0, 1, false}, {2, 1, 1, true}, {1, 3, 0, true}, {0, 3, 0, true}};
    for (const auto& c : cases) {
        QDataStream in(fileBytes(c.version, c.cut));
        // A list of its own for each version, since its drafts are deleted at the end of the pass.
        QList<Draft*> list;
        ASSERT_TRUE(readDraftFile(in, list)) << c.version;
        // The reader has to stop exactly at the end of the shorter record; leftover bytes would
        // mean it took the wrong layout for this version.
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(list.at(0)->m_nMaxPlayersPerTeam, c.maxPlayers) << c.version;
        EXPECT_EQ(list.at(0)->m_bAnnual, c.annual) << c.version;
        // This field stands before the cut items, so it is read from the file in all versions.
        EXPECT_EQ(list.at(0)->m_nReserved5, 5);
        qDeleteAll(list);
    }
}

TEST_F(DraftFileTest, PoolEntriesThatNameNoPlayerAreLeftOut)
{
    CPlayer outsider;  // written as -1
    draft.m_lPool.append(&outsider);
    draft.m_lPool.append(nullptr);
    // The bytes must be made before the player list changes: later the pool still holds a pointer
    // to the deleted player, which Save must not touch.
    const QByteArray bytes = fileBytes(Draft::kFileVersion, 0);
    g_PlayerList.at(1)->SetSlotFree(true);  // an empty slot of the player list
    delete g_PlayerList.takeLast();         // an id beyond the list
    QDataStream in(bytes);
    ASSERT_TRUE(readDraftFile(in, read));
    // Five entries were written: the two -1, the freed slot and the missing id drop out, and only
    // the first player is left.
    EXPECT_EQ(read.at(0)->m_lPool, QList<CPlayer*>{g_PlayerList.at(0)});
}

TEST_F(DraftFileTest, DamagedFilesFailAndAddNothing)
{
    const QByteArray good = fileBytes(Draft::kFileVersion, 0);
    // Tries every shorter length, from one missing byte down to a single byte left. Even the last
    // flag is required in the current version, so none of them may load.
    for (int cut = 1; cut < good.size(); ++cut) {
        QDataStream in(good.left(good.size() - cut));
        EXPECT_FALSE(readDraftFile(in, read)) << "cut " << cut;
        ASSERT_TRUE(read.isEmpty());
    }
    QByteArray newer = good;
    // Numbers are stored with the high byte first, so byte 3 is the low byte of the version.
    newer[3] = char(Draft::kFileVersion + 1);
    QByteArray hugeCount = good;
    // Bytes 4 to 7 are the record count; the new value claims 2147483647 records where one
    // follows.
    hugeCount.replace(4, 4, QByteArray::fromHex("7fffffff"));
    QByteArray hugePool = good;
    // The pool count follows the frame (8), id, name "Expansion Draft", 4 x u16 ... up to the three u16 picks.
    const int poolAt = 8 + 4 + (4 + 2 * 15) + 2 + 2 + 2 + 4 + 2 + 4 + 16 + 1 + 12 + 6;
    // The sum gives offset 97. Finding the pool's 3 players there proves the offset; if the layout
    // before the pool changes, the test stops here instead of damaging some other field.
    ASSERT_EQ(hugePool.mid(poolAt, 4), QByteArray::fromHex("00000003"));
    hugePool.replace(poolAt, 4, QByteArray::fromHex("7fffffff"));
    for (const QByteArray& bytes : {newer, hugeCount, hugePool}) {
        QDataStream in(bytes);
        EXPECT_FALSE(readDraftFile(in, read));
        EXPECT_TRUE(read.isEmpty());
    }
}

}  // namespace

namespace {

// The expected minimum is the rules' own, or 18 where the rules have none (0, 99 or 120 here),
// less two for a younger draft: 17 becomes 15 and 18 becomes 16. The maximum is 20 in all cases
// and does not move with the younger flag.
TEST(DraftSetUpFictional, AgesRoundsDateAndPicksPerRound)
{
    struct Case {
        const char* label;
        int32_t rulesMinimum;
        int32_t rulesMaximum;
        bool younger;
        int32_t minimum;
        int32_t maximum;
    };
    const Case cases[] = {
        {"the rules' ages", 17, 21, false, 17, 20},
        {"two years younger", 17, 21, true, 15, 20},
        {"no minimum in the rules means 18", 99, 21, false, 18, 20},
        {"no minimum and younger", 120, 21, true, 16, 20},
        {"a minimum of 0 is none: 18", 0, 21, false, 18, 20},
        // A senior league without a maximum age drafts 18- to 20-year-olds, not veterans of 30 and more.
        {"no maximum in the rules means 20", 18, 99, false, 18, 20},
        {"no limits at all", 0, 99, false, 18, 20},
        {"no limits, younger", 0, 99, true, 16, 20},
    };
    for (const Case& c : cases) {
        rkv_test::LeagueWorld world;
        CLeague* league = world.addLeague();
        CLeague* other = world.addLeague();
        // Five active clubs in the league, one in another league and one inactive: only the first
        // five may count towards the picks per round.
        for (int i = 0; i < 5; ++i)
            world.addTeam(league->m_iId);
        world.addTeam(other->m_iId);
        world.addTeam(league->m_iId)->active = false;
        LeagueRules* rules = g_RulesList[league->m_nRulesIndex];
        rules->MinimumAge = c.rulesMinimum;
        rules->MaximumAge = c.rulesMaximum;

        Draft draft;
        // Values from an earlier set-up, which SetUpFictional must clear; the checks below expect
        // no limited rounds and no second area.
        draft.m_nGoalieRounds = 3;
        draft.m_nDefenceRounds = 2;
        draft.m_bSecondNationRegion = true;
        draft.SetUpFictional(QStringLiteral("Riverton Entry Draft"), *rules, c.younger, *league);

        EXPECT_EQ(draft.m_iMinimumAgeOne, c.minimum) << c.label;
        EXPECT_EQ(draft.m_iMaximumAgeOne, c.maximum) << c.label;
        EXPECT_EQ(draft.GetName(), QStringLiteral("Riverton Entry Draft")) << c.label;
        EXPECT_EQ(draft.m_nRounds, 7) << c.label;
        EXPECT_EQ(draft.m_Date, QDate(2014, 6, 25)) << c.label;
        // The cut-off is the draft's own day, 25 June, so for such a draft ages are counted on the
        // day it is held.
        EXPECT_EQ(draft.m_nCutoffMonth, 6) << c.label;
        EXPECT_EQ(draft.m_nCutoffDay, 25) << c.label;
        EXPECT_FALSE(draft.m_bSecondNationRegion) << c.label;
        EXPECT_EQ(draft.m_nGoalieRounds + draft.m_nSkaterRounds + draft.m_nForwardRounds + draft.m_nDefenceRounds, 0)
            << c.label;
        EXPECT_EQ(draft.m_nPicksPerRound, 5) << c.label << ": the league's active clubs only";
    }
}

}  // namespace
