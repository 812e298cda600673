// CTournament: the "tournaments.dat" record and file streams, with the reading of every older record version.
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

namespace {

const QString kFileName = QStringLiteral("tournaments.dat");

// The size of a version-0 record with empty lists and texts; newer versions only add to it.
constexpr int64_t kMinRecordBytes = 220;
// Two team ids and two win counters.
constexpr int64_t kSeriesBytes = 10;

CTeam* teamOfId(int32_t id, bool national)
{
    const QList<CTeam*>& teams = national ? g_NationalTeamList : g_TeamList;
    return id >= 0 && id < teams.size() ? teams.at(id) : nullptr;
}

int32_t idOfTeam(const CTeam* team)
{
    return team ? team->id : -1;
}

void readSeriesList(QDataStream& in, QList<TournamentSeries>& list, bool national)
{
    const int32_t count = readCount(in, kSeriesBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t team1 = -1, team2 = -1;
        TournamentSeries series;
        in >> team1 >> team2 >> series.m_iWins1 >> series.m_iWins2;
        series.m_pTeam1 = teamOfId(team1, national);
        series.m_pTeam2 = teamOfId(team2, national);
        list.append(series);
    }
}

void writeSeriesList(QDataStream& out, const QList<TournamentSeries>& list)
{
    out << int32_t(list.size());
    for (const TournamentSeries& series : list)
        out << idOfTeam(series.m_pTeam1) << idOfTeam(series.m_pTeam2) << series.m_iWins1 << series.m_iWins2;
}

// An id that names no team keeps its place as an empty entry.
void readTeamList(QDataStream& in, QList<CTeam*>& list, bool national)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t id = -1;
        in >> id;
        list.append(teamOfId(id, national));
    }
}

void writeTeamList(QDataStream& out, const QList<CTeam*>& list)
{
    out << int32_t(list.size());
    for (const CTeam* team : list)
        out << idOfTeam(team);
}

// An id that names no league is dropped.
void readLeagueList(QDataStream& in, QList<CLeague*>& list)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t id = -1;
        in >> id;
        if (id >= 0 && id < g_LeagueList.size() && g_LeagueList.at(id))
            list.append(g_LeagueList.at(id));
    }
}

void writeLeagueList(QDataStream& out, const QList<CLeague*>& list)
{
    out << int32_t(list.size());
    for (const CLeague* league : list)
        out << (league ? league->m_iId : int32_t(-1));
}

}  // namespace

// The records of a file that failed part-way own their games and their award definitions: nobody else
// has seen them yet.
void discardTournamentRecords(QList<CTournament*>& records)
{
    for (CTournament* record : records) {
        qDeleteAll(record->m_lGames);
        qDeleteAll(record->m_lAwards);
    }
    qDeleteAll(records);
    records.clear();
}

bool CTournament::Load(QDataStream& in, int32_t fileVersion, int32_t leaguesFileVersion, int playerFileVersion)
{
    if (fileVersion < 0 || fileVersion > kTournamentFileVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    in >> m_iId >> m_iType >> m_iLinkedTournamentId;
    m_dateStart = readDate(in);
    in >> m_iLeagueId >> m_iSecondLeagueId >> m_sName >> m_bHomeAndAway;
    tournaments_by_league::noteChanged();
    for (int32_t& arena : m_iArenaId)
        in >> arena;

    const bool national = IsNationalTeamType(m_iType);
    for (QList<TournamentSeries>* round : {&m_lRound0, &m_lRound1, &m_lRound2, &m_lRound3, &m_lRound4, &m_lRound5,
                                           &m_lRound6, &m_lRound7})
        readSeriesList(in, *round, national);
    if (fileVersion > 3)
        readSeriesList(in, m_lPlacementSeries, national);

    int32_t hostTeamId = -1;
    in >> hostTeamId;
    m_pHostTeam = teamOfId(hostTeamId, national);
    readTeamList(in, m_lParticipants, national);

    in >> m_iCurrentRound >> m_iFirstRound >> m_bActive >> m_bNotHeld;
    const int32_t subCount = readCount(in, 4);
    for (int32_t i = 0; i < subCount && streamOk(in); ++i) {
        int32_t subId = -1;
        in >> subId;
        m_lSubTournaments.append(subId);
    }
    for (uint8_t& format : m_iSeriesFormat)
        in >> format;
    for (uint8_t& rest : m_iSeriesRestDays)
        in >> rest;
    for (int32_t& breakDays : m_iRoundBreakDays)
        in >> breakDays;
    for (QString& caption : m_sRoundName)
        in >> caption;
    in >> m_iCarriedSetting1;

    // The game list is appended only when every game was read whole; a failed list leaves the stream failed.
    if (!readGameList(in, m_lGames, playerFileVersion))
        return false;

    in >> m_bArchived >> m_iKey >> m_iCarriedSetting2;
    readTeamList(in, m_lGroup1, national);
    readTeamList(in, m_lGroup2, national);
    in >> m_iRulesId >> m_iHostCityId >> m_iSecondHostCityId;

    const int32_t awardCount = readCount(in, Award::kMinRecordBytes);
    for (int32_t i = 0; i < awardCount && streamOk(in); ++i) {
        Award* award = new Award;
        m_lAwards.append(award);  // appended before reading so that a failed read does not lose it
        if (!award->Load(in, leaguesFileVersion) && streamOk(in))
            in.setStatus(QDataStream::ReadCorruptData);
    }
    in >> m_sCode;

    // The fields each record version added; an older file leaves them at their defaults.
    if (fileVersion > 0) {
        for (uint16_t& setting : m_iEngineSetting)
            in >> setting;
        for (double& target : m_dEngineTarget)
            in >> target;
    }
    if (fileVersion > 1)
        readTeamList(in, m_lGroup3, national);
    if (fileVersion > 2)
        in >> m_sExtraName;
    if (fileVersion > 5) {
        for (QList<CTeam*>* group : {&m_lGroup4, &m_lGroup5, &m_lGroup6, &m_lGroup7, &m_lGroup8})
            readTeamList(in, *group, national);
        readLeagueList(in, m_lLeagues);
        readLeagueList(in, m_lSecondLeagues);
    }

    // The relegation format 39 always opens with its group round, whatever an older file held.
    if (m_iType == 39)
        m_iFirstRound = ROUND_GROUP_STAGE;
    return streamOk(in);
}

bool CTournament::Save(QDataStream& out) const
{
    out << m_iId << m_iType << m_iLinkedTournamentId << m_dateStart << m_iLeagueId << m_iSecondLeagueId << m_sName
        << m_bHomeAndAway;
    for (int32_t arena : m_iArenaId)
        out << arena;
    for (const QList<TournamentSeries>* round : {&m_lRound0, &m_lRound1, &m_lRound2, &m_lRound3, &m_lRound4,
                                                 &m_lRound5, &m_lRound6, &m_lRound7, &m_lPlacementSeries})
        writeSeriesList(out, *round);
    out << idOfTeam(m_pHostTeam);
    writeTeamList(out, m_lParticipants);
    out << m_iCurrentRound << m_iFirstRound << m_bActive << m_bNotHeld;
    out << int32_t(m_lSubTournaments.size());
    for (int32_t subId : m_lSubTournaments)
        out << subId;
    for (uint8_t format : m_iSeriesFormat)
        out << format;
    for (uint8_t rest : m_iSeriesRestDays)
        out << rest;
    for (int32_t breakDays : m_iRoundBreakDays)
        out << breakDays;
    for (const QString& caption : m_sRoundName)
        out << caption;
    out << m_iCarriedSetting1;
    writeGameList(out, m_lGames);
    out << m_bArchived << m_iKey << m_iCarriedSetting2;
    writeTeamList(out, m_lGroup1);
    writeTeamList(out, m_lGroup2);
    out << m_iRulesId << m_iHostCityId << m_iSecondHostCityId;
    out << int32_t(m_lAwards.size());
    for (const Award* award : m_lAwards)
        award->Save(out);
    out << m_sCode;
    for (uint16_t setting : m_iEngineSetting)
        out << setting;
    for (double target : m_dEngineTarget)
        out << target;
    writeTeamList(out, m_lGroup3);
    out << m_sExtraName;
    for (const QList<CTeam*>* group : {&m_lGroup4, &m_lGroup5, &m_lGroup6, &m_lGroup7, &m_lGroup8})
        writeTeamList(out, *group);
    writeLeagueList(out, m_lLeagues);
    writeLeagueList(out, m_lSecondLeagues);
    return streamOk(out);
}

bool readTournamentsFile(QDataStream& in, QList<CTournament*>& list, int32_t leaguesFileVersion, int playerFileVersion,
                         int32_t* versionOut)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kFileName, 0, kTournamentFileVersion, kMinRecordBytes, frame))
        return false;
    QList<CTournament*> read;
    for (int32_t i = 0; i < frame.count; ++i) {
        CTournament* record = new CTournament;
        read.append(record);
        if (!record->Load(in, frame.version, leaguesFileVersion, playerFileVersion)) {
            discardTournamentRecords(read);
            return worldFileFailure(kFileName,
                                    QStringLiteral("record %1 of %2 is damaged or cut short").arg(i).arg(frame.count));
        }
    }
    list.append(read);
    if (versionOut)
        *versionOut = frame.version;
    return true;
}

bool writeTournamentsFile(QDataStream& out, const QList<CTournament*>& list)
{
    writeWorldFileFrame(out, kTournamentFileVersion, int32_t(list.size()));
    return writeWorldRecords(out, list);
}
