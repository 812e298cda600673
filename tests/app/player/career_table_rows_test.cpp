// The profile's career table: the rows of every game type and column set (one club a season, a trade within one
// league, two leagues in one season, the playoffs by competition, a goalie, a retired player, no lines), the cells'
// links and marks, and the figures that have nothing to divide by.
#include "app/player/career_table_rows.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

// Readable failures: the texts themselves rather than their bytes.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Lines with this league id carry no league of their own. Their league text comes from the
// tournament named by competitionId: in the playoff cases, tournaments of league 0 and 1 give a
// plain "NC" and "SL" without a link.
constexpr uint16_t kTournamentLeague = 9999;

// A link cell reads "[scheme#key]text", any other cell its value.
QString cellText(const ProfileTableCell& cell)
{
    // An empty link marks a plain cell, whose variant is turned into text, so the number 78 and
    // the text "78" read alike here. The types are checked separately in the test of the Basic
    // cells.
    if (cell.link.isEmpty())
        return cell.value.toString();
    // The pattern is anchored at both ends and spells out the whole style, so any change in the
    // markup stops it from matching. The first group takes the target up to the next blank, the
    // second the shown text.
    static const QRegularExpression form(QStringLiteral("^<a href=(\\S+) style=\"color: #3EC6EF;text-decoration:none;"
                                                        "font-weight:bold\">(.*)</a>$"));
    const QRegularExpressionMatch match = form.match(cell.link);
    // A link to Team#0_2018 around "Port Aldane Herons" becomes "[Team#0_2018]Port Aldane Herons".
    // A link of another form comes back whole behind a "?", so the comparison fails and prints the
    // markup that was found.
    return match.hasMatch() ? QStringLiteral("[%1]%2").arg(match.captured(1), match.captured(2))
                            : QStringLiteral("?") + cell.link;
}

// The chosen columns of every row joined by "|"; the separator row is "-".
QStringList rowTexts(const CareerTable& table, const QList<int>& columns)
{
    QStringList texts;
    for (const CareerTableRow& row : table.rows) {
        // The separator is recognised by its kind before any cell is read, so its text does not
        // depend on the cells it holds.
        if (row.kind == CareerTableRow::Separator) {
            texts.append(QStringLiteral("-"));
            continue;
        }
        QStringList cells;
        // A column beyond the row's cells gives "?" instead of an out-of-range access. A row that
        // is too short thus shows up as a text difference and does not end the test run.
        for (int c : columns)
            cells.append(c < row.cells.size() ? cellText(row.cells.at(c)) : QStringLiteral("?"));
        texts.append(cells.join(QLatin1Char('|')));
    }
    return texts;
}

// Each test gets a new world with two leagues, one skater and one goalie, both without season
// lines. The helpers append lines to these two players and put tournaments and extra teams into
// the global lists that careerTable looks them up in. Whatever goes into a global list is also
// kept in a list of the fixture, from which TearDown takes it out again.
class CareerTableTest : public ::testing::Test
{
public:  // the cases' set-up functions build through it
    void SetUp() override
    {
        // The clubs of this league follow the four of the first one, so index 4 is its first club.
        // Its id is 1, which the lines of the cases use as their league.
        second = world.addLeague(2);
        world.league->m_sName = QStringLiteral("Northern Circuit");
        world.league->m_sAbbreviation = QStringLiteral("NC");
        second->m_sName = QStringLiteral("Southern Loop");
        second->m_sAbbreviation = QStringLiteral("SL");
        name(0, "Port Aldane", "Herons");
        name(1, "Kestrel Bay", "Lynx");
        name(2, "Greywater", "Otters");
        name(4, "Varnsholm", "Wolves");
        skater = world.addFictionalPlayer(world.teams.at(0), 0, POSITION_CENTRE, 5, 25);
        goalie = world.addFictionalPlayer(world.teams.at(0), 0, POSITION_GOALIE, 5, 25);
        for (CPlayer* p : {skater, goalie}) {
            // A birthday on 10 January lies between the autumn and February of a season, so the
            // two ways of counting ages differ: for 2018/19 he is 23 in one column set and 24 in
            // the other.
            p->birthDate = QDate(1995, 1, 10);
            // The lists hold plain pointers, so the lines are deleted before the list is emptied;
            // clear() alone would leak them. The expected rows count on there being no lines but
            // those a test adds.
            qDeleteAll(p->SkaterSeasonLines);
            p->SkaterSeasonLines.clear();
            qDeleteAll(p->GoalieSeasonLines);
            p->GoalieSeasonLines.clear();
        }
    }
    // The objects leave the global lists before they are deleted, so no global list is left with a
    // dangling pointer. Only the fixture's own entries are removed. The fixture's lists keep their
    // stale pointers, so whoever calls this by hand must empty them before it runs again.
    void TearDown() override
    {
        for (CTournament* t : qAsConst(tournaments))
            g_TournamentList.removeOne(t);
        qDeleteAll(tournaments);
        for (CTeam* t : qAsConst(nationals))
            g_NationalTeamList.removeOne(t);
        for (CTeam* t : qAsConst(allStars))
            g_AllStarTeamList.removeOne(t);
        qDeleteAll(nationals);
        qDeleteAll(allStars);
    }

    void name(int club, const char* town, const char* nickname)
    {
        world.teams.at(club)->name = QString::fromLatin1(town);
        world.teams.at(club)->nickname = QString::fromLatin1(nickname);
        // With the flag off the town comes first, as in "Port Aldane Herons", which is the order
        // all expected team texts rely on.
        world.teams.at(club)->nicknameFirst = false;
    }

    // A skater line, appended in the order the test gives them.
    SkaterSeasonLine* line(int year, int team, int league, int kind, int stint, int games, int goals = 0,
                           int assists = 0)
    {
        auto* l = new SkaterSeasonLine;
        l->year = uint16_t(year);
        l->teamId = uint16_t(team);
        l->leagueId = uint16_t(league);
        l->gameKind = uint16_t(kind);
        l->sequence = uint16_t(stint);
        // The value for no tournament has to be -1, because 0 is the id of the first tournament in
        // the list.
        l->competitionId = -1;
        l->gamesPlayed = uint16_t(games);
        l->goals = uint16_t(goals);
        l->assists = uint16_t(assists);
        // The rating is stored as a sum over the games, and the table divides it by the games
        // played: 10 games give 55.0, shown from a mean of 5.5.
        l->gameRating = games * 5.5;
        // The line now belongs to the player's list, which the tests empty with qDeleteAll. The
        // returned pointer stays valid while more lines are appended, since the list stores
        // pointers, so a test can set further fields on it.
        skater->SkaterSeasonLines.append(l);
        return l;
    }
    // Time is given in seconds, as the line stores it: 180000 stands for 3000 minutes. The rating
    // is again a sum, here 6.0 for each game, so a goalie's mean rating is 6 in every row with
    // games.
    GoalieSeasonLine* goalieLine(int year, int team, int league, int kind, int stint, int games, int seconds,
                                 int against, int shots)
    {
        auto* l = new GoalieSeasonLine;
        l->year = uint16_t(year);
        l->teamId = uint16_t(team);
        l->leagueId = uint16_t(league);
        l->gameKind = uint16_t(kind);
        l->sequence = uint16_t(stint);
        l->competitionId = -1;
        l->gamesPlayed = uint16_t(games);
        l->timePlayed = seconds;
        l->goalsAgainst = uint16_t(against);
        l->shotsAgainst = uint16_t(shots);
        l->gameRating = games * 6.0;
        goalie->GoalieSeasonLines.append(l);
        return l;
    }
    CTournament* tournament(int key, const QString& title, int leagueId)
    {
        auto* t = new CTournament;
        // The id is the position the tournament is about to take, so it must be read before the
        // append. The key is separate from it: two editions with the same key are added up in one
        // total.
        t->m_iId = g_TournamentList.size();
        t->m_iKey = key;
        t->m_iLeagueId = leagueId;
        t->m_sName = title;
        g_TournamentList.append(t);
        tournaments.append(t);
        return t;
    }
    CTeam* extraTeam(QList<CTeam*>& list, QList<CTeam*>& mine, int type, const char* title, int leagueId)
    {
        auto* team = new CTeam;
        // National and all-star teams are numbered by their place in their own list, so such an id
        // can equal that of an ordinary club. The game kind of the line decides which list is
        // searched: 10 for the national teams, 2 for the all-star teams.
        team->id = list.size();
        team->teamType = uint16_t(type);
        team->name = QString::fromLatin1(title);
        team->leagueId = leagueId;
        list.append(team);
        mine.append(team);
        return team;
    }

    rkv_test::FixtureWorld world{4};
    CLeague* second = nullptr;
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;
    QList<CTournament*> tournaments;
    QList<CTeam*> nationals;
    QList<CTeam*> allStars;
};

// Columns YEAR, TEAM, LEAGUE and the first figure (GP in "Basic" and the goalie set).
const QList<int> kKeyColumns = {0, 2, 3, 4};

// One row of the table test: setUp adds the lines and returns the player to read, split is the
// game kind whose lines count, and view picks the column set. The expected texts hold the four key
// columns only.
struct CareerCase
{
    const char* name;
    std::function<CPlayer*(CareerTableTest&)> setUp;  // the player whose table is read
    int split;
    int view;
    QStringList expected;
};

}  // namespace

// All cases run one after another on the same fixture. The checks are EXPECTs, so one failing case
// does not hide the ones behind it.
TEST_F(CareerTableTest, EveryCaseGivesItsRows)
{
    const QList<CareerCase> cases = {
        {"one club a season",
         [](CareerTableTest& t) {
             // Different clubs in different seasons need no season total. The league total and the
             // career total are both 78 + 80 = 158.
             t.line(2018, 0, 0, 1, 0, 78, 19, 27);
             t.line(2019, 1, 0, 1, 0, 80, 24, 31);
             return t.skater;
         },
         1, 0,
         {"2018/19|[Team#0_2018]Port Aldane Herons|[League#0_2018]NC|78",
          "2019/20|[Team#1_2019]Kestrel Bay Lynx|[League#0_2019]NC|80", "-", "|Northern Circuit||158", "|TOTAL||158"}},
        {"a trade within the league in the last season: the clubs in the order he joined them, then \"Total \"",
         [](CareerTableTest& t) {
             t.line(2019, 1, 0, 1, 0, 80);
             t.line(2020, 1, 0, 1, 0, 3);
             // The stints 0 and 1 give the order of the two clubs, and the season adds up to 3 + 2
             // = 5. No later season follows, so the league cell of the "Total " row stays empty,
             // unlike in the next case.
             t.line(2020, 0, 0, 1, 1, 2);
             return t.skater;
         },
         1, 0,
         {"2019/20|[Team#1_2019]Kestrel Bay Lynx|[League#0_2019]NC|80",
          "2020/21|[Team#1_2020]Kestrel Bay Lynx|[League#0_2020]NC|3",
          "2020/21|[Team#0_2020]Port Aldane Herons|[League#0_2020]NC|2", "2020/21|Total ||5", "-",
          "|Northern Circuit||85", "|TOTAL||85"}},
        {"a traded season that another follows links its \"Total \" row to the league",
         [](CareerTableTest& t) {
             t.line(2019, 0, 0, 1, 1, 38);  // the stints, not the list, give the order
             t.line(2019, 1, 0, 1, 0, 40);
             // This later season is what gives the row above it the league link. The sums are 40 +
             // 38 = 78 for the traded season and 78 + 20 = 98 for the career.
             t.line(2020, 0, 0, 1, 0, 20);
             return t.skater;
         },
         1, 0,
         {"2019/20|[Team#1_2019]Kestrel Bay Lynx|[League#0_2019]NC|40",
          "2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|38", "2019/20|Total |[League#0_2019]NC|78",
          "2020/21|[Team#0_2020]Port Aldane Herons|[League#0_2020]NC|20", "-", "|Northern Circuit||98",
          "|TOTAL||98"}},
        {"two leagues in one season make no season total but two league totals",
         [](CareerTableTest& t) {
             t.line(2020, 0, 0, 1, 0, 10);
             // Both lines have stint 0 and different leagues, so the season gets no row of its
             // own. Each league sums its own line, and only TOTAL joins them: 10 + 30 = 40.
             t.line(2020, 4, 1, 1, 0, 30);
             return t.skater;
         },
         1, 0,
         {"2020/21|[Team#0_2020]Port Aldane Herons|[League#0_2020]NC|10",
          "2020/21|[Team#4_2020]Varnsholm Wolves|[League#1_2020]SL|30", "-", "|Northern Circuit||10",
          "|Southern Loop||30", "|TOTAL||40"}},
        {"playoffs: a total per competition over its editions, no season total for a skater",
         [](CareerTableTest& t) {
             // The first tournament of the list has id 0: its lines still name it.
             CTournament* first = t.tournament(7, QStringLiteral("Circuit Final 2019-20"), 0);
             // Both finals share key 7, so their 9 and 4 games meet in one total of 13, which
             // carries the title of the later edition.
             CTournament* next = t.tournament(7, QStringLiteral("Circuit Final 2020-21"), 0);
             CTournament* other = t.tournament(9, QStringLiteral("Loop Shield"), 1);
             // A regular season line stands beside the playoff lines to show that it is not
             // counted: the total is 9 + 4 + 6 = 19, without these 80 games.
             t.line(2019, 1, 0, 1, 0, 80);
             t.line(2019, 1, kTournamentLeague, 5, 0, 9)->competitionId = first->m_iId;
             t.line(2020, 1, kTournamentLeague, 5, 0, 4)->competitionId = next->m_iId;
             t.line(2020, 0, kTournamentLeague, 5, 1, 6)->competitionId = other->m_iId;
             return t.skater;
         },
         5, 0,
         {"2019/20|[Team#1_2019]Kestrel Bay Lynx|NC|9", "2020/21|[Team#1_2020]Kestrel Bay Lynx|NC|4",
          "2020/21|[Team#0_2020]Port Aldane Herons|SL|6", "-", "|Circuit Final 2020-21||13", "|Loop Shield||6",
          "|TOTAL||19"}},
        {"a goalie's two playoff lines of one season make a season total",
         [](CareerTableTest& t) {
             CTournament* final = t.tournament(7, QStringLiteral("Circuit Final"), 0);
             // Here two clubs in one playoff season do lead to a "Total " row, 3 + 2 = 5, which
             // the skater of the case before does not get for his two lines of 2020.
             t.goalieLine(2020, 1, kTournamentLeague, 5, 0, 3, 10800, 9, 90)->competitionId = final->m_iId;
             t.goalieLine(2020, 0, kTournamentLeague, 5, 1, 2, 7200, 4, 60)->competitionId = final->m_iId;
             return t.goalie;
         },
         5, 0,
         {"2020/21|[Team#1_2020]Kestrel Bay Lynx|NC|3", "2020/21|[Team#0_2020]Port Aldane Herons|NC|2",
          "2020/21|Total ||5", "-", "|Circuit Final||5", "|TOTAL||5"}},
        {"a goalie's regular seasons in the goalie set",
         [](CareerTableTest& t) {
             t.goalieLine(2019, 0, 0, 1, 0, 52, 180000, 131, 1480);
             t.goalieLine(2020, 0, 0, 1, 0, 0, 0, 0, 0);  // shown: only "Basic" leaves out lines without games
             return t.goalie;
         },
         1, 0,
         {"2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|52",
          "2020/21|[Team#0_2020]Port Aldane Herons|[League#0_2020]NC|0", "-", "|Northern Circuit||52",
          "|TOTAL||52"}},
        {"a goalie's expanded views show his expanded set",
         [](CareerTableTest& t) {
             t.goalieLine(2019, 0, 0, 1, 0, 52, 180000, 131, 1480);
             return t.goalie;
         },
         1, 1,
         {"2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|52", "-", "|Northern Circuit||52",
          "|TOTAL||52"}},
        {"a retired player without a club keeps his seasons",
         [](CareerTableTest& t) {
             // The loop below empties only the season lines between cases, so the skater stays
             // without a club in the cases after this one. Their rows must not depend on his
             // present club.
             t.skater->teamId = -1;
             t.skater->FranchiseId = -1;
             t.line(2010, 2, 0, 1, 0, 70);
             t.line(2011, 2, 0, 1, 0, 71);
             return t.skater;
         },
         1, 0,
         {"2010/11|[Team#2_2010]Greywater Otters|[League#0_2010]NC|70",
          "2011/12|[Team#2_2011]Greywater Otters|[League#0_2011]NC|71", "-", "|Northern Circuit||141",
          "|TOTAL||141"}},
        {"no lines of the game type: the career total alone",
         [](CareerTableTest& t) {
             // The line is of kind 1 and the table is asked for kind 4. With nothing found there
             // is neither a separator nor a league total, and TOTAL shows 0 and not an empty cell.
             t.line(2019, 0, 0, 1, 0, 80);
             return t.skater;
         },
         4, 0, {"|TOTAL||0"}},
        {"a line of a club beyond the list is counted but not shown",
         [](CareerTableTest& t) {
             t.line(2019, 0, 0, 1, 0, 10);
             // No club has the id 400, so the line gets no row, yet its 5 games are in both sums:
             // 10 + 5 = 15.
             t.line(2020, 400, 0, 1, 0, 5);
             return t.skater;
         },
         1, 0,
         {"2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|10", "-", "|Northern Circuit||15",
          "|TOTAL||15"}},
        {"\"Basic\" leaves out a club he never played for, and the season still sums the others",
         [](CareerTableTest& t) {
             t.line(2020, 1, 0, 1, 0, 3);
             // The middle stint has no games and gets no row in this set. The two remaining clubs
             // still count as a trade, with a season total of 3 + 2 = 5.
             t.line(2020, 2, 0, 1, 1, 0);
             t.line(2020, 0, 0, 1, 2, 2);
             return t.skater;
         },
         1, 0,
         {"2020/21|[Team#1_2020]Kestrel Bay Lynx|[League#0_2020]NC|3",
          "2020/21|[Team#0_2020]Port Aldane Herons|[League#0_2020]NC|2", "2020/21|Total ||5", "-",
          "|Northern Circuit||5", "|TOTAL||5"}},
        {"a line without games between two seasons does not rename the season total",
         [](CareerTableTest& t) {
             t.line(2019, 1, 0, 1, 0, 40);
             t.line(2019, 0, 0, 1, 1, 38);
             // This line lies in another league and another year but has no games, so it gives
             // neither a row nor a total for the Southern Loop. The season before keeps its "Total
             // " row with the link, because 2021 still follows.
             t.line(2020, 2, 1, 1, 0, 0);
             t.line(2021, 0, 0, 1, 0, 20);
             return t.skater;
         },
         1, 0,
         {"2019/20|[Team#1_2019]Kestrel Bay Lynx|[League#0_2019]NC|40",
          "2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|38", "2019/20|Total |[League#0_2019]NC|78",
          "2021/22|[Team#0_2021]Port Aldane Herons|[League#0_2021]NC|20", "-", "|Northern Circuit||98",
          "|TOTAL||98"}},
        {"the empty row comes before the first league that still exists",
         [](CareerTableTest& t) {
             // No league has the id 77, so the league cell is empty and no league total is made.
             // The games still count for the career: the Northern Circuit has 20 and TOTAL has 10
             // + 20 = 30.
             t.line(2018, 0, 77, 1, 0, 10);  // a league that is gone
             t.line(2019, 0, 0, 1, 0, 20);
             return t.skater;
         },
         1, 0,
         {"2018/19|[Team#0_2018]Port Aldane Herons||10", "2019/20|[Team#0_2019]Port Aldane Herons|[League#0_2019]NC|20",
          "-", "|Northern Circuit||20", "|TOTAL||30"}},
        {"international: the national team and the tournament's name, no league totals",
         [](CareerTableTest& t) {
             CTeam* nation = t.extraTeam(g_NationalTeamList, t.nationals, TEAM_TYPE_NATIONAL, "Norland", -1);
             CTournament* cup = t.tournament(12, QStringLiteral("Four Nations Cup 2020"), -1);
             t.line(2020, nation->id, kTournamentLeague, 10, 0, 7)->competitionId = cup->m_iId;
             return t.skater;
         },
         10, 0, {"2020/21|Norland|Four Nations Cup 2020|7", "|TOTAL||7"}},
        {"all-star game: the all-star team and its league in plain text",
         [](CareerTableTest& t) {
             // The team is in league 1 while the line below names league 0. The row takes its
             // league from the team and shows SL; the total takes it from the line and is named
             // Northern Circuit.
             CTeam* stars = t.extraTeam(g_AllStarTeamList, t.allStars, TEAM_TYPE_ALL_STAR, "Circuit Stars", 1);
             t.line(2020, stars->id, 0, 2, 0, 1);
             return t.skater;
         },
         2, 0, {"2020/21|Circuit Stars|SL|1", "-", "|Northern Circuit||1", "|TOTAL||1"}},
    };
    for (const CareerCase& c : cases) {
        SCOPED_TRACE(c.name);
        CareerTableTest& t = *this;
        // Both players are emptied, as a case may use either one and lines left over from the case
        // before would change the sums.
        for (CPlayer* p : {skater, goalie}) {
            qDeleteAll(p->SkaterSeasonLines);
            p->SkaterSeasonLines.clear();
            qDeleteAll(p->GoalieSeasonLines);
            p->GoalieSeasonLines.clear();
        }
        CPlayer* player = c.setUp(t);
        const CareerTable table = careerTable(player, c.split, c.view);
        EXPECT_EQ(rowTexts(table, kKeyColumns), c.expected);
        EXPECT_EQ(player->SkaterTotals().GamesPlayed, 0);  // the working totals end empty
        EXPECT_EQ(player->GoalieTotals().GamesPlayed, 0);
        // The cleanup runs by hand after each case, so the next one finds the global lists as they
        // were and its first tournament gets the same id again. The three lists must be emptied
        // right after it: the framework calls TearDown once more at the end and would otherwise
        // delete the same objects twice.
        TearDown();
        tournaments.clear();
        nationals.clear();
        allStars.clear();
    }
}

TEST_F(CareerTableTest, ColumnSetsFollowThePlayerAndTheView)
{
    const CareerTable basic = careerTable(skater, 1, 0);
    EXPECT_EQ(basic.set, CareerColumnSet::Basic);
    EXPECT_EQ(basic.headers.join(QLatin1Char(',')),
              QStringLiteral("YEAR,AGE,TEAM,LEAGUE,GP,G,A,PTS,PIM,+/-,PP G,PP A,SH G,SH A,GR,#"));
    EXPECT_EQ(basic.widths, (QList<int>{75, 36, -1, 65, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38}));
    // The mask keeps only the horizontal part of the alignment, so the vertical flags of the
    // headers are not tested here.
    EXPECT_EQ(basic.headerAlignments.at(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(basic.headerAlignments.at(3) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(basic.headerAlignments.at(15) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    const CareerTable first = careerTable(skater, 1, 1);
    EXPECT_EQ(first.headers.join(QLatin1Char(',')), QStringLiteral("YEAR,AGE,TEAM,LG,GWG,SG,FO,FO W,HIT,GvA,TkA,SB"));
    // This local table hides the fixture's league of the same name for the rest of the test.
    const CareerTable second = careerTable(skater, 1, 2);
    EXPECT_EQ(second.headers.join(QLatin1Char(',')), QStringLiteral("YEAR,AGE,TEAM,LG,TOI,PPTOI,SHTOI,F,FW,GR"));
    EXPECT_EQ(second.widths, (QList<int>{75, 40, -1, 65, 45, 45, 45, 45, 45, 45}));
    for (const CareerTable* table : {&first, &second})
        for (Qt::Alignment alignment : table->headerAlignments)
            EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    const CareerTable goalies = careerTable(goalie, 1, 0);
    EXPECT_EQ(goalies.set, CareerColumnSet::Goalie);
    EXPECT_EQ(goalies.headers.join(QLatin1Char(',')),
              QStringLiteral("YEAR,AGE,TEAM,LEAGUE,GP,Min,W,L,T/OL,ENG,SO,GA,SA,GAA,SV%,GR"));
    EXPECT_EQ(goalies.widths, (QList<int>{75, 32, -1, 65, 38, 48, 42, 38, 37, 38, 38, 38, 45, 40, 40, 40}));

    // A goalie has one expanded set, so views 1 and 2 must give the same columns, whereas a
    // skater's two views differ.
    for (int view : {1, 2}) {
        const CareerTable expanded = careerTable(goalie, 1, view);
        EXPECT_EQ(expanded.set, CareerColumnSet::GoalieExpanded);
        EXPECT_EQ(expanded.headers.join(QLatin1Char(',')),
                  QStringLiteral("YEAR,AGE,TEAM,LG,GP,Min,SA,SV,GA,SV%,GAA,GR"));
        EXPECT_EQ(expanded.widths, (QList<int>{75, 32, -1, 65, 40, 48, 45, 45, 40, 45, 45, 40}));
    }
    // Any view outside 0 to 2 that is tried here, above or below, gives the set None for the
    // skater, and so does 3 for the goalie.
    EXPECT_EQ(careerTable(goalie, 1, 3).set, CareerColumnSet::None);
    EXPECT_EQ(careerTable(skater, 1, 3).set, CareerColumnSet::None);
    EXPECT_EQ(careerTable(skater, 1, -1).set, CareerColumnSet::None);
    const CareerTable nobody = careerTable(nullptr, 1, 0);
    EXPECT_EQ(nobody.set, CareerColumnSet::None);
    EXPECT_TRUE(nobody.rows.isEmpty());
    // The goalie has no lines at this point, yet a valid view still gives a row, the career total.
    // Only the call without a player is checked for an empty table.
    EXPECT_FALSE(careerTable(goalie, 1, 1).rows.isEmpty());

    // The alignment of a body cell depends on the column alone: left for the year and the league,
    // right for the age and the first figure. It can therefore differ from the headers, which the
    // expanded skater sets align left throughout.
    EXPECT_EQ(careerCellAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(careerCellAlignment(1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(careerCellAlignment(3), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(careerCellAlignment(4), Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(CareerTableTest, BasicCellsCarryAgesMarksAverageAndNumber)
{
    SkaterSeasonLine* captainLine = line(2018, 0, 0, 1, 0, 10, 3, 4);
    captainLine->flags[0] = true;
    // Both flags are set on this line, and the row shows only "(C)": the first flag wins over the
    // second. The line of 2019 has the second flag alone and shows "(A)".
    captainLine->flags[1] = true;
    captainLine->tailValues[0] = 91;
    captainLine->gameRating = 54.0;  // 5.4 a game
    captainLine->plusMinus = -3;
    SkaterSeasonLine* alternate = line(2019, 0, 0, 1, 0, 4, 0, 1);
    alternate->flags[1] = true;
    alternate->gameRating = 26.0;  // 6.5 a game
    line(2020, 0, 0, 1, 0, 0);     // no games: left out

    const CareerTable basic = careerTable(skater, 1, 0);
    // This set rounds the rating: 5.4 gives 5 and 6.5 gives 7. The totals divide the summed rating
    // by the summed games, (54 + 26) / 14 = 5.71, which gives 6. They leave the number column
    // empty, while a season without a number shows 0.
    EXPECT_EQ(rowTexts(basic, {0, 1, 2, 5, 6, 7, 9, 14, 15}),
              (QStringList{"2018/19|23|[Team#0_2018]Port Aldane Herons (C)|3|4|7|-3|5|91",
                           "2019/20|24|[Team#0_2019]Port Aldane Herons (A)|0|1|1|0|7|0", "-",
                           "||Northern Circuit|3|5|8|-3|6|", "||TOTAL|3|5|8|-3|6|"}));
    // Counts are numbers, the game rating a text.
    EXPECT_EQ(basic.rows.first().cells.at(1).value.type(), QVariant::Int);
    EXPECT_EQ(basic.rows.first().cells.at(5).value.type(), QVariant::Int);
    EXPECT_EQ(basic.rows.first().cells.at(14).value.type(), QVariant::String);

    // The other sets show no marks, count ages from February and keep lines without games.
    const CareerTable first = careerTable(skater, 1, 1);
    // For the same seasons the ages are one higher than in Basic, 24 and not 23 in 2018/19, since
    // his birthday in January has passed by February. The season 2020/21 appears although it has
    // no games.
    EXPECT_EQ(rowTexts(first, {0, 1, 2}),
              (QStringList{"2018/19|24|[Team#0_2018]Port Aldane Herons", "2019/20|25|[Team#0_2019]Port Aldane Herons",
                           "2020/21|26|[Team#0_2020]Port Aldane Herons", "-", "||Northern Circuit", "||TOTAL"}));
}

TEST_F(CareerTableTest, ExpandedSetsCountBegunMinutesAndCutTheRating)
{
    SkaterSeasonLine* l = line(2019, 0, 0, 1, 0, 4);
    l->timeOnIce = 3600;
    // A minute that has begun counts in full, so 61 seconds show as 2, while 3600 give exactly 60
    // and 0 stays 0. The times are sums over the season, not means per game.
    l->powerPlayTimeOnIce = 61;
    l->shorthandedTimeOnIce = 0;
    l->fights = 2;
    l->fightsWon = 1;
    // The rating is cut here and not rounded: 27.0 / 4 = 6.75 shows as 6, where Basic would show
    // 7.
    l->gameRating = 27.0;  // 6.75 a game
    l->gameWinningGoals = 1;
    l->extraCountersA[0] = 2;  // shoot-out goals
    l->faceoffs = 40;
    l->faceoffsWon = 22;
    l->hits = 9;
    l->giveaways = 3;
    l->takeaways = 5;
    l->shotsBlocked = 6;
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 2), {4, 5, 6, 7, 8, 9}).first(), QStringLiteral("60|2|0|2|1|6"));
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 1), {4, 5, 6, 7, 8, 9, 10, 11}).first(),
              QStringLiteral("1|2|40|22|9|3|5|6"));
}

TEST_F(CareerTableTest, GoalieFiguresAndTheirEmptyDivisors)
{
    // The expected rates follow from these figures: 131 goals in 3000 minutes make 131 * 60 / 3000
    // = 2.62 per sixty minutes, and 1349 saves from 1480 shots make .911.
    GoalieSeasonLine* l = goalieLine(2019, 0, 0, 1, 0, 52, 180000, 131, 1480);
    l->wins = 27;
    l->losses = 18;
    l->tiesOvertimeLosses = 5;
    l->emptyNetGoals = 2;
    l->shutouts = 3;
    // One appearance of half a minute with every shot a goal: the league total has nothing to divide by.
    goalieLine(2020, 1, 1, 1, 0, 1, 30, 2, 2);

    const CareerTable table = careerTable(goalie, 1, 0);
    const QList<int> figures = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Half a minute shows as 0 minutes, as goalies' minutes are cut, but the season's average uses
    // the seconds: 2 * 3600 / 30 = 240.00. The league total of that line leaves both rates empty.
    // The career total has both lines: 133 goals in 180030 seconds give 2.66, and 1349 of 1482
    // shots give .910.
    EXPECT_EQ(rowTexts(table, figures),
              (QStringList{"25|3000|27|18|5|2|3|131|1480|2.62|.911|6",
                           "26|0|0|0|0|0|0|2|2|240.00|.000|6", "-",
                           "|3000|27|18|5|2|3|131|1480|2.62|.911|6",
                           "|0|0|0|0|0|0|2|2|||6",
                           "|3000|27|18|5|2|3|133|1482|2.66|.910|6"}));
    EXPECT_EQ(table.rows.first().cells.at(5).value.type(), QVariant::String);  // "Min" as a text

    // The expanded set splits the shots into saves and goals; its league totals leave the rates empty alike.
    EXPECT_EQ(rowTexts(careerTable(goalie, 1, 2), {1, 4, 5, 6, 7, 8, 9, 10, 11}),
              (QStringList{"25|52|3000|1480|1349|131|.911|2.62|6", "26|1|0|2|0|2|.000|240.00|6", "-",
                           "|52|3000|1480|1349|131|.911|2.62|6", "|1|0|2|0|2|||6",
                           "|53|3000|1482|1349|133|.910|2.66|6"}));

    for (CPlayer* p : {skater, goalie}) {
        qDeleteAll(p->GoalieSeasonLines);
        p->GoalieSeasonLines.clear();
    }
    // Without lines the career total prints 0.00 and .000, unlike a league total, which leaves its
    // rates empty. The division by zero games and zero time must not show up in the text.
    EXPECT_EQ(rowTexts(careerTable(goalie, 1, 0), {2, 4, 5, 13, 14, 15}),
              QStringList{QStringLiteral("TOTAL|0|0|0.00|.000|0")});
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 0), {2, 4, 14, 15}), QStringList{QStringLiteral("TOTAL|0|0|")});
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 2), {2, 9}), QStringList{QStringLiteral("TOTAL|0")});
}

TEST_F(CareerTableTest, BasicTakesTheLeagueOfTheClubsSeasonRecordWithItsSeasonName)
{
    // The club's record says it played 2015 in the second league, while the line added below says
    // league 0. The test needs the two to disagree to show which one a column set follows.
    auto* record = new TeamSeasonRecord(0);
    record->seasonYear = 2015;
    record->leagueId = second->m_iId;
    world.teams.at(0)->seasonRecords.append(record);
    QVector<uint16_t> row(CLeague::kSeasonTableColumns, 9999);
    // The first value of a row in the season table is its year. The text list runs alongside the
    // rows, so the first text is the short name the league had in 2015.
    row[0] = 2015;
    second->m_vSeasonTable = row;
    second->m_nSeasonTableRows = 1;
    second->m_lTextsB = {QStringLiteral("SLA")};
    line(2015, 0, 0, 1, 0, 10);

    // Basic follows the club's record for that year and takes the season's own short name. The
    // expanded set stays with the league of the line and its present abbreviation.
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 0), {3}).first(), QStringLiteral("[League#1_2015]SLA"));
    EXPECT_EQ(rowTexts(careerTable(skater, 1, 1), {3}).first(), QStringLiteral("[League#0_2015]NC"));
}

TEST_F(CareerTableTest, TheTableSumsIntoItsOwnTotalsAndLeavesThePlayersAsTheyWere)
{
    line(2019, 1, 0, 1, 0, 40);
    line(2020, 1, 0, 1, 0, 38);
    skater->EditSkaterTotals().Clear();
    // The values are chosen to differ from what the lines add up to, 40 + 38 = 78 games, so a
    // table that summed into the player's own totals, or cleared them, would be noticed.
    skater->EditSkaterTotals().GamesPlayed = 12;
    skater->EditSkaterTotals().Goals = 7;
    goalieLine(2019, 0, 0, 1, 0, 52, 180000, 131, 1480);
    goalie->EditGoalieTotals().GamesPlayed = 9;
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        const CareerTable table = careerTable(skater, kCareerRegularSeason, view);
        // An empty table would leave the totals untouched too and the checks below would prove
        // nothing, so the test stops here if there are no rows.
        ASSERT_FALSE(table.rows.isEmpty());
        EXPECT_EQ(skater->SkaterTotals().GamesPlayed, 12);
        EXPECT_EQ(skater->SkaterTotals().Goals, 7);
    }
    EXPECT_FALSE(careerTable(goalie, kCareerRegularSeason, 0).rows.isEmpty());
    EXPECT_EQ(goalie->GoalieTotals().GamesPlayed, 9);
}
