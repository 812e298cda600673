// The team file record: CTeam::Save and CTeam::Load with every older record version, and the season record's stream form.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/leagues/game.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team_files.h"
#include "world/players/record_codec.h"

#include <QtCore/QDataStream>
#include <QtGui/QColor>
#include <vector>

namespace {

// Record versions at which items joined the team record.
constexpr int32_t kCoachingSlotsVersion = 1;
constexpr int32_t kSeasonFurtherValuesVersion = 2;  // season record: further values 3-5
constexpr int32_t kSeasonDroppedValuesVersion = 3;  // season record: the bool and the i16 read and dropped before it
constexpr int32_t kStoredValues8to10Version = 4;
constexpr int32_t kLaterTacticSettingsVersion = 5;
constexpr int32_t kTacticStyleWeightsVersion = 6;
constexpr int32_t kTacticFamiliarityVersion = 7;
constexpr int32_t kGoalieRotationVersion = 9;
constexpr int32_t kUniformColourSetsVersion = 10;
constexpr int32_t kRetiredNumbersVersion = 11;
constexpr int32_t kFurtherTextsVersion = 12;
constexpr int32_t kStoredValue11Version = 13;
constexpr int32_t kRosterChangedVersion = 14;  // the roster check still due after a change of the roster
constexpr int32_t kOnNoticeVersion = 15;       // the general manager and the head coach on notice
constexpr int32_t kOfferSheetTargetsVersion = 16;  // the computer's offer-sheet list
constexpr int32_t kFarmPlayerUsageVersion = 17;    // a farm club's player usage (the weight of placed prospects)
constexpr int32_t kFreeAgentShortlistVersion = 18;  // the computer's shortlist of the summer's free agents
constexpr int32_t kBeardFlagVersion = 19;           // whether the club lets its players wear beards
constexpr int32_t kPreseasonSideVersion = 20;       // whether the club's last pre-season game was at home

// Smallest stream forms, for the count guards.
constexpr int64_t kTextMinBytes = 4;
constexpr int64_t kColourBytes = 11;  // QColor: colour-model byte and five 16-bit values
constexpr int64_t kSeasonRecordMinBytes = 90;
constexpr int64_t kStatLineBytes = 96;

// The order in which a uniform colour set stores its eight colours.
const int kUniformColourStreamOrder[UniformColours::kColourCount] = {0, 1, 2, 6, 7, 3, 4, 5};

int32_t playerIdOf(const CPlayer* player)
{
    return player ? player->id : -1;
}

// The first-season major salaries of every open offer the team has made.
int32_t sumOpenOfferSalaries(int32_t teamId)
{
    int32_t sum = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        for (const Contract& contract : player->Contracts)
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == teamId)
                sum += qMax(0, contract.GetSalary(0, 0));
    }
    return sum;
}

void fail(QDataStream& in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
}

// A colour as QColor's stream form holds it: its colour model, then five 16-bit values. The model is checked before
// the colour takes it (QColor's own reader stores any byte as its model, which no colour may hold): a model past
// the ones QColor knows is damage. A sound colour is handed to QColor's reader, so that it comes back exactly.
void readColour(QDataStream& in, QColor& colour)
{
    if (in.version() < QDataStream::Qt_4_0) {
        in >> colour;  // the oldest form is a plain 32-bit value, without a model
        return;
    }
    qint8 model = 0;
    quint16 values[5] = {};
    in >> model;
    for (quint16& value : values)
        in >> value;
    if (!streamOk(in))
        return;
    if (model < QColor::Invalid || model > QColor::ExtendedRgb) {
        fail(in);
        return;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(in.version());
        out.setByteOrder(in.byteOrder());
        out << model;
        for (quint16 value : values)
            out << value;
    }
    QDataStream back(bytes);
    back.setVersion(in.version());
    back.setByteOrder(in.byteOrder());
    back >> colour;
}

// A fixed-length list: count then values written in place. A count above the list's length is damage: the
// writer never produces one.
void readFixed(QDataStream& in, QVector<int32_t>& list)
{
    const int32_t count = readCount(in, 4);
    if (count > list.size()) {
        fail(in);
        return;
    }
    for (int32_t i = 0; i < count && streamOk(in); ++i)
        in >> list[i];
}

void writeFixed(QDataStream& out, const QVector<int32_t>& list)
{
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}

template <class List>
void readAppended(QDataStream& in, List& list)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t value = 0;
        in >> value;
        list.append(value);
    }
}

template <class List>
void writeAppended(QDataStream& out, const List& list)
{
    out << int32_t(list.size());
    for (int32_t value : list)
        out << value;
}

void readPickTable(QDataStream& in, QVector<int16_t>& table, uint16_t& count)
{
    const int32_t values = readCount(in, 2);
    for (int32_t i = 0; i < values && streamOk(in); ++i) {
        int16_t value = 0;
        in >> value;
        table.append(value);
    }
    in >> count;
}

void writePickTable(QDataStream& out, const QVector<int16_t>& table, uint16_t count)
{
    out << int32_t(table.size());
    for (int16_t value : table)
        out << value;
    out << count;
}

void readTexts(QDataStream& in, QStringList& list)
{
    const int32_t count = readCount(in, kTextMinBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        QString text;
        in >> text;
        list.append(text);
    }
}

void readTexts(QDataStream& in, QVector<QString>& list)
{
    const int32_t count = readCount(in, kTextMinBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        QString text;
        in >> text;
        list.append(text);
    }
}

template <class List>
void writeTexts(QDataStream& out, const List& list)
{
    out << int32_t(list.size());
    for (const QString& text : list)
        out << text;
}

void readU16Vector(QDataStream& in, QVector<uint16_t>& list)
{
    const int32_t count = readCount(in, 2);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        uint16_t value = 0;
        in >> value;
        list.append(value);
    }
}

void writeU16Vector(QDataStream& out, const QVector<uint16_t>& list)
{
    out << int32_t(list.size());
    for (uint16_t value : list)
        out << value;
}

// The last ten results: only the newest ten values read are kept, oldest first.
void readLastTen(QDataStream& in, QVector<uint16_t>& list)
{
    const int32_t count = readCount(in, 2);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        uint16_t value = 0;
        in >> value;
        if (list.size() >= 10)
            list.removeFirst();
        list.append(value);
    }
}

// The player of the active list the id names, as a record's player list keeps him; null for none.
CPlayer* listedPlayer(int32_t playerId)
{
    return playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
}

// The player the id names when the free-agent shortlist keeps him; null otherwise.
CPlayer* shortlistedPlayer(int32_t playerId)
{
    CPlayer* player = CPlayer::get(playerId);
    return player && !player->IsSlotFree() && !player->retired ? player : nullptr;
}

// A list of player references: count, then player ids. Ids that name no active player (retired players,
// -1, ids beyond the list) are dropped on reading, or, with `pending`, once the players are read.
void readPlayerIds(QDataStream& in, QList<CPlayer*>& list, TeamPlayerReferences* pending)
{
    const int32_t count = readCount(in, 4);
    if (pending) {
        std::vector<int32_t> ids;  // no reserve: a damaged count on a sequential device is not bounded by the bytes
        for (int32_t i = 0; i < count && streamOk(in); ++i) {
            int32_t playerId = -1;
            in >> playerId;
            if (streamOk(in))
                ids.push_back(playerId);
        }
        pending->noteList(list, ids, false);
        return;
    }
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        int32_t playerId = -1;
        in >> playerId;
        if (streamOk(in))
            if (CPlayer* player = listedPlayer(playerId))
                list.append(player);
    }
}

void writePlayerIds(QDataStream& out, const QList<CPlayer*>& list)
{
    out << int32_t(list.size());
    for (CPlayer* player : list)
        out << playerIdOf(player);
}

int32_t tacticIndex(const CTactic* tactic)
{
    return tactic ? g_TacticList.indexOf(const_cast<CTactic*>(tactic)) : -1;
}

void readTactic(QDataStream& in, CTactic*& tactic)
{
    int32_t index = -1;
    in >> index;
    if (streamOk(in) && index >= 0 && index < g_TacticList.size())
        tactic = g_TacticList.at(index);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// TeamPlayerReferences

void TeamPlayerReferences::noteList(QList<CPlayer*>& list, const std::vector<int32_t>& ids, bool shortlist)
{
    if (ids.empty())
        return;
    const size_t from = m_ids.size();
    m_ids.insert(m_ids.end(), ids.begin(), ids.end());
    m_lists.push_back({&list, from, m_ids.size(), shortlist});
}

void TeamPlayerReferences::noteOfferSum(CTeam& team) { m_offerSums.push_back(&team); }

void TeamPlayerReferences::resolve()
{
    for (const IdList& noted : m_lists)
        for (size_t i = noted.from; i < noted.to; ++i)
            if (CPlayer* player = noted.shortlist ? shortlistedPlayer(m_ids[i]) : listedPlayer(m_ids[i]))
                noted.list->append(player);
    for (CTeam* team : m_offerSums)
        team->offeredMoneySum = sumOpenOfferSalaries(team->id);
    m_lists.clear();
    m_ids.clear();
    m_offerSums.clear();
}

// ---------------------------------------------------------------------------------------------------------
// TeamSeasonRecord

bool TeamSeasonRecord::Load(QDataStream& in, int32_t recordVersion)
{
    const auto fields = [this, recordVersion](auto& in) {
        in >> seasonYear >> name >> nickname >> abbreviation;
        in >> teamId >> storedId1 >> leagueId >> conferenceIndex >> divisionIndex;
        in >> playoffParticipant >> champion >> storedFlag;
        if (recordVersion < kSeasonDroppedValuesVersion) {
            bool dropped = false;
            in >> dropped;
        }
        in >> standingsPosition >> regulationWins >> regulationLosses >> ties >> overtimeWins >> overtimeLosses
            >> shootoutWins >> shootoutLosses >> points >> furtherValues[0] >> furtherValues[1];
        if (recordVersion < kSeasonDroppedValuesVersion) {
            int16_t dropped = 0;
            in >> dropped;
        }
        in >> furtherFlags[0] >> furtherFlags[1];
        in >> storedId2 >> storedInteger >> averageAttendance;
        in >> statLine.kind >> statLine.tournamentId;
        for (int i = 0; i < 9; ++i)
            in >> statLine.statCounters[i];
        if (recordVersion >= kSeasonFurtherValuesVersion)
            in >> furtherValues[2] >> furtherValues[3] >> furtherValues[4];
    };
    // Read from the bytes of the file in memory where the stream reads a buffer in its own encoding: every club
    // keeps a record of every season for good, some forty small values each, and through the stream each value
    // cost a device call.
    record_codec::readFields(in, fields);
    return streamOk(in);
}

bool TeamSeasonRecord::Save(QDataStream& out) const
{
    out << seasonYear << name << nickname << abbreviation;
    out << teamId << storedId1 << leagueId << conferenceIndex << divisionIndex;
    out << playoffParticipant << champion << storedFlag;
    out << standingsPosition << regulationWins << regulationLosses << ties << overtimeWins << overtimeLosses
        << shootoutWins << shootoutLosses << points << furtherValues[0] << furtherValues[1];
    out << furtherFlags[0] << furtherFlags[1];
    out << storedId2 << storedInteger << averageAttendance;
    out << statLine.kind << statLine.tournamentId;
    for (int i = 0; i < 9; ++i)
        out << statLine.statCounters[i];
    out << furtherValues[2] << furtherValues[3] << furtherValues[4];
    return streamOk(out);
}

// ---------------------------------------------------------------------------------------------------------
// CTeam

bool CTeam::Save(QDataStream& out) const
{
    out << id << databaseId << abbreviation << abbreviationKey << active << name << nickname << nicknameFirst;
    out << parentTeams[0] << parentTeams[1];
    out << leagueId << conferenceIndex << divisionIndex << cityId;
    out << market << fans;
    out << playerBudget << staffBudget << staffCompensation << arenaId << transferFeesIn << transferFeesOut;

    int32_t seasonCount = 0;
    for (const TeamSeasonRecord* record : seasonRecords)
        if (record)
            ++seasonCount;
    out << seasonCount;
    for (const TeamSeasonRecord* record : seasonRecords)
        if (record)
            record->Save(out);

    currentStatLine.Save(out);
    int32_t competitionCount = 0;
    for (const TeamStatLine* line : competitionRecords)
        if (line)
            ++competitionCount;
    out << competitionCount;
    for (const TeamStatLine* line : competitionRecords)
        if (line)
            line->Save(out);

    writeU16Vector(out, lastTenResults);
    writeU16Vector(out, storedValueVector);
    out << storedValue12 << storedValue13;
    writeTexts(out, storedTextList);
    writeTexts(out, storedTextVector);

    for (int list : TeamLineSet::kStreamOrder)
        writeFixed(out, lines.lists[list]);
    out << captain << firstAlternateCaptain << secondAlternateCaptain;
    writeFixed(out, waiverClaims);
    writePickTable(out, draftPicks, pickCount);
    writePickTable(out, draftTwoPicks, pickTwoCount);
    writeAppended(out, storedIntegerVector);
    writeAppended(out, expiringContracts);
    out << competitiveTier << nextCompetitiveTier << seasonResultCode << storedFlag11;
    writePlayerIds(out, storedPlayerList2);
    writePlayerIds(out, storedPlayerList3);
    out << injuredPlayerToReport << returnedPlayerToReport << unreadMessageFlag << tradeOfferFlag;
    out << waiverClaimedPlayer << storedId4 << storedId5 << protectionSent << injuryFlag;
    writeFixed(out, capPenalties);
    out << playerExpensesToDate << playerSalariesThisMonth << staffExpensesToDate << staffSalariesThisMonth
        << ticketPrice;
    out << payroll << prospectCount << foreignerCount;
    for (uint16_t strength : positionStrengths)
        out << strength;
    writePlayerIds(out, rosterGoalies);
    writePlayerIds(out, rosterDefencemen);
    writePlayerIds(out, rosterForwards);
    out << representedRegionId << nationId << freeAgentNeedRows;
    writeAppended(out, freeAgentNeeds);
    out << wantedPlayerCounter;
    writePlayerIds(out, storedPlayerList4);
    out << transferAgreementCount;
    writeAppended(out, transferAgreements);
    out << shownByNickname << calledUpPlayer << sentDownPlayer << releasedPlayer << ownersGoal << storedValue1
        << gmOfferFlag << extensionsOpen;
    out << primaryColour << secondaryColour << textColour;
    for (const QColor& colour : defaultUniformColours)
        out << colour;
    out << averageHomeAttendance << localStaffPreference << homeRegionId << injuryDays << tacticBlockFlag;
    for (int i = 0; i < kTacticSettingCount - kLaterTacticSettingCount; ++i)
        out << tacticSettings[i];
    writePlayerIds(out, protectedList);
    out << storedValue2 << storedValue3 << storedValue4 << organisationContractFlag << localTvRevenue
        << localTvSeasonsLeft << nationalTvShare << offeredMoneySum;
    writePlayerIds(out, franchiseRoster);
    out << displayAbbreviation << humanTeam;
    for (int i = 0; i < 4; ++i) {
        out << weightedLeagueRowCounts[i];
        writeFixed(out, weightedLeagueLists[i]);
    }
    out << regularSeasonSalaryCap << abilityScoutingLevel << potentialScoutingLevel;
    for (int slot = 2; slot < kParentSlots; ++slot)
        out << parentTeams[slot];
    out << transferTargetCount;
    writeAppended(out, transferTargets);
    out << storedFlag5 << storedFlag6 << offerSheetReady;
    writePlayerIds(out, draftList);
    writePlayerIds(out, storedPlayerList1);
    out << headCoachId << generalManagerId;
    writeFixed(out, tenEntryList);
    out << teamType << storedInteger5 << storedInteger6 << storedInteger7 << storedInteger8;
    for (const QString& text : codeTexts)
        out << text;
    out << storedFlag9 << prestige;
    for (const auto& table : fiveSlotTables)
        for (uint16_t slot : table)
            out << slot;
    writePlayerIds(out, nationalRoster);
    out << storedValue6 << ageLimit << ownTeamExclusion;
    out << tacticIndex(offenceTactic) << tacticIndex(defenceTactic) << tacticIndex(powerPlayTactic)
        << tacticIndex(penaltyKillTactic);
    out << nationalTeamCategory;

    // Items that joined in later record versions, always written.
    for (int32_t slot : coachingStaffSlots)
        out << slot;
    out << storedValue8 << storedValue9 << storedValue10;
    for (int i = kTacticSettingCount - kLaterTacticSettingCount; i < kTacticSettingCount; ++i)
        out << tacticSettings[i];
    out << tacticStyleWeights[0] << tacticStyleWeights[1];
    out << int32_t(tacticFamiliarity.size());
    for (const TacticFamiliarity& entry : tacticFamiliarity)
        out << entry.tacticId << entry.gap << entry.flag;
    for (uint16_t setting : goalieRotationSettings)
        out << setting;
    out << goalieRotationLock;
    out << int32_t(uniformColourSets.size());
    for (const UniformColours& set : uniformColourSets) {
        out << set.key;
        for (int index : kUniformColourStreamOrder)
            out << set.colours[index];
    }
    out << int32_t(retiredNumbers.size());
    for (const RetiredNumber& number : retiredNumbers)
        out << number.year << number.number << number.kind << number.personId;
    out << furtherTexts[0] << furtherTexts[1];
    out << storedValue11;
    out << rosterChanged;
    out << gmOnNotice << coachOnNotice;
    out << offerSheetTargetCount;
    writeAppended(out, offerSheetTargets);
    out << prospectWeightMode;
    // The shortlist the change of season draws is worked off over the summer and drawn again only on the 1st and
    // the 15th: a game saved in between and loaded again must make the same offers. The players still in the
    // active list are written; one who has left it would be skipped by every pass over the list anyway.
    QVector<int32_t> shortlist;
    shortlist.reserve(freeAgentShortlist.size());
    for (const CPlayer* player : freeAgentShortlist) {
        const int32_t playerId = activePlayerIdForStream(player);
        if (playerId >= 0)
            shortlist.append(playerId);
    }
    writeAppended(out, shortlist);
    out << beardsAllowed;
    // The next season's pre-season games are drawn from each club's side of its last one: a game saved in the
    // season and loaded again must draw the same home and away sides at the change of season.
    out << lastPreseasonGameAtHome;
    return streamOk(out);
}

bool CTeam::Load(QDataStream& in, int32_t recordVersion, TeamPlayerReferences* pending)
{
    if (recordVersion < 0 || recordVersion > kCurrentRecordVersion) {
        fail(in);
        return false;
    }
    in >> id >> databaseId >> abbreviation >> abbreviationKey >> active >> name >> nickname >> nicknameFirst;
    in >> parentTeams[0] >> parentTeams[1];
    in >> leagueId >> conferenceIndex >> divisionIndex >> cityId;
    in >> market >> fans;
    in >> playerBudget >> staffBudget >> staffCompensation >> arenaId >> transferFeesIn >> transferFeesOut;

    const int32_t seasonCount = readCount(in, kSeasonRecordMinBytes);
    for (int32_t i = 0; i < seasonCount && streamOk(in); ++i) {
        auto* record = new TeamSeasonRecord(id);
        seasonRecords.append(record);
        record->Load(in, recordVersion);
    }
    currentStatLine.Load(in);
    const int32_t competitionCount = readCount(in, kStatLineBytes);
    for (int32_t i = 0; i < competitionCount && streamOk(in); ++i) {
        auto* line = new TeamStatLine;
        competitionRecords.append(line);
        line->Load(in);
    }

    readLastTen(in, lastTenResults);
    readU16Vector(in, storedValueVector);
    in >> storedValue12 >> storedValue13;
    readTexts(in, storedTextList);
    readTexts(in, storedTextVector);

    for (int list : TeamLineSet::kStreamOrder)
        readFixed(in, lines.lists[list]);
    in >> captain >> firstAlternateCaptain >> secondAlternateCaptain;
    readFixed(in, waiverClaims);
    readPickTable(in, draftPicks, pickCount);
    readPickTable(in, draftTwoPicks, pickTwoCount);
    readAppended(in, storedIntegerVector);
    readAppended(in, expiringContracts);
    in >> competitiveTier >> nextCompetitiveTier >> seasonResultCode >> storedFlag11;
    readPlayerIds(in, storedPlayerList2, pending);
    readPlayerIds(in, storedPlayerList3, pending);
    in >> injuredPlayerToReport >> returnedPlayerToReport >> unreadMessageFlag >> tradeOfferFlag;
    in >> waiverClaimedPlayer >> storedId4 >> storedId5 >> protectionSent >> injuryFlag;
    readFixed(in, capPenalties);
    in >> playerExpensesToDate >> playerSalariesThisMonth >> staffExpensesToDate >> staffSalariesThisMonth
        >> ticketPrice;
    in >> payroll >> prospectCount >> foreignerCount;
    for (uint16_t& strength : positionStrengths)
        in >> strength;
    readPlayerIds(in, rosterGoalies, pending);
    readPlayerIds(in, rosterDefencemen, pending);
    readPlayerIds(in, rosterForwards, pending);
    in >> representedRegionId >> nationId >> freeAgentNeedRows;
    readAppended(in, freeAgentNeeds);
    in >> wantedPlayerCounter;
    readPlayerIds(in, storedPlayerList4, pending);
    in >> transferAgreementCount;
    readAppended(in, transferAgreements);
    in >> shownByNickname >> calledUpPlayer >> sentDownPlayer >> releasedPlayer >> ownersGoal >> storedValue1
        >> gmOfferFlag >> extensionsOpen;
    readColour(in, primaryColour);
    readColour(in, secondaryColour);
    readColour(in, textColour);
    for (QColor& colour : defaultUniformColours)
        readColour(in, colour);
    in >> averageHomeAttendance >> localStaffPreference >> homeRegionId >> injuryDays >> tacticBlockFlag;
    for (int i = 0; i < kTacticSettingCount - kLaterTacticSettingCount; ++i)
        in >> tacticSettings[i];
    readPlayerIds(in, protectedList, pending);
    in >> storedValue2 >> storedValue3 >> storedValue4 >> organisationContractFlag >> localTvRevenue
        >> localTvSeasonsLeft >> nationalTvShare >> offeredMoneySum;
    readPlayerIds(in, franchiseRoster, pending);
    in >> displayAbbreviation >> humanTeam;
    for (int i = 0; i < 4; ++i) {
        in >> weightedLeagueRowCounts[i];
        readFixed(in, weightedLeagueLists[i]);
    }
    in >> regularSeasonSalaryCap >> abilityScoutingLevel >> potentialScoutingLevel;
    for (int slot = 2; slot < kParentSlots; ++slot)
        in >> parentTeams[slot];
    in >> transferTargetCount;
    readAppended(in, transferTargets);
    in >> storedFlag5 >> storedFlag6 >> offerSheetReady;
    readPlayerIds(in, draftList, pending);
    readPlayerIds(in, storedPlayerList1, pending);
    in >> headCoachId >> generalManagerId;
    readFixed(in, tenEntryList);
    in >> teamType >> storedInteger5 >> storedInteger6 >> storedInteger7 >> storedInteger8;
    for (QString& text : codeTexts)
        in >> text;
    in >> storedFlag9 >> prestige;
    for (auto& table : fiveSlotTables)
        for (uint16_t& slot : table)
            in >> slot;
    readPlayerIds(in, nationalRoster, pending);
    in >> storedValue6 >> ageLimit >> ownTeamExclusion;
    readTactic(in, offenceTactic);
    readTactic(in, defenceTactic);
    readTactic(in, powerPlayTactic);
    readTactic(in, penaltyKillTactic);
    in >> nationalTeamCategory;

    // Items of later record versions; an older record leaves the constructor's defaults.
    if (recordVersion >= kCoachingSlotsVersion)
        for (int32_t& slot : coachingStaffSlots)
            in >> slot;
    if (recordVersion >= kStoredValues8to10Version)
        in >> storedValue8 >> storedValue9 >> storedValue10;
    if (recordVersion >= kLaterTacticSettingsVersion)
        for (int i = kTacticSettingCount - kLaterTacticSettingCount; i < kTacticSettingCount; ++i)
            in >> tacticSettings[i];
    if (recordVersion >= kTacticStyleWeightsVersion)
        in >> tacticStyleWeights[0] >> tacticStyleWeights[1];
    if (recordVersion >= kTacticFamiliarityVersion) {
        tacticFamiliarity.clear();
        const int32_t count = readCount(in, 7);
        for (int32_t i = 0; i < count && streamOk(in); ++i) {
            TacticFamiliarity entry;
            in >> entry.tacticId >> entry.gap >> entry.flag;
            tacticFamiliarity.append(entry);
        }
    }
    if (recordVersion >= kGoalieRotationVersion) {
        for (uint16_t& setting : goalieRotationSettings)
            in >> setting;
        in >> goalieRotationLock;
    }
    if (recordVersion >= kUniformColourSetsVersion) {
        uniformColourSets.clear();
        const int32_t count = readCount(in, 2 + UniformColours::kColourCount * kColourBytes);
        for (int32_t i = 0; i < count && streamOk(in); ++i) {
            UniformColours set;
            in >> set.key;
            for (int index : kUniformColourStreamOrder)
                readColour(in, set.colours[index]);
            uniformColourSets.append(set);
        }
    }
    if (recordVersion >= kRetiredNumbersVersion) {
        const int32_t count = readCount(in, 10);
        for (int32_t i = 0; i < count && streamOk(in); ++i) {
            RetiredNumber number;
            in >> number.year >> number.number >> number.kind >> number.personId;
            retiredNumbers.append(number);
        }
    }
    if (recordVersion >= kFurtherTextsVersion)
        in >> furtherTexts[0] >> furtherTexts[1];
    if (recordVersion >= kStoredValue11Version)
        in >> storedValue11;
    if (recordVersion >= kRosterChangedVersion)
        in >> rosterChanged;
    if (recordVersion >= kOnNoticeVersion)
        in >> gmOnNotice >> coachOnNotice;
    offerSheetTargets.clear();
    offerSheetTargetCount = 0;
    if (recordVersion >= kOfferSheetTargetsVersion) {
        in >> offerSheetTargetCount;
        readAppended(in, offerSheetTargets);
        // Only whole rows count; a damaged count is taken from the rows themselves.
        offerSheetTargets.erase(offerSheetTargets.begin() + offerSheetTargets.size() / 3 * 3, offerSheetTargets.end());
        offerSheetTargetCount = uint16_t(offerSheetTargets.size() / 3);
    }
    if (recordVersion >= kFarmPlayerUsageVersion) {
        in >> prospectWeightMode;
        // A value past the three choices is a damaged record: the default stands.
        if (prospectWeightMode > kUseBestPlayers)
            prospectWeightMode = kUseBestPlayers;
    }
    freeAgentShortlist.clear();
    if (recordVersion >= kFreeAgentShortlistVersion) {
        // The players' file is read before the clubs': an id names a player of the active list, or nobody.
        QVector<int32_t> shortlist;
        readAppended(in, shortlist);
        if (pending)
            pending->noteList(freeAgentShortlist, std::vector<int32_t>(shortlist.cbegin(), shortlist.cend()), true);
        else
            for (int32_t playerId : qAsConst(shortlist))
                if (CPlayer* player = shortlistedPlayer(playerId))
                    freeAgentShortlist.append(player);
    }
    beardsAllowed = 1;
    if (recordVersion >= kBeardFlagVersion) {
        in >> beardsAllowed;
        // Any value but 0 lets beards be worn, as the flag is read.
        beardsAllowed = beardsAllowed != 0 ? 1 : 0;
    }
    lastPreseasonGameAtHome = false;
    if (recordVersion >= kPreseasonSideVersion)
        in >> lastPreseasonGameAtHome;

    if (!streamOk(in))
        return false;
    // Open offers may have changed since the sum was written; the human team's room to sign depends on it.
    if (humanTeam) {
        if (pending)
            pending->noteOfferSum(*this);
        else
            offeredMoneySum = sumOpenOfferSalaries(id);
    }
    return true;
}
