// The player editor's rules: an unchanged record saves every player unchanged; a table of saves with their
// consequences (contract and cap hit, team and rosters, free agency, injury, names, positions, retirement); values
// out of range and rights of another league refused with nothing written; the changes survive a save and reload.
#include "commands/player_edit.h"

#include "commands/editor_world.h"
#include "world/injury_type.h"
#include "world/name_table.h"

#include <functional>

namespace {

using rkv_test::EditorWorld;

// Every test starts with at least one injury type in g_InjuryTypeList, because the injury cases
// pick type 0 by its place in that list. The type must be there before a record naming it is
// saved.
class PlayerEdit : public EditorWorld
{
protected:
    PlayerEdit()
    {
        auto* injury = new InjuryType;
        injury->name = QStringLiteral("Sprained Ankle");
        g_InjuryTypeList.append(injury);
    }
    // Returns the n-th skater of a club counted from 0 in roster order, or nullptr when the club
    // has n skaters or fewer. The callers that take the default n = 0 get the club's first skater.
    CPlayer* skater(int team, int n = 0) const
    {
        int seen = 0;
        // The counter only moves when IsSkater() is true, since && stops before seen++ otherwise.
        // For a roster of goalie, skater, skater and n = 1, the goalie leaves seen at 0, the first
        // skater compares 0 with 1 and the second compares 1 with 1 and is returned.
        for (CPlayer* player : world.rosterOf(club(team)))
            if (player->IsSkater() && seen++ == n)
                return player;
        return nullptr;
    }
};

TEST_F(PlayerEdit, AnUnchangedRecordSavesEveryPlayerUnchanged)
{
    // One player kept by his organisation without a team to play for, one without any club.
    g_PlayerList.at(1)->teamId = -1;
    // A free agent has to be consistent in each place that ties him to a club: the roster, both
    // ids and the contracts. The player above loses only teamId, so his organisation still has him
    // on its roster.
    CPlayer* free = g_PlayerList.at(2);
    club(0)->franchiseRoster.removeAll(free);
    free->teamId = free->FranchiseId = -1;
    free->Contracts.clear();
    for (CPlayer* player : g_PlayerList) {
        const QByteArray before = bytes(*player);
        // The roster size is taken beside the player's bytes because a save that enters him a
        // second time would alter the club, not the player. A player without an organisation has
        // no roster to measure; his 0 is not compared later.
        const int rosterSize = CTeam::get(player->GetFranchiseId())
                                   ? CTeam::get(player->GetFranchiseId())->franchiseRoster.size()
                                   : 0;
        // Loading and saving with nothing edited in between must be a perfect round trip. A
        // default filled in or a value rounded by either half shows up as a difference in the
        // bytes, and a value the save could not keep shows up as a note.
        const EditSaveResult result = savePlayerEdit(loadPlayerEdit(player->id));
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_TRUE(result.notes.isEmpty()) << result.notes.join('\n').toStdString();
        EXPECT_EQ(bytes(*player), before) << "player " << player->id;
        if (CTeam* org = CTeam::get(player->GetFranchiseId())) {
            EXPECT_EQ(org->franchiseRoster.size(), rosterSize);
        }
        EXPECT_EQ(result.message(), QStringLiteral("Saved!"));
    }
}

// Each row pairs an edit of the record with a check of the live player, so the checks see what the
// save wrote and not what was typed. In the last row -2 is the record's choice for "his own
// organisation", which the save turns into that club's id.
TEST_F(PlayerEdit, EachSaveCarriesItsConsequences)
{
    const struct Case
    {
        const char* name;
        std::function<void(PlayerEditRecord&)> edit;
        std::function<void(const CPlayer&)> check;
    } cases[] = {
        {"the salaries set the computed cap hit",
         [](PlayerEditRecord& r) {
             // Only years that already carry a salary are changed, so the contract keeps its
             // length. As all paid years become equal, their average is 1234000 however many there
             // are, and the check needs no knowledge of the length.
             for (int k = 0; k < 14; ++k)
                 if (r.majorSalaries[k] > 0)
                     r.majorSalaries[k] = 1234000;
         },
         [](const CPlayer& p) {
             EXPECT_EQ(loadPlayerEdit(p.id).capHit, 1234000);
             EXPECT_EQ(p.GetContract(false, false)->GetSalary(0, 0), 1234000);
         }},
        {"a typed cap hit is the contract's own",
         [](PlayerEditRecord& r) { r.capHit = 2500000; },
         [](const CPlayer& p) { EXPECT_EQ(p.GetContract(false, false)->FixedCapHit, 2500000); }},
        {"a move to another club changes rosters and contract team",
         [this](PlayerEditRecord& r) { r.teamId = r.organisationId = club(1)->id; },
         [this](const CPlayer& p) {
             // A transfer touches five places that must agree: the player's team, the new roster,
             // the old roster, the contract's team and the dressed flag. Leaving one behind would
             // have him counted at two clubs or still dressed after the move.
             EXPECT_EQ(p.GetTeamId(), club(1)->id);
             EXPECT_TRUE(club(1)->franchiseRoster.contains(const_cast<CPlayer*>(&p)));
             EXPECT_FALSE(club(0)->franchiseRoster.contains(const_cast<CPlayer*>(&p)));
             EXPECT_EQ(p.GetContract(false, false)->GetTeamId(), club(1)->id);
             EXPECT_FALSE(p.Dressed);
         }},
        {"a team without organisation makes a free agent whose contract ends",
         [](PlayerEditRecord& r) { r.organisationId = -1; },
         [this](const CPlayer& p) {
             // The edit clears only the organisation and leaves the record's team as loaded. That
             // the team ends at -1 as well shows that the organisation decides: without one, a
             // chosen team is dropped and the contract goes with it.
             EXPECT_EQ(p.GetTeamId(), -1);
             EXPECT_EQ(p.GetFranchiseId(), -1);
             EXPECT_EQ(p.GetContract(false, false), nullptr);
             EXPECT_FALSE(club(0)->franchiseRoster.contains(const_cast<CPlayer*>(&p)));
         }},
        {"an injury of some days with a type injures him",
         [](PlayerEditRecord& r) {
             // Length and type are set together because the save refuses either one alone, as the
             // refusal table further down shows.
             r.values[QStringLiteral("_InjuryLength")] = 12;
             r.injuryType = 0;
         },
         [](const CPlayer& p) {
             // Type 0 is a real injury, the first in the list, so 0 must not be read as "not
             // injured".
             EXPECT_EQ(p.InjuryId, 0);
             EXPECT_EQ(p.InjuryDaysLeft, 12);
         }},
        {"empty names become Joe Average, a new nick name joins the name table",
         [](PlayerEditRecord& r) {
             r.firstName.clear();
             // A lone space counts as an empty name, just as the cleared first name does.
             r.lastName = QStringLiteral(" ");
             r.nickName = QStringLiteral("The Wall");
         },
         [](const CPlayer& p) {
             EXPECT_EQ(p.GetFirstName(), QStringLiteral("Joe"));
             EXPECT_EQ(p.GetLastName(), QStringLiteral("Average"));
             EXPECT_EQ(p.GetNickName(), QStringLiteral("The Wall"));
             EXPECT_NE(DATABASE::FindNameEntry(QStringLiteral("The Wall"), false, -1), nullptr);
         }},
        {"two skater ratings of 20 keep the first",
         [](PlayerEditRecord& r) {
             r.values[QStringLiteral("_PosGoalie")] = 0;
             r.values[QStringLiteral("_PosLeftDefender")] = 20;
             r.values[QStringLiteral("_PosCenter")] = 20;
         },
         [](const CPlayer& p) {
             // The ratings are indexed by position, 1 for the left defender and 4 for the centre.
             // The earlier 20 stays, the later one drops to 19, and the main position follows the
             // rating that kept 20.
             EXPECT_EQ(p.GetPositionRating(1, 0), 20);
             EXPECT_EQ(p.GetPositionRating(4, 0), 19);
             EXPECT_EQ(p.Position, POSITION_LEFT_DEFENCE);
         }},
        {"a changed attribute gives new ratings",
         [](PlayerEditRecord& r) {
             r.values[QStringLiteral("_Passing")] = 40;
             r.values[QStringLiteral("_Puckhandling")] = 40;
             r.values[QStringLiteral("_ShootingAccuracy")] = 40;
         },
         [](const CPlayer& p) { EXPECT_EQ(p.Passing, 40); }},
        {"the organisation holds his rights in its own league",
         [this](PlayerEditRecord& r) { r.rights[world.league->GetId()] = -2; },
         [this](const CPlayer& p) { EXPECT_EQ(p.GetLeagueRightsTeam(world.league->GetId()), club(0)->id); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The index grows with each row, so a row does not start from a player whom an earlier
        // edit has already changed. Rows that send a player away shorten the roster, which
        // therefore needs some skaters more than the index alone suggests.
        CPlayer* player = skater(0, n++);
        ASSERT_NE(player, nullptr) << c.name;
        PlayerEditRecord record = loadPlayerEdit(player->id);
        c.edit(record);
        const EditSaveResult result = savePlayerEdit(record);
        ASSERT_TRUE(result.saved) << c.name << ": " << result.error.toStdString();
        c.check(*player);
    }
}

// A refusal is all or nothing: the error names the field and the player's bytes stay the same. In
// the name rows, U+202E turns the direction of the text after it and U+200B has no width, so a
// nick name made of it alone looks empty although the string is not.
TEST_F(PlayerEdit, RefusedValuesNameTheFieldAndWriteNothing)
{
    const struct
    {
        std::function<void(PlayerEditRecord&)> edit;
        const char* named;
    } cases[] = {
        {[](PlayerEditRecord& r) { r.values[QStringLiteral("_Height")] = 400; }, "Height"},
        {[](PlayerEditRecord& r) { r.values[QStringLiteral("_PosCenter")] = 25; }, "Center"},
        {[](PlayerEditRecord& r) { r.values[QStringLiteral("_GoaliePotential")] = 1001; }, "Goalie Potential"},
        {[](PlayerEditRecord& r) { r.majorSalaries[2] = 16000000; }, "Salary"},
        {[](PlayerEditRecord& r) { r.nationOne = 77; }, "Nationality One"},
        {[](PlayerEditRecord& r) { r.teamId = 999; }, "Current Team"},
        {[this](PlayerEditRecord& r) { r.rights[world.league->GetId()] = world.teams.last()->id; }, "rights"},
        // An injury chosen anew needs days, days need an injury, and an injury is not dated after today.
        {[](PlayerEditRecord& r) { r.injuryType = 0; }, "at least one day"},
        {[](PlayerEditRecord& r) { r.values[QStringLiteral("_InjuryLength")] = 9; }, "Injury Length needs an injury"},
        {[](PlayerEditRecord& r) {
             // Type and length are both valid here, which leaves the date, three days ahead of the
             // game's current day, as the one reason to refuse.
             r.injuryType = 0;
             r.values[QStringLiteral("_InjuryLength")] = 9;
             r.injuryDate = g_WorldState->current_date.addDays(3);
         },
         "after today"},
        // Names that would show as another.
        {[](PlayerEditRecord& r) { r.lastName = QStringLiteral("Kovac\u202E"); }, "last name may not contain"},
        {[](PlayerEditRecord& r) { r.nickName = QStringLiteral("\u200B"); }, "nick name must hold"},
    };
    // One player serves all rows. That works because each refused save leaves him untouched and
    // each row loads a fresh record.
    CPlayer* player = skater(1);
    // Rights outside the organisation's league only reach the check when he has none there.
    for (const auto& c : cases) {
        const QByteArray before = bytes(*player);
        PlayerEditRecord record = loadPlayerEdit(player->id);
        c.edit(record);
        const EditSaveResult result = savePlayerEdit(record);
        EXPECT_FALSE(result.saved) << c.named;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.named))) << result.error.toStdString();
        EXPECT_EQ(bytes(*player), before) << c.named;
    }
    // Loading an id that no player has still returns a record; it is the save that turns it down.
    EXPECT_FALSE(savePlayerEdit(loadPlayerEdit(99999)).saved);
}

// Unlike a value out of range, a bad city or date does not stop the save. The old value stays, a
// note tells of it, and the other fields are written, as the new weight proves.
TEST_F(PlayerEdit, AnUnknownCityAndAnImpossibleDateKeepTheOldValuesAndSaySo)
{
    CPlayer* player = skater(2);
    const QDate born = player->birthDate;
    const int city = player->birthCity;
    PlayerEditRecord record = loadPlayerEdit(player->id);
    record.city = QStringLiteral("Nowhere");
    // 30 February exists in no year, so the test does not depend on the player's birth year.
    record.birthMonth = 2;
    record.birthDay = 30;
    record.values[QStringLiteral("_Weight")] = 201;
    const EditSaveResult result = savePlayerEdit(record);
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.notes.size(), 2);
    EXPECT_TRUE(result.message().contains(QLatin1String("Nowhere")));
    EXPECT_EQ(player->birthDate, born);
    EXPECT_EQ(player->birthCity, city);
    EXPECT_EQ(player->weight, 201);
}

// The rule leaves exactly one 20. A second 20 gives way to the first, falling to 0 behind a 20 in
// slot 0 and to 19 between slots 1 and 4. Without any 20 the highest rating is raised, the first
// one on a tie: 3, 12, 18, 18 becomes 3, 12, 20, 18. All zeros raise slot 0.
TEST_F(PlayerEdit, TheTopRatingRuleLeavesOnePositionAtTwenty)
{
    const struct
    {
        int in[6];
        int out[6];
    } cases[] = {{{20, 20, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},
                 {{0, 20, 0, 0, 20, 0}, {0, 20, 0, 0, 19, 0}},
                 {{15, 5, 5, 5, 5, 5}, {20, 5, 5, 5, 5, 5}},
                 {{0, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},
                 {{3, 12, 18, 18, 4, 0}, {3, 12, 20, 18, 4, 0}}};
    for (const auto& c : cases) {
        int ratings[6];
        // The rule rewrites the array it is given, so it works on a copy and the table's const
        // input stays as it is.
        std::copy(std::begin(c.in), std::end(c.in), ratings);
        applyTopPositionRule(ratings);
        EXPECT_TRUE(std::equal(std::begin(ratings), std::end(ratings), std::begin(c.out)));
    }
}

// Only the retired flag is edited; leaving the roster and losing the organisation are consequences
// the save adds. The player object itself remains and can still be read.
TEST_F(PlayerEdit, ANewlyRetiredPlayerLeavesHisClub)
{
    CPlayer* player = skater(3);
    const int id = player->id;
    PlayerEditRecord record = loadPlayerEdit(id);
    record.retired = true;
    ASSERT_TRUE(savePlayerEdit(record).saved);
    EXPECT_FALSE(club(3)->franchiseRoster.contains(player));
    EXPECT_TRUE(player->retired);
    EXPECT_EQ(player->GetFranchiseId(), -1);
}

TEST_F(PlayerEdit, TheChangesSurviveASaveAndReloadOfTheGame)
{
    CPlayer* player = skater(0);
    const int id = player->id;
    PlayerEditRecord record = loadPlayerEdit(id);
    record.firstName = QStringLiteral("Torvald");
    record.values[QStringLiteral("_Height")] = 77;
    record.values[QStringLiteral("_Checking")] = 33;
    record.teamId = record.organisationId = club(2)->id;
    for (int k = 0; k < 14; ++k)
        if (record.majorSalaries[k] > 0)
            record.majorSalaries[k] = 990000;
    ASSERT_TRUE(savePlayerEdit(record).saved);
    // This record is taken after the save and before the reload, so the comparison of all values
    // below measures the game file alone and not the edit.
    const PlayerEditRecord saved = loadPlayerEdit(id);
    // From here on the player is looked up by id and the club through g_TeamList. Pointers fetched
    // before a reload should not be carried across it.
    ASSERT_TRUE(saveAndReload());
    const PlayerEditRecord reloaded = loadPlayerEdit(id);
    ASSERT_TRUE(reloaded.valid);
    EXPECT_EQ(reloaded.firstName, QStringLiteral("Torvald"));
    EXPECT_EQ(reloaded.values.value(QStringLiteral("_Height")), 77);
    EXPECT_EQ(reloaded.values.value(QStringLiteral("_Checking")), 33);
    EXPECT_EQ(reloaded.teamId, g_TeamList.at(2)->id);
    EXPECT_EQ(reloaded.capHit, 990000);
    // Comparing the whole set of values catches an editor field that the game file loses, even one
    // this test never typed.
    EXPECT_EQ(reloaded.values, saved.values);
    EXPECT_TRUE(g_TeamList.at(2)->franchiseRoster.contains(CPlayer::get(id)));
}

}  // namespace
