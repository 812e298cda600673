// Tests of the scout assignment dialog's choices: the row read and stored, the area rules, the lengths and the
// report intervals.
#include "app/dialogs/scout_job_choices.h"

#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

// Copies a choice's row into the QList form that scoutJobChoiceFromRow() takes and that a scout
// keeps in scoutingAssignment; row() itself returns a QVector.
QList<double> rowOf(const QVector<double>& row)
{
    QList<double> out;
    for (double v : row)
        out << v;
    return out;
}

TEST(ScoutJobChoices, AScoutWithoutAssignmentAndOkAtOnce)
{
    // With the flag false and an empty row the defaults come out, and the year passed in becomes
    // the upper birth year.
    const ScoutJobChoice c = scoutJobChoiceFromRow({}, false, 2020);
    EXPECT_EQ(c.region, -1);
    EXPECT_EQ(c.length, kScoutJobPermanent);
    EXPECT_EQ(c.report, 3);
    EXPECT_FALSE(c.potential);
    EXPECT_FALSE(c.quantity);
    EXPECT_EQ(c.minYear, 1900);
    EXPECT_EQ(c.maxYear, 2020);
    EXPECT_FALSE(c.useBirthYear);
    // A permanent job offers four report intervals, so the default report 3 is the last of them.
    EXPECT_EQ(scoutJobReportTexts(c.length).size(), 4);
    // All 21 slots are compared. The years 1900 and 2020 do not appear, because a birth-year range
    // that is not used is stored as -1. Slot 13 holds the length, 9999 for a permanent job.
    const QVector<double> expected{-1, -1, -1, -1, -1, -1, -1, 1, 0, 0.0, 8.0, 0.0, 8.0, 9999, 0, 1, 1, 3, 1, 1, 1};
    EXPECT_EQ(c.row(), expected);
}

TEST(ScoutJobChoices, ReadingBackWhatWasStored)
{
    ScoutJobChoice c = scoutJobChoiceFromRow({}, false, 2020);
    // The league has to be chosen before the team: choosing a league drops the team, while
    // choosing a team keeps the league.
    chooseScoutLeague(c, 2);
    chooseScoutTeam(c, 7);
    c.useBirthYear = true;
    c.minYear = 1998;
    c.maxYear = 2001;
    c.usePosition = true;
    c.position = 7;  // "Center"
    c.rights = true;
    c.potential = true;
    c.quantity = true;
    c.minAbility = 2.5;
    c.length = 1;
    // Index 4 is the fifth interval, which exists only because the length set above is finite.
    c.report = 4;
    const QVector<double> row = c.row();
    EXPECT_EQ(row[0], -1);  // a team keeps its league, not the region
    EXPECT_EQ(row[1], 2);
    EXPECT_EQ(row[2], 7);
    // The position is stored one higher than its index in the box: 7 becomes 8.
    EXPECT_EQ(row[6], 8);
    EXPECT_EQ(row[8], 1);
    // Slot 13 counts days, not the index of the length: index 1 is two weeks, so 14.
    EXPECT_EQ(row[13], 14);
    EXPECT_EQ(row[14], 1);
    const ScoutJobChoice back = scoutJobChoiceFromRow(rowOf(row), true, 2020);
    EXPECT_EQ(back.row(), row);
    EXPECT_EQ(back.report, 4);  // "End of Assignment" for a finite length

    // A row of 20 numbers: no impending free agents; lengths by started weeks.
    QList<double> short20 = rowOf(row).mid(0, 20);
    // The shortened row lacks slot 20, so impendingFreeAgents reads as false. Eight days are one
    // week and one day, and the started second week counts in full.
    short20[13] = 8;
    const ScoutJobChoice eight = scoutJobChoiceFromRow(short20, true, 2020);
    EXPECT_FALSE(eight.impendingFreeAgents);
    EXPECT_EQ(scoutJobLengthTexts().at(eight.length), QStringLiteral("2 Weeks"));
    // 200 days would be 29 started weeks; the result is held at 16 weeks, the longest finite
    // length, and does not turn into a permanent job.
    short20[13] = 200;
    EXPECT_EQ(scoutJobLengthTexts().at(scoutJobChoiceFromRow(short20, true, 2020).length), QStringLiteral("16 Weeks"));
}

TEST(ScoutJobChoices, AreaRulesAndLengths)
{
    ScoutJobChoice c;
    // Each choice below has to undo the one it conflicts with: a team drops the region, a league
    // drops the team, and free agents drop the league and lock the area boxes. Free agents and the
    // shortlist exclude each other, and switching the shortlist off unlocks the boxes again.
    chooseScoutRegion(c, 1);
    chooseScoutTeam(c, 3);
    EXPECT_EQ(c.region, -1);
    chooseScoutLeague(c, 4);
    EXPECT_EQ(c.team, -1);
    chooseScoutFreeAgents(c, true);
    EXPECT_EQ(c.league, -1);
    EXPECT_FALSE(c.areaBoxesEnabled());
    chooseScoutShortlist(c, true);
    EXPECT_FALSE(c.freeAgents);
    chooseScoutShortlist(c, false);
    EXPECT_TRUE(c.areaBoxesEnabled());

    // Sixteen finite lengths of one to sixteen weeks, and then the permanent one.
    EXPECT_EQ(scoutJobLengthTexts().size(), 17);
    EXPECT_EQ(scoutJobLengthTexts().last(), QStringLiteral("Permanent"));
    c.length = 3;
    c.report = 4;
    // Report 4 has no entry among the four intervals of a permanent job, so changing the length
    // must also pull the report back to 3.
    chooseScoutLength(c, kScoutJobPermanent);
    EXPECT_EQ(c.report, 3);
    EXPECT_EQ(scoutJobReportTexts(kScoutJobPermanent).size(), 4);
    EXPECT_EQ(scoutJobReportTexts(5).size(), 5);
}

TEST(ScoutJobChoices, StoringDatesTheAssignmentAndForgetsSinglePlayers)
{
    rkv_test::FixtureWorld world(2);
    CPersonal scout;
    // Single players the scout was watching before; giving him an area job must empty this list.
    scout.scoutCandidates = {4, 5};
    ScoutJobChoice c = scoutJobChoiceFor(scout, 2020);
    // Index 0 is one week, which is why slot 13 holds 7 below.
    c.length = 0;
    (void)commands::giveScoutJob(scout, c);
    EXPECT_EQ(scout.hasAssignment, 1);
    EXPECT_TRUE(scout.scoutCandidates.isEmpty());
    EXPECT_EQ(scout.scoutingAssignment.size(), 21);
    EXPECT_EQ(scout.scoutingAssignment.at(13), 7.0);
    // The fixture's day is in August: scouting starts on 1 September.
    EXPECT_EQ(scout.assignmentStart, QDate(2020, 9, 1));
    // Reading the stored assignment back through the scout must lead to the same row, so that
    // opening the dialog again shows the job he has.
    const ScoutJobChoice again = scoutJobChoiceFor(scout, 2020);
    EXPECT_EQ(again.row(), c.row());

    // The box entries: " - " first, sorted by name; a historical game offers no regions.
    const QVector<ScoutJobEntry> regions = scoutJobRegions(scout);
    // Stops the test here if entries are missing, as at(1) and at(2) below would be out of range.
    ASSERT_EQ(regions.size(), 3);
    EXPECT_EQ(regions.at(0).text, QStringLiteral(" - "));
    EXPECT_LT(regions.at(1).text, regions.at(2).text);
    // In the historical mode only the " - " entry is left. The mode is put back before the team
    // and league boxes are checked.
    g_WorldState->game_mode = 2;
    EXPECT_EQ(scoutJobRegions(scout).size(), 1);
    g_WorldState->game_mode = 0;
    EXPECT_EQ(scoutJobTeams(world.league->GetId()).size(), 3);
    EXPECT_EQ(scoutJobLeagues(scout).size(), 2);
    EXPECT_TRUE(scoutJobDrafts(scout).isEmpty());  // a scout of no club
}

// A range whose minimum is above its maximum would have the scout search for ever: refused with the reason, his
// former assignment kept. Equal ends and an unused birth-year range are given.
TEST(ScoutJobChoices, ARangeWithItsMinimumAboveItsMaximumIsRefused)
{
    rkv_test::FixtureWorld world(2);
    const struct
    {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers; each changes
        // only the fields its case is about.
        void (*set)(ScoutJobChoice&);
        const char* told;  // empty: given
    } cases[] = {
        {"birth years", [](ScoutJobChoice& c) { c.useBirthYear = true; c.minYear = 2001; c.maxYear = 1998; },
         "The minimum birth year (2001) is after the maximum (1998)."},
        {"ability", [](ScoutJobChoice& c) { c.minAbility = 4.5; c.maxAbility = 3.0; },
         "The minimum ability (4.5) is above the maximum (3.0)."},
        {"potential", [](ScoutJobChoice& c) { c.minPotential = 6.0; c.maxPotential = 2.5; },
         "The minimum potential (6.0) is above the maximum (2.5)."},
        {"unused birth years", [](ScoutJobChoice& c) { c.useBirthYear = false; c.minYear = 2001; c.maxYear = 1998; },
         ""},
        {"equal ends",
         [](ScoutJobChoice& c) {
             c.useBirthYear = true;
             // Equal ends are the boundary: only a minimum strictly above its maximum is refused.
             c.minYear = c.maxYear = 2000;
             c.minAbility = c.maxAbility = 3.5;
         },
         ""},
    };
    for (const auto& c : cases) {
        CPersonal scout;
        // Every case starts with a new scout who already has a valid one-week job, so there is
        // something a refusal could wrongly overwrite.
        ScoutJobChoice former = scoutJobChoiceFor(scout, 2020);
        former.length = 0;
        ASSERT_TRUE(commands::giveScoutJob(scout, former)) << c.what;
        const QList<double> kept = scout.scoutingAssignment;
        ScoutJobChoice chosen = former;
        // Four weeks instead of one make the chosen row differ from the kept one even in slot 13,
        // so a refused job that was stored all the same would show.
        chosen.length = 3;
        c.set(chosen);
        const CommandResult given = commands::giveScoutJob(scout, chosen);
        // An empty text stands for a job that is given, and the reason must then be empty too.
        EXPECT_EQ(given.ok, *c.told == '\0') << c.what;
        EXPECT_EQ(given.reason, QString::fromLatin1(c.told)) << c.what;
        if (!given.ok)
            EXPECT_EQ(scout.scoutingAssignment, kept) << c.what;
        else
            EXPECT_EQ(scoutJobChoiceFor(scout, 2020).row(), chosen.row()) << c.what;
    }
}

}  // namespace
