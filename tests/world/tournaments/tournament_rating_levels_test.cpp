// The rating levels a tournament takes from the players of its participants when it starts.
#include "world/tournaments/tournament_test_helpers.h"

#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>

using rkv_test::TournamentWorld;

namespace {

// Gives the listed attributes one common value, so a test can raise or lower a player's ratings
// with a single number. The position and position ratings are left alone; player() sets those
// afterwards.
void setAllTournamentRatingLevels(CPlayer& p, uint16_t v)
{
    for (uint16_t* a : {&p.Screening, &p.GettingOpen, &p.Passing, &p.Puckhandling, &p.ShootingAccuracy,
                        &p.ShootingRange, &p.OffensiveRead, &p.Checking, &p.Faceoffs, &p.Hitting, &p.Positioning,
                        &p.ShotBlocking, &p.Stickchecking, &p.DefensiveRead, &p.GPositioning, &p.GPassing,
                        &p.GPokecheck, &p.Blocker, &p.Glove, &p.Rebound, &p.Recovery, &p.GPuckhandling, &p.LowShots,
                        &p.GSkating, &p.Reflexes, &p.Acceleration, &p.Agility, &p.Balance, &p.Speed, &p.Stamina,
                        &p.Strength, &p.Fighting, &p.Aggression, &p.Determination, &p.Teamplayer, &p.Leadership,
                        &p.Professionalism, &p.Bravery, &p.Temperament, &p.GoalieStamina, &p.MentalToughness})
        *a = v;
}

uint16_t mean(double sum, int count)
{
    return count == 0 ? 0 : uint16_t(std::floor(sum / count + 0.5));
}

class RatingLevelsTest : public ::testing::Test
{
protected:
    // The global list holds plain pointers to players that m_players owns. This body runs before
    // the members are destroyed, so the pointers leave the list while the players still exist.
    ~RatingLevelsTest() override
    {
        for (CPlayer* player : m_inList)
            g_PlayerList.removeAll(player);
    }

    // A player whose best position is the given one, with every attribute at the value.
    CPlayer* player(uint16_t value, int position)
    {
        // The vector stores owning pointers, so when it grows only those move and the raw pointers
        // handed to earlier callers stay valid.
        m_players.push_back(std::make_unique<CPlayer>());
        CPlayer* p = m_players.back().get();
        setAllTournamentRatingLevels(*p, value);
        p->Position = uint16_t(position);
        p->PositionRatings = QVector<uint16_t>(12, 0);
        // Each position takes two entries of the twelve, so position 4 writes index 8. The
        // position must be between 0 and 5 to stay inside the vector.
        p->PositionRatings[position * 2] = 80;
        return p;
    }
    // Unlike player(), this also enters the player in g_PlayerList with a team id. Players made
    // with player() alone can reach a tournament only through a national roster.
    CPlayer* clubPlayer(uint16_t value, int position, int32_t teamId)
    {
        CPlayer* p = player(value, position);
        p->teamId = teamId;
        g_PlayerList.append(p);
        m_inList.push_back(p);
        return p;
    }

    // Declared first and so destroyed last, after the players below are gone.
    TournamentWorld world{4, 4};
    std::vector<std::unique_ptr<CPlayer>> m_players;
    std::vector<CPlayer*> m_inList;
};

TEST_F(RatingLevelsTest, NationalRostersWithTheBestTwoGoaliesPerTeam)
{
    CTournament* tournament = TournamentWorld::addTournament(45);
    CTeam* home = TournamentWorld::national(0);
    CTeam* away = TournamentWorld::national(1);
    tournament->m_lParticipants = {home, away};
    const std::vector<CPlayer*> skaters = {player(10, 4), player(14, 1), player(12, 3)};
    const std::vector<CPlayer*> goalies = {player(5, 0), player(15, 0), player(20, 0), player(8, 0), player(18, 0)};
    // Home brings three goalies (5, 15, 20) and away two (8, 18), so the limit of two goalies per
    // team has to drop one.
    home->nationalRoster = {skaters[0], skaters[1], goalies[0], goalies[1], goalies[2]};
    away->nationalRoster = {skaters[2], goalies[3], goalies[4]};
    // A club player of a participant's id does not count in a national-team tournament.
    clubPlayer(20, 4, home->GetId());

    double offense = 0, defense = 0, physical = 0, mental = 0, goalie = 0;
    for (const CPlayer* p : skaters) {
        offense += p->GetOffensiveRating(false);
        defense += p->GetDefensiveRating(false);
        physical += p->GetPhysicalRating(false);
    }
    // The mental level counts all eight players, three skaters and five goalies, including the
    // goalie whom the goalie level leaves out.
    for (const std::vector<CPlayer*>* group : {&skaters, &goalies})
        for (const CPlayer* p : *group)
            mental += p->GetMentalRating(false);
    // Four goalies for two teams: the weakest (all 5) is left out.
    for (int i = 1; i < 5; ++i)
        goalie += goalies[size_t(i)]->GetGoalieRating(false);
    // These two checks keep the test meaningful: if the weakest goalie rated 0 or no lower than
    // the next one, leaving him out would be harder to tell from counting him.
    ASSERT_GT(goalies[0]->GetGoalieRating(false), 0);
    ASSERT_LT(goalies[0]->GetGoalieRating(false), goalies[3]->GetGoalieRating(false));

    tournament->CalculateRatingLevels();
    EXPECT_EQ(tournament->m_iEngineSetting[0], mean(offense, 3));
    EXPECT_EQ(tournament->m_iEngineSetting[1], mean(mental, 8));
    EXPECT_EQ(tournament->m_iEngineSetting[2], mean(physical, 3));
    EXPECT_EQ(tournament->m_iEngineSetting[3], mean(defense, 3));
    EXPECT_EQ(tournament->m_iEngineSetting[4], mean(goalie, 4));
    EXPECT_GT(tournament->m_iEngineSetting[4], 0);
    EXPECT_EQ(tournament->m_iEngineSetting[5], 0) << "the other engine settings stay";
    EXPECT_EQ(tournament->m_iEngineSetting[12], 3);
}

TEST_F(RatingLevelsTest, ClubTournamentTakesTheClubsPlayersAndEmptyGroupsGiveZero)
{
    CTournament* tournament = TournamentWorld::addTournament(81);
    CTeam* first = TournamentWorld::club(0);
    CTeam* second = TournamentWorld::club(2);
    // The null entry shows that an empty participant slot is passed over; the means below still
    // divide by 2.
    tournament->m_lParticipants = {first, nullptr, second};
    const CPlayer* a = clubPlayer(10, 3, first->GetId());
    const CPlayer* b = clubPlayer(16, 2, second->GetId());
    clubPlayer(20, 3, TournamentWorld::club(1)->GetId());  // not taking part
    // If this roster were read, its goalie would lift the goalie level above the 0 expected below.
    first->nationalRoster = {player(20, 0)};                 // a national roster is not the club's

    tournament->CalculateRatingLevels();
    EXPECT_EQ(tournament->m_iEngineSetting[0],
              mean(a->GetOffensiveRating(false) + b->GetOffensiveRating(false), 2));
    EXPECT_EQ(tournament->m_iEngineSetting[1], mean(a->GetMentalRating(false) + b->GetMentalRating(false), 2));
    EXPECT_EQ(tournament->m_iEngineSetting[4], 0) << "no goalies: the goalie level is 0";

    CTournament* empty = TournamentWorld::addTournament(45);
    // A new record starts with 13 in these five settings, so reading 0 proves that the calculation
    // writes them even without participants.
    empty->CalculateRatingLevels();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(empty->m_iEngineSetting[i], 0) << i;
}

TEST_F(RatingLevelsTest, StartSetsTheLevelsOfNationalAndType81TournamentsOnly)
{
    CPlayer* skater = player(12, 3);
    const uint16_t offense = skater->GetOffensiveRating(false);
    // 13 is the default of this setting. A skater rated 13 would make a computed level look the
    // same as an untouched one.
    ASSERT_NE(offense, 13);
    struct Case {
        int32_t type;
        bool computed;
    };
    // The national team's roster is its human manager's, so the start keeps it; the field is the one set here.
    auto* manager = new CPersonal;
    manager->humanManager = true;
    manager->job = JOB_GM_HEAD_COACH;
    manager->nationalTeamId = TournamentWorld::national(0)->GetId();
    g_PersonalList.append(manager);
    // An empty callback keeps the start from filling the field, so the single participant set in
    // the loop remains. It is global state and is put back to null after the loop.
    g_TournamentTableServices.participants = [](CTournament&) {};
    for (const Case c : {Case{45, true}, Case{63, true}, Case{4, false}, Case{38, false}}) {
        CTournament* tournament = TournamentWorld::addTournament(c.type, -1, QDate(2020, 7, 1));
        CTeam* team = c.type == 4 || c.type == 38 ? TournamentWorld::club(0) : TournamentWorld::national(0);
        team->nationalRoster = {skater};
        tournament->m_lParticipants = {team};
        tournament->startTournament();
        EXPECT_EQ(tournament->m_iEngineSetting[0], c.computed ? offense : uint16_t(13)) << c.type;
        // The same team serves several cases, so its roster is emptied before the next one.
        team->nationalRoster.clear();
    }
    g_TournamentTableServices.participants = nullptr;
    // The manager leaves the global list before he is deleted, so the list never holds a dangling
    // pointer.
    g_PersonalList.removeAll(manager);
    delete manager;
}

}  // namespace
