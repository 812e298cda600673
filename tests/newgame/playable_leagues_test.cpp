// The choice of playable leagues: which leagues get a box, which follow a switched one, and what the world
// looks like for the leagues that are not played.
#include "newgame/playable_leagues.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "support/choice_leagues.h"
#include "support/fixture_world.h"
#include "support/test_files.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixture's top league stays league 0; league 1 and the ladders' leagues are added after it.
class PlayableLeaguesTest : public ::testing::Test
{
protected:
    // The member world is built before this body runs, so world.league already exists and holds
    // place 0. The append order matters: the tests reach the first "FHL" as entry 1 and the second
    // one as the last entry but one. Nation numbers refer to the fixture's nations, and the last
    // argument decides the order on the page, which is why "CHC" with 0.5 comes out last.
    PlayableLeaguesTest()
    {
        world.league->m_sAbbreviation = QStringLiteral("NCHL");
        world.league->m_nNationIndex = 1;
        rkv_test::appendChoiceLeague("FHL", 1, 0.8);
        for (const char* a : {"PJHL", "LJL", "GLJL"})
            rkv_test::appendChoiceLeague(a, 0, 0.6);
        for (const char* a : {"SES", "SJS", "LHS", "SHU", "BIL", "RIL"})
            rkv_test::appendChoiceLeague(a, 2, 0.8);
        rkv_test::appendChoiceLeague("AHC", 1, 0.7);
        rkv_test::appendChoiceLeague("CHC", 1, 0.5);
        rkv_test::appendChoiceLeague("FHL", 1, 0.8);  // a second minor league under the locked name, with a box
        // Nation 9999 matches no nation of the fixture, so this league is listed but falls into no
        // nation group and gets no box. It has to stay the last one appended, because the tests
        // find it with last().
        rkv_test::appendChoiceLeague("NOWHERE", 9999, 0.8);
    }

    // Abbreviations of the switchable leagues that are now on. Ids below kFirstSwitchableId are
    // left out, so an "FHL" in the result can only be the second one, not the base league of that
    // name.
    static QSet<QString> playable()
    {
        QSet<QString> out;
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_bPlayable && league->m_iId >= PlayableLeagues::kFirstSwitchableId)
                out.insert(league->m_sAbbreviation);
        return out;
    }
    // The full set to subtract from: all() - playable() gives the leagues that are switched off,
    // with the base leagues missing from both sides.
    static QSet<QString> all()
    {
        QSet<QString> out;
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_iId >= PlayableLeagues::kFirstSwitchableId)
                out.insert(league->m_sAbbreviation);
        return out;
    }

    rkv_test::FixtureWorld world;  // nations 0 Canada, 1 The United States, 2 Sweden
};

TEST_F(PlayableLeaguesTest, BaseLeaguesAreFixedAndLeaguesWithoutANationGetNoBox)
{
    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    // The league without a nation counts here too; it is the grouping by nation that leaves it
    // out, not the list of shown leagues.
    ASSERT_EQ(shown.size(), g_LeagueList.size());
    EXPECT_EQ(shown.first(), world.league) << "highest level first";
    EXPECT_EQ(shown.last()->m_sAbbreviation, QStringLiteral("CHC"));

    const auto groups = PlayableLeagues::nationGroups(shown);
    QStringList nations;
    for (const auto& g : groups)
        nations << g.nation->name;
    EXPECT_EQ(nations, (QStringList{"Canada", "Sweden", "The United States"})) << "sorted without \"The \"";
    EXPECT_FALSE(PlayableLeagues::hasCheckBox(groups, 0));
    EXPECT_FALSE(PlayableLeagues::hasCheckBox(groups, 1));
    EXPECT_FALSE(PlayableLeagues::hasCheckBox(groups, g_LeagueList.last()->m_iId)) << "no nation, no box";
    // A change asked for a league without a box does nothing: the returned list of changed ids is
    // empty and the league keeps its flag.
    EXPECT_TRUE(PlayableLeagues::changePlayable(groups, 0, false).isEmpty());
    EXPECT_TRUE(world.league->m_bPlayable);

    // The box of an "FHL" cannot be clicked, but "DESELECT ALL" clears it; the base leagues keep their flags.
    const CLeague* secondAhl = g_LeagueList.at(g_LeagueList.size() - 2);
    EXPECT_TRUE(PlayableLeagues::isLocked(*secondAhl));
    // setAll goes past the lock and the lack of a box alike, so "NOWHERE" is cleared as well; only
    // the base leagues are spared. It also keeps the deselected mark in step with m_bPlayable, in
    // both directions.
    PlayableLeagues::setAll(shown, false);
    EXPECT_TRUE(playable().isEmpty());
    EXPECT_TRUE(PlayableLeagues::isDeselected(*secondAhl));
    EXPECT_TRUE(world.league->m_bPlayable && g_LeagueList.at(1)->m_bPlayable);
    PlayableLeagues::setAll(shown, true);
    EXPECT_EQ(playable(), all());
    EXPECT_FALSE(PlayableLeagues::isDeselected(*secondAhl));
}

TEST_F(PlayableLeaguesTest, SwitchingALeagueSwitchesTheLeaguesCoupledToIt)
{
    struct Case
    {
        const char* league;
        bool select;
        QStringList switched;
    };
    // The couplings are not all symmetric. The three ladder leagues go on and off together, but
    // "SES" takes "SJS" along only when switched off, and "SJS" takes "SES" along only when
    // switched on. "NOWHERE" has no box, so nothing at all changes.
    const Case cases[] = {
        {"LJL", false, {"LJL", "PJHL", "GLJL"}},
        {"GLJL", true, {"GLJL", "PJHL", "LJL"}},
        {"PJHL", true, {"PJHL", "LJL", "GLJL"}},
        {"SES", false, {"SES", "SJS"}},
        {"SJS", true, {"SJS", "SES"}},
        {"SES", true, {"SES"}},
        {"SJS", false, {"SJS"}},
        {"LHS", true, {"LHS"}},
        {"AHC", false, {"AHC"}},
        {"NOWHERE", false, {}},
    };
    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    const auto groups = PlayableLeagues::nationGroups(shown);
    for (const Case& c : cases) {
        // Each case starts from the opposite state, so whatever differs afterwards was switched by
        // this one call. For "SJS" on, everything is off first, and then exactly "SJS" and "SES"
        // are on.
        PlayableLeagues::setAll(shown, !c.select);
        int32_t id = -1;
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_sAbbreviation == QLatin1String(c.league))
                id = league->m_iId;
        PlayableLeagues::changePlayable(groups, id, c.select);
        const QSet<QString> expected = QSet<QString>(c.switched.begin(), c.switched.end());
        // After switching on, the changed leagues are those now playable; after switching off,
        // they are those missing from the playable set.
        const QSet<QString> changed = c.select ? playable() : all() - playable();
        EXPECT_EQ(changed, expected) << c.league << (c.select ? " on" : " off");
        // The deselected mark must be the exact opposite of m_bPlayable for followers and
        // untouched leagues too, not just for the league that was clicked.
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_iId >= PlayableLeagues::kFirstSwitchableId) {
                EXPECT_EQ(PlayableLeagues::isDeselected(*league), !league->m_bPlayable) << c.league;
            }
    }
}

TEST_F(PlayableLeaguesTest, AWorldSuppliesItsOwnCouplingsAndTheBaseLeaguesNeverFollow)
{
    // A table of this world's own: the standard abbreviations mean nothing in it.
    PlayableLeagues::Couplings own;
    own.locked = QStringList{QStringLiteral("SES")};
    own.together = {{QStringLiteral("SHU"), QStringLiteral("LHS")}};
    // A row holds the direction it fires on (false is switching off), the leagues that set it off,
    // and the leagues that follow. Two rows here start from "SHU" to show that the first matching
    // row is the one applied.
    own.rows = {{false, {QStringLiteral("AHC")}, {QStringLiteral("RIL"), QStringLiteral("NCHL"), QStringLiteral("FHL")}},
                {false, {QStringLiteral("SHU")}, {QStringLiteral("RIL")}},
                {false, {QStringLiteral("SHU")}, {QStringLiteral("BIL")}}};

    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    const auto groups = PlayableLeagues::nationGroups(shown);
    EXPECT_TRUE(PlayableLeagues::isLocked(*world.league));
    EXPECT_FALSE(PlayableLeagues::isLocked(*world.league, own));
    // Returns the first match, so "FHL" would give the base league 1. The test therefore asks only
    // for abbreviations that occur once.
    auto idOf = [](const char* abbreviation) {
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_sAbbreviation == QLatin1String(abbreviation))
                return league->m_iId;
        return -1;
    };
    EXPECT_TRUE(PlayableLeagues::isLocked(*CLeague::get(idOf("SES")), own));

    // "SHU" goes off and its group takes "LHS" along; then the first row for "SHU" adds "RIL". The
    // second row, which names "BIL", is not reached.
    PlayableLeagues::changePlayable(groups, idOf("SHU"), false, own);
    EXPECT_EQ(all() - playable(), (QSet<QString>{"SHU", "LHS", "RIL"})) << "its group, then its first row; no BIL";

    // "NCHL" (league 0) and the first "FHL" (league 1) are base leagues: only the second "FHL", which has a box,
    // follows the row.
    PlayableLeagues::setAll(shown, true);
    const QList<int32_t> changed = PlayableLeagues::changePlayable(groups, idOf("AHC"), false, own);
    EXPECT_TRUE(world.league->m_bPlayable && g_LeagueList.at(1)->m_bPlayable);
    EXPECT_FALSE(changed.contains(0) || changed.contains(1));
    // The "FHL" in this set is the one with a box, since the base league of that name is in
    // neither all() nor playable().
    EXPECT_EQ(all() - playable(), (QSet<QString>{"AHC", "RIL", "FHL"}));
}

// Sets up one played and one dropped league next to the fixture's own, runs prepare() once, and
// then checks each kind of data it touches: tournaments, games, events, relations, rosters and
// progress steps.
TEST_F(PlayableLeaguesTest, LeaguesLeftOutLoseTheirGamesRostersAndTournaments)
{
    // Only the fixture's own clubs: the ladder leagues above are dropped for this test.
    while (g_LeagueList.size() > 1)
        delete g_LeagueList.takeLast();
    CLeague* played = world.addLeague(4);
    CLeague* dropped = world.addLeague(4);
    dropped->m_iLeagueType = LEAGUE_SENIOR;
    world.generateRosters();
    for (CLeague* league : qAsConst(g_LeagueList)) {
        league->m_bPlayable = true;
        league->m_bActive = true;
        // One entry for each of the three leagues now in the list, all starting at 0, so a
        // relation that differs later was set by prepare().
        league->m_lLeagueRelations = {0, 0, 0};
    }
    // Gives the dropped league a game, so that the count of 0 after prepare() shows a removal.
    dropped->AddEmptyGame();
    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    dropped->m_bPlayable = false;
    PlayableLeagues::setDeselected(*dropped, true);

    // The id is the list's size before the append, so with an empty list at the start it equals
    // the tournament's position. The links below rely on that and point forward: 3 is
    // droppedTarget and 4 is playedTarget, so the order of the five calls must not change.
    auto tournament = [](int32_t leagueId, int32_t linked) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iLeagueId = leagueId;
        t->m_iLinkedTournamentId = linked;
        g_TournamentList.append(t);
        return t;
    };
    CTournament* ofDropped = tournament(dropped->m_iId, -1);
    CTournament* linkedAcross = tournament(0, 3);
    CTournament* linkedWithin = tournament(0, 4);
    CTournament* droppedTarget = tournament(dropped->m_iId, -1);
    CTournament* playedTarget = tournament(played->m_iId, -1);

    DATABASE db(QStringLiteral("Leagues.lg"));
    // The two events differ only in their league, so only that can decide which one is marked
    // done.
    db.AddLeagueEvent(QDate(2020, 9, 1), 2, dropped->m_iId, "", 0);
    db.AddLeagueEvent(QDate(2020, 9, 1), 2, played->m_iId, "", 0);

    RecordingProgressSink progress;
    PlayableLeagues::prepare(shown, &db, progress);

    EXPECT_TRUE(ofDropped->m_bNotHeld);
    // linkedAcross belongs to league 0, which is played, yet it is not held because its link leads
    // to a tournament of the dropped league. Its link is also cut to -1.
    EXPECT_TRUE(linkedAcross->m_bNotHeld && droppedTarget->m_bNotHeld);
    EXPECT_EQ(linkedAcross->m_iLinkedTournamentId, -1);
    EXPECT_FALSE(linkedWithin->m_bNotHeld);
    EXPECT_EQ(linkedWithin->m_iLinkedTournamentId, 4);
    EXPECT_FALSE(playedTarget->m_bNotHeld);
    EXPECT_EQ(dropped->GetGameCount(), 0);
    // Events of a dropped league are marked done and stay in the list; the size is asserted first
    // because the next lines index into it.
    ASSERT_EQ(db.m_lLeagueEvents.size(), 2);
    EXPECT_TRUE(db.m_lLeagueEvents.at(0)->done);
    EXPECT_FALSE(db.m_lLeagueEvents.at(1)->done);
    for (const CLeague* league : {world.league, played})
        EXPECT_EQ(league->GetLeagueRelation(dropped->m_iId), RELATION_SIGNING_WINDOW);
    EXPECT_EQ(dropped->GetLeagueRelation(played->m_iId), 0) << "only playable leagues get the window";
    // The equality checks both directions at once: the dropped league's clubs must have empty
    // rosters, and every other club must still have the players it was given.
    for (const CTeam* team : qAsConst(g_TeamList))
        EXPECT_EQ(team->franchiseRoster.isEmpty(), team->GetLeagueId() == dropped->m_iId) << qPrintable(team->name);

    EXPECT_EQ(progress.opened, std::vector<int>{5});
    std::vector<int> steps;
    for (const auto& s : progress.steps) {
        steps.push_back(s.step);
        EXPECT_EQ(s.text, QStringLiteral("Processing"));
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    // The tournaments were made with new and handed to the global list, so the test deletes them
    // and clears the list to leave no dangling pointers for later tests.
    qDeleteAll(g_TournamentList);
    g_TournamentList.clear();
}

}  // namespace

// A world's couplings file: each good form read into the table, each damaged line refused with its number and
// the table left as it was.
TEST(PlayableLeaguesFile, RulesAreReadAndDamagedLinesRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(PlayableLeagues::kCouplingsFileName));
    // Covers what the reader must tolerate: a comment, an empty line and a blank after a comma. A
    // bar separates several leagues on one side of a row.
    ASSERT_TRUE(rkv_test::writeTestFile(path, "# comment\n\nlocked,TOP, FARM\ntogether,A,B,C\non,J1|J2,S\noff,S,J1|J2\n"));
    PlayableLeagues::Couplings table;
    QString error;
    ASSERT_TRUE(PlayableLeagues::readCouplings(path, table, error)) << error.toStdString();
    EXPECT_EQ(table.locked, QStringList({"TOP", "FARM"}));
    ASSERT_EQ(table.together.size(), 1);
    EXPECT_EQ(table.together.first(), QStringList({"A", "B", "C"}));
    // One league of "J1|J2" is enough to set off the row. The answer lists only the followers, not
    // the league asked about, and an "off" row says nothing about switching on.
    EXPECT_EQ(PlayableLeagues::coupledAbbreviations("J2", true, table), QStringList({"S"}));
    EXPECT_EQ(PlayableLeagues::coupledAbbreviations("S", false, table), QStringList({"J1", "J2"}));
    EXPECT_EQ(PlayableLeagues::coupledAbbreviations("S", true, table), QStringList());

    const struct
    {
        const char* text;
        const char* reason;
    } damaged[] = {
        {"together,A\n", "line 1: a group needs two leagues or more"},
        {"# ok\nlocked,A,,B\n", "line 2: an empty abbreviation"},
        {"on,A\n", "line 1: a row needs"},
        {"on,A||B,C\n", "line 1: a row needs"},
        {"off,A,B,C\n", "line 1: a row needs"},
        {"sideways,A,B\n", "line 1: \"sideways\" is not a kind of rule"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(rkv_test::writeTestFile(path, c.text));
        // Starts from the filled table, so a refused read that had already changed the locked
        // names would show in the comparison below.
        PlayableLeagues::Couplings kept = table;
        // Cleared so that a message left from the previous case cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(PlayableLeagues::readCouplings(path, kept, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(kept.locked, table.locked);
    }
}

// A world folder without the file takes the standard table; one with a damaged file does too, and says so.
TEST(PlayableLeaguesFile, AWorldWithoutItsOwnTableTakesTheStandardOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlayableLeagues::Couplings table;
    QString error;
    // A missing file is a normal case and returns true with the standard table.
    EXPECT_TRUE(PlayableLeagues::worldCouplings(dir.path(), table, error));
    EXPECT_EQ(table.locked, PlayableLeagues::defaultCouplings().locked);

    ASSERT_TRUE(rkv_test::writeTestFile(dir.filePath(QLatin1String(PlayableLeagues::kCouplingsFileName)),
                                        "together,ONLY\n"));
    // False here reports the damaged file, but the table is still filled and usable, so a caller
    // can show the error and carry on with the standard couplings.
    EXPECT_FALSE(PlayableLeagues::worldCouplings(dir.path(), table, error));
    EXPECT_EQ(table.locked, PlayableLeagues::defaultCouplings().locked);
    EXPECT_TRUE(error.contains(QLatin1String("line 1"))) << error.toStdString();
}
