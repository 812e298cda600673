// The team editor's record and its save: one club's names, city, colours, economy, arena and draft-pick owners as a
// plain record, loaded from the club (the save checks against the record as stored) and saved back. What only the
// editor shows is app/team/team_editor_rules.h.
#pragma once

#include "commands/player_edit.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

class CTeam;
class Draft;

// The colours in the editor's order: primary, secondary, text, helmet main, helmet second, jersey main,
// jersey second, jersey third.
constexpr int kTeamEditColours = 8;
constexpr int kHelmetMainColour = 3;
constexpr int kHelmetSecondColour = 4;
constexpr int kJerseyMainColour = 5;  // and the two jersey colours after it
QColor& teamEditColour(CTeam& team, int target);

// One row of a draft-pick table: the club's pick of that year and round and its owner.
struct TeamPickRow
{
    int year = 0;
    int round = 0;
    int owner = -1;
};

// What the arena rows show for an arena choice: nothing at all for "None" (-1) or an index past the list.
struct TeamArenaRows
{
    bool arena = false;
    QString name;
    int capacity = 0;
    int quality = 0;
    int luxuryBoxes = 0;
};
TeamArenaRows teamArenaRows(int arenaIndex);

struct TeamEditRecord
{
    bool valid = false;
    int teamId = -1;
    QString name;
    QString nickname;
    QString abbreviation;
    bool nickFirst = false;
    bool alwaysNick = false;
    QString city;  // full name of the club's city ("" none)
    int market = 0;       // 0-5
    int fanLoyalty = 0;   // 0-4
    int arenaIndex = -1;  // -1 none
    int averageAttendance = 0;
    TeamArenaRows arena;  // the rows of the chosen arena
    QColor colours[kTeamEditColours];
    bool economyShown = false;  // the club plays in a league that is not generic
    QVector<TeamPickRow> picks[2];  // the first and the second draft's tables
};

// The first year a draft's pick table shows: the draft's year, or the next once the draft is past or under way.
int teamPickFirstYear(const Draft& draft);
// The league's two drafts of the club (null when absent).
const Draft* teamEditDraft(const CTeam& team, int table);
// The clubs that may own a pick of the club: the active clubs of its league, in list order.
QVector<int> teamPickOwnerChoices(const CTeam& team);

TeamEditRecord loadTeamEdit(int teamId);
// Checks and writes the record: a value out of range or a pick owner outside the club's league is refused
// (nothing written); a city that no city is called keeps the old one with a note; "None" as arena writes no arena.
EditSaveResult saveTeamEdit(const TeamEditRecord& record);
