// ScoutReport: what one club (or a league's central scouting) knows about one player, with its stream form.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class QDataStream;

class ScoutReport
{
public:
    ScoutReport() = default;

    // Writes the newest layout. Load reads a report of the given record version; false when the stream
    // failed or ran short.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int32_t version);

    double perceivedAbility = 0.0;
    double perceivedPotential = 0.0;
    int32_t teamId = -1;  // -1: central scouting
    uint16_t level = 0;   // scouting passes behind the report, 0-4
    double abilityError = 0.0;
    double potentialError = 0.0;
    QString texts[6];
    CPersonal* scout = nullptr;  // not owned
    uint16_t volatility = 0;     // 0 none, 1 upside, 2 downside, 3 volatile
    int32_t reportIndex = -1;
    int32_t playerId = -1;
    QDate updateDate;
    bool reliable = false;
    // The scout as the file refers to him: the league whose central-scouting staff he belongs to (-1 for a
    // club scout) and his index in that staff list or in the staff list. Kept so that a report survives a
    // load and save unchanged while the scout is not resolved to a staff member.
    int32_t scoutLeagueIndex = -1;
    int32_t scoutIndex = -1;
};
