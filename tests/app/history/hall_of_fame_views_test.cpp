// The Hall of Fame and award history views without widgets: the inductee rows and career sums, the award groups'
// tables season by season, and the ballot dialogs' rules (the vote limit at every count, a player standing once).
#include "app/dialogs/hof_ballot.h"
#include "app/history/award_history.h"
#include "app/history/hof_rows.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Feeds hand-made players, season lines, awards and ballot entries to the hall of fame and award
// history functions and compares the plain rows and texts they return. The functions under test
// read global lists, so a test first fills those through the helpers and then calls the view. A
// retired player is known by his position in g_RetiredPlayerList, and the inductee, candidate and
// suggestion lists refer to him by that number. The constructor and destructor empty the shared
// lists so that one test's ids mean nothing to the next.
class HallOfFameViews : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the reset comes after the fixture world exists
    // and clears whatever building it may have left in the hall of fame.
    HallOfFameViews() { g_HallOfFame.reset(); }
    ~HallOfFameViews() override
    {
        // This body runs before the world member is destroyed. qDeleteAll frees the objects but
        // leaves their pointers in the list, so each list is also cleared before the world goes.
        g_HallOfFame.reset();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }

    // A player of the fixture moved to the retired list (his id his place there), his season lines removed.
    CPlayer* retired(int position)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, position, 5, 38);
        // Out of the active list first: the destructor deletes everyone in the retired list, and a
        // pointer left in both lists would dangle there.
        g_PlayerList.removeAll(player);
        // Read before the append below, so the first retired player gets id 0, the next 1, and
        // each id is the index at which he can be found.
        player->id = g_RetiredPlayerList.size();
        player->retired = true;
        // The lines a generated player may bring would add to the expected sums, so only lines
        // written by the test remain.
        qDeleteAll(player->SkaterSeasonLines);
        player->SkaterSeasonLines.clear();
        qDeleteAll(player->GoalieSeasonLines);
        player->GoalieSeasonLines.clear();
        g_RetiredPlayerList.append(player);
        return player;
    }

    // Appends one season of 80 games, so two regular seasons sum to 160. The defaults fit a
    // regular season line; a playoff line passes a competition key that names the tournament it
    // was played in.
    static SkaterSeasonLine* skaterLine(CPlayer* p, int year, int kind, int goals, int assists, int plusMinus,
                                        int league = 0, int competition = -1)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->gameKind = uint16_t(kind);
        line->leagueId = uint16_t(league);
        line->competitionId = competition;
        line->gamesPlayed = 80;
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        // Signed, unlike the other figures, because a plus/minus such as -5 has to survive the
        // cast.
        line->plusMinus = int16_t(plusMinus);
        p->SkaterSeasonLines.append(line);
        return line;
    }

    // Appends a regular season of 60 full games. The save percentage is not stored but follows
    // from shots and goals against: 1000 shots with 85 against are 915 saves.
    static void goalieLine(CPlayer* p, int year, int wins, int shots, int against, int shutouts)
    {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(year);
        line->gameKind = 1;
        line->gamesPlayed = 60;
        // Kept in seconds: 60 games of 3600 seconds are 216000, and two such seasons show as 7200
        // minutes.
        line->timePlayed = 60 * 3600;
        line->wins = uint16_t(wins);
        line->shotsAgainst = uint16_t(shots);
        line->goalsAgainst = uint16_t(against);
        line->shutouts = uint16_t(shutouts);
        p->GoalieSeasonLines.append(line);
    }

    // The league's list takes the award, and its order matters because a later award of the same
    // type replaces the title of an earlier one.
    static Award* award(CLeague* league, uint16_t type, const QString& name, bool enabled = true)
    {
        auto* a = new Award;
        a->m_nType = type;
        a->m_sName = name;
        a->m_sShortName = name + QStringLiteral(" short");
        a->m_bEnabled = enabled;
        league->m_lAwards.append(a);
        return a;
    }

    // Writes a winner row by hand so that it refers to the retired list; AddWinner is used in
    // these tests for active players. A row is four values in one flat list, and the row counter
    // has to rise with them.
    static void addRetiredWinner(Award* a, int season, int retiredId)
    {
        a->m_lWinners << -1 << season << retiredId << 1;
        ++a->m_iWinnerRows;
    }

    FixtureWorld world{2};
};

TEST_F(HallOfFameViews, InducteeRowsSumTheRegularSeasonAndSplitSkatersFromGoalies)
{
    CPlayer* skater = retired(3);
    skaterLine(skater, 2001, 1, 30, 40, 12);
    skaterLine(skater, 2003, 1, 20, 10, -5);
    skaterLine(skater, 2002, 5, 9, 9, 9);  // playoffs: not counted
    CPlayer* oneSeason = retired(1);
    skaterLine(oneSeason, 2010, 1, 5, 6, 1);
    CPlayer* noLines = retired(4);
    CPlayer* goalie = retired(0);
    goalieLine(goalie, 2005, 30, 1500, 120, 4);
    goalieLine(goalie, 2006, 25, 1400, 110, 3);
    ASSERT_EQ(goalie->GetBestPosition(), 0);
    // Pairs of player id and year. Four players are retired here, so their ids are 0 to 3 and 77
    // points past the list.
    g_HallOfFame.m_lInductees = {skater->id, 2015, 77, 2016, oneSeason->id, 2017, noLines->id, 2018, goalie->id, 2019};

    // Rows keep the order of the inductee list. The first skater's two regular seasons give 30 +
    // 20 goals and 40 + 10 assists, hence 100 points, and 12 - 5 = 7; the playoff line's nines
    // would show in every one of these sums.
    const QList<HofRow> skaters = hofRows(kHofSkaters);
    ASSERT_EQ(skaters.size(), 3) << "the id beyond the retired list is skipped, the goalie is not a skater";
    EXPECT_EQ(skaters.at(0).playerId, skater->id);
    EXPECT_EQ(skaters.at(0).firstYear, 2001);
    EXPECT_EQ(skaters.at(0).lastYear, 2003);
    // GP, G, A, PTS, PIM, +/-.
    EXPECT_EQ(skaters.at(0).sums.mid(0, 6), (QVector<int64_t>{160, 50, 50, 100, 0, 7}));
    EXPECT_EQ(skaters.at(1).firstYear, 2010);
    EXPECT_EQ(skaters.at(1).lastYear, 2010);
    // A player without lines keeps his row. His first year of 9999 lies after his last year of 0,
    // which no real span of seasons does.
    EXPECT_EQ(skaters.at(2).firstYear, 9999);
    EXPECT_EQ(skaters.at(2).lastYear, 0);
    // Five headers have no entry in the sums, so a new summed column needs both a header and a
    // sum.
    EXPECT_EQ(skaters.at(0).sums.size(), hofColumnHeaders(kHofSkaters).size() - 5);

    const QList<HofRow> goalies = hofRows(kHofGoalies);
    ASSERT_EQ(goalies.size(), 1);
    // GP, seconds, W, L, T/OL, ENG, SO, GA, SA.
    EXPECT_EQ(goalies.at(0).sums, (QVector<int64_t>{120, 2 * 60 * 3600, 55, 0, 0, 0, 7, 230, 2900}));
    EXPECT_EQ(goalies.at(0).minutes, QStringLiteral("7200"));
    EXPECT_EQ(goalies.at(0).sums.size(), hofColumnHeaders(kHofGoalies).size() - 5);
    EXPECT_TRUE(hofRows(2).isEmpty());
    // Compared through the header text, so moving a column without moving the default sort shows
    // up here.
    EXPECT_EQ(hofDefaultSortColumn(kHofSkaters), hofColumnHeaders(kHofSkaters).indexOf("PTS"));
    EXPECT_EQ(hofDefaultSortColumn(kHofGoalies), hofColumnHeaders(kHofGoalies).indexOf("W"));
}

TEST_F(HallOfFameViews, AwardGroupsListEverySeasonWithAWinnerAndTheLastWinnerOfEachCell)
{
    g_WorldState->current_year = 2020;
    CLeague* league = world.league;
    // Awards the league already has would change titles and descriptions, so the test starts from
    // none.
    qDeleteAll(league->m_lAwards);
    league->m_lAwards.clear();
    CPlayer* active = world.addFictionalPlayer(world.teams.at(0), 0, 3, 5, 28);
    // These 41 goals must not appear: the 2018 cell goes to the retired winner, whose own line
    // says 12.
    skaterLine(active, 2018, 1, 41, 30, 9);
    skaterLine(active, 2019, 1, 50, 20, -3);
    CPlayer* old = retired(4);
    skaterLine(old, 2018, 1, 12, 3, 4);
    Award* goals = award(league, AWARDS_TYPE_GOALS, QStringLiteral("Top Scorer"));
    goals->AddWinner(2018, active->id);
    addRetiredWinner(goals, 2018, old->id);  // the later row of the season shows
    goals->AddWinner(2019, active->id);
    goals->AddWinner(2019, 9999);            // names nobody: the earlier winner stays
    // Same type as the first award but disabled and without winners. It takes over the column's
    // title and description, while the winners of the first award still fill the cells.
    Award* second = award(league, AWARDS_TYPE_GOALS, QStringLiteral("Sniper"), false);
    Award* points = award(league, AWARDS_TYPE_POINTS, QStringLiteral("Points Leader"));
    points->AddWinner(2019, active->id);
    Award* mvp = award(league, AWARDS_TYPE_MVP, QStringLiteral("Most Valuable"));
    mvp->AddWinner(2016, active->id);  // a season of another group only
    (void)second;

    const AwardHistoryTable skaters = awardHistoryTable(league, nullptr, 0);
    ASSERT_TRUE(skaters.shown);
    ASSERT_EQ(skaters.titles.size(), 5);
    EXPECT_EQ(skaters.titles.at(0), QStringLiteral("NO AWARD")) << "the later award of the type gives the title";
    EXPECT_EQ(skaters.descriptions.at(0), QStringLiteral("(Sniper short)"));
    EXPECT_EQ(skaters.titles.at(1), QStringLiteral("Points Leader"));
    EXPECT_TRUE(skaters.titles.at(2).isEmpty()) << "no award of that type";
    // The seasons are 2016, 2018 and 2019. Nobody won anything in 2017, so it gets no row, whereas
    // 2016 gets one with empty cells here because of the award in the other group.
    ASSERT_EQ(skaters.rows.size(), 3);
    EXPECT_EQ(skaters.rows.at(0).seasonLabel, QStringLiteral("2016/17"));
    EXPECT_TRUE(skaters.rows.at(0).cells.at(0).isEmpty());
    // The link names a different page for a retired winner, since his id counts in another list
    // than an active player's and the same number can belong to both.
    const QString retiredCell = skaters.rows.at(1).cells.at(0);
    EXPECT_TRUE(retiredCell.startsWith(QStringLiteral("<a href=player_career_retired#%1 ").arg(old->id))) << retiredCell.toStdString();
    EXPECT_TRUE(retiredCell.endsWith(QStringLiteral("<br>Goals: 12<br>"))) << retiredCell.toStdString();
    const QString cell2019 = skaters.rows.at(2).cells.at(0);
    EXPECT_TRUE(cell2019.startsWith(QStringLiteral("<a href=player_career#%1 ").arg(active->id)));
    EXPECT_TRUE(cell2019.endsWith(QStringLiteral("<br>Goals: 50<br>")));
    EXPECT_TRUE(skaters.rows.at(2).cells.at(1).endsWith(QStringLiteral("<br>Points: 70<br>")));

    EXPECT_FALSE(awardHistoryTable(league, nullptr, 4).shown);
    EXPECT_FALSE(awardHistoryTable(nullptr, nullptr, 0).shown);
}

TEST_F(HallOfFameViews, GoaliesShowTheirGoalieLinesAndThePlayoffMvpTheSeasonsPlayoffs)
{
    g_WorldState->current_year = 2020;
    CLeague* league = world.league;
    qDeleteAll(league->m_lAwards);
    league->m_lAwards.clear();
    CPlayer* goalie = world.addFictionalPlayer(world.teams.at(0), 0, 0, 5, 28);
    goalie->Position = 0;
    goalieLine(goalie, 2019, 30, 1000, 85, 5);  // .915
    CPlayer* skater = world.addFictionalPlayer(world.teams.at(0), 0, 3, 5, 28);
    auto* playoffs = new CTournament;
    playoffs->m_iId = g_TournamentList.size();
    // Season lines refer to a tournament by this key, not by its id, so it must equal the
    // competition given to the skater's line below.
    playoffs->m_iKey = 77;
    playoffs->m_iType = 26;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_dateStart = QDate(2020, 4, 10);
    playoffs->m_bArchived = true;  // last season's playoffs, over: no playoffs are running
    g_TournamentList.append(playoffs);
    skaterLine(skater, 2019, 5, 6, 7, 2, 0xFFFF, 77);
    award(league, AWARDS_TYPE_BEST_GOALIE, QStringLiteral("Best Goalie"))->AddWinner(2019, goalie->id);
    // A goalie as most valuable player: his cell has to be built from goalie lines although the
    // column is not a goalie award.
    award(league, AWARDS_TYPE_MVP, QStringLiteral("Most Valuable"))->AddWinner(2019, goalie->id);
    award(league, AWARDS_TYPE_PLAYOFF_MVP, QStringLiteral("Playoff MVP"))->AddWinner(2019, skater->id);
    // A second award of the type without any winner. It must not blank the cell that the first one
    // fills.
    Award* lonely = award(league, AWARDS_TYPE_PLAYOFF_MVP, QStringLiteral("Playoff MVP"));
    (void)lonely;

    const AwardHistoryTable goalies = awardHistoryTable(league, nullptr, 1);
    ASSERT_EQ(goalies.rows.size(), 1);
    EXPECT_TRUE(goalies.rows.at(0).cells.at(0).endsWith(QStringLiteral("<br>GP: 60 SV%: .915 SO: 5<br>")))
        << goalies.rows.at(0).cells.at(0).toStdString();
    // The same goalie line as in the group before, but this group spells the labels out.
    const AwardHistoryTable misc = awardHistoryTable(league, nullptr, 2);
    ASSERT_EQ(misc.rows.size(), 1);
    EXPECT_TRUE(misc.rows.at(0).cells.at(0).endsWith(QStringLiteral("<br>GP: 60 Save Perc.: .915 Shutouts: 5<br>")))
        << misc.rows.at(0).cells.at(0).toStdString();
    // The playoffs of the 2019 season started in 2020, the year after it.
    EXPECT_TRUE(misc.rows.at(0).cells.at(1).endsWith(QStringLiteral("<br>GP: 80 Points: 13 Plus/Minus: 2<br>")))
        << "[" << misc.rows.at(0).cells.at(1).toStdString() << "]";
    // The group's description row: every column with an award of its type.
    EXPECT_EQ(misc.descriptions, (QVector<QString>{QStringLiteral("(Most Valuable short)"),
                                                   QStringLiteral("(Playoff MVP short)"), QString(), QString()}));
    // Taken out of the global list before the delete, because the fixture's destructor does not
    // look after tournaments.
    g_TournamentList.removeAll(playoffs);
    delete playoffs;
}

TEST_F(HallOfFameViews, TheVoteLimitHoldsAtEveryCountOfElectedPlayers)
{
    // Four places less those already elected. The heading uses the plural only from two upwards,
    // so 0 reads like 1.
    const struct {
        int elected;
        int allowed;
        const char* heading;
    } cases[] = {{0, 4, "Please select up to 4 players:"},
                 {2, 2, "Please select up to 2 players:"},
                 {3, 1, "Please select 1 player:"},
                 {4, 0, "Please select 0 player:"}};
    QList<CPlayer*> players;
    for (int i = 0; i < 6; ++i)
        players << retired(3);
    // A candidate is three values: id, a figure carried over from the suggestion, and the votes,
    // which start at 0.
    for (CPlayer* p : players)
        g_HallOfFame.m_lCandidates << p->id << 10 << 0;
    // Counts candidates, not values: the list holds 18 numbers for these six.
    g_HallOfFame.m_nCandidateCount = 6;
    for (const auto& c : cases) {
        g_HallOfFame.m_lElected = players.mid(0, c.elected);
        // The manager's vote round is still 0 while round 1 is being held, which means he has not
        // handed in a ballot.
        g_HallOfFame.m_nBallotRound = 1;
        g_HallOfFame.m_nManagerVoteRound = 0;
        EXPECT_EQ(hofVotesAllowed(), c.allowed);
        EXPECT_EQ(hofVoteHeading(c.allowed), QLatin1String(c.heading));
        // Every count of checked boxes: an unchecked box is free only below the limit.
        for (int checked = 0; checked <= 6; ++checked) {
            // A checked box stays enabled even at or above the limit, otherwise a choice could not
            // be taken back.
            EXPECT_TRUE(hofVoteBoxEnabled(true, checked, c.allowed));
            EXPECT_EQ(hofVoteBoxEnabled(false, checked, c.allowed), checked < c.allowed) << checked;
        }
    }
    g_HallOfFame.m_nManagerVoteRound = 1;
    EXPECT_EQ(hofVotesAllowed(), 0) << "his ballot is in";
}

TEST_F(HallOfFameViews, ANomineeStandsOnceAndTheRepliesNameTheChosen)
{
    CPlayer* a = retired(3);
    CPlayer* b = retired(3);
    CPlayer* c = retired(3);
    g_HallOfFame.m_lCandidates = {a->id, 40, 0};
    g_HallOfFame.m_nCandidateCount = 1;
    // Pairs of id and figure, unlike the candidates' triples. Only three players are retired, so
    // 555 belongs to nobody.
    g_HallOfFame.m_lSuggestions = {a->id, 40, b->id, 30, 555, 20, c->id, 10};
    g_HallOfFame.m_nSuggestionCount = 4;
    QList<int32_t> listed;
    for (const HofBallotEntry& e : hofNominationEntries())
        listed << e.playerId;
    EXPECT_EQ(listed, (QList<int32_t>{b->id, c->id})) << "a standing candidate and an id of nobody are not offered";
    EXPECT_TRUE(confirmHofNomination(-1, b->id));
    EXPECT_FALSE(confirmHofNomination(-1, c->id)) << "one nomination a year";
    // The list closes after the nomination, although the third player is still not standing.
    EXPECT_TRUE(hofNominationEntries().isEmpty());
    // The nominee goes to the end with his suggestion's figure of 30 and no votes.
    EXPECT_EQ(g_HallOfFame.m_lCandidates, (QList<int32_t>{a->id, 40, 0, b->id, 30, 0}));

    EXPECT_EQ(hofVoteReply({}), QStringLiteral("You have voted for:<br><br>None"));
    const QString reply = hofVoteReply({a->id});
    EXPECT_EQ(reply, QStringLiteral("You have voted for:<br><br><a href=player_retired#%1 style=\"color: #6FD0FC;"
                                    "text-decoration:none\">%2</a><br>")
                         .arg(a->id)
                         .arg(a->GetFullName()));
    EXPECT_TRUE(hofNominationReply(b->id).startsWith(QStringLiteral("<br><br>You have nominated <a href=player_retired#")));

    g_HallOfFame.m_nBallotRound = 1;
    // The doubled id adds one vote, not two, and the id of nobody is passed over without spoiling
    // the ballot.
    EXPECT_TRUE(confirmHofVote(-1, {b->id, b->id, 555, a->id}));
    EXPECT_EQ(g_HallOfFame.m_lCandidates, (QList<int32_t>{a->id, 40, 1, b->id, 30, 1}));
    EXPECT_FALSE(confirmHofVote(-1, {a->id})) << "a vote is counted once";
}

}  // namespace
