// Tests of the game sheet: its layout, how it is built at game start, how its values outlast a step's changes and
// what an injury costs on it.
#include "shot_test_fixture.h"

#include "foundation/globals.h"
#include "support/allocation_counter.h"
#include "world/injury_type.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

class GameSheetTest : public ShotTest
{
protected:
    void SetUp() override
    {
        ShotTest::SetUp();
        int value = 1;
        for (int side : {0, 1})
            for (CPlayer& p : skaters[side]) {
                for (uint16_t& v : p.GameAttributes)
                    v = uint16_t(value++ % 19 + 2);
                p.InjuryId = -1;
                p.InjuryStage = 0;
            }
    }
    void TearDown() override
    {
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        ShotTest::TearDown();
    }

    InjuryType* addType(uint16_t bodyPart)
    {
        auto* type = new InjuryType;
        type->id = g_InjuryTypeList.size();
        type->body_part = bodyPart;
        type->injury_class = 3;
        g_InjuryTypeList.append(type);
        return type;
    }

    static int sheetValue(const QVector<int32_t>& row, int attribute) { return row.at(CSim::gameSheetIndex(attribute)); }
};

TEST_F(GameSheetTest, SheetIndexesFollowTheGameValues)
{
    const struct {
        int attribute;
        int index;
    } rows[] = {{GAME_SCREENING, 1},      {GAME_CHECKING, 8},  {GAME_G_POSITIONING, 15}, {GAME_REFLEXES, 25},
                {GAME_ACCELERATION, 26},  {GAME_FIGHTING, 32}, {GAME_BRAVERY, 33},       {GAME_AGGRESSION, -1},
                {GAME_TEAMPLAYER, -1},    {GAME_PASS_SHOOT_TENDENCY, -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(CSim::gameSheetIndex(row.attribute), row.index) << row.attribute;
        if (row.index > 0) {
            EXPECT_EQ(CSim::gameAttributeOfSheetIndex(row.index), row.attribute);
        }
    }
    EXPECT_EQ(CSim::gameAttributeOfSheetIndex(0), -1);
    EXPECT_EQ(CSim::gameAttributeOfSheetIndex(34), -1);
}

TEST_F(GameSheetTest, SheetIsBuiltFromTheDressedPlayersWithTheirInjuries)
{
    addType(2);  // legs
    CPlayer& hurt = skaters[1][2];
    hurt.InjuryId = 0;
    hurt.InjuryStage = 3;
    hurt.GameAttributes[GAME_SPEED] = 9;
    hurt.GameAttributes[GAME_AGILITY] = 2;

    sim.buildGameSheet();
    ASSERT_EQ(sim.gameSheet.size(), game.m_lPlayers.size());
    for (int i = 0; i < game.m_lPlayers.size(); ++i) {
        const CPlayer* p = game.m_lPlayers.at(i);
        const QVector<int32_t>& row = sim.gameSheet.at(i);
        ASSERT_EQ(row.size(), 34);
        EXPECT_EQ(row.first(), p->GetId());
        if (p == &hurt)
            continue;
        for (int index = 1; index <= 33; ++index)
            EXPECT_EQ(row.at(index), p->GameAttributes[CSim::gameAttributeOfSheetIndex(index)]) << i << " " << index;
    }
    const QVector<int32_t>* row = sim.gameSheetRowOf(&hurt);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(sheetValue(*row, GAME_SPEED), 6);
    EXPECT_EQ(sheetValue(*row, GAME_AGILITY), 1);
    EXPECT_EQ(sheetValue(*row, GAME_STRENGTH), hurt.GameAttributes[GAME_STRENGTH]);  // not a leg value
    // The carried injury's toll reaches the player at the first copy back.
    sim.copyGameSheetBack();
    EXPECT_EQ(hurt.GameAttributes[GAME_SPEED], 6);
}

TEST_F(GameSheetTest, SheetValuesOutlastTheStepAndOtherValuesAreLeftAlone)
{
    CPlayer& p = skaters[0][1];
    p.Teamplayer = 14;
    p.PassShootTendency = 6;
    sim.buildGameSheet();
    QVector<int32_t>* row = sim.gameSheetRowOf(&p);
    ASSERT_NE(row, nullptr);
    // A lasting change on the sheet, then one step's worth of changes to the game values themselves.
    CSim::lowerSheetValue(*row, CSim::gameSheetIndex(GAME_FIGHTING), 3);
    const int fighting = row->at(CSim::gameSheetIndex(GAME_FIGHTING));
    const int speed = row->at(CSim::gameSheetIndex(GAME_SPEED));
    const int bravery = row->at(CSim::gameSheetIndex(GAME_BRAVERY));
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        p.GameAttributes[GAME_SPEED] = 1;
        p.GameAttributes[GAME_BRAVERY] = 20;
        p.GameAttributes[GAME_FIGHTING] = 20;
        p.GameAttributes[GAME_TEAMPLAYER] = 1;
        p.GameAttributes[GAME_PASS_SHOOT_TENDENCY] = 1;
        p.GameAttributes[GAME_DETERMINATION] = uint16_t(11 + step);
        sim.copyGameSheetBack();
        EXPECT_EQ(p.GameAttributes[GAME_SPEED], speed);
        EXPECT_EQ(p.GameAttributes[GAME_BRAVERY], bravery);
        EXPECT_EQ(p.GameAttributes[GAME_FIGHTING], fighting);
        EXPECT_EQ(p.GameAttributes[GAME_TEAMPLAYER], 14);
        EXPECT_EQ(p.GameAttributes[GAME_PASS_SHOOT_TENDENCY], 6);
        EXPECT_EQ(p.GameAttributes[GAME_DETERMINATION], 11 + step);  // no sheet entry: changes accumulate
    }
}

TEST_F(GameSheetTest, PlayStepCopiesTheSheetBack)
{
    sim.buildGameSheet();
    CPlayer& p = skaters[1][3];
    const int speed = sim.gameSheetRowOf(&p)->at(CSim::gameSheetIndex(GAME_SPEED));
    p.GameAttributes[GAME_SPEED] = 1;
    sim.loosePuck = false;
    sim.gameStep();
    EXPECT_EQ(p.GameAttributes[GAME_SPEED], speed);
}

// After the first step, a play step puts back the values of the players it moved (those on the ice); a lasting
// change on the sheet reaches every player at the next step, on the ice or not.
TEST_F(GameSheetTest, LaterStepsPutBackTheSkatersOnTheIceAndEveryLastingChange)
{
    addType(2);  // legs
    sim.buildGameSheet();
    sim.loosePuck = false;
    sim.gameStep();

    CPlayer& skating = skaters[0][4];
    const int speed = sim.gameSheetRowOf(&skating)->at(CSim::gameSheetIndex(GAME_SPEED));
    skating.GameAttributes[GAME_SPEED] = 1;
    CPlayer& benched = bench[1];
    benched.InjuryStage = 3;
    sim.applyInjuryToGameSheet(&benched, *g_InjuryTypeList.first());
    const int lowered = sim.gameSheetRowOf(&benched)->at(CSim::gameSheetIndex(GAME_SPEED));
    ASSERT_NE(benched.GameAttributes[GAME_SPEED], lowered);

    sim.gameState = GAME_STATE_PLAY;
    sim.loosePuck = false;
    sim.gameStep();
    EXPECT_EQ(skating.GameAttributes[GAME_SPEED], speed);
    EXPECT_EQ(benched.GameAttributes[GAME_SPEED], lowered);
}

TEST_F(GameSheetTest, DamagedRowsAndUnknownPlayersAreSkipped)
{
    sim.buildGameSheet();
    sim.gameSheet[0].resize(10);           // a short row
    sim.gameSheet[1][0] = 99999;           // an id that names nobody
    CPlayer* first = game.m_lPlayers.at(0);
    CPlayer* second = game.m_lPlayers.at(1);
    first->GameAttributes[GAME_SPEED] = 1;
    second->GameAttributes[GAME_SPEED] = 1;
    sim.copyGameSheetBack();
    EXPECT_EQ(first->GameAttributes[GAME_SPEED], 1);
    EXPECT_EQ(second->GameAttributes[GAME_SPEED], 1);
    // Rows out of the dressed order still find their player.
    sim.buildGameSheet();
    std::reverse(sim.gameSheet.begin(), sim.gameSheet.end());
    const int speed = sim.gameSheetRowOf(first)->at(CSim::gameSheetIndex(GAME_SPEED));
    first->GameAttributes[GAME_SPEED] = 1;
    sim.copyGameSheetBack();
    EXPECT_EQ(first->GameAttributes[GAME_SPEED], speed);
}

// A sheet value outside 0..65535 (a damaged or hand-written row) reaches the game value clamped, wherever it
// stands in the row and next to any other value, by the full copy and by the step's copy alike.
TEST_F(GameSheetTest, ValuesOutsideTheGameRangeComeBackClamped)
{
    const int32_t values[] = {std::numeric_limits<int32_t>::min(), -32768, -1, 0, 1, 32766, 32767, 32768,
                              65535, 65536, std::numeric_limits<int32_t>::max()};
    const int indexes[] = {1, 8, 9, 16, 17, 24, 25, 32, 33};
    const auto clamped = [](int32_t v) { return v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v); };
    CPlayer& p = skaters[0][2];
    for (bool stepCopy : {false, true}) {
        for (int index : indexes) {
            for (int32_t value : values) {
                SCOPED_TRACE(::testing::Message() << (stepCopy ? "step copy" : "full copy") << ", index " << index
                                                  << ", value " << value);
                sim.buildGameSheet();
                QVector<int32_t>* row = sim.gameSheetRowOf(&p);
                ASSERT_NE(row, nullptr);
                (*row)[index] = value;
                const QVector<int32_t> expected = *row;
                if (stepCopy) {
                    sim.copyGameSheetBack();
                    for (uint16_t& v : p.GameAttributes)
                        v = 7;
                    sim.stepOnIce[0].clear();
                    sim.stepOnIce[0].append(&p);
                    sim.stepOnIce[1].clear();
                    sim.copyGameSheetBackAfterStep();
                } else {
                    sim.copyGameSheetBack();
                }
                for (int i = 1; i <= CSim::kGameSheetValues; ++i)
                    EXPECT_EQ(p.GameAttributes[CSim::gameAttributeOfSheetIndex(i)], clamped(expected.at(i))) << i;
            }
        }
    }
}

// The step's copy keeps each row it copies as the values it gives; whatever writes the sheet between two steps
// (by hand, through a row found earlier, by moving or swapping rows, through a copy of the sheet, or the game's
// own writers) must reach the players at the next step as a copy of the rows as they then stand would.
TEST_F(GameSheetTest, TheStepCopyFollowsEveryWriteOfTheSheetBetweenSteps)
{
    CPlayer& p = skaters[1][2];
    CPlayer& mate = skaters[1][3];
    const int speed = CSim::gameSheetIndex(GAME_SPEED);
    const int bravery = CSim::gameSheetIndex(GAME_BRAVERY);
    const struct {
        const char* what;
        std::function<void(CSim&, QVector<int32_t>* heldRow)> write;
    } writes[] = {
        {"a value set by hand", [&](CSim& s, QVector<int32_t>*) { s.gameSheet[s.game->m_lPlayers.indexOf(&p)][speed] = 3; }},
        {"Bravery set by hand",
         [&](CSim& s, QVector<int32_t>*) { s.gameSheet[s.game->m_lPlayers.indexOf(&p)][bravery] = 70000; }},
        {"through a row found before the steps", [&](CSim&, QVector<int32_t>* held) { (*held)[speed] = 4; }},
        {"the row replaced by his mate's row with his id",
         [&](CSim& s, QVector<int32_t>*) {
             QVector<int32_t> row = *s.gameSheetRowOf(&mate);
             row[0] = p.GetId();
             s.gameSheet[s.game->m_lPlayers.indexOf(&p)] = row;
         }},
        {"his row and his mate's swapped",
         [&](CSim& s, QVector<int32_t>*) {
             std::swap(s.gameSheet[s.game->m_lPlayers.indexOf(&p)], s.gameSheet[s.game->m_lPlayers.indexOf(&mate)]);
         }},
        {"the rows reversed", [&](CSim& s, QVector<int32_t>*) { std::reverse(s.gameSheet.begin(), s.gameSheet.end()); }},
        {"a copy of the sheet kept, then written",
         [&](CSim& s, QVector<int32_t>*) {
             const QVector<QVector<int32_t>> kept = s.gameSheet;
             s.gameSheetRowOf(&p)->operator[](speed) = 5;
             EXPECT_NE(kept, s.gameSheet);
         }},
        {"the sheet replaced by a changed copy",
         [&](CSim& s, QVector<int32_t>*) {
             QVector<QVector<int32_t>> sheet = s.gameSheet;
             sheet[s.game->m_lPlayers.indexOf(&p)][speed] = 6;
             s.gameSheet = sheet;
         }},
        {"his row cut short", [&](CSim& s, QVector<int32_t>*) { s.gameSheetRowOf(&p)->resize(10); }},
        {"his row given another id", [&](CSim& s, QVector<int32_t>*) { (*s.gameSheetRowOf(&p))[0] = 99999; }},
        {"the sheet built again from changed values",
         [&](CSim& s, QVector<int32_t>*) {
             p.GameAttributes[GAME_SPEED] = 8;
             s.buildGameSheet();
         }},
        {"an injury's toll",
         [&](CSim& s, QVector<int32_t>*) {
             InjuryType legs;
             legs.body_part = 2;
             p.InjuryStage = 2;
             s.applyInjuryToGameSheet(&p, legs);
         }},
        {"the sheet cut short before his row",
         [&](CSim& s, QVector<int32_t>*) { s.gameSheet.resize(s.game->m_lPlayers.indexOf(&p)); }},
        // Last: the dressed list stays so for the cases after it.
        {"him moved to his mate's place in the dressed list, with a row of his there",
         [&](CSim& s, QVector<int32_t>*) {
             QList<CPlayer*>& dressed = s.game->m_lPlayers;
             const int mates = dressed.indexOf(&mate);
             QVector<int32_t> row = *s.gameSheetRowOf(&p);
             row[speed] = 7;
             s.gameSheet[mates] = row;
             dressed.swapItemsAt(dressed.indexOf(&p), mates);
         }},
    };
    // What a copy of the rows as they stand gives him: his row at his dressed place when it is his, else his first
    // row; nothing without a full row.
    const auto expectedOf = [&](const std::vector<uint16_t>& before) {
        std::vector<uint16_t> values = before;
        const int place = game.m_lPlayers.indexOf(&p);
        const QVector<int32_t>* row = place < sim.gameSheet.size() && sim.gameSheet.at(place).value(0) == p.GetId()
                                          ? &sim.gameSheet.at(place)
                                          : nullptr;
        for (int i = 0; !row && i < sim.gameSheet.size(); ++i)
            if (sim.gameSheet.at(i).value(0) == p.GetId())
                row = &sim.gameSheet.at(i);
        if (row && row->size() >= CSim::kGameSheetRowSize) {
            for (int i = 1; i <= CSim::kGameSheetValues; ++i)
                values[size_t(CSim::gameAttributeOfSheetIndex(i))] = uint16_t(std::clamp(row->at(i), 0, 0xFFFF));
            values[GAME_TEAMPLAYER] = p.Teamplayer;
            values[GAME_PASS_SHOOT_TENDENCY] = p.PassShootTendency;
        }
        return values;
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.what);
        p.InjuryStage = 0;
        for (uint16_t& v : p.GameAttributes)
            v = 9;
        for (uint16_t& v : mate.GameAttributes)
            v = 12;
        p.Teamplayer = 13;
        p.PassShootTendency = 14;
        sim.buildGameSheet();
        QVector<int32_t>* heldRow = sim.gameSheetRowOf(&p);
        sim.copyGameSheetBackAfterStep();  // the full copy after the build
        for (int step = 0; step < 2; ++step) {
            p.GameAttributes[GAME_SPEED] = 1;
            sim.copyGameSheetBackAfterStep();
            ASSERT_EQ(p.GameAttributes[GAME_SPEED], 9) << step;
        }
        write.write(sim, heldRow);
        for (uint16_t& v : p.GameAttributes)
            v = 2;
        const std::vector<uint16_t> expected = expectedOf(std::vector<uint16_t>(std::begin(p.GameAttributes),
                                                                                std::end(p.GameAttributes)));
        sim.copyGameSheetBackAfterStep();
        EXPECT_EQ(std::vector<uint16_t>(std::begin(p.GameAttributes), std::end(p.GameAttributes)), expected);
        // And again at the step after, from whatever the copy now keeps.
        for (uint16_t& v : p.GameAttributes)
            v = 2;
        sim.copyGameSheetBackAfterStep();
        EXPECT_EQ(std::vector<uint16_t>(std::begin(p.GameAttributes), std::end(p.GameAttributes)), expected);
    }
}

// The step's copy keeps each player's dressed place in an entry of a table by player, and the one a search puts
// out of an entry in its neighbour. Whatever the entries hold (another player, his place or a place he has left,
// by chance or after the dressed list changed), every player on the ice and in net gets his own row back, at this
// step and at the steps after, whether the players before and after him in the walk find theirs at once or not.
TEST_F(GameSheetTest, TheStepCopyGivesEachPlayerHisRowWhateverItsKeptPlacesHold)
{
    CPlayer& p = skaters[0][2];
    CPlayer& mate = skaters[0][3];
    CPlayer& other = skaters[1][1];
    CPlayer* const walked[] = {&p, &mate, &other};
    const auto placeOf = [&](const CPlayer& player) { return game.m_lPlayers.indexOf(const_cast<CPlayer*>(&player)); };
    const auto entryOf = [](const CPlayer& player) { return CSim::playerTableEntry(&player); };
    const auto neighbourOf = [](const CPlayer& player) { return CSim::playerTableEntry(&player) ^ 1; };
    const struct {
        const char* what;
        std::function<void(CSim&)> set;
    } cases[] = {
        {"nothing changed", [](CSim&) {}},
        {"his entry holds his mate, the neighbour him",
         [&](CSim& s) {
             s.dressedPlaces[entryOf(p)] = CSim::DressedPlace{&mate, placeOf(mate)};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{&p, placeOf(p)};
         }},
        {"his entry holds his mate, the neighbour him at his mate's place",
         [&](CSim& s) {
             s.dressedPlaces[entryOf(p)] = CSim::DressedPlace{&mate, placeOf(mate)};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{&p, placeOf(mate)};
         }},
        {"his entry holds his mate, the neighbour nobody",
         [&](CSim& s) {
             s.dressedPlaces[entryOf(p)] = CSim::DressedPlace{&mate, placeOf(mate)};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{};
         }},
        {"his entry and the neighbour hold him at places outside the list",
         [&](CSim& s) {
             s.dressedPlaces[entryOf(p)] = CSim::DressedPlace{&p, -3};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{&p, 1000};
         }},
        {"him and his mate swapped in the dressed list and on the sheet",
         [&](CSim& s) {
             QList<CPlayer*>& dressed = s.game->m_lPlayers;
             const int his = placeOf(p);
             const int mates = placeOf(mate);
             std::swap(s.gameSheet[his], s.gameSheet[mates]);
             dressed.swapItemsAt(his, mates);
         }},
        {"him and his mate swapped, his mate's entry holding him and his neighbour his mate",
         [&](CSim& s) {
             QList<CPlayer*>& dressed = s.game->m_lPlayers;
             const int his = placeOf(p);
             const int mates = placeOf(mate);
             std::swap(s.gameSheet[his], s.gameSheet[mates]);
             dressed.swapItemsAt(his, mates);
             s.dressedPlaces[entryOf(mate)] = CSim::DressedPlace{&p, his};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{&mate, his};
         }},
        // His first place then holds a second row of his, which the rule takes; the neighbour still names the
        // place he left, whose image is his first row's.
        {"a second row of his at his mate's place, the two swapped in the dressed list, the neighbour at his old place",
         [&](CSim& s) {
             QList<CPlayer*>& dressed = s.game->m_lPlayers;
             const int his = placeOf(p);
             const int mates = placeOf(mate);
             QVector<int32_t> second = s.gameSheet.at(his);
             for (int i = 1; i <= CSim::kGameSheetValues; ++i)
                 second[i] += 40;
             s.gameSheet[mates] = second;
             dressed.swapItemsAt(his, mates);
             s.dressedPlaces[entryOf(p)] = CSim::DressedPlace{&mate, his};
             s.dressedPlaces[neighbourOf(p)] = CSim::DressedPlace{&p, his};
         }},
    };
    // His row at his dressed place when it is his, else his first row; nothing without a row.
    const auto rowValues = [&](const CPlayer& player) {
        std::vector<uint16_t> values(std::begin(player.GameAttributes), std::end(player.GameAttributes));
        const int place = placeOf(player);
        const QVector<int32_t>* row = sim.gameSheet.at(place).value(0) == player.GetId() ? &sim.gameSheet.at(place)
                                                                                        : nullptr;
        for (int i = 0; !row && i < sim.gameSheet.size(); ++i)
            if (sim.gameSheet.at(i).value(0) == player.GetId())
                row = &sim.gameSheet.at(i);
        if (!row)
            return values;
        for (int i = 1; i <= CSim::kGameSheetValues; ++i)
            values[size_t(CSim::gameAttributeOfSheetIndex(i))] = uint16_t(std::clamp(row->at(i), 0, 0xFFFF));
        values[GAME_TEAMPLAYER] = player.Teamplayer;
        values[GAME_PASS_SHOOT_TENDENCY] = player.PassShootTendency;
        return values;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.buildGameSheet();
        sim.stepOnIce[0].clear();
        sim.stepOnIce[0].append(&p);
        sim.stepOnIce[0].append(&mate);
        sim.stepOnIce[1].clear();
        sim.stepOnIce[1].append(&other);
        sim.copyGameSheetBackAfterStep();  // the full copy after the build
        sim.copyGameSheetBackAfterStep();  // the rows on the ice kept
        c.set(sim);
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            for (CPlayer* player : walked)
                for (uint16_t& v : player->GameAttributes)
                    v = uint16_t(3 + step);
            std::vector<std::vector<uint16_t>> expected;
            for (CPlayer* player : walked)
                expected.push_back(rowValues(*player));
            sim.copyGameSheetBackAfterStep();
            for (size_t i = 0; i < std::size(walked); ++i)
                EXPECT_EQ(std::vector<uint16_t>(std::begin(walked[i]->GameAttributes),
                                                std::end(walked[i]->GameAttributes)),
                          expected[i])
                    << i;
        }
    }
}

// The full copy after a change of the sheet leaves images of the rows for the steps after it: each must be the
// row as it then stands, not the values the player held before the copy.
TEST_F(GameSheetTest, TheStepsAfterAFullCopyGiveTheRowsAsTheFullCopyFoundThem)
{
    CPlayer& p = skaters[0][1];
    CPlayer& mate = skaters[0][4];
    InjuryType legs;
    legs.body_part = 2;
    const int speed = CSim::gameSheetIndex(GAME_SPEED);
    const struct {
        const char* what;
        std::function<void(CSim&)> change;
    } changes[] = {
        {"the sheet built, then a value of his set by hand", [&](CSim& s) { (*s.gameSheetRowOf(&p))[speed] = 15; }},
        {"an injury's toll",
         [&](CSim& s) {
             s.copyGameSheetBackAfterStep();
             s.copyGameSheetBackAfterStep();
             p.InjuryStage = 2;
             s.applyInjuryToGameSheet(&p, legs);
         }},
        {"the game's own writer's mark, then his row written",
         [&](CSim& s) {
             s.copyGameSheetBackAfterStep();
             s.copyGameSheetBackAfterStep();
             s.markGameSheetChanged();
             (*s.gameSheetRowOf(&p))[speed] = 16;
             (*s.gameSheetRowOf(&mate))[speed] = 17;
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        p.InjuryStage = 0;
        sim.buildGameSheet();
        sim.stepOnIce[0].clear();
        sim.stepOnIce[0].append(&p);
        sim.stepOnIce[0].append(&mate);
        sim.stepOnIce[1].clear();
        c.change(sim);
        std::vector<std::vector<uint16_t>> expected;
        for (CPlayer* player : {&p, &mate}) {
            std::vector<uint16_t> values(std::begin(player->GameAttributes), std::end(player->GameAttributes));
            const QVector<int32_t>& row = *sim.gameSheetRowOf(player);
            for (int i = 1; i <= CSim::kGameSheetValues; ++i)
                values[size_t(CSim::gameAttributeOfSheetIndex(i))] = uint16_t(row.at(i));
            values[GAME_TEAMPLAYER] = player->Teamplayer;
            values[GAME_PASS_SHOOT_TENDENCY] = player->PassShootTendency;
            expected.push_back(values);
        }
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);  // the full copy first, then the step's copy from what it kept
            for (CPlayer* player : {&p, &mate})
                for (uint16_t& v : player->GameAttributes)
                    if (&v - player->GameAttributes <= GAME_FIGHTING || &v == &player->GameAttributes[GAME_BRAVERY])
                        v = uint16_t(50 + step);
            sim.copyGameSheetBackAfterStep();
            EXPECT_EQ(std::vector<uint16_t>(std::begin(p.GameAttributes), std::end(p.GameAttributes)), expected[0]);
            EXPECT_EQ(std::vector<uint16_t>(std::begin(mate.GameAttributes), std::end(mate.GameAttributes)),
                      expected[1]);
        }
    }
}

// The rows the step's copy keeps are let go before the game's own writers change the sheet (a fight's, a knock's
// or an injury's toll in the middle of a game), so that those write the rows in place.
TEST_F(GameSheetTest, TheGamesOwnWritersWriteKeptRowsWithoutAllocating)
{
    ASSERT_TRUE(rkv_test::AllocationCounter::available());
    InjuryType head;
    head.body_part = 4;
    InjuryType legs;
    legs.body_part = 2;
    CPlayer& p = skaters[0][1];
    p.InjuryStage = 1;
    sim.buildGameSheet();
    sim.copyGameSheetBackAfterStep();
    sim.copyGameSheetBackAfterStep();  // every row on the ice kept
    const int fighting = sim.gameSheetRowOf(&p)->at(CSim::gameSheetIndex(GAME_FIGHTING));
    const int speed = sim.gameSheetRowOf(&p)->at(CSim::gameSheetIndex(GAME_SPEED));
    long allocations = 0;
    {
        rkv_test::AllocationCounter counter;
        sim.applyInjuryToGameSheet(&p, head);
        sim.copyGameSheetBackAfterStep();
        sim.copyGameSheetBackAfterStep();
        sim.applyInjuryToGameSheet(&p, legs);
        sim.copyGameSheetBackAfterStep();
        sim.copyGameSheetBackAfterStep();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(p.GameAttributes[GAME_FIGHTING], std::max(1, fighting - 1));
    EXPECT_EQ(p.GameAttributes[GAME_SPEED], std::max(1, speed - 1));
}

TEST_F(GameSheetTest, LoweredValuesNeverDropBelowOne)
{
    QVector<int32_t> row(34, 5);
    CSim::lowerSheetValue(row, 29, 4);
    EXPECT_EQ(row[29], 1);
    CSim::lowerSheetValue(row, 28, 10);
    EXPECT_EQ(row[28], 1);
    CSim::lowerSheetValue(row, 27, 2);
    EXPECT_EQ(row[27], 3);
    const QVector<int32_t> before = row;
    CSim::lowerSheetValue(row, 0, 2);   // the player id is not a value
    CSim::lowerSheetValue(row, 34, 2);  // beyond the row
    EXPECT_EQ(row, before);
}

TEST_F(GameSheetTest, InjuryLowersTheValuesOfItsBodyRegion)
{
    struct Row {
        const char* what;
        bool goalie;
        uint16_t region;
        uint16_t level;
        std::vector<int> lowered;
    };
    const Row rows[] = {
        {"skater arms", false, 1, 2,
         {GAME_SHOOTING_ACCURACY, GAME_PUCKHANDLING, GAME_PASSING, GAME_FACEOFFS, GAME_STICKCHECKING}},
        {"skater legs", false, 2, 4, {GAME_ACCELERATION, GAME_AGILITY, GAME_SPEED, GAME_SHOT_BLOCKING, GAME_GETTING_OPEN}},
        {"skater torso", false, 3, 1, {GAME_STAMINA, GAME_BALANCE, GAME_STRENGTH, GAME_CHECKING, GAME_HITTING}},
        {"skater head", false, 4, 3, {GAME_OFFENSIVE_READ, GAME_DEFENSIVE_READ, GAME_BRAVERY, GAME_FIGHTING, GAME_SCREENING}},
        {"goalie arms", true, 1, 2, {GAME_BLOCKER, GAME_GLOVE}},
        {"goalie legs", true, 2, 2, {GAME_LOW_SHOTS, GAME_G_SKATING}},
        {"goalie torso", true, 3, 2, {GAME_REFLEXES, GAME_RECOVERY}},
        {"goalie head", true, 4, 2, {GAME_G_POSITIONING, GAME_G_PASSING}},
        {"undisclosed", false, 0, 4, {}},
        {"unknown region", true, 5, 4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CPlayer& p = row.goalie ? goalies[1] : skaters[1][0];
        for (uint16_t& v : p.GameAttributes)
            v = 10;
        p.InjuryStage = row.level;
        sim.buildGameSheet();
        InjuryType type;
        type.body_part = row.region;
        sim.applyInjuryToGameSheet(&p, type);
        const QVector<int32_t>& sheetRow = *sim.gameSheetRowOf(&p);
        for (int index = 1; index <= 33; ++index) {
            const int attribute = CSim::gameAttributeOfSheetIndex(index);
            const bool lowered = std::find(row.lowered.begin(), row.lowered.end(), attribute) != row.lowered.end();
            EXPECT_EQ(sheetRow.at(index), lowered ? 10 - row.level : 10) << index;
        }
    }
}

TEST_F(GameSheetTest, InjuryTollKeepsValuesAtOneAndReachesEveryRowOfThePlayer)
{
    InjuryType legs;
    legs.body_part = 2;
    CPlayer& p = skaters[0][4];
    p.InjuryStage = 4;
    for (const auto& speeds : {std::pair<int, int>{5, 1}, {6, 2}}) {
        p.GameAttributes[GAME_SPEED] = uint16_t(speeds.first);
        sim.buildGameSheet();
        sim.applyInjuryToGameSheet(&p, legs);
        EXPECT_EQ(sim.gameSheetRowOf(&p)->at(CSim::gameSheetIndex(GAME_SPEED)), speeds.second) << speeds.first;
    }
    // A second row of the same player is lowered as well; a player who is not dressed changes nothing.
    sim.buildGameSheet();
    sim.gameSheet.append(*sim.gameSheetRowOf(&p));
    CPlayer stranger;
    stranger.id = 5000;
    stranger.InjuryStage = 4;
    const QVector<QVector<int32_t>> before = sim.gameSheet;
    sim.applyInjuryToGameSheet(&stranger, legs);
    EXPECT_EQ(sim.gameSheet, before);
    p.GameAttributes[GAME_SPEED] = 9;
    sim.applyInjuryToGameSheet(&p, legs);
    int rows = 0;
    for (const QVector<int32_t>& row : sim.gameSheet)
        if (row.first() == p.GetId()) {
            ++rows;
            EXPECT_EQ(row.at(CSim::gameSheetIndex(GAME_SPEED)), 2);
        }
    EXPECT_EQ(rows, 2);
}

}  // namespace
