// The 30 built-in historical challenges: a club, a span of seasons and a goal.
#include "news/historical_challenges.h"

#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "world/hist_challenges.h"

#include <QtCore/QFileInfo>
#include <QtCore/QObject>

namespace {

// One row of kChallenges, held as plain literals. defineHistoricalChallenges makes a
// CHistChallenges from each row and translates the title and history only then, in the language in
// force at that moment.
struct ChallengeDefinition {
    const char* title;
    const char* club;
    // Seasons go by the year they start in, and both ends count. "Win 5 consecutive Crown Cup
    // Finals by the end of 1959-60" runs from 1955 to 1959, which is exactly five seasons; a
    // challenge for one season, such as 2002-03, has 2002 in both fields. The values end up in
    // uint16_t, so they have to stay within 0 to 65535.
    int first_season;
    int last_season;
    const char* history;
};

// The history paragraphs are shown with the goal; the goal itself is the title.
// The clubs are named by their abbreviation keys in our historical data; each plays every season of its span.
const ChallengeDefinition kChallenges[] = {
    {"Win the Crown Cup in 2002-03", "ANS", 2002, 2002,
     "Anaheim has never been a contender, yet a hot goalie and a patient roster could change that in a single spring."},
    {"Win the Crown Cup in 1921-22", "VCS", 1921, 1921,
     "Vancouver rules the coast league; one spring to beat the east's champion in the final."},
    {"Win 3 Crown Cup Finals by the end of 1934-35", "MON", 1925, 1934,
     "Montreal has the deepest roster of the young league; the decade is yours to shape."},
    {"Win 3 Crown Cup Finals by the end of 1978-79", "BOS", 1969, 1978,
     "Boston has a generational defenceman and a roster built to win now; the decade is yours to dominate."},
    {"Win a Crown Cup by the end of 1974-75", "BUF", 1970, 1974,
     "Buffalo enters the league as an expansion club and must build a champion from nothing."},
    {"Win the Continental title by the end of 1977-78", "EMO", 1972, 1977,
     "Edmonton plays in the rival league's first season; make the new circuit yours."},
    {"Finish in first place in the League in the regular season by the end of 1938-39", "CHI", 1928, 1938,
     "Chicago has never finished first; prove it can within eleven seasons."},
    {"Win 5 consecutive Crown Cup Finals by the end of 1959-60", "TOR", 1955, 1959,
     "Toronto has the strongest club of the era; only an unbroken run of titles will do."},
    {"Make the Playoffs in 1979-80", "EDM", 1979, 1979,
     "Edmonton has just joined the senior league from the Continental Puck League; one season to belong."},
    {"Win 3 Crown Cup Finals by the end of 1989-90", "EDM", 1983, 1989,
     "Edmonton has the most gifted young team in the league; turn it into a dynasty."},
    {"Win 3 Crown Cup Finals before the end of 2001-02", "DET", 1983, 2001,
     "Detroit is at a low point, but a young captain has just arrived; build a dynasty around him."},
    {"Win the Crown Cup by the end of 1998-99", "COL", 1995, 1998,
     "The club has just arrived in Denver with a loaded roster; the title is expected soon."},
    {"Make the second round of the Playoffs by the end of 1999-00", "PHO", 1996, 1999,
     "The franchise has just moved to the desert and has yet to win a playoff round there."},
    {"Win the Crown Cup in 2005-06", "CAR", 2005, 2005,
     "The league returns with new rules and Raleigh has the speed to use them."},
    {"Make the Playoffs by the end of 2003-04", "CIC", 2000, 2003,
     "Columbus is a brand-new club with an expansion roster and a city eager for spring hockey."},
    {"Reach the Crown Cup Final by the end of the 1995-96 season", "MIB", 1993, 1995,
     "Miami is a new expansion club in a market that still has to discover the game."},
    {"Win the Crown Cup by the end of the 1998-99 season", "LAC", 1988, 1998,
     "Los Angeles has just acquired the greatest player in the world; deliver the city its first Cup."},
    {"Make the third round of the Playoffs by the end of the 2002-03 season", "SPW", 2002, 2002,
     "Saint Paul is a young club with a defensive system and one season to surprise the league."},
    {"Make the second round of the Playoffs by the end of the 2007-08 season", "NSR", 2005, 2007,
     "Nashville has built patiently through the draft and now needs to win a playoff round."},
    {"Win the Crown Cup in 1983-84", "NYH", 1983, 1983,
     "The Harbormen have won four titles in a row; one more season decides whether the run goes on."},
    {"Win the Crown Cup by the end of 1989-90", "NYK", 1985, 1989,
     "New York has not won the Cup in more than four decades; end the drought within five seasons."},
    {"Win the Crown Cup by the end of 2006-07", "ORD", 1996, 2006,
     "Ottawa has just left the bottom of the standings and has a decade to bring the Cup back to the capital."},
    {"Win the Crown Cup by the end of the 1974-75 season", "PHI", 1967, 1974,
     "Philadelphia enters the league as an expansion club; build a team tough enough to win it all."},
    {"Win 3 consecutive Crown Cup Finals by the end of the 1992-93 season", "PTC", 1990, 1992,
     "Pittsburgh has a superstar centre at his peak; three titles in a row would make it a dynasty."},
    {"Reach the Crown Cup Final by the end of 2010-11", "SJB", 2005, 2010,
     "San Jose wins in the regular season but falls short every spring; reach the final at last."},
    {"Win one game in the Crown Cup Final by the end of the 1969-70 season", "STL", 1967, 1969,
     "St. Louis is an expansion team that keeps reaching the final and has yet to win a game there."},
    {"Win the Crown Cup by the end of the 2001-02 season", "TBP", 1992, 2001,
     "Tampa is a new club in a warm climate with everything still to build."},
    {"Finish the regular season with <80 points but then reach the Crown Cup Final", "VNC", 1981, 1981,
     "Vancouver is an ordinary team on paper; a modest season followed by a long spring run is the goal."},
    {"Make the Crown Cup Final by the end of the 1988-89 season", "MIN", 1982, 1988,
     "Minnesota has only just become a playoff team and has never reached the final."},
    {"Make the Playoffs by the end of 2013-14", "ATB", 2011, 2013,
     "The club has moved to Winnipeg and the city wants its first spring games in years."},
};

// Adding or removing a row stops the build until this number is changed too. A row's position
// becomes its challenge's id, so a row put in the middle moves the ids of those after it, while
// one added at the end leaves the others alone.
static_assert(sizeof(kChallenges) / sizeof(kChallenges[0]) == 30, "thirty challenges");

}  // namespace

// Rebuilds the list from the table alone, so completion counts held in memory go back to 0.
// Pointers to challenges taken from the list before the call are no longer valid after it.
void defineHistoricalChallenges()
{
    // The list holds bare pointers and owns what they point to. qDeleteAll frees the challenges
    // but leaves the dead pointers in place, so clear has to follow before anything reads the
    // list.
    qDeleteAll(g_HistChallengeList);
    g_HistChallengeList.clear();
    int32_t id = 0;
    for (const ChallengeDefinition& def : kChallenges) {
        auto* challenge = new CHistChallenges;
        challenge->id = id++;
        challenge->completed_count = 0;
        challenge->title = QObject::tr(def.title);
        // The title has to be set before this line, which quotes it in its translated form. The
        // first row ends "in a single spring. Your goal: Win the Crown Cup in 2002-03." The arg
        // call works on the goal sentence alone, so the history text is not searched for place
        // markers.
        challenge->description =
            QObject::tr(def.history) + QLatin1Char(' ') + QObject::tr("Your goal: %1.").arg(challenge->title.trimmed());
        challenge->first_season = uint16_t(def.first_season);
        challenge->last_season = uint16_t(def.last_season);
        challenge->team_abbreviation = QString::fromLatin1(def.club);
        // From here the list owns the challenge, and the next qDeleteAll on it frees the object.
        g_HistChallengeList.append(challenge);
    }
}

bool loadHistoricalChallenges()
{
    // Starting from an empty list makes the test below speak for the file alone and not for an
    // earlier load.
    qDeleteAll(g_HistChallengeList);
    g_HistChallengeList.clear();
    const QString path = histChallengeFilePath();
    const bool read = readHistChallengeFile(path, g_HistChallengeList);
    // What counts is whether the list holds anything. The value of read matters only further down,
    // to tell a file that failed to read from one that read well but held no challenge; the second
    // kind is replaced without being kept aside.
    if (!g_HistChallengeList.isEmpty())
        return true;
    // A file that is there but cannot be read (damaged, or of a later build) is kept aside before the defaults
    // take its place, and the user is told: the counts it holds are his.
    if (!read && QFileInfo::exists(path))
        keepUnreadUserFile(path, QStringLiteral("historical challenges"));
    // The write goes to the path that was just read, so keepUnreadUserFile has to run before it or
    // the old contents would be lost.
    defineHistoricalChallenges();
    writeHistChallengeFile(path, g_HistChallengeList);
    return false;
}
