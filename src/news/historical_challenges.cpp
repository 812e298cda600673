// The 30 built-in historical challenges: a club, a span of seasons and a goal.
#include "news/historical_challenges.h"

#include "foundation/globals.h"
#include "world/hist_challenges.h"

#include <QtCore/QObject>

namespace {

struct ChallengeDefinition {
    const char* title;
    const char* club;
    int first_season;
    int last_season;
    const char* history;
};

// The history paragraphs are shown with the goal; the goal itself is the title.
const ChallengeDefinition kChallenges[] = {
    {"Win the Crown Cup in 2002-03", "ANA", 2002, 2002,
     "Anaheim has never been a contender, yet a hot goalie and a patient roster could change that in a single spring."},
    {"Make the second round of the Playoffs by the end of 1999-00", "PHO", 1996, 1999,
     "The franchise has just moved to the desert and has yet to win a playoff round in its new home."},
    {"Win 3 Crown Cup Finals by the end of 1978-79", "BOS", 1969, 1978,
     "Boston has a generational defenceman and a roster built to win now; the decade is yours to dominate."},
    {"Win a Crown Cup by the end of 1974-75", "BUF", 1970, 1974,
     "Buffalo enters the league as an expansion club and must build a champion from the ground up."},
    {"Finish with more points than Edmonton in the 1988-89 season, and also win the Crown Cup that year",
     "CAL", 1988, 1988,
     "Calgary lives in the shadow of its provincial rival; one season to finish ahead of them and lift the Cup."},
    {"Finish with >= 100 points in the 2005-06 regular season and also win the Crown Cup that year", "CAR", 2005,
     2005, "The league returns from a lost season with new rules, and Carolina has the speed to exploit them."},
    {"Finish in first place in the League in the regular season by the end of 1938-39", "CHI", 1928, 1938,
     "Chicago is said to be cursed never to finish first; prove the curse wrong within eleven seasons."},
    {"Win the Crown Cup in 1995-96", "COL", 1995, 1995,
     "The club has just arrived in Colorado with a loaded roster; the expectation is a title in the first year."},
    {"Make the Playoffs by the end of 2003-04", "CBS", 2000, 2003,
     "Columbus is a brand-new franchise with an expansion roster and a city eager for playoff hockey."},
    {"Win a Crown Cup by the end of 1998-99", "DAL", 1995, 1998,
     "The club has settled in Dallas and have the core of a contender; turn it into a championship."},
    {"Win 3 Crown Cup Finals before the end of 2001-02", "DET", 1983, 2001,
     "Detroit is at a low point, but a young captain has just arrived; build a dynasty around him."},
    {"Win 5 consecutive Crown Cup Finals by the end of the 1987-88 season", "EDM", 1983, 1987,
     "Edmonton has the most talented young team in the league; only an unbroken run of titles will do."},
    {"Reach the Crown Cup Final by the end of the 1995-96 season", "FLO", 1993, 1995,
     "Florida is a new expansion team in a market that still has to discover the game."},
    {"Win the Crown Cup by the end of the 1998-99 season", "LAK", 1988, 1998,
     "Los Angeles has just acquired the greatest player in the world; deliver the city its first Cup."},
    {"Make the third round of the Playoffs by the end of the 2002-03 season", "MIN", 2002, 2002,
     "Minnesota is a young club with a defensive system and one season to surprise the league."},
    {"Win 5 consecutive Crown Cup Finals by the end of 1959-60", "MTL", 1955, 1959,
     "Montreal has the deepest roster of the era; the challenge is to win every final for five years."},
    {"Make the second round of the Playoffs by the end of the 2007-08 season", "NAS", 2005, 2007,
     "Nashville has built patiently through the draft and now needs to win a playoff round."},
    {"Win the Crown Cup by the end of the 1993-94 season", "NJD", 1982, 1993,
     "The club has just moved to New Jersey and are far from respectable; make them champions."},
    {"Win the Crown Cup in 1983-84", "NYI", 1983, 1983,
     "Long Island's club has won four titles in a row; one more season decides whether the run goes on."},
    {"Win the Crown Cup by the end of 1989-90 ", "NYR", 1985, 1989,
     "New York has not won the Cup in more than four decades; end the drought within five seasons."},
    {"Win the Crown Cup by the end of 2006-07", "OTT", 1996, 2006,
     "Ottawa has just left the bottom of the standings and has a decade to bring the Cup back to the capital."},
    {"Win the Crown Cup by the end of the 1974-75 season", "PHI", 1967, 1974,
     "Philadelphia enters the league as an expansion club; build a team tough enough to win it all."},
    {"Win 3 consecutive Crown Cup Finals by the end of the 1992-93 season", "PIT", 1990, 1992,
     "Pittsburgh has a superstar centre at his peak; three titles in a row would make it a dynasty."},
    {"Make the Crown Cup Final by the end of the 2010-11 season", "SJS", 2005, 2010,
     "San Jose wins in the regular season but falls short every spring; reach the final at last."},
    {"Win one game in the Crown Cup Final by the end of the 1969-70 season", "STL", 1967, 1969,
     "St. Louis is an expansion team that keeps reaching the final and has yet to win a game there."},
    {"Win the Crown Cup by the end of the 2001-02 season", "TBL", 1992, 2001,
     "Tampa Bay is a new club in a warm climate with everything still to build."},
    {"Win 6 Crown Cup Finals by the end of the 1948-49 season", "TOR", 1939, 1948,
     "Toronto enters a decade of war and change; six titles would make it the team of the age."},
    {"Finish the regular season with <80 points but then reach the Crown Cup Final", "VAN", 1981, 1981,
     "Vancouver is an ordinary team on paper; a modest season followed by a long spring run is the goal."},
    {"Make the Crown Cup Final by the end of the 1988-89 season", "WAS", 1982, 1988,
     "Washington has only just become a playoff team and has never reached the final."},
    {"Make the Playoffs by the end of the 2013-14 season", "ATL", 2011, 2013,
     "The franchise has just moved north to Winnipeg, a city that waited years to see its team again."},
};

static_assert(sizeof(kChallenges) / sizeof(kChallenges[0]) == 30, "thirty challenges");

}  // namespace

void defineHistoricalChallenges()
{
    qDeleteAll(g_HistChallengeList);
    g_HistChallengeList.clear();
    int32_t id = 0;
    for (const ChallengeDefinition& def : kChallenges) {
        auto* challenge = new CHistChallenges;
        challenge->id = id++;
        challenge->completed_count = 0;
        challenge->title = QObject::tr(def.title);
        challenge->description =
            QObject::tr(def.history) + QLatin1Char(' ') + QObject::tr("Your goal: %1.").arg(challenge->title.trimmed());
        challenge->first_season = uint16_t(def.first_season);
        challenge->last_season = uint16_t(def.last_season);
        challenge->team_abbreviation = QString::fromLatin1(def.club);
        g_HistChallengeList.append(challenge);
    }
}

bool loadHistoricalChallenges()
{
    qDeleteAll(g_HistChallengeList);
    g_HistChallengeList.clear();
    const QString path = histChallengeFilePath();
    readHistChallengeFile(path, g_HistChallengeList);
    if (!g_HistChallengeList.isEmpty())
        return true;
    defineHistoricalChallenges();
    writeHistChallengeFile(path, g_HistChallengeList);
    return false;
}
