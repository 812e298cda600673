// The league expansion without widgets: the two new clubs' rows with their defaults, the refusal once the season
// has begun, and the expansion itself (clubs, arenas, staff, picks, farm clubs, expansion draft, new schedules).
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class CLeague;
class CTeam;
class Draft;

// One new club as its row of the dialog gives it.
struct ExpansionRow
{
    int target = -1;  // division slot, conference slot or -1, as the league's structure has them
    QString name;
    QString nickname;
    QString abbreviation;
    int fanLoyalty = 2;  // 0-4
    int marketSize = 2;  // 0-5
    QString city;        // the city's full name ("City, ST, NAT"), empty for none
    QString arenaName;
    bool takeOver = false;  // the human manager becomes this club's general manager and head coach
};

// A target the row's box offers: the text shown and the slot it stands for (-1 for the league as a whole).
struct ExpansionTarget
{
    QString text;
    int slot = -1;
};

struct ExpansionPlan
{
    QList<ExpansionTarget> targets;  // divisions, else conferences, else the league alone
    QList<ExpansionRow> rows;        // two rows with their defaults
    QString draftTitle;              // "NCHL EXPANSION DRAFT"
};
ExpansionPlan expansionPlan(const CLeague& league);

// The most clubs a league may grow to by expansion.
constexpr int kMostLeagueClubs = 36;
// Why the league cannot expand now by `adding` clubs: its regular season has begun (its first game is played or
// dated before today), so rescheduling would lose played games; or it has kMostLeagueClubs already, or the clubs
// added would take it past them. Empty when it can.
QString expansionRefusal(const CLeague& league, int adding = 1);

// Why the rows (the first two, the ones built) cannot make their clubs: a row without a name, as a club's logo
// and uniform files are named after it. Empty when they can.
QString expansionRowsRefusal(const QList<ExpansionRow>& rows);

// What the expansion did and what it has to tell the user (a missing or damaged "expansion.csv", an unmatched
// city). The clubs are built even when there is something to tell.
struct ExpansionResult
{
    bool done = false;
    QList<CTeam*> clubs;
    QList<CTeam*> farmClubs;
    Draft* draft = nullptr;
    QStringList messages;
};

// Expands the league by the rows. `farmFile` is the path of "expansion.csv"; `progress` (may be empty) hears
// (step, text) twice per club. Refused (nothing changes, the reason in messages) when expansionRefusal or
// expansionRowsRefusal says so.
ExpansionResult expandLeague(CLeague& league, const QList<ExpansionRow>& rows, const QString& farmFile,
                             const std::function<void(int, const QString&)>& progress = {});

// The path of "expansion.csv" in the "database" folder of the custom-data folder.
QString expansionFilePath();
