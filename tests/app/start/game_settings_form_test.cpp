// The game settings record without widgets: a round trip changes nothing, each change reaches its owner, a wrong
// value is refused whole.
#include "app/start/game_settings_form.h"
#include "database/database.h"
#include "world/beard_style.h"
#include "world/game_settings.h"
#include "world/personal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Supplies the real objects that game settings are spread over, so the tests can load them into
// one GameSettingsValues record, edit it, save it and look at the objects again. Loading and
// saving take a GameSettingsOwners, a bundle of raw pointers into this struct, together with a
// flag for the face system. A save returns an empty string when it stored the record, or a text
// naming the wrong value. The last test needs none of this: it asks only for the state of the face
// options.
struct Owners {
    GameSettings settings;
    HallOfFame hallOfFame;
    std::unique_ptr<DATABASE> database = std::make_unique<DATABASE>(QStringLiteral("settings_form"));
    std::unique_ptr<CPersonal> manager = std::make_unique<CPersonal>();
    BeardStyle full{1, 5, QStringLiteral("Full")};
    BeardStyle goatee{2, 3, QStringLiteral("Goatee")};
    // Points at this object's own two styles, so an Owners has to stay where it was built; the
    // list order is also the order of beardWeights.
    QList<BeardStyle*> beards{&full, &goatee};

    // Owns nothing: the pointers hold only while this Owners lives. A new bundle on each call lets
    // a test change the flag or a pointer without touching the objects.
    GameSettingsOwners owners(bool faces = false)
    {
        GameSettingsOwners o;
        o.settings = &settings;
        o.hallOfFame = &hallOfFame;
        o.database = database.get();
        o.manager = manager.get();
        o.beards = &beards;
        o.facesAvailable = faces;
        return o;
    }
};

TEST(GameSettingsForm, LoadSaveRoundTripLeavesEverySettingAsItWas)
{
    Owners world;
    world.settings.autosave_frequency = 3;
    world.hallOfFame.m_nMinCriteria = 2;
    // The record holds the opposite sense: mayBeDismissed false loads as cannotBeFired true.
    world.manager->mayBeDismissed = false;
    world.database->m_bLoadPhotoDir = false;
    for (bool faces : {false, true}) {
        SCOPED_TRACE(faces);
        const GameSettingsValues before = loadGameSettingsValues(world.owners(faces));
        EXPECT_TRUE(saveGameSettingsValues(before, world.owners(faces)).isEmpty());
        EXPECT_TRUE(loadGameSettingsValues(world.owners(faces)) == before);
        // The comparison above would also pass if a field were dropped by both load and save, so
        // values set by hand are checked one by one.
        EXPECT_EQ(before.autosaveFrequency, 3);
        EXPECT_EQ(before.hofMinCriteria, 2);
        EXPECT_TRUE(before.cannotBeFired);
        EXPECT_FALSE(before.loadPhotoDir);
        // Loaded in both passes, so the weights are in the record even when there is no face
        // system to use them.
        EXPECT_EQ(before.beardWeights, (QVector<int>{5, 3}));
    }
}

TEST(GameSettingsForm, EachChangeReachesItsOwner)
{
    using Edit = std::function<void(GameSettingsValues&)>;
    using Seen = std::function<bool(Owners&)>;
    // Each case makes one edit to the record and then looks for it in the owning object itself,
    // not through a second load, so a value stored in the wrong place fails. The cases without a
    // face system expect the opposite: the owner keeps its starting value.
    const struct {
        const char* name;
        bool faces;
        Edit edit;
        Seen seen;
    } cases[] = {
        {"committee", false, [](auto& v) { v.hofInductionType = 2; },
         [](Owners& w) { return w.hallOfFame.m_nInductionType == 2; }},
        {"save pct", false, [](auto& v) { v.hofMinSvPctGoalies = 0.925; },
         [](Owners& w) { return w.hallOfFame.m_dMinSvPctGoalies == 0.925; }},
        {"forward goals", false, [](auto& v) { v.hofMinGoalsOff = 5000; },
         [](Owners& w) { return w.hallOfFame.m_nMinGoalsOff == 5000; }},
        {"no injuries", false, [](auto& v) { v.enableInjuries = false; },
         [](Owners& w) { return !w.settings.enable_injuries; }},
        {"no development", false, [](auto& v) { v.enableDevelopment = false; },
         [](Owners& w) { return !w.settings.enable_development; }},
        {"peak age", false, [](auto& v) { v.playerPeakAge = 30; },
         [](Owners& w) { return w.settings.player_peak_age == 30; }},
        {"autosave off", false, [](auto& v) { v.autosaveFrequency = 4; },
         [](Owners& w) { return w.settings.autosave_frequency == 4; }},
        {"fog of war", false, [](auto& v) { v.blindMode = true; }, [](Owners& w) { return w.settings.blind_mode; }},
        {"day by day", false, [](auto& v) { v.dayByDay = true; }, [](Owners& w) { return w.settings.day_by_day; }},
        {"home screen", false, [](auto& v) { v.ignoreGames = true; },
         [](Owners& w) { return w.settings.ignore_games; }},
        {"protected", false, [](auto& v) { v.cannotBeFired = true; },
         [](Owners& w) { return !w.manager->mayBeDismissed; }},
        {"no beard", false, [](auto& v) { v.noBeardPercent = 0; },
         [](Owners& w) { return w.settings.no_beard_percent == 0; }},
        {"photo folder", false, [](auto& v) { v.loadPhotoDir = false; },
         [](Owners& w) { return !w.database->m_bLoadPhotoDir; }},
        // Without a face system its options stay as they were.
        {"faces off, no face system", false, [](auto& v) { v.useFacegen = false; },
         [](Owners& w) { return w.settings.use_facegen; }},
        {"fg folder, no face system", false, [](auto& v) { v.loadFgDir = false; },
         [](Owners& w) { return w.database->m_bLoadFGDir; }},
        {"beard weight, no face system", false, [](auto& v) { v.beardWeights[1] = 9; },
         [](Owners& w) { return w.goatee.weight == 3; }},
        {"beard weight", true, [](auto& v) { v.beardWeights[1] = 9; },
         [](Owners& w) { return w.goatee.weight == 9 && w.full.weight == 5; }},
        {"faces off", true, [](auto& v) { v.useFacegen = false; },
         [](Owners& w) { return !w.settings.use_facegen; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that a change left by an earlier one cannot satisfy this
        // check.
        Owners world;
        GameSettingsValues values = loadGameSettingsValues(world.owners(c.faces));
        c.edit(values);
        // Empty also for face options edited without a face system: those edits are passed over,
        // not refused.
        EXPECT_TRUE(saveGameSettingsValues(values, world.owners(c.faces)).isEmpty());
        EXPECT_TRUE(c.seen(world));
    }
}

TEST(GameSettingsForm, AWrongValueIsNamedAndNothingIsStored)
{
    using Edit = std::function<void(GameSettingsValues&)>;
    // Several values lie just past a limit: induction type 2 is accepted in the test above and 3
    // refused here. Beard styles are named counting from one, so index 0 gives "beard style 1",
    // while a list one weight short of the two styles is refused as a whole.
    const struct {
        Edit edit;
        const char* named;
    } cases[] = {
        {[](auto& v) { v.hofInductionType = 3; }, "Induction Type"},
        {[](auto& v) { v.hofYearsRetired = 0; }, "Min. Years Retired"},
        {[](auto& v) { v.hofMinShutoutsGoalies = 49; }, "Goalies: Min. Shutouts"},
        {[](auto& v) { v.hofMinPlusMinusOff = 5001; }, "Forward: Min. Plus/Minus"},
        {[](auto& v) { v.hofMinSvPctGoalies = std::nan(""); }, "Save Pct."},
        {[](auto& v) { v.injuryFrequency = 3.5; }, "Injury Frequency"},
        {[](auto& v) { v.physicalPeakAge = 15; }, "Physical Peak Age"},
        {[](auto& v) { v.autosaveFrequency = -1; }, "Auto-Save Frequency"},
        {[](auto& v) { v.noBeardPercent = 101; }, "No beard %"},
        {[](auto& v) { v.beardWeights[0] = 10001; }, "beard style 1"},
        {[](auto& v) { v.beardWeights.removeLast(); }, "beard weights"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        Owners world;
        // Loaded and saved with the face system present, the state in which beard weights are
        // stored.
        GameSettingsValues values = loadGameSettingsValues(world.owners(true));
        // Copied ahead of the edits, so it still describes what the owners hold.
        const GameSettingsValues before = values;
        // A sound change beside the wrong one must not be stored either.
        values.blindMode = true;
        values.hofMinGoalsOff = 400;
        c.edit(values);
        const QString problem = saveGameSettingsValues(values, world.owners(true));
        EXPECT_TRUE(problem.contains(QLatin1String(c.named))) << problem.toStdString();
        // Compares a fresh load with the untouched copy. A save that stored field by field until
        // it met the wrong value would leave blindMode or the 400 goals behind and fail here.
        EXPECT_TRUE(loadGameSettingsValues(world.owners(true)) == before);
    }
}

TEST(GameSettingsForm, WithoutAManagerTheProtectionCannotBeSet)
{
    Owners world;
    GameSettingsOwners owners = world.owners();
    // Clears only the pointer in this copy of the bundle; the manager in world stays alive.
    owners.manager = nullptr;
    GameSettingsValues values = loadGameSettingsValues(owners);
    EXPECT_FALSE(values.hasManager);
    // The missing manager alone is no error: a record left as loaded still saves.
    EXPECT_TRUE(saveGameSettingsValues(values, owners).isEmpty());
    // Asking for protection with nobody to protect is refused with a text, unlike the face
    // options, which are passed over silently.
    values.cannotBeFired = true;
    EXPECT_FALSE(saveGameSettingsValues(values, owners).isEmpty());
}

}  // namespace

// The face options for each state: no face system in this run, faces off for the game, faces on.
TEST(GameSettingsForm, TheFaceOptionsFollowTheFaceSystemAndTheGame)
{
    // Two reasons for a greyed option: no face system in this run, or faces switched off in this
    // game. The first wins when there is no face system, whatever the game says.
    const QString off = QStringLiteral(". DEACTIVATED because faces are currently disabled!");
    const QString gameOff = QStringLiteral(". DEACTIVATED because faces are disabled in this saved game!");
    const struct
    {
        // The three inputs; the fields after them are the expected state of the two options.
        bool faceSystem, gameFaces, loadFgDir;
        bool facesChecked, facesEnabled;
        QString facesSuffix;
        bool fgDirChecked, fgDirEnabled;
        QString fgDirSuffix;
    } cases[] = {
        {false, true, true, false, false, off, false, false, off},
        {true, false, true, false, true, QString(), false, false, gameOff},
        {true, true, false, true, true, QString(), false, true, QString()},
        {true, true, true, true, true, QString(), true, true, QString()},
    };
    for (const auto& c : cases) {
        // The folder option shows its stored value only when both other inputs are true. With
        // faces off in the game, the second row, loadFgDir is true yet the option is unticked and
        // disabled, while the faces option stays enabled so that it can be switched on.
        const GameSettingsFaceOptions o = gameSettingsFaceOptions(c.faceSystem, c.gameFaces, c.loadFgDir);
        SCOPED_TRACE(testing::Message() << c.faceSystem << c.gameFaces << c.loadFgDir);
        EXPECT_EQ(o.facesChecked, c.facesChecked);
        EXPECT_EQ(o.facesEnabled, c.facesEnabled);
        EXPECT_EQ(o.facesSuffix, c.facesSuffix);
        EXPECT_EQ(o.fgDirChecked, c.fgDirChecked);
        EXPECT_EQ(o.fgDirEnabled, c.fgDirEnabled);
        EXPECT_EQ(o.fgDirSuffix, c.fgDirSuffix);
    }
}
