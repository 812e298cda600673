// The clubs' routines calendar of the day advance: which of a club's own routines run today, in their order.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QVarLengthArray>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
struct DayContext;

// The daily chance that a computer club works on its expiring contracts, by the days left until its league's
// free-agent filing date (a date already past counts as 0 days).
double extensionChance(int daysToFiling);

// Whether a teenager of a top-level club is sent back to his junior club today, the day before his games of
// the season reach the rules' junior game limit (0: none): he has limit - 1 games this season in the league, at
// most twice the limit in his career there, a perceived ability of at most 6.5, and cannot be sent to an
// affiliate without waivers.
bool dueForJuniorReturn(CPlayer& player, const CTeam& club, const CLeague& league, uint16_t gameLimit);

// The dates of a league's schedule the clubs' routines read, each worked out once for a pass over the clubs:
// no club routine adds, removes or moves a game, so the answer is the same for every club of the pass.
class LeagueDatesOfPass
{
public:
    QDate regularSeasonEnd(const CLeague& league);
    QDate regularSeasonStart(const CLeague& league);
    QDate seasonEnd(const CLeague& league);
    // The league calendar's answers for the pass, each asked once per league (and event type): no club routine
    // adds, holds, removes or moves a calendar event, and the world's date stands until the day's end.
    // DATABASE::IsLeagueEventDay(type, league, tomorrow), false without a database.
    bool eventDay(const CLeague& league, int32_t type, bool tomorrow);
    // protectionDeadlineDay(league, today) (sim/expansion_protection_day.h).
    bool protectionDeadline(const CLeague& league, const QDate& today);

private:
    struct Date
    {
        QDate value;
        bool known = false;
    };
    struct EventAnswer
    {
        int32_t type;
        bool tomorrow;
        bool day;
    };
    struct Dates
    {
        Date regularSeasonEnd;
        Date regularSeasonStart;
        Date seasonEnd;
        QVarLengthArray<EventAnswer, 4> events;  // the answers of eventDay, by type and day
        int8_t protectionDeadline = -1;          // -1: not asked yet
    };
    // The league's date, read from it the first time the pass asks for it.
    QDate once(const CLeague& league, Date Dates::*date, QDate (CLeague::*read)() const);

    QHash<const CLeague*, Dates> m_dates;
};

// One club's routines of the day, in their fixed order (the club is active and its league is the club's);
// `dates` is shared by the clubs of one pass.
void runClubRoutines(CTeam& club, CLeague& league, const DayContext& day, LeagueDatesOfPass& dates);
void runClubRoutines(CTeam& club, CLeague& league, const DayContext& day);
