// A club's data sheet and information card: names, league, owner, home town, arena, affiliations, retired and
// honoured numbers and the draft picks it owns.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

class CTeam;
class Draft;

struct TeamDataSheet {
    bool shown = false;  // false: no club, every widget keeps its text
    QString name;
    QString shortName;  // the nickname when the club is shown by it
    QString abbreviation;
    QString league;
    QString owner;  // the owner's link; empty without one
    QString location;
    QString marketSize;
    QString fanLoyalty;
    QString arenaName;
    QString arenaQuality;
    QString arenaCapacity;
    QString parents;  // "<br>"-joined club links, "No Parent Teams" without
    QString farms;
    QString retiredNumbers;
    QString honouredNumbers;
    QString draftPicks;
};

// The first year a draft's pick lines list: the year of its date, the next one once the date has passed or the
// draft has begun on its day.
int teamDraftFirstYear(const Draft& draft, const QDate& today);

// The number lines of one kind (0 retired, 1 honoured) for the numbers 1 to 99, joined by "<br>".
QString teamNumberLines(const CTeam& team, uint16_t kind);

// The club's own picks of the next three years of its league's two drafts, by round, with the first owner's
// abbreviation for a pick acquired from another club.
QString teamDraftPickLines(const CTeam& team, const QDate& today);

TeamDataSheet teamDataSheet(const CTeam* team, const QDate& today);

// The information card's values.
struct TeamInfoCard {
    QString title;
    QString league;
    QString conference;
    QString division;
    QString budget;
    QString payroll;
    QString spareBudget;
    QString marketSize;
    QString fanLoyalty;
    QString arenaName;
    QString arenaCapacity;
    QString arenaQuality;
    QString arenaClubSeats;
    QString affiliation;
    QString affiliationFrom;
};

// "-" for a missing league, conference, division, arena or affiliation.
TeamInfoCard teamInfoCard(const CTeam& team);
