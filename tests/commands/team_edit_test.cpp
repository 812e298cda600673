// The team editor's rules: an unchanged record saves every club unchanged; "None" as arena empties the arena rows
// and writes no arena; a pick handed to a club of the league moves, one to a club of another league is refused;
// out-of-range values are refused; names, economy and picks survive a save and reload.
#include "commands/team_edit.h"

#include "commands/editor_world.h"
#include "world/arena.h"

#include <QtCore/QDir>
#include <QtGui/QImage>

namespace {

// Fixture that gives each club an arena before a test runs, so a record from loadTeamEdit carries
// arena rows as well as club rows. A save can then be judged on both, by comparing the bytes of
// the club and of its arena before and after.
class TeamEdit : public rkv_test::EditorWorld
{
protected:
    TeamEdit()
    {
        for (CTeam* team : world.teams) {
            auto* arena = new Arena;
            // The id is the list's size before the append, so it equals the position the arena is
            // about to take; arenaId below is read before the append for the same reason. Read
            // afterwards, both would be one too high.
            arena->id = uint16_t(g_ArenaList.size());
            arena->name = QStringLiteral("Arena %1").arg(team->id);
            arena->capacity = 12000 + team->id;
            arena->quality = 3;
            arena->extraCapacity = 40;
            team->arenaId = g_ArenaList.size();
            g_ArenaList.append(arena);
        }
    }
};

TEST_F(TeamEdit, AnUnchangedRecordSavesEveryClubUnchanged)
{
    for (CTeam* team : world.teams) {
        // Both copies are taken before the load, because a save can write the club and its arena,
        // and a slip in either should show.
        const QByteArray before = bytes(*team);
        const QByteArray arena = bytes(*Arena::get(team->arenaId));
        const EditSaveResult result = saveTeamEdit(loadTeamEdit(team->id));
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_EQ(bytes(*team), before) << "club " << team->id;
        EXPECT_EQ(bytes(*Arena::get(team->arenaId)), arena);
    }
}

TEST_F(TeamEdit, NoneAsArenaEmptiesTheRowsAndWritesNoArena)
{
    const TeamArenaRows none = teamArenaRows(-1);
    EXPECT_FALSE(none.arena);
    EXPECT_TRUE(none.name.isEmpty());
    EXPECT_EQ(none.capacity, 0);
    // Copied while the club still points at its arena; after the save its arenaId is -1 and the
    // arena is reached by its place in g_ArenaList instead.
    const QByteArray arena = bytes(*Arena::get(club(0)->arenaId));
    TeamEditRecord record = loadTeamEdit(club(0)->id);
    record.arenaIndex = -1;
    record.arena = none;
    ASSERT_TRUE(saveTeamEdit(record).saved);
    EXPECT_EQ(club(0)->arenaId, -1);
    EXPECT_EQ(bytes(*g_ArenaList.at(0)), arena);
    EXPECT_FALSE(loadTeamEdit(club(0)->id).arena.arena);
}

TEST_F(TeamEdit, APickGoesToAClubOfTheLeagueOnly)
{
    TeamEditRecord record = loadTeamEdit(club(0)->id);
    ASSERT_EQ(record.picks[0].size(), 3 * 2);
    EXPECT_EQ(record.picks[0].first().year, 2021);
    EXPECT_TRUE(record.picks[1].isEmpty());  // the league has no second draft
    record.picks[0][1].owner = club(3)->id;
    ASSERT_TRUE(saveTeamEdit(record).saved);
    EXPECT_EQ(club(0)->GetPickOwner(2021, 2), club(3)->id);

    // Taken after the first save, so the club has to keep the pick it has just handed to club(3)
    // as well as its old name.
    const QByteArray before = bytes(*club(0));
    record = loadTeamEdit(club(0)->id);
    record.picks[0][2].owner = world.teams.last()->id;  // a club of the other league
    // This change is valid by itself. It rides along to show that one bad pick holds back the
    // whole record, not just the pick.
    record.name = QStringLiteral("Renamed");
    const EditSaveResult refused = saveTeamEdit(record);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.error.contains(QLatin1String("same league")));
    EXPECT_EQ(bytes(*club(0)), before);
}

TEST_F(TeamEdit, ValuesOutOfRangeAreRefused)
{
    // Each edit spoils one field of a freshly loaded record, so the refusal can only come from
    // that field, and the error has to contain the text in named. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct
    {
        void (*edit)(TeamEditRecord&);
        const char* named;
    } cases[] = {{[](TeamEditRecord& r) { r.market = 6; }, "Market Size"},
                 {[](TeamEditRecord& r) { r.averageAttendance = 30001; }, "Average Attendance"},
                 {[](TeamEditRecord& r) { r.arena.quality = 6; }, "Quality"},
                 {[](TeamEditRecord& r) { r.arenaIndex = 500; }, "Arena"},
                 {[](TeamEditRecord& r) { r.name = QStringLiteral("  "); }, "needs a name"}};
    for (const auto& c : cases) {
        TeamEditRecord record = loadTeamEdit(club(1)->id);
        c.edit(record);
        const EditSaveResult result = saveTeamEdit(record);
        EXPECT_FALSE(result.saved) << c.named;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.named))) << result.error.toStdString();
    }
}

// The logo is found by the club's name: renamed, the club takes its logo file along.
TEST_F(TeamEdit, ARenamedClubKeepsItsLogoFile)
{
    CTeam* team = club(1);
    QString before;
    team->GetLogoFileName(before, true);
    const QDir& logos = *g_DATABASE->m_pTeamLogoDir;
    QImage logo(8, 8, QImage::Format_RGB32);
    // One plain colour marks the picture. PNG keeps it exactly, so a green pixel under the new
    // name shows that this very picture went along.
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(logos.filePath(before), "PNG"));
    TeamEditRecord record = loadTeamEdit(team->id);
    record.name = QStringLiteral("Renamed Town");
    const EditSaveResult result = saveTeamEdit(record);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    QString after;
    team->GetLogoFileName(after, true);
    ASSERT_NE(after, before);
    EXPECT_FALSE(logos.exists(before));
    ASSERT_TRUE(logos.exists(after));
    EXPECT_EQ(QImage(logos.filePath(after)).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(result.notes.isEmpty());

    // Renamed as another club is called, it is saved, and the user hears that the two share their pictures.
    TeamEditRecord twin = loadTeamEdit(club(2)->id);
    twin.name = team->name;
    twin.nickname = team->nickname;
    const EditSaveResult shared = saveTeamEdit(twin);
    ASSERT_TRUE(shared.saved);
    // A fatal check, since first() must not be called on an empty list.
    ASSERT_EQ(shared.notes.size(), 1);
    EXPECT_TRUE(shared.notes.first().contains(QLatin1String("another club too"))) << shared.notes.first().toStdString();
}

TEST_F(TeamEdit, TheChangesSurviveASaveAndReload)
{
    TeamEditRecord record = loadTeamEdit(club(1)->id);
    record.name = QStringLiteral("Harbour City");
    record.nickname = QStringLiteral("Gulls");
    record.abbreviation = QStringLiteral("HCG");
    record.market = 4;
    record.arena.name = QStringLiteral("Gull Dome");
    record.arena.capacity = 17500;
    // Three different channel values, so a swapped channel in the saved game would show.
    record.colours[5] = QColor(0x12, 0x34, 0x56);
    record.picks[0][0].owner = club(2)->id;
    ASSERT_TRUE(saveTeamEdit(record).saved);
    ASSERT_TRUE(saveAndReload());
    // From here clubs are named by plain numbers, 1 for club(1) and 2 for club(2), with no use of
    // club pointers taken before the reload.
    const TeamEditRecord reloaded = loadTeamEdit(1);
    EXPECT_EQ(reloaded.name, QStringLiteral("Harbour City"));
    EXPECT_EQ(reloaded.nickname, QStringLiteral("Gulls"));
    EXPECT_EQ(reloaded.abbreviation, QStringLiteral("HCG"));
    EXPECT_EQ(reloaded.market, 4);
    EXPECT_EQ(reloaded.arena.name, QStringLiteral("Gull Dome"));
    EXPECT_EQ(reloaded.arena.capacity, 17500);
    EXPECT_EQ(reloaded.colours[5], QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(reloaded.picks[0][0].owner, 2);
}

}  // namespace
