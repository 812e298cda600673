// The player tables' draft class view (kind 27) and draft rights view (kind 21) without widgets: their columns and
// the texts of a row.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CPersonal;
class CPlayer;
class CTeam;
class Draft;

// The visible columns of the two draft views for the window's width (the name widens from 1360 pixels) and, for
// the class view, the first-column mode ("DRE" below 2, "CTR" from 2). Empty for another kind.
QList<PlayerTableColumn> draftViewColumns(int kind, int windowWidth, int firstColumnMode);

// The texts of a draft class row as the manager's club sees the prospect.
struct DraftClassCells {
    QString listPlace;   // his place on the club's draft list, "-" when not on it or without a club
    QString shortlist;   // "X" on any of the manager's shortlists, else " "
    QString team;        // the club holding his rights in an expansion draft's league, else his organisation; "FA"
    QString league;      // that club's league's abbreviation; "-"
    QString level;       // the club's scouting level of him ("E" to "A"), empty without a club
    bool rightsHeld = false;  // the club holds his rights while he plays elsewhere: his name is marked green
};
DraftClassCells draftClassCells(const CPlayer& player, const CTeam* managerTeam, const CPersonal* manager,
                                const Draft* draft);

// The draft rights row's club ("Free Agent" without one), signing deadline and the pick with which the club drafted
// him ("Round %1, Pick %2, Overall: %3, Year: %4" of his first draft record by the club; empty when it has none).
QString draftRightsTeamText(const CPlayer& player);
QString draftRightsDeadlineText(const CPlayer& player, int teamId);
QString draftRightsPickText(const CPlayer& player, int teamId);
