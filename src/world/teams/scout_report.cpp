// ScoutReport stream form, with the older record versions read in Load.
#include "world/teams/scout_report.h"

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>

bool ScoutReport::Save(QDataStream& out) const
{
    out << reportIndex << playerId << int32_t(updateDate.year()) << int32_t(updateDate.month())
        << int32_t(updateDate.day()) << reliable << perceivedAbility << perceivedPotential << teamId << level
        << abilityError << potentialError;
    for (const QString& text : texts)
        out << text;
    out << scoutLeagueIndex << scoutIndex << volatility;
    return streamOk(out);
}

bool ScoutReport::Load(QDataStream& in, int32_t version)
{
    in >> reportIndex >> playerId;
    if (version < 2) {
        int32_t dropped = 0;
        in >> dropped;
    }
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    updateDate = QDate(year, month, day);
    in >> reliable >> perceivedAbility >> perceivedPotential >> teamId >> level >> abilityError >> potentialError;
    for (QString& text : texts)
        in >> text;
    if (version == 2) {
        bool droppedFlag = false;
        int32_t droppedValue = 0;
        in >> droppedFlag >> droppedValue;
    } else if (version > 2) {
        in >> scoutLeagueIndex >> scoutIndex;
    }
    if (version > 6)
        in >> volatility;
    return streamOk(in);
}
