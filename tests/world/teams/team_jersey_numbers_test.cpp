// Jersey numbers: the order in which a club tries numbers for a player, which numbers it keeps back, the number
// proposals of the number dialogs with their text, and the retirement or honour of a number at the end of a
// notable career, with the one way an entry names its player.
#include "support/world_date_hook.h"
#include "world/leagues/award.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NumberWorld
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = nullptr;
    CTeam* club = nullptr;

    NumberWorld()
    {
        league = world.addLeague(10);
        league->m_iLeagueType = LEAGUE_SENIOR;
        club = world.addTeam(league->m_iId);
        world.state.jersey_pool_forwards = {9, 12};
        world.state.jersey_pool_goalies = {30, 31};
    }
    CPlayer* wearer(uint16_t number, int32_t position = POSITION_CENTRE)
    {
        CPlayer* player = world.addPlayer(club->id);
        player->Position = position;
        player->JerseyNumber = number;
        player->birthDate = QDate(1990, 1, 1);
        return player;
    }
    SkaterSeasonLine* addLine(CPlayer* player, uint16_t year, uint16_t number)
    {
        auto* line = new SkaterSeasonLine;
        line->year = year;
        line->teamId = uint16_t(club->id);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->tailValues[0] = number;
        player->SkaterSeasonLines.append(line);
        return line;
    }
};

struct AssignCase
{
    const char* name;
    int32_t position;
    uint16_t preferred;
    std::vector<uint16_t> worn;  // by teammates
    uint16_t expected;
};

TEST(TeamJerseyNumbers, AssignmentTriesTheCandidatesInOrder)
{
    std::vector<uint16_t> allButFallback;  // every number but 99 worn: the fallback has nothing left
    for (uint16_t n = 1; n <= 98; ++n)
        allButFallback.push_back(n);
    std::vector<uint16_t> typicalAndLow = {9, 12, 2, 3, 4};
    const AssignCase cases[] = {
        {"his preferred number", POSITION_CENTRE, 27, {}, 27},
        {"no 1 for a skater", POSITION_CENTRE, 1, {}, 9},
        {"a goalie may take 1", POSITION_GOALIE, 1, {}, 1},
        {"19 taken gives 91", POSITION_CENTRE, 19, {19}, 91},
        {"10 taken never gives 1", POSITION_CENTRE, 10, {10}, 9},
        {"typical numbers taken: 2 to 98", POSITION_CENTRE, 0, typicalAndLow, 5},
        {"nothing free below 99: he keeps his number", POSITION_CENTRE, 0, allButFallback, 0},
    };
    for (const AssignCase& k : cases) {
        SCOPED_TRACE(k.name);
        NumberWorld w;
        for (uint16_t number : k.worn)
            w.wearer(number);
        CPlayer* player = w.world.addPlayer(-1);
        player->Position = k.position;
        player->PreferredNumber = k.preferred;
        w.club->AssignJerseyNumber(player);
        EXPECT_EQ(player->JerseyNumber, k.expected);
    }
}

TEST(TeamJerseyNumbers, OldestNumberOfHisSeasonsAndReservedNumbers)
{
    NumberWorld w;
    CPlayer* player = w.world.addPlayer(-1);
    player->Position = POSITION_CENTRE;
    w.addLine(player, 2015, 27);
    w.addLine(player, 2018, 12);
    w.club->AssignJerseyNumber(player);
    EXPECT_EQ(player->JerseyNumber, 27);

    // A former player whose rights the club holds and who played for it keeps his number reserved for the
    // assignment, but the availability test ignores him.
    CPlayer* former = w.world.addPlayer(-1);
    former->Position = POSITION_CENTRE;
    former->JerseyNumber = 44;
    former->SetLeagueRightsTeam(w.league->m_iId, w.club->id);
    w.addLine(former, 2017, 44)->gamesPlayed = 20;
    CPlayer* newcomer = w.world.addPlayer(-1);
    newcomer->Position = POSITION_CENTRE;
    newcomer->PreferredNumber = 44;
    w.club->AssignJerseyNumber(newcomer);
    EXPECT_NE(newcomer->JerseyNumber, 44);
    EXPECT_TRUE(w.club->IsJerseyNumberAvailable(44));
}

TEST(TeamJerseyNumbers, RetiredEntryNamesItsPlayerOneWay)
{
    NumberWorld w;
    CPlayer* active = w.wearer(8);
    auto* archived = new CPlayer;
    g_RetiredPlayerList.append(new CPlayer);
    g_RetiredPlayerList.append(archived);
    RetiredNumber entry;
    entry.personId = RetiredNumber::PersonOfActivePlayer(active->id);
    EXPECT_EQ(entry.Person(), active);
    w.club->retiredNumbers.append(entry);
    RetiredNumber::MovedToRetiredList(g_TeamList, active->id, 1);
    EXPECT_EQ(w.club->retiredNumbers.first().Person(), archived);
    entry.personId = -99;
    EXPECT_EQ(entry.Person(), nullptr);
    qDeleteAll(g_RetiredPlayerList);
    g_RetiredPlayerList.clear();
}

struct HonourCase
{
    const char* name;
    uint16_t games;
    uint16_t goals;  // points = goals, no assists
    int16_t plusMinus;
    bool awardWithTeam;
    int expectedEntries;
    uint16_t expectedKind;
};

TEST(TeamJerseyNumbers, NumberRetiredOrHonouredByTheCareerCriteria)
{
    // Ten games a season: a senior forward's bars are 110 games, 120 points, 35 plus/minus, 140 penalty
    // minutes, then 160 games and 150 points.
    const HonourCase cases[] = {
        {"three criteria: retired", 110, 120, 35, false, 1, RetiredNumber::Retired},
        {"two met, one near, an award: honoured", 110, 120, 0, true, 1, RetiredNumber::Honoured},
        {"two met, one near, no award: nothing", 110, 120, 0, false, 0, 0},
        {"one met: nothing", 110, 10, 0, true, 0, 0},
    };
    for (const HonourCase& k : cases) {
        SCOPED_TRACE(k.name);
        NumberWorld w;
        CPlayer* veteran = w.wearer(0);
        veteran->teamId = -1;
        SkaterSeasonLine* line = w.addLine(veteran, 2019, 77);
        line->gamesPlayed = k.games;
        line->goals = k.goals;
        line->plusMinus = k.plusMinus;
        if (k.awardWithTeam) {
            auto* award = new Award;
            award->AddWinner(2019, veteran->id);
            // Row kind 1: a winner.
            award->m_lWinners[3] = 1;
            w.league->m_lAwards.append(award);
        }
        CPlayer* current = w.wearer(77);

        w.club->RetireOrHonourNumber(veteran, 77);

        ASSERT_EQ(w.club->retiredNumbers.size(), k.expectedEntries);
        if (k.expectedEntries == 0) {
            EXPECT_EQ(current->JerseyNumber, 77);
            continue;
        }
        const RetiredNumber& entry = w.club->retiredNumbers.first();
        EXPECT_EQ(entry.number, 77);
        EXPECT_EQ(entry.kind, k.expectedKind);
        EXPECT_EQ(entry.year, 2020);
        EXPECT_EQ(entry.Person(), veteran);
        // The player wearing it now gets another number.
        EXPECT_NE(current->JerseyNumber, 77);
        EXPECT_FALSE(w.club->IsJerseyNumberAvailable(77));
        w.club->LiftNumberHonour(77);
        EXPECT_EQ(w.club->retiredNumbers.size(), k.expectedKind == RetiredNumber::Retired ? 1 : 0);
    }
}

TEST(TeamJerseyNumbers, ChangeProposalsLetVeteransChooseFirstAndNeverRepeatANumber)
{
    NumberWorld w;
    const auto candidate = [&](uint16_t number, uint16_t preferred, uint16_t games, int birthYear,
                               int32_t position = POSITION_CENTRE) {
        CPlayer* player = w.wearer(number, position);
        player->PreferredNumber = preferred;
        player->birthDate = QDate(birthYear, 1, 1);
        w.addLine(player, 2019, number)->gamesPlayed = games;
        return player;
    };
    CPlayer* rookie = candidate(88, 19, 10, 1999);
    CPlayer* veteran = candidate(77, 19, 300, 1985);
    CPlayer* younger = candidate(67, 0, 50, 1995);
    CPlayer* elder = candidate(66, 0, 50, 1988);
    CPlayer* goalie = candidate(60, 1, 0, 1990, POSITION_GOALIE);
    w.wearer(9);                          // the first typical forward number is worn
    candidate(30, 0, 500, 1980);          // 35 or less: keeps it
    candidate(40, 40, 500, 1980);         // wears his preferred number
    candidate(31, 0, 500, 1980, POSITION_GOALIE);  // typical for a goalie
    w.club->retiredNumbers.append(RetiredNumber{2015, 2, RetiredNumber::Honoured, -1});

    QList<CPlayer*> players;
    w.club->BuildNumberChangeProposals(players);

    const QList<CPlayer*> expectedOrder = {veteran, elder, younger, rookie, goalie};
    EXPECT_EQ(players, expectedOrder);
    EXPECT_EQ(veteran->NumberProposal, 19);
    EXPECT_EQ(elder->NumberProposal, 12);    // 9 is worn
    EXPECT_EQ(younger->NumberProposal, 3);   // 12 went to the elder, 2 is honoured
    EXPECT_EQ(rookie->NumberProposal, 91);   // 19 went to the veteran
    EXPECT_EQ(goalie->NumberProposal, 1);
}

// The link the explanation gives a player: "<a href=player#id ...>F. Last</a>".
QString linkOf(const CPlayer* player)
{
    return QStringLiteral("<a href=player#%1 style=\"color: #3EC6EF;text-decoration:none\">%2</a>")
        .arg(player->id)
        .arg(player->GetShortName());
}

TEST(TeamJerseyNumbers, AssignmentTextExplainsEachProposal)
{
    NumberWorld w;
    w.world.state.jersey_pool_defence = {4, 5};
    std::vector<NameEntry> names(6);
    const char* lastNames[] = {"Abel", "Berg", "Cole", "Dahl", "Ekman", "Frost"};
    for (size_t i = 0; i < names.size(); ++i)
        names[i].name = QString::fromLatin1(lastNames[i]);
    NameEntry firstName;
    firstName.name = QStringLiteral("Tom");
    const auto named = [&](CPlayer* player, size_t i) {
        player->firstName = &firstName;
        player->lastName = &names[i];
        return player;
    };

    CPlayer* wantsWorn = named(w.wearer(0), 0);
    wantsWorn->PreferredNumber = 19;
    CPlayer* defenceman = named(w.wearer(0, POSITION_LEFT_DEFENCE), 1);
    CPlayer* wantsSame = named(w.wearer(0, POSITION_RIGHT_DEFENCE), 2);
    wantsSame->PreferredNumber = 4;
    CPlayer* wantsOne = named(w.wearer(0), 3);
    wantsOne->PreferredNumber = 1;
    CPlayer* wearer19 = named(w.wearer(19), 4);
    CPlayer* legend = named(w.wearer(44), 5);
    legend->teamId = -1;
    auto* archived = new CPlayer;
    archived->firstName = &firstName;
    archived->lastName = &names[0];
    archived->id = 500;
    g_RetiredPlayerList.append(archived);

    w.club->retiredNumbers = {
        RetiredNumber{2010, 9, RetiredNumber::Retired, RetiredNumber::PersonOfRetiredPlayer(0)},
        RetiredNumber{2011, 12, RetiredNumber::Honoured, RetiredNumber::PersonOfRetiredPlayer(0)},
        RetiredNumber{2012, 12, RetiredNumber::Honoured, RetiredNumber::PersonOfActivePlayer(legend->id)},
        RetiredNumber{2013, 12, RetiredNumber::Honoured, -77},  // names nobody: left out
    };

    QList<CPlayer*> players;
    QString text;
    w.club->BuildNumberAssignmentText(players, text);

    const QList<CPlayer*> expectedPlayers = {wantsWorn, defenceman, wantsSame, wantsOne};
    EXPECT_EQ(players, expectedPlayers);
    EXPECT_EQ(wantsWorn->NumberProposal, 19);
    EXPECT_EQ(defenceman->NumberProposal, 4);
    EXPECT_EQ(wantsSame->NumberProposal, 5);  // 4 is already proposed to the defenceman
    EXPECT_EQ(wantsOne->NumberProposal, 12);  // no 1 for a skater, 9 is retired
    const QString expected = linkOf(wantsWorn) + " 19 (currently worn by " + linkOf(wearer19) + ") <br>" +
                             linkOf(defenceman) + " 4 <br>" + linkOf(wantsSame) + " 5 <br>" + linkOf(wantsOne) +
                             " 12, honoured for " + linkOf(archived) + " and " + linkOf(legend) + " <br>";
    EXPECT_EQ(text, expected);

    qDeleteAll(g_RetiredPlayerList);
    g_RetiredPlayerList.clear();
}

TEST(TeamJerseyNumbers, AssignmentTextWithNothingUsableProposesNothing)
{
    NumberWorld w;
    w.world.state.jersey_pool_forwards = {9};
    CPlayer* newcomer = w.wearer(0);
    newcomer->PreferredNumber = 1;
    newcomer->NumberProposal = 33;
    w.club->retiredNumbers = {RetiredNumber{2010, 9, RetiredNumber::Retired, -1}};
    QList<CPlayer*> players;
    QString text = QStringLiteral("kept ");
    w.club->BuildNumberAssignmentText(players, text);
    ASSERT_EQ(players.size(), 1);
    EXPECT_EQ(newcomer->NumberProposal, 0);
    EXPECT_EQ(text, QStringLiteral("kept "));
}

TEST(TeamJerseyNumbers, ChangeRequestsStandWhileTheNumberIsFreeAndNotRetired)
{
    NumberWorld w;
    CPlayer* free = w.wearer(71);
    free->NumberProposal = 17;
    CPlayer* worn = w.wearer(72);
    worn->NumberProposal = 5;
    w.wearer(5);
    CPlayer* honoured = w.wearer(73);
    honoured->NumberProposal = 12;
    CPlayer* newcomer = w.wearer(0);
    newcomer->NumberProposal = 18;  // a number proposed to a newcomer is no change request
    CPlayer* settled = w.wearer(74);
    settled->NumberProposal = 74;
    w.club->retiredNumbers = {RetiredNumber{2011, 12, RetiredNumber::Honoured, -1}};
    QList<CPlayer*> requests;
    w.club->CollectNumberChangeRequests(requests);
    EXPECT_EQ(requests, QList<CPlayer*>{free});
    EXPECT_TRUE(w.club->IsNumberUnofficiallyRetired(12));
    EXPECT_FALSE(w.club->IsNumberRetired(12));
    w.club->RemoveUnofficialRetiredNumber(12);
    EXPECT_TRUE(w.club->retiredNumbers.isEmpty());
    requests.clear();
    w.club->CollectNumberChangeRequests(requests);
    EXPECT_EQ(requests, (QList<CPlayer*>{free, honoured}));
}

TEST(TeamJerseyNumbers, RemovingAnHonourKeepsTheRetiredNumber)
{
    NumberWorld w;
    w.club->retiredNumbers = {RetiredNumber{2010, 12, RetiredNumber::Retired, -1},
                              RetiredNumber{2011, 12, RetiredNumber::Honoured, -1},
                              RetiredNumber{2012, 14, RetiredNumber::Honoured, -1}};
    w.club->RemoveUnofficialRetiredNumber(12);
    ASSERT_EQ(w.club->retiredNumbers.size(), 2);
    EXPECT_TRUE(w.club->IsNumberRetired(12));
    EXPECT_TRUE(w.club->IsNumberUnofficiallyRetired(14));
}

TEST(TeamJerseyNumbers, PlayersWithoutNumberNeverGetARetiredProposal)
{
    NumberWorld w;
    w.world.state.jersey_pool_forwards = {9, 12};
    CPlayer* newcomer = w.wearer(0);
    newcomer->PreferredNumber = 9;
    w.club->retiredNumbers = {RetiredNumber{2010, 9, RetiredNumber::Retired, -1}};
    QList<CPlayer*> players;
    w.club->CollectPlayersWithoutNumber(players);
    EXPECT_EQ(players, QList<CPlayer*>{newcomer});
    EXPECT_EQ(newcomer->NumberProposal, 12);
}

}  // namespace
