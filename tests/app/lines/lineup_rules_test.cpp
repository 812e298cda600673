// The lines editors' shared rules: the game length the ice-time boxes share, the goalie-pull steps, who may edit,
// the goalie-start ranges, the unit titles and the "Replace With..." list.
#include "app/lines/lineup_rules.h"

#include "engine/sim.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "support/sim_game_world.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>

// A game has three periods, so a length of 15 gives 45. A zero length and missing rules both fall
// back to 60, so neither yields a game of no length.
TEST(IceTimeRebalancing, TheGameLengthComesFromThePeriodLength)
{
    LeagueRules rules;
    rules.PeriodLength = 15;
    EXPECT_EQ(lineupGameLength(&rules), 45);
    rules.PeriodLength = 0;
    EXPECT_EQ(lineupGameLength(&rules), 60);
    EXPECT_EQ(lineupGameLength(nullptr), 60);
}

// The flag selects one of two sets of steps: position 4 is 30 seconds in one and 60 in the other.
// The same position therefore means nothing without its flag.
TEST(GlobalTactics, PullTimesAndTheirSteps)
{
    EXPECT_EQ(pullGoalieSeconds(4, false), 30);
    EXPECT_EQ(pullGoalieSeconds(4, true), 60);
    EXPECT_EQ(pullGoalieSeconds(0, true), 150);
    // Going to seconds and back must return the position for all five steps of both sets. That
    // also proves the steps within a set differ, since two equal ones could not both be found
    // again.
    for (int position = 0; position < 5; ++position)
        for (const bool two : {false, true})
            EXPECT_EQ(pullGoaliePosition(pullGoalieSeconds(position, two), two), position);
    // A time that is no step gives -1. The 150 is a step of the other set only, so the search must
    // not mix the two.
    EXPECT_EQ(pullGoaliePosition(100, false), -1);
    EXPECT_EQ(pullGoaliePosition(150, false), -1);
}

TEST(LineupEditability, TheCoachingGeneralManagerAndTheNationalCoachEdit)
{
    // Club and national team get different ids, so a comparison with the wrong field of the
    // manager cannot pass by chance.
    CTeam club;
    club.id = 4;
    club.teamType = TEAM_TYPE_CLUB;
    CTeam national;
    national.id = 2;
    national.teamType = TEAM_TYPE_NATIONAL;
    CPersonal manager;
    manager.teamId = 4;
    manager.nationalTeamId = 2;
    manager.job = JOB_GM_HEAD_COACH;
    EXPECT_TRUE(lineupEditable(&club, &manager));
    EXPECT_TRUE(lineupEditable(&national, &manager));
    // Losing the coaching part of the job closes the club's lines but not the national team's,
    // which depend on the team id alone.
    manager.job = JOB_GENERAL_MANAGER;
    EXPECT_FALSE(lineupEditable(&club, &manager));
    EXPECT_TRUE(lineupEditable(&national, &manager));
    // The coaching job is restored before the club is changed, so the refusal below can come only
    // from the id, 5 against 4.
    manager.job = JOB_GM_HEAD_COACH;
    manager.teamId = 5;
    EXPECT_FALSE(lineupEditable(&club, &manager));
    EXPECT_FALSE(lineupEditable(&club, nullptr));
    EXPECT_FALSE(lineupEditable(nullptr, &manager));
    // Both the id and the job fit again here, which leaves the team type as the sole reason for
    // the refusal.
    club.teamType = TEAM_TYPE_ALL_STAR;
    manager.teamId = 4;
    EXPECT_FALSE(lineupEditable(&club, &manager));
}

TEST(GoalieStarts, TheErasNarrowTheBackupFrequencyAndThePlayoffWeight)
{
    struct Case {
        bool historical;
        int year;
        int frequencyMin, frequencyMax, playoffsMin, playoffsMax;
    };
    // The years bracket the changes of era, most tightly between 1964 and 1965, where the
    // frequency goes from 0-2 to 1-4. Without the historical flag the year has no effect: 1930
    // then gets the same ranges as 2026.
    const Case cases[] = {{true, 1930, 0, 0, 3, 4}, {true, 1939, 0, 1, 2, 4}, {true, 1950, 0, 1, 2, 4},
                          {true, 1957, 0, 2, 1, 4}, {true, 1964, 0, 2, 1, 4}, {true, 1965, 1, 4, 0, 4},
                          {false, 1930, 1, 4, 0, 4}, {false, 2026, 1, 4, 0, 4}};
    for (const Case& c : cases) {
        const GoalieStartRanges r = goalieStartRanges(c.historical, c.year);
        EXPECT_EQ(r.frequencyMin, c.frequencyMin) << c.year;
        EXPECT_EQ(r.frequencyMax, c.frequencyMax) << c.year;
        EXPECT_EQ(r.playoffsMin, c.playoffsMin) << c.year;
        EXPECT_EQ(r.playoffsMax, c.playoffsMax) << c.year;
        // Both results come back through references. They start at -1, a value outside every
        // range, so a call that left them unset would show.
        int low = -1;
        int high = -1;
        goalieStartRange(r, 0, low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 4);
        // Box 5 takes the backup frequency and box 6 the playoff weight of the era, while box 0
        // above keeps 0 to 4 in every era.
        goalieStartRange(r, 5, low, high);
        EXPECT_EQ(low, c.frequencyMin);
        goalieStartRange(r, 6, low, high);
        EXPECT_EQ(low, c.playoffsMin);
    }
    // The position in this list is the box number passed to goalieStartRange, so reordering the
    // names would attach the era limits to the wrong boxes.
    EXPECT_EQ(goalieStartBoxNames().size(), 7);
    EXPECT_EQ(goalieStartBoxNames().at(5), QStringLiteral("StartFrequncy"));
}

TEST(UnitTitles, TacticsAndFiguresInBrackets)
{
    CTactic a;
    a.name = QStringLiteral("Alpha");
    CTactic b;
    b.name = QStringLiteral("Bravo");
    CTactic p;
    p.name = QStringLiteral("Press");
    // The struct holds pointers to the tactics, so the objects they point at have to live as long
    // as titles are made from it. With none set the title is the bare caption.
    UnitTitleTactics t;
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_EVEN_STRENGTH, t), QStringLiteral("EVEN STRENGTH"));
    t.defence = &b;
    // A defensive tactic alone is not enough for the even-strength titles.
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_EVEN_STRENGTH, t), QStringLiteral("EVEN STRENGTH"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_4_ON_4, t), QStringLiteral("4 ON 4"));
    t.offence = &a;
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_EVEN_STRENGTH, t), QStringLiteral("EVEN STRENGTH (Alpha / Bravo)"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_3_ON_3, t), QStringLiteral("3 ON 3 (Alpha / Bravo)"));
    // Offence and defence are both set by now, but a power play title looks only at its own tactic
    // and stays bare until that is given.
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PP_5_ON_3, t), QStringLiteral("POWER PLAY 5 ON 3"));
    t.powerPlay = &p;
    t.penaltyKill = &b;
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PP_4_ON_3, t), QStringLiteral("POWER PLAY 4 ON 3 (Press)"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PK_3_ON_4, t), QStringLiteral("PENALTY KILL 3 ON 4 (Bravo)"));
    // In a game the figures follow each tactic; a negative one keeps its minus sign; 4 on 4 carries none.
    t.withFigures = true;
    t.offenceFigure = 12;
    t.defenceFigure = -3;
    t.powerPlayFigure = 7;
    t.penaltyKillFigure = -11;
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_EVEN_STRENGTH, t), QStringLiteral("EVEN STRENGTH (Alpha [12] / Bravo [-3])"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PP_5_ON_4, t), QStringLiteral("POWER PLAY 5 ON 4 (Press [7])"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PK_4_ON_5, t), QStringLiteral("PENALTY KILL 4 ON 5 (Bravo [-11])"));
    // The figures are switched on and both tactics have one, yet this title must not show them.
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_4_ON_4, t), QStringLiteral("4 ON 4 (Alpha / Bravo)"));
    // The count is one past the last box, and such a number gives an empty title, not a caption.
    EXPECT_TRUE(lineupUnitTitle(LINEUP_UNIT_BOX_COUNT, t).isEmpty());
    // A tactic without a name shows no brackets.
    CTactic unnamed;
    t.powerPlay = &unnamed;
    // The offence still points at Alpha, so the bare title shows that an even-strength bracket
    // needs a name on both sides; one nameless tactic removes the whole bracket.
    t.defence = &unnamed;
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_PP_5_ON_4, t), QStringLiteral("POWER PLAY 5 ON 4"));
    EXPECT_EQ(lineupUnitTitle(UNIT_BOX_EVEN_STRENGTH, t), QStringLiteral("EVEN STRENGTH"));
}

TEST(ReplaceWithList, DressedPlayersOfTheClubGoaliesFirstThenByPositionAndName)
{
    rkv_test::SimGameWorld games;
    CTeam* team = games.world.teams.at(0);
    QList<CPlayer*> dressed;
    CPlayer* undressed = nullptr;
    // Every player of the club dressed but the last one.
    CPlayer* last = nullptr;
    // The players come from the global list that the fixture fills. qAsConst keeps the loop from
    // detaching, that is copying, the shared Qt list.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->teamId == team->id) {
            player->Dressed = true;
            last = player;
        }
    ASSERT_NE(last, nullptr);
    last->Dressed = false;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->teamId == team->id) {
            // These are the expected candidates: dressed and with roster status 0. A dressed
            // player with another status goes into neither group, so the size comparison below
            // fails if the list lets him in.
            if (player->Dressed && player->RosterStatus == 0)
                dressed.append(player);
            else if (!player->Dressed)
                undressed = player;
        }
    ASSERT_GE(dressed.size(), 2);
    CPlayer* selected = dressed.at(3);
    const QList<CPlayer*> list = replaceWithCandidates(selected, team, false);
    EXPECT_EQ(list.size(), dressed.size());
    // The selected player is part of his own list; whoever uses it has to cope with a player being
    // replaced by himself.
    EXPECT_TRUE(list.contains(selected));
    EXPECT_EQ(list.first()->Position, POSITION_GOALIE);
    for (int i = 0; i + 1 < list.size(); ++i) {
        const CPlayer* a = list.at(i);
        const CPlayer* b = list.at(i + 1);
        // Positions must not fall from one entry to the next, and names are compared only within a
        // position. QString::compare is case-sensitive here, so the list has to be sorted the same
        // way. Equal names are allowed.
        ASSERT_LE(a->Position, b->Position);
        if (a->Position == b->Position) {
            EXPECT_LE(QString::compare(a->GetLastName(), b->GetLastName()), 0);
        }
    }
    EXPECT_EQ(replaceWithEntryText(*selected), QStringLiteral("%1 %2 %3").arg(selected->GetJerseyNumberText(),
                                                                            selected->GetPositionShort(false),
                                                                            selected->GetLastName()));
    // A scratched player, or one of another club, gets no list.
    ASSERT_NE(undressed, nullptr);
    EXPECT_TRUE(replaceWithCandidates(undressed, team, false).isEmpty());
    EXPECT_FALSE(list.contains(undressed));
    // The selected player is dressed, so only the mismatch between his club and the team passed in
    // can empty this list.
    EXPECT_TRUE(replaceWithCandidates(selected, games.world.teams.at(1), false).isEmpty());
    EXPECT_TRUE(replaceWithCandidates(nullptr, team, false).isEmpty());
}

// A player who left the game injured or ejected is never put on again, so he is no choice once the game has begun;
// before it begins his flag tells only how his last game ended, and the list and the dressed table keep him.
TEST(ReplaceWithList, APlayerOutOfTheGameIsLeftOutOnceTheGameHasBegun)
{
    rkv_test::SimGameWorld games;
    CTeam* team = games.world.teams.at(0);
    QList<CPlayer*> dressed;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->teamId == team->id && player->RosterStatus == 0) {
            player->Dressed = true;
            dressed.append(player);
        }
    ASSERT_GE(dressed.size(), 3);
    CPlayer* selected = dressed.at(0);
    CPlayer* out = dressed.at(2);
    // The flag is set on a player other than the selected one, so the effect on a candidate is
    // seen apart from the effect on the man being replaced.
    out->outOfGame = true;
    struct Case {
        bool pregame;
        bool listed;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.pregame ? "before the game" : "during the game");
        const QList<CPlayer*> list = replaceWithCandidates(selected, team, c.pregame);
        EXPECT_EQ(list.contains(out), c.listed);
        // Exactly one player may be missing during the game. With 20 dressed players the list
        // would hold 19 then and all 20 before it, so dropping anyone else is caught as well.
        EXPECT_EQ(list.size(), dressed.size() - (c.listed ? 0 : 1));
        // The dressed table is built by another function but has to follow the same rule,
        // otherwise the table and the list would disagree about who is available.
        EXPECT_EQ(lineupTablePlayers(team, true, c.pregame).contains(out), c.listed);
    }
    // He may still be the one replaced: his places go to a player in the game.
    EXPECT_TRUE(replaceWithCandidates(out, team, false).contains(selected));
    // The pre-game roster editor lists the whole roster whatever the flag.
    EXPECT_TRUE(lineupTablePlayers(team, false, true).contains(out));
    // Only EXPECT checks follow the line that set the flag, so a failed one does not end the test
    // before this reset.
    out->outOfGame = false;
}
