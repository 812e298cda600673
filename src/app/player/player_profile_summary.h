// The player profile's summary page without widgets: the central-scouting and own-scouting texts, the injury
// heat map, the contentment rows, the injury status, the chemistry partners and the recent-seasons table.
#pragma once

#include "app/player/profile_table.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class ScoutReport;

// The place of the player on the central-scouting lists of the first league: "EU Skater #3", "Watch List B",
// "Futures List" ...; "Not Scouted" when he is on none or there is no league.
QString centralScoutingListText(const CPlayer& player);

// "Scouting Level A" to "Scouting Level D" for the club's report (level 4 A, 3 B, 2 C, 1 or less D), or
// "Not Scouted" without one.
QString ownScoutingLevelText(const ScoutReport* report);

// The injury heat map: a tendency of 17 or more is level 4, 13-16 level 3, 9-12 level 2, 5-8 level 1, below 5
// level 0 (no picture).
int heatMapLevel(uint16_t tendency);
struct HeatMapLayer
{
    QString objectName;  // "heat_map_head", "heat_map_torso", "heat_map_legs", "heat_map_arms"
    QString imageName;   // "in_head_1.png" ...; empty for level 0
};
// Head, torso, legs and arms, in that order.
QVector<HeatMapLayer> heatMapLayers(const CPlayer& player);

// One concern of the contentment box: its name as the text and its description as the tool tip.
struct ContentmentLine
{
    QString text;
    QString toolTip;
};
// At most four positive and four negative concerns in the order he holds them (a concern whose happiness effect
// is below 1 is negative; kinds without a definition are skipped); an empty side reads "None".
struct ContentmentRows
{
    QVector<ContentmentLine> positive;
    QVector<ContentmentLine> negative;
};
constexpr int kContentmentRowsPerSide = 4;
ContentmentRows contentmentRows(const CPlayer& player);

// The injury-status box: with an injury type the texts of the injury, else "Ok" (the status text) and "-".
struct InjuryStatusRows
{
    bool injured = false;
    QString status;     // CPlayer::GetInjuryStateText
    QString date;       // long date with the ordinal day
    QString diagnosis;  // the injury type's name, every word capitalised
    QString recovery;   // CPlayer::GetInjuryDurationText
};
InjuryStatusRows injuryStatusRows(const CPlayer& player);

// The first six entries of his line-chemistry list in their stored order; an entry is shown when its partner
// exists and the value is 50 or more, with the partner's link and the chemistry word.
struct ChemistryRow
{
    bool shown = false;
    QString link;
    QString text;
};
constexpr int kChemistryRows = 6;
QVector<ChemistryRow> chemistryRows(const CPlayer& player);

// The recent-seasons table: its columns and its rows of cells.
struct ProfileTable
{
    QVector<ProfileTableColumn> columns;
    ProfileTableRows rows;
};

// His regular seasons among the last five years up to `currentYear`, at most four of them, one row per club he
// played games for, oldest season first and within a season in the order of his stints; lines of clubs that no
// longer exist are left out. Skaters and goalies have columns of their own.
ProfileTable recentSeasonsTable(const CPlayer& player, int currentYear);
