// The master records of leagues, clubs, rules, drafts and tournaments.
#include "master_records.h"

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace master {

// Moves league, club, rules, draft and tournament records field by field through a Stream, with
// one code path for both directions: each call writes the value it is given or overwrites it with
// what was read. The sequence of calls is therefore the file layout, and a field that is not
// wanted must still be passed over. Values the object cannot hold go through RecordContext, which
// the caller fills before a read and takes results from afterwards. Within a club record the name
// lists come before the season lines, which refer to them by index.
const int64_t kMinLeagueBytes = 300;  // below the fixed fields of a league record (over 400 bytes)
// These are rounded lower bounds, not exact sums. A bound must stay at or below the smallest real
// record, so adding a field needs no change here, while removing fields may call for a lower
// number.
const int64_t kMinTeamBytes = 300;
const int64_t kMinRulesBytes = 300;
const int64_t kMinDraftBytes = 80;
const int64_t kMinTournamentBytes = 150;

namespace {

// A list of fixed length whose first entries the record overwrites: on reading, entries past its length are
// read to keep the stream in step and dropped.
template <class Vector>
void overwriteI32List(Stream& s, Vector& list)
{
    // The list is never resized. If the record holds fewer entries than the list, the remaining
    // entries keep the values they had before the read.
    const int32_t n = s.countI32(list.size(), 4);
    for (int32_t i = 0; i < n && s.ok(); ++i) {
        // The value is loaded before the transfer because the same call writes it out when
        // writing; on a read it is only a placeholder, also for entries past the list's end.
        int32_t v = i < list.size() ? int32_t(list.at(i)) : 0;
        s.i32(v);
        if (!s.writing() && i < list.size())
            list[i] = v;
    }
}

// Names into fixed slotList: the written count is the slotList', read names past the slotList are dropped.
void slotTexts(Stream& s, QVector<QString>& slotList)
{
    // Slots beyond the number of names read keep their earlier text, so a short record does not
    // blank them.
    const int32_t n = s.countI32(slotList.size(), 4);
    for (int32_t i = 0; i < n && s.ok(); ++i) {
        QString v = i < slotList.size() ? slotList.at(i) : QString();
        s.text(v);
        if (!s.writing() && i < slotList.size())
            slotList[i] = v;
    }
}

void textsAppended(Stream& s, QList<QString>& list)
{
    // A read goes into an empty vector and is then added behind the entries the list already has.
    // Reading twice into the same object would therefore double the texts.
    QVector<QString> values = s.writing() ? list.toVector() : QVector<QString>();
    s.textList(values);
    if (!s.writing())
        list += values.toList();
}

// A pick block: the number of picks, the number of 16-bit values, the values. Written: the picks of the first
// three draft years (the import adds the fourth year's own picks). Read into `table` when `apply`.
void pickBlock(Stream& s, QVector<int16_t>& table, uint16_t& count, int32_t teamId, bool apply)
{
    // Only a write fills this. The first pick in the table sets the first year, so with a first
    // pick of 2016 the picks of 2016 to 2018 are written and those of 2019 are left out. The
    // `apply` argument plays no part in writing.
    QVector<int16_t> written;
    if (s.writing()) {
        const int picks = table.size() / DraftPick::kValuesPerPick;
        const int16_t firstYear = picks > 0 ? table.at(DraftPick::Year) : 0;
        for (int p = 0; p < picks; ++p) {
            const DraftPick pick = DraftPick::At(table, p);
            if (pick.year < firstYear + 3)
                pick.AppendTo(written);
        }
    }
    // After a read, p holds the number of picks from the record, while c below holds the number of
    // single 16-bit values.
    uint16_t p = uint16_t(written.size() / DraftPick::kValuesPerPick);
    s.u16(p);
    const int32_t c = s.countI32(written.size(), 2);
    QVector<int16_t> values;
    // The values are read even when the block is not applied, since the fields after it can only
    // be found once it has been consumed.
    for (int32_t i = 0; i < c && s.ok(); ++i) {
        uint16_t v = s.writing() ? uint16_t(written.at(i)) : 0;
        s.u16(v);
        values.append(int16_t(v));
    }
    // A failed read also leaves here, so neither the table nor the count takes part of a block.
    if (s.writing() || !apply || !s.ok())
        return;
    // Three years of picks give k picks a year, and each year takes 3 * k values, hence the limit
    // of 9 * k. With p = 21, k is 7 and up to 63 values are kept.
    const int k = p / 3;
    const int kept = std::min<int>(values.size(), 9 * k);
    for (int i = 0; i < kept; ++i)
        table.append(values.at(i));
    // A block without picks gives no year to add the next draft's own picks for.
    if (kept < DraftPick::kValuesPerPick)
        return;
    // The count covers the added year as well: 21 picks read plus 7 added make 28. It is set
    // rather than increased, so it describes this block alone.
    count = uint16_t(p + k);
    // The year comes from the first pick just appended, not from the start of the table, which
    // might hold earlier entries. If it is 2016, the loop below adds the club's own picks of 2019,
    // one for each round from 1 to k.
    const int16_t year = table.at(table.size() - kept + DraftPick::Year);
    for (int j = 0; j < k; ++j)
        DraftPick{int16_t(year + 3), int16_t(j + 1), int16_t(teamId)}.AppendTo(table);
}

// The list is flat, with name and nickname alternating, and the result counts pairs: a match at
// list position 4 returns 2. Both texts must match, and the first matching pair wins.
int32_t indexOfPair(const QStringList& pairs, const QString& name, const QString& nickname)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs.at(i) == name && pairs.at(i + 1) == nickname)
            return i / 2;
    return -1;
}

// Moves one season of a club. Names are stored as indexes into the club's own lists, so on
// reading, storedTextList and storedTextVector must already be filled.
void seasonRecord(Stream& s, const CTeam& team, TeamSeasonRecord& r)
{
    s.i32(r.seasonYear);
    s.i32(r.leagueId);
    // The file marks a missing id with 9999 and the object with -1. Any negative id is written as
    // 9999, and 9999 is read back as -1.
    for (int32_t* id : {&r.storedId1, &r.storedId2}) {
        int32_t v = *id < 0 ? 9999 : *id;
        s.i32(v);
        if (!s.writing())
            *id = v == 9999 ? -1 : v;
    }
    s.asI32(r.standingsPosition);
    s.skipI32();
    // The record has sixteen counters but the object keeps thirteen. The null entries stand for
    // the last three, which are skipped so that the name index after them is read from its right
    // place.
    uint16_t* counters[16] = {&r.regulationWins, &r.regulationLosses, &r.ties, &r.overtimeWins, &r.overtimeLosses,
                              &r.shootoutWins,   &r.shootoutLosses,   &r.points, &r.furtherValues[0],
                              &r.furtherValues[1], &r.furtherValues[2], &r.furtherValues[3], &r.furtherValues[4],
                              nullptr, nullptr, nullptr};
    for (uint16_t* counter : counters) {
        if (counter)
            s.asI32(*counter);
        else
            s.skipI32();
    }
    // A name that is not in the club's list is written as -1. On reading, that or any other index
    // outside the list becomes "-".
    int32_t nameIndex = indexOfPair(team.storedTextList, r.name, r.nickname);
    s.i32(nameIndex);
    int32_t abbreviationIndex = int32_t(team.storedTextVector.indexOf(r.abbreviation));
    s.i32(abbreviationIndex);
    if (!s.writing()) {
        // The bounds are checked in pairs because each index covers two texts: index 2 takes list
        // positions 4 and 5.
        const int pairs = team.storedTextList.size() / 2;
        const bool named = nameIndex >= 0 && nameIndex < pairs;
        r.name = named ? team.storedTextList.at(2 * nameIndex) : QStringLiteral("-");
        r.nickname = named ? team.storedTextList.at(2 * nameIndex + 1) : QStringLiteral("-");
        const bool abbreviated = abbreviationIndex >= 0 && abbreviationIndex < 9999 &&
                                 abbreviationIndex < team.storedTextVector.size();
        r.abbreviation = abbreviated ? team.storedTextVector.at(abbreviationIndex) : QStringLiteral("-");
    }
    s.asI32(r.conferenceIndex);
    int32_t flag = r.playoffParticipant ? 1 : 0;
    s.i32(flag);
    r.playoffParticipant = flag != 0;
    flag = r.champion ? 1 : 0;
    s.i32(flag);
    r.champion = flag != 0;
    s.i32(r.averageAttendance);
    s.i32(r.divisionIndex);
    s.skipI32();  // the season's city: the club's city of today stands for it
}

}  // namespace

// Before a read the caller must set worldYear and leagueCount in the context, and before a write
// salaryPercent. A read hands back salaryPercent and the relation pairs through the same context.
void transferLeague(Stream& s, CLeague& l, RecordContext& context)
{
    s.i32(l.m_iId);
    s.boolean(l.m_bPlayable);
    s.boolean(l.m_bActive);
    s.text(l.m_sName);
    s.text(l.m_sAbbreviation);
    slotTexts(s, l.m_vConferenceNames);
    slotTexts(s, l.m_vDivisionNames);
    s.u16(l.m_nSeasonTableRows);
    {
        // The rows read are added to the table the league already holds, while the row count
        // before them is replaced. The historical conference and division names below work in the
        // same way.
        QVector<uint16_t> table = s.writing() ? l.m_vSeasonTable : QVector<uint16_t>();
        s.u16List(table);
        if (!s.writing())
            l.m_vSeasonTable += table;
    }
    s.u16(l.m_nHistoricalConferenceCount);
    {
        QVector<QString> names = s.writing() ? l.m_vHistoricalConferenceNames : QVector<QString>();
        s.textList(names);
        if (!s.writing())
            l.m_vHistoricalConferenceNames += names;
    }
    s.u16(l.m_nHistoricalDivisionCount);
    {
        QVector<QString> names = s.writing() ? l.m_vHistoricalDivisionNames : QVector<QString>();
        s.textList(names);
        if (!s.writing())
            l.m_vHistoricalDivisionNames += names;
    }
    s.u16(l.m_nRulesIndex);
    s.real(l.m_dLevel);
    s.i32(l.m_iFinancialValueA);
    s.i32(l.m_iFinancialValueB);
    s.i32(l.m_iParentLeagueId);
    s.i32(l.m_iReserved15);
    s.u16(l.m_nNationIndex);
    s.i32(l.m_iRegionId);
    s.u16(context.salaryPercent);
    // The season date: its month and day; the year follows from the world's when read.
    uint16_t month = uint16_t(l.m_Date2.isValid() ? l.m_Date2.month() : 8);
    // A league without a valid date is written with 15 August.
    uint16_t day = uint16_t(l.m_Date2.isValid() ? l.m_Date2.day() : 15);
    s.u16(month);
    s.u16(day);
    // The year is not in the record: for a world year of 2016 the date falls in 2017.
    if (!s.writing())
        l.m_Date2 = QDate(context.worldYear + 1, month, day);
    s.skipU16();
    if (s.writing()) {
        // Relations are stored sparsely, as pairs of list position and code, with zero codes left
        // out. The list 0, 3, 0, 5 is written as 1, 3, 3, 5. Clearing first keeps the pairs of the
        // league written before out of this record.
        context.relationPairs.clear();
        for (int i = 0; i < l.m_lLeagueRelations.size(); ++i)
            if (l.m_lLeagueRelations.at(i) != 0)
                context.relationPairs << i << l.m_lLeagueRelations.at(i);
    }
    s.i32List(context.relationPairs);
    if (!s.writing()) {
        // Rebuilds the full list with one entry per league. A position without a pair gets 0, the
        // first pair wins if a position occurs twice, and pairs naming a position outside the
        // league table have no effect.
        l.m_lLeagueRelations.clear();
        for (int32_t i = 0; i < context.leagueCount; ++i) {
            int32_t code = 0;
            for (int p = 0; p + 1 < context.relationPairs.size(); p += 2) {
                if (context.relationPairs.at(p) == i) {
                    code = context.relationPairs.at(p + 1);
                    break;
                }
            }
            l.m_lLeagueRelations.append(code);
        }
    }
    s.text(l.m_sChampionshipName);
    s.i32(l.m_iDraftIndex);
    s.i32(l.m_iSecondDraftIndex);
    // Minimum then maximum of each group, then average then good of each group.
    for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
        for (int column : {RATING_MIN, RATING_MAX})
            s.u16(l.m_nRatingLevels[group * 4 + column]);
    // In memory the four levels of a group lie side by side, while the record goes through all
    // groups twice, so the two passes cannot be merged into one.
    for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
        for (int column : {RATING_AVERAGE, RATING_GOOD})
            s.u16(l.m_nRatingLevels[group * 4 + column]);
    s.u16(l.m_nTradeFrequency);
    s.i32(l.m_iLeagueType);
    s.skipReal();
    // The record holds the league's defence pairs (written as its dressed defencemen make them, two to a pair);
    // the completed world dresses its defencemen from them.
    uint16_t pairs = uint16_t(l.m_nRosterDefencemen / 2);
    s.u16(pairs);
    // Three pairs give 6 dressed defencemen and 3 lines. With no pairs the defencemen become 0,
    // but the number of lines stays as it was.
    if (!s.writing()) {
        l.m_nRosterDefencemen = uint16_t(2 * pairs);
        if (pairs > 0)
            l.m_nLines = pairs;
    }
    textsAppended(s, l.m_lTextsA);
    textsAppended(s, l.m_lTextsB);
    s.u16(l.m_nReserved1);
    s.i32(l.m_iSharedRevenue);
    s.u16(l.m_nRevenueChangeCountdown);
    // The fourteen salary anchors are spread over three places in the record: 0 to 3 here, 4 to 9
    // after the level gaps and 10 to 13 after the foreign-by-region flag.
    for (int i = 0; i < 4; ++i)
        s.i32(l.m_iSalaryAnchors[i]);
    s.u16(l.m_nReserved3);
    s.u16(l.m_nEntryRating);
    s.boolean(l.m_bGeneric);
    s.i32(l.m_iReserved4);
    for (uint16_t& gap : l.m_nLevelGaps)
        s.u16(gap);
    for (int i = 4; i < 10; ++i)
        s.i32(l.m_iSalaryAnchors[i]);
    for (uint16_t& value : l.m_nReserved2)
        s.u16(value);
    s.boolean(l.m_bForeignByRegion);
    for (int i = 10; i < 14; ++i)
        s.i32(l.m_iSalaryAnchors[i]);
    s.i32(l.m_iReserved8);
    s.i32(l.m_iReserved12);
    s.u16(l.m_nReserved13);  // the league's average contract length
    // Four values are always transferred, whatever the list's length. value(i) gives 0 past the
    // end when writing, and on reading such entries are consumed and dropped.
    for (int i = 0; i < 4; ++i) {
        int32_t v = l.m_lReservedA.value(i);
        s.i32(v);
        if (!s.writing() && i < l.m_lReservedA.size())
            l.m_lReservedA[i] = v;
    }
    for (int i = 0; i < 4; ++i) {
        int32_t v = l.m_lReservedB.value(i);
        s.i32(v);
        if (!s.writing() && i < l.m_lReservedB.size())
            l.m_lReservedB[i] = v;
    }
}

// The record holds picks and cap penalties twice, first the current variant and later the
// opening-day one. Reading applies exactly one of them, chosen by context.openingDay, and still
// consumes the other. Writing puts the same data into both.
void transferTeam(Stream& s, CTeam& t, RecordContext& context)
{
    const bool current = !context.openingDay;
    s.i32(t.id);
    if (!s.writing())
        t.databaseId = t.id;
    s.text(t.abbreviation);
    s.text(t.abbreviationKey);
    s.text(t.name);
    s.text(t.nickname);
    s.boolean(t.nicknameFirst);
    for (int32_t& parent : t.parentTeams)
        s.i32(parent);
    s.i32(t.leagueId);
    s.i32(t.conferenceIndex);
    s.i32(t.divisionIndex);
    s.i32(t.cityId);
    s.u16(t.market);
    s.u16(t.fans);
    s.i32(t.playerBudget);
    // The ticket price travels as a whole number, so a fraction is cut off when writing.
    int32_t ticket = int32_t(t.ticketPrice);
    s.i32(ticket);
    if (!s.writing())
        t.ticketPrice = ticket;
    s.i32(t.arenaId);
    // pickBlock appends to its table, so both tables must be empty before the block that applies
    // is read.
    if (!s.writing()) {
        t.draftPicks.clear();
        t.draftTwoPicks.clear();
    }
    // The club's id must be read by now, because the picks added for the fourth year are entered
    // as its own.
    pickBlock(s, t.draftPicks, t.pickCount, t.id, current);
    pickBlock(s, t.draftTwoPicks, t.pickTwoCount, t.id, current);
    {
        // The count is of pairs, so it is half the length of the flat list. The 8 is the least a
        // pair takes, two empty texts of 4 bytes each.
        const int32_t n = s.countI32(t.storedTextList.size() / 2, 8);
        if (!s.writing())
            t.storedTextList.clear();
        for (int32_t i = 0; i < n && s.ok(); ++i) {
            QString name = s.writing() ? t.storedTextList.at(2 * i) : QString();
            QString nickname = s.writing() ? t.storedTextList.at(2 * i + 1) : QString();
            s.text(name);
            s.text(nickname);
            if (!s.writing())
                t.storedTextList << name << nickname;
        }
        if (!s.writing())
            t.storedValue12 = uint16_t(n);
    }
    // Both text lists have to come before the season lines, which turn their indexes into names
    // with them.
    s.textList(t.storedTextVector);
    if (!s.writing())
        t.storedValue13 = uint16_t(t.storedTextVector.size());
    {
        // A season line consists of thirty 32-bit values, skipped ones included, which gives the
        // least size of 30 * 4 bytes.
        const int32_t k = s.countU16(t.seasonRecords.size(), 30 * 4);
        s.skipI32();
        for (int32_t i = 0; i < k && s.ok(); ++i) {
            if (s.writing()) {
                seasonRecord(s, t, *t.seasonRecords.at(i));
            } else {
                // The new record goes into the club's list even if the stream fails halfway
                // through it, so its pointer is not lost.
                auto* record = new TeamSeasonRecord(t.id);
                seasonRecord(s, t, *record);
                t.seasonRecords.append(record);
            }
        }
    }
    s.text(t.displayAbbreviation);
    s.boolean(t.shownByNickname);
    s.i32(t.averageHomeAttendance);
    s.u16(t.localStaffPreference);
    s.i32(t.homeRegionId);
    // The player budget occurs twice in the record. On reading, this second value replaces the one
    // taken after the fans.
    s.i32(t.playerBudget);
    s.skipBool();
    // The variant that does not apply is read into a copy. The copy has the right length and
    // contents, so when writing it puts out the same penalties as the club's own list.
    QVector<int32_t> otherPenalties = t.capPenalties;
    if (current)
        overwriteI32List(s, t.capPenalties);
    else
        overwriteI32List(s, otherPenalties);
    s.i32(t.localTvRevenue);
    s.u16(t.localTvSeasonsLeft);
    s.real(t.nationalTvShare);
    for (int i = 0; i < 4; ++i) {
        s.asI32(t.weightedLeagueRowCounts[i]);
        overwriteI32List(s, t.weightedLeagueLists[i]);
    }
    s.colour(t.primaryColour);
    s.colour(t.secondaryColour);
    s.colour(t.textColour);
    for (QColor& colour : t.defaultUniformColours)
        s.colour(colour);
    s.boolean(t.active);
    // A club without a league is never active after a read, whatever its flag says. This relies on
    // the league id having been read further up.
    if (!s.writing() && t.leagueId == -1)
        t.active = false;
    // The opening-day blocks, applied under the opposite condition to the first two, so that only
    // one pair of blocks ever fills the tables.
    pickBlock(s, t.draftPicks, t.pickCount, t.id, !current);
    pickBlock(s, t.draftTwoPicks, t.pickTwoCount, t.id, !current);
    overwriteI32List(s, t.tenEntryList);
    otherPenalties = t.capPenalties;
    if (current)
        overwriteI32List(s, otherPenalties);
    else
        overwriteI32List(s, t.capPenalties);
    s.u16(t.storedValue6);
    s.u16(t.ageLimit);
    s.u16(t.teamType);
}

// Fills the rules except for the league of a historical record, which only gets a marker here, and
// the entry-level and waiver tables, which keep their own contents on a read.
void transferRules(Stream& s, LeagueRules& r)
{
    // An invalid date is written as 0, 0, 0. Reading that back gives an invalid QDate again, so a
    // missing date survives the round trip.
    auto threeDate = [&s](QDate& date) {
        int32_t y = date.isValid() ? date.year() : 0, m = date.isValid() ? date.month() : 0,
                d = date.isValid() ? date.day() : 0;
        s.i32(y);
        s.i32(m);
        s.i32(d);
        if (!s.writing())
            date = QDate(y, m, d);
    };
    // A table the record carries but the import leaves as the rules' own: written, read and dropped.
    auto droppedTable = [&s](const QVector<uint16_t>& table, int width) {
        // The count is in rows, not values: 5 rows of width 3 are followed by 15 values. On a read
        // each value goes into a local variable and the table stays untouched.
        const int32_t rows = s.countU16(s.writing() ? table.size() / width : 0, 2 * width);
        for (int32_t i = 0; i < rows * width && s.ok(); ++i) {
            uint16_t v = s.writing() ? table.value(i) : 0;
            s.u16(v);
        }
    };
    s.i32(r.RulesId);
    s.u16(r.SkaterOvertime);
    s.u16(r.LengthOvertime);
    s.u16(r.PenaltyShots);
    s.boolean(r.SuddenDeath);
    s.u16(r.PeriodLength);
    s.i32(r.PointsWin);
    s.i32(r.PointsWinOvertime);
    s.i32(r.PointsWinPenaltys);
    s.i32(r.PointsLossOvertime);
    s.i32(r.PointsLossPenaltys);
    s.i32(r.PointsDraw);
    s.u16(r.SkaterOvertimePO);
    s.u16(r.LengthOvertimePO);
    s.u16(r.PenaltyShotsPO);
    s.boolean(r.SuddenDeathPO);
    s.u16(r.PeriodLengthPO);
    s.i32(r.SalaryCap);
    s.i32(r.SalaryFloor);
    s.boolean(r.EntryLevelContracts);
    s.i32(r.EntryLevelMax);
    droppedTable(r.EntryLevelTable, 2);
    s.boolean(r.FreeAgents);
    s.boolean(r.RestrictedFas);
    s.boolean(r.LeagueRights);
    s.u16(r.EligibleSkater);
    s.u16(r.EligibleGoalies);
    s.u16(r.DressedList);
    s.u16(r.ActiveRoster);
    s.u16(r.ContractMaximum);
    s.u16(r.RosterExtra1);
    s.u16(r.RosterExtra2);
    s.u16(r.PlayerProtectedList);
    s.u16(r.MaxForeignPlayers);
    s.boolean(r.AllstarGame);
    s.i32(r.InjuryCounter);
    s.boolean(r.UsesWaivers);
    droppedTable(r.WaiverYearsTable, 3);
    s.boolean(r.WaiverYearsInForce);
    droppedTable(r.WaiverGamesTable, 3);
    s.boolean(r.WaiverGamesInForce);
    s.u16(r.WaiverCounter);
    s.boolean(r.TradingDeadline);
    threeDate(r.TradingDeadlineDate);
    threeDate(r.OfferSheetDate);
    s.u16(r.RegSeasonGames);
    s.i32(r.MinimumAge);
    s.i32(r.MaximumAge);
    s.u16(r.OveragePlayers);
    s.u16(r.AgeRuleValue);
    s.boolean(r.AgeRuleFlag);
    s.i32(r.RelegationLeague);
    s.u16(r.RelegationTeams);
    s.boolean(r.Playdowns);
    s.i32(r.MinimumSalary);
    s.boolean(r.Trading);
    s.boolean(r.OvertimeDraw);
    s.boolean(r.OvertimeDrawPO);
    s.boolean(r.MinorOption);
    s.u16(r.MinorOptionMaxAge);
    s.u16(r.MinProspects);
    s.u16(r.ProspectsAge);
    s.boolean(r.BuyoutRegSeason);
    s.boolean(r.UnconditionalWaivers);
    s.u16(r.ForeignLimitLeagueNation);
    s.u16(r.ForeignLimitOtherNation);
    s.boolean(r.ContractFlag);
    s.i32(r.ContractAmount1);
    s.i32(r.ContractAmount2);
    // The loop runs over the whole member array, so changing the array's length would also change
    // the record layout. The same holds for PlayAverages further down.
    for (uint16_t& limit : r.ContractLimits)
        s.u16(limit);
    s.u16(r.MaxContractYearsOther);
    s.u16(r.MaxContractYearsOwn);
    s.u16(r.ContractLimit15);
    // The historical flag: 0 the rules of a running world; else the season of a historical league's rules, or 1
    // for a historical league's own rules. Its league is settled by the import once leagues and tournaments are in.
    uint16_t historical = r.HistLeagueId < 0 ? 0 : r.HistSeasonYear != 0 ? r.HistSeasonYear : 1;
    // Any negative league id is written as 0, including the unsettled marker. Historical rules
    // must therefore have their league settled before they are written, or they lose their
    // historical flag.
    s.u16(historical);
    if (!s.writing()) {
        // Reading 1980 gives season year 1980, and reading 1 gives season year 0, both with the
        // league left unsettled. Reading 0 gives year 0 and league -1, the rules of a running
        // world.
        r.HistSeasonYear = historical > 1 ? historical : 0;
        r.HistLeagueId = historical != 0 ? kHistoricalLeagueUnsettled : -1;
    }
    s.i32(r.OwnerLeague);
    s.skipBool();
    s.boolean(r.OptionFlag1);
    s.boolean(r.OptionFlag2);
    s.real(r.GoalsPerGame);
    s.real(r.PenaltiesPerGame);
    s.real(r.AssistsPerGoal);
    s.i32(r.PlayoffsTournament);
    s.boolean(r.OptionFlag8);
    s.date(r.TransferDeadlineDate);
    s.boolean(r.TransferDeadline);
    s.boolean(r.OptionFlag4);
    s.boolean(r.ExplicitTwoWay);
    s.u16(r.ContractValue1);
    s.u16(r.ContractValue2);
    s.u16(r.RestrictedAge);
    s.u16(r.ContractSeasonMinGames);
    s.u16(r.QualifyingOfferRule);
    s.i32(r.ExtensionWindow);
    s.boolean(r.TransfersOtherLeagues);
    s.i32(r.BuriedCapRelief);
    s.boolean(r.TransfersInLeague);
    s.i32(r.ContractAmount3);
    for (double& average : r.PlayAverages)
        s.real(average);
    s.real(r.FightsPerGame);
    s.u16(r.MaxSalaryPercent);
    s.u16(r.EntryLevelVariant);
    s.u16(r.SubCompetitionNumber);
}

// Works without a context, since the record fills the draft completely and refers to nations and
// regions by plain numbers that are not looked up here.
void transferDraft(Stream& s, Draft& d)
{
    s.i32(d.m_iId);
    s.text(d.m_sName);
    s.u16(d.m_nRounds);
    s.u16(d.m_nOrderType);
    s.u16(d.m_nNationOne);
    s.i32(d.m_iRegionOne);
    s.u16(d.m_nNationTwo);
    s.i32(d.m_iRegionTwo);
    s.i32(d.m_iMinimumAgeOne);
    s.i32(d.m_iMaximumAgeOne);
    s.i32(d.m_iMinimumAgeTwo);
    s.i32(d.m_iMaximumAgeTwo);
    s.boolean(d.m_bSecondNationRegion);
    // The date is stored as three numbers, with zeros for an invalid one, which QDate turns back
    // into an invalid date.
    int32_t y = d.m_Date.isValid() ? d.m_Date.year() : 0, m = d.m_Date.isValid() ? d.m_Date.month() : 0,
            day = d.m_Date.isValid() ? d.m_Date.day() : 0;
    s.i32(y);
    s.i32(m);
    s.i32(day);
    if (!s.writing())
        d.m_Date = QDate(y, m, day);
    s.u16(d.m_nCutoffMonth);
    s.u16(d.m_nCutoffDay);
    s.boolean(d.m_bReleaseUndrafted);
    s.u16(d.m_nJuniorStatus);
    s.i32(d.m_iReserved0);
    s.boolean(d.m_bAnnual);
    s.i32(d.m_iReserved2);
    // The pointers stand in the file's order. Regrouping them by meaning would assign the values
    // to the wrong fields.
    for (uint16_t* v : {&d.m_nMaxPlayersPerTeam, &d.m_nProtectGoalies, &d.m_nProtectSkaters, &d.m_nProtectForwards,
                        &d.m_nProtectDefencemen, &d.m_nRefillGoalies, &d.m_nRefillSkaters, &d.m_nRefillForwards,
                        &d.m_nRefillDefencemen, &d.m_nReserved3, &d.m_nGoalieRounds, &d.m_nSkaterRounds,
                        &d.m_nForwardRounds, &d.m_nDefenceRounds, &d.m_nReserved5})
        s.u16(*v);
}

// Leaves the tournament's participant list alone on a read: the ids go to the context, for the
// caller to turn into clubs.
void transferTournament(Stream& s, CTournament& t, RecordContext& context)
{
    s.i32(t.m_iId);
    s.i32(t.m_iType);
    s.i32(t.m_iKey);
    s.i32(t.m_iLeagueId);
    s.i32(t.m_iSecondLeagueId);
    s.text(t.m_sName);
    s.boolean(t.m_bHomeAndAway);
    s.i32(t.m_iLinkedTournamentId);
    s.i32(t.m_iHostCityId);
    s.i32(t.m_iSecondHostCityId);
    // Only the first arena stands here; the other three follow after the series rest days.
    s.i32(t.m_iArenaId[0]);
    for (QString& name : t.m_sRoundName)
        s.text(name);
    s.u16(t.m_iCurrentRound);
    s.u16(t.m_iFirstRound);
    s.boolean(t.m_bActive);
    s.boolean(t.m_bNotHeld);
    // Bracket rounds 0 to 7 in the record; the tournament keeps them in the order 3, 2, 1, 0, 7, 6, 5, 4.
    auto slot = [](int round) { return round < 4 ? 3 - round : 11 - round; };
    // Record round 1 goes to position 2 and record round 4 to position 7. The rest days below use
    // the same mapping, so a round's format and rest days share one position.
    for (int round = 0; round < 8; ++round)
        s.asU16(t.m_iSeriesFormat[slot(round)]);
    for (int round = 0; round < 8; ++round)
        s.asU16(t.m_iSeriesRestDays[slot(round)]);
    for (int i = 1; i < 4; ++i)
        s.i32(t.m_iArenaId[i]);
    for (int i = 0; i < 4; ++i)
        s.skipI32();
    // The record has a single break length for all rounds. Writing takes that of the first round,
    // so differing values for later rounds are not kept. Reading 5 sets every round to 5, and a
    // negative value sets every round to 7.
    int32_t breakDays = t.m_iRoundBreakDays[0];
    s.i32(breakDays);
    if (!s.writing())
        for (int32_t& days : t.m_iRoundBreakDays)
            days = breakDays < 0 ? 7 : breakDays;
    s.u16(t.m_iCarriedSetting1);
    s.skipBool();
    // Exactly three ids are transferred. When writing, a missing or null participant becomes -1,
    // and participants after the third are not written.
    for (int i = 0; i < 3; ++i) {
        int32_t id = s.writing() ? (i < t.m_lParticipants.size() && t.m_lParticipants.at(i)
                                        ? t.m_lParticipants.at(i)->id : -1)
                                 : -1;
        s.i32(id);
        context.participants[i] = id;
    }
    s.u16(t.m_iCarriedSetting2);
    s.skipU16();
    s.i32(t.m_iRulesId);
}

}  // namespace master
