// The pregame notes of a prepared fixture game (tactics, strategy, staff, scratches, form lists and the player
// paragraphs in order), the coach's record and the missing staff, the form lists' separators, who plays or only
// watches a game, and SIM GAME playing the prepared game and recording it once.
#include "app/matchday/game_preview_roads.h"
#include "app/matchday/pregame_notes.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A staff member in the global staff list for the test's time; the human manager when asked.
class ScopedStaff
{
public:
    explicit ScopedStaff(bool manager = false) : m_previousManager(g_CurrentManagerIndex)
    {
        person = new CPersonal;
        g_PersonalList.append(person);
        if (manager)
            g_CurrentManagerIndex = g_PersonalList.size() - 1;
    }
    ~ScopedStaff()
    {
        g_PersonalList.removeAll(person);
        delete person;
        g_CurrentManagerIndex = m_previousManager;
    }
    ScopedStaff(const ScopedStaff&) = delete;
    ScopedStaff& operator=(const ScopedStaff&) = delete;
    int32_t index() const { return int32_t(g_PersonalList.indexOf(person)); }

    CPersonal* person = nullptr;

private:
    int32_t m_previousManager;
};

class PregameNotes : public ::testing::Test, protected rkv_test::SimGameWorld
{
protected:
    CTeam* team(int i) const { return world.teams.at(i); }
};

TEST_F(PregameNotes, ThePreparedGameGivesEveryParagraphInOrder)
{
    Game* game = prepare(0, 1, 11);
    ASSERT_NE(sim.homeTeam, nullptr);
    sim.awayStrategyValues[4] = 3;  // risk-taking
    sim.awayStrategyValues[5] = 0;  // tempo
    sim.homeStrategyValues[4] = 9;  // outside the words: "Normal"
    sim.homeStrategyValues[5] = 4;
    CPlayer* scratched = nullptr;
    for (CPlayer* p : world.rosterOf(team(0)))
        if (p->RosterStatus == 0 && !p->Dressed)
            scratched = p;
    if (!scratched) {
        scratched = world.rosterOf(team(0)).last();
        scratched->Dressed = false;
        scratched->RosterStatus = 0;
    }

    const QStringList notes = preGameNotes(sim, world.league);
    const QString away = team(1)->GetName();
    const QString home = team(0)->GetName();
    // Title, each side's set tactics with risk-taking and tempo, title, five staff lines a side, five more.
    ASSERT_GE(notes.size(), 1 + 2 * 2 + 1 + 2 * 5 + 5);
    EXPECT_EQ(notes.first(), QStringLiteral("<b><big> TACTICS </big></b>"));
    const CTactic* offence = team(1)->offenceTactic;
    ASSERT_NE(offence, nullptr);
    EXPECT_EQ(notes.at(1), QStringLiteral("<b>%1 Offensive:</b> %2 (Major Counters: %3 / Minor Counters: %4)<br>")
                               .arg(away, offence->name, offence->GetMajorCountersText(), offence->GetMinorCountersText()));
    EXPECT_TRUE(notes.contains(QStringLiteral("<b>%1 Risk-Taking:</b> High-Risk <br>").arg(away)));
    EXPECT_TRUE(notes.contains(QStringLiteral("<b>%1 Tempo:</b> Very Low <br>").arg(away)));
    EXPECT_TRUE(notes.contains(QStringLiteral("<b>%1 Risk-Taking:</b> Normal <br>").arg(home)));
    EXPECT_TRUE(notes.contains(QStringLiteral("<b>%1 Tempo:</b> Very High <br>").arg(home)));
    // The away side's tactics and strategy come before the home side's.
    EXPECT_LT(notes.indexOf(QStringLiteral("<b>%1 Tempo:</b> Very Low <br>").arg(away)),
              notes.indexOf(QStringLiteral("<b>%1 Tempo:</b> Very High <br>").arg(home)));

    const int staff = notes.indexOf(QStringLiteral("<b><big> PLAYERS AND STAFF </big></b>"));
    ASSERT_GT(staff, 0);
    EXPECT_EQ(notes.at(staff + 1), QStringLiteral("<b>%1 Coach:</b> None<br>").arg(away));
    const QString homeScratched = notes.at(staff + 10);
    EXPECT_TRUE(homeScratched.startsWith(QStringLiteral("<b>%1 Scratched:</b> ").arg(home)));
    EXPECT_TRUE(homeScratched.contains(scratched->GetShortName())) << homeScratched.toStdString();
    // Nobody has played five games yet: no form lists.
    EXPECT_EQ(notes.at(staff + 11), QStringLiteral("<b> Hot Players:</b> None<br>"));
    EXPECT_EQ(notes.at(staff + 12), QStringLiteral("<b> Cold Players:</b> None<br>"));
    EXPECT_TRUE(notes.at(staff + 13).startsWith(QStringLiteral("<b> Approaching Career Milestones: </b> ")));
    EXPECT_TRUE(notes.at(staff + 14).startsWith(QStringLiteral("<b>Players playing against their former team:</b> ")));
    EXPECT_TRUE(notes.at(staff + 15).startsWith(QStringLiteral("<b>Players visiting their hometown:</b> ")));
    EXPECT_EQ(notes.size(), staff + 16);
    EXPECT_FALSE(game->m_bPlayed);
}

TEST_F(PregameNotes, CoachRecordCaptainsAndMissingStaff)
{
    ScopedStaff coach;
    team(0)->headCoachId = coach.index();
    auto* record = new StaffSeasonRecord;
    record->year = uint16_t(g_WorldState->current_year);
    record->leagueId = uint16_t(world.league->m_iId);
    record->teamId = 3;  // with another club this season: still his record in the league
    record->gameKind = 1;
    record->wins = 12;
    record->losses = 7;
    record->overtimeLosses = 2;
    coach.person->seasonRecords.append(record);
    const QList<CPlayer*> roster = world.rosterOf(team(0));
    team(0)->captain = roster.at(0)->id;
    team(0)->firstAlternateCaptain = -1;
    team(0)->secondAlternateCaptain = 99999;

    const QString name = team(0)->GetName();
    QStringList notes = staffNotes(*team(0), world.league);
    ASSERT_EQ(notes.size(), 5);
    EXPECT_EQ(notes.at(0), QStringLiteral("<b>%1 Coach:</b> %2 (12-7-2)<br>").arg(name, coach.person->GetFullName()));
    EXPECT_EQ(notes.at(1), QStringLiteral("<b>%1 Captain:</b> %2<br>").arg(name, roster.at(0)->GetFullName()));
    EXPECT_EQ(notes.at(2), QStringLiteral("<b>%1 Assistant Captain:</b> None<br>").arg(name));
    EXPECT_EQ(notes.at(3), QStringLiteral("<b>%1 Assistant Captain:</b> None<br>").arg(name));

    // A record of last season or of the play-offs is not this season's: "(0-0-0)".
    record->gameKind = 5;
    EXPECT_EQ(staffNotes(*team(0), world.league).at(0),
              QStringLiteral("<b>%1 Coach:</b> %2 (0-0-0)<br>").arg(name, coach.person->GetFullName()));
    // Without a league nothing is this season's either.
    record->gameKind = 1;
    EXPECT_EQ(staffNotes(*team(0), nullptr).at(0),
              QStringLiteral("<b>%1 Coach:</b> %2 (0-0-0)<br>").arg(name, coach.person->GetFullName()));
    team(0)->headCoachId = 424242;
    EXPECT_EQ(staffNotes(*team(0), world.league).at(0), QStringLiteral("<b>%1 Coach:</b> None<br>").arg(name));
}

TEST_F(PregameNotes, PlayOrViewByWhoManagesTheGame)
{
    prepare(0, 1, 12);
    EXPECT_EQ(previewWatchButtonText(sim.homeTeam, sim.awayTeam), QStringLiteral("VIEW GAME"));
    ScopedStaff manager(true);
    struct Case {
        int32_t club;
        int32_t nationalTeam;
        bool homeNational;
        const char* text;
    } const cases[] = {
        {0, -1, false, "PLAY GAME"},  // the home club
        {1, -1, false, "PLAY GAME"},  // the away club
        {2, -1, false, "VIEW GAME"},  // another club's game
        {-1, -1, false, "VIEW GAME"},
        // A national-team game goes by his national team, whatever club he runs.
        {0, -1, true, "VIEW GAME"},
        {2, 1, true, "PLAY GAME"},
    };
    for (const Case& c : cases) {
        manager.person->teamId = c.club;
        manager.person->nationalTeamId = c.nationalTeam;
        sim.homeTeam->teamType = c.homeNational ? TEAM_TYPE_NATIONAL : TEAM_TYPE_CLUB;
        EXPECT_EQ(previewWatchButtonText(sim.homeTeam, sim.awayTeam), QLatin1String(c.text))
            << c.club << " " << c.nationalTeam << " " << c.homeNational;
    }
    sim.homeTeam->teamType = TEAM_TYPE_CLUB;
    EXPECT_FALSE(humanManagesGame(nullptr, sim.awayTeam));
}

TEST_F(PregameNotes, SimGamePlaysThePreparedGameAndRecordsItOnce)
{
    Game* game = prepare(0, 1, 13);
    const uint16_t homeGames = team(0)->currentStatLine.GetGamesPlayed();
    ASSERT_TRUE(simulatePreparedGame(sim));
    EXPECT_TRUE(game->m_bPlayed);
    EXPECT_FALSE(game->m_lPlayers.isEmpty());
    EXPECT_EQ(team(0)->currentStatLine.GetGamesPlayed(), homeGames + 1);
    EXPECT_EQ(team(1)->currentStatLine.GetGamesPlayed(), homeGames + 1);
    // The teams' statistic counters (goals for and against, and the rest): counted once.
    const auto counters = [this] {
        QList<int> values;
        for (int i : {0, 1})
            for (uint16_t v : team(i)->currentStatLine.statCounters)
                values << v;
        return values;
    };
    const QList<int> recorded = counters();
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](int v) { return v != 0; }));

    // Asked again, and by the final score's recording: nothing is played or counted twice.
    const int homeGoals = game->m_nHomeGoals;
    EXPECT_FALSE(simulatePreparedGame(sim));
    EXPECT_FALSE(sim.recordGameOnce(true));
    EXPECT_EQ(team(0)->currentStatLine.GetGamesPlayed(), homeGames + 1);
    EXPECT_EQ(counters(), recorded);
    EXPECT_EQ(game->m_nHomeGoals, homeGoals);

    sim.game = nullptr;
    EXPECT_FALSE(simulatePreparedGame(sim));
}

// The form lists' paragraph: each team's entries joined by ", ", the two teams by "; ".
class PregameFormNote : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_league = m_world.addLeague();
        m_home = m_world.addTeam(0);
        m_away = m_world.addTeam(0);
        m_home->abbreviation = QStringLiteral("HOM");
        m_away->abbreviation = QStringLiteral("AWY");
        for (int i = 0; i < 6; ++i) {
            auto* game = new Game;
            game->m_iId = i;
            game->m_Date = m_world.state.current_date.addDays(-12 + 2 * i);
            game->m_bPlayed = true;
            game->m_nHomeTeamId = uint16_t(m_home->id);
            game->m_nAwayTeamId = uint16_t(m_away->id);
            m_league->m_lGames << game;
        }
    }
    void TearDown() override
    {
        qDeleteAll(m_league->m_lGames);
        m_league->m_lGames.clear();
    }
    // A skater of the team with five games of this rating in the span.
    CPlayer* skater(CTeam* team, const char* first, const char* last, double rating)
    {
        CPlayer* p = m_world.addPlayer(team->id);
        p->Position = POSITION_CENTRE;
        for (const char* text : {first, last}) {
            auto* entry = new NameEntry;
            entry->name = QLatin1String(text);
            m_names.emplace_back(entry);
        }
        p->firstName = m_names.at(m_names.size() - 2).get();
        p->lastName = m_names.back().get();
        for (int i = 1; i < 6; ++i) {
            auto* line = new SkaterGameLine;
            line->leagueId = uint16_t(m_league->m_iId);
            line->teamId = uint16_t(team->id);
            line->competitionId = -1;
            line->gameKind = 1;
            line->sequence = uint16_t(i);
            line->gamesPlayed = 1;
            line->gameRating = rating;
            p->SkaterStatLines << line;
        }
        return p;
    }

    std::vector<std::unique_ptr<NameEntry>> m_names;
    rkv_test::LeagueWorld m_world;
    CLeague* m_league = nullptr;
    CTeam* m_home = nullptr;
    CTeam* m_away = nullptr;
};

TEST_F(PregameFormNote, JoinsEachTeamsEntriesAndTheTwoTeams)
{
    EXPECT_EQ(formNote(m_away, m_home, false), QStringLiteral("<b> Hot Players:</b> None<br>"));
    skater(m_home, "Ada", "Berg", 80.0);
    skater(m_home, "Bo", "Carr", 70.0);
    // Only the home team has hot players: no "; ".
    EXPECT_EQ(formNote(m_away, m_home, false), QStringLiteral("<b> Hot Players:</b> A. Berg (HOM), B. Carr (HOM)<br>"));
    skater(m_away, "Cy", "Dahl", 90.0);
    EXPECT_EQ(formNote(m_away, m_home, false),
              QStringLiteral("<b> Hot Players:</b> C. Dahl (AWY); A. Berg (HOM), B. Carr (HOM)<br>"));
    EXPECT_EQ(formNote(m_away, m_home, true), QStringLiteral("<b> Cold Players:</b> None<br>"));
    skater(m_away, "Di", "Eng", 40.0);
    EXPECT_EQ(formNote(m_away, m_home, true), QStringLiteral("<b> Cold Players:</b> D. Eng (AWY)<br>"));
    EXPECT_EQ(formNote(nullptr, nullptr, true), QStringLiteral("<b> Cold Players:</b> None<br>"));
}

}  // namespace
