// ScoutReport stream form, with the older record versions read in Load.
#include "world/teams/scout_report.h"

#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/shared_values.h"
#include "foundation/stream_utils.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>

namespace {

// Where the file finds the scout: a central scout by his league and his place in its staff, a club scout by
// his place in the staff list.
void scoutReference(const CPersonal* scout, int32_t& leagueIndex, int32_t& index)
{
    for (int l = 0; l < g_LeagueList.size(); ++l) {
        const CLeague* league = g_LeagueList.at(l);
        const int at = league ? league->m_lCentralScouts.indexOf(const_cast<CPersonal*>(scout)) : -1;
        if (at >= 0) {
            leagueIndex = l;
            index = at;
            return;
        }
    }
    leagueIndex = -1;
    index = CPersonal::placeOf(scout);
}

}  // namespace

// The kept copy of a report text equal to `text`. A long career's reports say a few hundred texts between them,
// tens of thousands of times: the reports a load reads share them. Texts no report holds any more are let go as
// the set grows.
QString sharedScoutReportText(const QString& text)
{
    if (text.isEmpty())
        return text;
    static SharedValues<QString> texts(1024);
    return texts.share(text);
}

double scoutLeagueTerm(const CPlayer& player, const CLeague* league)
{
    if (!league)
        return 0.0;
    const uint16_t* q = league->m_nLevelGaps;
    return player_ratings::leagueQualityAverage(player.Position == POSITION_GOALIE, q[RATING_MENTAL],
                                                q[RATING_PHYSICAL], q[RATING_OFFENSE], q[RATING_DEFENSE],
                                                q[RATING_GOALIE]);
}

bool ScoutReport::Save(QDataStream& out, const QHash<QString, int32_t>* textPlaces) const
{
    int32_t leagueRef = scoutLeagueIndex, scoutRef = scoutIndex;
    if (scout)
        scoutReference(scout, leagueRef, scoutRef);
    if (scoutRef < 0)
        leagueRef = -1;
    out << reportIndex << playerId << int32_t(updateDate.year()) << int32_t(updateDate.month())
        << int32_t(updateDate.day()) << reliable << perceivedAbility << perceivedPotential << teamId << level
        << abilityError << potentialError;
    for (const QString& text : texts) {
        if (!textPlaces) {
            out << text;
            continue;
        }
        const int32_t place = text.isNull() ? -1 : textPlaces->value(text, -2);  // -1: no text
        if (place == -2) {
            out.setStatus(QDataStream::WriteFailed);  // a text the table lacks: the file would lose it
            return false;
        }
        out << place;
    }
    out << leagueRef << scoutRef << volatility;
    return streamOk(out);
}

bool ScoutReport::Load(QDataStream& in, int32_t version, bool resolveScout, const QVector<QString>* textTable)
{
    in >> reportIndex >> playerId;
    if (version < 2) {
        int32_t dropped = 0;
        in >> dropped;
    }
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    updateDate = dateFromFile(year, month, day);
    in >> reliable >> perceivedAbility >> perceivedPotential >> teamId >> level >> abilityError >> potentialError;
    for (QString& text : texts) {
        if (textTable) {
            int32_t place = -1;
            in >> place;
            if (place == -1) {
                text = QString();
                continue;
            }
            if (place < 0 || place >= textTable->size()) {
                in.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
            text = textTable->at(place);
            continue;
        }
        in >> text;
        text = sharedScoutReportText(text);
    }
    if (version == 2) {
        bool droppedFlag = false;
        int32_t droppedValue = 0;
        in >> droppedFlag >> droppedValue;
    } else if (version > 2) {
        in >> scoutLeagueIndex >> scoutIndex;
        if (resolveScout)
            ResolveScout();
    }
    if (version > 6)
        in >> volatility;
    return streamOk(in);
}

void ScoutReport::ResolveScout()
{
    // A reference the world's lists do not hold leaves the scout as he was.
    const CLeague* league = g_LeagueList.value(scoutLeagueIndex, nullptr);
    if (league) {
        if (scoutIndex >= 0 && scoutIndex < league->m_lCentralScouts.size())
            scout = league->m_lCentralScouts.at(scoutIndex);
    } else if (scoutLeagueIndex < 0 || scoutLeagueIndex >= g_LeagueList.size()) {
        scout = g_PersonalList.value(scoutIndex, nullptr);
    }
}

QString ScoutReport::GetUpdateText() const
{
    const QString date = dateText(updateDate, false);
    if (!scout)
        return QCoreApplication::translate("ScoutReport", "This report was last updated on %1").arg(date);
    if (scout->GetTeamId() == -1)
        return QCoreApplication::translate("ScoutReport", "This report was last updated on %1 by Central Scouting")
            .arg(date);
    return QCoreApplication::translate("ScoutReport", "This report was last updated on %1 by %2")
        .arg(date, scout->GetFullName());
}
