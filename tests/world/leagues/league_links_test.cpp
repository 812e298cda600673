// The league's links and result texts: its link and header, past seasons' names, the calendar's game link from
// the manager's side, the head-to-head series, and the tournament's header link.
#include "support/managed_calendar_world.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

// Puts played games into the managed world's schedule and finds their position there, which is the
// number the result links carry.
class LeagueLinksTest : public ::testing::Test
{
protected:
    // A played regular-season game of the first league.
    Game* played(int home, int away, int homeGoals, int awayGoals, bool overtime = false)
    {
        Game* game = w.addGame(-1, home, away);
        game->m_nType = GAME_REGULAR_SEASON;
        game->m_bPlayed = true;
        game->m_nHomeGoals = uint16_t(homeGoals);
        game->m_nAwayGoals = uint16_t(awayGoals);
        // The score alone can't tell an overtime game from one decided in regulation. An event in
        // period 4 is what makes the head-to-head text count it as overtime.
        if (overtime) {
            auto* event = new GameEvent;
            event->m_nPeriod = 4;
            game->m_lEvents.append(event);
        }
        return game;
    }
    // This is the position in the schedule and not the game's id. The cast is there only because
    // the list stores non-const pointers; the game isn't changed.
    int index(const Game* game) const { return w.world.league->m_lGames.indexOf(const_cast<Game*>(game)); }

    rkv_test::ManagedCalendarWorld w;
};

// The first flag picks the abbreviation instead of the name, the second the header style, which
// also adds the season phase. The expected phase is asked from the league itself, so the test
// doesn't depend on the date of the world.
TEST_F(LeagueLinksTest, LinkAndHeaderTakeTheirStylesAndSeasonSpans)
{
    CLeague* league = w.world.league;
    league->m_sName = QStringLiteral("Northern League");
    league->m_sAbbreviation = QStringLiteral("NL");
    const QString id = QString::number(league->GetId());
    EXPECT_EQ(league->GetLink(false, false),
              QStringLiteral("<a href=league#") + id +
                  QStringLiteral(" style=\"color: #3EC6EF; font-family: Roboto; text-decoration:none;font-weight:bold\">"
                                 "Northern League</a>"));
    EXPECT_TRUE(league->GetLink(true, false).endsWith(QStringLiteral(">NL</a>")));
    EXPECT_EQ(league->GetLink(true, true),
              QStringLiteral("<a href=league#") + id +
                  QStringLiteral(" style=\"color: #FEFEF4;text-decoration:none;font-weight:bold\">NL %1</a>")
                      .arg(league->GetSeasonPhaseText()));
    struct Case
    {
        int season;
        const char* shown;
    };
    // A season is shown with the last two digits of the following year, always two of them: 1999
    // gives 1999/00. Season -1 stands for no season and leaves the bare name.
    const Case cases[] = {{-1, ">Northern League</a>"}, {2009, ">Northern League 2009/10</a>"},
                          {1999, ">Northern League 1999/00</a>"}};
    for (const Case& c : cases) {
        const QString link = league->GetSeasonHeaderLink(c.season);
        EXPECT_TRUE(link.endsWith(QLatin1String(c.shown))) << qPrintable(link);
        EXPECT_TRUE(link.contains(QStringLiteral("font-size: 30px"))) << c.season;
    }
    // Texts are returned by value: a fourth call leaves the first one's text as it was.
    const QString first = league->GetLink(false, false);
    league->GetLink(true, false);
    league->GetLink(true, true);
    league->GetLink(false, true);
    EXPECT_TRUE(first.endsWith(QStringLiteral(">Northern League</a>")));
}

// The name and abbreviation of a season are found through its row in the season table: the row's
// position is also the index into the two text lists. A season without a row, such as 2017, 0 or
// -1, falls back to today's name.
TEST_F(LeagueLinksTest, PastSeasonsNamesFollowTheArchivedRows)
{
    CLeague* league = w.world.league;
    league->m_sName = QStringLiteral("Northern League");
    league->m_sAbbreviation = QStringLiteral("NL");
    // The table, its row count and both text lists are emptied together. A row left over from the
    // fixture would shift the rows against the texts.
    league->m_vSeasonTable.clear();
    league->m_nSeasonTableRows = 0;
    league->m_lTextsA.clear();
    league->m_lTextsB.clear();
    for (int year : {2015, 2016}) {
        // The table is one flat vector, so each season must add exactly one full row and raise the
        // row count with it. Column 0 holds the year by which the row is found.
        QVector<uint16_t> row(CLeague::kSeasonTableColumns, 9999);
        row[0] = uint16_t(year);
        league->m_vSeasonTable += row;
        ++league->m_nSeasonTableRows;
    }
    // The second season has a row but no usable texts: an empty name and a "-" as abbreviation
    // both lead back to the current ones.
    league->m_lTextsA = {QStringLiteral("Old League"), QString()};
    league->m_lTextsB = {QStringLiteral("OL"), QStringLiteral("-")};
    struct Case
    {
        int season;
        const char* name;
        const char* abbreviation;
    };
    const Case cases[] = {{2015, "Old League", "OL"},        {2016, "Northern League", "NL"},
                          {2017, "Northern League", "NL"},   {0, "Northern League", "NL"},
                          {-1, "Northern League", "NL"}};
    for (const Case& c : cases) {
        EXPECT_EQ(league->GetSeasonName(c.season), QLatin1String(c.name)) << c.season;
        EXPECT_EQ(league->GetSeasonAbbreviation(c.season), QLatin1String(c.abbreviation)) << c.season;
    }
}

// The first team is the manager's. The letter and "at" or "vs" are told from its side, but the
// score has the higher number first whoever won: a 1-3 win away reads "W at ABC, 3-1", and a 0-2
// loss at home reads "L vs ABC, 2-0".
TEST_F(LeagueLinksTest, TheCalendarGameLinkSpeaksFromTheManagersSide)
{
    CTeam* own = w.world.teams[0];
    CTeam* rival = w.world.teams[1];
    rival->abbreviation = QStringLiteral("ABC");
    struct Case
    {
        int home, away, homeGoals, awayGoals;
        const char* text;
    };
    const Case cases[] = {
        {rival->GetId(), own->GetId(), 5, 2, ">L at ABC, 5-2</a>"},
        {own->GetId(), rival->GetId(), 4, 1, ">W vs ABC, 4-1</a>"},
        {rival->GetId(), own->GetId(), 1, 3, ">W at ABC, 3-1</a>"},
        {own->GetId(), rival->GetId(), 0, 2, ">L vs ABC, 2-0</a>"},
        {own->GetId(), rival->GetId(), 2, 2, ">T vs ABC, 2-2</a>"},
    };
    // Every round adds one more game to the schedule, so the expected number in the link is looked
    // up anew for each.
    for (const Case& c : cases) {
        const Game* game = played(c.home, c.away, c.homeGoals, c.awayGoals);
        const QString link = w.world.league->GetGameResultLink(index(game), nullptr);
        EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=game_result#%1 ").arg(index(game)))) << qPrintable(link);
        EXPECT_TRUE(link.endsWith(QLatin1String(c.text))) << qPrintable(link);
    }
    // A coming game opens the schedule screen, not the screen numbered like the game.
    const Game* coming = w.addGame(2, rival->GetId(), own->GetId());
    // Without a result the text names only the opponent, with a capital "At" as the manager's team
    // is the visitor.
    const QString link = w.world.league->GetGameResultLink(index(coming), nullptr);
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=page#7 "))) << qPrintable(link);
    EXPECT_TRUE(link.endsWith(QStringLiteral(">At %1</a>").arg(rival->GetAbbreviation()))) << qPrintable(link);
    // An index outside the schedule gives nothing.
    EXPECT_TRUE(w.world.league->GetGameResultLink(999, nullptr).isEmpty());
    EXPECT_TRUE(w.world.league->GetGameResultLink(-1, nullptr).isEmpty());

    // A tournament's game carries the tournament's id behind its index.
    CTournament cup;
    // The id differs from the game's index 0, so the expected link shows which number comes first:
    // index, then tournament.
    cup.m_iId = 6;
    auto* cupGame = new Game;
    cupGame->m_bPlayed = true;
    cupGame->m_nHomeTeamId = uint16_t(own->GetId());
    cupGame->m_nAwayTeamId = uint16_t(rival->GetId());
    cupGame->m_nHomeGoals = 3;
    cupGame->m_nAwayGoals = 4;
    cup.m_lGames.append(cupGame);
    // With a tournament given, the index counts in the tournament's games and not in the league's
    // schedule. The manager's team is at home and loses 3-4, shown as 4-3.
    const QString cupLink = w.world.league->GetGameResultLink(0, &cup);
    EXPECT_TRUE(cupLink.startsWith(QStringLiteral("<a href=game_result_po#0#6 "))) << qPrintable(cupLink);
    EXPECT_TRUE(cupLink.endsWith(QStringLiteral(">L vs ABC, 4-3</a>"))) << qPrintable(cupLink);
    qDeleteAll(cup.m_lGames);  // a tournament does not own its games
    cup.m_lGames.clear();
}

// The three numbers are wins, losses in regulation, and overtime losses together with ties. Team a
// wins the first two games, loses the third in overtime and ties the fourth: 2-0-2. For team b the
// overtime game is a plain win, so only the tie is left for its third number: 1-2-1.
TEST_F(LeagueLinksTest, HeadToHeadCountsWinsRegulationAndOvertimeFromBothSides)
{
    CTeam* a = w.world.teams[0];
    CTeam* b = w.world.teams[1];
    a->abbreviation = QStringLiteral("AAA");
    b->abbreviation = QStringLiteral("BBB");
    played(a->GetId(), b->GetId(), 3, 1);
    played(b->GetId(), a->GetId(), 0, 2);
    played(a->GetId(), b->GetId(), 2, 3, true);
    played(b->GetId(), a->GetId(), 1, 1);
    // If this game were counted, team a would show three wins.
    played(a->GetId(), w.world.teams[2]->GetId(), 5, 0);  // another pairing
    QString textA;
    QString textB;
    w.world.league->GetHeadToHeadTexts(a->GetId(), b->GetId(), textA, textB);
    EXPECT_EQ(textA, QStringLiteral("2-0-2 vs. BBB"));
    EXPECT_EQ(textB, QStringLiteral("1-2-1 vs. AAA"));
}

// The year at the start of the name is cut off, and a number above zero is put behind it instead,
// so 2021 gives "Winter Cup 2021". Zero and negative numbers add nothing. The link uses the same
// league# target as a league's link, with the tournament's id.
TEST(TournamentLinkText, NameWithoutYearAndTheNumberAboveZero)
{
    CTournament cup;
    cup.m_iId = 12;
    cup.m_sName = QStringLiteral("2020 Winter Cup");
    const QString plain = cup.GetLinkText(0);
    EXPECT_EQ(plain, QStringLiteral("<a href=league#12 style=\"color: #FEFEF4; font-family: Roboto; font-size: 30px; "
                                    "text-decoration:none;\">Winter Cup</a>"));
    EXPECT_TRUE(cup.GetLinkText(2021).endsWith(QStringLiteral(">Winter Cup 2021</a>")));
    EXPECT_EQ(cup.GetLinkText(-3), plain);
}

}  // namespace
