// Tests of the fictional league shapes: presets, level defaults, the structure choice, custom fields and layout.
#include "newgame/league_structure.h"

#include "world/leagues/league_test_helpers.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Lists are compared as text, so a failure prints readable counts: {8, 8, 7} becomes "8,8,7".
QString groupsText(const QList<int>& groups)
{
    QStringList parts;
    for (int g : groups)
        parts << QString::number(g);
    return parts.join(QLatin1Char(','));
}

// ---- Presets and level defaults

// Every preset's label states what it builds: team total, conferences, divisions and games. A label that
// disagrees with the shape (a mistyped group count) shows here.
TEST(StructurePresets, EveryLabelDescribesTheShapeItBuilds)
{
    // For preset 34, with groups of 8, 8, 8 and 7, the pattern expects "31 teams, 2 conferences, 4
    // divisions, 82 Games". The anchors refuse extra text on either side.
    const QRegularExpression label(
        QStringLiteral("^(\\d+) teams, (\\d+) conferences, (\\d+) divisions, (\\d+) Games$"));
    for (const StructurePreset& preset : structurePresets()) {
        SCOPED_TRACE(preset.code);
        const QRegularExpressionMatch m = label.match(preset.label);
        // The test stops here on a label of another form, because the captures would be empty,
        // `toInt` would turn them into 0 and the comparisons below would mislead.
        ASSERT_TRUE(m.hasMatch()) << qPrintable(preset.label);
        EXPECT_EQ(preset.structure.teamTotal(), m.captured(1).toInt());
        EXPECT_EQ(preset.structure.numConferences, m.captured(2).toInt());
        EXPECT_EQ(preset.structure.numDivisions, m.captured(3).toInt());
        EXPECT_EQ(preset.structure.numberOfGames, m.captured(4).toInt());
        EXPECT_TRUE(preset.structure.isBuildable());
        // Inter-conference games only where there are conferences.
        if (preset.structure.numConferences == 0) {
            EXPECT_EQ(preset.structure.numberOfInterConfGames, 0);
        }
    }
}

TEST(StructurePresets, CodesFollowTheComboOrderAndAreFoundByCode)
{
    std::vector<int> codes;
    for (const StructurePreset& preset : structurePresets())
        codes.push_back(preset.code);
    // Code 34 leads the list and 0 to 33 follow, so a preset's position is not its code: code 23
    // stands at position 24.
    std::vector<int> expected{34};
    for (int code = 0; code <= 33; ++code)
        expected.push_back(code);
    EXPECT_EQ(codes, expected);

    // The two special choices have no entry in the table, and 35 is the first number past its
    // codes. Callers get a null pointer for them and must check for it.
    for (int code : {StructureCode::Custom, StructureCode::LevelDefault, 35, 100})
        EXPECT_EQ(findStructurePreset(code), nullptr) << code;
    // The fatal check guards the dereference on the next line.
    ASSERT_NE(findStructurePreset(23), nullptr);
    EXPECT_EQ(findStructurePreset(23)->code, 23);
}

struct PresetRow
{
    int code;
    // Team counts run in order through the first conference's divisions, then the second's. A
    // league with neither conferences nor divisions still has one count, like the {9} of code 29.
    QList<int> groups;
    uint16_t conferences, divisions, games, interConference, interDivision;
};

// The data of the presets whose shapes are unusual: five divisions over two conferences, the two whose labels
// were put right, and the few with other inter-division counts.
TEST(StructurePresets, UnusualShapesCarryTheirData)
{
    // Code 10 has five counts for two conferences, an uneven split. The rows with no conferences
    // also expect 0 games between conferences.
    const std::vector<PresetRow> rows{
        {34, {8, 8, 8, 7}, 2, 4, 82, 2, 3},
        {2, {5, 5, 5, 5, 5, 5}, 2, 6, 76, 2, 3},
        {10, {4, 4, 5, 4, 5}, 2, 5, 72, 2, 3},
        {15, {8, 8}, 0, 2, 78, 0, 3},
        {23, {6, 6}, 0, 2, 78, 0, 2},
        {27, {5, 5}, 0, 2, 52, 0, 2},
        {29, {9}, 0, 0, 32, 0, 0},
    };
    for (const PresetRow& row : rows) {
        SCOPED_TRACE(row.code);
        const StructurePreset* preset = findStructurePreset(row.code);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(groupsText(preset->structure.teamsPerGroup), groupsText(row.groups));
        EXPECT_EQ(preset->structure.numConferences, row.conferences);
        EXPECT_EQ(preset->structure.numDivisions, row.divisions);
        EXPECT_EQ(preset->structure.numberOfGames, row.games);
        EXPECT_EQ(preset->structure.numberOfInterConfGames, row.interConference);
        EXPECT_EQ(preset->structure.numberOfInterDivGames, row.interDivision);
    }
}

TEST(StructureLevels, DefaultsOfTheThreeLevels)
{
    struct Row
    {
        // Level 3 in the last row is not a level of the wizard. It gives an empty label and an
        // empty list, not a failure.
        uint16_t level;
        const char* label;
        std::vector<int> teams;  // per league of the level
        std::vector<int> games;
    };
    const std::vector<Row> rows{
        {WizardLevel::Top, "2017 opening world", {31}, {82}},
        {WizardLevel::Farm, "2017 opening world", {30}, {76}},
        {WizardLevel::Junior, "2017 opening world", {20, 22, 18}, {68, 72, 68}},
        {3, "", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(levelDefaultLabel(row.level), QString::fromLatin1(row.label));
        const QVector<LeagueStructure> leagues = levelDefaultStructure(row.level);
        // The sizes must match before the loop, since `at` on the expected vectors throws when the
        // function returns more leagues than the row lists.
        ASSERT_EQ(leagues.size(), int(row.teams.size()));
        for (int k = 0; k < leagues.size(); ++k) {
            EXPECT_EQ(leagues.at(k).teamTotal(), row.teams.at(k)) << k;
            EXPECT_EQ(leagues.at(k).numberOfGames, row.games.at(k)) << k;
            EXPECT_TRUE(leagues.at(k).isBuildable()) << k;
        }
    }
    // The default item names the shipped world's own leagues of the level, the junior level its three.
    EXPECT_EQ(levelDefaultLabel(WizardLevel::Top, 2017, {QStringLiteral("NCHL")}), QStringLiteral("2017 NCHL"));
    // Several league names are joined with " / " after the year.
    EXPECT_EQ(levelDefaultLabel(WizardLevel::Junior, 2017,
                                {QStringLiteral("PJHL"), QStringLiteral("LJL"), QStringLiteral("GLJL")}),
              QStringLiteral("2017 PJHL / LJL / GLJL"));
    // For an unknown level the label stays empty even when names are passed.
    EXPECT_EQ(levelDefaultLabel(3, 2017, {QStringLiteral("NCHL")}), QString());
    // The third junior league has divisions but no conferences.
    const LeagueStructure third = levelDefaultStructure(WizardLevel::Junior).at(2);
    // These are the 18 teams of the row above, in three divisions of six.
    EXPECT_EQ(third.numConferences, 0);
    EXPECT_EQ(third.numDivisions, 3);
}

TEST(StructureLevels, ComboItemsAndTheItemEachLevelStartsOn)
{
    for (uint16_t level : {WizardLevel::Top, WizardLevel::Farm, WizardLevel::Junior}) {
        SCOPED_TRACE(level);
        const QVector<StructureChoice> choices = structureChoices(level);
        // Two fixed items stand in front of the 35 presets, which makes 37.
        ASSERT_EQ(choices.size(), 2 + structurePresets().size());
        EXPECT_EQ(choices.at(0).code, StructureCode::Custom);
        EXPECT_EQ(choices.at(0).label, QStringLiteral("Custom"));
        EXPECT_EQ(choices.at(1).code, StructureCode::LevelDefault);
        EXPECT_EQ(choices.at(1).label, levelDefaultLabel(level));
        EXPECT_EQ(choices.at(2).code, 34);
        // The presets keep the order of their table, so 34 comes directly after the fixed items
        // and 33 closes the list.
        EXPECT_EQ(choices.last().code, 33);
    }
    // `initialStructureChoice` returns a position in the list, not a code, so its result can only
    // be used as an index. The farm level starts on "Custom", the other two on their default.
    EXPECT_EQ(structureChoices(0).at(initialStructureChoice(0)).code, StructureCode::LevelDefault);
    EXPECT_EQ(structureChoices(1).at(initialStructureChoice(1)).code, StructureCode::Custom);
    EXPECT_EQ(structureChoices(2).at(initialStructureChoice(2)).code, StructureCode::LevelDefault);
}

// ---- The structure choice

TEST(StructureChoice, FlagsCustomModeAndRealPlayersByLevelAndCode)
{
    struct Row
    {
        const char* name;
        uint16_t level;
        int code;
        // There is one flag per level, telling whether that level uses its default. A choice sets
        // or clears its own level's flag, keeps those of the levels before it and clears those
        // after it: from all true, a farm preset leaves {true, false, false}.
        std::array<bool, 3> flagsAfter;
        bool custom;
        // In these rows the option follows the top level's flag after the choice, whichever level
        // the choice was made on.
        bool realPlayersEnabled;
        // The tick survives as long as the option is enabled and is removed when it is not.
        bool realPlayersChecked;  // it starts checked and enabled
        int teams;                // of the level's first league
    };
    const std::vector<Row> rows{
        {"a preset on the top level clears every level's default", 0, 5, {{false, false, false}}, false, false,
         false, 27},
        {"the top league's default", 0, -1, {{true, false, false}}, false, true, true, 31},
        {"custom on the top level", 0, -2, {{false, false, false}}, true, false, false, 0},
        {"the farm default keeps the top level's flag", 1, -1, {{true, true, false}}, false, true, true, 31 - 1},
        {"a farm preset", 1, 3, {{true, false, false}}, false, true, true, 28},
        {"the junior default", 2, -1, {{true, true, true}}, false, true, true, 20},
        {"custom juniors", 2, -2, {{true, true, false}}, true, true, true, 0},
        {"a code the combo does not offer is custom", 2, 99, {{true, true, false}}, true, true, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WizardStructure wizard;
        wizard.realPlayersChecked = true;
        wizard.custom.teams = 0;  // "Custom" reads its fields, which bring this up to the box's minimum
        // All flags start true, so a flag that the choice should clear but does not touch shows
        // up.
        std::array<bool, 3> flags{{true, true, true}};
        // The choice changes the flags and the wizard in place, and the checks below read both.
        // Code 99 matches no item and is handled like "Custom".
        selectPreDefinedStructure(wizard, flags, row.level, row.code);
        EXPECT_EQ(flags, row.flagsAfter);
        EXPECT_EQ(wizard.customStructure, row.custom);
        EXPECT_EQ(wizard.realPlayersEnabled, row.realPlayersEnabled);
        EXPECT_EQ(wizard.realPlayersChecked, row.realPlayersChecked);
        if (row.custom) {
            // A custom league starts with 10 games here, and its 0 teams are lifted to the
            // smallest number the box allows.
            EXPECT_EQ(wizard.leagues[0].numberOfGames, 10);
            EXPECT_EQ(wizard.leagues[0].teamTotal(), CustomStructureFields::kMinTeams);
        } else {
            // Only the first league is compared, so the junior default counts 20 teams here
            // although it fills two more leagues.
            EXPECT_EQ(wizard.leagues[0].teamTotal(), row.teams);
        }
    }
}

TEST(StructureChoice, JuniorDefaultFillsAllThreeLeaguesAndAPresetOnlyTheFirst)
{
    WizardStructure wizard;
    std::array<bool, 3> flags{{true, true, true}};
    selectPreDefinedStructure(wizard, flags, WizardLevel::Junior, StructureCode::LevelDefault);
    // The counts add up to the 22 and 18 teams that the level's defaults promise for the second
    // and third league.
    EXPECT_EQ(groupsText(wizard.leagues[1].teamsPerGroup), QStringLiteral("6,6,5,5"));
    EXPECT_EQ(groupsText(wizard.leagues[2].teamsPerGroup), QStringLiteral("6,6,6"));

    // The same wizard is used again on purpose: the second and third league are still filled, and
    // a preset has to empty them, or old leagues would stay beside the new one.
    selectPreDefinedStructure(wizard, flags, WizardLevel::Junior, 10);
    EXPECT_EQ(wizard.leagues[0].numDivisions, 5);
    EXPECT_EQ(wizard.leagues[0].numConferences, 2);
    EXPECT_TRUE(wizard.leagues[1].teamsPerGroup.isEmpty());
    EXPECT_TRUE(wizard.leagues[2].teamsPerGroup.isEmpty());
}

TEST(StructureChoice, RealPlayersFollowTheStartYearOnTheTopDefault)
{
    struct Row
    {
        int year;
        // Only the top level's flag varies; the other two are true in every row.
        bool topDefault;
        bool enabled;
        bool checked;  // it starts checked
    };
    // The option stays on only when the year is 2017 and the top level uses its default. Either
    // 2018 or another top structure disables it and takes the tick away.
    const std::vector<Row> rows{{2017, true, true, true}, {2018, true, false, false}, {2017, false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        WizardStructure wizard;
        wizard.realPlayersChecked = true;
        changeStartYear(wizard, {{row.topDefault, true, true}}, row.year);
        EXPECT_EQ(wizard.realPlayersEnabled, row.enabled);
        EXPECT_EQ(wizard.realPlayersChecked, row.checked);
    }
    // The structure choice does not look at the year: the default enables the option again.
    WizardStructure wizard;
    std::array<bool, 3> flags{{true, true, true}};
    changeStartYear(wizard, flags, 2018);
    // The later call decides. Year 2018 switched the option off and the default switches it on
    // again, but the tick that was lost does not come back.
    selectPreDefinedStructure(wizard, flags, WizardLevel::Top, StructureCode::LevelDefault);
    EXPECT_TRUE(wizard.realPlayersEnabled);
    EXPECT_FALSE(wizard.realPlayersChecked);
}

// ---- Custom fields

TEST(CustomStructure, ShownFieldsAndGroupsByConferenceAndDivisionChoice)
{
    struct Row
    {
        int conferences, divisions;
        const char* groups;  // from distinct box values: league 12, conferences 11 and 13, divisions 3 to 8
        uint16_t numConferences, numDivisions;
        // A maximum of 0 means that the league has no groups of that kind to play between;
        // otherwise the limit is 10.
        int interConferenceMaximum, interDivisionMaximum;
    };
    const std::vector<Row> rows{
        {0, 0, "12", 0, 0, 0, 0},
        {2, 0, "11,13", 2, 0, 10, 0},
        {0, 2, "3,4", 0, 2, 0, 10},
        {0, 3, "3,4,5", 0, 3, 0, 10},
        {2, 2, "3,4,5,6", 2, 4, 10, 10},
        {2, 3, "3,4,5,6,7,8", 2, 6, 10, 10},
        {1, 5, "12", 0, 0, 0, 0},  // choices the combo boxes do not offer read as none
    };
    // Each box holds its own number, so the resulting text shows which boxes were read and in
    // which order. With 2 conferences of 2 divisions the groups are 3,4,5,6: the second
    // conference's boxes follow the first's without a gap.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.conferences << " x " << row.divisions);
        CustomStructureFields fields;
        fields.conferences = row.conferences;
        fields.divisionsPerConference = row.divisions;
        fields.teams = 12;
        fields.teamsInConference = {{11, 13}};
        fields.teamsInDivision = {{3, 4, 5, 6, 7, 8}};
        fields.games = 40;
        fields.interConferenceGames = 4;
        fields.interDivisionGames = 4;
        // The fields are passed by reference and the call writes the two maxima back into them, so
        // they can be checked only afterwards.
        const LeagueStructure s = updateCustomStructure(fields);
        EXPECT_EQ(groupsText(s.teamsPerGroup), QString::fromLatin1(row.groups));
        EXPECT_EQ(s.numConferences, row.numConferences);
        EXPECT_EQ(s.numDivisions, row.numDivisions);
        EXPECT_EQ(s.numberOfGames, 40);
        EXPECT_EQ(fields.interConferenceMaximum, row.interConferenceMaximum);
        EXPECT_EQ(fields.interDivisionMaximum, row.interDivisionMaximum);
        // The 4 games asked for fit under a maximum of 10 and are kept. Under a maximum of 0 they
        // become 0.
        EXPECT_EQ(s.numberOfInterConfGames, row.interConferenceMaximum == 0 ? 0 : 4);
        EXPECT_EQ(s.numberOfInterDivGames, row.interDivisionMaximum == 0 ? 0 : 4);
        EXPECT_TRUE(s.isBuildable());

        const CustomFieldVisibility shown = customFieldVisibility(fields);
        // A visible box counts as 1. The sum must equal the number of groups, so that the user
        // sees one box for each count the league uses: 1 for a plain league, 6 for 2 conferences
        // of 3 divisions.
        int shownCount = shown.teams + shown.teamsInConference[0] + shown.teamsInConference[1];
        for (bool division : shown.teamsInDivision)
            shownCount += division;
        EXPECT_EQ(shownCount, s.teamsPerGroup.size());
    }
}

TEST(CustomStructure, ValuesOutsideTheBoxesAreBroughtIntoRange)
{
    CustomStructureFields fields;
    fields.teams = 100;
    fields.games = 1;
    fields.interConferenceGames = 50;
    LeagueStructure s = updateCustomStructure(fields);
    EXPECT_EQ(s.teamTotal(), CustomStructureFields::kMaxTeams);
    EXPECT_EQ(s.numberOfGames, CustomStructureFields::kMinGames);
    // The 50 does not become 10 but 0, because a league without conferences has a maximum of 0 for
    // these games.
    EXPECT_EQ(s.numberOfInterConfGames, 0);

    fields.conferences = 2;
    fields.divisionsPerConference = 3;
    // The first two counts lie on either side of the allowed range: 1 is raised to 2 and 20
    // lowered to 15, while the fives pass unchanged.
    fields.teamsInDivision = {{1, 20, 5, 5, 5, 5}};
    s = updateCustomStructure(fields);
    EXPECT_EQ(groupsText(s.teamsPerGroup), QStringLiteral("2,15,5,5,5,5"));
}

// ---- Layout of a custom league

TEST(StructureLayout, GroupsConferencesSlotsAndNames)
{
    struct Row
    {
        const char* name;
        uint16_t conferences, divisions;
        QList<int> groups;
        // each group: conference, slot, teams, conference name, division name
        std::vector<std::tuple<int, int, int, const char*, const char*>> expected;
    };
    // The second conference's slots begin at 4, however many the first one uses: with three and
    // two divisions the slots are 0, 1, 2 and 4, 5, and slot 3 stays free. Division names start
    // again at 1 in each conference. A -1 stands for no conference or no division, and the
    // matching name is empty.
    const std::vector<Row> rows{
        {"2 conferences and 5 divisions: three, then two",
         2,
         5,
         {4, 4, 5, 4, 5},
         {{0, 0, 4, "Conference 1", "Division 1"},
          {0, 1, 4, "Conference 1", "Division 2"},
          {0, 2, 5, "Conference 1", "Division 3"},
          {1, 4, 4, "Conference 2", "Division 1"},
          {1, 5, 5, "Conference 2", "Division 2"}}},
        {"2 conferences and 3 divisions: two, then one",
         2,
         3,
         {6, 6, 6},
         {{0, 0, 6, "Conference 1", "Division 1"},
          {0, 1, 6, "Conference 1", "Division 2"},
          {1, 4, 6, "Conference 2", "Division 1"}}},
        {"conferences without divisions",
         2,
         0,
         {15, 16},
         {{0, -1, 15, "Conference 1", ""}, {1, -1, 16, "Conference 2", ""}}},
        {"divisions without conferences count from 0",
         0,
         3,
         {5, 4, 5},
         {{-1, 0, 5, "", "Division 1"}, {-1, 1, 4, "", "Division 2"}, {-1, 2, 5, "", "Division 3"}}},
        {"one group", 0, 0, {12}, {{-1, -1, 12, "", ""}}},
        {"a missing count gives no teams", 0, 2, {7}, {{-1, 0, 7, "", "Division 1"}, {-1, 1, 0, "", "Division 2"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LeagueStructure s;
        s.numConferences = row.conferences;
        s.numDivisions = row.divisions;
        s.teamsPerGroup = row.groups;
        // The layout follows the numbers of conferences and divisions, not the length of the count
        // list: two divisions with the single count 7 give two groups, the second with 0 teams.
        const QVector<StructureGroup> groups = groupLayout(s);
        // The size is checked fatally because `at` below relies on it.
        ASSERT_EQ(groups.size(), int(row.expected.size()));
        for (int i = 0; i < groups.size(); ++i) {
            const auto& [conference, slot, teams, conferenceName, divisionName] = row.expected.at(i);
            EXPECT_EQ(groups.at(i).conference, conference) << i;
            EXPECT_EQ(groups.at(i).divisionSlot, slot) << i;
            EXPECT_EQ(groups.at(i).teams, teams) << i;
            EXPECT_EQ(groups.at(i).conferenceName, QString::fromLatin1(conferenceName)) << i;
            EXPECT_EQ(groups.at(i).divisionName, QString::fromLatin1(divisionName)) << i;
        }
    }
}

TEST(StructureLayout, ShapesTheBuilderCannotLayOut)
{
    struct Row
    {
        const char* name;
        uint16_t conferences, divisions;
        QList<int> groups;
        bool buildable;
    };
    // Buildable needs exactly one count above zero for each group. Four divisions with three
    // counts fail, and so do two counts for a league that has only one group. The last two rows
    // have matching counts and are refused for their conference and division numbers alone.
    const std::vector<Row> rows{
        {"2 x 5", 2, 5, {4, 4, 5, 4, 5}, true},
        {"a count short", 2, 4, {8, 8, 8}, false},
        {"a count too many", 0, 0, {8, 8}, false},
        {"an empty group", 0, 2, {8, 0}, false},
        {"five divisions in one conference", 1, 5, {3, 3, 3, 3, 3}, false},
        {"four conferences", 4, 0, {3, 3, 3, 3}, false},
    };
    for (const Row& row : rows) {
        LeagueStructure s;
        s.numConferences = row.conferences;
        s.numDivisions = row.divisions;
        s.teamsPerGroup = row.groups;
        EXPECT_EQ(s.isBuildable(), row.buildable) << row.name;
    }
}

// ---- The farm level

TEST(FarmStructure, OnlyACustomFarmLeagueMustMatchTheTopLeague)
{
    // The farm league under test has 15 + 15 = 30 teams, so a top league of 30 matches and one of
    // 31 does not.
    LeagueStructure thirty;
    thirty.numDivisions = 2;
    thirty.teamsPerGroup = {15, 15};
    struct Row
    {
        uint16_t level;
        bool custom;
        int topTeams;
        bool accepted;
    };
    // Refusal takes three things together: the farm level, a custom structure and a different
    // total. The last three rows also have 30 teams against 31, and each is accepted because one
    // of the other two conditions is missing.
    const std::vector<Row> rows{
        {WizardLevel::Farm, true, 31, false},
        {WizardLevel::Farm, true, 30, true},
        {WizardLevel::Farm, false, 31, true},
        {WizardLevel::Top, true, 31, true},
        {WizardLevel::Junior, true, 31, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(farmStructureAccepted(row.level, row.custom, thirty, row.topTeams), row.accepted)
            << row.level << " custom " << row.custom << " top " << row.topTeams;
    }
    // The number in the message is the top league's total, which the user has to reach.
    EXPECT_EQ(minorTeamInfoText(31), QStringLiteral("Please assign a total number of 31 teams."));
}

// Builds a shape by hand so that the rows below need no league in the world. `slotTeams` is
// indexed by division slot, four slots to a conference, and not by a running division number. The
// game counts keep their defaults, as these rows do not check them.
LeagueShape shapeOf(int conferences, int divisions, QVector<int> divisionsInConference, QVector<int> conferenceTeams,
                    QVector<int> slotTeams)
{
    LeagueShape s;
    s.conferences = conferences;
    s.divisions = divisions;
    s.divisionsInConference = std::move(divisionsInConference);
    s.teamsInConference = std::move(conferenceTeams);
    s.teamsInDivisionSlot = std::move(slotTeams);
    return s;
}

// The farm page starts from its top league's shape; boxes a shape does not reach keep their values (1 here).
TEST(FarmStructure, CustomFieldsStartFromTheTopLeaguesShape)
{
    // Team counts by division slot 0 to 11: slot s holds 3 + s teams, so each box shows which slot it took.
    QVector<int> slotTeams;
    for (int slot = 0; slot < 12; ++slot)
        slotTeams.append(3 + slot);
    struct Row
    {
        const char* name;
        LeagueShape top;
        int conferences, divisionsPerConference;
        // No row sets these boxes beforehand. Only the shape with two conferences and no divisions
        // puts its own counts, 16 and 15, into them.
        std::array<int, 2> conferenceBoxes;
        std::array<int, 6> divisionBoxes;
        int teamsBox;
    };
    // With 2 conferences of 2 divisions the slots 0, 1, 4 and 5 are read, which hold 3, 4, 7 and 8
    // teams. They fill the first four boxes side by side and the last two keep their 1. Three
    // conferences read as none, yet their slots 0, 1, 4, 5, 8 and 9 still fill all six boxes. The
    // shape with no groups sets the division boxes to 2.
    const std::vector<Row> rows{
        {"2 conferences of 2 divisions", shapeOf(2, 4, {2, 2}, {16, 15}, slotTeams), 2, 2, {{2, 2}},
         {{3, 4, 7, 8, 1, 1}}, 1},
        {"2 conferences of 3 divisions", shapeOf(2, 6, {3, 3}, {15, 15}, slotTeams), 2, 3, {{2, 2}},
         {{3, 4, 5, 7, 8, 9}}, 1},
        {"2 conferences, 3 and 2 divisions", shapeOf(2, 5, {3, 2}, {14, 8}, slotTeams), 2, 2, {{2, 2}},
         {{3, 4, 5, 7, 8, 9}}, 1},
        {"2 conferences without divisions", shapeOf(2, 0, {0, 0}, {16, 15}, slotTeams), 2, 0, {{16, 15}},
         {{1, 1, 1, 1, 1, 1}}, 1},
        {"3 conferences of 2 divisions", shapeOf(3, 6, {2, 2, 2}, {8, 8, 8}, slotTeams), 0, 2, {{2, 2}},
         {{3, 4, 7, 8, 11, 12}}, 1},
        {"neither conferences nor divisions", shapeOf(0, 0, {}, {}, {}), 0, 0, {{2, 2}}, {{2, 2, 2, 2, 2, 2}}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CustomStructureFields fields;
        // No slot holds fewer than 3 teams, so a 1 found afterwards shows that the box was not
        // written.
        fields.teams = 1;
        fields.teamsInDivision = {{1, 1, 1, 1, 1, 1}};
        iniMinorLeagueCustomStructure(fields, row.top);
        EXPECT_EQ(fields.conferences, row.conferences);
        EXPECT_EQ(fields.divisionsPerConference, row.divisionsPerConference);
        EXPECT_EQ(fields.teamsInConference, row.conferenceBoxes);
        EXPECT_EQ(fields.teamsInDivision, row.divisionBoxes);
        EXPECT_EQ(fields.teams, row.teamsBox);
    }
}

// A top league in the world: the farm page copies its shape, the total matches until the user changes a count,
// and then "NEXT STEP" is refused.
TEST(FarmStructure, AFarmLeagueCopiedFromTheTopLeagueMatchesUntilACountChanges)
{
    rkv_test::LeagueWorld world;
    CLeague* top = world.addLeague(68);
    // The two counts differ from each other, so a mix-up between them on the way to the farm
    // league would show at the end.
    LeagueRules::get(top->GetRulesIndex())->InterConferenceGames = 2;
    LeagueRules::get(top->GetRulesIndex())->InterDivisionGames = 3;
    top->SetConferenceName(0, QStringLiteral("East"));
    top->SetConferenceName(1, QStringLiteral("West"));
    // Slots 0 and 1 belong to the first conference, 4 and 5 to the second. Together with the
    // counts this gives 16 + 15 = 31 teams.
    const std::array<int, 4> divisionSlots{{0, 1, 4, 5}};
    const std::array<int, 4> counts{{8, 8, 8, 7}};
    for (int d = 0; d < 4; ++d) {
        top->SetDivisionName(uint16_t(divisionSlots[d]), QStringLiteral("D%1").arg(d));
        for (int t = 0; t < counts[d]; ++t) {
            CTeam* team = world.addTeam(top->m_iId);
            // Integer division finds the conference of a slot: 1 / 4 is 0 and 5 / 4 is 1. Both
            // indexes of a team must agree in this way, or it would count for one conference and
            // for a division of the other.
            team->conferenceIndex = divisionSlots[d] / 4;
            team->divisionIndex = divisionSlots[d];
        }
    }
    // With this team counted the total would be 32, and the farm league copied below would no
    // longer match.
    world.addTeam(top->m_iId)->active = false;  // not counted

    const LeagueShape shape = leagueShapeOf(*top);
    EXPECT_EQ(shape.conferences, 2);
    EXPECT_EQ(shape.divisions, 4);
    EXPECT_EQ(shape.teamsInConference.at(0), 16);
    // The index 5 is the slot of the second conference's second division, the one with 7 teams.
    EXPECT_EQ(shape.teamsInDivisionSlot.at(5), 7);

    EXPECT_EQ(shape.games, 68);

    WizardStructure wizard;
    std::array<bool, 3> flags{{false, false, false}};
    // The shape has to be copied into the custom fields first, because choosing "Custom" builds
    // the league from whatever the fields then hold.
    iniMinorLeagueCustomStructure(wizard.custom, shape);
    selectPreDefinedStructure(wizard, flags, WizardLevel::Farm, StructureCode::Custom);
    ASSERT_TRUE(wizard.customStructure);
    EXPECT_EQ(groupsText(wizard.leagues[0].teamsPerGroup), QStringLiteral("8,8,8,7"));
    // The farm league plays its top league's season, not a custom league's first 10 games.
    EXPECT_EQ(wizard.custom.games, 68);
    EXPECT_EQ(wizard.leagues[0].numberOfGames, 68);
    EXPECT_EQ(wizard.leagues[0].numberOfInterConfGames, 2);
    EXPECT_EQ(wizard.leagues[0].numberOfInterDivGames, 3);
    // "Custom" on the top level still starts at 10 games.
    WizardStructure topLevel;
    // The 68 is put in beforehand to show that the top level drops it, where the farm level above
    // kept it.
    topLevel.custom.games = 68;
    selectPreDefinedStructure(topLevel, flags, WizardLevel::Top, StructureCode::Custom);
    EXPECT_EQ(topLevel.leagues[0].numberOfGames, 10);
    // Both totals are 31 here: the copied 8 + 8 + 8 + 7 and the top league's active teams.
    EXPECT_TRUE(farmStructureAccepted(WizardLevel::Farm, true, wizard.leagues[0], top->GetNumberOfTeams(-1, -1)));

    // Box 3 is the last of the four in use, since the boxes are filled without gaps while the same
    // division has slot 5 in the world. Going from 7 to 6 makes the total 30 against 31.
    wizard.custom.teamsInDivision[3] = 6;
    // Changing a field does not alter the league by itself. This call carries the fields over into
    // `leagues[0]`, which the check below reads.
    updateCustomStructureSlot(wizard);
    EXPECT_FALSE(farmStructureAccepted(WizardLevel::Farm, true, wizard.leagues[0], top->GetNumberOfTeams(-1, -1)));
}

}  // namespace
