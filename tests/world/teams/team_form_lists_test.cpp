// A team's hot and cold players over the span of its last five played games, and its scratched players.
#include "world/leagues/league_test_helpers.h"

#include "world/leagues/game.h"
#include "world/name_table.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rkv_test::LeagueWorld;

class TeamFormLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_league = m_world.addLeague();
        m_team = m_world.addTeam(0);
        m_world.addTeam(0);
    }
    void TearDown() override
    {
        qDeleteAll(m_league->m_lGames);
        m_league->m_lGames.clear();
    }

    // A played game of the team `daysAgo` days before today, appended to the league's games.
    void playedGame(int daysAgo)
    {
        auto* game = new Game;
        game->m_iId = m_league->m_lGames.size();
        game->m_Date = m_world.state.current_date.addDays(-daysAgo);
        game->m_bPlayed = true;
        game->m_nHomeTeamId = uint16_t(m_league->m_lGames.size() % 2);
        game->m_nAwayTeamId = uint16_t(1 - game->m_nHomeTeamId);
        m_league->m_lGames << game;
    }
    CPlayer* player(const char* lastName, bool goalie)
    {
        CPlayer* p = m_world.addPlayer(m_team->id);
        p->Position = goalie ? POSITION_GOALIE : POSITION_CENTRE;
        auto* name = new NameEntry;
        name->name = QLatin1String(lastName);
        m_names.emplace_back(name);
        p->lastName = name;
        return p;
    }
    // His line of league game `index` for the team with this game rating.
    void skaterLine(CPlayer* p, int index, double rating, int goals = 0)
    {
        auto* line = new SkaterGameLine;
        line->leagueId = uint16_t(m_league->m_iId);
        line->teamId = uint16_t(m_team->id);
        line->competitionId = -1;
        line->gameKind = 1;
        line->sequence = uint16_t(index);
        line->gamesPlayed = 1;
        line->goals = uint16_t(goals);
        line->gameRating = rating;
        p->SkaterStatLines << line;
    }
    void goalieLine(CPlayer* p, int index, double rating)
    {
        auto* line = new GoalieGameLine;
        line->leagueId = uint16_t(m_league->m_iId);
        line->teamId = uint16_t(m_team->id);
        line->competitionId = -1;
        line->gameKind = 1;
        line->sequence = uint16_t(index);
        line->gamesPlayed = 1;
        line->gameRating = rating;
        p->GoalieStatLines << line;
    }
    QList<CPlayer*> hot() const
    {
        QList<CPlayer*> list;
        m_team->GetHotColdPlayers(list, false);
        return list;
    }
    QList<CPlayer*> cold() const
    {
        QList<CPlayer*> list;
        m_team->GetHotColdPlayers(list, true);
        return list;
    }

    std::vector<std::unique_ptr<NameEntry>> m_names;  // outlive the players that point at them
    LeagueWorld m_world;
    CLeague* m_league = nullptr;
    CTeam* m_team = nullptr;
};

TEST_F(TeamFormLists, FiveGamesOrFewerGiveNoLists)
{
    for (int i = 0; i < 5; ++i)
        playedGame(12 - 2 * i);
    CPlayer* star = player("Aalto", false);
    for (int i = 0; i < 5; ++i)
        skaterLine(star, i, 95.0);
    EXPECT_TRUE(hot().isEmpty());
    EXPECT_TRUE(cold().isEmpty());
}

TEST_F(TeamFormLists, TheSpanRunsFromTheFifthNewestGameAndTheLevelDecidesHotOrCold)
{
    // Six games 12, 10, 8, 6, 4 and 2 days ago: the span is the ten days since the second of them.
    for (int i = 0; i < 6; ++i)
        playedGame(12 - 2 * i);
    CPlayer* hotSkater = player("Berg", false);  // five games of 70: level 70
    for (int i = 1; i < 6; ++i)
        skaterLine(hotSkater, i, 70.0);
    CPlayer* oldForm = player("Carr", false);  // his only great game lies before the span
    skaterLine(oldForm, 0, 99.0, 3);
    CPlayer* coldSkater = player("Dahl", false);  // four games of 50: a quarter of 200
    for (int i = 2; i < 6; ++i)
        skaterLine(coldSkater, i, 50.0);
    CPlayer* fewGames = player("Eide", false);  // three games are too few to be cold
    for (int i = 3; i < 6; ++i)
        skaterLine(fewGames, i, 10.0);
    CPlayer* hotGoalie = player("Falk", true);  // five games summing 310: level 62
    for (int i = 1; i < 6; ++i)
        goalieLine(hotGoalie, i, 62.0);
    CPlayer* coldGoalie = player("Gran", true);  // four games summing 200: level 50
    for (int i = 2; i < 6; ++i)
        goalieLine(coldGoalie, i, 50.0);
    CPlayer* injured = player("Holm", false);
    for (int i = 1; i < 6; ++i)
        skaterLine(injured, i, 90.0);
    injured->InjuryId = 2;
    CPlayer* elsewhere = player("Ibsen", false);
    for (int i = 1; i < 6; ++i)
        skaterLine(elsewhere, i, 90.0);
    elsewhere->teamId = 1;

    // Form: the skater 70 / 5 = 14, the goalie 62 / 5 = 12.4; cold: the goalie 10, the skater 10.
    EXPECT_EQ(hot(), (QList<CPlayer*>{hotSkater, hotGoalie}));
    // Equal form goes by last name.
    EXPECT_EQ(cold(), (QList<CPlayer*>{coldSkater, coldGoalie}));
}

TEST_F(TeamFormLists, ScratchedPlayersAreTheUndressedOnesOfTheActiveRoster)
{
    CPlayer* dressed = player("Berg", false);
    dressed->Dressed = true;
    CPlayer* scratched = player("Carr", false);
    CPlayer* farm = player("Dahl", false);
    farm->RosterStatus = 1;
    CPlayer* other = player("Eide", false);
    other->teamId = 1;
    CPlayer* second = player("Falk", true);
    QList<CPlayer*> list;
    m_team->GetScratchedPlayers(list);
    EXPECT_EQ(list, (QList<CPlayer*>{scratched, second}));
}

}  // namespace
