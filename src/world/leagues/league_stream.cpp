// The league record in "leagues.dat", every older record version read here, and the file itself.
#include "world/leagues/league.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/penalty_type.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QtAlgorithms>

namespace {

// Record versions at which the league record grew.
constexpr int32_t kScoutingListsVersion = 2;
constexpr int32_t kTextsCDVersion = 6;
// The fields carry no tags, so a new one goes at the end of the record with its own version
// constant and a matching test in Load.
constexpr int32_t kReserved12Version = 7;

const QString kLeaguesFile = QStringLiteral("leagues.dat");

// Passes on the result of worldFileFailure, so a caller can report the problem and leave in one
// return statement.
bool leagueFailure(int32_t leagueId, const QString& what)
{
    return worldFileFailure(kLeaguesFile, QStringLiteral("league %1: %2").arg(leagueId).arg(what));
}

// The count comes first because the reader has no other way to find the end of the list.
template <class Container>
void writeStrings(QDataStream& out, const Container& texts)
{
    out << int32_t(texts.size());
    for (const QString& text : texts)
        out << text;
}

// Texts, values and ids of a container are read one by one, so a damaged count stops at the end of the
// stream instead of reserving room for it.
template <class Container>
bool readStrings(QDataStream& in, Container& texts)
{
    // A serialized QString takes at least 4 bytes, its length field, even when it is empty.
    const int32_t count = readCount(in, 4);
    Container read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        QString text;
        in >> text;
        read.append(text);
    }
    if (!streamOk(in))
        return false;
    // The target is replaced only after a complete read; on failure it keeps its former content.
    texts = read;
    return true;
}

// T fixes the width in the file and cannot be deduced, so it must be named in the call. Reading
// with another T than the one used for writing would shift everything that follows.
template <class T, class Container>
void writeValues(QDataStream& out, const Container& values)
{
    out << int32_t(values.size());
    for (T value : values)
        out << value;
}

// Counterpart of writeValues with the same T: the size of T is the least number of bytes per
// element given to readCount. Like readStrings, it leaves the target alone on failure.
template <class T, class Container>
bool readValues(QDataStream& in, Container& values)
{
    const int32_t count = readCount(in, int64_t(sizeof(T)));
    Container read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        T value = 0;
        in >> value;
        read.append(value);
    }
    if (!streamOk(in))
        return false;
    values = read;
    return true;
}

// Writes the half-open range from `from` up to but not including `to`, without a count. The array
// size is thus part of the format, and changing N changes the record.
template <class T, size_t N>
void writeArray(QDataStream& out, const T (&values)[N], size_t from = 0, size_t to = N)
{
    for (size_t i = from; i < to; ++i)
        out << values[i];
}

// Does not check the stream itself; Load tests it at the next streamOk or list read.
template <class T, size_t N>
void readArray(QDataStream& in, T (&values)[N], size_t from = 0, size_t to = N)
{
    for (size_t i = from; i < to; ++i)
        in >> values[i];
}

// Three separate 32-bit numbers, unlike the dates streamed directly, which Load takes back with
// readDate. An invalid QDate is written as 0, 0, 0.
void writeDateFields(QDataStream& out, const QDate& date)
{
    out << int32_t(date.year()) << int32_t(date.month()) << int32_t(date.day());
}

QDate readDateFields(QDataStream& in)
{
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    return dateFromFile(year, month, day);
}

// Null entries are skipped, so they must be left out of the count as well: three entries with one
// null give a count of 2 and two records.
void writeAwardList(QDataStream& out, const QList<Award*>& awards)
{
    int32_t count = 0;
    for (const Award* award : awards)
        if (award)
            ++count;
    out << count;
    for (const Award* award : awards)
        if (award)
            award->Save(out);
}

// Appends to the given list instead of replacing it, and hands over the awards only when all were
// read. On failure the ones created here are deleted and the list stays as it was.
bool readAwardList(QDataStream& in, QList<Award*>& awards, int32_t leaguesFileVersion)
{
    const int32_t count = readCount(in, Award::kMinRecordBytes);
    QList<Award*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        read.append(new Award);
        read.last()->Load(in, leaguesFileVersion);
    }
    if (!streamOk(in)) {
        qDeleteAll(read);
        return false;
    }
    awards.append(read);
    return true;
}

}  // namespace

// The order of these lines is the file format, and Load must read the same fields in the same
// order and width. Save writes the newest layout only, while Load also accepts older ones.
bool CLeague::Save(QDataStream& out) const
{
    out << m_iId;
    out << m_bPlayable << m_bActive << m_bGeneric;
    out << m_sName << m_sAbbreviation << m_sChampionshipName << m_sTextE;
    writeStrings(out, m_vConferenceNames);
    writeStrings(out, m_vDivisionNames);
    writeValues<uint16_t>(out, m_vSeasonTable);
    out << m_nSeasonTableRows;
    writeStrings(out, m_vHistoricalConferenceNames);
    out << m_nHistoricalConferenceCount;
    writeStrings(out, m_vHistoricalDivisionNames);
    out << m_nHistoricalDivisionCount;
    out << m_nReserved13 << m_nRulesIndex;
    out << m_dLevel;
    out << m_iFinancialValueA << m_iFinancialValueB;
    out << m_dAssistsPerGoal;
    writeArray(out, m_dEngineTargets, 0, 12);
    // Slots 12, 13, 14 and 21 are stored out of order at this point, and 15 to 20 follow near the
    // end of the record. Load repeats exactly this sequence; sorting it on one side would mix up
    // the values.
    out << m_dEngineTargets[21] << m_dEngineTargets[13] << m_dEngineTargets[12] << m_dEngineTargets[14];
    out << m_iParentLeagueId << m_iReserved15;
    out << m_nNationIndex << m_iRegionId << m_nSeasonPhase;
    writeDateFields(out, m_FreeAgencyDate);
    writeGameList(out, m_lGames);
    writeValues<int32_t>(out, m_vWaivers);
    out << m_nWaiverCount;
    out << m_iDraftIndex << m_iSecondDraftIndex;
    writeArray(out, m_nRatingLevels);
    // Counted beforehand because null players are skipped. The players are stored as ids, not as
    // records, so Load has to find them again in g_PlayerList.
    int32_t blockCount = 0;
    for (const CPlayer* player : m_lTradingBlock)
        if (player)
            ++blockCount;
    out << blockCount;
    for (const CPlayer* player : m_lTradingBlock)
        if (player)
            out << activePlayerIdForStream(player);
    out << m_iLeagueType << m_nTradeFrequency;
    writeStrings(out, m_lTextsA);
    writeStrings(out, m_lTextsB);
    out << m_nRosterGoalies << m_nRosterDefencemen << m_nRosterForwards;
    out << m_dTicketPrice;
    writePenaltyTypeList(out, m_lPenaltyTypes);
    writeArray(out, m_iSalaryAnchors);
    writeArray(out, m_nReserved2);
    writeAwardList(out, m_lAwards);
    out << m_nDivisionGames << m_nConferenceGames << m_dMaxGamesPerWeek << m_FirstGameDate;
    out << m_nLines << m_bForeignByRegion;
    writeArray(out, m_nAbilityLevels);
    out << m_iSharedRevenue << m_nRevenueChangeCountdown << m_nEntryRating << m_nReserved3 << m_iReserved4;
    writeArray(out, m_nLevelGaps);
    out << m_dRoundAccrual << m_nRoundsPlayed << m_iInitialDraftIndex;
    writeValues<int32_t>(out, m_lLeagueRelations);
    out << m_iReserved8;
    writeGameList(out, m_lAllStarGames);
    out << m_nPreseasonRounds << m_iStayFigure;
    out << m_nForwardShootingRange << m_nDefenceShootingRange << m_nReservedLevel;
    out << m_bReserved10 << m_bPostseasonStarted;
    out << m_Date2;
    writeArray(out, m_dEngineTargets, 15, 21);
    out << m_nReserved1;
    // value(i) yields 0 where the list is shorter, so exactly four numbers are written for each
    // reserved list and Load can read them without a count.
    for (int i = 0; i < 4; ++i)
        out << m_lReservedA.value(i);
    for (int i = 0; i < 4; ++i)
        out << m_lReservedB.value(i);
    writeValues<uint16_t>(out, m_lLeagueOptions);
    // Each list has its own count, but the number of lists is not stored, so writer and reader
    // must hold the same number of lists.
    for (const QList<PlayerValueEntry>& list : m_lScoutingLists) {
        out << int32_t(list.size());
        for (const PlayerValueEntry& item : list)
            out << item.playerId << item.firstEstimate << item.secondEstimate;
    }
    out << m_sTextC << m_sTextD;
    out << m_iReserved12;
    return streamOk(out);
}

// Every record version is read here: version 1 ends with the league options, version 2 adds the scouting
// lists, version 6 the two texts and version 7 the last reserved value. What a version lacks keeps its
// constructor value.
bool CLeague::Load(QDataStream& in, int32_t leaguesFileVersion, int playerFileVersion)
{
    // The league does not own its games (the schedule code deletes them), so a record that fails takes the
    // games it had read with it: nobody else would delete them.
    const int gamesBefore = m_lGames.size();
    // The sizes on entry mark where this record's games start, so the cleanup leaves alone games
    // that were in the lists before.
    const int allStarGamesBefore = m_lAllStarGames.size();
    // Deliberately has the same name as the file-level function, so each failure return below also
    // cleans up. Inside, the leading :: is needed to reach that function, since the plain name
    // means the lambda itself.
    auto leagueFailure = [&](int32_t leagueId, const QString& what) {
        // takeLast removes the pointer as it is deleted, so readLeaguesFile, which deletes the
        // remaining games of a failed league, does not meet it a second time.
        while (m_lGames.size() > gamesBefore)
            delete m_lGames.takeLast();
        while (m_lAllStarGames.size() > allStarGamesBefore)
            delete m_lAllStarGames.takeLast();
        return ::leagueFailure(leagueId, what);
    };
    in >> m_iId;
    in >> m_bPlayable >> m_bActive >> m_bGeneric;
    in >> m_sName >> m_sAbbreviation >> m_sChampionshipName >> m_sTextE;
    if (!readStrings(in, m_vConferenceNames) || !readStrings(in, m_vDivisionNames))
        return leagueFailure(m_iId, QStringLiteral("damaged conference or division names"));
    if (!readValues<uint16_t>(in, m_vSeasonTable))
        return leagueFailure(m_iId, QStringLiteral("damaged season table"));
    in >> m_nSeasonTableRows;
    if (!readStrings(in, m_vHistoricalConferenceNames))
        return leagueFailure(m_iId, QStringLiteral("damaged historical conference names"));
    in >> m_nHistoricalConferenceCount;
    if (!readStrings(in, m_vHistoricalDivisionNames))
        return leagueFailure(m_iId, QStringLiteral("damaged historical division names"));
    in >> m_nHistoricalDivisionCount;
    in >> m_nReserved13 >> m_nRulesIndex;
    in >> m_dLevel;
    in >> m_iFinancialValueA >> m_iFinancialValueB;
    in >> m_dAssistsPerGoal;
    // Fills slots 0 to 11; the statement after it restores 21, 13, 12 and 14 in the order Save
    // wrote them.
    readArray(in, m_dEngineTargets, 0, 12);
    in >> m_dEngineTargets[21] >> m_dEngineTargets[13] >> m_dEngineTargets[12] >> m_dEngineTargets[14];
    // The file has no slot for these; whatever they held when saved is gone.
    m_dEngineTargets[22] = m_dEngineTargets[23] = m_dEngineTargets[24] = 0.0;
    in >> m_iParentLeagueId >> m_iReserved15;
    in >> m_nNationIndex >> m_iRegionId >> m_nSeasonPhase;
    m_FreeAgencyDate = readDateFields(in);
    // The plain reads above report nothing themselves. QDataStream keeps its first error, so one
    // check here covers them all before any game is created.
    if (!streamOk(in) || !readGameList(in, m_lGames, playerFileVersion))
        return leagueFailure(m_iId, QStringLiteral("damaged schedule"));
    if (!readValues<int32_t>(in, m_vWaivers))
        return leagueFailure(m_iId, QStringLiteral("damaged waiver list"));
    in >> m_nWaiverCount;
    in >> m_iDraftIndex >> m_iSecondDraftIndex;
    readArray(in, m_nRatingLevels);

    // The ids are looked up in g_PlayerList, so the players must be loaded before the leagues. An
    // id outside that list, or one whose entry is null, is dropped, and the block may end up
    // shorter than its count.
    const int32_t blockCount = readCount(in, 4);
    for (int32_t i = 0; i < blockCount && streamOk(in); ++i) {
        int32_t id = -1;
        in >> id;
        if (id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id))
            m_lTradingBlock.append(g_PlayerList.at(id));
    }
    in >> m_iLeagueType >> m_nTradeFrequency;
    if (!readStrings(in, m_lTextsA) || !readStrings(in, m_lTextsB))
        return leagueFailure(m_iId, QStringLiteral("damaged season names"));
    in >> m_nRosterGoalies >> m_nRosterDefencemen >> m_nRosterForwards;
    in >> m_dTicketPrice;
    if (!streamOk(in) || !readPenaltyTypeList(in, m_lPenaltyTypes))
        return leagueFailure(m_iId, QStringLiteral("damaged penalty types"));
    readArray(in, m_iSalaryAnchors);
    readArray(in, m_nReserved2);
    if (!streamOk(in) || !readAwardList(in, m_lAwards, leaguesFileVersion))
        return leagueFailure(m_iId, QStringLiteral("damaged awards"));
    in >> m_nDivisionGames >> m_nConferenceGames >> m_dMaxGamesPerWeek;
    // Read by a helper rather than with >>, matching the directly streamed date in Save; m_Date2
    // below works the same way.
    m_FirstGameDate = readDate(in);
    in >> m_nLines >> m_bForeignByRegion;
    readArray(in, m_nAbilityLevels);
    in >> m_iSharedRevenue >> m_nRevenueChangeCountdown >> m_nEntryRating >> m_nReserved3 >> m_iReserved4;
    readArray(in, m_nLevelGaps);
    in >> m_dRoundAccrual >> m_nRoundsPlayed >> m_iInitialDraftIndex;
    if (!readValues<int32_t>(in, m_lLeagueRelations))
        return leagueFailure(m_iId, QStringLiteral("damaged league relations"));
    in >> m_iReserved8;
    if (!streamOk(in) || !readGameList(in, m_lAllStarGames, playerFileVersion))
        return leagueFailure(m_iId, QStringLiteral("damaged all-star games"));
    in >> m_nPreseasonRounds >> m_iStayFigure;
    in >> m_nForwardShootingRange >> m_nDefenceShootingRange >> m_nReservedLevel;
    in >> m_bReserved10 >> m_bPostseasonStarted;
    m_Date2 = readDate(in);
    // The second part of the engine targets, slots 15 to 20, which completes the ones read
    // earlier.
    readArray(in, m_dEngineTargets, 15, 21);
    in >> m_nReserved1;
    // The lists need four elements first, because operator[] on a QList requires an existing
    // index.
    m_lReservedA = QList<int32_t>{0, 0, 0, 0};
    m_lReservedB = QList<int32_t>{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        in >> m_lReservedA[i];
    for (int i = 0; i < 4; ++i)
        in >> m_lReservedB[i];
    if (!readValues<uint16_t>(in, m_lLeagueOptions))
        return leagueFailure(m_iId, QStringLiteral("damaged league options"));

    // The versions build on each other: a version 5 file has the scouting lists but neither the
    // texts nor the last reserved value, and a version 7 file has all three.
    if (leaguesFileVersion >= kScoutingListsVersion) {
        for (QList<PlayerValueEntry>& list : m_lScoutingLists) {
            // One entry takes 20 bytes: 4 for the player id and 8 for each of the two estimates.
            const int32_t count = readCount(in, 4 + 8 + 8);
            list.clear();
            for (int32_t i = 0; i < count && streamOk(in); ++i) {
                PlayerValueEntry item;
                in >> item.playerId >> item.firstEstimate >> item.secondEstimate;
                list.append(item);
            }
        }
    }
    if (leaguesFileVersion >= kTextsCDVersion)
        in >> m_sTextC >> m_sTextD;
    if (leaguesFileVersion >= kReserved12Version)
        in >> m_iReserved12;
    // Catches a record that ends within the fields read since the last checked list, such as the
    // scouting lists or the two texts.
    if (!streamOk(in))
        return leagueFailure(m_iId, QStringLiteral("damaged or cut short"));
    return true;
}

// The results of the single Save calls are not needed: a write error stays in the stream's status,
// and the check at the end sees it.
bool writeLeaguesFile(QDataStream& out, const QList<CLeague*>& list)
{
    // Every position is a league id, so a missing entry is written as a blank league to keep the others' ids.
    writeWorldFileFrame(out, CLeague::kFileVersion, int32_t(list.size()));
    const CLeague blank;
    for (const CLeague* league : list)
        (league ? *league : blank).Save(out);
    return streamOk(out);
}

// All or nothing: on failure the caller's list and fileVersion are left as they were. On success
// the caller takes over the leagues and their games. fileVersion may be null if the version is of
// no interest.
bool readLeaguesFile(QDataStream& in, QList<CLeague*>& list, int playerFileVersion, int32_t* fileVersion)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, kLeaguesFile, 0, CLeague::kFileVersion, CLeague::kMinRecordBytes, frame))
        return false;
    QList<CLeague*> read;
    for (int32_t i = 0; i < frame.count; ++i) {
        CLeague* league = new CLeague;
        // Added before Load runs, so a league that fails halfway is also in the list and gets
        // deleted with the others.
        read.append(league);
        if (!league->Load(in, frame.version, playerFileVersion)) {
            // The leagues do not own their games; the ones read so far go with them.
            for (CLeague* done : read) {
                // The games have to go before the leagues, because the lists that point to them
                // are members of the leagues.
                qDeleteAll(done->m_lGames);
                qDeleteAll(done->m_lAllStarGames);
            }
            qDeleteAll(read);
            return worldFileFailure(kLeaguesFile,
                                    QStringLiteral("record %1 of %2 is damaged or cut short").arg(i).arg(frame.count));
        }
    }
    // A position counts as a league id, so the indexes match the file only if the list was empty
    // before.
    list.append(read);
    if (fileVersion)
        *fileVersion = frame.version;
    return true;
}
