// The INTERNATIONAL panel without widgets: the nations, national teams and tournaments its three selectors offer.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>

class CTeam;
class CTournament;
class Nation;

// The nations that at least one national team plays for, by name A to Z (a leading "The " left out).
QList<Nation*> nationalMenuNations();

// The nation at `index` of the nation list; null outside it.
Nation* nationalMenuNation(int index);

// The active national teams of the nation, or of a region containing it, by full name. With no nation: the active
// national teams without a nation.
QList<CTeam*> nationalMenuTeams(const Nation* nation);

// Whether a national-team tournament starting on `start` belongs to the running season: July of the season year to
// the end of the next calendar year, a type-51 tournament only from July to December. `seasonYear` is the world's
// year; a calendar year past it (January to June) counts as the same season.
bool nationalMenuSeasonHolds(const QDate& start, int type, const QDate& today, int seasonYear);

// The national-team tournaments of the running season, then the coming active ones whose competition is not listed
// yet, by type.
QList<CTournament*> nationalMenuTournaments(const QDate& today, int seasonYear);

// The national team the panel opens on: the selected one when it plays for the nation, else the first national team
// of the list of the nation or of a region that contains it (active or not). Null when none fits.
CTeam* nationalMenuOpeningTeam(CTeam* selected, const Nation* nation);

// The tournament the panel opens on: the selected id when it names a national-team tournament, else the first
// national-team tournament of the list; `selected` when there is none.
int nationalMenuOpeningTournament(int selected);
