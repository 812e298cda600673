// Tests of the "tournaments.dat" streams: every record version, round trips and damaged files.
#include "world/tournaments/tournament.h"

#include "world/players/roles_rules_test_helpers.h"
#include "world/tournaments/tournament_test_helpers.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <array>
#include <functional>

using rkv_test::makeSeries;
using rkv_test::streamBytes;
using rkv_test::TournamentWorld;
using rkv_test::TraceModeOn;

namespace {

// Load takes the versions of two other files besides its own. The tests pass these current values,
// apart from the one that checks the older award layout.
constexpr int32_t kLeaguesVersion = CLeague::kFileVersion;
constexpr int kPlayersVersion = CPlayer::kRecordVersion;

using Series = std::array<int32_t, 4>;  // team 1, team 2, wins 1, wins 2

// The items of one record as the file stores them, written by the test itself in the file's order so that
// the reader is checked against the layout rather than against the writer.
struct RawRecord
{
    // The defaults form one complete record, and the tests change just the items they are about.
    // Neighbouring ids such as league 1 and second league 2 differ, so a reader that swaps them
    // fails the comparison.
    int32_t id = 0;
    int32_t type = 12;
    int32_t linked = 4;
    QDate start = QDate(2021, 4, 10);
    int32_t league = 1;
    int32_t secondLeague = 2;
    QString name = QStringLiteral("Spring Cup 2021");
    bool homeAndAway = true;
    int32_t arenas[4] = {5, 6, 7, -1};
    // Indexed by round number, with 0 the final. Round 3 is empty and round 4 has a series whose
    // first team is -1, so an empty list and a missing team are both covered. The other ids stay
    // within 0 to 7, the teams the fixture creates.
    QVector<Series> rounds[8] = {{{1, 2, 4, 3}}, {{1, 3, 4, 0}, {2, 4, 4, 1}}, {{1, 5, 4, 1}}, {},
                                 {{-1, 6, 0, 0}}, {}, {}, {{7, 0, 1, 2}}};
    QVector<Series> placement = {{5, 6, 1, 0}};
    int32_t host = 3;
    // The -1 sits in the middle on purpose of order: it must come back as an empty place between
    // teams 2 and 3, not be skipped, or the ids after it would move up.
    QVector<int32_t> participants = {0, 1, 2, -1, 3};
    uint16_t currentRound = 1;
    uint16_t firstRound = 3;
    bool active = true;
    bool notHeld = false;
    QVector<int32_t> subs = {4, 9};
    uint8_t formats[8] = {4, 4, 3, 2, 1, 0, 0, 1};
    uint8_t rests[8] = {2, 1, 2, 3, 0, 0, 1, 0};
    int32_t breaks[8] = {1, 2, -1, 3, 1, 1, 1, 0};
    QString roundNames[8] = {"Eighths", "Quarters", "Semis", "Final", "", "", "Play-in", "R4"};
    uint16_t carried1 = 5;
    // Just a number of games, as their content comes from sampleGame. The bytes of a game are
    // therefore not checked against a layout of the test's own.
    int games = 2;  // games written through Game::Save
    bool archived = false;
    int32_t key = 42;
    uint16_t carried2 = 8;
    QVector<int32_t> group1 = {0, 1};
    QVector<int32_t> group2 = {2, -1};
    int32_t rules = 3;
    int32_t hostCity = 11;
    int32_t secondHostCity = -1;
    int awards = 1;  // awards written through Award::Save
    bool awardNominees = true;  // false: the award layout of leagues files before the nominee block
    QString code = QStringLiteral("C1");
    uint16_t engineSettings[13] = {20, 21, 22, 23, 24, 5, 6, 7, 8, 9, 10, 11, 2};
    double engineTargets[25] = {};
    QVector<int32_t> group3 = {4};
    QString extraName = QStringLiteral("extra");
    QVector<int32_t> groups4to8[5] = {{5}, {}, {6, 7}, {}, {1}};
    QVector<int32_t> leagues = {1, 3};
    QVector<int32_t> secondLeagues = {0};
    // When set, written in place of the true counts of the participants and of the final's series.
    int32_t forcedParticipantCount = -2;
    // -2 means "not set" for both forced counts, so a test of a negative count has to use another
    // value, such as -5.
    int32_t forcedFinalCount = -2;

    RawRecord()
    {
        // Multiples of 1.25 in this range are exact in binary, from 0 up to 30.0 for the last one,
        // so the tests can compare the doubles with plain equality.
        for (int i = 0; i < 25; ++i)
            engineTargets[i] = 1.25 * i;
    }
};

// The caller owns the game and must delete it. The values follow from n: game 1 is home 1 against
// away 2 on 11 April 2021. The date stays valid up to n = 20.
Game* sampleGame(int n)
{
    auto* game = new Game;
    game->m_iId = n;
    game->m_iTournamentId = 42;
    game->m_nHomeTeamId = uint16_t(n);
    game->m_nAwayTeamId = uint16_t(n + 1);
    game->m_Date = QDate(2021, 4, 10 + n);
    return game;
}

// The caller owns the award. Without the nominee its nominee table stays empty, which writeRaw
// depends on when it cuts the end off the saved bytes.
Award* sampleAward(bool withNominee = true)
{
    auto* award = new Award;
    award->m_sName = QStringLiteral("Most Valuable Player");
    award->AddWinner(2020, 17);
    if (withNominee)
        award->AddNominee(2021, 5);
    return award;
}

void writeIds(QDataStream& out, const QVector<int32_t>& ids)
{
    // The cast fixes the width of the count at four bytes, as QDataStream writes whatever width
    // the operand's type has. An empty list is thus four zero bytes.
    out << int32_t(ids.size());
    for (int32_t id : ids)
        out << id;
}

// A series takes ten bytes: two four-byte team ids and one byte for the wins of each side. A
// forced count replaces just the number in front; the real series still follow it, so the count
// and the data disagree.
void writeSeries(QDataStream& out, const QVector<Series>& list, int32_t forcedCount = -2)
{
    out << (forcedCount != -2 ? forcedCount : int32_t(list.size()));
    for (const Series& s : list)
        out << s[0] << s[1] << uint8_t(s[2]) << uint8_t(s[3]);
}

// The version decides which items are written: the engine values from 1, group 3 from 2, the extra
// name from 3, the placement series from 4, groups 4 to 8 and both league lists from 6. Versions 4
// and 5 therefore give the same bytes. The items carry no tags or lengths, so one misplaced item
// shifts everything behind it.
void writeRaw(QDataStream& out, const RawRecord& r, int version)
{
    out << r.id << r.type << r.linked << r.start << r.league << r.secondLeague << r.name << r.homeAndAway;
    for (int32_t arena : r.arenas)
        out << arena;
    for (int i = 0; i < 8; ++i)
        writeSeries(out, r.rounds[i], i == 0 ? r.forcedFinalCount : -2);
    // The one version-dependent item in the middle of the record; the others come after the code.
    // A reader that misjudges it takes the host and what follows from the wrong place.
    if (version > 3)
        writeSeries(out, r.placement);
    out << r.host;
    if (r.forcedParticipantCount != -2) {
        out << r.forcedParticipantCount;
        for (int32_t id : r.participants)
            out << id;
    } else {
        writeIds(out, r.participants);
    }
    out << r.currentRound << r.firstRound << r.active << r.notHeld;
    writeIds(out, r.subs);
    for (uint8_t f : r.formats)
        out << f;
    for (uint8_t rest : r.rests)
        out << rest;
    for (int32_t b : r.breaks)
        out << b;
    for (const QString& caption : r.roundNames)
        out << caption;
    out << r.carried1;
    out << int32_t(r.games);
    for (int i = 0; i < r.games; ++i) {
        Game* game = sampleGame(i);
        game->Save(out);
        delete game;
    }
    out << r.archived << r.key << r.carried2;
    writeIds(out, r.group1);
    writeIds(out, r.group2);
    out << r.rules << r.hostCity << r.secondHostCity;
    out << int32_t(r.awards);
    for (int i = 0; i < r.awards; ++i) {
        Award* award = sampleAward(r.awardNominees);
        // The award goes into a buffer of its own first, because its last bytes may have to be
        // removed before it joins the record.
        QByteArray bytes = streamBytes([&](QDataStream& o) { award->Save(o); });
        // Cutting from the end works because this block is the last thing Award::Save writes and
        // the award was made without a nominee. A change to the end of that layout, or an award
        // with nominees here, needs another number.
        if (!r.awardNominees)
            bytes.chop(9);  // the empty nominee table (row counter and value count) and the playoff-end flag
        // Raw writing adds nothing to the bytes. Streaming the QByteArray with << would put its
        // length in front and shift the rest of the record.
        out.writeRawData(bytes.constData(), bytes.size());
        delete award;
    }
    out << r.code;
    if (version > 0) {
        for (uint16_t s : r.engineSettings)
            out << s;
        for (double target : r.engineTargets)
            out << target;
    }
    if (version > 1)
        writeIds(out, r.group3);
    if (version > 2)
        out << r.extraName;
    if (version > 5) {
        for (const QVector<int32_t>& group : r.groups4to8)
            writeIds(out, group);
        writeIds(out, r.leagues);
        writeIds(out, r.secondLeagues);
    }
}

QByteArray rawRecord(const RawRecord& r, int version)
{
    return streamBytes([&](QDataStream& out) { writeRaw(out, r, version); });
}

// The header is the version and the record count, followed directly by the records. An unknown
// version is written as given: 7 passes the same conditions as 6 and gives the same record layout,
// while -3 gives the layout of version 0.
QByteArray rawFile(const QVector<RawRecord>& records, int version)
{
    return streamBytes([&](QDataStream& out) {
        out << int32_t(version) << int32_t(records.size());
        for (const RawRecord& r : records)
            writeRaw(out, r, version);
    });
}

bool loadRecord(CTournament& t, const QByteArray& bytes, int version)
{
    QDataStream in(bytes);
    const bool ok = t.Load(in, version, kLeaguesVersion, kPlayersVersion);
    // Success also requires that the record was used up to its last byte. Without this a reader
    // that leaves out the final items of a version would still pass.
    return ok && in.atEnd();
}

// An empty place becomes -1, so a list of teams can be compared directly with the ids in the raw
// record. An id that named no team looks the same afterwards: 8, 0, 1000000 reads back as -1, 0,
// -1 with eight teams.
QVector<int32_t> idsOfTournamentStream(const QList<CTeam*>& teams)
{
    QVector<int32_t> ids;
    for (const CTeam* team : teams)
        ids << (team ? team->id : -1);
    return ids;
}

QVector<Series> seriesOf(const QList<TournamentSeries>& list)
{
    QVector<Series> result;
    for (const TournamentSeries& s : list)
        result.append({s.m_pTeam1 ? s.m_pTeam1->id : -1, s.m_pTeam2 ? s.m_pTeam2->id : -1, s.m_iWins1, s.m_iWins2});
    return result;
}

// Sets up what the ids in a record refer to: eight clubs, eight national teams and four leagues.
// The world member is built before the constructor body and destroyed after the destructor body,
// so the leagues are added to and removed from an existing world.
class TournamentStream : public ::testing::Test
{
protected:
    TournamentStream()
    {
        for (int i = 0; i < 4; ++i) {
            auto* league = new CLeague;
            // The id equals the position in the list, which lets the tests name a league by
            // either. Ids 0 to 3 exist; 4 is the first that names nothing.
            league->m_iId = i;
            g_LeagueList << league;
        }
    }
    ~TournamentStream() override
    {
        qDeleteAll(g_LeagueList);
        // qDeleteAll frees the leagues but leaves their pointers in the list, so it has to be
        // emptied before the next test uses it.
        g_LeagueList.clear();
    }

    TournamentWorld world{8, 8};
};

}  // namespace

TEST_F(TournamentStream, NewestRecordReadsEveryField)
{
    const RawRecord r;
    CTournament t;
    ASSERT_TRUE(loadRecord(t, rawRecord(r, 6), 6));

    EXPECT_EQ(t.m_iId, r.id);
    EXPECT_EQ(t.m_iType, r.type);
    EXPECT_EQ(t.m_iLinkedTournamentId, r.linked);
    EXPECT_EQ(t.m_dateStart, r.start);
    EXPECT_EQ(t.m_iLeagueId, r.league);
    EXPECT_EQ(t.m_iSecondLeagueId, r.secondLeague);
    EXPECT_EQ(t.m_sName, r.name);
    EXPECT_TRUE(t.m_bHomeAndAway);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.m_iArenaId[i], r.arenas[i]);
    for (uint16_t round = 0; round < 8; ++round)
        EXPECT_EQ(seriesOf(*t.GetRoundSeries(round)), r.rounds[round]) << round;
    EXPECT_EQ(seriesOf(t.m_lPlacementSeries), r.placement);
    // Type 12 looks its ids up among the clubs. NationalTypesNameNationalTeams reads the same id 3
    // under another type and gets a national team.
    EXPECT_EQ(t.m_pHostTeam, TournamentWorld::club(3));
    EXPECT_EQ(idsOfTournamentStream(t.m_lParticipants), r.participants);
    EXPECT_EQ(t.m_iCurrentRound, r.currentRound);
    EXPECT_EQ(t.m_iFirstRound, r.firstRound);
    EXPECT_TRUE(t.m_bActive);
    EXPECT_FALSE(t.m_bNotHeld);
    EXPECT_EQ(t.m_lSubTournaments.toVector(), r.subs);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.m_iSeriesFormat[i], r.formats[i]);
        EXPECT_EQ(t.m_iSeriesRestDays[i], r.rests[i]);
        EXPECT_EQ(t.m_iRoundBreakDays[i], r.breaks[i]);
        EXPECT_EQ(t.m_sRoundName[i], r.roundNames[i]);
    }
    EXPECT_EQ(t.m_iCarriedSetting1, r.carried1);
    // An ASSERT, since the lines below index into the list and must not run when games are
    // missing.
    ASSERT_EQ(t.m_lGames.size(), 2);
    EXPECT_EQ(t.m_lGames.at(1)->m_Date, QDate(2021, 4, 11));
    EXPECT_FALSE(t.m_bArchived);
    EXPECT_EQ(t.m_iKey, r.key);
    EXPECT_EQ(t.m_iCarriedSetting2, r.carried2);
    EXPECT_EQ(idsOfTournamentStream(t.m_lGroup1), r.group1);
    EXPECT_EQ(idsOfTournamentStream(t.m_lGroup2), r.group2);
    EXPECT_EQ(t.m_iRulesId, r.rules);
    EXPECT_EQ(t.m_iHostCityId, r.hostCity);
    EXPECT_EQ(t.m_iSecondHostCityId, r.secondHostCity);
    ASSERT_EQ(t.m_lAwards.size(), 1);
    EXPECT_EQ(t.m_lAwards.first()->m_sName, "Most Valuable Player");
    EXPECT_EQ(t.m_lAwards.first()->GetWinnerValue(0, 2), 17);
    EXPECT_EQ(t.m_lAwards.first()->GetNomineeValue(0, 1), 2021);
    EXPECT_EQ(t.m_lGames.at(0)->m_iTournamentId, 42);
    EXPECT_EQ(t.m_lGames.at(1)->m_nAwayTeamId, 2);
    EXPECT_EQ(t.m_sCode, r.code);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(t.m_iEngineSetting[i], r.engineSettings[i]);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(t.m_dEngineTarget[i], r.engineTargets[i]);
    EXPECT_EQ(idsOfTournamentStream(t.m_lGroup3), r.group3);
    EXPECT_EQ(t.m_sExtraName, r.extraName);
    // The groups are separate members, so their addresses are gathered in the order of groups4to8:
    // index 0 is group 4, index 4 is group 8.
    const QList<CTeam*>* later[5] = {&t.m_lGroup4, &t.m_lGroup5, &t.m_lGroup6, &t.m_lGroup7, &t.m_lGroup8};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(idsOfTournamentStream(*later[i]), r.groups4to8[i]) << i;
    EXPECT_EQ(t.m_lLeagues, (QList<CLeague*>{g_LeagueList.at(1), g_LeagueList.at(3)}));
    EXPECT_EQ(t.m_lSecondLeagues, (QList<CLeague*>{g_LeagueList.at(0)}));

    TournamentWorld::freeGamesAndAwards(t);
}

TEST_F(TournamentStream, WritingARecordJustReadReproducesItsBytes)
{
    const QByteArray bytes = rawRecord(RawRecord(), 6);
    CTournament t;
    ASSERT_TRUE(loadRecord(t, bytes, 6));
    // Comparing bytes also covers what the field checks leave out, such as the widths of counts
    // and the rest of each game and award. It works because the ids of teams and leagues in the
    // record either exist or are -1; an unknown team id such as 99 becomes an empty team and could
    // not be written back.
    EXPECT_EQ(streamBytes([&](QDataStream& out) { EXPECT_TRUE(t.Save(out)); }), bytes);
    TournamentWorld::freeGamesAndAwards(t);
}

// What each older record version lacks keeps the constructor's value.
TEST_F(TournamentStream, OlderVersionsLeaveTheNewerFieldsAtTheirDefaults)
{
    const RawRecord r;
    // The expected defaults are taken from a newly built object instead of being repeated here, so
    // a changed default in the constructor needs no change in this test.
    const CTournament fresh;
    for (int version = 0; version <= 5; ++version) {
        SCOPED_TRACE(version);
        CTournament t;
        ASSERT_TRUE(loadRecord(t, rawRecord(r, version), version));
        EXPECT_EQ(t.m_sName, r.name);
        EXPECT_EQ(t.m_sCode, r.code);
        EXPECT_EQ(t.m_lAwards.size(), 1);
        EXPECT_EQ(seriesOf(t.m_lPlacementSeries), version > 3 ? r.placement : QVector<Series>());
        // The first and last elements of both engine arrays are checked, so a reader that stops
        // short or starts one too far is noticed.
        EXPECT_EQ(t.m_iEngineSetting[0], version > 0 ? r.engineSettings[0] : fresh.m_iEngineSetting[0]);
        EXPECT_EQ(t.m_iEngineSetting[12], version > 0 ? r.engineSettings[12] : fresh.m_iEngineSetting[12]);
        EXPECT_EQ(t.m_dEngineTarget[24], version > 0 ? r.engineTargets[24] : fresh.m_dEngineTarget[24]);
        EXPECT_EQ(t.m_dEngineTarget[0], version > 0 ? r.engineTargets[0] : fresh.m_dEngineTarget[0]);
        EXPECT_EQ(idsOfTournamentStream(t.m_lGroup3), version > 1 ? r.group3 : QVector<int32_t>());
        EXPECT_EQ(t.m_sExtraName, version > 2 ? r.extraName : QString());
        // No version condition is needed here, because the loop ends at 5 and these lists begin
        // with version 6.
        EXPECT_TRUE(t.m_lGroup4.isEmpty());
        EXPECT_TRUE(t.m_lGroup6.isEmpty());
        EXPECT_TRUE(t.m_lLeagues.isEmpty());
        EXPECT_TRUE(t.m_lSecondLeagues.isEmpty());
        TournamentWorld::freeGamesAndAwards(t);
    }
}

// The awards follow the layout of the leagues file read in the same load, not the tournaments file version.
TEST_F(TournamentStream, AwardsFollowTheLeaguesFileLayout)
{
    RawRecord r;
    r.awardNominees = false;
    CTournament t;
    QDataStream in(rawRecord(r, 6));
    // One below the version that introduced nominees is the newest layout without them. The
    // tournaments version stays at 6, so the award layout can come from nowhere but the leagues
    // version.
    ASSERT_TRUE(t.Load(in, 6, Award::kNomineesFileVersion - 1, kPlayersVersion));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(t.m_lAwards.size(), 1);
    EXPECT_EQ(t.m_lAwards.first()->GetWinnerValue(0, 1), 2020);
    EXPECT_EQ(t.m_lAwards.first()->m_iNomineeRows, 0);
    // The code follows the awards directly in the record. If the reader took nine bytes too many
    // for the award, this would be the first item to come out wrong.
    EXPECT_EQ(t.m_sCode, r.code);
    EXPECT_EQ(t.m_lLeagues.size(), 2);
    TournamentWorld::freeGamesAndAwards(t);
}

TEST_F(TournamentStream, RecordsOfType39AlwaysOpenWithTheirGroupRound)
{
    RawRecord r;
    r.type = 39;
    // The file says 2, so the group stage expected below must come from the loader's treatment of
    // the type and not from the stored value. The oldest and the newest layout are both tried.
    r.firstRound = 2;
    for (int version : {0, 6}) {
        CTournament t;
        ASSERT_TRUE(loadRecord(t, rawRecord(r, version), version));
        EXPECT_EQ(t.m_iFirstRound, ROUND_GROUP_STAGE) << version;
        TournamentWorld::freeGamesAndAwards(t);
    }
}

TEST_F(TournamentStream, NationalTypesNameNationalTeams)
{
    RawRecord r;
    r.type = TOURNAMENT_WORLD_CHAMPIONSHIP;
    CTournament t;
    ASSERT_TRUE(loadRecord(t, rawRecord(r, 6), 6));
    EXPECT_EQ(t.m_lRound1.first().m_pTeam2, TournamentWorld::national(3));
    EXPECT_EQ(t.m_pHostTeam, TournamentWorld::national(3));
    EXPECT_EQ(t.m_lParticipants.at(1), TournamentWorld::national(1));
    EXPECT_EQ(t.m_lGroup6.at(1), TournamentWorld::national(7));
    TournamentWorld::freeGamesAndAwards(t);
}

TEST_F(TournamentStream, IdsNamingNothingBecomeEmptyTeamsOrAreDropped)
{
    // Teams and leagues are treated differently. An unknown team leaves an empty place, so the
    // series keeps its 1-0 and the participants keep their positions. An unknown league is left
    // out: 4, -1, 2 becomes a list with league 2 alone.
    RawRecord r;
    r.rounds[0] = {{99, -7, 1, 0}};
    r.participants = {8, 0, 1000000};
    r.host = 8;
    r.leagues = {4, -1, 2};
    r.secondLeagues = {-1};
    CTournament t;
    ASSERT_TRUE(loadRecord(t, rawRecord(r, 6), 6));
    EXPECT_EQ(seriesOf(t.m_lRound0), (QVector<Series>{{-1, -1, 1, 0}}));
    EXPECT_EQ(idsOfTournamentStream(t.m_lParticipants), (QVector<int32_t>{-1, 0, -1}));
    EXPECT_EQ(t.m_pHostTeam, nullptr);
    EXPECT_EQ(t.m_lLeagues, (QList<CLeague*>{g_LeagueList.at(2)}));
    EXPECT_TRUE(t.m_lSecondLeagues.isEmpty());
    TournamentWorld::freeGamesAndAwards(t);
}

TEST_F(TournamentStream, UnknownRecordVersionsAreRefused)
{
    const QByteArray bytes = rawRecord(RawRecord(), 6);
    for (int version : {-1, 7}) {
        CTournament t;
        QDataStream in(bytes);
        EXPECT_FALSE(t.Load(in, version, kLeaguesVersion, kPlayersVersion)) << version;
        // The stored id is 0, so -1 shows that the version was refused before the first item
        // reached the tournament. The bytes themselves are a good version 6 record.
        EXPECT_EQ(t.m_iId, -1);
    }
}

TEST_F(TournamentStream, FileRoundTripKeepsOrderAndContent)
{
    RawRecord second;
    second.id = 1;
    second.type = TOURNAMENT_OLYMPIC_GAMES;
    second.name = "Olympic Games 2022";
    // Zero games and zero awards put empty lists through the round trip, next to the first record,
    // which has both.
    second.games = 0;
    second.awards = 0;
    const QByteArray file = rawFile({RawRecord(), second}, 6);

    QDataStream in(file);
    int32_t version = -1;
    ASSERT_TRUE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion, &version));
    EXPECT_EQ(version, 6);
    ASSERT_EQ(g_TournamentList.size(), 2);
    EXPECT_EQ(g_TournamentList.at(1)->m_sName, "Olympic Games 2022");
    // The second record keeps the team ids of the first but is of a national type, so the choice
    // between clubs and national teams must be made per record, not once per file.
    EXPECT_EQ(g_TournamentList.at(1)->m_lRound1.first().m_pTeam1, TournamentWorld::national(1));

    const QByteArray written = streamBytes([](QDataStream& out) { EXPECT_TRUE(writeTournamentsFile(out, g_TournamentList)); });
    EXPECT_EQ(written, file);
}

TEST_F(TournamentStream, OlderFilesAreReadAndWrittenBackInTheNewestVersion)
{
    // Version 2 lies between two additions: it has group 3 but not yet the extra name. After
    // rewriting, the first must survive and the second must be present and empty.
    QDataStream in(rawFile({RawRecord()}, 2));
    ASSERT_TRUE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion));
    const QByteArray written = streamBytes([](QDataStream& out) { writeTournamentsFile(out, g_TournamentList); });
    QDataStream back(written);
    int32_t version = 0;
    back >> version;
    EXPECT_EQ(version, kTournamentFileVersion);
    QList<CTournament*> reread;
    // A second stream over the same bytes, because the first has already moved past the version.
    QDataStream again(written);
    ASSERT_TRUE(readTournamentsFile(again, reread, kLeaguesVersion, kPlayersVersion));
    EXPECT_EQ(reread.first()->m_sExtraName, QString());
    EXPECT_EQ(idsOfTournamentStream(reread.first()->m_lGroup3), RawRecord().group3);
    // These tournaments are in a local list, so the test frees them itself. Their games and awards
    // go first, while the tournaments that lead to them still exist.
    for (CTournament* t : reread)
        TournamentWorld::freeGamesAndAwards(*t);
    qDeleteAll(reread);
}

// Every cut of a file fails without touching the list, whichever item it falls in.
TEST_F(TournamentStream, ATruncatedFileFailsWholeAtEveryLength)
{
    // With two records many cuts fall after a complete first one. The list must stay at its single
    // existing tournament even then, so a reader cannot append records as it goes.
    const QByteArray file = rawFile({RawRecord(), RawRecord()}, 6);
    CTournament* existing = TournamentWorld::addTournament();
    TraceModeOn trace;
    // Stops one byte short of the full size, since the whole file would load. Length 0, an input
    // without even a version, is included.
    for (int length = 0; length < file.size(); ++length) {
        QDataStream in(file.left(length));
        ASSERT_FALSE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion)) << length;
        ASSERT_EQ(g_TournamentList.size(), 1) << length;
    }
    EXPECT_EQ(g_TournamentList.first(), existing);
    // The loop makes one attempt for each byte of the file, so this asks for at least one trace
    // line per failed read on average.
    EXPECT_GE(trace.newLines(), file.size());
}

TEST_F(TournamentStream, DamagedCountsNeverAllocate)
{
    // The bytes come from a function, so each damaged file is built when its case runs.
    struct Case { const char* what; std::function<QByteArray()> bytes; };
    const Case cases[] = {
        {"file count", [] { return streamBytes([](QDataStream& o) { o << int32_t(6) << int32_t(2000000000); }); }},
        {"negative file count", [] { return streamBytes([](QDataStream& o) { o << int32_t(6) << int32_t(-1); }); }},
        {"newer version", [] { return rawFile({RawRecord()}, 7); }},
        {"negative version", [] { return rawFile({RawRecord()}, -3); }},
        {"participant count", [] {
             RawRecord r;
             // Five ids follow a count of two thousand million. Reserving room for that many
             // before checking the data would ask for gigabytes.
             r.forcedParticipantCount = 2000000000;
             return rawFile({r}, 6);
         }},
        {"negative series count", [] {
             RawRecord r;
             r.forcedFinalCount = -5;
             return rawFile({r}, 6);
         }},
        {"series count", [] {
             RawRecord r;
             r.forcedFinalCount = 2000000000;
             return rawFile({r}, 6);
         }},
    };
    for (const Case& c : cases) {
        TraceModeOn trace;
        QDataStream in(c.bytes());
        EXPECT_FALSE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion)) << c.what;
        EXPECT_TRUE(g_TournamentList.isEmpty()) << c.what;
        EXPECT_GE(trace.newLines(), 1) << c.what;
    }
}

TEST_F(TournamentStream, GarbageIsRefused)
{
    QByteArray garbage;
    // The pattern is the same on each run. It starts 0, 138, 25, 163, which read big-endian, the
    // default of QDataStream, gives the version 9050531.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 251));
    TraceModeOn trace;
    QDataStream in(garbage);
    EXPECT_FALSE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion));
    EXPECT_TRUE(g_TournamentList.isEmpty());
}

TEST_F(TournamentStream, AnEmptyFileHoldsNoTournaments)
{
    // Eight bytes, a version and a count of zero, are a complete file. This differs from an input
    // of no bytes, which the truncation test expects to fail.
    QDataStream in(rawFile({}, 6));
    EXPECT_TRUE(readTournamentsFile(in, g_TournamentList, kLeaguesVersion, kPlayersVersion));
    EXPECT_TRUE(g_TournamentList.isEmpty());
}
